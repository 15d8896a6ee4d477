// Whole runs of the program through the replay: the first run, the main
// menu's keys, taps and pictures on the four layouts, new game, continue,
// and the two ways of quitting with a save.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>

#include "../endtoend/run_helpers.h"
#include "core/records.h"
#include "engine/saved_state.h"
#include "platform/core.h"
#include "platform/platform.h"

namespace {

// The first state line of a run; empty when there is none.
std::string FirstState(const RunResult& run) {
    std::vector<std::string> states = StateLines(run);
    return states.empty() ? std::string() : states[0];
}

// Returns the text between the brackets, so "sounds":[36] gives 36 and an empty list gives an
// empty string. The word "missing" keeps a state line without the field from passing as one
// without sounds.
std::string Sounds(const std::string& state) {
    const size_t at = state.find("\"sounds\":[");
    if (at == std::string::npos) return "missing";
    const size_t end = state.find(']', at);
    // 10 is the length of the searched text, quotes, colon and bracket included.
    return state.substr(at + 10, end - at - 10);
}

// Leaves the two records in a data folder as a finished run would.
void Seed(const std::string& folder, const GameStatus& status) {
    // Goes through the platform's own registry calls, so the records lie where a run on the same
    // folder will look for them. The settings otherwise match a default run on 240x320.
    PlatformOptions options;
    options.displayWidth = 240;
    options.displayHeight = 320;
    options.headless = true;
    // Needs a name of its own: options keeps only the pointer, and a temporary string would be
    // gone before PlatformStart reads it.
    const std::string data = folder + "/data";
    options.dataDir = data.c_str();
    // A failed ASSERT leaves only this function; the calling test goes on and would then run with
    // no seeded records.
    ASSERT_TRUE(PlatformStart(options));
    HighScoreTable prefs = {};
    RegistryKey key = 0;
    ASSERT_EQ(RegistryCreateKey(REGISTRY_CURRENT_USER, REGISTRY_KEY_PATH, REGISTRY_ALL_ACCESS, &key), REGISTRY_OK);
    RegistrySetValue(key, VALUE_HIGH_SCORES, REGISTRY_BINARY, reinterpret_cast<const uint8_t*>(&prefs), sizeof prefs);
    // The status is stored as the raw bytes of the struct, so tests and game must be built with
    // the same GameStatus layout.
    RegistrySetValue(key, VALUE_GAME_STATUS, REGISTRY_BINARY, reinterpret_cast<const uint8_t*>(&status),
                     sizeof status);
    RegistryCloseKey(key);
    // The platform is closed again here, before the test starts a run on the same folder.
    PlatformStop();
}

// Every test has one temporary folder, and all its Play calls share it, so a second run sees what
// the first one saved. Tests that need independent runs create further folders in their loops.
class ScriptRuns : public ::testing::Test {
protected:
    TempFolder folder;

    RunResult Play(const std::string& replay, const std::string& display = "240x320") {
        return RunGame(folder.path, replay, "--display " + display);
    }
    // Hides the free function of the same name inside the class, which is why tests seeding
    // another folder write ::Seed.
    void Seed(const GameStatus& status) { ::Seed(folder.path, status); }
};

// A record as it stands after the language has been chosen, so a run opens on the menu and not on
// the language page. The tests use chapter 0 for a player with no game to continue.
GameStatus SetUpStatus(int16_t chapter, int32_t screen) {
    GameStatus status = {};
    status.setupDone = 1;
    status.audioOn = 1;
    status.useKeys = 1;
    status.soundVolume = 100;
    status.musicVolume = 40;
    status.health = 3;
    status.chapter = chapter;
    status.currentScreen = screen;
    return status;
}

// ---------------------------------------------------------------- first run

TEST_F(ScriptRuns, TheFirstRunChoosesALanguageAndReachesTheMenu) {
    // Key 4 picks the fourth language, stored as 3 since languages count from 0. The first state
    // is taken before the key, the second after the menu has had 40 waits to settle.
    RunResult run = Play("state\nkey 4\nwait 40\nstate\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 2u) << run.out;
    // Page 9 is the language choice and page 0 the main menu.
    EXPECT_EQ(StateField(states[0], "page"), 9);
    EXPECT_EQ(StateField(states[0], "setupDone"), 0);
    EXPECT_EQ(StateField(states[1], "page"), 0);
    EXPECT_EQ(StateField(states[1], "setupDone"), 1);
    EXPECT_EQ(StateField(states[1], "language"), 3);
    EXPECT_EQ(StateField(states[1], "currentMusic"), 1);
    EXPECT_EQ(StateField(states[1], "playerX"), 100);
    EXPECT_EQ(StateField(states[1], "keyPointerStep"), 8);
    EXPECT_EQ(Sounds(states[1]), "36");

    // Nothing was saved: the next start asks again.
    RunResult again = Play("state\n");
    ASSERT_EQ(StateLines(again).size(), 1u) << again.out;
    EXPECT_EQ(StateField(FirstState(again), "page"), 9);
}

struct LanguageTap {
    const char* display;
    int x, y;
    int language;   // -1: the tap ends the program
};

TEST_F(ScriptRuns, LanguageRowsByTapOnEveryLayout) {
    // A row is 24 high and the first starts at y 100 on the two tall displays and y 60 on the two
    // low ones. On 240x320, y 124 gives (124 - 100) / 24 = 1 and y 219 gives 4, while 220 is past
    // the fifth row. The columns run from 20 to 220 with both ends counted.
    const LanguageTap taps[] = {
        {"240x320", 120, 124, 1},   // the line between two rows belongs to the row below
        {"240x320", 220, 100, 0},   // both ends of a row included
        {"240x320", 20, 219, 4},
        {"240x320", 221, 100, -1},  // beside the picture
        {"240x320", 120, 220, -1},  // below the fifth row
        {"320x240", 60, 108, 2},
        {"240x240", 30, 60 + 24 * 3, 3},
        {"320x320", 160, 99, -1},
        {"320x320", 160, 100 + 24 * 4 + 23, 4},
    };
    for (const LanguageTap& tap : taps) {
        // A folder for each tap, so that every run starts on the language page.
        TempFolder fresh;
        RunResult run = RunGame(fresh.path, "tap " + std::to_string(tap.x) + " " + std::to_string(tap.y) + "\nstate\n",
                                std::string("--display ") + tap.display);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> states = StateLines(run);
        // A tap beside the rows closes the program before the replay reaches its state command.
        // The exit code is still 0, so the absent state line is the only sign of it.
        if (tap.language < 0) {
            EXPECT_TRUE(states.empty()) << tap.display << " " << tap.x << "," << tap.y;
            continue;
        }
        ASSERT_EQ(states.size(), 1u) << tap.display << " " << tap.x << "," << tap.y;
        EXPECT_EQ(StateField(states[0], "page"), 0) << tap.display;
        EXPECT_EQ(StateField(states[0], "language"), tap.language) << tap.display << " " << tap.x << "," << tap.y;
    }
}

TEST_F(ScriptRuns, LanguageKeysDigitsAndLetters) {
    // Digits and letters lead to the same five languages. Digit 4 is left out here because the
    // first-run test above presses it.
    const std::pair<const char*, int> keys[] = {
        {"1", 0}, {"W", 0}, {"2", 1}, {"E", 1}, {"3", 2}, {"R", 2}, {"S", 3}, {"5", 4}, {"D", 4},
    };
    for (const auto& [key, language] : keys) {
        TempFolder fresh;
        // Keys that choose nothing first: the page stays.
        RunResult run = RunGame(fresh.path, std::string("key Enter\nkey F1\nkey Down\nkey 6\nstate\nkey ") + key +
                                                "\nstate\n", "--display 240x320");
        std::vector<std::string> states = StateLines(run);
        // Stops the test when the count is off, since the two indexes below would otherwise read
        // past the end of the vector.
        ASSERT_EQ(states.size(), 2u) << key << run.out;
        EXPECT_EQ(StateField(states[0], "page"), 9) << key;
        EXPECT_EQ(StateField(states[1], "page"), 0) << key;
        EXPECT_EQ(StateField(states[1], "language"), language) << key;
    }
}

TEST_F(ScriptRuns, EscapeOnTheLanguagePageEndsWithoutSaving) {
    RunResult run = Play("key Escape\nstate\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(StateLines(run).empty()) << run.out;
    // A new start on the same folder asks for the language again, which shows that no record was
    // written on the way out.
    EXPECT_EQ(StateField(FirstState(Play("state\n")), "page"), 9);
}

// ---------------------------------------------------------------- quitting from the menu

TEST_F(ScriptRuns, EscapeAnsweredNoStaysAndYesSavesBothRecords) {
    // Escape is pressed twice. The first is answered no and the state after it must still be the
    // menu; the second is answered yes and ends the program, so the last state command prints
    // nothing.
    RunResult first = Play("key 2\nwait 40\nkey Escape\nanswer no\nwait 20\nstate\nkey Escape\nanswer yes\nwait 20\nstate\n");
    EXPECT_EQ(first.exitCode, 0) << first.err;
    std::vector<std::string> states = StateLines(first);
    ASSERT_EQ(states.size(), 1u) << first.out;   // the second state line never comes: the program quit
    EXPECT_EQ(StateField(states[0], "page"), 0);
    // After the answer no, the box must be gone and not only hidden behind an unchanged page.
    EXPECT_NE(first.out.find("\"messageBox\":null"), std::string::npos) << first.out;

    RunResult second = Play("state\n");
    ASSERT_EQ(StateLines(second).size(), 1u) << second.out;
    const std::string saved = FirstState(second);
    EXPECT_EQ(StateField(saved, "page"), 0);
    EXPECT_EQ(StateField(saved, "setupDone"), 1);
    EXPECT_EQ(StateField(saved, "language"), 1);
    // An ordinary quit from the menu leaves the resume mark at 0, so the next start shows the menu
    // and not the game.
    EXPECT_EQ(StateField(saved, "resumeOnStart"), 0);
    // No game was played and nothing was seeded, so this row comes from the program's own starting
    // table, which shows that the second record is there too.
    EXPECT_NE(saved.find("\"highScores\":[[\"Suzar\",62]"), std::string::npos) << saved;
}

TEST_F(ScriptRuns, TheExitQuestionAsksInItsOwnWords) {
    // The state is taken while the question is still open, as its title and text are reported only
    // then. The answer afterwards lets the replay end normally.
    RunResult run = Play("key 1\nwait 40\nkey Escape\nstate\nanswer no\n");
    std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 1u) << run.out;
    EXPECT_NE(states[0].find("\"messageBox\":{\"title\":\"Exit the Game?\",\"text\":\"Do you want to exit the game?\"}"),
              std::string::npos)
        << states[0];
}

struct MenuKey {
    const char* key;
    int cursorAfter;
    // The sounds listed by the state line after this key; empty means the key was ignored.
    const char* sounds;
};

TEST_F(ScriptRuns, CursorKeysStopAtBothEndsAndEnterOnTheExitIconSaves) {
    Seed(SetUpStatus(0, 0));
    // The cursor runs from 1 to 6. Left acts as Up and Right as Down, and a sound (35) is played
    // only when the cursor really moves, so the stops at both ends are silent.
    const MenuKey keys[] = {
        {"Up", 1, ""},      // Up on row 1 does nothing
        {"Left", 1, ""},
        {"Down", 2, "35"},
        {"Right", 3, "35"},
        {"Down", 4, "35"},
        {"Down", 5, "35"},
        {"Down", 6, "35"},  // from the About row to the exit icon
        {"Down", 6, ""},    // Down on the exit icon does nothing
        {"Left", 5, "35"},
        {"Right", 6, "35"},
        {"F1", 6, ""},      // other keys do nothing
        {"7", 6, ""},
    };
    // One state comes before the first key, so the result of keys[i] is found in states[i + 1].
    std::string replay = "wait 40\nstate\n";
    for (const MenuKey& k : keys) replay += std::string("key ") + k.key + "\nstate\n";
    // With 12 keys the replay asks for 14 states and 13 must arrive, because Enter on the exit
    // icon ends the program before the last one.
    replay += "key Enter\nstate\n";
    RunResult run = Play(replay);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), std::size(keys) + 1) << run.out;   // Enter on the exit icon quit
    EXPECT_EQ(StateField(states[0], "menuCursor"), 1);
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(StateField(states[i + 1], "menuCursor"), keys[i].cursorAfter) << i << " " << keys[i].key;
        // A state line reports only the sounds since the one before it; the silent steps could not
        // be empty otherwise.
        EXPECT_EQ(Sounds(states[i + 1]), keys[i].sounds) << i << " " << keys[i].key;
        EXPECT_EQ(StateField(states[i + 1], "page"), 0) << i << " " << keys[i].key;
    }
    // Both records were written by the quit: the menu's key pointer step is in them.
    EXPECT_EQ(StateField(FirstState(Play("state\n")), "keyPointerStep"), 8);
}

TEST_F(ScriptRuns, TheAboutRowOpensOnTheKeysReleaseOnlyInKeyMode) {
    Seed(SetUpStatus(0, 0));
    // Four times Down brings the cursor from row 1 to row 5. Splitting Enter into keydown and
    // keyup lets a state be taken in between, where the popup must still be closed and no sound
    // played.
    RunResult keys = Play(
        "wait 40\nkey Down\nkey Down\nkey Down\nkey Down\nstate\nkeydown Enter\nstate\nkeyup Enter\nwait 40\nstate\n");
    std::vector<std::string> states = StateLines(keys);
    ASSERT_EQ(states.size(), 3u) << keys.out;
    EXPECT_EQ(StateField(states[0], "menuCursor"), 5);
    EXPECT_EQ(StateField(states[1], "popupKind"), 0);
    EXPECT_EQ(Sounds(states[1]), "");
    // Only the release opens the popup, and its sound comes with it.
    EXPECT_EQ(StateField(states[2], "popupKind"), 1);
    EXPECT_EQ(Sounds(states[2]), "36");

    // The same key presses with useKeys at 0, in a folder of its own so the first record stays as
    // it was. Here the release of Enter must open nothing.
    GameStatus tapMode = SetUpStatus(0, 0);
    tapMode.useKeys = 0;
    TempFolder other;
    ::Seed(other.path, tapMode);
    RunResult released = RunGame(other.path, "wait 40\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\nwait 40\nstate\n",
                                 "--display 240x320");
    EXPECT_EQ(StateField(FirstState(released), "popupKind"), 0) << released.out;
    // A tap on row 5 opens it at once, keys or not; then the menu takes no taps.
    RunResult tapped = RunGame(other.path, "wait 40\ntap 20 90\nwait 40\nstate\ntap 20 32\nwait 40\nstate\n",
                               "--display 240x320");
    states = StateLines(tapped);
    // The second tap falls on row 1, which would start a new game if the menu were still
    // listening. Page 0 with no sound shows that the open popup keeps it out.
    ASSERT_EQ(states.size(), 2u) << tapped.out;
    EXPECT_EQ(StateField(states[0], "popupKind"), 1);
    EXPECT_EQ(Sounds(states[0]), "36");
    EXPECT_EQ(StateField(states[1], "page"), 0);   // row 1 above the box: no new game
    EXPECT_EQ(Sounds(states[1]), "");
}

TEST_F(ScriptRuns, TapsOnTheMenu) {
    Seed(SetUpStatus(0, 0));
    // Row 4 (high scores), both ends of the rows included: (12, 30 + 42) and (12 + 73, 30 + 55).
    RunResult scores = Play("wait 40\ntap 12 72\nstate\n");
    // Page 2 is the high-score page. This tap hits the first pixel of the row, and the next run
    // taps its last one.
    EXPECT_EQ(StateField(FirstState(scores), "page"), 2) << scores.out;
    EXPECT_EQ(Sounds(FirstState(scores)), "36");
    RunResult scoresAtEdge = Play("wait 40\ntap 85 85\nstate\n");
    EXPECT_EQ(StateField(FirstState(scoresAtEdge), "page"), 2) << scoresAtEdge.out;
    // Beside the panel nothing happens.
    RunResult beside = Play("wait 40\ntap 86 72\nstate\n");
    // x 86 is one pixel beyond the last column, 12 + 73 = 85, so this and the run before it fix
    // the right border exactly.
    EXPECT_EQ(StateField(FirstState(beside), "page"), 0) << beside.out;
    EXPECT_EQ(Sounds(FirstState(beside)), "");
    // The exit icon saves and quits.
    RunResult exit = Play("wait 40\ntap 238 18\nstate\n");
    EXPECT_EQ(exit.exitCode, 0);
    // The state command after the tap prints nothing because the program has already quit.
    EXPECT_TRUE(StateLines(exit).empty()) << exit.out;
}

// ---------------------------------------------------------------- the menu's pictures

// A 24-bit bottom-up BMP as the content generator writes them.
bool ReadBmp(const std::string& file, Picture* picture) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 54 bytes is the size of the two BMP headers, 14 + 40. With fewer, the field reads below
    // would go past the end of the buffer.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    // Puts a 32-bit number together from its bytes, lowest first, so the result does not depend on
    // the machine's byte order or on alignment.
    auto u32 = [&](size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24; };
    const uint32_t offset = u32(10);
    // Read as signed numbers: a BMP stored top-down has a negative height and is refused by the
    // test below, since the copy loop expects the bottom row first.
    const int width = static_cast<int>(u32(18)), height = static_cast<int>(u32(22));
    if (b[28] != 24 || width <= 0 || height <= 0) return false;
    // Each stored row is padded to a multiple of four bytes. A width of 74 needs 222 bytes and
    // takes (222 + 3) / 4 * 4 = 224.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    // Checked before any pixel is read, so a file cut short gives false. Up to here the picture
    // has not been touched, so a failed call leaves it as it was.
    if (b.size() < offset + stride * static_cast<size_t>(height)) return false;
    picture->width = width;
    picture->height = height;
    picture->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The last stored row is the top one: with a height of 10, y 0 reads row 9 and y 9 reads
        // row 0.
        const uint8_t* row = b.data() + offset + stride * static_cast<size_t>(height - 1 - y);
        // The file holds blue, green and red in that order; they are combined as 0xRRGGBB, the
        // form in which the screenshots are compared.
        for (int x = 0; x < width; ++x)
            picture->pixels[static_cast<size_t>(y) * width + x] =
                uint32_t(row[3 * x + 2]) << 16 | uint32_t(row[3 * x + 1]) << 8 | row[3 * x];
    }
    return true;
}

// A display point and where it comes from: a picture file's pixel, or a
// fixed colour.
struct PixelCheck {
    int x, y;
    // Also decides which screenshot is looked at: points from a file use the one with row 1 lit,
    // fixed colours the one with the cursor on the exit icon.
    const char* file;   // nullptr: `colour`
    int fileX, fileY;
    // Read only when there is no file, so the other rows leave it 0.
    uint32_t colour;
};

struct MenuLayoutCase {
    const char* display;
    std::vector<PixelCheck> checks;
};

TEST_F(ScriptRuns, TheMenuIsFittedToEachLayout) {
    // Sums such as 12 + 30, 30 + 5 are the panel's corner plus a point inside its picture.
    // Displays 320 wide move the panel and the top picture right by 40 (12 becomes 52) and the
    // exit icon by 80. Displays 240 high cut 20 rows off the top picture, so display y 5 shows
    // file row 25, and raise the panel from y 30 to y 10.
    const MenuLayoutCase layouts[] = {
        {"240x320",
         {{100, 5, "MainTop.bmp", 100, 5, 0},
          {100, 300, "MainBottom.bmp", 100, 20, 0},
          {200, 130, "Main3.bmp", 200, 9, 0},
          {12 + 30, 30 + 5, "MainButtons.bmp", 30, 5, 0},     // row 1 lit by the cursor
          {12 + 30, 30 + 30, "MainButtons2.bmp", 30, 30, 0},  // row 3 as the panel has it
          {221 + 8, 1 + 23, nullptr, 0, 0, 0xFF0000}}},        // the exit mark
        {"320x240",
         {{140, 5, "MainTop.bmp", 100, 25, 0},
          {10, 100, "MainLeft.bmp", 10, 100, 0},
          {290, 100, "MainRight.bmp", 10, 100, 0},
          {140, 230, "Main5.bmp", 100, 26, 0},
          {52 + 30, 10 + 5, "MainButtons.bmp", 30, 5, 0},
          {52 + 30, 10 + 60, "MainButtons2.bmp", 30, 60, 0},
          {301 + 8, 1 + 23, nullptr, 0, 0, 0xFF0000}}},
        {"240x240",
         {{100, 5, "MainTop.bmp", 100, 25, 0},
          {100, 235, "Main5.bmp", 100, 31, 0},
          {12 + 30, 10 + 5, "MainButtons.bmp", 30, 5, 0},
          {12 + 30, 10 + 45, "MainButtons2.bmp", 30, 45, 0},
          {221 + 8, 1 + 23, nullptr, 0, 0, 0xFF0000}}},
        {"320x320",
         {{140, 5, "MainTop.bmp", 100, 5, 0},
          {10, 100, "MainLeft.bmp", 10, 80, 0},
          {290, 100, "MainRight.bmp", 10, 80, 0},
          {140, 300, "MainBottom.bmp", 100, 20, 0},
          {52 + 30, 30 + 5, "MainButtons.bmp", 30, 5, 0},
          {52 + 30, 30 + 20, "MainButtons2.bmp", 30, 20, 0},
          {301 + 8, 1 + 23, nullptr, 0, 0, 0xFF0000}}},
    };
    for (const MenuLayoutCase& layout : layouts) {
        TempFolder fresh;
        // Both pictures come from a single run: one when the menu opens, the other after five
        // times Down has moved the cursor from row 1 to the exit icon.
        const std::string lit = fresh.path + "/lit.png", exit = fresh.path + "/exit.png";
        // Row 1 lit after the language is chosen; then the cursor to the exit icon.
        RunResult run = RunGame(fresh.path,
                                "key 1\nwait 40\nshot " + lit + "\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
                                "wait 40\nshot " + exit + "\n",
                                std::string("--display ") + layout.display);
        // A failed run leaves no screenshots to read, so the test stops here with the program's
        // own error text.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        Picture litShot, exitShot;
        ASSERT_TRUE(ReadPng(lit, &litShot)) << layout.display;
        ASSERT_TRUE(ReadPng(exit, &exitShot)) << layout.display;
        for (const PixelCheck& check : layout.checks) {
            uint32_t expected = check.colour;
            const Picture& shot = check.file == nullptr ? exitShot : litShot;
            if (check.file != nullptr) {
                Picture source;
                // The expected pixel is read from the picture file the program itself uses, so new
                // artwork does not require new numbers in the table.
                ASSERT_TRUE(ReadBmp(std::string(TARNHOLD_BIN_DIR) + "/" + check.file, &source)) << check.file;
                expected = source.At(check.fileX, check.fileY);
            }
            EXPECT_EQ(shot.At(check.x, check.y), expected)
                << layout.display << " at " << check.x << "," << check.y << " from " << (check.file ? check.file : "colour");
        }
    }
}

TEST_F(ScriptRuns, WithoutKeyModeTheMenuHasNoButtonPanel) {
    GameStatus status = SetUpStatus(0, 0);
    // Key mode is the only difference from the seeded record used in the menu tests above.
    status.useKeys = 0;
    Seed(status);
    const std::string file = folder.path + "/menu.png";
    RunResult run = Play("wait 40\nshot " + file + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Picture shot, top, main1;
    ASSERT_TRUE(ReadPng(file, &shot));
    // The background pictures serve as the reference, as the panel must not cover them.
    ASSERT_TRUE(ReadBmp(std::string(TARNHOLD_BIN_DIR) + "/MainTop.bmp", &top));
    ASSERT_TRUE(ReadBmp(std::string(TARNHOLD_BIN_DIR) + "/Main1.bmp", &main1));
    // Where the panel and the lit row 1 would stand, the background shows.
    EXPECT_EQ(shot.At(12 + 30, 30 + 5), top.At(12 + 30, 35));
    // This spot is row 3 of the panel in key mode. Main1.bmp starts at display y 40 there, so y 60
    // is its row 20.
    EXPECT_EQ(shot.At(12 + 30, 60), main1.At(12 + 30, 20));
}

// ---------------------------------------------------------------- into the game and out

TEST_F(ScriptRuns, NewGameOpensTheIntroWithItsMusic) {
    // A game in chapter 4 on screen 25 is already in the record, so reaching screen 1 shows that
    // the first menu row starts afresh and does not continue it.
    Seed(SetUpStatus(4, 25));
    RunResult run = Play("wait 40\nkey Enter\nwait 100\nstate\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 1u) << run.out;
    EXPECT_EQ(StateField(states[0], "page"), 1);
    EXPECT_EQ(StateField(states[0], "currentScreen"), 1);
    // The intro has its own music, 39, in place of the menu's 1.
    EXPECT_EQ(StateField(states[0], "currentMusic"), 39);
    EXPECT_EQ(StateField(states[0], "screenStep"), 0);
    EXPECT_EQ(StateField(states[0], "keyPointerX"), 120);
    EXPECT_EQ(Sounds(states[0]), "36");
}

struct ContinueCase {
    int16_t chapter;
    // The screen in the record, and the one the game must open on after Continue.
    int32_t savedScreen, resumedScreen;
};

TEST_F(ScriptRuns, ContinueResumesByChapter) {
    // A saved screen that is not a place to resume is replaced by the chapter's own: screen 5
    // becomes 10 in chapter 2 and 12 in chapter 3, and 103 becomes 17 in chapter 4. Screens 15 and
    // 25 are kept as they are.
    const ContinueCase cases[] = {
        {2, 5, 10}, {2, 15, 15}, {3, 5, 12}, {4, 103, 17}, {4, 25, 25},
    };
    for (const ContinueCase& c : cases) {
        TempFolder fresh;
        ::Seed(fresh.path, SetUpStatus(c.chapter, c.savedScreen));
        // The cursor starts on row 1, so one Down reaches Continue.
        RunResult run = RunGame(fresh.path, "wait 40\nkey Down\nkey Enter\nwait 100\nstate\n", "--display 240x320");
        std::vector<std::string> states = StateLines(run);
        ASSERT_EQ(states.size(), 1u) << run.out;
        EXPECT_EQ(StateField(states[0], "page"), 1) << c.chapter << "/" << c.savedScreen;
        EXPECT_EQ(StateField(states[0], "currentScreen"), c.resumedScreen) << c.chapter << "/" << c.savedScreen;
        // The seeded count is 0, so 1 means that Continue counts as a game played, whichever
        // screen it opens.
        EXPECT_EQ(StateField(states[0], "gamesPlayed"), 1) << c.chapter << "/" << c.savedScreen;
    }
}

// The intro was left before it reached the cell: Continue plays it again, and
// the intro asks before it deletes the game.
TEST_F(ScriptRuns, ContinueInTheIntroPlaysTheIntroAgain) {
    Seed(SetUpStatus(1, 1));
    RunResult run = Play("wait 40\nkey Down\nkey Enter\nwait 100\nstate\n");
    std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 1u) << run.out;
    EXPECT_EQ(StateField(states[0], "page"), 1);
    EXPECT_EQ(StateField(states[0], "currentScreen"), 1);
    EXPECT_EQ(StateField(states[0], "gamesPlayed"), 1);
    // The question must already be open at this point; the page and screen alone would look the
    // same for a fresh new game.
    EXPECT_NE(states[0].find("\"choice\":{\"prompt\":\"S22\""), std::string::npos) << states[0];
}

TEST_F(ScriptRuns, ContinueWithoutAGameStartsANewOne) {
    // Chapter 0 means there is nothing to resume, so the same two keys that continue a game must
    // lead to the intro.
    Seed(SetUpStatus(0, 0));
    RunResult run = Play("wait 40\nkey Down\nkey Enter\nwait 100\nstate\n");
    std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 1u) << run.out;
    EXPECT_EQ(StateField(states[0], "page"), 1);
    EXPECT_EQ(StateField(states[0], "currentScreen"), 1);
}

TEST_F(ScriptRuns, BackToTheMenuAndContinueAgain) {
    // Everything happens in one run of the program, so the second Continue works from the record
    // in memory and not from a saved one.
    Seed(SetUpStatus(4, 25));
    RunResult run = Play(
        "wait 40\nkey Down\nkey Enter\nwait 200\nstate\n"
        // Answer 2 (Down marks it, Enter picks it): the game goes on.
        "key Escape\nwait 200\nkey Down\nwait 200\nkey Enter\nwait 200\nstate\n"
        // Answer 1: back to the menu, then Continue.
        "key Escape\nwait 200\nkey Enter\nwait 200\nstate\n"
        "key Down\nkey Enter\nwait 200\nstate\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Four states: resumed, after declining to leave, back in the menu, and resumed again.
    std::vector<std::string> all = StateLines(run);
    ASSERT_EQ(all.size(), 4u) << run.out;
    EXPECT_EQ(StateField(all[1], "page"), 1) << all[1];
    EXPECT_EQ(StateField(all[1], "currentScreen"), 25);
    // The question must be closed after answer 2. Still being on page 1 would not show this, since
    // the question is asked on that page.
    EXPECT_NE(all[1].find("\"choice\":null"), std::string::npos) << all[1];
    // Leaves out the state after the declined question, which has just been checked, so the three
    // that follow are game, menu, game.
    const std::vector<std::string> states = {all[0], all[2], all[3]};
    EXPECT_EQ(StateField(states[0], "page"), 1);
    EXPECT_EQ(StateField(states[0], "currentScreen"), 25);
    EXPECT_EQ(StateField(states[1], "page"), 0) << states[1];
    EXPECT_EQ(StateField(states[1], "currentMusic"), 1);
    EXPECT_EQ(StateField(states[1], "currentScreen"), 25);   // the game stays in memory
    EXPECT_EQ(StateField(states[2], "page"), 1) << states[2];
    EXPECT_EQ(StateField(states[2], "currentScreen"), 25);
    // Each Continue adds one, so the second makes it 2 although it is the same game.
    EXPECT_EQ(StateField(states[2], "gamesPlayed"), 2);
}

TEST_F(ScriptRuns, AbortAnsweredYesResumesTheSameGameAtTheNextStart) {
    GameStatus status = SetUpStatus(2, 10);
    // With the mark set the program goes straight into the game, so the replay needs no menu keys.
    status.resumeOnStart = 1;
    Seed(status);
    // The abort button of the panel on 240x320, then answer 1 (the marker starts on it).
    RunResult run = Play("wait 200\nstate\ntap 40 305\nwait 200\nstate\nkey Enter\nwait 200\nstate\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 2u) << run.out << run.err;   // quit before the third state line
    EXPECT_EQ(StateField(states[0], "page"), 1);
    // The mark is used up at the start. The save made by the abort has to set it again, or the
    // last run would open on the menu.
    EXPECT_EQ(StateField(states[0], "resumeOnStart"), 0);
    // M57 is the second system question, whose answer 1 saves and quits. The state is taken while
    // it is open, before Enter picks the marked answer.
    EXPECT_NE(states[1].find("\"choice\":{\"prompt\":\"M57\",\"answers\":[\"M58\",\"M59\"]}"), std::string::npos)
        << states[1];

    // No key is pressed in this run: page 1, screen 10 and chapter 2 can only come from the saved
    // record and its mark.
    RunResult again = Play("wait 200\nstate\n");
    ASSERT_EQ(StateLines(again).size(), 1u) << again.out;
    EXPECT_EQ(StateField(FirstState(again), "page"), 1);
    EXPECT_EQ(StateField(FirstState(again), "currentScreen"), 10);
    EXPECT_EQ(StateField(FirstState(again), "chapter"), 2);
}

}  // namespace
