// Whole runs outside and inside the palace, by taps and keys on 240x320.
// The game is saved from the prison cell through the abort question, and the
// saved record is then moved outside the palace in chapter 9 with the sword
// sharpened: the red juice stains the wall, the shield in the gap opens the
// gate, the way in leads to the hall, and the sharp sword on the brother
// starts the duel.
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

constexpr int SHIELD = 23, RED_JUICE = 101, SHARP_SWORD = 109;


// Points outside and inside the palace (picture = display on 240x320),
// clear of the hero at each screen's start and of the other hotspots.
namespace at {
constexpr int WALL[] = {60, 30}, RIGHT_ROCK[] = {155, 150}, WAY_IN[] = {118, 95}, BROTHER[] = {200, 130};
}  // namespace at

// ---------------------------------------------------------------- the saved record

constexpr int16_t BLACK_CRYSTAL = 9;

// Moves the saved game to a place outside the palace in chapter 9 with the
// given items and the sword sharpened; false when the saved value is not
// found.
bool MoveTheSavedGame(const std::string& dataFolder, Place place, const std::vector<uint32_t>& items) {
    return EditTheSavedRecord(dataFolder, [&](std::vector<uint8_t>& bytes, size_t record) {
        PutPlace(bytes, record, place, BLACK_CRYSTAL, items);
        // The palace's progress starts from nothing; the garden's sword is sharp.
        for (int entry = 199; entry <= 230; ++entry) Put<int16_t>(bytes, record + AT_OBJECT_STATES + 2 * entry, 0);
        Put<int16_t>(bytes, record + AT_OBJECT_STATES + 2 * 207, 2);
    });
}

class PalaceRuns : public RunsFromTheCell {};

// The items are used from the last cell up, so that each one's cell stays
// where it was.
TEST_F(PalaceRuns, TheShieldOpensTheGateAndTheSwordStartsTheDuel) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {41, 116, 194}, {SHARP_SWORD, SHIELD, RED_JUICE}));
    const std::vector<std::string> s = Play(
        UseAt(at::WAY_IN) + CLOSE + STATE +                 // the gate shut: far too big
        UseItem(3, at::WALL) + Closes(3) + STATE +        // the tantrum, the juice, the mess
        UseItem(2, at::RIGHT_ROCK) + Closes(3) + STATE +  // the shield fits, the squeak, the gate opens
        UseAt(at::WAY_IN) + STATE +                         // into the palace
        UseItem(1, at::BROTHER) + Closes(4) + STATE);     // the four lines, then the duel
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 41);
    const long long start = StateField(s[0], "score");

    EXPECT_EQ(StateField(s[1], "currentScreen"), 41);
    EXPECT_EQ(Entry(s[1], 199), 0);
    EXPECT_EQ(StateField(s[1], "score"), start);

    EXPECT_EQ(Entry(s[2], 206), 2);
    EXPECT_EQ(Items(s[2]), (std::vector<int>{SHARP_SWORD, SHIELD}));
    EXPECT_EQ(StateField(s[2], "score"), start + 3);

    EXPECT_EQ(Entry(s[3], 199), 2);
    EXPECT_EQ(Entry(s[3], 201), 3);
    EXPECT_EQ(Items(s[3]), (std::vector<int>{SHARP_SWORD}));
    EXPECT_EQ(StateField(s[3], "score"), start + 8);

    EXPECT_EQ(StateField(s[4], "currentScreen"), 42);

    EXPECT_EQ(StateField(s[5], "currentScreen"), 102);
    EXPECT_EQ(Items(s[5]), (std::vector<int>{SHARP_SWORD}));
    EXPECT_EQ(StateField(s[5], "score"), start + 12);
}

}  // namespace
