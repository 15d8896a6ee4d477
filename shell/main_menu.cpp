// The main menu and the first-run language page.
#include "shell/pages.h"

void PaintMainMenu(WindowHandle window, DcHandle dc) {}

void PaintLanguageChoicePage(WindowHandle window, DcHandle dc) {}

void DoMainMenuCommand(WindowHandle window, int command) {}
