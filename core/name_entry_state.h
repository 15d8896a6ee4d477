// The record of the name entry of a new high score: the page is the shell's,
// but game over and the endings leave the score waiting for a name in it.
#pragma once

#include <cstdint>

// The name keeps at most as many characters as a high-score entry does.
constexpr int NAME_ENTRY_MAX_CHARS = 10;

struct NameEntryState {
    char16_t nameBuffer[NAME_ENTRY_MAX_CHARS + 1];
    const char16_t* namePrompt;
    int32_t keyboardTop;
    int32_t keyRowsTop;
    uint8_t nameFieldSelected;
    uint8_t capsOn;
    int32_t pendingScore;
};

extern NameEntryState nameEntryState;
