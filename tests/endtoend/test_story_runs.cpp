// Whole runs of the story: a new game through the intro into the prison
// cell, a death on a story screen with the continue, both endings through
// the credits with a score that makes the table and one that does not, and
// a name typed with keys and one with taps. Runs that begin on a story
// screen use story_start, the game with a prepared record.
#include <gtest/gtest.h>

#include <sstream>

#include "run_helpers.h"

namespace {

// The raw JSON of a member up to the next member (good enough for short
// strings, null and the high-score array).
std::string Member(const std::string& state, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = state.find(key);
    if (at == std::string::npos) return "missing";
    const size_t from = at + key.size();
    int depth = 0;
    size_t end = from;
    for (; end < state.size(); ++end) {
        const char c = state[end];
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') {
            if (depth == 0) break;
            --depth;
        }
        if (c == ',' && depth == 0) break;
    }
    return state.substr(from, end - from);
}

// The game opened on a story screen with the record prepared so.
struct Start {
    int screen, score, health, chapter, fifth;
};

RunResult RunStory(const std::string& folder, const Start& start, const std::string& replay,
                   const std::string& options = "") {
    const std::string replayFile = folder + "/replay.txt", outFile = folder + "/out.txt";
    std::ofstream(replayFile) << replay;
    std::ostringstream cmd;
    cmd << "'" << STORY_START_EXE << "' " << start.screen << ' ' << start.score << ' ' << start.health << ' '
        << start.chapter << ' ' << start.fifth << " --headless " << options << " --data-dir '" << folder << "/data' --replay '"
        << replayFile << "' >'" << outFile << "' 2>&1";
    const int status = std::system(cmd.str().c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadWhole(outFile);
    return r;
}

// Each key pressed, then a short wait for the game to act on it.
std::string Keys(std::initializer_list<const char*> keys, int waitMs = 30) {
    std::string out;
    for (const char* key : keys) out += std::string("key ") + key + "\nwait " + std::to_string(waitMs) + "\n";
    return out;
}
std::string Enters(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "key Enter\nwait 100\n";
    return out;
}

const char DEFAULT_TABLE[] = R"([["Suzar",62],["Merrow",54],["Tallis",48],["Brannoc",36],["Ilsa",23]])";

TEST(StoryRun, NewGamePlaysTheIntroIntoThePrisonCell) {
    TempFolder folder;
    // English, then New game on the menu; the intro's lines are closed with
    // Enter, the wake-up question answered first 2 (Down twice picks it),
    // then 1.
    std::string replay = "key 1\nwait 100\nkey Enter\nwait 200\nstate\n" + Enters(8) + "state\n" +
                         Keys({"Down", "Enter"}, 100) + "state\n" + "key Enter\nwait 100\nstate\n" +
                         "key Enter\nwait 100\n" + Enters(8) + "state\n";
    const RunResult run = RunGame(folder.path, replay);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(StateField(states[0], "page"), 1);
    EXPECT_EQ(StateField(states[0], "currentScreen"), 1);
    EXPECT_EQ(StateField(states[0], "chapter"), 1);
    EXPECT_EQ(Member(states[0], "text"), "\"S0\"");
    EXPECT_EQ(Member(states[1], "choice"), R"({"prompt":"S8","answers":["S9","S10"]})");
    EXPECT_EQ(Member(states[2], "text"), "\"S12\"");   // get up, and the question again
    EXPECT_EQ(Member(states[3], "choice"), R"({"prompt":"S8","answers":["S9","S10"]})");
    EXPECT_EQ(StateField(states[3], "score"), 0);
    EXPECT_EQ(StateField(states[4], "currentScreen"), 10);
    EXPECT_EQ(StateField(states[4], "chapter"), 2);
    EXPECT_EQ(StateField(states[4], "score"), 1);
    EXPECT_EQ(StateField(states[4], "screenStep"), 0);
    EXPECT_EQ(StateField(states[4], "page"), 1);
}

TEST(StoryRun, DeathOnTheGuardsLashingAndTheContinue) {
    TempFolder folder;
    const std::string replay = "state\n" + Enters(2) + "state\n" + Enters(3) + "state\n" + Enters(1) + "state\n" +
                               Enters(1) + "state\n";
    const RunResult run = RunStory(folder.path, {3, 5, 1, 2, 23}, replay);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(StateField(states[0], "currentScreen"), 3);
    EXPECT_EQ(StateField(states[1], "currentScreen"), 4);   // no line of its own before game over
    EXPECT_EQ(StateField(states[1], "health"), 3);
    EXPECT_EQ(StateField(states[1], "score"), 0);
    EXPECT_EQ(Member(states[2], "choice"), R"({"prompt":"S7","answers":["S8","S9"]})");
    EXPECT_EQ(StateField(states[2], "overlay"), 0);          // 5 does not beat 23
    EXPECT_EQ(Member(states[3], "text"), "\"S10\"");
    EXPECT_EQ(StateField(states[4], "page"), 1);
    EXPECT_EQ(StateField(states[4], "currentScreen"), 10);
    EXPECT_EQ(StateField(states[4], "chapter"), 2);
    EXPECT_EQ(StateField(states[4], "health"), 3);
    EXPECT_EQ(Member(states[4], "highScores"), DEFAULT_TABLE);
}

TEST(StoryRun, FirstEndingWithAGoodScoreTakesANameTypedWithKeysThenRollsTheCredits) {
    TempFolder folder;
    // On the keyboard (cursor on "h"): to the clear key and clear, to shift
    // and on, "H", shift off, "i", then down to Save.
    const std::string typing =
        Keys({"Up", "Up", "Right", "Right", "Right", "Right", "Right", "Right", "Enter", "Down", "Down", "Left",
              "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Enter", "Right",
              "Right", "Right", "Right", "Right", "Right", "Enter", "Left", "Left", "Left", "Left", "Left", "Left",
              "Enter", "Up", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Enter", "Down",
              "Down", "Down", "Down"});
    const std::string replay = Enters(11) + "state\nshot " + folder.path + "/keyboard.png\n" + typing +
                               "key Enter\nwait 200\nstate\n" + Enters(2) + "wait 45000\nstate\nkey Escape\nwait 200\n"
                               "state\n";
    const RunResult run = RunStory(folder.path, {104, 100, 3, 9, 23}, replay);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(StateField(states[0], "page"), 3);
    EXPECT_EQ(StateField(states[0], "overlay"), 1);
    EXPECT_EQ(StateField(states[1], "page"), 1);
    EXPECT_EQ(StateField(states[1], "overlay"), 0);
    EXPECT_EQ(Member(states[1], "text"), "\"S12\"");
    EXPECT_EQ(Member(states[1], "highScores"),
              R"([["Hi",100],["Suzar",62],["Merrow",54],["Tallis",48],["Brannoc",36]])");
    EXPECT_EQ(StateField(states[1], "lastInsertedRank"), 0);
    EXPECT_EQ(StateField(states[2], "score"), 100);          // the ending keeps the score
    EXPECT_EQ(StateField(states[3], "page"), 2);             // the roll closed: the high scores
    EXPECT_EQ(StateField(states[3], "score"), 0);

    // The keyboard as it opened: the red cursor mark on "h", the name of the
    // entry written last in red in the name field.
    Picture shot;
    ASSERT_TRUE(ReadPng(folder.path + "/keyboard.png", &shot));
    const int kr = 150 + 56;
    EXPECT_EQ(shot.At(128, kr + 40), 0xFF0000u);
    bool redName = false;
    for (int y = 150 + 27; y < 150 + 55; ++y)
        for (int x = 18; x < 120; ++x) {
            // Red ink, however the glyph edges are smoothed.
            const uint32_t p = shot.At(x, y);
            redName = redName || ((p >> 16) == 0xFF && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100);
        }
    EXPECT_TRUE(redName);
}

TEST(StoryRun, SecondEndingWithAScoreEqualToTheFifthGoesStraightToTheCredits) {
    TempFolder folder;
    std::string replay;
    for (int i = 0; i < 14; ++i) replay += "key Enter\nwait 100\nstate\n";
    replay += "wait 45000\nkey Escape\nwait 200\nstate\n";
    const RunResult run = RunStory(folder.path, {105, 23, 3, 9, 23}, replay);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 15u);
    for (const std::string& state : states) EXPECT_EQ(StateField(state, "overlay"), 0);
    EXPECT_EQ(Member(states[9], "text"), "\"S12\"");    // now the score
    EXPECT_EQ(Member(states[10], "text"), "\"S13\"");   // a poor one
    EXPECT_EQ(Member(states[12], "text"), "\"S15\"");
    EXPECT_EQ(Member(states[13], "text"), "null");      // the credits
    EXPECT_EQ(StateField(states[14], "page"), 2);
    EXPECT_EQ(Member(states[14], "highScores"), DEFAULT_TABLE);
}

TEST(StoryRun, GameOverWithAGoodScoreTakesANameTypedWithTapsThenEndsOnTheHighScores) {
    TempFolder folder;
    // 240x320: the keyboard at y 150, its key rows at 206. The name field
    // tapped selects "Ilsa"; "b" replaces it; "o", "b"; Save.
    const std::string replay = Enters(2) + "state\ntap 100 180\nwait 50\ntap 115 261\nwait 50\ntap 178 231\n"
                               "wait 50\ntap 115 261\nwait 50\ntap 40 300\nwait 100\nstate\n" +
                               Keys({"Down", "Enter"}, 100) + "state\n" + Enters(1) + "state\n";
    const RunResult run = RunStory(folder.path, {4, 50, 0, 4, 23}, replay);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> states = StateLines(run);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(StateField(states[0], "overlay"), 1);
    EXPECT_EQ(Member(states[0], "highScores"), DEFAULT_TABLE);
    EXPECT_EQ(Member(states[1], "highScores"),
              R"([["Suzar",62],["Merrow",54],["bob",50],["Tallis",48],["Brannoc",36]])");
    EXPECT_EQ(Member(states[1], "choice"), R"({"prompt":"S7","answers":["S8","S9"]})");
    EXPECT_EQ(Member(states[2], "text"), "\"S11\"");
    EXPECT_EQ(StateField(states[3], "page"), 2);
    EXPECT_EQ(StateField(states[3], "currentScreen"), 4);   // declining leaves the record for Continue
}

// The keyboard on every layout: at y 150 on 240x320 and at y 70 on the
// others, with the cursor mark on "h"; the strip right of the dialog black
// on the wide layouts.
TEST(StoryRun, TheNameKeyboardStandsWhereTheLayoutPutsIt) {
    const struct {
        const char* display;
        int keyboardTop;
        bool blackRight;
    } layouts[] = {{"240x320", 150, false}, {"320x240", 70, true}, {"240x240", 70, false}, {"320x320", 70, true}};
    for (const auto& layout : layouts) {
        TempFolder folder;
        const std::string replay = Enters(2) + "state\nshot " + folder.path + "/keyboard.png\n";
        const RunResult run = RunStory(folder.path, {4, 50, 0, 4, 23}, replay, std::string("--display ") + layout.display);
        ASSERT_EQ(run.exitCode, 0) << run.out;
        ASSERT_EQ(StateLines(run).size(), 1u);
        EXPECT_EQ(StateField(StateLines(run)[0], "overlay"), 1) << layout.display;
        Picture shot;
        ASSERT_TRUE(ReadPng(folder.path + "/keyboard.png", &shot)) << layout.display;
        const int markY = layout.keyboardTop + 56 + 37;
        EXPECT_EQ(shot.At(128, markY + 3), 0xFF0000u) << layout.display;
        EXPECT_EQ(shot.At(125, markY), 0x000000u) << layout.display;   // the mark's black border
        if (layout.blackRight) {
            EXPECT_EQ(shot.At(300, 20), 0x000000u) << layout.display;
        }
    }
}

}  // namespace
