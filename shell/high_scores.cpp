// The high-score page: the five entries, the reset button and the export
// icon, with their keys and taps; and the export code.
#include "shell/high_scores.h"

#include <nettle/hmac.h>
#include <nettle/sha2.h>

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "platform/utf8.h"
#include "shell/pages.h"
#include "shell/settings.h"

namespace {

// ---------------------------------------------------------------- layout

struct HighScorePageLayout {
    // Lookup key: FindPageLayout compares it with the current layout mode, so each mode needs a
    // row of its own.
    uint32_t mode;
    // Upper-left corner of the 320x320 background bitmap. A negative value centres it on a smaller
    // side: (240 - 320) / 2 = -40.
    Point background;
    // Entry i is drawn at rowTop + i * rowStep; on 320x240 the fifth entry starts at 48 + 4 * 24 =
    // 144.
    int32_t rowTop, rowStep, nameX, scoreX;
    Point exportIcon;
    Point played;
    Point reset;
    // Holds edges, not a size: {78, 8, 240, 30} ends at x 240 and y 30. PopupPlace uses the same
    // type with width and height instead.
    Rect title;
};
const HighScorePageLayout PAGE_LAYOUTS[] = {
    {LAYOUT_240X320, {-40, 0}, 40, 33, 72, 119, {17, 267}, {5, 298}, {3, 3}, {78, 8, 240, 30}},
    {LAYOUT_320X240, {0, -40}, 48, 24, 114, 160, {260, 3}, {244, 36}, {3, 3}, {117, 14, 320, 34}},
    {LAYOUT_240X240, {-40, -40}, 43, 27, 72, 119, {207, 2}, {3, 226}, {3, 3}, {78, 8, 240, 30}},
    {LAYOUT_320X320, {0, 0}, 40, 33, 114, 160, {17, 267}, {5, 298}, {3, 3}, {117, 8, 320, 30}},
};

// Where the popup stands before density scaling: portrait and square
// 320x320 displays, then the 240-high ones.
struct PopupPlace {
    Rect tall;    // x, y, width, height on 240x320 and 320x320
    Rect low;     // on 320x240 and 240x240
};
const PopupPlace ABOUT_PLACE = {{0, 38, 240, 240}, {0, 0, 240, 240}};
// Both places rest on the bottom edge of their display: 140 + 180 = 320 and 60 + 180 = 240.
const PopupPlace EXPORT_PLACE = {{0, 140, 240, 180}, {0, 60, 240, 180}};

constexpr int BMP_RESET_BUTTON = 185;
constexpr int BMP_HIGH_SCORE_BACKGROUND = 329;
constexpr int BMP_EXPORT_ICON = 342;
constexpr int EXPORT_ICON_SIZE = 32;
constexpr int RESET_BUTTON_WIDTH = 50, RESET_BUTTON_HEIGHT = 17;

const char16_t RESET_QUESTION[] = u"Are you sure you want to erase all Hi-Scores?";
const char16_t RESET_TITLE[] = u"Reset Hi-Scores";
const char16_t RESET_DONE[] = u"The High Score tables have been reset.\n\nThe Default scores have been saved.";

// Returns a pointer into the static table, so it stays valid, or null for a mode with no row; both
// callers check for that.
const HighScorePageLayout* FindPageLayout(uint32_t mode) {
    for (const HighScorePageLayout& layout : PAGE_LAYOUTS) {
        if (layout.mode == mode) return &layout;
    }
    return nullptr;
}

bool IsTallLayout() { return appState.layoutMode == LAYOUT_240X320 || appState.layoutMode == LAYOUT_320X320; }

// The popup kind is stored before the window is opened, so code that runs during the call already
// finds the new kind. OnHighScoreTap ignores taps while a kind is set.
void OpenPopupAt(uint32_t kind, const PopupPlace& place) {
    appState.popupKind = kind;
    appState.popupButtonCreated = 0;
    const Rect& r = IsTallLayout() ? place.tall : place.low;
    OpenPopupWindow(appState.appInstance, r.left, r.top, r.right, r.bottom);
}

// Copies the row of the current mode into the shared state, where painting and tap handling both
// read it. An unknown mode leaves the earlier positions untouched.
void SetPageLayout() {
    const HighScorePageLayout* layout = FindPageLayout(appState.layoutMode);
    if (layout == nullptr) return;
    appState.layoutOrigin = layout->background;
    appState.highScoreLayout[0] = layout->rowTop;
    appState.highScoreLayout[1] = layout->rowStep;
    appState.highScoreLayout[2] = layout->nameX;
    appState.highScoreLayout[3] = layout->scoreX;
    appState.exitIconPos = layout->exportIcon;
    appState.highScoreButtons[0] = layout->played.x;
    appState.highScoreButtons[1] = layout->played.y;
    appState.highScoreButtons[2] = layout->reset.x;
    appState.highScoreButtons[3] = layout->reset.y;
}

// The title rectangle is the one value the record does not keep.
Rect TitleRect() {
    // Remembers the last title found, so an unknown mode keeps the previous rectangle, just as
    // SetPageLayout keeps the previous positions. Before any match it is the 240x320 title.
    static Rect last = PAGE_LAYOUTS[0].title;
    if (const HighScorePageLayout* layout = FindPageLayout(appState.layoutMode)) last = layout->title;
    return last;
}

// The page is switched before the window is invalidated, so the repaint that follows draws the
// menu and not this page.
void BackToMainMenu(WindowHandle window) {
    SwitchPage(PAGE_MAIN_MENU);
    appState.optionsOkPressed = 0;
    InvalidateWholeWindow(window);
    PlaySoundEffect(SOUND_CLICK);
}

// Only an explicit yes erases the scores; any other answer leaves the table alone and just has the
// page redrawn.
void AskResetHighScores(WindowHandle window) {
    int answer = ShowMessageBox(appState.mainWindow, RESET_QUESTION, RESET_TITLE, BOX_YES_NO | BOX_ICON_EXCLAMATION);
    if (answer == ANSWER_YES) {
        PlaySoundEffect(SOUND_CLICK);
        ResetHighScores();
        ShowMessageBox(appState.mainWindow, RESET_DONE, RESET_TITLE, BOX_OK);
    } else {
        InvalidateWholeWindow(window);
    }
}

void OpenExportScreen() { OpenPopupAt(POPUP_EXPORT, EXPORT_PLACE); }

// Both ends count, so a range from 17 to 17 + 32 accepts 33 positions, 17 through 49.
bool Within(int v, int low, int high) { return v >= low && v <= high; }

// Holds exactly 32 characters, so any five-bit value is a valid index: 10 gives A and 31 gives Z.
// The order is part of the code format; changing it changes every code.
const char EXPORT_ALPHABET[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Appends ASCII to `composedText`, never past its end.
void AppendComposed(int* length, const char* text) {
    for (; *text != 0 && *length < COMPOSED_TEXT_UNITS - 1; ++text) appState.composedText[(*length)++] = *text;
    appState.composedText[*length] = 0;
}

}  // namespace

// ---------------------------------------------------------------- export code

void Sha256(const uint8_t* data, size_t size, uint8_t digest[SHA256_BYTES]) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, size, data);
    sha256_digest(&context, SHA256_BYTES, digest);
}

// The key must be set before any data is added. Nettle takes each length ahead of its pointer, the
// reverse of the parameters here.
void HmacSha256(const uint8_t* key, size_t keySize, const uint8_t* data, size_t size, uint8_t mac[SHA256_BYTES]) {
    hmac_sha256_ctx context;
    hmac_sha256_set_key(&context, keySize, key);
    hmac_sha256_update(&context, size, data);
    hmac_sha256_digest(&context, SHA256_BYTES, mac);
}

// The result points at the shared `composedText`, so use or copy it before anything else writes
// there. The game tag enters only the hash and isn't visible in the code. Neither text may be
// null.
const char16_t* BuildHighScoreExportCode(int32_t bestScore, const char16_t* gameTag, const char16_t* layoutMark) {
    const std::string score = std::to_string(bestScore), games = std::to_string(gameStatus.gamesPlayed);
    const std::string mark = Utf16ToUtf8(layoutMark);
    std::string message = Utf16ToUtf8(gameTag);
    // The bars keep the fields apart: without them score 12 with 3 games and score 1 with 23 games
    // would both hash "123". Any change to this text makes the check characters differ.
    message += "|" + mark + "|" + score + "|" + games;
    uint8_t mac[SHA256_BYTES];
    HmacSha256(EXPORT_SECRET, EXPORT_SECRET_SIZE, reinterpret_cast<const uint8_t*>(message.data()), message.size(),
               mac);
    // Joins the first four bytes with the highest first, whatever the byte order of the machine.
    // The casts come before the shifts because a byte promoted to int could overflow into the sign
    // bit.
    const uint32_t bits = (uint32_t(mac[0]) << 24) | (uint32_t(mac[1]) << 16) | (uint32_t(mac[2]) << 8) | mac[3];
    char check[EXPORT_CHECK_CHARACTERS + 1];
    // The shifts run 27, 22, 17, 12, 7, 2, so the characters take the bits from the top and the
    // lowest two go unused. With bits 0xF8000000 the first character is Z and the other five are
    // 0.
    for (int i = 0; i < EXPORT_CHECK_CHARACTERS; ++i) check[i] = EXPORT_ALPHABET[(bits >> (27 - 5 * i)) & 31];
    check[EXPORT_CHECK_CHARACTERS] = 0;

    int length = 0;
    appState.composedText[0] = 0;
    // The mark is copied unit by unit because AppendComposed takes only ASCII, while this text is
    // already UTF-16.
    for (const char16_t* m = layoutMark; *m != 0 && length < COMPOSED_TEXT_UNITS - 1; ++m) {
        appState.composedText[length++] = *m;
    }
    appState.composedText[length] = 0;
    // The temporary string lives until the end of the full statement, so its c_str() pointer holds
    // throughout the call.
    AppendComposed(&length, (score + "-" + games + "-").c_str());
    AppendComposed(&length, check);
    return appState.composedText;
}

// ---------------------------------------------------------------- the page

void OpenHighScorePage(WindowHandle window) {
    SwitchPage(PAGE_HIGH_SCORES);
    InvalidateWholeWindow(window);
}

void OpenAboutBox() { OpenPopupAt(POPUP_ABOUT, ABOUT_PLACE); }

void PaintHighScorePage(WindowHandle window, DcHandle dc) {
    // Painting happens again and again; without this test each repaint would start the track over.
    if (audio.currentMusic != MUSIC_MENU) {
        audio.currentMusic = MUSIC_MENU;
        PlayMusicTrack(MUSIC_MENU);
    }
    FillRectRgb(dc, MakeRgb(0, 0, 0), {0, 0, 320, 320});
    // Must run before the positions below are read. It also supplies the hit areas that
    // OnHighScoreTap tests, so taps match what was last painted.
    SetPageLayout();
    const Point exportIcon = appState.exitIconPos;
    const int resetX = appState.highScoreButtons[2], resetY = appState.highScoreButtons[3];
    DrawBitmap(dc, BitmapHandle(BMP_HIGH_SCORE_BACKGROUND), 320, 320, appState.layoutOrigin.x, appState.layoutOrigin.y);
    DrawBitmap(dc, BitmapHandle(BMP_RESET_BUTTON), RESET_BUTTON_WIDTH, RESET_BUTTON_HEIGHT, resetX, resetY);
    DrawBitmapTransparent(dc, BitmapHandle(BMP_EXPORT_ICON), 30, 32, exportIcon.x, exportIcon.y,
                          MakeRgb(254, 203, 254));

    // The font found in the device context is kept and put back once the text is drawn.
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[16]);
    const Rect title = TitleRect();
    DrawTextInRect(dc, u"HI-SCORES", MakeRgb(156, 0, 0), MakeRgb(0, 0, 0),
                   {title.left, title.top, title.right, title.bottom}, 1, TEXT_LEFT);

    const int rowTop = appState.highScoreLayout[0], rowStep = appState.highScoreLayout[1];
    const int nameX = appState.highScoreLayout[2], scoreX = appState.highScoreLayout[3];
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
        const int y = rowTop + i * rowStep;
        const HighScoreEntry& entry = highScoreTable.entries[i];
        // The name field may hold no terminator when the saved table was
        // written by something else; draw at most its twelve units.
        char16_t name[HIGH_SCORE_NAME_UNITS + 1] = {};
        // Writes at most the first HIGH_SCORE_NAME_UNITS units, so the extra zeroed one always
        // ends the name.
        for (int k = 0; k < HIGH_SCORE_NAME_UNITS && entry.name[k] != 0; ++k) name[k] = entry.name[k];
        // Selected again for each row, because the row ends with another font in place.
        SelectIntoDc(dc, graphics.fonts[6]);
        DrawNumberInRect(dc, i + 1, MakeRgb(0, 0, 206), MakeRgb(0, 0, 0), {nameX, y, nameX + 50, y + 20}, 1, TEXT_LEFT);
        // The dot and the name stand at fixed offsets of 8 and 14 from the rank, which leaves room
        // for a one-digit rank only.
        DrawTextInRect(dc, u".", MakeRgb(0, 0, 206), MakeRgb(0, 0, 0), {nameX + 8, y, nameX + 200, y + 20}, 1,
                       TEXT_LEFT);
        DrawTextInRect(dc, name, MakeRgb(0, 0, 206), MakeRgb(0, 0, 0), {nameX + 14, y, nameX + 200, y + 20}, 1,
                       TEXT_LEFT);
        // Right-aligned, so scores of different lengths end at scoreX + 46, just before the "p" at
        // scoreX + 47.
        DrawNumberInRect(dc, entry.score, MakeRgb(156, 0, 0), MakeRgb(0, 0, 0), {scoreX - 34, y, scoreX + 46, y + 20},
                         1, TEXT_RIGHT);
        SelectIntoDc(dc, graphics.fonts[3]);
        DrawTextInRect(dc, u"p", MakeRgb(49, 154, 0), MakeRgb(0, 0, 0), {scoreX + 47, y + 1, scoreX + 70, y + 26}, 1,
                       TEXT_LEFT);
    }

    const int px = appState.highScoreButtons[0], py = appState.highScoreButtons[1];
    SelectIntoDc(dc, graphics.fonts[6]);
    DrawTextInRect(dc, u"Played:", MakeRgb(255, 255, 255), MakeRgb(0, 0, 0), {px, py, px + 100, py + 20}, 1, TEXT_LEFT);
    DrawNumberInRect(dc, gameStatus.gamesPlayed, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0),
                     {px + 48, py, px + 164, py + 20}, 1, TEXT_LEFT);
    SelectIntoDc(dc, oldFont);

    // The badge numbers match the keys '1' and '2' in OnHighScoreKey; change them together.
    DrawKeyBadge(1, dc, MakeRgb(255, 0, 0), MakeRgb(255, 255, 255), resetX + 3, resetY + 20);
    DrawKeyBadge(2, dc, MakeRgb(255, 0, 0), MakeRgb(255, 255, 255), exportIcon.x - 13, exportIcon.y + 9);
}

void OnHighScoreKey(uint32_t virtualKey, WindowHandle window) {
    switch (virtualKey) {
        case VKEY_ENTER:
        case VKEY_ESCAPE:
            BackToMainMenu(window);
            break;
        case VKEY_UP:
        // Digit and letter keys have virtual-key codes equal to their uppercase ASCII characters,
        // so one case covers both shifted and plain presses.
        case '1':
        case 'W':
            AskResetHighScores(window);
            break;
        case VKEY_LEFT:
        case VKEY_RIGHT:
        case '2':
        case 'E':
            PlaySoundEffect(SOUND_CLICK);
            OpenExportScreen();
            break;
        default:
            break;
    }
}

void OnHighScoreTap(WindowHandle window, int x, int y) {
    // While a popup is open, a tap on the page behind it must not open another or leave the page.
    if (appState.popupKind != POPUP_NONE) return;
    const Point icon = appState.exitIconPos;
    const int resetX = appState.highScoreButtons[2], resetY = appState.highScoreButtons[3];
    // On 240x320 the icon at (17, 267) takes taps from x 17 to 49 and y 267 to 299.
    if (Within(x, icon.x, icon.x + EXPORT_ICON_SIZE) && Within(y, icon.y, icon.y + EXPORT_ICON_SIZE)) {
        PlaySoundEffect(SOUND_CLICK);
        OpenExportScreen();
    } else if (Within(x, resetX, resetX + RESET_BUTTON_WIDTH) && Within(y, resetY, resetY + RESET_BUTTON_HEIGHT)) {
        AskResetHighScores(window);
    } else {
        // A tap outside both targets leaves the page, so there is no separate back button to hit.
        BackToMainMenu(window);
    }
}
