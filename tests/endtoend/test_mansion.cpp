// A whole run of the temple and its front, by taps and keys on 240x320. The
// game is saved from the prison cell through the abort question, and the
// saved record is then moved inside the temple in chapter 6 with the bed
// sheet; the run resumes from there. Played: the holy water taken, the
// sleeping man's belt unbuckled, the priest tied up with it so that his box
// opens, the vinegar-wine poured into the holy water, the lunch swapped for
// the sheet and the green apple found, and back inside the solution boiled
// into acid over the candles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "run_helpers.h"

namespace {

std::vector<int> Items(const std::string& state) { return StateItems(state); }
int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

constexpr int HOLY_WATER = 26, VINEGAR_SOLUTION = 27, ACID = 28, BELT = 29, SHEET = 31, GREEN_APPLE = 32;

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

// Points of the two temple screens (picture = display on 240x320).
namespace at {
constexpr int BOWL[] = {20, 90}, BELT[] = {71, 191}, CANDLES[] = {18, 200}, TO_THE_FRONT[] = {220, 105};
constexpr int PRIEST[] = {120, 100}, LUNCH[] = {43, 200}, BOX[] = {130, 225}, INTO_THE_TEMPLE[] = {20, 92};
}  // namespace at

// ---------------------------------------------------------------- the saved record

// The record's fields, at their places in the saved value.
constexpr size_t GAME_STATUS_SIZE = 1140;
constexpr size_t AT_SCORE = 0x24, AT_SCREEN = 0x2c, AT_PLAYER_X = 0x30, AT_PLAYER_Y = 0x34, AT_INVENTORY = 0x38;
constexpr size_t AT_CHAPTER = 0x7c, AT_SCREEN_STEP = 0x7e;
constexpr int32_t TEMPLE_INSIDE = 25, RED_CRYSTAL = 6;

uint32_t Checksum(const std::vector<uint8_t>& bytes, size_t length) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < length; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

template <typename T>
void Put(std::vector<uint8_t>& bytes, size_t at, T value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Moves the saved game inside the temple with the given items; false when the
// saved value is not found.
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
    Put<int32_t>(bytes, record + AT_SCREEN, TEMPLE_INSIDE);
    Put<int32_t>(bytes, record + AT_PLAYER_X, 160);
    Put<int32_t>(bytes, record + AT_PLAYER_Y, 198);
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

class TempleRuns : public ::testing::Test {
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

TEST_F(TempleRuns, TheBeltTheWineAndTheSheetMakeAcidAndAnApple) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {SHEET}));
    const std::vector<std::string> s = Play(
        Use(at::BOWL) + Answer(3) + Closes(2) + STATE +          // 1 the holy water
        Use(at::BELT) + Answer(1) + Closes(2) + STATE +          // 2 the belt
        Use(at::TO_THE_FRONT) + STATE +                          // 3 the temple front
        UseItem(3, at::PRIEST) + CLOSE + STATE +                 // 4 the priest tied up
        Use(at::BOX) + Answer(1) + Closes(2) + STATE +           // 5 the box open
        UseItem(2, at::BOX) + Closes(2) + STATE +                // 6 the vinegar solution
        UseItem(1, at::LUNCH) + Closes(5) + STATE +              // 7 the apple
        Use(at::INTO_THE_TEMPLE) + UseItem(1, at::CANDLES) + Closes(2) + STATE);   // 8 the acid
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 25);
    EXPECT_EQ(Items(s[0]), (std::vector<int>{SHEET}));
    const long long start = StateField(s[0], "score");

    EXPECT_EQ(Items(s[1]), (std::vector<int>{SHEET, HOLY_WATER}));
    EXPECT_EQ(Entry(s[1], 76), 4);
    EXPECT_EQ(Items(s[2]), (std::vector<int>{SHEET, HOLY_WATER, BELT}));
    EXPECT_EQ(Entry(s[2], 80), 5);
    EXPECT_EQ(StateField(s[2], "score"), start);

    EXPECT_EQ(StateField(s[3], "currentScreen"), 26);
    EXPECT_EQ(StateField(s[3], "playerX"), 182);
    EXPECT_EQ(Items(s[4]), (std::vector<int>{SHEET, HOLY_WATER}));
    EXPECT_EQ(Entry(s[4], 82), 4);
    EXPECT_EQ(StateField(s[4], "score"), start + 5);

    EXPECT_EQ(Entry(s[5], 85), 4);
    EXPECT_EQ(StateField(s[5], "score"), start + 8);
    EXPECT_EQ(Items(s[6]), (std::vector<int>{SHEET, VINEGAR_SOLUTION}));
    EXPECT_EQ(StateField(s[6], "score"), start + 11);
    EXPECT_EQ(Items(s[7]), (std::vector<int>{VINEGAR_SOLUTION, GREEN_APPLE}));
    EXPECT_EQ(Entry(s[7], 83), 3);
    EXPECT_EQ(StateField(s[7], "score"), start + 16);

    EXPECT_EQ(StateField(s[8], "currentScreen"), 25);
    EXPECT_EQ(Items(s[8]), (std::vector<int>{GREEN_APPLE, ACID}));
    EXPECT_EQ(StateField(s[8], "score"), start + 19);
}

}  // namespace
