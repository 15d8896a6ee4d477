// A whole run of the cemetery and the inner cemetery, by taps and keys on
// 240x320. The game is saved from the prison cell through the abort
// question, and the saved record is then moved to the cemetery in chapter 6,
// with the stalagmite's inscription read and the things the two screens ask
// for (the little stones, the mended pickax, the stone ball and the
// triangular stone). Played: the apple knocked down, the door's two locks
// opened and the shovel taken, then the grave broken open and dug up, and
// the yellow crystal that sets chapter 7 and opens the shield screen.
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

std::string Text(const std::string& state) { return StateString(state, "text"); }
std::vector<int> Items(const std::string& state) { return StateItems(state); }
int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

constexpr int SHOVEL = 4, MENDED_PICKAX = 44, STONES = 59, STONE_BALL = 60, TRIANGULAR_STONE = 61, RED_APPLE = 64;

std::string Use(const int* p) { return Verb(p[0], p[1], false); }

// Points of the two screens (picture = display on 240x320).
namespace at {
constexpr int APPLE[] = {66, 59}, GRAVE[] = {50, 140}, TO_THE_INNER[] = {215, 221};
constexpr int DOOR[] = {105, 125}, BACK[] = {20, 159};
}  // namespace at

// ---------------------------------------------------------------- the saved record

constexpr int32_t CEMETERY = 27, MINE_CAVE = 33, RED_CRYSTAL = 6;
constexpr int STALAGMITE = 142, MINE_GOLD = 146, GRAVE = 158;
constexpr int GOLD = 63;

// Moves the saved game to the cemetery with the given items and the
// stalagmite read (and the mine cave's gold broken off, or not yet); false
// when the saved value is not found.
bool MoveTheSavedGame(const std::string& dataFolder, const std::vector<uint32_t>& items, bool goldTaken = true) {
    return EditTheSavedRecord(dataFolder, [&](std::vector<uint8_t>& bytes, size_t record) {
        PutPlace(bytes, record, {CEMETERY, 160, 236}, RED_CRYSTAL, items);
        Put<int16_t>(bytes, record + AT_OBJECT_STATES + 2 * STALAGMITE, 4);
        Put<int16_t>(bytes, record + AT_OBJECT_STATES + 2 * MINE_GOLD, goldTaken ? 3 : 0);
    });
}

class CemeteryRuns : public RunsFromTheCell {};

// The apple, the shovel from behind the door with two locks, and the grave
// dug open for the yellow crystal.
TEST_F(CemeteryRuns, TheShovelFromTheInnerCemeteryDigsUpTheYellowCrystal) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {STONES, MENDED_PICKAX, STONE_BALL, TRIANGULAR_STONE}));
    const std::vector<std::string> s = Play(
        UseItem(1, at::APPLE) + CLOSE + STATE +                              // the apple knocked down
        Use(at::TO_THE_INNER) + STATE +                                      // into the inner cemetery
        UseItem(2, at::DOOR) + CLOSE + UseItem(2, at::DOOR) + CLOSE + STATE +   // ball, then triangle
        Use(at::DOOR) + Closes(2) + STATE +                                  // the door opened, the shovel
        Use(at::BACK) + STATE +                                              // back to the cemetery
        UseItem(1, at::GRAVE) + Closes(2) + STATE +                          // the stone broken
        UseItem(2, at::GRAVE) + Closes(3) + STATE +                          // the grave dug
        Use(at::GRAVE) + STATE + CLOSE + STATE);                             // the crystal
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 27);
    const long long start = StateField(s[0], "score");

    EXPECT_EQ(Items(s[1]), (std::vector<int>{MENDED_PICKAX, STONE_BALL, TRIANGULAR_STONE, RED_APPLE}));
    EXPECT_EQ(Entry(s[1], 157), 2);
    EXPECT_EQ(StateField(s[1], "score"), start + 1);

    EXPECT_EQ(StateField(s[2], "currentScreen"), 28);
    EXPECT_EQ(Entry(s[3], 154), 4);
    EXPECT_EQ(Items(s[3]), (std::vector<int>{MENDED_PICKAX, RED_APPLE}));
    EXPECT_EQ(StateField(s[3], "score"), start + 5);

    EXPECT_EQ(Entry(s[4], 154), 7);
    EXPECT_EQ(Items(s[4]), (std::vector<int>{MENDED_PICKAX, RED_APPLE, SHOVEL}));
    EXPECT_EQ(StateField(s[4], "score"), start + 7);

    EXPECT_EQ(StateField(s[5], "currentScreen"), 27);
    EXPECT_EQ(Entry(s[6], 158), 2);
    EXPECT_EQ(Items(s[6]), (std::vector<int>{RED_APPLE, SHOVEL}));
    EXPECT_EQ(Entry(s[7], 158), 3);
    EXPECT_EQ(Items(s[7]), (std::vector<int>{RED_APPLE}));
    EXPECT_EQ(StateField(s[7], "score"), start + 12);

    EXPECT_EQ(Text(s[8]), "S17");
    EXPECT_EQ(StateField(s[8], "score"), start + 13);
    EXPECT_EQ(StateField(s[9], "currentScreen"), 7);
    EXPECT_EQ(StateField(s[9], "chapter"), 7);
    EXPECT_EQ(Entry(s[9], 158), 5);
}

// The gold in the mine cave comes only from the mended pickax: breaking the
// grave's stone before the gold is broken off leaves the pickax with the
// hero, and the gold can still be had with it.
TEST_F(CemeteryRuns, ThePickaxBreaksTheStoneAndStaysWhileTheGoldIsStillInTheMine) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {MENDED_PICKAX, SHOVEL}, false));
    const std::vector<std::string> s = Play(UseItem(1, at::GRAVE) + Closes(2) + STATE +   // the stone broken
                                            UseItem(2, at::GRAVE) + Closes(3) + STATE +   // the grave dug
                                            "tap 41 306\nwait 300\n" + Answer(1));       // saved through the abort
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(Entry(s[1], GRAVE), 2);
    EXPECT_EQ(Items(s[1]), (std::vector<int>{MENDED_PICKAX, SHOVEL}));
    EXPECT_EQ(Entry(s[2], GRAVE), 3);
    EXPECT_EQ(Items(s[2]), (std::vector<int>{MENDED_PICKAX}));
    // In the mine cave the kept pickax breaks off the gold.
    ASSERT_TRUE(EditTheSavedRecord(folder.path + "/data", [](std::vector<uint8_t>& bytes, size_t record) {
        PutPlace(bytes, record, {MINE_CAVE, 110, 188}, RED_CRYSTAL, {MENDED_PICKAX});
    }));
    const std::vector<std::string> cave = Play(UseItem(1, 20, 137) + Closes(2) + STATE);
    ASSERT_EQ(cave.size(), 2u);
    EXPECT_EQ(StateField(cave[0], "currentScreen"), MINE_CAVE);
    EXPECT_EQ(Entry(cave[1], MINE_GOLD), 3);
    EXPECT_EQ(Items(cave[1]), (std::vector<int>{MENDED_PICKAX, GOLD}));
}

}  // namespace
