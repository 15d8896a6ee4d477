// One long run by taps and keys on 240x320, from a game saved on the kingdom
// map in chapter 4 with nothing held, through every errand of chapter 4 in a
// single replay: the X and a fish from the bridge, the innkeeper's wish for
// an assistant, the fish cooked and traded for the knight's chicken, the
// small rocks that scare the fish off, the fisherman's rod and the trumpet,
// the lazy worker woken, hired and fed, the shield earned with him, the
// pickax found under the shield, the armour dug up at the marked spot and
// worn, and the seat at the knight's table whose story sets the blue crystal
// (chapter 5) and leads back to the kingdom map.
#include <gtest/gtest.h>

#include <vector>

#include "run_helpers.h"

namespace {

using namespace replay;

constexpr int X_MARK = 15, PICKAX = 16, ARMOR = 17, SMALL_ROCKS = 18, LAZY_WORKER = 19, TRUMPET = 20, FISH = 21;
constexpr int ROAST_CHICKEN = 22, SHIELD = 23, COOKED_FISH = 24, FISHING_ROD = 25;
constexpr int ARMOR_WORN = 53, WORKER_STATE = 55, INNKEEPER_STATE = 60;

std::string Use(const int* p) { return Verb(p[0], p[1], false); }

// Points of the screens played (picture = display on 240x320).
namespace at {
constexpr int MAP_BRIDGE[] = {144, 79}, MAP_WORKSITE[] = {204, 159}, MAP_INN[] = {55, 105};
constexpr int BRIDGE_DOWN[] = {123, 219}, RED_X[] = {139, 87}, BUCKET[] = {157, 160}, FISHERMAN[] = {185, 110};
constexpr int HOOK[] = {214, 174}, TRUMPET_IN_WATER[] = {20, 104};
constexpr int INN_OUT[] = {20, 215}, INNKEEPER[] = {215, 70}, KNIGHT[] = {95, 60}, CHAIR[] = {18, 95};
constexpr int TO_THE_MAP[] = {20, 111}, TO_THE_QUARRY[] = {219, 43}, WAGON[] = {120, 190};
constexpr int DIG_SPOT[] = {110, 90}, MARKER[] = {110, 92}, HERO_AT_THE_WORKSITE[] = {208, 180};
constexpr int QUARRY_OUT[] = {20, 175}, PILE[] = {24, 97}, WORKER[] = {170, 150};
}  // namespace at

class FullGameRun : public ::testing::Test {
protected:
    TempFolder folder;

    // A new game saved in the prison cell, moved to the kingdom map in
    // chapter 4 with nothing held.
    void SetUp() override {
        const std::string replay = "key 1\nwait 40\nkey Enter\nwait 300\n" + Closes(17) + STATE +
                                   "tap 41 306\nwait 300\n" + Answer(1);
        RunResult run = RunGame(folder.path, replay, "--display 240x320");
        ASSERT_EQ(StateLines(run).size(), 1u) << run.err;
        ASSERT_TRUE(EditTheSavedRecord(folder.path + "/data", [](std::vector<uint8_t>& bytes, size_t record) {
            PutPlace(bytes, record, {17, 250, 0}, 4, {});
        }));
    }
};

TEST_F(FullGameRun, ChapterFourFromTheKingdomMapToTheBlueCrystal) {
    using namespace at;
    std::string r = "wait 1500\n" + STATE;
    // The bridge: the X and a fish.
    r += Use(MAP_BRIDGE) + Use(RED_X) + Answer(1) + CLOSE + Use(BUCKET) + Answer(1) + CLOSE + STATE;
    // The inn: the innkeeper wants an assistant; the fish cooked, then traded.
    r += Use(BRIDGE_DOWN) + Use(MAP_INN) + Use(INNKEEPER) + Answer(1) + CLOSE + Use(INNKEEPER) + CLOSE +
         Use(INNKEEPER) + CLOSE + Use(INNKEEPER) + CLOSE + Use(INNKEEPER) + CLOSE + STATE;
    r += UseItem(2, INNKEEPER) + Closes(3) + STATE + UseItem(2, KNIGHT) + Closes(2) + STATE;
    // The quarry's small rocks; the bridge: the fish scared off, the rod, the trumpet.
    r += Use(INN_OUT) + Use(MAP_WORKSITE) + Use(TO_THE_QUARRY) + Use(PILE) + Answer(1) + CLOSE + STATE;
    r += Use(QUARRY_OUT) + Use(TO_THE_MAP) + Use(MAP_BRIDGE) + UseItem(3, HOOK) + Closes(3) + Use(FISHERMAN) +
         Answer(2) + Closes(2) + STATE + UseItem(3, TRUMPET_IN_WATER) + Closes(3) + STATE;
    // The quarry: the worker woken, offered the job and fed.
    r += Use(BRIDGE_DOWN) + Use(MAP_WORKSITE) + Use(TO_THE_QUARRY) + UseItem(3, WORKER) + Closes(2) + Use(WORKER) +
         Answer(3) + CLOSE + Use(WORKER) + CLOSE + Use(WORKER) + CLOSE + STATE + UseItem(2, WORKER) + Closes(2) + STATE;
    // The inn: the worker for the shield, and the shield's story.
    r += Use(QUARRY_OUT) + Use(TO_THE_MAP) + Use(MAP_INN) + UseItem(2, INNKEEPER) + Closes(4) + STATE + Closes(8) +
         STATE;
    // The worksite: the pickax under the shield, the X laid, the armour dug up and worn.
    r += Use(INN_OUT) + Use(MAP_WORKSITE) + UseItem(2, WAGON) + Closes(3) + STATE + UseItem(1, DIG_SPOT) + CLOSE +
         UseItem(2, MARKER) + Closes(3) + STATE + UseItem(2, HERO_AT_THE_WORKSITE) + Closes(2) + STATE + Closes(9) +
         STATE;
    // The knight's table: his story ends in the blue crystal.
    r += Use(MAP_INN) + Use(CHAIR) + Answer(1) + Closes(2) + Use(KNIGHT) + Closes(10) + STATE + Closes(8) + STATE;

    RunResult run = RunGame(folder.path, r, "--display 240x320");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> s = StateLines(run);
    ASSERT_EQ(s.size(), 18u) << run.err;
    const auto score = [&](size_t i) { return StateField(s[i], "score"); };
    const auto screen = [&](size_t i) { return StateField(s[i], "currentScreen"); };

    EXPECT_EQ(screen(0), 17);
    EXPECT_EQ(StateField(s[0], "chapter"), 4);
    EXPECT_EQ(score(0), 100);
    EXPECT_EQ(StateItems(s[1]), (std::vector<int>{X_MARK, FISH}));
    EXPECT_EQ(StateEntry(s[2], INNKEEPER_STATE), 2);
    EXPECT_EQ(StateItems(s[3]), (std::vector<int>{X_MARK, COOKED_FISH}));
    EXPECT_EQ(StateItems(s[4]), (std::vector<int>{X_MARK, ROAST_CHICKEN}));
    EXPECT_EQ(screen(5), 20);
    EXPECT_EQ(StateItems(s[5]), (std::vector<int>{X_MARK, ROAST_CHICKEN, SMALL_ROCKS}));
    EXPECT_EQ(StateItems(s[6]), (std::vector<int>{X_MARK, ROAST_CHICKEN, FISHING_ROD}));
    EXPECT_EQ(StateItems(s[7]), (std::vector<int>{X_MARK, ROAST_CHICKEN, TRUMPET}));
    EXPECT_EQ(StateEntry(s[8], WORKER_STATE), 9);
    EXPECT_EQ(StateItems(s[9]), (std::vector<int>{X_MARK, LAZY_WORKER}));
    EXPECT_EQ(StateEntry(s[9], WORKER_STATE), 10);
    // The shield's story of chapter 4, then back in the inn with the shield.
    EXPECT_EQ(screen(10), 7);
    EXPECT_EQ(screen(11), 21);
    EXPECT_EQ(StateItems(s[11]), (std::vector<int>{X_MARK, SHIELD}));
    EXPECT_EQ(StateEntry(s[11], INNKEEPER_STATE), 7);
    EXPECT_EQ(StateItems(s[12]), (std::vector<int>{X_MARK, SHIELD, PICKAX}));
    EXPECT_EQ(StateItems(s[13]), (std::vector<int>{SHIELD, ARMOR}));
    // The armour's story, which ends on the kingdom map with the armour worn.
    EXPECT_EQ(screen(14), 6);
    EXPECT_EQ(screen(15), 17);
    EXPECT_EQ(StateEntry(s[15], ARMOR_WORN), 1);
    EXPECT_EQ(StateItems(s[15]), (std::vector<int>{SHIELD}));
    EXPECT_EQ(StateField(s[15], "chapter"), 4);
    // The knight's story: the shield's screen in chapter 5, then the map.
    EXPECT_EQ(screen(16), 7);
    EXPECT_EQ(StateField(s[16], "chapter"), 5);
    EXPECT_EQ(screen(17), 17);
    EXPECT_EQ(StateField(s[17], "chapter"), 5);
    EXPECT_EQ(score(17), 129);
}

}  // namespace
