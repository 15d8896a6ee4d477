// The popup window of class "PopUp" (opened through OpenPopupWindow, shell/pages.h).
#pragma once

#include <cstdint>

#include "platform/platform.h"

extern const char16_t POPUP_WINDOW_CLASS[];   // "PopUp", also its title
constexpr uintptr_t POPUP_OK_BUTTON_ID = 0xE508;

uint16_t RegisterPopupWindowClass(InstanceHandle instance, const char16_t* className);
intptr_t PopupWndProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);
void OnPopupPaint(WindowHandle window);
void OnPopupKeyUp(uint32_t virtualKey, WindowHandle window);
void OnPopupStylusDown(WindowHandle window, int x, int y);
void PaintAboutBox(WindowHandle window, DcHandle dc);
void PaintExportPopup(WindowHandle window, DcHandle dc);
