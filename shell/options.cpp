// The options page ("Game Settings"): music and sound volume, Mute, Use Keys
// and the text language, whose list opens as an overlay over the page.
// Every change goes to the game record at once.
#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "engine/panel.h"
#include "engine/screen_texts.h"
#include "shell/pages.h"
#include "texts/languages.h"

namespace {

// The index is both the row in the list and the number stored in gameStatus.language, so
// reordering the names would change what an already saved setting means.
const char16_t* const LANGUAGE_NAMES[LANGUAGE_COUNT] = {u"English", u"Greek", u"Russian", u"German", u"Italian"};

const char16_t KEYBOARD_TEXT[] = u"You can't deactivate the keyboard.";
const char16_t KEYBOARD_TITLE[] = u"Keyboard";

constexpr int FONT_PAGE = 6;    // Tahoma 15/700
constexpr int FONT_TITLE = 7;   // Tahoma 15/900

// Bitmap ids. The TOP and BOTTOM list pieces are the corners of the open list's frame; the FIRST
// and LAST pieces are the ends of the highlight when the first or last row is selected.
enum : int {
    BMP_LEVEL_LOW = 174,
    BMP_LEVEL_MIDDLE = 175,
    BMP_LEVEL_HIGH = 176,
    BMP_SPEAKER = 177,
    BMP_SLIDER_KNOB = 178,
    BMP_SLIDER_BAR = 179,
    BMP_CLOSE_BOX = 180,
    BMP_CORNER_BOTTOM_RIGHT = 181,
    BMP_CORNER_BOTTOM_LEFT = 182,
    BMP_CORNER_TOP_RIGHT = 183,
    BMP_CORNER_TOP_LEFT = 184,
    BMP_BOX_TICKED = 336,
    BMP_BOX_EMPTY = 337,
    BMP_LIST_FIRST_RIGHT = 351,
    BMP_DROPDOWN_ARROW = 352,
    BMP_LIST_BOTTOM_LEFT = 353,
    BMP_LIST_BOTTOM_RIGHT = 354,
    BMP_LIST_TOP_LEFT = 355,
    BMP_LIST_TOP_RIGHT = 356,
    BMP_LIST_LAST_LEFT = 357,
    BMP_LIST_LAST_RIGHT = 358,
    BMP_LIST_FIRST_LEFT = 359,
};

// Rows of the page before the shift of the 240-high layouts.
constexpr int MUSIC_ROW_Y = 176, SOUND_ROW_Y = 230, ROW_HEIGHT = 23;
// The bar is 113 wide because the knob is 13 wide and its left edge moves from 0 to 100: at volume
// 100 it covers 100 to 113 and just fits.
constexpr int BAR_LEFT = 56, BAR_RIGHT = 169, BAR_WIDTH = 113, LEVEL_LEFT = 35;
// The knob's middle lies 6 pixels right of its left edge, so 56 + 6 = 62 centres it under the pen.
// A tap at 112 gives 50; the bar's ends at 56 and 169 give -6 and 107, which are clamped to 0 and
// 100.
constexpr int KNOB_OFFSET = 62;   // a tap at x sets the volume x - 62
constexpr int MUTE_X = 176, MUTE_Y = 202, BOX_WIDTH = 19, BOX_HEIGHT = 16;
constexpr int USE_KEYS_X = 15, USE_KEYS_Y = 60;
constexpr int OK_X = 84, OK_Y = 282, OK_WIDTH = 80, OK_HEIGHT = 22;
constexpr int VOLUME_KEY_STEP = 2;
constexpr int LIST_ROW_HEIGHT = 20;

bool LowLayout() { return appState.layoutMode == LAYOUT_320X240 || appState.layoutMode == LAYOUT_240X240; }
bool TallLayout() { return appState.layoutMode == LAYOUT_240X320 || appState.layoutMode == LAYOUT_320X320; }
// The shift of the 240-high layouts: rows move up by oy, the OK button by ox.
int ShiftY() { return LowLayout() ? 58 : 0; }
// Despite its name this is also subtracted from the OK button's y: 282 - 74 = 208 brings the
// button inside a 240-high screen. The other rows use ShiftY.
int ShiftX() { return LowLayout() ? 74 : 0; }

bool Within(int v, int low, int high) { return v >= low && v <= high; }
int ClampVolume(int v) { return v < 0 ? 0 : (v > 100 ? 100 : v); }

// The setting runs from 0 to 100 and is scaled to the library's range only here and in
// ApplyBothVolumes; gameStatus keeps the unscaled value.
void ApplyMusicVolume() { SetMusicVolume(gameStatus.musicVolume * VOLUME_SETTING_TO_LIBRARY); }

// Puts the previous font back before returning, so callers can mix this with their own font
// selection on the same dc.
void TextInFont(DcHandle dc, int slot, const char16_t* text, int r, int g, int b, int left, int top, int right,
                int bottom) {
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[slot]);
    DrawTextInRect(dc, text, MakeRgb(r, g, b), MakeRgb(0, 0, 0), {left, top, right, bottom}, 1, TEXT_LEFT);
    SelectIntoDc(dc, oldFont);
}

void DrawGreyLine(DcHandle dc, int x1, int y, int x2) { DrawLine(dc, MakeRgb(115, 117, 115), x1, y, x2, y); }

// Bar and knob are put together in an off-screen bitmap and copied in one go, so the bar is not
// seen without its knob while the pen drags it.
void DrawSliderRow(DcHandle dc, int y, int value) {
    DrawBitmap(dc, BitmapHandle(BMP_SPEAKER), 20, 23, 15, y);
    // Up to 40 shows the low icon, 41 to 79 the middle one, 80 and above the high one.
    const int level = value >= 80 ? BMP_LEVEL_HIGH : (value < 41 ? BMP_LEVEL_LOW : BMP_LEVEL_MIDDLE);
    DrawBitmap(dc, BitmapHandle(level), 12, 23, LEVEL_LEFT, y);
    DcHandle memory = CreateMemoryDc(dc);
    GdiHandle picture = CreateCompatibleBitmapFor(dc, BAR_WIDTH, ROW_HEIGHT);
    GdiHandle old = SelectIntoDc(memory, picture);
    DrawBitmap(memory, BitmapHandle(BMP_SLIDER_BAR), BAR_WIDTH, ROW_HEIGHT, 0, 0);
    DrawBitmap(memory, BitmapHandle(BMP_SLIDER_KNOB), 13, ROW_HEIGHT, value, 0);
    BlitCopy(dc, BAR_LEFT, y, BAR_WIDTH, ROW_HEIGHT, memory, 0, 0);
    // The bitmap has to be selected out of the memory dc first: GDI does not delete a bitmap that
    // is still selected.
    SelectIntoDc(memory, old);
    DeleteGdiObject(picture);
    DeleteMemoryDc(memory);
}

void DrawCheckBox(DcHandle dc, bool ticked, int x, int y) {
    DrawBitmapTransparent(dc, BitmapHandle(ticked ? BMP_BOX_TICKED : BMP_BOX_EMPTY), BOX_WIDTH, BOX_HEIGHT, x, y,
                          MakeRgb(255, 204, 255));
}

void DrawCorner(DcHandle dc, int id, int x, int y) { DrawBitmap(dc, BitmapHandle(id), 4, 4, x, y); }

// Has to use the same shifted top as the painter, 282 or 208, or the button would not be repainted
// where it is drawn.
void InvalidateOkButton(WindowHandle window) {
    const int top = OK_Y - ShiftX();
    InvalidateArea(window, OK_X, top, OK_X + OK_WIDTH, top + OK_HEIGHT);
}

void ApplyBothVolumes() {
    SetSoundVolume(gameStatus.soundVolume * VOLUME_SETTING_TO_LIBRARY);
    ApplyMusicVolume();
}

// Back to where the page was opened from; the volumes are applied first
// unless the OK button's press did it already.
void LeaveOptionsPage(WindowHandle window, bool applyVolumes, bool click) {
    if (applyVolumes) ApplyBothVolumes();
    // PaintOptionsPage has overwritten layoutOrigin with its own shift, so on the way back to the
    // game both origins are taken from the layout table again. If no entry matches the mode, they
    // stay as they are.
    if (appState.optionsFromGame == 1) {
        appState.optionsFromGame = 0;
        if (const LayoutEntry* layout = FindLayout(appState.layoutMode)) {
            appState.layoutOrigin = layout->locationOrigin;
            appState.storyOrigin = layout->storyOrigin;
        }
        if (appState.layoutMode == LAYOUT_240X240) panelState.panelLayout = PANEL_OVERLAY_HIDDEN;
        // The options page has covered the whole game page, so picture and panel are both marked
        // for drawing again.
        redrawRequests.locationPictureRedraw = 1;
        redrawRequests.panelRedraw = 1;
        // The language may have been changed on the page, so the current screen's texts are loaded
        // again before the game page returns.
        LoadScreenTexts(gameStatus.currentScreen);
        SwitchPage(PAGE_GAME);
    } else {
        SwitchPage(PAGE_MAIN_MENU);
    }
    InvalidateWholeWindow(window);
    // Comes after the volumes were applied, so the click is already heard at the newly chosen
    // level.
    if (click) PlaySoundEffect(SOUND_CLICK);
}

// Flips audioOn and pauses or resumes the music with it. right and height only size the area to
// repaint: the tap passes the box itself (up to 195, 16 high), the key a larger area (up to 214,
// 32 high).
void ToggleAudio(WindowHandle window, int right, int height) {
    if (gameStatus.audioOn == 0) {
        gameStatus.audioOn = 1;
        audio.speaker.unpauseMusics();
    } else {
        gameStatus.audioOn = 0;
        audio.speaker.pauseMusics();
    }
    const int top = MUTE_Y - ShiftY();
    InvalidateArea(window, MUTE_X, top, right, top + height);
}

// Sets one slider's volume and asks for its bar and level icon.
void SetSliderVolume(WindowHandle window, int16_t* volume, int rowY, int value, int levelRight) {
    *volume = static_cast<int16_t>(ClampVolume(value));
    // Only the bar and the level icon change with the value; the speaker picture to their left is
    // not repainted. The new value shows at the next paint, which reads it from gameStatus.
    InvalidateArea(window, BAR_LEFT, rowY, BAR_RIGHT, rowY + ROW_HEIGHT);
    InvalidateArea(window, LEVEL_LEFT, rowY, levelRight, rowY + ROW_HEIGHT);
}

// The overlay value sends keys and taps to the list's handlers, while langListOpen lets the list
// be painted and used. The two must change together, here and in CloseLanguageList.
void OpenLanguageList(WindowHandle window) {
    appState.overlay = OVERLAY_LANGUAGE_LIST;
    appState.langListOpen = 1;
    InvalidateWholeWindow(window);
}

void CloseLanguageList(WindowHandle window) {
    appState.overlay = OVERLAY_NONE;
    appState.langListOpen = 0;
    InvalidateWholeWindow(window);
}

// Does nothing until the first paint of the page has measured the names, since the list has no
// width before that. It serves the page's keys and the list's own, so the same key opens and
// closes.
void ToggleLanguageListByKey(WindowHandle window) {
    if (appState.langListMeasured != 1) return;
    if (appState.langListOpen == 0) {
        OpenLanguageList(window);
    } else {
        CloseLanguageList(window);
    }
}

void OpenLanguageListByTap(WindowHandle window, int x, int y) {
    if (appState.langListMeasured != 1 || appState.langListOpen != 0) return;
    const Point box = appState.langBoxPos;
    // The zone covers the arrow and the name beside it. With the box at y 121 it reaches from 116
    // to 137, the same height as the text rectangle in DrawLanguageDropdown.
    if (Within(x, box.x, box.x + appState.langBoxWidth + 20) && Within(y, box.y - 5, box.y + 16)) {
        OpenLanguageList(window);
    }
}

bool LanguageListShown() { return appState.langListMeasured == 1 && appState.langListOpen == 1; }

// Moving the selection already stores the language, so closing the list with Escape keeps the row
// last reached and does not go back to the earlier one.
void ChooseLanguageRow(int row) {
    appState.langListSelection = row;
    gameStatus.language = static_cast<int16_t>(row);
}

// The name of a list row; a saved language outside the five names none.
const char16_t* LanguageName(int row) { return row >= 0 && row < LANGUAGE_COUNT ? LANGUAGE_NAMES[row] : u""; }

void DrawListBand(DcHandle dc, int left, int top, int right, int bottom) {
    FillRectRgb(dc, MakeRgb(41, 134, 222), {left, top, right, bottom});
}

void DrawListPiece(DcHandle dc, int id, int width, int height, int x, int y) {
    DrawBitmapTransparent(dc, BitmapHandle(id), width, height, x, y, MakeRgb(254, 203, 254));
}

}  // namespace

void DrawMusicVolumeSlider(DcHandle dc, int value) { DrawSliderRow(dc, MUSIC_ROW_Y - ShiftY(), value); }

void DrawSoundVolumeSlider(DcHandle dc, int value) { DrawSliderRow(dc, SOUND_ROW_Y - ShiftY(), value); }

// Draws the closed box: the arrow and the current name. It needs langBoxPos set beforehand, and a
// mode other than 0 draws nothing.
void DrawLanguageDropdown(DcHandle dc, int mode, int language) {
    if (mode != 0) return;
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[FONT_PAGE]);
    // Done once, at the first paint, with the page font already selected because the widths depend
    // on it. Later calls ignore the language argument and show langListSelection, which
    // ChooseLanguageRow keeps equal to the saved language.
    if (appState.langListMeasured == 0) {
        appState.langListMeasured = 1;
        appState.langListOpen = 0;
        appState.langListSelection = language;
        int widest = 0;
        for (const char16_t* name : LANGUAGE_NAMES) {
            Size size = {0, 0};
            MeasureText(dc, name, -1, &size);
            if (size.cx > widest) widest = size.cx;
        }
        appState.langBoxWidth = widest + 10;
    }
    const Point box = appState.langBoxPos;
    DrawBitmapTransparent(dc, BitmapHandle(BMP_DROPDOWN_ARROW), 15, 8, box.x, box.y, MakeRgb(255, 204, 255));
    DrawTextInRect(dc, LanguageName(appState.langListSelection), MakeRgb(0, 0, 0), MakeRgb(0, 0, 0),
                   {box.x + 20, box.y - 5, box.x + appState.langBoxWidth + 20, box.y + 16}, 1, TEXT_LEFT);
    SelectIntoDc(dc, oldFont);
}

void OpenOptionsPage(WindowHandle window, uint8_t fromGame) {
    appState.optionsFromGame = fromGame;
    // Leaving through the OK button does not clear this flag, so without the reset the page would
    // open again with the button drawn pressed and the next pen release on it would close the
    // page.
    appState.optionsOkPressed = 0;
    SwitchPage(PAGE_OPTIONS);
    InvalidateWholeWindow(window);
}

void PaintOptionsPage(WindowHandle window, DcHandle dc) {
    const int oy = ShiftY(), ox = ShiftX();
    // Set at each paint and left in place; LeaveOptionsPage puts the game's own origin back.
    appState.layoutOrigin = {ox, oy};

    FillRectRgb(dc, MakeRgb(222, 223, 222), {0, 0, 240, 320});
    FillRectRgb(dc, MakeRgb(198, 199, 198), {0, 0, 240, 25});
    FillRectRgb(dc, MakeRgb(57, 56, 57), {0, 0, 240, 2});
    FillRectRgb(dc, MakeRgb(57, 56, 57), {0, 318, 240, 320});
    FillRectRgb(dc, MakeRgb(57, 56, 57), {0, 0, 2, 320});
    FillRectRgb(dc, MakeRgb(57, 56, 57), {238, 0, 240, 320});
    DrawCorner(dc, BMP_CORNER_TOP_LEFT, 0, 0);
    DrawCorner(dc, BMP_CORNER_TOP_RIGHT, 236, 0);
    DrawCorner(dc, BMP_CORNER_BOTTOM_LEFT, 0, 316);
    DrawCorner(dc, BMP_CORNER_BOTTOM_RIGHT, 236, 316);
    // The frame above is drawn for a height of 320. On 240-high screens its lower edge falls off
    // the screen, so a second edge and pair of corners are drawn at the bottom of the visible
    // part.
    if (LowLayout()) {
        FillRectRgb(dc, MakeRgb(57, 56, 57), {0, 238, 240, 240});
        DrawCorner(dc, BMP_CORNER_BOTTOM_LEFT, 0, 236);
        DrawCorner(dc, BMP_CORNER_BOTTOM_RIGHT, 236, 236);
    }
    // The page is only 240 wide; on the wider screens the strip to its right is blacked out so
    // that nothing of the previous page remains there.
    if (appState.layoutMode == LAYOUT_320X240) FillRectRgb(dc, MakeRgb(0, 0, 0), {240, 0, 320, 240});
    if (appState.layoutMode == LAYOUT_320X320) FillRectRgb(dc, MakeRgb(0, 0, 0), {240, 0, 320, 320});

    FillRectRgb(dc, MakeRgb(115, 117, 115), {2, 25, 238, 26});
    FillRectRgb(dc, MakeRgb(115, 117, 115), {214, 2, 215, 25});
    DrawBitmap(dc, BitmapHandle(BMP_CLOSE_BOX), 17, 17, 218, 5);
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[FONT_TITLE]);
    DrawTextInRect(dc, u"Game Settings", MakeRgb(115, 117, 115), MakeRgb(0, 0, 0), {0, 6, 218, 24}, 1, TEXT_CENTER);
    SelectIntoDc(dc, oldFont);

    // Only the 320-high layouts have this row. With the others moved up by 58, the language box
    // sits at y 63, where Use Keys would be.
    if (TallLayout()) DrawCheckBox(dc, gameStatus.useKeys == 1, USE_KEYS_X, USE_KEYS_Y);
    // The box means Mute, so it is ticked when the audio is off.
    DrawCheckBox(dc, gameStatus.audioOn != 1, MUTE_X, MUTE_Y - oy);
    DrawMusicVolumeSlider(dc, gameStatus.musicVolume);
    DrawSoundVolumeSlider(dc, gameStatus.soundVolume);

    if (appState.optionsOkPressed == 1) {
        DrawRoundButton(dc, u"OK", OK_X, OK_Y - ox, OK_WIDTH, OK_HEIGHT, 10, 22, MakeRgb(41, 134, 222),
                        MakeRgb(255, 255, 255));
    } else {
        DrawRoundButton(dc, u"OK", OK_X, OK_Y - ox, OK_WIDTH, OK_HEIGHT, 10, 22, MakeRgb(255, 255, 255),
                        MakeRgb(0, 0, 0));
    }

    if (TallLayout()) {
        DrawGreyLine(dc, 4, 54, 236);
        TextInFont(dc, FONT_PAGE, u"Control", 115, 117, 115, 10, 38, 150, 54);
        TextInFont(dc, FONT_PAGE, u"Use Keys", 0, 0, 0, 40, 60, 150, 76);
    }
    DrawGreyLine(dc, 4, 106 - oy, 236);
    DrawGreyLine(dc, 4, 166 - oy, 170);
    DrawGreyLine(dc, 4, 222 - oy, 170);
    TextInFont(dc, FONT_PAGE, u"Music Volume", 115, 117, 115, 10, 152 - oy, 150, 168 - oy);
    TextInFont(dc, FONT_PAGE, u"Text Language", 115, 117, 115, 10, 90 - oy, 150, 106 - oy);
    TextInFont(dc, FONT_PAGE, u"Sound Volume", 115, 117, 115, 10, 206 - oy, 150, 222 - oy);
    TextInFont(dc, FONT_PAGE, u"Mute", 0, 0, 0, 198, 202 - oy, 240, 222 - oy);

    // Must come before DrawLanguageDropdown, which draws at this position. The tap test and the
    // open list read it too, so all three follow the layout: y is 121, or 63 on 240-high screens.
    appState.langBoxPos = {20, 121 - oy};
    DrawLanguageDropdown(dc, 0, gameStatus.language);

    if (appState.layoutMode == LAYOUT_240X320) DrawKeyBadge(1, dc, MakeRgb(255, 0, 0), MakeRgb(255, 255, 255), 3, 62);
    // The badge numbers are the digit keys OnOptionsKey answers to: 2 language, 3 music, 4 sound,
    // 5 mute.
    DrawKeyBadge(2, dc, MakeRgb(255, 0, 0), MakeRgb(255, 255, 255), 3, 118 - oy);
    DrawKeyBadge(3, dc, MakeRgb(255, 0, 0), MakeRgb(255, 255, 255), 3, 170 - oy);
    DrawKeyBadge(4, dc, MakeRgb(255, 0, 0), MakeRgb(255, 255, 255), 3, 226 - oy);
    DrawKeyBadge(5, dc, MakeRgb(255, 0, 0), MakeRgb(255, 255, 255), 178, 188 - oy);
}

// Draws the open list over the page and records where it went. Frame and rows hang from
// langBoxPos, so the page has to be painted first.
void PaintLanguageList(DcHandle dc) {
    if (!LanguageListShown()) return;
    const int screenWidth = appState.layoutMode == LAYOUT_320X240 ? 320 : 240;
    const int w = appState.langBoxWidth;
    int x = appState.langBoxPos.x;
    // Moves a list that would cross the right edge back inside, leaving 2 pixels free: at x 20 and
    // width 230 on a 240-wide screen, 250 is too far and x becomes 8.
    if (x + w > screenWidth) x = screenWidth - w - 2;
    const int y = appState.langBoxPos.y;
    const int h = appState.langCount * LIST_ROW_HEIGHT;
    // OnLanguageListTap reads x and y from here, so taps are tested against the place actually
    // painted, including the move to the left.
    appState.langListGeometry[0] = x;
    appState.langListGeometry[1] = y;
    appState.langListGeometry[2] = h;

    // The frame is h + 4 high: corner pieces 4 high above and below, a black outline 2 wide at the
    // sides, and white inside. It is drawn before the rows because it fills the whole area.
    DrawListPiece(dc, BMP_LIST_TOP_LEFT, 15, 4, x, y);
    DrawListPiece(dc, BMP_LIST_TOP_RIGHT, 15, 4, x + w - 15, y);
    FillRectRgb(dc, MakeRgb(0, 0, 0), {x + 15, y, x + w - 15, y + 2});
    FillRectRgb(dc, MakeRgb(255, 255, 255), {x + 15, y + 2, x + w - 15, y + 4});
    DrawListPiece(dc, BMP_LIST_BOTTOM_LEFT, 15, 4, x, y + h);
    DrawListPiece(dc, BMP_LIST_BOTTOM_RIGHT, 15, 4, x + w - 15, y + h);
    FillRectRgb(dc, MakeRgb(0, 0, 0), {x + 15, y + h + 3, x + w - 15, y + h + 4});
    FillRectRgb(dc, MakeRgb(255, 255, 255), {x + 15, y + h, x + w - 15, y + h + 3});
    FillRectRgb(dc, MakeRgb(0, 0, 0), {x, y + 4, x + 2, y + h});
    FillRectRgb(dc, MakeRgb(0, 0, 0), {x + w - 2, y + 4, x + w, y + h});
    FillRectRgb(dc, MakeRgb(255, 255, 255), {x + 2, y + 4, x + w - 2, y + h});

    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[FONT_PAGE]);
    const int last = LANGUAGE_COUNT - 1;
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        const int top = y + LIST_ROW_HEIGHT * i;
        if (i != appState.langListSelection) {
            DrawTextInRect(dc, LANGUAGE_NAMES[i], MakeRgb(0, 0, 0), MakeRgb(0, 0, 0),
                           {x + 5, top + 4, x + w + 5, top + 24}, 1, TEXT_LEFT);
            continue;
        }
        // The highlight runs from 3 to 23 below the row's top; row 2 of a list at y 121 has its
        // top at 161 and its band from 164 to 184. The first and last rows touch the frame's
        // corners, so their bands end in matching bitmaps.
        if (i == 0) {
            DrawListBand(dc, x + 4, y + 2, x + w - 5, y + 23);
            DrawListPiece(dc, BMP_LIST_FIRST_LEFT, 4, 23, x, y);
            DrawListPiece(dc, BMP_LIST_FIRST_RIGHT, 5, 23, x + w - 5, y);
        } else if (i == last) {
            DrawListBand(dc, x + 4, top + 3, x + w - 5, top + 23);
            DrawListPiece(dc, BMP_LIST_LAST_LEFT, 4, 21, x, top + 3);
            DrawBitmap(dc, BitmapHandle(BMP_LIST_LAST_RIGHT), 5, 21, x + w - 5, top + 3);
        } else {
            DrawListBand(dc, x + 2, top + 3, x + w - 5, top + 23);
            DrawListBand(dc, x + w - 5, top + 3, x + w - 2, top + 23);
        }
        DrawTextInRect(dc, LANGUAGE_NAMES[i], MakeRgb(255, 255, 255), MakeRgb(41, 134, 222),
                       {x + 5, top + 4, x + w - 5, top + 24}, 0, TEXT_LEFT);
    }
    SelectIntoDc(dc, oldFont);
}

// menuCursor picks the slider the Left and Right keys move: 0 is music, 1 is sound. With another
// value those two keys change nothing.
void OnOptionsKey(uint32_t virtualKey, WindowHandle window) {
    const int oy = ShiftY();
    switch (virtualKey) {
        case VKEY_ENTER:
        case VKEY_ESCAPE:
        case VKEY_F1:
            LeaveOptionsPage(window, true, true);
            break;
        case VKEY_UP:
            // Up and Down act only while the cursor is already on a slider or below 0; from a
            // higher value, only the digit and letter keys bring it to one.
            if (appState.menuCursor <= 1) appState.menuCursor = 0;
            break;
        case VKEY_DOWN:
            if (appState.menuCursor <= 1) appState.menuCursor = 1;
            break;
        case '3':
        case 'R':
            appState.menuCursor = 0;
            break;
        case '4':
        case 'S':
            appState.menuCursor = 1;
            break;
        case VKEY_LEFT:
        case VKEY_RIGHT: {
            const int step = virtualKey == VKEY_RIGHT ? VOLUME_KEY_STEP : -VOLUME_KEY_STEP;
            if (appState.menuCursor == 0) {
                // The step of 2 may overshoot, as 99 + 2 does; SetSliderVolume clamps it to 100.
                SetSliderVolume(window, &gameStatus.musicVolume, MUSIC_ROW_Y - oy, gameStatus.musicVolume + step,
                                59);
                // Music is playing, so the change is made audible at once. The sound volume is
                // only stored and reaches the library when the page is left.
                ApplyMusicVolume();
            } else if (appState.menuCursor == 1) {
                SetSliderVolume(window, &gameStatus.soundVolume, SOUND_ROW_Y - oy, gameStatus.soundVolume + step,
                                59);
            }
            break;
        }
        case '1':
        case 'W':
            // This key only shows the message; useKeys itself is switched by a tap on its box.
            ShowMessageBox(appState.mainWindow, KEYBOARD_TEXT, KEYBOARD_TITLE, BOX_OK);
            break;
        case '2':
        case 'E':
            ToggleLanguageListByKey(window);
            break;
        case '5':
        case 'D':
            ToggleAudio(window, 214, 32);
            break;
        default:
            break;
    }
}

// The hit areas repeat the painter's positions with the same shifts, so a row moved in
// PaintOptionsPage has to be moved here too.
void OnOptionsTap(WindowHandle window, int x, int y) {
    const int oy = ShiftY(), ox = ShiftX();
    if (Within(x, 218, 235) && Within(y, 5, 22)) {
        LeaveOptionsPage(window, true, false);
    } else if (TallLayout() && Within(x, USE_KEYS_X, 34) && Within(y, USE_KEYS_Y, 76)) {
        gameStatus.useKeys = gameStatus.useKeys == 0 ? 1 : 0;
        InvalidateArea(window, USE_KEYS_X, USE_KEYS_Y, 34, 76);
    } else if (Within(x, MUTE_X, 195) && Within(y, MUTE_Y - oy, 218 - oy)) {
        ToggleAudio(window, 195, 16);
    } else if (Within(x, BAR_LEFT, BAR_RIGHT) && Within(y, MUSIC_ROW_Y - oy, MUSIC_ROW_Y + ROW_HEIGHT - oy)) {
        // Jumps the knob to the pen and stores the value. The library gets it from a following pen
        // move, the OK press or the closing of the page.
        SetSliderVolume(window, &gameStatus.musicVolume, MUSIC_ROW_Y - oy, x - KNOB_OFFSET, 47);
    } else if (Within(x, BAR_LEFT, BAR_RIGHT) && Within(y, SOUND_ROW_Y - oy, SOUND_ROW_Y + ROW_HEIGHT - oy)) {
        SetSliderVolume(window, &gameStatus.soundVolume, SOUND_ROW_Y - oy, x - KNOB_OFFSET, 47);
    } else if (Within(x, OK_X, 182) && Within(y, 266 - ox, 304 - ox)) {
        // Pressing OK applies the volumes and shows the button pressed; the page is left only in
        // OnStylusUp, which therefore does not apply them again.
        ApplyBothVolumes();
        appState.optionsOkPressed = 1;
        InvalidateOkButton(window);
    }
    // Runs after the branches above, whichever was taken. The language box shares no area with
    // them, so one tap does not do two things.
    OpenLanguageListByTap(window, x, y);
}

// Lets a slider follow the pen while it stays inside that slider's row. There is no early return,
// because BeginWindowPaint must be matched by EndWindowPaint.
void OnStylusMove(WindowHandle window, int x, int y) {
    PaintInfo paint = {};
    BeginWindowPaint(window, &paint);
    if (appState.appPage == PAGE_OPTIONS && x >= BAR_LEFT && x < BAR_RIGHT + 1) {
        const int oy = ShiftY();
        const int musicTop = MUSIC_ROW_Y - oy, soundTop = SOUND_ROW_Y - oy;
        if (y >= musicTop && y < musicTop + ROW_HEIGHT) {
            SetSliderVolume(window, &gameStatus.musicVolume, musicTop, x - KNOB_OFFSET, 47);
            // Lets the music be heard at its new level during the drag.
            ApplyMusicVolume();
        } else if (y >= soundTop && y < soundTop + ROW_HEIGHT) {
            SetSliderVolume(window, &gameStatus.soundVolume, soundTop, x - KNOB_OFFSET, 47);
        }
    }
    EndWindowPaint(window, &paint);
}

void OnStylusUp(WindowHandle window, int x, int y) {
    PaintInfo paint = {};
    BeginWindowPaint(window, &paint);
    if (appState.appPage == PAGE_OPTIONS && appState.optionsOkPressed == 1) {
        const int top = OK_Y - ShiftX();
        // The release must be on the drawn button, while the press is also taken a little above it
        // and to its right. On a 320-high screen, pressing and releasing at y 270 shows the button
        // pressed and then cancels, as 270 is above 282.
        if (Within(x, OK_X, OK_X + OK_WIDTH) && y >= top && y < top + OK_HEIGHT) {
            LeaveOptionsPage(window, false, true);
        } else {
            appState.optionsOkPressed = 0;
            InvalidateOkButton(window);
        }
    }
    EndWindowPaint(window, &paint);
}

// Up and Down stop at the first and last row without wrapping round. The whole window is repainted
// after a move, since the name in the closed box changes along with the highlight.
void OnLanguageListKey(uint32_t virtualKey, WindowHandle window) {
    switch (virtualKey) {
        case VKEY_UP:
            if (LanguageListShown() && appState.langListSelection > 0) {
                ChooseLanguageRow(appState.langListSelection - 1);
                InvalidateWholeWindow(window);
            }
            break;
        case VKEY_DOWN:
            if (LanguageListShown() && appState.langListSelection < appState.langCount - 1) {
                ChooseLanguageRow(appState.langListSelection + 1);
                InvalidateWholeWindow(window);
            }
            break;
        case VKEY_ENTER:
        case VKEY_LEFT:
        case VKEY_RIGHT:
            CloseLanguageList(window);
            break;
        case VKEY_ESCAPE:
        case '2':
        case 'E':
            ToggleLanguageListByKey(window);
            break;
        default:
            break;
    }
}

// Picks the row under the pen and closes the list; a tap outside the rows closes it and leaves the
// language as it was.
void OnLanguageListTap(WindowHandle window, int x, int y) {
    if (!LanguageListShown()) return;
    const int listX = appState.langListGeometry[0], listY = appState.langListGeometry[1];
    int chosen = -1;
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        const int top = listY + LIST_ROW_HEIGHT * i;
        // Both ends count, so neighbouring rows share one line: 23 below the list's top belongs to
        // row 0 (3 to 23) and row 1 (23 to 43). The loop runs on, and the later row wins.
        if (Within(x, listX, listX + appState.langBoxWidth) && Within(y, top + 3, top + 23)) chosen = i;
    }
    if (chosen >= 0) ChooseLanguageRow(chosen);
    CloseLanguageList(window);
}
