// The name entry of a new high score on the on-screen keyboard.
#include "shell/name_entry.h"

#include <iterator>

#include "core/app_state.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "shell/pages.h"


namespace {

const char16_t NAME_PROMPT[] = u"Your Name:";
const char16_t DIALOG_TITLE[] = u"New High Score";

constexpr int BMP_TROPHY = 332;
constexpr int BMP_KEYS_CAPITALS = 360;
constexpr int BMP_KEYBOARD = 361;
constexpr int BMP_KEYS_SMALL = 362;
constexpr int KEYBOARD_FONT = 6;   // Tahoma 15 bold

constexpr int KEYBOARD_TOP_TALL = 150;   // 240x320
// The keyboard picture is 170 high: 150 + 170 ends at 320 and 70 + 170 at 240. The 320x320 layout
// takes 70 as well.
constexpr int KEYBOARD_TOP_OTHER = 70;
constexpr int KEY_ROWS_OFFSET = 56;
constexpr int KEY_ROWS_HEIGHT = 79;
// Reaches down over Save and Cancel: 56 + 109 = 165, the bottom of their row measured from the
// keyboard's top. The shorter 79 stops under the space bar.
constexpr int KEY_ROWS_WITH_BUTTONS = 109;
constexpr int MARK_SIZE = 7;

// The name field: where a tap selects it, and what a change repaints.
constexpr int FIELD_TAP_LEFT = 12, FIELD_TAP_RIGHT = 230, FIELD_TAP_TOP = 24, FIELD_TAP_BOTTOM = 50;
constexpr int FIELD_LEFT = 13, FIELD_RIGHT = 227, FIELD_TOP = 25, FIELD_BOTTOM = 48;

// The rows of the keyboard: tap y range and mark y, from the key rows' top
// (rows 1 to 5) or from the keyboard's top (the two buttons).
struct KeyRow {
    int top, bottom, markY;
    bool fromKeyboardTop;
};
constexpr KeyRow KEY_ROWS[] = {
    {0, 17, 4, false},   {18, 32, 21, false},  {33, 48, 37, false},
    {49, 64, 53, false}, {65, 79, 68, false},  {141, 165, 150, true},
};

// One key: its number, the character it types (small and capital; 0 for a
// key with an action of its own), its row, the x range a tap must hit and
// the x of its cursor mark. Key 51 also owns the right end of row 3.
struct KeyCell {
    uint8_t key;
    char16_t small, capital;
    uint8_t row;
    int16_t left, right, markX;
};
// The numbers run along the rows from left to right and the move tables below do arithmetic on
// them, so adding a key means changing both. The Enter cell with row 3 must stay ahead of the one
// with row 2: FindKeyCell takes the first, and the cursor mark is drawn there.
constexpr KeyCell KEY_CELLS[] = {
    {1, u'@', u'@', 0, 0, 21, 8},        {2, u'1', u'1', 0, 22, 38, 25},     {3, u'2', u'2', 0, 39, 55, 43},
    {4, u'3', u'3', 0, 56, 72, 59},      {5, u'4', u'4', 0, 73, 88, 76},     {6, u'5', u'5', 0, 89, 105, 93},
    {7, u'6', u'6', 0, 106, 122, 110},   {8, u'7', u'7', 0, 123, 139, 127},  {9, u'8', u'8', 0, 140, 156, 143},
    {10, u'9', u'9', 0, 157, 173, 160},  {11, u'0', u'0', 0, 174, 190, 177}, {12, u'-', u'-', 0, 191, 205, 194},
    {13, u'=', u'=', 0, 206, 221, 210},  {OSK_CLEAR, 0, 0, 0, 222, 240, 226},
    {15, u'#', u'#', 1, 0, 27, 11},      {16, u'q', u'Q', 1, 28, 45, 32},    {17, u'w', u'W', 1, 46, 63, 50},
    {18, u'e', u'E', 1, 64, 80, 68},     {19, u'r', u'R', 1, 81, 98, 85},    {20, u't', u'T', 1, 99, 116, 103},
    {21, u'y', u'Y', 1, 117, 134, 121},  {22, u'u', u'U', 1, 135, 152, 139}, {23, u'i', u'I', 1, 153, 170, 157},
    {24, u'o', u'O', 1, 171, 187, 175},  {25, u'p', u'P', 1, 188, 205, 193}, {26, u'(', u'(', 1, 206, 222, 210},
    {27, u')', u')', 1, 223, 240, 227},
    {OSK_SHIFT, 0, 0, 2, 0, 31, 14},     {29, u'a', u'A', 2, 32, 48, 36},    {30, u's', u'S', 2, 49, 66, 54},
    {31, u'd', u'D', 2, 67, 84, 72},     {32, u'f', u'F', 2, 85, 102, 90},   {33, u'g', u'G', 2, 103, 120, 108},
    {34, u'h', u'H', 2, 121, 138, 125},  {35, u'j', u'J', 2, 139, 156, 143}, {36, u'k', u'K', 2, 157, 174, 161},
    {37, u'l', u'L', 2, 175, 192, 179},  {38, u':', u':', 2, 193, 209, 197}, {39, u'\'', u'\'', 2, 210, 227, 215},
    {40, u'$', u'$', 3, 0, 35, 15},      {41, u'z', u'Z', 3, 36, 53, 40},    {42, u'x', u'X', 3, 54, 71, 58},
    {43, u'c', u'C', 3, 72, 88, 76},     {44, u'v', u'V', 3, 89, 106, 94},   {45, u'b', u'B', 3, 107, 124, 111},
    {46, u'n', u'N', 3, 125, 142, 129},  {47, u'm', u'M', 3, 143, 159, 147}, {48, u',', u',', 3, 160, 178, 165},
    {49, u'.', u'.', 3, 179, 196, 183},  {50, u'/', u'/', 3, 197, 213, 201}, {OSK_ENTER, 0, 0, 3, 214, 240, 224},
    {OSK_ENTER, 0, 0, 2, 228, 240, 224},
    {OSK_SPACE, u' ', u' ', 4, 82, 168, 122},
    {OSK_SAVE, 0, 0, 5, 9, 82, 20},      {OSK_CANCEL, 0, 0, 5, 84, 156, 88},
};

// Moving the key cursor: for cursors first..last, either a fixed target or
// a step (0: it stays).
struct CursorMove {
    uint8_t first, last;
    // 0 stands for no fixed target, and the step is used instead.
    uint8_t target;
    int8_t step;
};
// From key 3, the digit 2, the step 14 gives 17, the w; from 16, the q, the step 13 gives 29, the
// a. The ranges break where the rows differ in length. An entry with target and step both 0, as
// for 54, keeps the cursor in place.
constexpr CursorMove DOWN_MOVES[] = {
    {0, 0, 1, 0},   {1, 6, 0, 14},   {7, 26, 0, 13},  {27, 27, 39, 0}, {28, 39, 0, 12},
    {40, 51, 52, 0}, {52, 52, 53, 0}, {53, 53, 54, 0}, {54, 54, 0, 0},
};
constexpr CursorMove UP_MOVES[] = {
    {0, 0, 1, 0},    {1, 14, 0, 0},   {15, 19, 0, -14}, {20, 39, 0, -13},
    {40, 51, 0, -12}, {52, 52, 45, 0}, {53, 53, 52, 0},  {54, 54, 53, 0},
};
constexpr CursorMove LEFT_MOVES[] = {{0, 0, 1, 0}, {1, 1, 0, 0}, {2, 54, 0, -1}};
constexpr CursorMove RIGHT_MOVES[] = {{0, 0, 1, 0}, {1, 53, 0, 1}, {54, 54, 0, 0}};

// The arrow keys, with the cursor from which the repaint reaches down over
// the two buttons.
struct ArrowKey {
    uint32_t key;
    const CursorMove* moves;
    int moveCount;
    uint32_t buttonsFrom;
};
// MovedCursor's result is compared with the last value. Up and Left use OSK_SPACE because they can
// leave Save for the space bar: the new place is then above the buttons, but the old mark on Save
// still has to be erased.
constexpr ArrowKey ARROW_KEYS[] = {
    {VKEY_DOWN, DOWN_MOVES, static_cast<int>(std::size(DOWN_MOVES)), OSK_SAVE},
    {VKEY_RIGHT, RIGHT_MOVES, static_cast<int>(std::size(RIGHT_MOVES)), OSK_SAVE},
    {VKEY_UP, UP_MOVES, static_cast<int>(std::size(UP_MOVES)), OSK_SPACE},
    {VKEY_LEFT, LEFT_MOVES, static_cast<int>(std::size(LEFT_MOVES)), OSK_SPACE},
};

// The first range holding the cursor decides. A fixed target wins over the step, and a cursor in
// none of the ranges stays where it is.
uint32_t MovedCursor(const ArrowKey& arrow, uint32_t cursor) {
    for (int i = 0; i < arrow.moveCount; ++i) {
        const CursorMove& move = arrow.moves[i];
        if (cursor < move.first || cursor > move.last) continue;
        return move.target != 0 ? move.target : static_cast<uint32_t>(static_cast<int>(cursor) + move.step);
    }
    return cursor;
}

int RowBase(const KeyRow& row) {
    // In the 240x320 layout keyboardTop is 150 and keyRowsTop 206, so the first row is hit at 206
    // to 223 and the two buttons at 291 to 315.
    return row.fromKeyboardTop ? nameEntryState.keyboardTop : nameEntryState.keyRowsTop;
}
int RowTop(const KeyRow& row) { return RowBase(row) + row.top; }
int RowBottom(const KeyRow& row) { return RowBase(row) + row.bottom; }

// The first cell of a key (its cursor mark).
const KeyCell* FindKeyCell(uint32_t key) {
    for (const KeyCell& cell : KEY_CELLS) {
        if (cell.key == key) return &cell;
    }
    return nullptr;
}

int NameLength() {
    // The limit is tested before a character is read, so a buffer without a terminator is not read
    // past NAME_ENTRY_MAX_CHARS.
    int length = 0;
    while (length < NAME_ENTRY_MAX_CHARS && nameEntryState.nameBuffer[length] != 0) ++length;
    return length;
}

void InvalidateNameField(WindowHandle window) {
    const int kt = nameEntryState.keyboardTop;
    InvalidateArea(window, FIELD_LEFT, kt + FIELD_TOP, FIELD_RIGHT, kt + FIELD_BOTTOM);
}

void InvalidateKeyRows(WindowHandle window, int height) {
    const int kr = nameEntryState.keyRowsTop;
    InvalidateArea(window, 0, kr, 240, kr + height);
}

// Appends a character; a full name takes no more.
void AppendCharacter(char16_t c) {
    const int length = NameLength();
    if (length >= NAME_ENTRY_MAX_CHARS) return;
    nameEntryState.nameBuffer[length] = c;
    // Here length is at most NAME_ENTRY_MAX_CHARS - 1, so the terminator lands at index
    // NAME_ENTRY_MAX_CHARS at the furthest. The buffer must hold one place more than the limit.
    nameEntryState.nameBuffer[length + 1] = 0;
}

void PerformKey(WindowHandle window, const KeyCell& cell) {
    switch (cell.key) {
        case OSK_CLEAR:
            nameEntryState.nameBuffer[0] = 0;
            InvalidateNameField(window);
            return;
        case OSK_SHIFT:
            // Shift stays on until it is pressed again, not for one character. The rows are
            // repainted because PaintNameKeyboard picks their picture by this flag.
            nameEntryState.capsOn = nameEntryState.capsOn == 1 ? 0 : 1;
            InvalidateKeyRows(window, KEY_ROWS_HEIGHT);
            return;
        case OSK_ENTER:
        case OSK_SAVE:
            ConfirmNameEntry(window);
            return;
        case OSK_CANCEL:
            CancelNameEntry(window);
            return;
        default:
            AppendCharacter(nameEntryState.capsOn == 1 ? cell.capital : cell.small);
            InvalidateNameField(window);
            return;
    }
}

// Back to the game page with the play state as it was; the game timer runs
// again and the next game paint runs the script that opened the entry.
void CloseNameEntry(WindowHandle window) {
    redrawRequests.continueAfterNameEntry = 1;
    SwitchPage(PAGE_GAME);
    StartTimer(window, GAME_TIMER_ID, GAME_TIMER_PERIOD_MS);
    // While the overlay is set, OnPaint draws the keyboard instead of the page, so leaving it set
    // would hide the game.
    appState.overlay = OVERLAY_NONE;
    InvalidateWholeWindow(window);
}

}  // namespace

void OpenNameEntry(WindowHandle window) {
    NameEntryState& entry = nameEntryState;
    appState.overlay = OVERLAY_NAME_KEYBOARD;
    entry.keyboardTop = appState.layoutMode == LAYOUT_240X320 ? KEYBOARD_TOP_TALL : KEYBOARD_TOP_OTHER;
    entry.keyRowsTop = entry.keyboardTop + KEY_ROWS_OFFSET;
    // The rank comes from the saved table: one outside the five starts the
    // name empty.
    const int32_t rank = highScoreTable.lastInsertedRank;
    entry.nameBuffer[0] = 0;
    if (rank >= 0 && rank < HIGH_SCORE_ENTRIES) {
        const char16_t* name = highScoreTable.entries[rank].name;
        int length = 0;
        // A stored name longer than the limit is cut off there, which leaves room for the
        // terminator.
        while (length < NAME_ENTRY_MAX_CHARS && name[length] != 0) {
            entry.nameBuffer[length] = name[length];
            ++length;
        }
        entry.nameBuffer[length] = 0;
    }
    // Makes OnPaint draw the dialog once behind the keyboard; without it the keyboard could appear
    // over the old page.
    appState.pagePrepared = 0;
    appState.optionsOkPressed = 0;
    entry.namePrompt = NAME_PROMPT;
    entry.capsOn = 0;
    // On this page menuCursor holds a key number, not a menu row. OnKeyUp checks the page as well,
    // so key 5 is not taken for the About row.
    appState.menuCursor = OSK_H;
    appState.appPage = PAGE_NEW_HIGH_SCORE;
    InvalidateWholeWindow(window);
}

void ConfirmNameEntry(WindowHandle window) {
    // The score goes into the table before the page changes, and an empty name is passed on as it
    // is. CancelNameEntry differs just in leaving this step out, so the game goes on either way.
    InsertHighScore(nameEntryState.nameBuffer, nameEntryState.pendingScore, 1);
    CloseNameEntry(window);
}

void CancelNameEntry(WindowHandle window) { CloseNameEntry(window); }

void PaintNewHighScorePage(WindowHandle window, DcHandle dc) {
    appState.dialogHeight = static_cast<int32_t>(210 * appState.dpiScaleY);
    DrawDialogFrame(dc, DIALOG_TITLE, MakeRgb(255, 255, 255));
    FillRectRgb(dc, MakeRgb(0, 0, 0), {0, 210, 240, 320});
    DrawBitmap(dc, BitmapHandle(BMP_TROPHY), 62, 75, 18, 40);
    const uint32_t layout = appState.layoutMode;
    // The dialog's area is 240 wide, so the two 320-wide layouts get the strip from 240 to 320
    // painted black.
    if (layout == LAYOUT_320X320) FillRectRgb(dc, MakeRgb(0, 0, 0), {240, 0, 320, 320});
    if (layout == LAYOUT_320X240) FillRectRgb(dc, MakeRgb(0, 0, 0), {240, 0, 320, 240});
    if (layout != LAYOUT_240X320 && layout != LAYOUT_320X240) return;
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[KEYBOARD_FONT]);
    DrawTextInRect(dc, u"Congratulations!", MakeRgb(255, 0, 0), MakeRgb(0, 0, 0), {74, 50, 230, 70}, 1, TEXT_CENTER);
    DrawTextInRect(dc, u"You have made a", MakeRgb(0, 0, 0), MakeRgb(0, 0, 0), {74, 70, 230, 170}, 1, TEXT_CENTER);
    DrawTextInRect(dc, u"new high score!", MakeRgb(0, 0, 0), MakeRgb(0, 0, 0), {74, 90, 230, 170}, 1, TEXT_CENTER);
    DrawTextInRect(dc, u"Enter your name below:", MakeRgb(0, 0, 0), MakeRgb(0, 0, 0), {30, 122, 230, 142}, 1,
                   TEXT_LEFT);
    SelectIntoDc(dc, oldFont);
}

void PaintNameKeyboard(DcHandle dc) {
    NameEntryState& entry = nameEntryState;
    const int kt = entry.keyboardTop;
    entry.keyRowsTop = kt + KEY_ROWS_OFFSET;
    const int kr = entry.keyRowsTop;
    // The order matters: the key rows cover part of the keyboard picture, and the cursor mark
    // comes last so that it lies on top of the keys.
    DrawBitmap(dc, BitmapHandle(BMP_KEYBOARD), 240, 170, 0, kt);
    DrawBitmap(dc, BitmapHandle(entry.capsOn == 1 ? BMP_KEYS_CAPITALS : BMP_KEYS_SMALL), 240, KEY_ROWS_HEIGHT, 0,
               kr);
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[KEYBOARD_FONT]);
    DrawTextInRect(dc, entry.namePrompt, MakeRgb(33, 56, 74), MakeRgb(0, 0, 0), {10, kt + 4, 240, kt + 30}, 1,
                   TEXT_LEFT);
    // White marks a selected name, which the next tap outside the field empties, unless it is on
    // Save or Cancel.
    if (entry.nameFieldSelected == 1) {
        DrawTextInRect(dc, entry.nameBuffer, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0), {18, kt + 27, 220, kt + 55}, 0,
                       TEXT_LEFT);
    } else {
        DrawTextInRect(dc, entry.nameBuffer, MakeRgb(255, 0, 0), MakeRgb(0, 0, 0), {18, kt + 27, 220, kt + 55}, 1,
                       TEXT_LEFT);
    }
    SelectIntoDc(dc, oldFont);
    // A cursor of 0 has no cell, so no mark is drawn.
    if (const KeyCell* cell = FindKeyCell(appState.menuCursor)) {
        const KeyRow& row = KEY_ROWS[cell->row];
        DrawRoundRectRgb(dc, 1, cell->markX, RowBase(row) + row.markY, MARK_SIZE, MARK_SIZE, 0, 0, MakeRgb(0, 0, 0),
                         MakeRgb(255, 0, 0));
    }
}

int NameKeyAt(int x, int y) {
    for (const KeyCell& cell : KEY_CELLS) {
        const KeyRow& row = KEY_ROWS[cell.row];
        // With keyRowsTop at 206, a tap at (60, 235) is 29 below it: the row 18 to 32, the x range
        // 46 to 63, key 17, the w. A spot between cells, such as x 83 between the two buttons,
        // gives OSK_NONE.
        if (y >= RowTop(row) && y <= RowBottom(row) && x >= cell.left && x <= cell.right) return cell.key;
    }
    return OSK_NONE;
}

void NameKeyboardKeyDown(WindowHandle window, uint32_t virtualKey) {
    uint32_t& cursor = appState.menuCursor;
    for (const ArrowKey& arrow : ARROW_KEYS) {
        if (arrow.key != virtualKey) continue;
        cursor = MovedCursor(arrow, cursor);
        InvalidateKeyRows(window, cursor >= arrow.buttonsFrom ? KEY_ROWS_WITH_BUTTONS : KEY_ROWS_HEIGHT);
        return;
    }
    if (virtualKey == VKEY_ESCAPE) {
        CancelNameEntry(window);
    } else if (virtualKey == VKEY_ENTER && cursor != OSK_NONE) {
        if (const KeyCell* cell = FindKeyCell(cursor)) PerformKey(window, *cell);
    }
    // Enter with no cursor presses no key; it brings the cursor out on key 1, as the four arrow
    // keys do from there.
    if (cursor == OSK_NONE) {
        cursor = 1;
        InvalidateKeyRows(window, KEY_ROWS_HEIGHT);
    }
}

void NameKeyboardTap(WindowHandle window, int x, int y) {
    NameEntryState& entry = nameEntryState;
    const int kt = entry.keyboardTop;
    const int key = NameKeyAt(x, y);
    // Save and Cancel are dealt with before the selection; otherwise Save with the field selected
    // would first empty the name and then store that.
    if (key == OSK_SAVE) {
        ConfirmNameEntry(window);
        return;
    }
    if (key == OSK_CANCEL) {
        CancelNameEntry(window);
        return;
    }
    if (x >= FIELD_TAP_LEFT && x <= FIELD_TAP_RIGHT && y >= kt + FIELD_TAP_TOP && y <= kt + FIELD_TAP_BOTTOM) {
        entry.nameFieldSelected = entry.nameFieldSelected == 1 ? 0 : 1;
        InvalidateNameField(window);
        return;
    }
    // With the field selected the next tap starts the name over: it is emptied, and a tapped
    // character then becomes the first. A tap that hits no key empties it too, as the test for
    // OSK_NONE comes afterwards.
    if (entry.nameFieldSelected == 1) {
        entry.nameBuffer[0] = 0;
        entry.nameFieldSelected = 0;
        InvalidateNameField(window);
    }
    if (key == OSK_NONE) return;
    // A tap on the second Enter cell is given the first one's cell here. PerformKey goes by the
    // key number, so both act alike.
    if (const KeyCell* cell = FindKeyCell(static_cast<uint32_t>(key))) PerformKey(window, *cell);
}

// The main window has no controls: every command goes on to the default
// window procedure.
intptr_t OnCommand(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) { return 1; }
