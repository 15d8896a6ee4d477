// The game page through whole headless runs: the intro's lines follow one
// another by the text clock, and the prison cell stands where each layout
// puts the location picture.
#include <gtest/gtest.h>

#include <string>

#include "../endtoend/run_helpers.h"

namespace {

// Language, then New Game on the main menu.
const std::string NEW_GAME = "key 1\nwait 200\nkey Down\nkey Enter\nwait 100\n";

std::string Field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = line.find(key);
    if (at == std::string::npos) return "";
    const size_t from = at + key.size();
    size_t to = from;
    if (line[from] == '"') {
        to = line.find('"', from + 1) + 1;
    } else {
        while (to < line.size() && line[to] != ',' && line[to] != '}') ++to;
    }
    return line.substr(from, to - from);
}

std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = out.find('\n', from)) != std::string::npos; from = at + 1) lines.push_back(out.substr(from, at - from));
    return lines;
}

TEST(PageReplay, TheIntroLinesFollowEachOtherByTheTextClock) {
    TempFolder folder;
    const RunResult r = RunGame(folder.path, NEW_GAME + "state\nwait 6000\nstate\n", "--display 320x320");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Field(lines[0], "page"), "1");
    EXPECT_EQ(Field(lines[0], "currentScreen"), "1");
    EXPECT_EQ(Field(lines[0], "currentMusic"), "39");
    const std::string first = Field(lines[0], "text"), later = Field(lines[1], "text");
    EXPECT_NE(first, "null");
    EXPECT_NE(later, "null");
    EXPECT_NE(first, later);
}

TEST(PageReplay, ThePrisonCellStandsAtTheLayoutsPictureOrigin) {
    std::string replay = NEW_GAME;
    for (int i = 0; i < 40; ++i) replay += "key Enter\nwait 300\n";
    Picture wide, narrow;
    for (const char* display : {"320x320", "240x320"}) {
        TempFolder folder;
        const RunResult r = RunGame(folder.path, replay + "state\nshot " + folder.path + "/shot.png\n",
                                    std::string("--display ") + display);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(Field(r.out, "currentScreen"), "10") << display;
        EXPECT_EQ(Field(r.out, "currentMusic"), "13") << display;
        EXPECT_EQ(Field(r.out, "playerX"), "117") << display;
        ASSERT_TRUE(ReadPng(folder.path + "/shot.png", std::string(display) == "320x320" ? &wide : &narrow));
    }
    // The top of the picture (above the marker, the icons and the pointer).
    int differing = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 240; ++x) differing += wide.At(x + 40, y) != narrow.At(x, y);
    EXPECT_EQ(differing, 0);
    // The side borders on 320x320 are the same bitmap on both sides.
    int borderDiffering = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 40; ++x) borderDiffering += wide.At(x, y) != wide.At(x + 280, y);
    EXPECT_EQ(borderDiffering, 0);
}

}  // namespace
