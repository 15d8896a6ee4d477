// The popup window over the main window: the about box and the high-score
// export screen, each with an OK button, closed by the button, by a tap on the
// right end of the title bar, or by releasing Enter in key mode.
#include "shell/popup.h"

#include "core/app_state.h"
#include "core/graphics.h"
#include "core/records.h"
#include "shell/high_scores.h"
#include "shell/main_window.h"
#include "shell/pages.h"
#include "shell/settings.h"

// Opens one popup window and lets popupKind in appState decide what it shows and whether it can be
// closed. OpenPopupWindow creates the window, PopupWndProc routes its messages, and the paint
// handler draws the about box or the export screen by kind. The OK button is created while
// painting, and popupButtonCreated keeps later paints from adding another. Both closing paths
// reset that flag and the kind before they destroy the window, then invalidate the main window.
const char16_t POPUP_WINDOW_CLASS[] = u"PopUp";

namespace {

// Unscaled units in a box 240 wide: 80 to the left, 80 of button and 80 to the right, so the
// button sits in the middle.
constexpr int OK_BUTTON_X = 80, OK_BUTTON_WIDTH = 80, OK_BUTTON_HEIGHT = 22;
constexpr int ABOUT_BUTTON_Y = 200, EXPORT_BUTTON_Y = 146;
constexpr int BMP_ABOUT_LOGO = 333;
// The best score the export screen asks the player to beat (the table's
// default first entry).
constexpr int32_t EXPORT_SCORE_TO_BEAT = 62;

// The 320x320 layout takes the design numbers as they are. Other layouts multiply by the DPI
// factor and drop the fraction, so 22 at a factor of 1.25 becomes 27.
bool Unscaled() { return appState.layoutMode == LAYOUT_320X320; }
int ScaleX(int v) { return Unscaled() ? v : static_cast<int>(v * appState.dpiScaleX); }
int ScaleY(int v) { return Unscaled() ? v : static_cast<int>(v * appState.dpiScaleY); }

void CreateOkButton(WindowHandle popup, int y) {
    if (appState.popupButtonCreated != 0) return;
    appState.popupButtonCreated = 1;
    CreateAppWindow(0, u"button", u"OK", WINDOW_CHILD | WINDOW_VISIBLE, ScaleX(OK_BUTTON_X), ScaleY(y),
                    ScaleX(OK_BUTTON_WIDTH), ScaleY(OK_BUTTON_HEIGHT), popup, POPUP_OK_BUTTON_ID,
                    appState.appInstance);
}

// Draws in a font slot and selects the previous font again.
void TextInFont(DcHandle dc, int slot, const char16_t* text, int r, int g, int b, int left, int top, int right,
                int bottom, uint16_t format) {
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[slot]);
    DrawTextInRect(dc, text, MakeRgb(r, g, b), MakeRgb(0, 0, 0), {left, top, right, bottom}, 1, format);
    SelectIntoDc(dc, oldFont);
}

// The OK button and the tap on the title bar's right end.
void ClosePopupByOk(WindowHandle popup) {
    // Kept in a local because popupKind is cleared before the later branch asks which popup this
    // was. Once the kind is cleared, a repeated OK returns early.
    const uint32_t kind = appState.popupKind;
    if (kind != POPUP_ABOUT && kind != POPUP_EXPORT) return;
    appState.popupKind = POPUP_NONE;
    appState.popupButtonCreated = 0;
    DestroyAppWindow(popup);
    if (kind == POPUP_ABOUT) {
        SetActiveAppWindow(appState.mainWindow);
        SwitchPage(PAGE_MAIN_MENU);
    }
    InvalidateWholeWindow(appState.mainWindow);
}

}  // namespace

uint16_t RegisterPopupWindowClass(InstanceHandle instance, const char16_t* className) {
    WindowClass windowClass = {};
    windowClass.style = CLASS_REDRAW_ON_RESIZE;
    windowClass.proc = PopupWndProc;
    windowClass.instance = instance;
    windowClass.iconId = 0;
    windowClass.background = CLASS_BRUSH_WHITE;
    windowClass.className = className;
    return RegisterWindowClass(windowClass);
}

// Takes position and size in unscaled units. It does not set popupKind; while that names neither
// screen, painting draws no content and the closing paths do nothing.
int OpenPopupWindow(InstanceHandle instance, int x, int y, int width, int height) {
    appState.dialogHeight = ScaleY(height);
    RegisterPopupWindowClass(instance, POPUP_WINDOW_CLASS);
    WindowHandle popup = CreateAppWindow(0, POPUP_WINDOW_CLASS, POPUP_WINDOW_CLASS, WINDOW_POPUP | WINDOW_VISIBLE,
                                         ScaleX(x), ScaleY(y), ScaleX(width), ScaleY(height), 0, 0, instance);
    // Stored before the check, so after a failed creation popupWindow is 0 as well.
    appState.popupWindow = popup;
    if (popup == 0) return 0;
    ShowAppWindow(popup, SHOW_PLAIN);
    UpdateAppWindow(popup);
    return 1;
}

// The popup paints and takes taps on the window the message came for, which
// is `popupWindow` except while an earlier popup still lives: painting another
// window would leave this one invalid for ever.
intptr_t PopupWndProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    const uintptr_t point = static_cast<uintptr_t>(lParam);
    switch (message) {
        case MSG_CREATE:
        case MSG_DESTROY:
        case MSG_STYLUS_MOVE:
        case MSG_STYLUS_UP:
            return 0;
        case MSG_ACTIVATE:
        case MSG_SET_FOCUS:
        case MSG_SETTING_CHANGE:
        case MSG_WINDOW_POS_CHANGED:
            InvalidateWholeWindow(window);
            return 0;
        case MSG_PAINT:
            OnPopupPaint(window);
            return 0;
        case MSG_KEY_UP:
            OnPopupKeyUp(static_cast<uint32_t>(wParam), window);
            return 0;
        case MSG_STYLUS_DOWN:
            // The low word is x and the high word is y: 0x000A00DC means x 220, y 10, which falls
            // in the closing area of the title bar.
            OnPopupStylusDown(window, LowWord(point), HighWord(point));
            return 0;
        case MSG_COMMAND:
            if (LowWord(wParam) == POPUP_OK_BUTTON_ID) ClosePopupByOk(window);
            return 0;
        default:
            return DefaultWindowProc(window, message, wParam, lParam);
    }
}

void OnPopupPaint(WindowHandle window) {
    PaintInfo paint = {};
    DcHandle dc = BeginWindowPaint(window, &paint);
    // Stays ahead of the painters, because the button scaling and the export mark depend on the
    // layout fields.
    RefreshLayout();
    if (appState.popupKind == POPUP_ABOUT) {
        PaintAboutBox(window, dc);
    } else if (appState.popupKind == POPUP_EXPORT) {
        PaintExportPopup(window, dc);
    }
    EndWindowPaint(window, &paint);
}

void OnPopupKeyUp(uint32_t virtualKey, WindowHandle window) {
    if (virtualKey != VKEY_ENTER || gameStatus.useKeys != 1) return;
    if (appState.popupKind != POPUP_ABOUT && appState.popupKind != POPUP_EXPORT) return;
    // Without this reset the next popup would get no OK button, as CreateOkButton would return at
    // once. Unlike the OK path, this one leaves the current page alone.
    appState.popupButtonCreated = 0;
    appState.popupKind = POPUP_NONE;
    DestroyAppWindow(window);
    InvalidateWholeWindow(appState.mainWindow);
}

void OnPopupStylusDown(WindowHandle window, int x, int y) {
    PaintInfo paint = {};
    BeginWindowPaint(window, &paint);
    // Both ends of each range count: x 212 and y 19 still close the popup, x 233 does not.
    if (x >= 212 && x <= 232 && y >= 0 && y <= 19) ClosePopupByOk(window);
    EndWindowPaint(window, &paint);
}

void PaintAboutBox(WindowHandle window, DcHandle dc) {
    DrawDialogFrame(dc, u"About...", MakeRgb(255, 255, 255));
    // The size comes before the position: the picture is 103 by 29 with its top left at 66, 80, so
    // it ends at y 109, above the support row at 156.
    DrawBitmap(dc, BitmapHandle(BMP_ABOUT_LOGO), 103, 29, 66, 80);
    CreateOkButton(window, ABOUT_BUTTON_Y);
    TextInFont(dc, 13, u"Tarnhold 1.0", 0, 0, 0, 0, 42, 240, 62, TEXT_CENTER);
    TextInFont(dc, 5, u"by", 0, 0, 0, 0, 66, 240, 86, TEXT_CENTER);
    TextInFont(dc, 6, u"Support:", 50, 0, 150, 32, 156, 240, 180, TEXT_LEFT);
    // Shares the row with the label and has the 148 units from 92 to 240, so a longer address may
    // not fit.
    TextInFont(dc, 6, SUPPORT_EMAIL_ADDRESS, 0, 0, 0, 92, 156, 240, 180, TEXT_LEFT);
}

void PaintExportPopup(WindowHandle window, DcHandle dc) {
    DrawDialogFrame(dc, u"Export your first HiScore", MakeRgb(255, 255, 255));
    // Created before the score is checked, so both versions of the screen have the button. At 146
    // it starts just below the lowest text, which ends at 140.
    CreateOkButton(window, EXPORT_BUTTON_Y);
    const int32_t best = highScoreTable.entries[0].score;
    // Equalling the score is not enough: 62 still shows the hint, 63 shows the code.
    if (best <= EXPORT_SCORE_TO_BEAT) {
        TextInFont(dc, 4, u"Here you will be able to export your best Hi-Score by a special CODE.", 0, 0, 0, 12, 38,
                   228, 82, TEXT_LEFT);
        TextInFont(dc, 4, u"Click this icon again when you beat the first Hi-Score of the 'Tarnhold'!", 255, 0, 0, 12,
                   88, 228, 140, TEXT_LEFT);
        return;
    }
    TextInFont(dc, 4, u"WELL DONE!", 0, 0, 0, 12, 38, 228, 58, TEXT_LEFT);
    TextInFont(dc, 4, u"To export your Score,\ninput this code at our website:", 0, 0, 0, 12, 58, 228, 90, TEXT_LEFT);
    TextInFont(dc, 4, EXPORT_WEB_ADDRESS, 0, 0, 255, 12, 92, 228, 114, TEXT_LEFT);
    const char16_t* mark =
        appState.layoutMode == LAYOUT_320X240 ? EXPORT_LAYOUT_MARK_LANDSCAPE : EXPORT_LAYOUT_MARK_OTHER;
    // Built again on each paint from the current top score, so the code follows the table without
    // being stored here.
    TextInFont(dc, 14, BuildHighScoreExportCode(best, EXPORT_GAME_TAG, mark), 255, 0, 0, 12, 114, 228, 134, TEXT_LEFT);
}
