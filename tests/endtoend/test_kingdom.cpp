// Whole runs of the kingdom map, the gate bridge and the worksite, by taps
// and keys on 240x320, from a game saved on the kingdom map in chapter 4
// (played there from a new game through the prison and the castle): the
// places the chapter still keeps shut, the red X and a fish from the bridge,
// the lazy worker's hint heard in full, the fisherman who keeps his rod while
// the fish bite, the X laid on the worksite's ground and taken back, and the
// kick at the rock that costs a point of health.
#include <gtest/gtest.h>

#include <array>

#include <vector>

#include "run_helpers.h"

namespace {

using namespace replay;

// ---------------------------------------------------------------- reading the state lines

std::string Text(const std::string& state) { return StateString(state, "text"); }
std::string Label(const std::string& state) { return StateString(state, "label"); }
std::vector<int> Items(const std::string& state) { return StateItems(state); }
int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

// ---------------------------------------------------------------- playing by taps and keys

constexpr int X_MARK = 15, FISH = 21;

std::string Look(const int* p) { return Verb(p[0], p[1], true); }
std::string Use(const int* p) { return Verb(p[0], p[1], false); }

// Points of the three screens (picture = display on 240x320).
namespace at {
constexpr int MAP_BRIDGE[] = {144, 79}, MAP_WORKSITE[] = {204, 159}, MAP_TEMPLE[] = {100, 115};
constexpr int MAP_WIZARD[] = {175, 46}, MAP_NOWHERE[] = {225, 110};
constexpr int BRIDGE_DOWN[] = {123, 219}, RED_X[] = {139, 87}, BUCKET[] = {157, 160}, FISHERMAN[] = {185, 110};
constexpr int WORKER[] = {75, 130};
constexpr int TO_THE_MAP[] = {20, 111}, DIG_SPOT[] = {110, 90}, MARKER[] = {110, 92}, ROCK[] = {50, 150};
}  // namespace at

class KingdomRuns : public SavedGameRuns {
protected:
    // The game saved on the kingdom map; every run of the test resumes from there.
    void SetUp() override {
        const std::string s = SaveAfter(NewGameToTheKingdomMap());
        ASSERT_EQ(StateField(s, "currentScreen"), 17);
        ASSERT_EQ(StateField(s, "chapter"), 4);
        ASSERT_TRUE(Items(s).empty());
        startScore = StateField(s, "score");
    }

    std::vector<std::string> Play(const std::string& replay) { return Resume(replay); }

    long long startScore = 0;
};

// The map in chapter 4: the temple and the wizard refuse with their own
// lines, a tap beside the places with the map's; the bridge is open.
TEST_F(KingdomRuns, TheMapKeepsTheLaterPlacesShutInChapterFour) {
    const std::vector<std::string> s = Play(Use(at::MAP_TEMPLE) + STATE + CLOSE + Use(at::MAP_WIZARD) + STATE +
                                            CLOSE + Use(at::MAP_NOWHERE) + STATE + CLOSE + Use(at::MAP_BRIDGE) +
                                            STATE);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(Text(s[0]), "S8");
    EXPECT_EQ(StateField(s[0], "currentScreen"), 17);
    EXPECT_EQ(Text(s[1]), "S26");
    EXPECT_EQ(Text(s[2]), "S32");
    EXPECT_EQ(StateField(s[3], "currentScreen"), 18);
    EXPECT_EQ(StateField(s[3], "playerX"), 120);
    EXPECT_EQ(StateField(s[3], "playerY"), 152);
    EXPECT_EQ(StateField(s[3], "score"), startScore);
}

// On the bridge: the X and a fish taken (+2 each), the worker's hint in
// three lines, the rod refused while the fish bite, the fish offered to the
// worker; then down to the map and on to the worksite.
TEST_F(KingdomRuns, TheBridgeGivesTheXAndAFishAndTheWorkersHint) {
    const std::vector<std::string> s = Play(
        Use(at::MAP_BRIDGE) + Use(at::RED_X) + Answer(1) + STATE + CLOSE + STATE + Use(at::BUCKET) + Answer(1) +
        CLOSE + STATE + Use(at::WORKER) + Answer(3) + STATE + CLOSE + STATE + CLOSE + STATE + CLOSE + STATE +
        Use(at::FISHERMAN) + Answer(2) + STATE + CLOSE + UseItem(2, at::WORKER) + STATE + CLOSE +
        Use(at::BRIDGE_DOWN) + Use(at::MAP_WORKSITE) + STATE);
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(Text(s[0]), "S5");
    EXPECT_EQ(Entry(s[0], 69), 2);
    EXPECT_EQ(Items(s[1]), (std::vector<int>{X_MARK}));
    EXPECT_EQ(Entry(s[1], 69), 3);
    EXPECT_EQ(StateField(s[1], "score"), startScore + 2);
    EXPECT_EQ(Items(s[2]), (std::vector<int>{X_MARK, FISH}));
    EXPECT_EQ(Entry(s[2], 70), 3);
    EXPECT_EQ(StateField(s[2], "score"), startScore + 4);
    // The hint: three speaker lines, and the worker back at 1.
    EXPECT_EQ(Label(s[3]), "S49");
    EXPECT_EQ(Text(s[3]), "S52");
    EXPECT_EQ(Text(s[4]), "S53");
    EXPECT_EQ(Entry(s[4], 74), 3);
    EXPECT_EQ(Text(s[5]), "S54");
    EXPECT_EQ(Entry(s[5], 74), 1);
    EXPECT_EQ(Text(s[6]), "null");
    EXPECT_EQ(Entry(s[6], 74), 1);
    // No rod while they bite.
    EXPECT_EQ(Label(s[7]), "S21");
    EXPECT_EQ(Text(s[7]), "S23");
    EXPECT_EQ(Entry(s[7], 71), 0);
    EXPECT_EQ(Text(s[8]), "S58");
    EXPECT_EQ(Items(s[8]), (std::vector<int>{X_MARK, FISH}));
    EXPECT_EQ(StateField(s[9], "currentScreen"), 19);
    EXPECT_EQ(StateField(s[9], "playerX"), 208);
    EXPECT_EQ(StateField(s[9], "playerY"), 180);
    EXPECT_EQ(StateField(s[9], "score"), startScore + 4);
}

// At the worksite: the X laid where the ground is tapped, looked at and taken
// back after the question; the kick at the rock costs a point of health; the
// way back leads to the map.
TEST_F(KingdomRuns, TheWorksiteTakesTheXAndGivesItBack) {
    const std::vector<std::string> s = Play(
        Use(at::MAP_BRIDGE) + Use(at::RED_X) + Answer(1) + CLOSE + Use(at::BRIDGE_DOWN) + Use(at::MAP_WORKSITE) +
        UseItem(1, at::DIG_SPOT) + STATE + CLOSE + STATE + Look(at::MARKER) + STATE + CLOSE + Use(at::MARKER) +
        Answer(1) + STATE + CLOSE + STATE + Use(at::ROCK) + Answer(2) + STATE + CLOSE + Use(at::TO_THE_MAP) + STATE);
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(Text(s[0]), "S37");
    // The marker's corner is 13 left of and 7 above the tap.
    EXPECT_EQ(Entry(s[1], 51), 97);
    EXPECT_EQ(Entry(s[1], 52), 83);
    EXPECT_EQ(Entry(s[1], 46), 2);
    EXPECT_TRUE(Items(s[1]).empty());
    EXPECT_EQ(Text(s[2]), "S1");
    EXPECT_EQ(Text(s[3]), "S5");
    EXPECT_EQ(Entry(s[3], 52), 0);
    EXPECT_EQ(Items(s[4]), (std::vector<int>{X_MARK}));
    EXPECT_EQ(Entry(s[4], 51), 0);
    EXPECT_EQ(Text(s[5]), "S34");
    EXPECT_EQ(StateField(s[5], "health"), 2);
    EXPECT_EQ(StateField(s[6], "currentScreen"), 17);
}

// The worksite's corner where the marker lies once taken back: without a
// marker on the ground it answers for what is drawn there, the same on a
// fresh entry and after the marker has been taken back within the visit.
TEST_F(KingdomRuns, TheCornerAnswersTheSameWithoutTheMarkerBeforeAndAfter) {
    const std::string corner = Look(std::array<int, 2>{4, 4}.data()) + STATE + CLOSE +
                               Look(std::array<int, 2>{10, 8}.data()) + STATE + CLOSE +
                               Look(std::array<int, 2>{26, 18}.data()) + STATE + CLOSE;
    const std::vector<std::string> s = Play(
        Use(at::MAP_BRIDGE) + Use(at::RED_X) + Answer(1) + CLOSE + Use(at::BRIDGE_DOWN) + Use(at::MAP_WORKSITE) +
        corner + UseItem(1, at::DIG_SPOT) + CLOSE + Use(at::MARKER) + Answer(1) + CLOSE + STATE + corner);
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(Items(s[3]), (std::vector<int>{X_MARK}));   // laid and taken back
    EXPECT_EQ(Entry(s[3], 51), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(Text(s[i]), "null") << i << s[i];
        EXPECT_EQ(Text(s[4 + i]), Text(s[i])) << i;
    }
}

// The window closed while the take-back's line shows: the game is saved with
// the marker off the ground but not yet given; the next start gives it back,
// and it can be laid again.
TEST_F(KingdomRuns, AMarkerTakenBackAsTheWindowClosesComesBackAtTheNextStart) {
    const std::vector<std::string> s = Play(
        Use(at::MAP_BRIDGE) + Use(at::RED_X) + Answer(1) + CLOSE + Use(at::BRIDGE_DOWN) + Use(at::MAP_WORKSITE) +
        UseItem(1, at::DIG_SPOT) + CLOSE + Use(at::MARKER) + Answer(1) + STATE + "close\n");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(Text(s[0]), "S5");
    const std::vector<std::string> again = Play(STATE + UseItem(1, at::DIG_SPOT) + CLOSE + STATE);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(StateField(again[0], "currentScreen"), 19);
    EXPECT_EQ(Items(again[0]), (std::vector<int>{X_MARK}));
    EXPECT_EQ(Entry(again[0], 51), 0);
    EXPECT_TRUE(Items(again[1]).empty());
    EXPECT_EQ(Entry(again[1], 51), 97);
    EXPECT_EQ(Entry(again[1], 52), 83);
}

}  // namespace
