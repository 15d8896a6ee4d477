// The screen turning in the middle of a game: the window follows the new
// display and the game lays itself out for it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "run_helpers.h"

namespace {

// From the first start, through the intro into the prison cell.
std::string IntoTheCell() {
    std::string r = "wait 200\nkey 1\nwait 300\ntap 40 35\nwait 500\n";
    for (int i = 0; i < 8; ++i) r += "key Enter\nwait 300\n";
    r += "tap 60 175\nwait 300\ntap 60 175\nwait 300\n";
    for (int i = 0; i < 13; ++i) r += "key Enter\nwait 300\n";
    return r;
}

size_t ColoursIn(const Picture& p, int left, int top, int right, int bottom) {
    std::set<uint32_t> colours;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) colours.insert(p.At(x, y));
    return colours.size();
}

TEST(Rotation, TheCellIsLaidOutAgainWithItsPanelBesideThePicture) {
    TempFolder folder;
    std::string wide = folder.path + "/wide.png", tall = folder.path + "/tall.png";
    RunResult r = RunGame(folder.path, IntoTheCell() + "state\ndisplay 320x240\nwait 500\nstate\nshot " + wide +
                                           "\ndisplay 240x320\nwait 500\nshot " + tall + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_NE(r.out.find("\"currentScreen\":10"), std::string::npos) << "the replay reaches the cell";
    EXPECT_NE(r.out.find("\"layout\":2,\"screenWidth\":320,\"screenHeight\":240"), std::string::npos) << r.out;
    Picture p;
    ASSERT_TRUE(ReadPng(wide, &p));
    ASSERT_EQ(p.width, 320);
    // The side panel is drawn, not left as the blank of the turned screen.
    EXPECT_GT(ColoursIn(p, 240, 0, 320, 240), 8u);
    ASSERT_TRUE(ReadPng(tall, &p));
    ASSERT_EQ(p.height, 320);
    EXPECT_GT(ColoursIn(p, 0, 240, 240, 320), 8u);   // and below the picture again
}

}  // namespace
