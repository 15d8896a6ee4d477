// The name entry on the on-screen keyboard: opening, the key cursor, typing
// with Enter and with taps, the selected name, saving and cancelling.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "shell/pages.h"
#include "story_fixture.h"

namespace {

using Log = std::vector<std::string>;

// Drives the name dialog through its key, tap and hit-test functions and reads the outcome back
// from shared globals: nameEntryState, appState, highScoreTable and redrawRequests. A test calls
// Open before it types or taps, since that fills the table, sets the pending score and places the
// keyboard for the chosen layout.
class NameEntryTest : public StoryTest {
protected:
    // Table and layout have to be in place before OpenNameEntry, which takes the starting name
    // from the last inserted rank and the keyboard position from the layout. The pending score of
    // 99 beats the scores in the table, so a save lands at rank 0.
    void Open(uint32_t layout = LAYOUT_240X320) {
        appState.layoutMode = layout;
        SetHighScores(10);
        nameEntryState.pendingScore = 99;
        OpenNameEntry(7);
    }
    static std::u16string Name() { return nameEntryState.nameBuffer; }
    static void Key(uint32_t key) { NameKeyboardKeyDown(7, key); }
    // Moves the cursor to a key and presses Enter on it.
    static void Press(uint32_t key) {
        // The cursor is set directly, so the typing tests do not depend on how the arrow keys walk
        // the rows.
        appState.menuCursor = key;
        Key(VKEY_ENTER);
    }
    // Both tops depend on the layout, so they are read after Open, and tap positions are given
    // relative to them.
    static int kr() { return nameEntryState.keyRowsTop; }
    static int kt() { return nameEntryState.keyboardTop; }
};

TEST_F(NameEntryTest, OpensOnTheNameWrittenLastWithTheCursorOnH) {
    // Both flags start raised to show which one opening resets: capsOn falls to 0 while
    // nameFieldSelected stays at 1.
    nameEntryState.nameFieldSelected = 1;
    nameEntryState.capsOn = 1;
    Open();
    EXPECT_EQ(appState.overlay, OVERLAY_NAME_KEYBOARD);
    EXPECT_EQ(appState.appPage, PAGE_NEW_HIGH_SCORE);
    EXPECT_EQ(appState.pagePrepared, 0u);
    EXPECT_EQ(appState.menuCursor, 34u);
    EXPECT_EQ(Name(), u"C");
    EXPECT_EQ(nameEntryState.capsOn, 0);
    EXPECT_EQ(nameEntryState.nameFieldSelected, 1);   // kept from the last entry
    EXPECT_EQ(std::u16string(nameEntryState.namePrompt), u"Your Name:");
    EXPECT_TRUE(Has(Calls(), "invalidate all"));
}

TEST_F(NameEntryTest, KeyboardStandsHigherOnAllButTheTallLayout) {
    const struct {
        uint32_t layout;
        int top;
    } cases[] = {{LAYOUT_240X320, 150}, {LAYOUT_320X240, 70}, {LAYOUT_240X240, 70}, {LAYOUT_320X320, 70}};
    for (const auto& c : cases) {
        Open(c.layout);
        EXPECT_EQ(kt(), c.top) << c.layout;
        // The point 56 + 40 below the keyboard top falls in the row that the tap tests reach as
        // kr() + 40, where x 40 is the "a", key 29.
        EXPECT_EQ(NameKeyAt(40, c.top + 56 + 40), 29) << c.layout;   // "a"
    }
}

TEST_F(NameEntryTest, ARankOutsideTheTableStartsAnEmptyName) {
    for (int32_t rank : {-1, 5, 1 << 30}) {
        SetHighScores(10);
        // Set after SetHighScores, so the rank under test is the one OpenNameEntry sees: one below
        // the table and two beyond it.
        highScoreTable.lastInsertedRank = rank;
        OpenNameEntry(7);
        EXPECT_EQ(Name(), u"") << rank;
    }
}

TEST_F(NameEntryTest, ArrowKeysMoveTheCursorByTheKeyboardsRows) {
    Open();
    // The rows differ in length, so a vertical step is not one fixed distance. Down adds 14 from
    // key 6 but 13 from key 7; both land on 20, and Up from 20 returns to 7. Left and right run
    // across row ends, as from 14 to 15. The cursor stops at 1 and 54, and from 0, no key, each
    // arrow leads to 1.
    const struct {
        uint32_t key;
        uint32_t from, to;
    } moves[] = {
        {VKEY_DOWN, 6, 20},   {VKEY_DOWN, 7, 20},   {VKEY_UP, 20, 7},     {VKEY_DOWN, 26, 39},  {VKEY_DOWN, 27, 39},
        {VKEY_DOWN, 39, 51},  {VKEY_DOWN, 40, 52},  {VKEY_DOWN, 51, 52},  {VKEY_UP, 52, 45},    {VKEY_DOWN, 52, 53},
        {VKEY_DOWN, 53, 54},  {VKEY_DOWN, 54, 54},  {VKEY_UP, 54, 53},    {VKEY_UP, 53, 52},    {VKEY_UP, 5, 5},
        {VKEY_UP, 15, 1},     {VKEY_UP, 28, 15},    {VKEY_UP, 51, 39},    {VKEY_LEFT, 1, 1},    {VKEY_LEFT, 30, 29},
        {VKEY_RIGHT, 54, 54}, {VKEY_RIGHT, 14, 15}, {VKEY_DOWN, 0, 1},    {VKEY_UP, 0, 1},      {VKEY_LEFT, 0, 1},
        {VKEY_RIGHT, 0, 1},   {VKEY_DOWN, 1, 15},   {VKEY_DOWN, 14, 27},  {VKEY_DOWN, 15, 28},
    };
    for (const auto& move : moves) {
        appState.menuCursor = move.from;
        Key(move.key);
        EXPECT_EQ(appState.menuCursor, move.to) << move.key << " from " << move.from;
    }
}

TEST_F(NameEntryTest, CursorRepaintReachesOverTheButtonsOnlyWhenNeeded) {
    Open();
    const int rows = kr();
    // The repaint ends at rows + 109 when the cursor leaves or reaches key 53, which lies below
    // the key rows. Moving from 40 to 52 stays within them and ends at rows + 79.
    const struct {
        uint32_t key, from;
        int bottom;
    } cases[] = {{VKEY_DOWN, 52, rows + 109}, {VKEY_DOWN, 40, rows + 79}, {VKEY_RIGHT, 52, rows + 109},
                 {VKEY_UP, 53, rows + 109},   {VKEY_LEFT, 53, rows + 109}, {VKEY_UP, 52, rows + 79},
                 {VKEY_RIGHT, 51, rows + 79}};
    for (const auto& c : cases) {
        appState.menuCursor = c.from;
        Calls().clear();
        Key(c.key);
        EXPECT_EQ(Calls(), Log{"invalidate 0 " + std::to_string(rows) + " 240 " + std::to_string(c.bottom)})
            << c.key << " from " << c.from;
    }
}

// Shift latches: it stays on after the I, leaves the 1 as it is, and needs a second press before
// the small m.
TEST_F(NameEntryTest, EnterTypesSmallLettersCapitalsAfterShiftAndSignsUnchanged) {
    Open();
    Press(OSK_CLEAR);
    EXPECT_EQ(Name(), u"");
    Press(34);          // h
    Press(OSK_SHIFT);
    Press(23);          // I
    Press(2);           // 1
    Press(OSK_SPACE);
    Press(OSK_SHIFT);
    Press(47);          // m
    Press(1);           // @
    EXPECT_EQ(Name(), u"hI1 m@");
    EXPECT_EQ(nameEntryState.capsOn, 0);
    EXPECT_EQ(appState.overlay, OVERLAY_NAME_KEYBOARD);
}

TEST_F(NameEntryTest, TheNameTakesTenCharacters) {
    Open();
    Press(OSK_CLEAR);
    // Four presses more than fit; the surplus ones are dropped and the first ten letters stay.
    for (int i = 0; i < 14; ++i) Press(29);
    EXPECT_EQ(Name(), u"aaaaaaaaaa");
}

TEST_F(NameEntryTest, EnterOnTheReturnKeySavesLikeSave) {
    for (uint32_t key : {static_cast<uint32_t>(OSK_ENTER), static_cast<uint32_t>(OSK_SAVE)}) {
        Open();
        Press(OSK_CLEAR);
        Press(29);   // a
        // Drops what opening and typing recorded, so the comparison below sees just the timer
        // start and the repaint caused by saving.
        Calls().clear();
        Press(key);
        EXPECT_EQ(highScoreTable.entries[0].score, 99) << key;
        EXPECT_EQ(std::u16string(highScoreTable.entries[0].name), u"a");
        EXPECT_EQ(highScoreTable.lastInsertedRank, 0);
        EXPECT_EQ(appState.overlay, OVERLAY_NONE);
        EXPECT_EQ(appState.appPage, PAGE_GAME);
        EXPECT_EQ(redrawRequests.continueAfterNameEntry, 1);
        EXPECT_EQ(Calls(), (Log{"start timer 1324", "invalidate all"}));
    }
}

TEST_F(NameEntryTest, CancelLeavesTheTableAsItWas) {
    for (uint32_t key : {static_cast<uint32_t>(VKEY_ESCAPE), static_cast<uint32_t>(VKEY_ENTER)}) {
        Open();
        // The whole table is compared, the last inserted rank included. The letter typed next
        // gives cancelling something to discard.
        const HighScoreTable before = highScoreTable;
        Press(29);
        appState.menuCursor = OSK_CANCEL;
        Key(key);
        EXPECT_EQ(std::memcmp(&before, &highScoreTable, sizeof before), 0);
        EXPECT_EQ(appState.overlay, OVERLAY_NONE);
        EXPECT_EQ(appState.appPage, PAGE_GAME);
        EXPECT_EQ(redrawRequests.continueAfterNameEntry, 1);
        // Lowered again so that the second key has to raise the flag itself.
        redrawRequests.continueAfterNameEntry = 0;
    }
}

TEST_F(NameEntryTest, TapsFindTheirKeys) {
    Open(LAYOUT_240X240);
    // The points sit on key edges, and 0 means no key. Space runs from x 82 to 168, so 81 and 169
    // miss. Return reaches into two rows: from x 228 in the upper one, and as far left as 214 in
    // the lower one.
    const struct {
        int x, y, key;
    } taps[] = {
        {0, kr(), 1},            {21, kr() + 17, 1},      {22, kr(), 2},          {240, kr() + 5, OSK_CLEAR},
        {27, kr() + 18, 15},     {28, kr() + 32, 16},     {0, kr() + 40, OSK_SHIFT}, {227, kr() + 40, 39},
        {228, kr() + 33, OSK_ENTER}, {240, kr() + 60, OSK_ENTER}, {214, kr() + 49, OSK_ENTER},
        {82, kr() + 70, OSK_SPACE}, {168, kr() + 79, OSK_SPACE}, {81, kr() + 70, 0},  {169, kr() + 70, 0},
        {9, kt() + 141, OSK_SAVE}, {82, kt() + 165, OSK_SAVE}, {84, kt() + 150, OSK_CANCEL}, {83, kt() + 150, 0},
        {157, kt() + 150, 0},    {100, kr() - 1, 0},      {100, kt() + 166, 0},
    };
    for (const auto& tap : taps) EXPECT_EQ(NameKeyAt(tap.x, tap.y), tap.key) << tap.x << "," << tap.y;
}

TEST_F(NameEntryTest, TappedKeysType) {
    Open();
    NameKeyboardTap(7, 226, kr() + 5);    // clear
    NameKeyboardTap(7, 35, kr() + 20);    // q
    NameKeyboardTap(7, 10, kr() + 40);    // shift
    NameKeyboardTap(7, 35, kr() + 20);    // Q
    NameKeyboardTap(7, 120, kr() + 70);   // space
    EXPECT_EQ(Name(), u"qQ ");
    EXPECT_EQ(appState.menuCursor, 34u);  // taps leave the key cursor
    NameKeyboardTap(7, 20, kt() + 150);   // Save
    EXPECT_EQ(std::u16string(highScoreTable.entries[0].name), u"qQ ");
    EXPECT_EQ(appState.overlay, OVERLAY_NONE);
}

TEST_F(NameEntryTest, ASelectedNameIsReplacedByTheNextKeyOrEmptiedByATapBesideTheKeys) {
    Open();
    // Opening keeps this flag, so it is cleared here to make the first tap on the field select the
    // name.
    nameEntryState.nameFieldSelected = 0;
    NameKeyboardTap(7, 100, kt() + 30);   // the name field
    EXPECT_EQ(nameEntryState.nameFieldSelected, 1);
    EXPECT_EQ(Name(), u"C");
    NameKeyboardTap(7, 40, kr() + 40);    // a
    EXPECT_EQ(Name(), u"a");
    EXPECT_EQ(nameEntryState.nameFieldSelected, 0);

    NameKeyboardTap(7, 100, kt() + 30);
    NameKeyboardTap(7, 100, kt() + 30);   // a second tap on the field unselects it
    EXPECT_EQ(nameEntryState.nameFieldSelected, 0);
    EXPECT_EQ(Name(), u"a");

    NameKeyboardTap(7, 100, kt() + 30);
    NameKeyboardTap(7, 200, 10);          // the dialog, beside keys and buttons
    EXPECT_EQ(Name(), u"");
    EXPECT_EQ(nameEntryState.nameFieldSelected, 0);
    EXPECT_EQ(appState.overlay, OVERLAY_NAME_KEYBOARD);
}

TEST_F(NameEntryTest, EnterIgnoresTheSelection) {
    Open();
    // A tapped key would replace the selected "C"; Enter on a key appends to it instead.
    nameEntryState.nameFieldSelected = 1;
    Press(29);
    EXPECT_EQ(Name(), u"Ca");
}

TEST_F(NameEntryTest, SavingTheNameAndScoreOfTheEntryAboveChangesNothing) {
    Open();
    // Entry 2 holds "C" with 30.
    nameEntryState.pendingScore = highScoreTable.entries[2].score;
    // The name is still the "C" taken over on opening and the score is now 30, so saving would
    // only repeat entry 2. Neither the entries nor the last inserted rank may change.
    const HighScoreTable before = highScoreTable;
    Press(OSK_SAVE);
    EXPECT_EQ(std::memcmp(&before, &highScoreTable, sizeof before), 0);
}

TEST_F(NameEntryTest, CommandsGoOnToTheDefaultProcedure) { EXPECT_NE(OnCommand(7, 0x111, 5, 0), 0); }

}  // namespace
