// Whole runs of the program through the high-score page, the popup and the
// options page, reached from the main menu by keys, read through the state
// lines and the records saved at the end.
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "pages_fixture.h"

#ifndef TARNHOLD_EXECUTABLE
#error "TARNHOLD_EXECUTABLE must name the program under test"
#endif

namespace {

// From the main menu's first row (where its first paint puts the cursor).
const char TO_OPTIONS[] = "key Down\nkey Down\nkey Enter\n";
const char TO_HIGH_SCORES[] = "key Down\nkey Down\nkey Down\nkey Enter\n";
// The state lines number the menu's rows from 1, so four Downs take the cursor from row 1 to row
// 5, the row the about box test later looks for.
const char TO_ABOUT[] = "key Down\nkey Down\nkey Down\nkey Down\nkey Enter\n";

// Runs the real program as a child process on a data directory made for the test. A test seeds the
// records, plays keys and taps through Run, then looks at the returned state lines, exitCode and
// output, or reads the saved records back in this process. Seeding must come before Run, because
// the records decide where the program starts.
class PageRun : public ShellRun {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable array and
        // not a pointer to a literal. If it fails, the fatal assertion ends SetUp and GoogleTest
        // skips the test body.
        char pattern[] = "/tmp/pages_run_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataDir = pattern;
    }

    // Saves a set-up record whose start opens the main menu, with this best score.
    void SeedMenuStart(int32_t bestScore = 62) {
        // The platform is started and stopped in the test's own process around the write, before
        // the child process opens the same directory.
        StartPlatform();
        WriteSaved(TableWithBest(bestScore), MenuStartStatus());
        PlatformStop();
    }

    // Runs the program on the replay; returns its state lines.
    std::vector<std::string> Run(const std::string& replay, const std::string& display = "240x320", int dpi = 96) {
        const std::string replayFile = dataDir + "/replay.txt", outFile = dataDir + "/out.txt";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the replay before the program opens it.
        std::ofstream(replayFile) << replay;
        // Single quotes keep a path with spaces in one shell word, so no path may itself hold a
        // single quote. Error output goes to the same file and so appears in assertions that print
        // output.
        const std::string command = std::string("'") + TARNHOLD_EXECUTABLE + "' --headless --data-dir '" + dataDir +
                                    "' --display " + display + " --dpi " + std::to_string(dpi) + " --replay '" +
                                    replayFile + "' > '" + outFile + "' 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, and WEXITSTATUS has a meaning only after a normal
        // exit. Anything else becomes -1, which no real exit code from 0 to 255 can equal.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(outFile);
        std::stringstream all;
        all << in.rdbuf();
        output = all.str();
        std::vector<std::string> states;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            // Other lines are left out of the result but stay in output. The tests expect one
            // state line for each state command in the replay and assert that count before
            // indexing.
            if (!line.empty() && line[0] == '{') states.push_back(line);
        }
        return states;
    }

    // The game record as the run saved it (all zero when nothing was saved).
    GameStatus SavedStatus() {
        StartPlatform();
        std::vector<uint8_t> stored = ReadSaved(VALUE_GAME_STATUS);
        GameStatus saved = {};
        // A fatal ASSERT would not compile in a function that returns a value, so the size is
        // tested again before the copy. A record of another size fails the test and yields the
        // zeroed struct.
        EXPECT_EQ(stored.size(), sizeof saved);
        if (stored.size() == sizeof saved) std::memcpy(&saved, stored.data(), sizeof saved);
        return saved;
    }

    int exitCode = -1;
    std::string output;
};

// A plain substring match, so the parts depend on the field order and spacing of the state line.
// The closing comma matters: "page":1 without it would also match "page":10.
bool Has(const std::string& state, const std::string& part) { return state.find(part) != std::string::npos; }

TEST_F(PageRun, ExportScreenAtTheFirstDefaultScoreAndOneAbove) {
    for (int32_t best : {62, 63}) {
        SeedMenuStart(best);
        const auto states = Run(std::string(TO_HIGH_SCORES) + "state\ntap 20 270\nstate\n");
        ASSERT_EQ(states.size(), 2u) << output;
        EXPECT_TRUE(Has(states[0], "\"page\":2,")) << states[0];
        // The popup stands on the display's bottom edge: 140 + 180 = 320.
        EXPECT_TRUE(Has(states[1], "\"popupKind\":2,\"popup\":{\"x\":0,\"y\":140,\"width\":240,\"height\":180}"))
            << states[1];
        // 62 is the top default score, and a best score equal to it gives no code; 63 is the first
        // that does. Just the start of the code is compared.
        if (best == 62) {
            EXPECT_TRUE(Has(states[1], "\"exportCode\":\"\"")) << states[1];
        } else {
            EXPECT_TRUE(Has(states[1], "\"exportCode\":\"P63-7-")) << states[1];
        }
    }
}

TEST_F(PageRun, LandscapeCodeTakesItsOwnMark) {
    SeedMenuStart(70);
    const auto states = Run(std::string(TO_HIGH_SCORES) + "key E\nstate\n", "320x240");
    ASSERT_EQ(states.size(), 1u) << output;
    // The popup keeps its 240x180 size and again ends at the bottom, 60 + 180 = 240. The code now
    // starts with L where the 240x320 display gave P.
    EXPECT_TRUE(Has(states[0], "\"popup\":{\"x\":0,\"y\":60,\"width\":240,\"height\":180}")) << states[0];
    EXPECT_TRUE(Has(states[0], "\"exportCode\":\"L70-7-")) << states[0];
}

TEST_F(PageRun, ResetButtonAsksAndTheAnswerYesRestoresTheDefaults) {
    SeedMenuStart(90);
    // The three states catch the question, the notice that follows yes, and the page after the
    // notice is closed.
    const auto states = Run(std::string(TO_HIGH_SCORES) + "tap 50 10\nstate\nanswer yes\nstate\nanswer ok\nstate\n");
    ASSERT_EQ(states.size(), 3u) << output;
    EXPECT_TRUE(Has(states[0], "\"messageBox\":{\"title\":\"Reset Hi-Scores\",\"text\":\"Are you sure you want to "
                               "erase all Hi-Scores?\"}"))
        << states[0];
    // The doubled backslashes match the escape as the state line spells it, backslash and u000a,
    // not a real line break.
    EXPECT_TRUE(Has(states[1], "\"text\":\"The High Score tables have been reset.\\u000a\\u000aThe Default scores have been "
                               "saved.\"}"))
        << states[1];
    EXPECT_TRUE(Has(states[2], "\"highScores\":[[\"Suzar\",62],")) << states[2];
    EXPECT_TRUE(Has(states[2], "\"page\":2,")) << states[2];
    EXPECT_TRUE(Has(states[2], "\"messageBox\":null")) << states[2];
}

TEST_F(PageRun, AResetTableReachesTheRegistryOnlyWithTheNextSaveAndQuit) {
    SeedMenuStart(90);
    // Reset, back to the menu, then quit through Escape and Yes.
    Run(std::string(TO_HIGH_SCORES) + "tap 50 10\nanswer yes\nanswer ok\nkey Enter\nkey Escape\nanswer yes\n");
    EXPECT_EQ(exitCode, 0) << output;
    StartPlatform();
    const std::vector<uint8_t> stored = ReadSaved(VALUE_HIGH_SCORES);
    ASSERT_EQ(stored.size(), sizeof(HighScoreTable)) << output;
    HighScoreTable saved = {};
    std::memcpy(&saved, stored.data(), sizeof saved);
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
        // Both names are turned into strings because comparing the arrays themselves would compare
        // addresses.
        EXPECT_EQ(std::u16string(saved.entries[i].name), std::u16string(DEFAULT_HIGH_SCORES[i].name)) << i;
        EXPECT_EQ(saved.entries[i].score, DEFAULT_HIGH_SCORES[i].score) << i;
    }
    EXPECT_EQ(saved.lastInsertedRank, 4);
}

TEST_F(PageRun, ATapBesideTheButtonsGoesBackToTheMenu) {
    SeedMenuStart();
    const auto states = Run(std::string(TO_HIGH_SCORES) + "tap 200 200\nstate\n");
    ASSERT_EQ(states.size(), 1u) << output;
    EXPECT_TRUE(Has(states[0], "\"page\":0,")) << states[0];
    EXPECT_TRUE(Has(states[0], "\"messageBox\":null")) << states[0];
}

TEST_F(PageRun, EscapeOnTheHighScorePageGoesBackOnceWithoutTheExitQuestion) {
    SeedMenuStart();
    const auto states = Run(std::string(TO_HIGH_SCORES) + "key Escape\nstate\n");
    ASSERT_EQ(states.size(), 1u) << output;
    EXPECT_TRUE(Has(states[0], "\"page\":0,")) << states[0];
    // One Escape must not also reach the menu, where the same key opens the exit question.
    EXPECT_TRUE(Has(states[0], "\"messageBox\":null")) << states[0];
    // The replay runs out without quitting from the menu, and the program must still end with 0.
    EXPECT_EQ(exitCode, 0);
}

TEST_F(PageRun, ExportPopupAt192DotsPerInchIsScaledAndItsTitleBarClosesIt) {
    SeedMenuStart(63);
    // The contents stay unscaled while the window doubles: the OK button lies
    // below the display, the title bar's close spot at its top edge.
    const auto states = Run(std::string(TO_HIGH_SCORES) + "key Right\nstate\ntap 220 290\nstate\n", "240x320", 192);
    ASSERT_EQ(states.size(), 2u) << output;
    // 192 / 96 = 2, so the 240x180 popup at y 140 becomes 480x360 at y 280. The tap at y 290 is
    // thus 10 pixels below its top edge.
    EXPECT_TRUE(Has(states[0], "\"popupKind\":2,\"popup\":{\"x\":0,\"y\":280,\"width\":480,\"height\":360},"
                               "\"dialogHeight\":360"))
        << states[0];
    EXPECT_TRUE(Has(states[1], "\"popupKind\":0,\"popup\":null")) << states[1];
    EXPECT_TRUE(Has(states[1], "\"page\":2,")) << states[1];
}

TEST_F(PageRun, AboutBoxClosedByOkReturnsToTheMenusFirstPaintAndByEnterKeepsTheCursor) {
    SeedMenuStart();
    // The about box's OK button: popup (0, 38), button (80, 200) 80x22.
    auto states = Run(std::string(TO_ABOUT) + "state\ntap 100 245\nstate\n");
    ASSERT_EQ(states.size(), 2u) << output;
    EXPECT_TRUE(Has(states[0], "\"popupKind\":1,\"popup\":{\"x\":0,\"y\":38,\"width\":240,\"height\":240}"))
        << states[0];
    EXPECT_TRUE(Has(states[1], "\"popupKind\":0,\"popup\":null")) << states[1];
    // The tap at (100, 245) falls in the button, which spans x 80 to 160 and y 238 to 260. Closing
    // this way puts the cursor back on row 1, while Enter below leaves it on row 5.
    EXPECT_TRUE(Has(states[1], "\"menuCursor\":1,")) << states[1];

    states = Run(std::string(TO_ABOUT) + "key Enter\nstate\n");
    ASSERT_EQ(states.size(), 1u) << output;
    EXPECT_TRUE(Has(states[0], "\"popupKind\":0,\"popup\":null")) << states[0];
    EXPECT_TRUE(Has(states[0], "\"page\":0,")) << states[0];
    EXPECT_TRUE(Has(states[0], "\"menuCursor\":5,")) << states[0];
}

TEST_F(PageRun, ADraggedVolumeIsSavedByTheNextSaveAndQuit) {
    SeedMenuStart();
    // Drag the music knob, leave by the close box, quit from the menu.
    const auto states = Run(std::string(TO_OPTIONS) +
                            "state\ndown 100 180\nmove 110 185\nmove 130 190\nup 130 190\nstate\ntap 226 12\n"
                            "state\nkey Escape\nanswer yes\n");
    ASSERT_EQ(states.size(), 3u) << output;
    EXPECT_TRUE(Has(states[0], "\"page\":10,")) << states[0];
    // Taken after the knob is released but before the page is left, so the new volume already
    // applies while the page is open.
    EXPECT_TRUE(Has(states[1], "\"musicVolume\":68,")) << states[1];
    EXPECT_TRUE(Has(states[2], "\"page\":0,")) << states[2];
    EXPECT_EQ(exitCode, 0) << output;
    const GameStatus saved = SavedStatus();
    EXPECT_EQ(saved.musicVolume, 68);
    // Dragging the music knob must not move the sound volume.
    EXPECT_EQ(saved.soundVolume, 100);
}

TEST_F(PageRun, TheLanguageChosenInTheListIsKeptAndSaved) {
    SeedMenuStart();
    const auto states =
        Run(std::string(TO_OPTIONS) + "key 2\nstate\nkey Down\nkey Down\nkey Down\nkey Enter\nstate\nkey Enter\n"
                                      "key Escape\nanswer yes\n");
    ASSERT_EQ(states.size(), 2u) << output;
    EXPECT_TRUE(Has(states[0], "\"page\":10,\"overlay\":2,")) << states[0];
    // The first Enter closes the list and keeps the options page open; it takes the second Enter
    // to leave the page, so that Escape can then ask to quit.
    EXPECT_TRUE(Has(states[1], "\"page\":10,\"overlay\":0,")) << states[1];
    EXPECT_TRUE(Has(states[1], "\"language\":3,")) << states[1];
    const GameStatus saved = SavedStatus();
    EXPECT_EQ(saved.language, 3);
}

TEST_F(PageRun, OptionsOpenedFromTheGameReturnToItWithTheNewLanguage) {
    // Seeds a game to resume instead of a menu start, so the program comes up in the game and the
    // replay needs no menu keys.
    StartPlatform();
    WriteSaved(TableWithBest(62), ResumingStatus(42, 5));
    PlatformStop();
    // The control panel's options button on 240x320 stands at (3, 271), 35x18.
    const auto states = Run("wait 100\ntap 10 278\nstate\nkey 2\nkey Down\nkey Down\nkey Down\nkey Enter\n"
                            "key Enter\nstate\n");
    ASSERT_EQ(states.size(), 2u) << output;
    EXPECT_TRUE(Has(states[0], "\"page\":10,")) << states[0];
    EXPECT_TRUE(Has(states[0], "\"optionsFromGame\":1,")) << states[0];
    EXPECT_TRUE(Has(states[1], "\"page\":1,")) << states[1];
    EXPECT_TRUE(Has(states[1], "\"language\":3,")) << states[1];
    // The mark is set while the options page is open from the game and cleared on the way back,
    // which leads to page 1 and not to the menu's page 0.
    EXPECT_TRUE(Has(states[1], "\"optionsFromGame\":0,")) << states[1];
    EXPECT_TRUE(Has(states[1], "\"currentScreen\":42,")) << states[1];
}

}  // namespace
