// The high-score page.
#include "shell/pages.h"

void PaintHighScorePage(WindowHandle window, DcHandle dc) {}
