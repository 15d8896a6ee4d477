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
void OnMainMenuKey(uint32_t virtualKey, WindowHandle window);
void OnMainMenuTap(WindowHandle window, int x, int y);
void OnLanguageChoiceKey(uint32_t virtualKey, WindowHandle window);
void OnLanguageChoiceTap(WindowHandle window, int x, int y);

// High-score page (shell/high_scores.cpp).
void PaintHighScorePage(WindowHandle window, DcHandle dc);
void OnHighScoreKey(uint32_t virtualKey, WindowHandle window);
void OnHighScoreTap(WindowHandle window, int x, int y);
// Switches to the high-score page and asks for its paint.
void OpenHighScorePage(WindowHandle window);

// The popup window with the about box and the export screen (shell/popup.cpp).
// Callers set `popupKind` and clear `popupButtonCreated` first. Returns 1, or
// 0 when the window cannot be made.
int OpenPopupWindow(InstanceHandle instance, int x, int y, int width, int height);
// The about box where the current layout puts it (the main menu's About).
void OpenAboutBox();

// Name entry on the on-screen keyboard (shell/name_entry.cpp).
void PaintNewHighScorePage(WindowHandle window, DcHandle dc);
void PaintNameKeyboard(DcHandle dc);
// Non-zero: the command goes on to the default window procedure.
intptr_t OnCommand(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);

// Options page and language list (shell/options.cpp).
void PaintOptionsPage(WindowHandle window, DcHandle dc);
void PaintLanguageList(DcHandle dc);
void OnOptionsKey(uint32_t virtualKey, WindowHandle window);
void OnOptionsTap(WindowHandle window, int x, int y);
void OnLanguageListKey(uint32_t virtualKey, WindowHandle window);
void OnLanguageListTap(WindowHandle window, int x, int y);
// Opening the page: from the main menu (fromGame 0) or from the game's
// control panel (fromGame 1).
void OpenOptionsPage(WindowHandle window, uint8_t fromGame);
void OnStylusUp(WindowHandle window, int x, int y);
void OnStylusMove(WindowHandle window, int x, int y);

// Key and tap routing by overlay and page (shell/input.cpp).
void OnKeyDown(uint32_t virtualKey, WindowHandle window);
void OnStylusDown(WindowHandle window, int x, int y);
