// The executable's own options and the replay driver, seen from outside.
#include <gtest/gtest.h>

#include <climits>

#include "run_helpers.h"

namespace {

// The bad tap has only one coordinate and follows a valid state command, which would have printed
// a line if commands ran as they were read.
TEST(ReplayRuns, AMalformedLineStopsTheRunBeforeItStartsAndNamesTheLine) {
    TempFolder folder;
    RunResult r = RunGame(folder.path, "wait 10\nstate\ntap 5\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");   // nothing ran
}

TEST(ReplayRuns, ControlCharactersStopTheRunAndNameTheLine) {
    TempFolder folder;
    for (const char* replay : {"state\n\v\v\v\n", "state\n\f\n", "state\nkey\vEnter\n"}) {
        RunResult r = RunGame(folder.path, replay);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find("replay line 2: control character"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(ReplayRuns, AFolderGivenAsTheReplayIsRefused) {
    TempFolder folder;
    std::string cmd = std::string("'") + TARNHOLD_EXE + "' --headless --data-dir '" + folder.path + "/data' --replay '" +
                      folder.path + "' >'" + folder.path + "/out' 2>'" + folder.path + "/err'";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(ReadWhole(folder.path + "/err").find("the replay is a folder"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.path + "/data/registry"));
}

// The replay itself is valid, so the refusal comes from the options; a malformed replay also exits
// with 2, and the usage text tells the two apart.
TEST(ReplayRuns, BadOptionsAreRefusedWithCodeTwo) {
    TempFolder folder;
    for (const char* options : {"--display 240", "--dpi zero", "--bogus", "--scale 0"}) {
        RunResult r = RunGame(folder.path, "state\n", options);
        EXPECT_EQ(r.exitCode, 2) << options;
        EXPECT_NE(r.err.find("usage"), std::string::npos) << options;
    }
}

TEST(ReplayRuns, TheSameReplayGivesTheSameRunTwice) {
    // Separate folders keep files left by the first run from changing the second.
    TempFolder a, b;
    const std::string replay = "wait 500\nstate\nkey Down\nkey Enter\nwait 1500\ntap 120 160\nwait 700\nstate\n";
    RunResult first = RunGame(a.path, replay), second = RunGame(b.path, replay);
    EXPECT_EQ(first.exitCode, 0);
    // Without this, two runs that print nothing would compare equal.
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, second.out);
}

TEST(ReplayRuns, AShotIsTheDisplayOnePixelPerPixel) {
    TempFolder folder;
    for (const char* size : {"240x320", "320x240", "240x240", "320x320"}) {
        // Each pass reuses this path, but the sizes all differ, so a picture left from the pass
        // before would fail the size comparison.
        std::string file = folder.path + "/shot.png";
        RunResult r = RunGame(folder.path, "wait 100\nshot " + file + "\n", std::string("--display ") + size);
        EXPECT_EQ(r.exitCode, 0) << size;
        Picture p;
        ASSERT_TRUE(ReadPng(file, &p)) << size;
        EXPECT_EQ(std::to_string(p.width) + "x" + std::to_string(p.height), size);
    }
}

TEST(ReplayRuns, TheStateLineIsOneJsonObjectPerCommand) {
    TempFolder folder;
    RunResult r = RunGame(folder.path, "state\nwait 10\nstate\n");
    EXPECT_EQ(r.exitCode, 0);
    size_t lines = 0;
    // The step past each newline found keeps find from returning it again; two state commands give
    // two, and the wait adds none.
    for (size_t at = 0; (at = r.out.find('\n', at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 2u);
    EXPECT_EQ(r.out.front(), '{');
    EXPECT_NE(r.out.find("\"page\":"), std::string::npos);
    EXPECT_NE(r.out.find("\"screenWidth\":240"), std::string::npos);
    EXPECT_NE(r.out.find("\"messageBox\":null"), std::string::npos);
}

// A checksummed record with values at the limits (a score of INT_MAX, the
// hero at INT_MIN, a key-pointer step of INT_MAX) plays on: the values are
// kept as saved, the score saturates, and nothing overflows.
class ExtremeRecordRun : public replay::RunsFromTheCell {};

TEST_F(ExtremeRecordRun, ValuesAtTheLimitsPlayOnWithoutOverflow) {
    using namespace replay;
    SaveInTheCell();
    // The tunnel's yard before chapter 2 keeps the saved position: the hero's
    // marker is drawn from INT_MIN, and a tap tests his box there.
    ASSERT_TRUE(EditTheSavedRecord(folder.path + "/data", [](std::vector<uint8_t>& bytes, size_t record) {
        PutPlace(bytes, record, {11, INT32_MIN, INT32_MIN}, 1, {});
    }));
    const std::vector<std::string> yard = Play("tap 120 120\nwait 300\n" + STATE);
    ASSERT_EQ(yard.size(), 2u);
    EXPECT_EQ(StateField(yard[0], "currentScreen"), 11);
    EXPECT_EQ(StateField(yard[0], "playerX"), INT32_MIN);
    EXPECT_EQ(StateField(yard[1], "playerY"), INT32_MIN);
    // On the bridge: points earned at INT_MAX, and the key pointer moved by
    // a step of INT_MAX.
    ASSERT_TRUE(EditTheSavedRecord(folder.path + "/data", [](std::vector<uint8_t>& bytes, size_t record) {
        PutPlace(bytes, record, {18, INT32_MIN, INT32_MIN}, 4, {});
        Put<int32_t>(bytes, record + AT_SCORE, INT32_MAX);
        Put<int32_t>(bytes, record + 0x470, INT32_MAX);   // keyPointerStep
    }));
    const std::vector<std::string> s =
        Play(Verb(139, 87, false) + Answer(1) + CLOSE + Verb(157, 160, false) + Answer(1) + CLOSE + STATE +
             "key Right\nwait 50\nkey Down\nwait 50\nkey Left\nwait 50\nkey Up\nwait 50\nkey Right\nwait 50\n" +
             "key 1\nwait 300\n" + STATE);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 18);
    EXPECT_EQ(StateField(s[0], "score"), INT32_MAX);
    EXPECT_EQ(StateItems(s[1]), (std::vector<int>{15, 21}));   // the X and a fish: the game went on
    EXPECT_EQ(StateField(s[1], "score"), INT32_MAX);
    EXPECT_EQ(StateField(s[2], "keyPointerStep"), INT32_MAX);
}

}  // namespace
