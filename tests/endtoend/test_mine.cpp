// Whole runs of the town end, the mine entrance and the mine cave, by taps
// and keys on 240x320. The game is saved from the prison cell through the
// abort question, and the saved record is then moved to the place in chapter
// 6 with the things the place asks for; every run resumes from there. Played
// at the town end: the cow's bucket, the oiled torch, the dung wedge and the
// hen. At the entrance: the screw greased and taken, the dynamite fished out
// of the well, dried in the pothole under the glass, placed and blown, and
// the burning torch that lights the way in. In the cave: the writing cleaned
// and read, the cart levered up on a stone for the triangular stone, the
// stick freed from the rocks and the gold broken off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "run_helpers.h"

namespace {

using namespace replay;

std::string Text(const std::string& state) { return StateString(state, "text"); }
std::vector<int> Items(const std::string& state) { return StateItems(state); }
int Entry(const std::string& state, int entry) { return StateEntry(state, entry); }

constexpr int STICK = 43, MENDED_PICKAX = 44, LIT_TORCH = 47, OILED_TORCH = 49, BLUE_GLASS = 50, CRANK = 52;
constexpr int STEEL_SCREW = 53, BUCKET_ON_ROPE = 58, STONES = 59, TRIANGULAR_STONE = 61, FLINTS = 62, GOLD = 63;
constexpr int WET_DYNAMITE = 68, DRY_DYNAMITE = 69, HAMMER_CHISEL = 70;
constexpr int TORCH_WITH_CLOTH = 46, WOODEN_WEDGE = 54, DUNG_WEDGE = 55, COW_BUCKET = 56, WHITE_HEN = 65;
constexpr int BLUE_FLOWER = 66, FROG = 67;

std::string Look(const int* p) { return Verb(p[0], p[1], true); }
std::string Use(const int* p) { return Verb(p[0], p[1], false); }

// Points of the two screens (picture = display on 240x320), clear of the
// hero at the screens' starts.
namespace at {
constexpr int COW[] = {100, 60}, BUCKET[] = {128, 105}, MILL[] = {15, 100}, DUNG[] = {210, 75}, HEN[] = {130, 150};
constexpr int SCREW[] = {40, 178}, WELL[] = {200, 200}, POTHOLE[] = {75, 215}, ROCKS[] = {90, 100};
constexpr int WAY_IN[] = {122, 120};
constexpr int STALAGMITE[] = {117, 110}, SMALL_POTHOLE[] = {179, 190}, CART[] = {170, 150}, WOOD[] = {50, 190};
constexpr int GOLD_VEIN[] = {20, 137};
}  // namespace at

// ---------------------------------------------------------------- the saved record

constexpr int16_t RED_CRYSTAL = 6;

// Moves the saved game to a place of the town end or the mine with the given items; false
// when the saved value is not found.
bool MoveTheSavedGame(const std::string& dataFolder, Place place, const std::vector<uint32_t>& items) {
    return EditTheSavedRecord(dataFolder, [&](std::vector<uint8_t>& bytes, size_t record) {
        PutPlace(bytes, record, place, RED_CRYSTAL, items);
        // The mine's own progress starts from nothing.
        for (int entry = 128; entry <= 148; ++entry) Put<int16_t>(bytes, record + AT_OBJECT_STATES + 2 * entry, 0);
    });
}

class MineRuns : public RunsFromTheCell {};

// At the town end: the frog rids the cow of its flies, so that she lets the
// bucket go; the flower ground into oil for the torch's cloth; the wedge
// dipped in the dung; the hen won over in three talks.
TEST_F(MineRuns, TheTownEndGivesTheBucketTheOiledTorchTheWedgeAndTheHen) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {31, 68, 230}, {FROG, BLUE_FLOWER, TORCH_WITH_CLOTH, WOODEN_WEDGE}));
    const std::vector<std::string> s = Play(
        UseItem(1, at::COW) + Closes(2) + Use(at::BUCKET) + Answer(1) + CLOSE + STATE +
        UseItem(1, at::MILL) + CLOSE + Use(at::MILL) + Answer(1) + CLOSE + STATE +
        UseItem(1, at::MILL) + CLOSE + UseItem(1, at::DUNG) + CLOSE + STATE +
        Use(at::HEN) + Answer(2) + CLOSE + Use(at::HEN) + Answer(2) + Closes(2) + STATE);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 31);
    const long long start = StateField(s[0], "score");

    EXPECT_EQ(Entry(s[1], 129), 2);
    EXPECT_EQ(Entry(s[1], 128), 3);
    EXPECT_EQ(Items(s[1]), (std::vector<int>{BLUE_FLOWER, TORCH_WITH_CLOTH, WOODEN_WEDGE, COW_BUCKET}));
    EXPECT_EQ(StateField(s[1], "score"), start + 4);

    EXPECT_EQ(Entry(s[2], 131), 4);
    EXPECT_EQ(StateField(s[2], "score"), start + 7);

    EXPECT_EQ(Items(s[3]), (std::vector<int>{COW_BUCKET, OILED_TORCH, DUNG_WEDGE}));
    EXPECT_EQ(StateField(s[3], "score"), start + 11);

    EXPECT_EQ(Entry(s[4], 132), 5);
    EXPECT_EQ(Items(s[4]), (std::vector<int>{COW_BUCKET, OILED_TORCH, DUNG_WEDGE, WHITE_HEN}));
    EXPECT_EQ(StateField(s[4], "score"), start + 14);
}

// From the rusty screw to the lit way into the mine, each step's points on
// the way; the flints that light the fuse stay held, the burning torch stays
// in the mine.
TEST_F(MineRuns, TheDynamiteOpensTheMineAndTheTorchLightsIt) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {32, 111, 192},
                                 {OILED_TORCH, CRANK, BUCKET_ON_ROPE, BLUE_GLASS, FLINTS, LIT_TORCH}));
    const std::vector<std::string> s = Play(
        UseItem(1, at::SCREW) + CLOSE + STATE +                       // greased, the torch kept
        Use(at::SCREW) + Answer(1) + CLOSE + STATE +                  // the screw taken
        UseItem(2, at::WELL) + CLOSE + UseItem(2, at::WELL) + CLOSE +  // the crank, the bucket on the rope
        Use(at::WELL) + Closes(2) + STATE +                           // the wet dynamite wound up
        UseItem(6, at::POTHOLE) + CLOSE + UseItem(2, at::POTHOLE) + CLOSE + Use(at::POTHOLE) + CLOSE + STATE +
        UseItem(5, at::ROCKS) + CLOSE +                               // the dry dynamite placed
        UseItem(2, at::ROCKS) + STATE + Closes(2) + STATE +           // the fuse and the blast
        Use(at::WAY_IN) + STATE + CLOSE +                             // still dark
        UseItem(3, at::ROCKS) + CLOSE + STATE +                       // the torch left in the mine
        Use(at::WAY_IN) + STATE);
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 32);
    const long long start = StateField(s[0], "score");

    EXPECT_EQ(Entry(s[1], 135), 2);
    EXPECT_EQ(Items(s[1]), (std::vector<int>{OILED_TORCH, CRANK, BUCKET_ON_ROPE, BLUE_GLASS, FLINTS, LIT_TORCH}));
    EXPECT_EQ(StateField(s[1], "score"), start + 2);

    EXPECT_EQ(Entry(s[2], 135), 4);
    EXPECT_EQ(Items(s[2]).back(), STEEL_SCREW);
    EXPECT_EQ(StateField(s[2], "score"), start + 4);

    EXPECT_EQ(Entry(s[3], 139), 6);
    EXPECT_EQ(Items(s[3]), (std::vector<int>{OILED_TORCH, BLUE_GLASS, FLINTS, LIT_TORCH, STEEL_SCREW, WET_DYNAMITE}));
    EXPECT_EQ(StateField(s[3], "score"), start + 10);

    EXPECT_EQ(Entry(s[4], 140), 5);
    EXPECT_EQ(Items(s[4]), (std::vector<int>{OILED_TORCH, FLINTS, LIT_TORCH, STEEL_SCREW, DRY_DYNAMITE}));
    EXPECT_EQ(StateField(s[4], "score"), start + 13);

    // The fuse burns with the hero behind the well; after the blast he is
    // back at the start, the flints still held.
    EXPECT_EQ(Text(s[5]), "S92");
    EXPECT_EQ(StateField(s[5], "playerX"), 183);
    EXPECT_EQ(StateField(s[5], "playerY"), 232);
    EXPECT_EQ(Entry(s[6], 138), 4);
    EXPECT_EQ(StateField(s[6], "playerX"), 111);
    EXPECT_EQ(StateField(s[6], "playerY"), 192);
    EXPECT_EQ(Items(s[6]), (std::vector<int>{OILED_TORCH, FLINTS, LIT_TORCH, STEEL_SCREW}));
    EXPECT_EQ(StateField(s[6], "score"), start + 18);

    EXPECT_EQ(Text(s[7]), "S44");
    EXPECT_EQ(StateField(s[7], "currentScreen"), 32);

    EXPECT_EQ(Entry(s[8], 138), 5);
    EXPECT_EQ(Entry(s[8], 141), 1);
    EXPECT_EQ(Items(s[8]), (std::vector<int>{OILED_TORCH, FLINTS, STEEL_SCREW}));
    EXPECT_EQ(StateField(s[8], "score"), start + 20);

    EXPECT_EQ(StateField(s[9], "currentScreen"), 33);
    EXPECT_EQ(StateField(s[9], "playerX"), 110);
    EXPECT_EQ(StateField(s[9], "playerY"), 188);
}

// In the cave: two looks and the chisel make the writing readable (read
// once for +2, the writing itself shown at that line's close); a stone in the pothole, the pickax as the lever, the wood
// freed in three tries, and the gold; the pickax stays held throughout.
TEST_F(MineRuns, TheCaveGivesTheWritingTheStoneTheStickAndTheGold) {
    SaveInTheCell();
    ASSERT_TRUE(MoveTheSavedGame(folder.path + "/data", {33, 110, 188}, {HAMMER_CHISEL, STONES, MENDED_PICKAX}));
    const std::vector<std::string> s = Play(
        Look(at::STALAGMITE) + CLOSE + Look(at::STALAGMITE) + STATE + CLOSE +   // faded
        UseItem(1, at::STALAGMITE) + CLOSE + Look(at::STALAGMITE) + CLOSE + STATE + CLOSE +   // read
        Look(at::STALAGMITE) + STATE + CLOSE +                                  // read again, no points
        UseItem(1, at::SMALL_POTHOLE) + CLOSE + UseItem(1, at::CART) + Closes(2) + STATE +
        Use(at::WOOD) + Answer(2) + CLOSE + Use(at::WOOD) + Answer(1) + CLOSE + Use(at::WOOD) + Answer(3) + CLOSE +
        STATE + UseItem(1, at::GOLD_VEIN) + Closes(2) + STATE);
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(StateField(s[0], "currentScreen"), 33);
    const long long start = StateField(s[0], "score");

    EXPECT_EQ(Text(s[1]), "S2");
    EXPECT_EQ(Entry(s[1], 142), 2);
    EXPECT_EQ(StateField(s[1], "score"), start + 2);

    // Read clearly, and the close of that line shows the writing.
    EXPECT_EQ(Text(s[2]), "S4");
    EXPECT_EQ(Entry(s[2], 142), 4);
    EXPECT_EQ(Items(s[2]), (std::vector<int>{STONES, MENDED_PICKAX}));
    EXPECT_EQ(StateField(s[2], "score"), start + 6);

    EXPECT_EQ(Text(s[3]), "S4");
    EXPECT_EQ(StateField(s[3], "score"), start + 6);

    EXPECT_EQ(Entry(s[4], 143), 3);
    EXPECT_EQ(Entry(s[4], 144), 3);
    EXPECT_EQ(Items(s[4]), (std::vector<int>{MENDED_PICKAX, TRIANGULAR_STONE}));
    EXPECT_EQ(StateField(s[4], "score"), start + 9);

    EXPECT_EQ(Entry(s[5], 145), 5);
    EXPECT_EQ(Items(s[5]), (std::vector<int>{MENDED_PICKAX, TRIANGULAR_STONE, STICK}));
    EXPECT_EQ(StateField(s[5], "score"), start + 12);

    EXPECT_EQ(Entry(s[6], 146), 3);
    EXPECT_EQ(Items(s[6]), (std::vector<int>{MENDED_PICKAX, TRIANGULAR_STONE, STICK, GOLD}));
    EXPECT_EQ(StateField(s[6], "score"), start + 14);
}

}  // namespace
