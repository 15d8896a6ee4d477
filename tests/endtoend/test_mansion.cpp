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

using namespace replay;

std::vector<int> Items(const std::string& state) { return StateItems(state); }
int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

constexpr int HOLY_WATER = 26, VINEGAR_SOLUTION = 27, ACID = 28, BELT = 29, SHEET = 31, GREEN_APPLE = 32;

std::string Use(const int* p) { return Verb(p[0], p[1], false); }

// Points of the two temple screens (picture = display on 240x320).
namespace at {
constexpr int BOWL[] = {20, 90}, BELT[] = {71, 191}, CANDLES[] = {18, 200}, TO_THE_FRONT[] = {220, 105};
constexpr int PRIEST[] = {120, 100}, LUNCH[] = {43, 200}, BOX[] = {130, 225}, INTO_THE_TEMPLE[] = {20, 92};
}  // namespace at

// ---------------------------------------------------------------- the saved record

constexpr int32_t TEMPLE_INSIDE = 25, RED_CRYSTAL = 6;

// Moves the saved game inside the temple with the given items; false when the
// saved value is not found.
bool MoveTheSavedGame(const std::string& dataFolder, const std::vector<uint32_t>& items) {
    return EditTheSavedRecord(dataFolder, [&](std::vector<uint8_t>& bytes, size_t record) {
        PutPlace(bytes, record, {TEMPLE_INSIDE, 160, 198}, RED_CRYSTAL, items);
    });
}

class TempleRuns : public RunsFromTheCell {};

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
