// The name entry of a new high score: the "New High Score" dialog with the
// on-screen keyboard over it, typed on with the arrow keys and Enter or with
// taps. Game over and the endings open it with the score waiting for a name;
// closing it (saved or cancelled) brings the game page back and runs the
// script that opened it again.
#pragma once

#include <cstdint>

#include "core/name_entry_state.h"
#include "platform/platform.h"


// The 54 keys; the numbers are also the values of the key cursor (menuCursor).
enum OnScreenKey : int {
    OSK_NONE = 0,
    OSK_CLEAR = 14,
    OSK_SHIFT = 28,
    OSK_H = 34,
    OSK_ENTER = 51,
    OSK_SPACE = 52,
    OSK_SAVE = 53,
    OSK_CANCEL = 54,
    OSK_KEY_COUNT = 54,
};

// Opens the keyboard over the new-high-score page with the name of the entry
// written last. The caller has stopped the game timer and set pendingScore.
void OpenNameEntry(WindowHandle window);
// Enters the name and pendingScore into the high-score table and closes.
void ConfirmNameEntry(WindowHandle window);
// Closes without touching the table.
void CancelNameEntry(WindowHandle window);

// The keyboard's share of the main window's key and tap handling, while the
// overlay is OVERLAY_NAME_KEYBOARD.
void NameKeyboardKeyDown(WindowHandle window, uint32_t virtualKey);
void NameKeyboardTap(WindowHandle window, int x, int y);

// The key under a tap on the keyboard, OSK_NONE for none (buttons included).
int NameKeyAt(int x, int y);
