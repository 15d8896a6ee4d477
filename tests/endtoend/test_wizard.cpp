// Whole runs of the palace garden and the tool shed, by taps and keys on
// 240x320. The game is saved from the prison cell through the abort
// question, and the saved record is then moved to the garden or the
// wizard's house in chapter 8 with the things the place asks for. In the
// garden the maze map read on the maze opens the way to the shed, the wand
// turns the frog into the sword in the rock, the oilcan of lotion greases it,
// and two pulls take it. In the wizard's house the sword lifts the hat from
// the black crystal, and the shield screen brings the hero back in chapter 9.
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

constexpr int WIZARD_WAND = 98, FULL_OILCAN = 103, MAZE_MAP = 104, SWORD = 108;

std::string Use(const int* p) { return Verb(p[0], p[1], false); }

// Points of the garden (picture = display on 240x320), clear of the hero at
// the garden's start.
namespace at {
constexpr int ROCK[] = {220, 220}, SWORD[] = {204, 150}, MAZE[] = {60, 30}, MAZE_WAY[] = {169, 85};
constexpr int HAT[] = {130, 35};   // the wizard's house: above the wizard himself
}  // namespace at

// ---------------------------------------------------------------- the saved record

constexpr int16_t GREEN_CRYSTAL = 8;

// Moves the saved game to a place of the garden or the shed in chapter 8 with
// the given items; false when the saved value is not found.
bool MoveTheSavedGame(const std::string& dataFolder, Place place, const std::vector<uint32_t>& items) {
    return EditTheSavedRecord(dataFolder, [&](std::vector<uint8_t>& bytes, size_t record) {
        PutPlace(bytes, record, place, GREEN_CRYSTAL, items);
        // The garden's and the shed's progress starts from nothing.
        for (int entry = 207; entry <= 226; ++entry) Put<int16_t>(bytes, record + AT_OBJECT_STATES + 2 * entry, 0);
    });
}

class WizardRuns : public RunsFromTheCell {};

// The map read first (the way opens), then the frog turned into the sword,
// the sword greased and pulled out in two tries, and the way through the
// maze into the shed. The items are used from the last cell up, so that each
// one's cell stays where it was.
TEST_F(WizardRuns, TheGardenGivesTheSwordAndTheWayToTheShed) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {39, 154, 186}, {FULL_OILCAN, WIZARD_WAND, MAZE_MAP}));
    const std::vector<std::string> s = Play(
        Use(at::MAZE_WAY) + CLOSE + STATE +              // not known yet: the maze behind it
        UseItem(3, at::MAZE) + Closes(2) + STATE +       // the map read
        UseItem(2, at::ROCK) + Closes(3) + STATE +       // the frog's spell
        UseItem(1, at::SWORD) + Closes(2) + STATE +      // greased
        Use(at::SWORD) + CLOSE + STATE +                 // it barely moves
        Use(at::SWORD) + Closes(2) + STATE +             // out, and taken
        Use(at::MAZE_WAY) + STATE);
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 39);
    const long long start = StateField(s[0], "score");

    EXPECT_EQ(StateField(s[1], "currentScreen"), 39);
    EXPECT_EQ(Entry(s[1], 217), 0);

    EXPECT_EQ(Entry(s[2], 217), 1);
    EXPECT_EQ(Items(s[2]), (std::vector<int>{FULL_OILCAN, WIZARD_WAND}));
    EXPECT_EQ(StateField(s[2], "score"), start + 2);

    EXPECT_EQ(Entry(s[3], 212), 1);
    EXPECT_EQ(Items(s[3]), (std::vector<int>{FULL_OILCAN}));
    EXPECT_EQ(StateField(s[3], "score"), start + 5);

    EXPECT_EQ(Entry(s[4], 212), 3);
    EXPECT_TRUE(Items(s[4]).empty());
    EXPECT_EQ(StateField(s[4], "score"), start + 7);

    EXPECT_EQ(Entry(s[5], 212), 4);
    EXPECT_EQ(StateField(s[5], "score"), start + 8);

    EXPECT_EQ(Entry(s[6], 212), 7);
    EXPECT_EQ(Entry(s[6], 213), 2);
    EXPECT_EQ(Entry(s[6], 207), 1);
    EXPECT_EQ(Items(s[6]), (std::vector<int>{SWORD}));
    EXPECT_EQ(StateField(s[6], "score"), start + 10);

    EXPECT_EQ(StateField(s[7], "currentScreen"), 40);
}

// The sword on the hat: the second answer lifts it, three lines find and
// snatch the crystal, and after the shield screen's seven lines the hero is
// back in the house in chapter 9 with the sword still held.
TEST_F(WizardRuns, TheSwordLiftsTheHatFromTheBlackCrystal) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {38, 300, 300}, {SWORD}));
    const std::vector<std::string> s =
        Play(UseItem(1, at::HAT) + Answer(2) + STATE + Closes(3) + STATE + Closes(7) + STATE);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 38);
    const long long start = StateField(s[0], "score");
    EXPECT_EQ(Text(s[1]), "S88");
    EXPECT_EQ(StateField(s[2], "currentScreen"), 7);
    EXPECT_EQ(StateField(s[2], "chapter"), 9);
    EXPECT_EQ(Entry(s[2], 196), 4);
    EXPECT_EQ(StateField(s[3], "currentScreen"), 38);
    EXPECT_EQ(StateField(s[3], "chapter"), 9);
    EXPECT_EQ(Items(s[3]), (std::vector<int>{SWORD}));
    EXPECT_GE(StateField(s[3], "score"), start + 3);
}

}  // namespace
