// The high-score page: the five entries, the reset button and the export
// icon, with their keys and taps; and the export code.
#include "shell/high_scores.h"

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "shell/pages.h"
#include "core/records.h"
#include "shell/settings.h"

namespace {

// ---------------------------------------------------------------- layout

struct HighScorePageLayout {
    uint32_t mode;
    Point background;
    int32_t rowTop, rowStep, nameX, scoreX;
    Point exportIcon;
    Point played;
    Point reset;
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
const PopupPlace EXPORT_PLACE = {{0, 140, 240, 180}, {0, 60, 240, 180}};

constexpr int BMP_RESET_BUTTON = 185;
constexpr int BMP_HIGH_SCORE_BACKGROUND = 329;
constexpr int BMP_EXPORT_ICON = 342;
constexpr int EXPORT_ICON_SIZE = 32;
constexpr int RESET_BUTTON_WIDTH = 50, RESET_BUTTON_HEIGHT = 17;

const char16_t RESET_QUESTION[] = u"Are you sure you want to erase all Hi-Scores?";
const char16_t RESET_TITLE[] = u"Reset Hi-Scores";
const char16_t RESET_DONE[] = u"The High Score tables have been reset.\n\nThe Default scores have been saved.";

const HighScorePageLayout* FindPageLayout(uint32_t mode) {
    for (const HighScorePageLayout& layout : PAGE_LAYOUTS) {
        if (layout.mode == mode) return &layout;
    }
    return nullptr;
}

bool IsTallLayout() { return appState.layoutMode == LAYOUT_240X320 || appState.layoutMode == LAYOUT_320X320; }

void OpenPopupAt(uint32_t kind, const PopupPlace& place) {
    appState.popupKind = kind;
    appState.popupButtonCreated = 0;
    const Rect& r = IsTallLayout() ? place.tall : place.low;
    OpenPopupWindow(appState.appInstance, r.left, r.top, r.right, r.bottom);
}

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
    static Rect last = PAGE_LAYOUTS[0].title;
    if (const HighScorePageLayout* layout = FindPageLayout(appState.layoutMode)) last = layout->title;
    return last;
}

void BackToMainMenu(WindowHandle window) {
    SwitchPage(PAGE_MAIN_MENU);
    appState.optionsOkPressed = 0;
    InvalidateWholeWindow(window);
    PlaySoundEffect(SOUND_CLICK);
}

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

bool Within(int v, int low, int high) { return v >= low && v <= high; }

// ---------------------------------------------------------------- hash

uint32_t RotateRight(uint32_t v, int n) { return (v >> n) | (v << (32 - n)); }

const uint32_t SHA256_ROUND_CONSTANTS[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

void Sha256Block(uint32_t state[8], const uint8_t block[64]) {
    uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        w[i] = (uint32_t(block[4 * i]) << 24) | (uint32_t(block[4 * i + 1]) << 16) | (uint32_t(block[4 * i + 2]) << 8) |
               uint32_t(block[4 * i + 3]);
    }
    for (int i = 16; i < 64; ++i) {
        uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t v[8];
    for (int i = 0; i < 8; ++i) v[i] = state[i];
    for (int i = 0; i < 64; ++i) {
        uint32_t s1 = RotateRight(v[4], 6) ^ RotateRight(v[4], 11) ^ RotateRight(v[4], 25);
        uint32_t choose = (v[4] & v[5]) ^ (~v[4] & v[6]);
        uint32_t t1 = v[7] + s1 + choose + SHA256_ROUND_CONSTANTS[i] + w[i];
        uint32_t s0 = RotateRight(v[0], 2) ^ RotateRight(v[0], 13) ^ RotateRight(v[0], 22);
        uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        for (int k = 7; k > 0; --k) v[k] = v[k - 1];
        v[4] += t1;
        v[0] = t1 + s0 + majority;
    }
    for (int i = 0; i < 8; ++i) state[i] += v[i];
}

// Two pieces hashed as one message (the inner and outer steps of the HMAC).
void Sha256Of2(const uint8_t* a, size_t aSize, const uint8_t* b, size_t bSize, uint8_t digest[SHA256_BYTES]) {
    uint32_t state[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    uint8_t block[64];
    size_t filled = 0;
    const uint64_t bits = (uint64_t(aSize) + bSize) * 8;
    auto feed = [&](const uint8_t* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            block[filled++] = data[i];
            if (filled == 64) {
                Sha256Block(state, block);
                filled = 0;
            }
        }
    };
    feed(a, aSize);
    feed(b, bSize);
    const uint8_t one = 0x80, zero = 0;
    feed(&one, 1);
    while (filled != 56) feed(&zero, 1);
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    feed(length, 8);
    for (int i = 0; i < 8; ++i) {
        for (int k = 0; k < 4; ++k) digest[4 * i + k] = static_cast<uint8_t>(state[i] >> (24 - 8 * k));
    }
}

const char EXPORT_ALPHABET[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

void AppendUtf8(std::string* out, const char16_t* text) {
    for (; *text != 0; ++text) {
        uint32_t c = *text;
        if (c < 0x80) {
            out->push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out->push_back(static_cast<char>(0xC0 | (c >> 6)));
            out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out->push_back(static_cast<char>(0xE0 | (c >> 12)));
            out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

// Appends ASCII to `composedText`, never past its end.
void AppendComposed(int* length, const char* text) {
    for (; *text != 0 && *length < COMPOSED_TEXT_UNITS - 1; ++text) appState.composedText[(*length)++] = *text;
    appState.composedText[*length] = 0;
}

}  // namespace

// ---------------------------------------------------------------- export code

void Sha256(const uint8_t* data, size_t size, uint8_t digest[SHA256_BYTES]) { Sha256Of2(data, size, nullptr, 0, digest); }

void HmacSha256(const uint8_t* key, size_t keySize, const uint8_t* data, size_t size, uint8_t mac[SHA256_BYTES]) {
    uint8_t block[64] = {};
    if (keySize > sizeof block) {
        Sha256(key, keySize, block);
    } else if (keySize > 0) {
        std::memcpy(block, key, keySize);
    }
    uint8_t pad[64], inner[SHA256_BYTES];
    for (int i = 0; i < 64; ++i) pad[i] = block[i] ^ 0x36;
    Sha256Of2(pad, sizeof pad, data, size, inner);
    for (int i = 0; i < 64; ++i) pad[i] = block[i] ^ 0x5c;
    Sha256Of2(pad, sizeof pad, inner, sizeof inner, mac);
}

const char16_t* BuildHighScoreExportCode(int32_t bestScore, const char16_t* gameTag, const char16_t* layoutMark) {
    const std::string score = std::to_string(bestScore), games = std::to_string(gameStatus.gamesPlayed);
    std::string mark;
    AppendUtf8(&mark, layoutMark);
    std::string message;
    AppendUtf8(&message, gameTag);
    message += "|" + mark + "|" + score + "|" + games;
    uint8_t mac[SHA256_BYTES];
    HmacSha256(EXPORT_SECRET, EXPORT_SECRET_SIZE, reinterpret_cast<const uint8_t*>(message.data()), message.size(),
               mac);
    const uint32_t bits = (uint32_t(mac[0]) << 24) | (uint32_t(mac[1]) << 16) | (uint32_t(mac[2]) << 8) | mac[3];
    char check[EXPORT_CHECK_CHARACTERS + 1];
    for (int i = 0; i < EXPORT_CHECK_CHARACTERS; ++i) check[i] = EXPORT_ALPHABET[(bits >> (27 - 5 * i)) & 31];
    check[EXPORT_CHECK_CHARACTERS] = 0;

    int length = 0;
    appState.composedText[0] = 0;
    for (const char16_t* m = layoutMark; *m != 0 && length < COMPOSED_TEXT_UNITS - 1; ++m) {
        appState.composedText[length++] = *m;
    }
    appState.composedText[length] = 0;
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
    if (audio.currentMusic != MUSIC_MENU) {
        audio.currentMusic = MUSIC_MENU;
        PlayMusicTrack(MUSIC_MENU);
    }
    FillRectRgb(dc, 0, 0, 0, 0, 0, 320, 320);
    SetPageLayout();
    const Point exportIcon = appState.exitIconPos;
    const int resetX = appState.highScoreButtons[2], resetY = appState.highScoreButtons[3];
    DrawBitmap(dc, BitmapHandle(BMP_HIGH_SCORE_BACKGROUND), 320, 320, appState.layoutOrigin.x, appState.layoutOrigin.y);
    DrawBitmap(dc, BitmapHandle(BMP_RESET_BUTTON), RESET_BUTTON_WIDTH, RESET_BUTTON_HEIGHT, resetX, resetY);
    DrawBitmapTransparent(dc, BitmapHandle(BMP_EXPORT_ICON), 30, 32, exportIcon.x, exportIcon.y, 254, 203, 254);

    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[16]);
    const Rect title = TitleRect();
    DrawTextInRect(dc, u"HI-SCORES", 156, 0, 0, 0, 0, 0, title.left, title.top, title.right, title.bottom, 1, TEXT_LEFT);

    const int rowTop = appState.highScoreLayout[0], rowStep = appState.highScoreLayout[1];
    const int nameX = appState.highScoreLayout[2], scoreX = appState.highScoreLayout[3];
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
        const int y = rowTop + i * rowStep;
        const HighScoreEntry& entry = highScoreTable.entries[i];
        // The name field may hold no terminator when the saved table was
        // written by something else; draw at most its twelve units.
        char16_t name[HIGH_SCORE_NAME_UNITS + 1] = {};
        for (int k = 0; k < HIGH_SCORE_NAME_UNITS && entry.name[k] != 0; ++k) name[k] = entry.name[k];
        SelectIntoDc(dc, graphics.fonts[6]);
        DrawNumberInRect(dc, i + 1, 0, 0, 206, 0, 0, 0, nameX, y, nameX + 50, y + 20, 1, TEXT_LEFT);
        DrawTextInRect(dc, u".", 0, 0, 206, 0, 0, 0, nameX + 8, y, nameX + 200, y + 20, 1, TEXT_LEFT);
        DrawTextInRect(dc, name, 0, 0, 206, 0, 0, 0, nameX + 14, y, nameX + 200, y + 20, 1, TEXT_LEFT);
        DrawNumberInRect(dc, entry.score, 156, 0, 0, 0, 0, 0, scoreX - 34, y, scoreX + 46, y + 20, 1, TEXT_RIGHT);
        SelectIntoDc(dc, graphics.fonts[3]);
        DrawTextInRect(dc, u"p", 49, 154, 0, 0, 0, 0, scoreX + 47, y + 1, scoreX + 70, y + 26, 1, TEXT_LEFT);
    }

    const int px = appState.highScoreButtons[0], py = appState.highScoreButtons[1];
    SelectIntoDc(dc, graphics.fonts[6]);
    DrawTextInRect(dc, u"Played:", 255, 255, 255, 0, 0, 0, px, py, px + 100, py + 20, 1, TEXT_LEFT);
    DrawNumberInRect(dc, gameStatus.gamesPlayed, 255, 255, 255, 0, 0, 0, px + 48, py, px + 164, py + 20, 1, TEXT_LEFT);
    SelectIntoDc(dc, oldFont);

    DrawKeyBadge(1, dc, 255, 0, 0, 255, 255, 255, resetX + 3, resetY + 20);
    DrawKeyBadge(2, dc, 255, 0, 0, 255, 255, 255, exportIcon.x - 13, exportIcon.y + 9);
}

void OnHighScoreKey(uint32_t virtualKey, WindowHandle window) {
    switch (virtualKey) {
        case VKEY_ENTER:
        case VKEY_ESCAPE:
            BackToMainMenu(window);
            break;
        case VKEY_UP:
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
    if (appState.popupKind != POPUP_NONE) return;
    const Point icon = appState.exitIconPos;
    const int resetX = appState.highScoreButtons[2], resetY = appState.highScoreButtons[3];
    if (Within(x, icon.x, icon.x + EXPORT_ICON_SIZE) && Within(y, icon.y, icon.y + EXPORT_ICON_SIZE)) {
        PlaySoundEffect(SOUND_CLICK);
        OpenExportScreen();
    } else if (Within(x, resetX, resetX + RESET_BUTTON_WIDTH) && Within(y, resetY, resetY + RESET_BUTTON_HEIGHT)) {
        AskResetHighScores(window);
    } else {
        BackToMainMenu(window);
    }
}
