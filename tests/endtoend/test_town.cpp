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

using namespace replay;

std::string Text(const std::string& state) { return StateString(state, "text"); }
std::vector<int> Items(const std::string& state) { return StateItems(state); }
int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

constexpr int ROPE = 7, PICKAX_HEAD = 42, STEEL_SCREW = 53, COW_BUCKET = 56, BUCKET_OF_WATER = 57, GOLD = 63;

std::string Use(const int* p) { return Verb(p[0], p[1], false); }

// Points of the two screens (picture = display on 240x320).
namespace at {
constexpr int SMITH[] = {90, 100}, FLOWERS[] = {225, 120}, LAZY_MAN[] = {185, 110}, WATER[] = {200, 225};
constexpr int TO_THE_CENTRE[] = {220, 165}, BRUNETTE[] = {27, 85};
}  // namespace at

// ---------------------------------------------------------------- the saved record

constexpr int32_t TOWN_ENTRANCE = 29, RED_CRYSTAL = 6;

// Moves the saved game to the town entrance with the given items; false when
// the saved value is not found.
bool MoveTheSavedGame(const std::string& dataFolder, const std::vector<uint32_t>& items) {
    return EditTheSavedRecord(dataFolder, [&](std::vector<uint8_t>& bytes, size_t record) {
        PutPlace(bytes, record, {TOWN_ENTRANCE, 120, 190}, RED_CRYSTAL, items);
    });
}

class TownRuns : public RunsFromTheCell {};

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
