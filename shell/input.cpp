// Keys and taps of the main window, routed by overlay and then by page.
#include "shell/pages.h"

void OnKeyDown(uint32_t virtualKey, WindowHandle window) {}

void OnStylusDown(WindowHandle window, int x, int y) {}
