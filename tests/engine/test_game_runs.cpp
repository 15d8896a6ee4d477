// Whole runs of the program resumed on the prison cell: the back key, the
// panel buttons and the options page, as a player sees them in the state line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/records.h"
#include "engine/panel.h"
#include "engine/saved_state.h"
#include "platform/core.h"

#ifndef TARNHOLD_EXECUTABLE
#error "TARNHOLD_EXECUTABLE must name the program under test"
#endif

namespace {

// Plays recorded input into the real executable in a child process and judges the game by the
// state lines it prints. A test first calls SeedResumedGame, which writes a save from inside the
// test process, and then Run, which starts the program on the same data folder and returns its
// states. That folder is the only link between the two processes. It is new for each test, also
// holds the replay and the output, and is deleted afterwards.
class GameRun : public ::testing::Test {
protected:
    std::string dataDir;

    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X characters in place.
        char pattern[] = "/tmp/engine_rules_run_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataDir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // A game saved through the abort question on a location: the next start
    // goes straight back in.
    void SeedResumedGame(int32_t screen, std::vector<uint32_t> items, int16_t health = FULL_HEALTH) {
        PlatformOptions options;
        options.headless = true;
        options.dataDir = dataDir.c_str();
        ASSERT_TRUE(PlatformStart(options));
        // The records are globals that outlive a test in this process, so both are cleared before
        // any field is set; otherwise values from an earlier test would go into the save.
        std::memset(&gameStatus, 0, sizeof gameStatus);
        std::memset(&highScoreTable, 0, sizeof highScoreTable);
        gameStatus.setupDone = 1;
        gameStatus.soundVolume = 100;
        gameStatus.musicVolume = 40;
        gameStatus.audioOn = 1;
        gameStatus.health = health;
        gameStatus.currentScreen = screen;
        gameStatus.resumeOnStart = 1;
        gameStatus.keyPointerStep = 8;
        // Items start at slot 1 and slot 0 stays zero, which is why the printed inventories begin
        // with 0.
        for (size_t i = 0; i < items.size(); ++i) gameStatus.inventory[i + 1] = items[i];
        SaveState();
        // The platform is stopped before Run starts the program on the same folder.
        PlatformStop();
    }

    // Returns one string for each printed line that begins with '{'. Tests compare the count with
    // the number of "state" commands in their replay before they index into the result.
    std::vector<std::string> Run(const std::string& replay) {
        const std::string replayFile = dataDir + "/replay.txt", outFile = dataDir + "/out.txt";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the child process opens it.
        std::ofstream(replayFile) << replay;
        const std::string command = std::string("'") + TARNHOLD_EXECUTABLE + "' --headless --seed 1 --data-dir '" +
                                    dataDir + "' --replay '" + replayFile + "' > '" + outFile + "' 2>&1";
        const int status = std::system(command.c_str());
        // The value is a wait status, not an exit code, so death by a signal has to be told apart
        // from a normal exit. The check does not stop the test, and the states printed so far are
        // still returned.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        std::ifstream in(outFile);
        std::vector<std::string> states;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] == '{') states.push_back(line);
        return states;
    }
};

// A plain substring search, so numeric patterns carry their trailing comma: "page":1 without it
// would also match "page":10.
bool Has(const std::string& state, const std::string& part) { return state.find(part) != std::string::npos; }

// On 240x320 the panel's buttons: options (3,271), music (58,297), abort
// (31,297), each 35x18 or 20x18.
TEST_F(GameRun, BackKeyAsksBackToTheMenuAndTheAnswerLeavesTheGame) {
    SeedResumedGame(10, {ITEM_ROPE});
    const auto states = Run("wait 1500\nstate\nkey Escape\nwait 300\nstate\nkey Enter\nwait 300\nstate\n");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(Has(states[0], "\"page\":1,")) << states[0];
    EXPECT_TRUE(Has(states[0], "\"choice\":null")) << states[0];
    EXPECT_TRUE(Has(states[1], "\"choice\":{\"prompt\":\"M54\"")) << states[1];
    EXPECT_TRUE(Has(states[2], "\"page\":0,")) << states[2];
}

TEST_F(GameRun, PanelButtonsToggleTheMusicAndAskToAbort) {
    SeedResumedGame(10, {ITEM_ROPE});
    // The taps hit the middle of the buttons: 58 + 10 = 68 and 297 + 9 = 306 for the music, 31 +
    // 10 = 41 for abort. The save has audioOn at 1, so the first tap turns it off and the second
    // on again.
    const auto states = Run("wait 1500\ntap 68 306\nwait 300\nstate\ntap 68 306\nwait 300\nstate\n"
                            "tap 41 306\nwait 300\nstate\n");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(Has(states[0], "\"audioOn\":0,")) << states[0];
    EXPECT_TRUE(Has(states[1], "\"audioOn\":1,")) << states[1];
    EXPECT_TRUE(Has(states[2], "\"choice\":{\"prompt\":\"M57\"")) << states[2];
}

TEST_F(GameRun, TheOptionsButtonOpensTheOptionsPageFromTheGame) {
    SeedResumedGame(10, {});
    const auto states = Run("wait 1500\nstate\ntap 20 280\nwait 300\nstate\n");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(Has(states[1], "\"page\":10,")) << states[1];
    EXPECT_TRUE(Has(states[1], "\"optionsFromGame\":1,")) << states[1];
    EXPECT_TRUE(Has(states[1], "\"sounds\":[36]")) << states[1];
}

// Cell keys: '3' holds the item of cell 1, '4' then combines it with cell 2.
TEST_F(GameRun, TwoItemsCombinedOverTwoLinesMakeTheirProduct) {
    SeedResumedGame(10, {ITEM_ROPE, ITEM_STICKS, ITEM_KNIFE});
    const auto states = Run("wait 1500\nkey 3\nwait 300\nkey 4\nwait 300\nstate\nkey Enter\nwait 300\nstate\n"
                            "key Enter\nwait 300\nstate\n");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_TRUE(Has(states[0], "\"text\":\"M85\"")) << states[0];
    EXPECT_TRUE(Has(states[0], "\"score\":1,")) << states[0];
    EXPECT_TRUE(Has(states[1], "\"text\":\"M86\"")) << states[1];
    EXPECT_TRUE(Has(states[1], "\"score\":2,")) << states[1];
    // Rope and sticks from cells 1 and 2 are gone, the knife (9) has moved up to slot 1, and the
    // product 85 follows it without a gap.
    EXPECT_TRUE(Has(states[2], "\"inventory\":[0,9,85,0,")) << states[2];
    EXPECT_TRUE(Has(states[2], "\"text\":null")) << states[2];
}

// The hero stands at (117, 197) in the prison cell; his box reaches 30 up.
TEST_F(GameRun, ThePesticideDrunkAtTheLastHealthEndsInGameOver) {
    SeedResumedGame(10, {ITEM_PESTICIDE_POT, ITEM_KNIFE}, 1);
    // Key 4 takes the knife from cell 2 and key 3 the pot from cell 1. The tap at y 185 lies
    // inside the hero's box, which spans 167 to 197.
    const auto states = Run("wait 1500\nkey 4\nwait 300\ntap 117 185\nwait 300\nstate\nkey Enter\nwait 300\n"
                            "key 3\nwait 300\ntap 117 185\nwait 300\nstate\nkey Enter\nwait 300\nstate\n"
                            "key Enter\nwait 1500\nstate\n");
    ASSERT_EQ(states.size(), 4u);
    EXPECT_TRUE(Has(states[0], "\"text\":\"X1\"")) << states[0];   // the knife: careful
    EXPECT_TRUE(Has(states[1], "\"text\":\"X30\"")) << states[1];
    EXPECT_TRUE(Has(states[2], "\"text\":\"X31\",\"label\":\"X6\"")) << states[2];
    EXPECT_TRUE(Has(states[2], "\"health\":0,")) << states[2];
    EXPECT_TRUE(Has(states[2], "\"currentScreen\":4,")) << states[2];
    EXPECT_TRUE(Has(states[2], "\"sounds\":[5]")) << states[2];
    EXPECT_TRUE(Has(states[2], "\"inventory\":[0,115,9,")) << states[2];   // the pot stays
    // The death line closes into the game-over screen's own text.
    EXPECT_TRUE(Has(states[3], "\"currentScreen\":4,")) << states[3];
    // Only the first letter of the text's name is compared, so any line of that table passes.
    EXPECT_TRUE(Has(states[3], "\"text\":\"S")) << states[3];
}

}  // namespace
