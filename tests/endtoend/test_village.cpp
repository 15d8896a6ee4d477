// Whole runs of the village inn, by taps and keys on 240x320. The game is
// saved from the prison cell through the abort question, and the saved
// record is then moved to the inn in chapter 4, the hero in his armour and
// holding the cooked fish; every run resumes from there. Played: the seat at
// the knight's table and his story, which ends in the shield's story screen
// in chapter 5; and the cooked fish swapped for the knight's chicken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "run_helpers.h"

namespace {

using replay::Answer;
using replay::RunsFromTheCell;
using replay::CLOSE;
using replay::Closes;
using replay::STATE;
using replay::Verb;
using replay::AT_CHAPTER;
using replay::AT_INVENTORY;
using replay::AT_OBJECT_STATES;
using replay::AT_PLAYER_X;
using replay::AT_PLAYER_Y;
using replay::AT_SCREEN;
using replay::AT_SCREEN_STEP;
using replay::EditTheSavedRecord;
using replay::Put;

std::string Text(const std::string& state) { return StateString(state, "text"); }
std::vector<int> Items(const std::string& state) { return StateItems(state); }
int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

constexpr int ROAST_CHICKEN = 22, COOKED_FISH = 24;

std::string Use(const int* p) { return Verb(p[0], p[1], false); }

// The item in inventory cell 1..4 used at a picture point.
std::string UseItem(int cell, const int* p) {
    return "tap " + std::to_string(96 + 37 * (cell - 1)) + " 259\nwait 100\ntap " + std::to_string(p[0]) + " " +
           std::to_string(p[1]) + "\nwait 300\n";
}

// Points of the inn (picture = display on 240x320).
namespace at {
constexpr int KNIGHT[] = {95, 60}, CHAIR[] = {18, 95};
}  // namespace at

// ---------------------------------------------------------------- the saved record

constexpr int32_t VILLAGE_INN = 21, GATE_OPEN = 4;
constexpr int ARMOR_WORN = 53;

// Moves the saved game to the inn, in armour, holding the cooked fish; false
// when the saved value is not found.
bool MoveTheSavedGameToTheInn(const std::string& dataFolder) {
    return EditTheSavedRecord(dataFolder, [](std::vector<uint8_t>& bytes, size_t record) {
        Put<int32_t>(bytes, record + AT_SCREEN, VILLAGE_INN);
        Put<int32_t>(bytes, record + AT_PLAYER_X, 172);
        Put<int32_t>(bytes, record + AT_PLAYER_Y, 148);
        for (size_t slot = 0; slot < 17; ++slot)
            Put<uint32_t>(bytes, record + AT_INVENTORY + 4 * slot, slot == 1 ? COOKED_FISH : 0);
        Put<int16_t>(bytes, record + AT_CHAPTER, GATE_OPEN);
        Put<int16_t>(bytes, record + AT_SCREEN_STEP, 0);
        Put<int16_t>(bytes, record + AT_OBJECT_STATES + 2 * ARMOR_WORN, 1);
    });
}

class VillageRuns : public RunsFromTheCell {
protected:
    void SetUp() override {
        SaveInTheCell();
        ASSERT_TRUE(MoveTheSavedGameToTheInn(folder.path + "/data"));
    }
};

// In armour the knight grants the seat; seated, the hero hears the story line
// by line, and its end enters the shield's story in chapter 5.
TEST_F(VillageRuns, TheKnightsTableLeadsToTheBlueCrystal) {
    const std::vector<std::string> s = Play(Use(at::CHAIR) + Answer(1) + STATE + CLOSE + STATE + CLOSE +
                                            Use(at::KNIGHT) + STATE + Closes(9) + STATE + CLOSE + STATE);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 21);
    EXPECT_EQ(Text(s[1]), "S46");
    EXPECT_EQ(Entry(s[1], 64), 3);
    EXPECT_EQ(Text(s[2]), "S50");
    EXPECT_EQ(StateField(s[2], "screenStep"), 1);
    EXPECT_EQ(StateField(s[2], "playerX"), 12);
    EXPECT_EQ(StateField(s[2], "playerY"), 103);
    EXPECT_EQ(Text(s[3]), "S30");
    EXPECT_EQ(Text(s[4]), "S39");
    EXPECT_EQ(Entry(s[4], 63), 11);
    EXPECT_EQ(StateField(s[5], "currentScreen"), 7);
    EXPECT_EQ(StateField(s[5], "chapter"), 5);
    EXPECT_EQ(Entry(s[5], 63), 12);
}

// The cooked fish offered, accepted, and the chicken in its place.
TEST_F(VillageRuns, TheCookedFishBuysTheKnightsChicken) {
    const std::vector<std::string> s =
        Play(UseItem(1, at::KNIGHT) + STATE + CLOSE + STATE + CLOSE + STATE);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(Items(s[0]), (std::vector<int>{COOKED_FISH}));
    EXPECT_EQ(Text(s[1]), "S100");
    EXPECT_EQ(Text(s[2]), "S101");
    EXPECT_EQ(Items(s[3]), (std::vector<int>{ROAST_CHICKEN}));
    EXPECT_EQ(Entry(s[3], 61), 2);
}

}  // namespace
