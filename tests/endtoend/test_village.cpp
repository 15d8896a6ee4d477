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

std::string Text(const std::string& state) { return StateString(state, "text"); }
std::vector<int> Items(const std::string& state) { return StateItems(state); }
int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

constexpr int ROAST_CHICKEN = 22, COOKED_FISH = 24;

const std::string STATE = "state\n";
const std::string CLOSE = "key Enter\nwait 300\n";

// The tap on the picture, then the Use icon drawn beside it.
std::string Use(const int* p) {
    const bool right = p[0] > 120, lower = p[1] >= 121;
    const int ix = right ? p[0] - 10 : p[0] + 10, iy = lower ? p[1] - 15 : p[1] + 25;
    return "tap " + std::to_string(p[0]) + " " + std::to_string(p[1]) + "\nwait 100\ntap " + std::to_string(ix) +
           " " + std::to_string(iy) + "\nwait 300\n";
}

// The item in inventory cell 1..4 used at a picture point.
std::string UseItem(int cell, const int* p) {
    return "tap " + std::to_string(96 + 37 * (cell - 1)) + " 259\nwait 100\ntap " + std::to_string(p[0]) + " " +
           std::to_string(p[1]) + "\nwait 300\n";
}

std::string Answer(int n) {
    std::string r;
    for (int i = 1; i < n; ++i) r += "key Down\nwait 50\n";
    return r + "key Enter\nwait 300\n";
}

std::string Closes(int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += CLOSE;
    return r;
}

// Points of the inn (picture = display on 240x320).
namespace at {
constexpr int KNIGHT[] = {95, 60}, CHAIR[] = {18, 95};
}  // namespace at

// ---------------------------------------------------------------- the saved record

constexpr size_t GAME_STATUS_SIZE = 1140;
constexpr size_t AT_SCREEN = 0x2c, AT_PLAYER_X = 0x30, AT_PLAYER_Y = 0x34, AT_INVENTORY = 0x38;
constexpr size_t AT_CHAPTER = 0x7c, AT_SCREEN_STEP = 0x7e, AT_OBJECT_STATES = 0x80;
constexpr int32_t VILLAGE_INN = 21, GATE_OPEN = 4;
constexpr int ARMOR_WORN = 53;

uint32_t Checksum(const std::vector<uint8_t>& bytes, size_t length) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

template <typename T>
void Put(std::vector<uint8_t>& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Moves the saved game to the inn, in armour, holding the cooked fish; false
// when the saved value is not found.
bool MoveTheSavedGameToTheInn(const std::string& dataFolder) {
    std::string file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
        if (entry.path().extension() == ".reg") file = entry.path().string();
    if (file.empty()) return false;
    const std::string whole = ReadWhole(file);
    std::vector<uint8_t> bytes(whole.begin(), whole.end());
    std::vector<uint8_t> name;
    for (char c : std::string("GameStatus")) {
        name.push_back(static_cast<uint8_t>(c));
        name.push_back(0);
    }
    auto found = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    if (found == bytes.end()) return false;
    const size_t record = static_cast<size_t>(found - bytes.begin()) + name.size() + 8;
    if (record + GAME_STATUS_SIZE + 4 > bytes.size()) return false;
    Put<int32_t>(bytes, record + AT_SCREEN, VILLAGE_INN);
    Put<int32_t>(bytes, record + AT_PLAYER_X, 172);
    Put<int32_t>(bytes, record + AT_PLAYER_Y, 148);
    for (size_t slot = 0; slot < 17; ++slot)
        Put<uint32_t>(bytes, record + AT_INVENTORY + 4 * slot, slot == 1 ? COOKED_FISH : 0);
    Put<int16_t>(bytes, record + AT_CHAPTER, GATE_OPEN);
    Put<int16_t>(bytes, record + AT_SCREEN_STEP, 0);
    Put<int16_t>(bytes, record + AT_OBJECT_STATES + 2 * ARMOR_WORN, 1);
    Put<uint32_t>(bytes, bytes.size() - 4, Checksum(bytes, bytes.size() - 4));
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  static_cast<std::streamsize>(bytes.size()));
    return true;
}

class VillageRuns : public ::testing::Test {
protected:
    TempFolder folder;

    void SetUp() override {
        const std::string replay = "key 1\nwait 40\nkey Enter\nwait 300\n" + Closes(17) + STATE +
                                   "tap 41 306\nwait 300\n" + Answer(1);
        RunResult run = RunGame(folder.path, replay, "--display 240x320");
        const std::vector<std::string> s = StateLines(run);
        ASSERT_EQ(s.size(), 1u) << run.err;
        ASSERT_TRUE(MoveTheSavedGameToTheInn(folder.path + "/data"));
    }

    std::vector<std::string> Play(const std::string& replay) {
        RunResult run = RunGame(folder.path, "wait 1500\n" + STATE + replay, "--display 240x320");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return StateLines(run);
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
