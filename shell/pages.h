// The front-end pages' painters and the main window's input handlers, as the
// window procedure and the paint dispatch call them.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// Main menu and first-run language page (shell/main_menu.cpp).
void PaintMainMenu(WindowHandle window, DcHandle dc);
void PaintLanguageChoicePage(WindowHandle window, DcHandle dc);
void DoMainMenuCommand(WindowHandle window, int command);
constexpr int MENU_COMMAND_ABOUT = 6;

// High-score page (shell/high_scores.cpp).
void PaintHighScorePage(WindowHandle window, DcHandle dc);

// Name entry on the on-screen keyboard (shell/name_entry.cpp).
void PaintNewHighScorePage(WindowHandle window, DcHandle dc);
void PaintNameKeyboard(DcHandle dc);
// Non-zero: the command goes on to the default window procedure.
intptr_t OnCommand(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);

// Options page and language list (shell/options.cpp).
void PaintOptionsPage(WindowHandle window, DcHandle dc);
void PaintLanguageList(DcHandle dc);
void OnStylusUp(WindowHandle window, int x, int y);
void OnStylusMove(WindowHandle window, int x, int y);

// Key and tap routing by overlay and page (shell/input.cpp).
void OnKeyDown(uint32_t virtualKey, WindowHandle window);
void OnStylusDown(WindowHandle window, int x, int y);
