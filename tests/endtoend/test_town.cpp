// Whole runs of the town entrance and the town centre, by taps and keys on
// 240x320. The game is saved from the prison cell through the abort
// question, and the saved record is then moved to the town entrance in
// chapter 6 with the things the town asks for (the steel screw and the cow's
// bucket, or the gold); every run resumes from there. Played: the screw
// traded for the pickax head, the soil dug with the head (which stays held),
// the bucket filled in the running water, the flowers watered and the
// lazy man's thanks to the rope; and the gold that takes the brunette into
// the back room.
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

constexpr int ROPE = 7, PICKAX_HEAD = 42, STEEL_SCREW = 53, COW_BUCKET = 56, BUCKET_OF_WATER = 57, GOLD = 63;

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
constexpr int SMITH[] = {90, 100}, FLOWERS[] = {225, 120}, LAZY_MAN[] = {185, 110}, WATER[] = {200, 225};
constexpr int TO_THE_CENTRE[] = {220, 165}, BRUNETTE[] = {27, 85};
}  // namespace at

// ---------------------------------------------------------------- the saved record

// The record's fields, at their places in the saved value.
constexpr size_t GAME_STATUS_SIZE = 1140;
constexpr size_t AT_SCORE = 0x24, AT_SCREEN = 0x2c, AT_PLAYER_X = 0x30, AT_PLAYER_Y = 0x34, AT_INVENTORY = 0x38;
constexpr size_t AT_CHAPTER = 0x7c, AT_SCREEN_STEP = 0x7e;
constexpr int32_t TOWN_ENTRANCE = 29, RED_CRYSTAL = 6;

uint32_t Checksum(const std::vector<uint8_t>& bytes, size_t length) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

template <typename T>
void Put(std::vector<uint8_t>& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Moves the saved game to the town entrance with the given items; false when
// the saved value is not found.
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
    Put<int32_t>(bytes, record + AT_SCREEN, TOWN_ENTRANCE);
    Put<int32_t>(bytes, record + AT_PLAYER_X, 120);
    Put<int32_t>(bytes, record + AT_PLAYER_Y, 190);
    Put<int32_t>(bytes, record + AT_SCORE, 100);
    for (size_t slot = 0; slot < 17; ++slot)
        Put<uint32_t>(bytes, record + AT_INVENTORY + 4 * slot, slot >= 1 && slot <= items.size() ? items[slot - 1] : 0);
    Put<int16_t>(bytes, record + AT_CHAPTER, RED_CRYSTAL);
    Put<int16_t>(bytes, record + AT_SCREEN_STEP, 0);
    Put<uint32_t>(bytes, bytes.size() - 4, Checksum(bytes, bytes.size() - 4));
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  static_cast<std::streamsize>(bytes.size()));
    return true;
}

class TownRuns : public ::testing::Test {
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

// The screw for the head, the head into the soil, the bucket filled and
// poured, and the lazy man's thanks in three lines before the rope.
TEST_F(TownRuns, TheFlowersEarnTheLazyMansRope) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {STEEL_SCREW, COW_BUCKET}));
    const std::vector<std::string> s = Play(
        UseItem(1, at::SMITH) + Closes(4) + STATE +           // the screw traded: bucket, head
        UseItem(2, at::FLOWERS) + CLOSE + STATE +             // the soil dug, the head kept
        UseItem(1, at::WATER) + CLOSE + STATE +               // the bucket filled: head, full bucket
        UseItem(2, at::FLOWERS) + Closes(2) + STATE +         // watered: head, empty bucket
        Use(at::LAZY_MAN) + Answer(1) + STATE + Closes(3) + STATE);
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 29);
    EXPECT_EQ(Items(s[0]), (std::vector<int>{STEEL_SCREW, COW_BUCKET}));
    const long long start = StateField(s[0], "score");

    EXPECT_EQ(Items(s[1]), (std::vector<int>{COW_BUCKET, PICKAX_HEAD}));
    EXPECT_EQ(Entry(s[1], 112), 4);
    EXPECT_EQ(Entry(s[1], 113), 2);
    EXPECT_EQ(StateField(s[1], "score"), start + 4);

    EXPECT_EQ(Items(s[2]), (std::vector<int>{COW_BUCKET, PICKAX_HEAD}));
    EXPECT_EQ(Entry(s[2], 119), 3);
    EXPECT_EQ(StateField(s[2], "score"), start + 6);

    EXPECT_EQ(Items(s[3]), (std::vector<int>{PICKAX_HEAD, BUCKET_OF_WATER}));
    EXPECT_EQ(Items(s[4]), (std::vector<int>{PICKAX_HEAD, COW_BUCKET}));
    EXPECT_EQ(Entry(s[4], 118), 2);
    EXPECT_EQ(Entry(s[4], 119), 4);
    EXPECT_EQ(StateField(s[4], "score"), start + 9);

    EXPECT_EQ(Text(s[5]), "S58");
    EXPECT_EQ(Items(s[6]), (std::vector<int>{PICKAX_HEAD, COW_BUCKET, ROPE}));
    EXPECT_EQ(Entry(s[6], 118), 6);
    EXPECT_EQ(Entry(s[6], 119), 9);
    EXPECT_EQ(StateField(s[6], "score"), start + 12);
}

// On to the town centre, where the gold takes the brunette into the back
// room: the story screen follows, and she remembers it.
TEST_F(TownRuns, TheGoldLeadsTheBrunetteIntoTheBackRoom) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {GOLD}));
    const std::vector<std::string> s =
        Play(Use(at::TO_THE_CENTRE) + STATE + UseItem(1, at::BRUNETTE) + STATE + CLOSE + STATE);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(StateField(s[1], "currentScreen"), 30);
    EXPECT_EQ(StateField(s[1], "playerX"), 100);
    EXPECT_EQ(Text(s[2]), "S77");
    EXPECT_EQ(StateField(s[2], "score"), StateField(s[1], "score") + 5);
    EXPECT_EQ(StateField(s[3], "currentScreen"), 9);
    EXPECT_EQ(Entry(s[3], 121), 2);
}

}  // namespace
