// Routines the game page calls whose bodies live elsewhere: the screen-script
// dispatcher and the picture taps with their scene actions. Until those land,
// engine/later_stubs.cpp holds empty definitions; each goes when its real one
// arrives.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// One step of the script of a screen (or of the system questions, 500).
void RunScreenScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);

// The answer to the action icons: 1 look, 2 use, 3 cancel.
void FinishActionIconChoice(WindowHandle window, int choice);
// The held item used at the tap point.
void StartSceneAction(WindowHandle window, uint32_t item);
// The held item combined with a second item.
void StartSceneActionWithArgs(WindowHandle window, uint32_t item, uint32_t secondItem);
// Closes the shown text at once.
void DismissTextBox(WindowHandle window);
