// Taps on the location picture and what they turn into: the Look and Use
// icons beside the tap, a held item used at the tap point, two items
// combined, closing a text early, and the key pointer that stands in for the
// stylus on the 240x320 and 320x240 layouts.
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr int ACTION_ICON_SIZE = 35;
constexpr int POINTER_WIDTH = 12;
constexpr int POINTER_HEIGHT = 21;

enum PointerDirection : int {
    POINTER_UP = 1,
    POINTER_DOWN = 2,
    POINTER_LEFT = 3,
    POINTER_RIGHT = 4,
};

enum ActionIconChoice : int {
    ICON_CHOICE_LOOK = 1,
    ICON_CHOICE_USE = 2,
    ICON_CHOICE_CANCEL = 3,
};

// A tap in display coordinates that the game-page input hands on.
void HandleLocationTap(WindowHandle window, int x, int y);
// The answer to the action icons: 1 look, 2 use, 3 cancel.
void FinishActionIconChoice(WindowHandle window, int choice);
// The held item used at the tap point.
void StartSceneAction(WindowHandle window, uint32_t item);
// The held item combined with a second item.
void StartSceneActionWithArgs(WindowHandle window, uint32_t item, uint32_t secondItem);
// Closes the shown text at once.
void DismissTextBox(WindowHandle window);
// One step of the key pointer: 1 up, 2 down, 3 left, 4 right.
void MovePointerByKey(int direction, WindowHandle window);

// The display rectangle of the icon pair for the tap point and quadrant
// (1..4, split at picture x 120 and y 120); x0 is the picture's x.
Rect ActionIconRect(uint32_t quadrant, Point tapPoint, int x0);
// The answer a tap at picture x px and display y gives while the icons
// stand at tapPoint in that quadrant: ICON_CHOICE_LOOK, _USE or _CANCEL.
int ActionIconHit(uint32_t quadrant, Point tapPoint, int px, int y);
