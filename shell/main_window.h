// Start-up, the main window and its message routing.
#pragma once

#include <cstdint>

#include "platform/platform.h"

extern const char16_t MAIN_WINDOW_CLASS[];   // "Tarnhold", also its title
extern const char16_t UNSUPPORTED_SCREEN_TEXT[];
extern const char16_t UNSUPPORTED_SCREEN_TITLE[];

enum : int {
    WINDOW_MODE_START = 1,
    WINDOW_MODE_RESTORE = 2,
};

int InitInstance(InstanceHandle instance, int showCommand);
void InitOrRestoreMainWindow(int mode, WindowHandle window, InstanceHandle instance, const char16_t* className,
                             const char16_t* title, int showCommand);
uint16_t RegisterMainWindowClass(InstanceHandle instance, const char16_t* className);
intptr_t MainWndProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);
void OnPaint(WindowHandle window);
// Takes the display size again (every paint of the main window and of the
// popup); a size that is none of the four keeps the layout it had.
void RefreshLayout();
// Raises the game page's redraw requests after the window was covered, moved
// or re-activated; the move also lays the control panel out again.
void RequestGameRefresh(bool withPanelRelayout = false);

// The replay's state line (shell/state_report.cpp).
void ReportState(char* buffer, size_t capacity);
