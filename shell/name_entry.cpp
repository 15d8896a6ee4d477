// The name entry of a new high score on the on-screen keyboard.
#include "shell/pages.h"

void PaintNewHighScorePage(WindowHandle window, DcHandle dc) {}

void PaintNameKeyboard(DcHandle dc) {}

// The main window has no controls: every command goes on to the default
// window procedure.
intptr_t OnCommand(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) { return 1; }
