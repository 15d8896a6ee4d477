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

std::string Text(const std::string& state) { return StateString(state, "text"); }
std::vector<int> Items(const std::string& state) { return StateItems(state); }
int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

constexpr int SHOVEL = 4, MENDED_PICKAX = 44, STONES = 59, STONE_BALL = 60, TRIANGULAR_STONE = 61, RED_APPLE = 64;

const std::string STATE = "state\n";
const std::string CLOSE = "key Enter\nwait 300\n";

// The tap on the picture, then the Look or Use icon drawn beside it.
std::string Verb(int x, int y, bool look) {
    const bool right = x > 120, lower = y >= 121;
    const int ix = right ? x - 10 : x + 10;
    const int iy = lower ? (look ? y - 30 : y - 15) : (look ? y + 10 : y + 25);
    return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\ntap " + std::to_string(ix) + " " +
           std::to_string(iy) + "\nwait 300\n";
}
std::string Use(const int* p) { return Verb(p[0], p[1], false); }

// The item in inventory cell 1..8 used at a picture point.
std::string UseItem(int cell, const int* p) {
    const int cx = 96 + 37 * ((cell - 1) % 4), cy = cell <= 4 ? 259 : 296;
    return "tap " + std::to_string(cx) + " " + std::to_string(cy) + "\nwait 100\ntap " + std::to_string(p[0]) + " " +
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

// Points of the two screens (picture = display on 240x320).
namespace at {
constexpr int APPLE[] = {66, 59}, GRAVE[] = {50, 140}, TO_THE_INNER[] = {215, 221};
constexpr int DOOR[] = {105, 125}, BACK[] = {20, 159};
}  // namespace at

// ---------------------------------------------------------------- the saved record

// The record's fields, at their places in the saved value.
constexpr size_t GAME_STATUS_SIZE = 1140;
constexpr size_t AT_SCORE = 0x24, AT_SCREEN = 0x2c, AT_PLAYER_X = 0x30, AT_PLAYER_Y = 0x34, AT_INVENTORY = 0x38;
constexpr size_t AT_CHAPTER = 0x7c, AT_SCREEN_STEP = 0x7e, AT_OBJECT_STATES = 0x80;
constexpr int32_t CEMETERY = 27, RED_CRYSTAL = 6;
constexpr int STALAGMITE = 142;

uint32_t Checksum(const std::vector<uint8_t>& bytes, size_t length) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

template <typename T>
void Put(std::vector<uint8_t>& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Moves the saved game to the cemetery with the given items and the
// stalagmite read; false when the saved value is not found.
bool MoveTheSavedGame(const std::string& dataFolder, const std::vector<uint32_t>& items) {
    std::string file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder))
        if (entry.path().extension() == ".reg") file = entry.path().string();
    if (file.empty()) return false;
    const std::string whole = ReadWhole(file);
    std::vector<uint8_t> bytes(whole.begin(), whole.end());
    // The value's name in UTF-16, then its type and size, then the record.
    std::vector<uint8_t> name;
    for (char c : std::string("GameStatus")) {
        name.push_back(static_cast<uint8_t>(c));
        name.push_back(0);
    }
    auto found = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    if (found == bytes.end()) return false;
    const size_t record = static_cast<size_t>(found - bytes.begin()) + name.size() + 8;
    if (record + GAME_STATUS_SIZE + 4 > bytes.size()) return false;
    Put<int32_t>(bytes, record + AT_SCREEN, CEMETERY);
    Put<int32_t>(bytes, record + AT_PLAYER_X, 160);
    Put<int32_t>(bytes, record + AT_PLAYER_Y, 236);
    Put<int32_t>(bytes, record + AT_SCORE, 100);
    for (size_t slot = 0; slot < 17; ++slot)
        Put<uint32_t>(bytes, record + AT_INVENTORY + 4 * slot, slot >= 1 && slot <= items.size() ? items[slot - 1] : 0);
    Put<int16_t>(bytes, record + AT_CHAPTER, RED_CRYSTAL);
    Put<int16_t>(bytes, record + AT_SCREEN_STEP, 0);
    Put<int16_t>(bytes, record + AT_OBJECT_STATES + 2 * STALAGMITE, 4);
    Put<uint32_t>(bytes, bytes.size() - 4, Checksum(bytes, bytes.size() - 4));
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  static_cast<std::streamsize>(bytes.size()));
    return true;
}

class CemeteryRuns : public ::testing::Test {
protected:
    TempFolder folder;

    // A new game into the prison cell, saved through the abort question.
    void SaveInTheCell() {
        const std::string replay = "key 1\nwait 40\nkey Enter\nwait 300\n" + Closes(17) + STATE +
                                   "tap 41 306\nwait 300\n" + Answer(1);
        RunResult run = RunGame(folder.path, replay, "--display 240x320");
        const std::vector<std::string> s = StateLines(run);
        ASSERT_EQ(s.size(), 1u) << run.err;
        ASSERT_EQ(StateField(s[0], "currentScreen"), 10);
    }

    std::vector<std::string> Play(const std::string& replay) {
        RunResult run = RunGame(folder.path, "wait 1500\n" + STATE + replay, "--display 240x320");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return StateLines(run);
    }
};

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

}  // namespace
