// The saved records' logic: high-score insertion and reset, first-run
// defaults, the start page, layouts, density factors and the audio ids.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/audio.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "shell/start_page.h"

namespace {

// Reading stops at the first zero unit or at the end of the field, so a name stored without a
// terminator can still be read and compared.
std::u16string NameOf(int rank) {
    const char16_t* name = highScoreTable.entries[rank].name;
    std::u16string out;
    for (int i = 0; i < HIGH_SCORE_NAME_UNITS && name[i] != 0; ++i) out += name[i];
    return out;
}

class HighScores : public ::testing::Test {
protected:
    // The table is one global shared by the tests. The zero fill comes before the reset so that
    // units behind a name's terminator start from a known value. Some tests call this again midway
    // to get a fresh table.
    void SetUp() override {
        std::memset(&highScoreTable, 0, sizeof highScoreTable);
        ResetHighScores();
    }
    // Scores come out in rank order, so one comparison covers the whole table and a failure prints
    // it.
    std::vector<int32_t> Scores() {
        std::vector<int32_t> out;
        for (const HighScoreEntry& e : highScoreTable.entries) out.push_back(e.score);
        return out;
    }
};

TEST_F(HighScores, ResetGivesTheFiveDefaultsWithSuzarOnTop) {
    EXPECT_EQ(Scores(), (std::vector<int32_t>{62, 54, 48, 36, 23}));
    EXPECT_EQ(NameOf(0), u"Suzar");
    EXPECT_EQ(highScoreTable.lastInsertedRank, 4);
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
        EXPECT_EQ(NameOf(i), DEFAULT_HIGH_SCORES[i].name);
        // Ten units is where InsertHighScore cuts a name, so the defaults fit without being cut.
        EXPECT_LE(NameOf(i).size(), 10u);
    }
}

TEST_F(HighScores, ResetOverAnyTableGivesExactlyTheDefaults) {
    // Names without terminators, the defaults' own entries in odd places.
    std::memset(&highScoreTable, 0x41, sizeof highScoreTable);
    // Rank 0 holds a score and name that equal a default, and rank 3 a score no default can beat.
    // A reset that inserted into the old rows would keep INT32_MAX on top or take Suzar for a
    // duplicate.
    highScoreTable.entries[0].score = 62;
    // Twelve bytes are the five letters and the terminator at two bytes each. The units behind
    // them keep the 0x41 fill.
    std::memcpy(highScoreTable.entries[0].name, u"Suzar", 12);
    highScoreTable.entries[3].score = INT32_MAX;
    ResetHighScores();
    EXPECT_EQ(Scores(), (std::vector<int32_t>{62, 54, 48, 36, 23}));
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) EXPECT_EQ(NameOf(i), DEFAULT_HIGH_SCORES[i].name);
    EXPECT_EQ(highScoreTable.lastInsertedRank, 4);
}

// One insertion into the default table and its outcome. The rank is compared where changes is
// true; in the other rows it has no effect.
struct InsertCase {
    const char16_t* name;
    int32_t score;
    uint32_t checkDuplicate;
    bool changes;
    int rank;
    std::vector<int32_t> scores;
};

// A new score goes below every score that is equal or higher. So 48 passes 62, 54 and the old 48,
// lands at rank 3, moves 36 to rank 4 and pushes 23 out. A score of 23 ties with the last row,
// would belong below it, and is therefore refused.
TEST_F(HighScores, InsertRanksTiesBelowAndDropsTheLast) {
    const InsertCase cases[] = {
        {u"Tie", 48, 1, true, 3, {62, 54, 48, 48, 36}},
        {u"Low", 23, 1, false, 4, {62, 54, 48, 36, 23}},
        {u"Low", 22, 1, false, 4, {62, 54, 48, 36, 23}},
        {u"Above", 24, 1, true, 4, {62, 54, 48, 36, 24}},
        {u"Best", 100, 1, true, 0, {100, 62, 54, 48, 36}},
        {u"TopTie", 62, 1, true, 1, {62, 62, 54, 48, 36}},
        {u"Negative", -5, 1, false, 4, {62, 54, 48, 36, 23}},
    };
    for (const InsertCase& c : cases) {
        // Each row is worked out from the default table, so what the previous insertion left must
        // go first.
        SetUp();
        // 77 lies outside the ranks 0 to 4, so a refused score that still wrote a rank would show
        // up.
        highScoreTable.lastInsertedRank = 77;
        InsertHighScore(c.name, c.score, c.checkDuplicate);
        EXPECT_EQ(Scores(), c.scores) << c.score;
        if (c.changes) {
            EXPECT_EQ(highScoreTable.lastInsertedRank, c.rank) << c.score;
            EXPECT_EQ(NameOf(c.rank), c.name);
        } else {
            EXPECT_EQ(highScoreTable.lastInsertedRank, 77) << c.score;
        }
    }
}

TEST_F(HighScores, TieGoesBelowTheOlderEntryAndMovesTheRestDown) {
    // 48 ties with rank 2: that row stays, the newcomer takes rank 3, and the former rank 3 with
    // its 36 points moves to rank 4.
    InsertHighScore(u"Newcomer", 48, 1);
    EXPECT_EQ(NameOf(2), DEFAULT_HIGH_SCORES[2].name);
    EXPECT_EQ(NameOf(3), u"Newcomer");
    EXPECT_EQ(NameOf(4), DEFAULT_HIGH_SCORES[3].name);
}

TEST_F(HighScores, DuplicateCheckLooksOnlyAtTheEntryJustAbove) {
    const std::u16string tallis = DEFAULT_HIGH_SCORES[2].name;   // 48
    // The snapshot takes in lastInsertedRank and the units behind the terminators, so the
    // comparison below proves that a refused duplicate writes nothing at all.
    HighScoreTable before = highScoreTable;
    InsertHighScore(tallis.c_str(), 48, 1);
    EXPECT_EQ(std::memcmp(&before, &highScoreTable, sizeof before), 0);

    // Without the check the same entry goes in again.
    InsertHighScore(tallis.c_str(), 48, 0);
    // With a zero third argument the same name and score stand twice, at ranks 2 and 3.
    EXPECT_EQ(NameOf(3), tallis);
    EXPECT_EQ(highScoreTable.lastInsertedRank, 3);

    // Another name, another case or another score is no duplicate.
    SetUp();
    // Suzar is on the table already, but at rank 0 with 62 points. The entry just above the new
    // place is rank 2, whose name differs, so the score is accepted.
    InsertHighScore(u"Suzar", 48, 1);
    EXPECT_EQ(NameOf(3), u"Suzar");
    SetUp();
    std::u16string lower = tallis;
    // Adding 32 turns an ASCII capital into its small letter, here 84 for T into 116 for t. Names
    // that differ just in case count as different.
    lower[0] = static_cast<char16_t>(lower[0] + 32);
    InsertHighScore(lower.c_str(), 48, 1);
    EXPECT_EQ(NameOf(3), lower);
}

TEST_F(HighScores, DuplicateOfANameCutToTenIsSeen) {
    // 50 falls between 54 and 48, so the cut name "Abcdefghij" is stored at rank 2. The second
    // call would go to rank 3, right below it, and is a duplicate only if its name is cut to ten
    // before the comparison.
    InsertHighScore(u"Abcdefghijklmn", 50, 1);
    HighScoreTable before = highScoreTable;
    InsertHighScore(u"AbcdefghijXYZ", 50, 1);   // the same after the cut
    EXPECT_EQ(std::memcmp(&before, &highScoreTable, sizeof before), 0);
}

TEST_F(HighScores, LongNameKeepsItsFirstTenAndTheTailOfTheOldName) {
    InsertHighScore(u"ABCDEFGHIJKLMN", 30, 1);   // 14 characters, rank 4
    EXPECT_EQ(NameOf(4), u"ABCDEFGHIJ");
    // Index 10 holds the terminator, so a name cut to ten units is still a complete string.
    EXPECT_EQ(highScoreTable.entries[4].name[10], 0);

    // A short name over a longer one leaves the units behind its terminator.
    InsertHighScore(u"Ab", 31, 1);   // rank 4 again, over "ABCDEFGHIJ"
    // The field is read directly because NameOf would stop at the terminator in unit 2 and hide
    // what lies behind it.
    const char16_t* name = highScoreTable.entries[4].name;
    EXPECT_EQ(name[0], u'A');
    EXPECT_EQ(name[1], u'b');
    EXPECT_EQ(name[2], 0);
    // 31 beats the 30 at rank 4 and overwrites that row in place. Units 0 to 2 become A, b and
    // zero, while unit 3 keeps the D of the old name.
    EXPECT_EQ(name[3], u'D');
}

TEST_F(HighScores, SavedNamesWithoutTerminatorAreComparedWithinTheField) {
    // The whole field is filled, which leaves no zero unit to stop a comparison that trusts the
    // terminator.
    for (char16_t& unit : highScoreTable.entries[2].name) unit = u'Z';
    // The stored name fills its field and is longer than these ten units, so the two differ and
    // the entry goes in at rank 3. A comparison without a limit would run on into the memory
    // behind the field.
    InsertHighScore(u"ZZZZZZZZZZ", 48, 1);
    EXPECT_EQ(NameOf(3), u"ZZZZZZZZZZ");
}

// ---------------------------------------------------------------- first run and start page

class StartPage : public ::testing::Test {
protected:
    // The code under test works on these globals, so they are cleared before each test. The
    // high-score table is left alone here; tests that read it fill it themselves or through the
    // defaults.
    void SetUp() override {
        std::memset(&gameStatus, 0, sizeof gameStatus);
        std::memset(&appState, 0, sizeof appState);
        redrawRequests = RedrawRequests{};
        gameScreenState = GameScreenState{};
    }
};

TEST_F(StartPage, FirstRunDefaultsTouchOnlyTheirFields) {
    // No byte of the fill is zero, so a field the defaults set to 0 can be told from one they
    // never touched.
    std::memset(&gameStatus, 0xAB, sizeof gameStatus);
    gameStatus.setupDone = 0;
    // Copied after setupDone is changed, so the copy is exactly what the defaults start from.
    GameStatus before = gameStatus;
    ApplyFirstRunDefaults();
    EXPECT_EQ(gameStatus.setupDone, 0);
    EXPECT_EQ(gameStatus.gamesPlayed, 0);
    EXPECT_EQ(gameStatus.soundVolume, 100);
    EXPECT_EQ(gameStatus.musicVolume, 40);
    EXPECT_EQ(gameStatus.spareOption, 0);
    EXPECT_EQ(gameStatus.audioOn, 1);
    EXPECT_EQ(gameStatus.language, 0);
    EXPECT_EQ(gameStatus.useKeys, 1);
    EXPECT_EQ(gameStatus.currentScreen, 0);
    EXPECT_EQ(gameStatus.chapter, 0);
    EXPECT_EQ(gameStatus.screenStep, 0);
    EXPECT_EQ(gameStatus.resumeOnStart, 0);
    // ASSERT ends the test at the first wrong element instead of reporting a failure for each one
    // in the array.
    for (int16_t state : gameStatus.objectStates) ASSERT_EQ(state, 0);
    for (uint32_t item : gameStatus.inventory) ASSERT_EQ(item, 0u);
    EXPECT_EQ(gameStatus.keyPointerX, 120);
    EXPECT_EQ(gameStatus.keyPointerY, 120);
    // Everything else keeps its loaded value.
    EXPECT_EQ(std::memcmp(gameStatus.reservedArea, before.reservedArea, sizeof before.reservedArea), 0);
    EXPECT_EQ(gameStatus.score, before.score);
    EXPECT_EQ(gameStatus.health, before.health);
    EXPECT_EQ(gameStatus.playerX, before.playerX);
    EXPECT_EQ(gameStatus.playerY, before.playerY);
    EXPECT_EQ(gameStatus.keyPointerStep, before.keyPointerStep);
    EXPECT_EQ(gameStatus.reserved21, before.reserved21);
    EXPECT_EQ(gameStatus.reserved467, before.reserved467);
    // The first-run defaults reset the high scores as well; nothing else in this test fills that
    // table.
    EXPECT_EQ(highScoreTable.entries[0].score, 62);
}

// The first four fields are the saved state going in; page and screenAfter are what must come out.
struct StartCase {
    int16_t setupDone;
    uint8_t resumeOnStart;
    int32_t currentScreen;
    int16_t chapter;
    uint32_t page;
    int32_t screenAfter;
};

// A game resumes when setupDone and resumeOnStart are both exactly 1. The screens sit on both
// sides of the edges: 9 and 130 are replaced by a map, 10 and 131 are kept. The chapter picks the
// map: 3 gives screen 12, 4 gives screen 17.
TEST_F(StartPage, ChoosesThePageAndTheScreenOfAResumedGame) {
    const StartCase cases[] = {
        {1, 1, 5, 3, PAGE_GAME, 12},      {1, 1, 5, 4, PAGE_GAME, 17},
        {1, 1, 42, 3, PAGE_GAME, 42},     {1, 1, 0, 0, PAGE_GAME, 12},
        {1, 1, 9, 9, PAGE_GAME, 17},      {1, 1, 101, 2, PAGE_GAME, 12},
        {1, 1, 130, -7, PAGE_GAME, 12},   {1, 1, 131, 2, PAGE_GAME, 131},
        {1, 1, 10, 2, PAGE_GAME, 10},     {1, 1, 9999, 2, PAGE_GAME, 9999},
        {1, 1, -1, 2, PAGE_GAME, -1},     {1, 0, 5, 3, PAGE_MAIN_MENU, 5},
        {1, 2, 5, 3, PAGE_MAIN_MENU, 5},  {0, 1, 5, 3, PAGE_LANGUAGE_CHOICE, 5},
        {2, 1, 5, 3, PAGE_LANGUAGE_CHOICE, 5}, {-1, 0, 0, 0, PAGE_LANGUAGE_CHOICE, 0},
    };
    for (const StartCase& c : cases) {
        SetUp();
        gameStatus.setupDone = c.setupDone;
        gameStatus.resumeOnStart = c.resumeOnStart;
        gameStatus.currentScreen = c.currentScreen;
        gameStatus.chapter = c.chapter;
        // 7 is neither zero nor the default 120, so both a reset pointer and an untouched one can
        // be recognised.
        gameStatus.keyPointerX = 7;
        appState.pagePrepared = 1;
        // A page number no row expects, so a start page that was never written would fail the
        // check.
        appState.appPage = 77;
        ChooseStartPage();
        // The cast matters: a uint8_t sent to a stream is printed as a character, not as a number.
        SCOPED_TRACE(testing::Message() << c.setupDone << "/" << int(c.resumeOnStart) << "/" << c.currentScreen);
        EXPECT_EQ(appState.appPage, c.page);
        EXPECT_EQ(appState.pagePrepared, 0u);
        EXPECT_EQ(gameStatus.currentScreen, c.screenAfter);
        const bool resumed = c.page == PAGE_GAME;
        // Resuming uses up the mark. On the other pages it stays as loaded, even the odd value 2.
        EXPECT_EQ(gameStatus.resumeOnStart, resumed ? 0 : c.resumeOnStart);
        EXPECT_EQ(gameStatus.keyPointerX, resumed ? 120 : 7);
        // A resumed game must enter its screen again and lay out both the view and the panel, so
        // these requests are raised together; the menu and language pages raise none of them.
        EXPECT_EQ(redrawRequests.resumeRequest, resumed ? RESUME_CURRENT : RESUME_NONE);
        EXPECT_EQ(redrawRequests.relayoutRequest, resumed ? 1u : 0u);
        EXPECT_EQ(redrawRequests.panelRelayout, resumed ? 1u : 0u);
        EXPECT_EQ(gameScreenState.locationViewShown, resumed ? 1 : 0);
    }
}

// A setupDone of 2 leads to the language page as 0 does, but the defaults are not applied. The
// volume 250 is kept as it is, though it exceeds 100; the limit comes later, in LibraryVolume.
TEST_F(StartPage, OddSetupValueKeepsTheSavedSettings) {
    gameStatus.setupDone = 2;
    gameStatus.musicVolume = 250;
    highScoreTable.entries[0].score = 5;
    ChooseStartPage();
    EXPECT_EQ(appState.appPage, PAGE_LANGUAGE_CHOICE);
    EXPECT_EQ(gameStatus.musicVolume, 250);
    EXPECT_EQ(highScoreTable.entries[0].score, 5);
}

// ---------------------------------------------------------------- layouts, density, audio ids

TEST(Layouts, FourSizesAndTheirOrigins) {
    struct Case {
        int w, h;
        LayoutMode mode;
        Point location, story;
    } cases[] = {
        {240, 320, LAYOUT_240X320, {0, 0}, {0, 90}},
        {320, 240, LAYOUT_320X240, {0, 0}, {40, 50}},
        {240, 240, LAYOUT_240X240, {0, 0}, {0, 50}},
        {320, 320, LAYOUT_320X320, {40, 0}, {40, 90}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutForSize(c.w, c.h), c.mode);
        const LayoutEntry* row = FindLayout(c.mode);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->locationOrigin.x, c.location.x);
        EXPECT_EQ(row->locationOrigin.y, c.location.y);
        EXPECT_EQ(row->storyOrigin.x, c.story.x);
        EXPECT_EQ(row->storyOrigin.y, c.story.y);
    }
    EXPECT_EQ(LayoutForSize(480, 640), LAYOUT_UNSUPPORTED);
    // Sizes must match exactly: one row of pixels too many and no layout is chosen.
    EXPECT_EQ(LayoutForSize(320, 321), LAYOUT_UNSUPPORTED);
    EXPECT_EQ(LayoutForSize(0, 0), LAYOUT_UNSUPPORTED);
    EXPECT_EQ(FindLayout(LAYOUT_UNSUPPORTED), nullptr);
    // Mode 0 has no row either, so a layout mode still at zero finds nothing and the caller must
    // expect null.
    EXPECT_EQ(FindLayout(0), nullptr);
}

// 131 and 192 have fixed results of 1.0 and 2.0; the formula would give about 1.36 for 131. Its
// neighbour 130 goes through the formula.
TEST(Density, DotsPerInchOver96WithTheTwoExactValues) {
    EXPECT_EQ(DensityFactor(96), 1.0);
    EXPECT_EQ(DensityFactor(131), 1.0);
    EXPECT_EQ(DensityFactor(192), 2.0);
    EXPECT_EQ(DensityFactor(128), 1.3333333333333333);
    EXPECT_EQ(DensityFactor(144), 1.5);
    // EXPECT_EQ compares doubles exactly, and multiplying by the rounded 1/96 may differ from a
    // division in the last bit, so the expected value is calculated in the same way.
    EXPECT_EQ(DensityFactor(130), 130 * (1.0 / 96));
}

// Members are built in the order they stand and torn down the other way, so
// the sounds must come first and the speaker last: at exit the speaker goes
// first, then the tracks and the sounds, each from its last element.
TEST(AudioObjectsOrder, SoundsThenTracksThenTheSpeaker) {
    // The addresses belong to objects of different types, so they are compared as integers.
    const auto at = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
    EXPECT_LT(at(&audio.sounds[SOUND_SLOTS - 1]), at(&audio.musics[0]));
    EXPECT_LT(at(&audio.musics[MUSIC_SLOTS - 1]), at(&audio.speaker));
}

// The ids count up from 129 through the numbers sorted as text: 1, 10 to 19, 2, 20 to 29, 3, 30 to
// 39, 4 to 9. Number 2 follows eleven others, hence 129 + 11 = 140. Numbers outside 1 to 39 give
// 0.
TEST(AudioIds, TracksFollowTheTextOrderOfTheirNumbers) {
    EXPECT_EQ(AudioResourceId(1), 129);
    for (int n = 10; n <= 19; ++n) EXPECT_EQ(AudioResourceId(n), 130 + n - 10);
    EXPECT_EQ(AudioResourceId(2), 140);
    for (int n = 20; n <= 29; ++n) EXPECT_EQ(AudioResourceId(n), 141 + n - 20);
    EXPECT_EQ(AudioResourceId(3), 151);
    for (int n = 30; n <= 39; ++n) EXPECT_EQ(AudioResourceId(n), 152 + n - 30);
    for (int n = 4; n <= 9; ++n) EXPECT_EQ(AudioResourceId(n), 162 + n - 4);
    EXPECT_EQ(AudioResourceId(0), 0);
    EXPECT_EQ(AudioResourceId(40), 0);
    EXPECT_EQ(AudioResourceId(-1), 0);
}

TEST(AudioIds, SoundsAreTheWaveResourcesOfTheirList) {
    std::vector<int> waves;
    // The loop runs past both ends of the valid numbers, so an id wrongly accepted out there would
    // add an entry to the list.
    for (int n = -2; n <= 40; ++n) {
        if (IsSoundId(n)) waves.push_back(AudioResourceId(n));
    }
    // Ascending numbers do not give ascending ids, 2 being 140 and 10 being 130, so the list is
    // sorted before the comparison.
    std::sort(waves.begin(), waves.end());
    // The gaps are ids that are not sounds: 151 belongs to number 3, and 159 to 161 belong to 37
    // to 39. That leaves 22 + 7 + 6 = 35.
    std::vector<int> expected;
    for (int id = 129; id <= 150; ++id) expected.push_back(id);
    for (int id = 152; id <= 158; ++id) expected.push_back(id);
    for (int id = 162; id <= 167; ++id) expected.push_back(id);
    EXPECT_EQ(waves, expected);
    EXPECT_EQ(waves.size(), 35u);
    EXPECT_FALSE(IsSoundId(3));
    EXPECT_FALSE(IsSoundId(37));
    EXPECT_FALSE(IsMusicId(0));
    EXPECT_FALSE(IsMusicId(40));
}

// Settings from 0 to 100 map to 0 to 64 and fractions are dropped: 40 gives 25.64 and becomes 25,
// and 1 becomes 0. Results are held within the range, so 250 gives 64 and negative values give 0.
TEST(Volumes, SettingsConvertToTheLibraryScale) {
    struct Case {
        double volume;
        int library;
    } cases[] = {
        {100 * VOLUME_SETTING_TO_LIBRARY, 64}, {40 * VOLUME_SETTING_TO_LIBRARY, 25},
        {50 * VOLUME_SETTING_TO_LIBRARY, 32},  {1 * VOLUME_SETTING_TO_LIBRARY, 0},
        {0.0, 0},                              {-3.0, 0},
        {64.1025641025641, 64},                {25.64102564102564, 25},
        {250 * VOLUME_SETTING_TO_LIBRARY, 64}, {-32768 * VOLUME_SETTING_TO_LIBRARY, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LibraryVolume(c.volume), c.library) << c.volume;
}

}  // namespace
