// Keys and taps on the game page. Most turn into queued actions; closing a
// text, the key pointer, paging the inventory strip, opening the options
// page and ending the credits act at once.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The letter alternates of the digit keys and of '0'.
constexpr uint32_t VKEY_ALT_0 = 0x3F;

void OnGameKeyDown(uint32_t virtualKey, WindowHandle window);
void OnGameStylusDown(WindowHandle window, int x, int y);
// Stops the roll: the game timer stops, the game is left on the kingdom map
// with a fresh play state, and the high-score page opens.
void EndCreditsRoll();
