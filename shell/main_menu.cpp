// The main menu and the first-run language page.
#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "engine/saved_state.h"
#include "shell/pages.h"

namespace {

// `menuBitmaps` by picture (the order of MENU_BITMAP_FILES).
enum MenuPicture : int {
    MENU_BUTTONS_LIT = 0,   // MainButtons.bmp: the rows as the cursor shows them
    MENU_BUTTONS = 1,       // MainButtons2.bmp: the 73 x 69 button panel
    MENU_MAIN1 = 2,
    MENU_MAIN2 = 3,
    MENU_MAIN3 = 4,
    MENU_MAIN4 = 5,
    MENU_MAIN5 = 6,
    MENU_LEFT = 7,
    MENU_RIGHT = 8,
    MENU_TOP = 9,
    MENU_BOTTOM = 10,
};
constexpr int CORNER_TOP_RIGHT = 203;      // 40 x 20
constexpr int CORNER_TOP_LEFT = 204;       // 40 x 20
constexpr int CORNER_BOTTOM_RIGHT = 205;   // 40 x 60
constexpr int CORNER_BOTTOM_LEFT = 206;    // 40 x 60
constexpr int BMP_LANGUAGE_PICTURE = 207;  // 200 x 120, the five languages in order

// PaintMainMenu leaves out the close icon's pixels of exactly this colour, so the background shows
// there.
constexpr int KEY_R = 255, KEY_G = 204, KEY_B = 255;
constexpr int CLOSE_ICON_SIZE = 17;
constexpr int PANEL_WIDTH = 73;
constexpr int PANEL_HEIGHT = 69;
constexpr int KEY_POINTER_STEP_ON_MENU = 8;
constexpr int MENU_PLAYER_POSITION = 100;

constexpr int CURSOR_NONE = 0;
constexpr int CURSOR_ABOUT_ROW = 5;
constexpr int CURSOR_EXIT_ICON = 6;

// Values 1 to 4 equal the menu rows, so the Enter key hands the cursor over as the command. From 5
// on the two part: cursor 5 is the About row, while command 5 saves and quits, so a cursor of 5 or
// 6 must not be passed to DoMainMenuCommand as it is.
enum MenuCommand : int {
    MENU_NEW_GAME = 1,
    MENU_CONTINUE = 2,
    MENU_OPTIONS = 3,
    MENU_HIGH_SCORES = 4,
    MENU_SAVE_AND_QUIT = 5,
    MENU_ABOUT = MENU_COMMAND_ABOUT,
};

const char16_t EXIT_QUESTION_TEXT[] = u"Do you want to exit the game?";
const char16_t EXIT_QUESTION_TITLE[] = u"Exit the Game?";

// ---------------------------------------------------------------- the background

struct MenuPiece {
    int picture;   // MenuPicture, or a resource bitmap id when `resource`
    bool resource;
    int width, height, x, y;
};

struct MenuLayout {
    uint32_t layout;
    Point panel;      // `layoutOrigin`: the button panel's top-left
    Point exitIcon;   // `exitIconPos`
    int pieceCount;
    // Sized for the 320x320 entry, which uses all 13. Shorter entries leave zeroed slots at the
    // end, and a zeroed slot would read as picture 0, so pieceCount has to match the number of
    // pieces listed.
    MenuPiece pieces[13];
};

// The main-menu pictures are 240 wide; the 240-high layouts draw MainTop 20
// pixels above the screen and leave MainBottom out.
const MenuLayout MENU_LAYOUTS[] = {
    {LAYOUT_240X320, {12, 30}, {221, 1}, 7,
     {{MENU_TOP, false, 240, 40, 0, 0},
      {MENU_MAIN1, false, 240, 40, 0, 40},
      {MENU_MAIN2, false, 240, 41, 0, 80},
      {MENU_MAIN3, false, 240, 49, 0, 121},
      {MENU_MAIN4, false, 240, 54, 0, 170},
      {MENU_MAIN5, false, 240, 56, 0, 224},
      {MENU_BOTTOM, false, 240, 40, 0, 280}}},
    {LAYOUT_320X240, {52, 10}, {301, 1}, 8,
     {{MENU_LEFT, false, 40, 240, 0, 0},
      {MENU_RIGHT, false, 40, 240, 280, 0},
      {MENU_TOP, false, 240, 40, 40, -20},
      {MENU_MAIN1, false, 240, 40, 40, 20},
      {MENU_MAIN2, false, 240, 41, 40, 60},
      {MENU_MAIN3, false, 240, 49, 40, 101},
      {MENU_MAIN4, false, 240, 54, 40, 150},
      {MENU_MAIN5, false, 240, 56, 40, 204}}},
    {LAYOUT_240X240, {12, 10}, {221, 1}, 6,
     {{MENU_TOP, false, 240, 40, 0, -20},
      {MENU_MAIN1, false, 240, 40, 0, 20},
      {MENU_MAIN2, false, 240, 41, 0, 60},
      {MENU_MAIN3, false, 240, 49, 0, 101},
      {MENU_MAIN4, false, 240, 54, 0, 150},
      {MENU_MAIN5, false, 240, 56, 0, 204}}},
    {LAYOUT_320X320, {52, 30}, {301, 1}, 13,
     {{MENU_LEFT, false, 40, 240, 0, 20},
      {MENU_RIGHT, false, 40, 240, 280, 20},
      {CORNER_TOP_LEFT, true, 40, 20, 0, 0},
      {CORNER_TOP_RIGHT, true, 40, 20, 280, 0},
      {MENU_TOP, false, 240, 40, 40, 0},
      {MENU_MAIN1, false, 240, 40, 40, 40},
      {MENU_MAIN2, false, 240, 41, 40, 80},
      {MENU_MAIN3, false, 240, 49, 40, 121},
      {MENU_MAIN4, false, 240, 54, 40, 170},
      {MENU_MAIN5, false, 240, 56, 40, 224},
      {MENU_BOTTOM, false, 240, 40, 40, 280},
      {CORNER_BOTTOM_LEFT, true, 40, 60, 0, 260},
      {CORNER_BOTTOM_RIGHT, true, 40, 60, 280, 260}}},
};

const MenuLayout* FindMenuLayout(uint32_t layout) {
    for (const MenuLayout& entry : MENU_LAYOUTS) {
        if (entry.layout == layout) return &entry;
    }
    return nullptr;
}

// ---------------------------------------------------------------- the button rows

// Row k (1..5) spans y + ROW_EDGES[k-1] .. y + ROW_EDGES[k] of the panel: the
// cursor's copy of "MainButtons.bmp" and the strips the keys invalidate.
constexpr int ROW_EDGES[6] = {0, 13, 27, 41, 56, 69};

// The rows a tap hits, both ends included, and the command of each.
struct TapRow {
    int top, bottom, command;
};
// The bands touch without gaps and differ slightly from ROW_EDGES: a tap 14 pixels below the
// panel's top is still New Game, while the lit strip of row 2 starts at 13.
constexpr TapRow TAP_ROWS[] = {
    {0, 14, MENU_NEW_GAME}, {15, 27, MENU_CONTINUE}, {28, 41, MENU_OPTIONS},
    {42, 55, MENU_HIGH_SCORES}, {56, 69, MENU_ABOUT},
};

// The mark under the exit icon while the cursor stands on it (unscaled).
Rect ExitMarkRect() {
    // With the icon at (221, 1) this gives (225, 20) to (233, 28), an 8 x 8 square. DrawCursorMark
    // uses the same offsets 4 and 19; if the two differed, part of an old mark could stay on the
    // screen.
    const Point exit = appState.exitIconPos;
    return {exit.x + 4, exit.y + 19, exit.x + 12, exit.y + 27};
}

void DrawCursorMark(DcHandle dc) {
    const Point panel = appState.layoutOrigin;
    const uint32_t cursor = appState.menuCursor;
    if (cursor >= 1 && cursor <= 5) {
        // Cursor 3 gives top 27 and height 14. The same top is used in the source picture and on
        // the panel, so the lit strip lands exactly over its plain twin.
        const int top = ROW_EDGES[cursor - 1], height = ROW_EDGES[cursor] - ROW_EDGES[cursor - 1];
        StretchDrawBitmap(dc, graphics.menuBitmaps[MENU_BUTTONS_LIT], PANEL_WIDTH, height, 0, top, panel.x,
                          panel.y + top, PANEL_WIDTH, height);
    } else if (cursor == CURSOR_EXIT_ICON) {
        const Point exit = appState.exitIconPos;
        const double sx = appState.dpiScaleX, sy = appState.dpiScaleY;
        DrawRoundRectRgb(dc, 1, static_cast<int>((exit.x + 4) * sx), static_cast<int>((exit.y + 19) * sy),
                         static_cast<int>(8 * sx), static_cast<int>(8 * sy), 0, 0, MakeRgb(0, 0, 0),
                         MakeRgb(255, 0, 0));
    }
}

// Invalidates the rows between two cursor places (from no row: row 1 only),
// and the exit mark when the move reaches the exit icon.
void InvalidateCursorMove(WindowHandle window, uint32_t from, uint32_t to) {
    const Point panel = appState.layoutOrigin;
    // A move either way repaints both the row left and the row reached: from 3 to 2 gives upper 2
    // and lower 3, so the offsets 13 to 41 are invalidated.
    uint32_t upper = from < to ? from : to, lower = from < to ? to : from;
    // Place 0 would index ROW_EDGES at -1, so it counts as row 1.
    if (upper == CURSOR_NONE) upper = 1;
    // The exit icon is place 6 and has no strip in the panel: a move from 5 to 6 repaints row 5,
    // offsets 56 to 69, and the mark is added below.
    if (lower > CURSOR_ABOUT_ROW) lower = CURSOR_ABOUT_ROW;
    if (upper > lower) upper = lower;
    InvalidateArea(window, panel.x, panel.y + ROW_EDGES[upper - 1], panel.x + PANEL_WIDTH, panel.y + ROW_EDGES[lower]);
    if (from == CURSOR_EXIT_ICON || to == CURSOR_EXIT_ICON) {
        const Rect mark = ExitMarkRect();
        InvalidateArea(window, mark.left, mark.top, mark.right, mark.bottom);
    }
}

void MoveCursor(WindowHandle window, int step) {
    const uint32_t from = appState.menuCursor;
    // With no row lit, the first arrow key lights row 1 whichever way it points, without a sound.
    if (from == CURSOR_NONE) {
        appState.menuCursor = 1;
        InvalidateCursorMove(window, from, 1);
        return;
    }
    const uint32_t to = from + step;
    // The two ends do not join up. Going up from row 1 gives 0 and going down from the exit icon
    // gives 7; both are refused before the sound, so a blocked key is silent and repaints nothing.
    if (to < 1 || to > CURSOR_EXIT_ICON) return;
    appState.menuCursor = to;
    PlaySoundEffect(SOUND_CURSOR);
    InvalidateCursorMove(window, from, to);
}

// Escape is the one way in here. Enter or a tap on the exit icon goes straight to
// MENU_SAVE_AND_QUIT without the question, and an answer other than yes leaves the menu as it was.
void AskToExit(WindowHandle window) {
    if (ShowMessageBox(appState.mainWindow, EXIT_QUESTION_TEXT, EXIT_QUESTION_TITLE,
                       BOX_YES_NO | BOX_ICON_EXCLAMATION) == ANSWER_YES)
        SaveAndQuit();
}

// ---------------------------------------------------------------- the language page

struct LanguagePageLayout {
    uint32_t layout;
    Point origin;
    int width, height;
};
// Each origin centres the 200 x 120 picture: for 240x320, (240 - 200) / 2 = 20 and (320 - 120) / 2
// = 100.
constexpr LanguagePageLayout LANGUAGE_PAGE_LAYOUTS[] = {
    {LAYOUT_240X320, {20, 100}, 240, 320},
    {LAYOUT_320X240, {60, 60}, 320, 240},
    {LAYOUT_240X240, {20, 60}, 240, 240},
    {LAYOUT_320X320, {60, 100}, 320, 320},
};
constexpr int LANGUAGE_ROWS = 5;
// Five rows of 24 fill the picture's height of 120. The tap code divides by this value, so the
// rows must stay equally high.
constexpr int LANGUAGE_ROW_HEIGHT = 24;
constexpr int LANGUAGE_PICTURE_WIDTH = 200;
constexpr int LANGUAGE_PICTURE_HEIGHT = 120;
constexpr int LANGUAGE_BADGE_Y[LANGUAGE_ROWS] = {6, 31, 56, 80, 104};

// The two keys of each language, in `Language` order.
struct LanguageKeys {
    uint32_t digit, letter;
};
// The index in this table is the language number that gets stored, so reordering the entries
// changes what a stored number means. The characters are compared directly with key codes, which
// is why the letters are capitals.
constexpr LanguageKeys LANGUAGE_KEYS[LANGUAGE_ROWS] = {
    {'1', 'W'}, {'2', 'E'}, {'3', 'R'}, {'4', 'S'}, {'5', 'D'},
};

// Shared by the keys and the taps; `language` must be 0 to 4. Once setupDone is saved as 1,
// InitOrRestoreMainWindow no longer applies the first-run defaults at start-up.
void ChooseLanguage(WindowHandle window, int language) {
    gameStatus.language = static_cast<int16_t>(language);
    gameStatus.setupDone = 1;
    PlaySoundEffect(SOUND_CLICK);
    SwitchPage(PAGE_MAIN_MENU);
    InvalidateWholeWindow(window);
}

// The page's one-time set-up on the first paint after a change of page: the
// game stops, the play state is reset and the menu music starts.
void PrepareMainMenu() {
    timerState.gameTimerState = 0;
    gameStatus.resumeOnStart = 0;
    appState.menuCursor = 1;
    ResetPlayState();
    // Without this flag each repaint, even the one after a cursor move, would reset the play state
    // and put the cursor back on row 1.
    appState.pagePrepared = 1;
    if (graphics.offscreenReady == 1) {
        FillRectRgb(graphics.locationDC, MakeRgb(0, 0, 0), {0, 0, 240, 240});
        FillRectRgb(graphics.storyDC, MakeRgb(0, 0, 0), {0, 0, 240, 140});
    }
    // The track is left running if it is the menu's already, so coming back from a page that kept
    // it does not start it over.
    if (audio.currentMusic != MUSIC_MENU) {
        audio.currentMusic = MUSIC_MENU;
        PlayMusicTrack(MUSIC_MENU);
    }
    gameStatus.keyPointerStep = KEY_POINTER_STEP_ON_MENU;
}

}  // namespace

// Each paint stores the panel and icon positions of the current layout before it draws. The tap,
// cursor and repaint code reads them from appState, so a tap is judged by the layout last painted.
void PaintMainMenu(WindowHandle window, DcHandle dc) {
    if (appState.pagePrepared == 0) PrepareMainMenu();

    if (const MenuLayout* layout = FindMenuLayout(appState.layoutMode)) {
        appState.layoutOrigin = layout->panel;
        appState.exitIconPos = layout->exitIcon;
        for (int i = 0; i < layout->pieceCount; ++i) {
            const MenuPiece& piece = layout->pieces[i];
            const GdiHandle bitmap = piece.resource ? BitmapHandle(piece.picture) : graphics.menuBitmaps[piece.picture];
            DrawBitmap(dc, bitmap, piece.width, piece.height, piece.x, piece.y);
        }
        DrawBitmapTransparent(dc, BitmapHandle(BMP_CLOSE_ICON), CLOSE_ICON_SIZE, CLOSE_ICON_SIZE,
                              appState.exitIconPos.x, appState.exitIconPos.y, MakeRgb(KEY_R, KEY_G, KEY_B));
    }

    if (gameStatus.useKeys == 1) {
        // The plain panel goes down first and wipes the row lit before; in the other order it
        // would hide the lit row. When useKeys is not 1 neither is drawn, but OnMainMenuTap still
        // tests the rows.
        DrawBitmap(dc, graphics.menuBitmaps[MENU_BUTTONS], PANEL_WIDTH, PANEL_HEIGHT, appState.layoutOrigin.x,
                   appState.layoutOrigin.y);
        DrawCursorMark(dc);
    }

    gameStatus.playerX = MENU_PLAYER_POSITION;
    gameStatus.playerY = MENU_PLAYER_POSITION;
}

void DoMainMenuCommand(WindowHandle window, int command) {
    switch (command) {
        case MENU_NEW_GAME:
        case MENU_CONTINUE:
            gameStatus.screenStep = 0;
            gameStatus.keyPointerX = KEY_POINTER_START;
            gameStatus.keyPointerY = KEY_POINTER_START;
            redrawRequests.panelRedraw = 0;
            redrawRequests.panelRelayout = 0;
            redrawRequests.panelBlit = 0;
            // Chapter 0 leaves no game to go on with, so Continue starts a new one instead.
            if (command == MENU_NEW_GAME || gameStatus.chapter == 0)
                StartNewGame(window);
            else
                ContinueGame(window);
            break;
        case MENU_OPTIONS:
            OpenOptionsPage(window, 0);
            break;
        case MENU_HIGH_SCORES:
            OpenHighScorePage(window);
            break;
        case MENU_SAVE_AND_QUIT:
            SaveAndQuit();
            break;
        case MENU_ABOUT:
            OpenAboutBox();
            break;
        default:
            break;
    }
}

void OnMainMenuKey(uint32_t virtualKey, WindowHandle window) {
    switch (virtualKey) {
        case VKEY_DOWN:
        case VKEY_RIGHT:
            MoveCursor(window, 1);
            break;
        case VKEY_UP:
        case VKEY_LEFT:
            MoveCursor(window, -1);
            break;
        case VKEY_ENTER: {
            const uint32_t cursor = appState.menuCursor;
            // Enter with no row lit runs no command; it lights row 1, and a second Enter is needed
            // to act.
            if (cursor == CURSOR_NONE) {
                appState.menuCursor = 1;
                InvalidateArea(window, appState.layoutOrigin.x, appState.layoutOrigin.y,
                               appState.layoutOrigin.x + PANEL_WIDTH, appState.layoutOrigin.y + PANEL_HEIGHT);
            } else if (cursor >= MENU_NEW_GAME && cursor <= MENU_HIGH_SCORES) {
                DoMainMenuCommand(window, static_cast<int>(cursor));
                PlaySoundEffect(SOUND_CLICK);
            } else if (cursor == CURSOR_EXIT_ICON) {
                // The About row opens its box on the key's release.
                DoMainMenuCommand(window, MENU_SAVE_AND_QUIT);
            }
            break;
        }
        case VKEY_ESCAPE:
            AskToExit(window);
            break;
        default:
            break;
    }
}

void OnMainMenuTap(WindowHandle window, int x, int y) {
    if (appState.popupKind != POPUP_NONE) return;
    const Point panel = appState.layoutOrigin;
    if (x >= panel.x && x <= panel.x + PANEL_WIDTH) {
        for (const TapRow& row : TAP_ROWS) {
            // With the panel at (12, 30), a tap at (50, 60) is 30 below the top, falls in 28 to 41
            // and opens the options. The cursor stays where it was.
            if (y >= panel.y + row.top && y <= panel.y + row.bottom) {
                DoMainMenuCommand(window, row.command);
                PlaySoundEffect(SOUND_CLICK);
                return;
            }
        }
    }
    const Point exit = appState.exitIconPos;
    if (x >= exit.x && x <= exit.x + CLOSE_ICON_SIZE && y >= exit.y && y <= exit.y + CLOSE_ICON_SIZE)
        DoMainMenuCommand(window, MENU_SAVE_AND_QUIT);
}

void PaintLanguageChoicePage(WindowHandle window, DcHandle dc) {
    for (const LanguagePageLayout& page : LANGUAGE_PAGE_LAYOUTS) {
        if (page.layout != appState.layoutMode) continue;
        appState.layoutOrigin = page.origin;
        FillRectRgb(dc, MakeRgb(255, 255, 204), {0, 0, page.width, page.height});
    }
    const Point origin = appState.layoutOrigin;
    DrawBitmap(dc, BitmapHandle(BMP_LANGUAGE_PICTURE), LANGUAGE_PICTURE_WIDTH, LANGUAGE_PICTURE_HEIGHT, origin.x,
               origin.y);
    for (int row = 0; row < LANGUAGE_ROWS; ++row)
        DrawKeyBadge(row + 1, dc, MakeRgb(255, 0, 0), MakeRgb(255, 255, 255), origin.x + 5,
                     origin.y + LANGUAGE_BADGE_Y[row]);
}

void OnLanguageChoiceKey(uint32_t virtualKey, WindowHandle window) {
    for (int language = 0; language < LANGUAGE_ROWS; ++language) {
        if (virtualKey == LANGUAGE_KEYS[language].digit || virtualKey == LANGUAGE_KEYS[language].letter) {
            ChooseLanguage(window, language);
            return;
        }
    }
    if (virtualKey == VKEY_ESCAPE) PostQuit(0);
}

// A tap on a row chooses its language (the line between two rows belongs to
// the row below); any other tap ends the program without saving.
void OnLanguageChoiceTap(WindowHandle window, int x, int y) {
    const Point origin = appState.layoutOrigin;
    // The right edge counts but the bottom one does not: at 120 below the origin the division
    // would give row 5, one past the last language.
    if (x >= origin.x && x <= origin.x + LANGUAGE_PICTURE_WIDTH && y >= origin.y &&
        y < origin.y + LANGUAGE_ROWS * LANGUAGE_ROW_HEIGHT) {
        // With the origin at y 100, a tap at y 150 gives 50 / 24 = 2, the third language, the same
        // as key 3.
        ChooseLanguage(window, (y - origin.y) / LANGUAGE_ROW_HEIGHT);
        return;
    }
    PostQuit(0);
}
