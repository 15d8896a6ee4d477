// Whole runs of the woods, by taps and keys on 240x320. The game is saved
// from the prison cell through the abort question, and the saved record is
// then moved to the woods entrance in chapter 7 with the mouse and the magic
// box's saw: the mouse chases the elephant away, the way into the woods
// opens, the saw cuts the sticks, and the rope ladder takes the hero up and
// down again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "run_helpers.h"

namespace {

using namespace replay;

std::vector<int> Items(const std::string& state) { return StateItems(state); }
int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

constexpr int MOUSE = 75, SAW = 76, STICKS = 87;


// ---------------------------------------------------------------- the saved record

constexpr int16_t YELLOW_CRYSTAL = 7;

// Moves the saved game to a place of the woods in chapter 7 with the given
// items; false when the saved value is not found.
bool MoveTheSavedGame(const std::string& dataFolder, Place place, const std::vector<uint32_t>& items) {
    return EditTheSavedRecord(dataFolder, [&](std::vector<uint8_t>& bytes, size_t record) {
        PutPlace(bytes, record, place, YELLOW_CRYSTAL, items);
        // The woods' progress starts from nothing.
        for (int entry = 163; entry <= 190; ++entry) Put<int16_t>(bytes, record + AT_OBJECT_STATES + 2 * entry, 0);
    });
}

class WoodsRuns : public RunsFromTheCell {};

// Points of the two screens (picture = display on 240x320), clear of the
// hero at each screen's start.
namespace at {
constexpr int ELEPHANT[] = {60, 200}, WAY_IN[] = {25, 211};
constexpr int WOOD[] = {175, 230}, LADDER[] = {70, 150};
}  // namespace at

// The mouse on the elephant, the way in, the saw on the wood (from the last
// cell up, so that the saw keeps its cell), and up and down the ladder.
TEST_F(WoodsRuns, TheMouseOpensTheWayInAndTheSawCutsTheSticks) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {36, 156, 164}, {SAW, MOUSE}));
    const std::vector<std::string> s = Play(
        UseAt(at::WAY_IN) + Closes(3) + STATE +                  // the elephant still there: its greeting
        UseItem(2, at::ELEPHANT) + Closes(3) + STATE +          // the mouse: the elephant flees
        UseAt(at::WAY_IN) + STATE +                               // into the woods
        UseItem(1, at::WOOD) + Closes(1) + STATE +              // the sticks
        UseAt(at::LADDER) + CLOSE + STATE +                       // up the ladder
        UseAt(at::LADDER) + CLOSE + STATE);                       // and down again
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 36);
    const long long start = StateField(s[0], "score");

    EXPECT_EQ(StateField(s[1], "currentScreen"), 36);
    EXPECT_EQ(Entry(s[1], 163), 0);
    EXPECT_EQ(Entry(s[1], 175), 1);

    EXPECT_EQ(Entry(s[2], 175), 11);
    EXPECT_EQ(Entry(s[2], 163), 1);
    EXPECT_EQ(Items(s[2]), (std::vector<int>{SAW}));
    EXPECT_EQ(StateField(s[2], "score"), start + 3);

    EXPECT_EQ(StateField(s[3], "currentScreen"), 37);
    EXPECT_EQ(StateField(s[3], "screenStep"), 0);

    EXPECT_EQ(Entry(s[4], 186), 3);
    EXPECT_EQ(Items(s[4]), (std::vector<int>{STICKS}));
    EXPECT_EQ(StateField(s[4], "score"), start + 5);

    EXPECT_EQ(StateField(s[5], "screenStep"), 1);
    EXPECT_EQ(StateField(s[5], "playerX"), 61);
    EXPECT_EQ(StateField(s[6], "screenStep"), 0);
    EXPECT_EQ(StateField(s[6], "playerX"), 112);
    EXPECT_EQ(StateField(s[6], "currentScreen"), 37);
}

}  // namespace
