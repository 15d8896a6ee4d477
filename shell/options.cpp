// The options page and its language list.
#include "shell/pages.h"

void PaintOptionsPage(WindowHandle window, DcHandle dc) {}

void PaintLanguageList(DcHandle dc) {}

void OnStylusUp(WindowHandle window, int x, int y) {}

void OnStylusMove(WindowHandle window, int x, int y) {}
