// Long runs by taps and keys on 240x320, from a game saved on the kingdom
// map in chapter 4 with nothing held, each chapter played on from the end of
// the one before in a single replay. Chapter 4: the X and a fish from the
// bridge, the innkeeper's wish for an assistant, the fish cooked and traded
// for the knight's chicken, the small rocks that scare the fish off, the
// fisherman's rod and the trumpet, the lazy worker woken, hired and fed, the
// shield earned with him, the pickax found under the shield, the armour dug
// up at the marked spot and worn, and the seat at the knight's table whose
// story sets the blue crystal (chapter 5) and leads back to the kingdom map.
// Chapter 5 then ends with the red crystal from the mansion's chest
// (chapter 6). Last, the whole game in one replay from the very first start,
// with no saved record moved: chapters 1 to 9 and both endings.
#include <gtest/gtest.h>

#include <vector>

#include "run_helpers.h"

namespace {

using namespace replay;

constexpr int X_MARK = 15, PICKAX = 16, ARMOR = 17, SMALL_ROCKS = 18, LAZY_WORKER = 19, TRUMPET = 20, FISH = 21;
constexpr int ROAST_CHICKEN = 22, SHIELD = 23, COOKED_FISH = 24, FISHING_ROD = 25;
constexpr int ACID = 28, EMPTY_BOWL = 30, SHEET = 31, HORSESHOE_ITEM = 34, ROOF_TILE = 35, LIBRARIAN_CROWBAR = 36;
constexpr int ARMOR_WORN = 53, WORKER_STATE = 55, INNKEEPER_STATE = 60;

std::string Use(const int* p) { return Verb(p[0], p[1], false); }
std::string Look(const int* p) { return Verb(p[0], p[1], true); }

// Points of the screens played (picture = display on 240x320).
namespace at {
constexpr int MAP_BRIDGE[] = {144, 79}, MAP_WORKSITE[] = {204, 159}, MAP_INN[] = {55, 105};
constexpr int BRIDGE_DOWN[] = {123, 219}, RED_X[] = {139, 87}, BUCKET[] = {157, 160}, FISHERMAN[] = {185, 110};
constexpr int HOOK[] = {214, 174}, TRUMPET_IN_WATER[] = {20, 104};
constexpr int INN_OUT[] = {20, 215}, INNKEEPER[] = {215, 70}, KNIGHT[] = {95, 60}, CHAIR[] = {18, 95};
constexpr int TO_THE_MAP[] = {20, 111}, TO_THE_QUARRY[] = {219, 43}, WAGON[] = {120, 190};
constexpr int DIG_SPOT[] = {110, 90}, MARKER[] = {110, 92}, HERO_AT_THE_WORKSITE[] = {208, 180};
constexpr int QUARRY_OUT[] = {20, 175}, PILE[] = {24, 97}, WORKER[] = {170, 150};
constexpr int MAP_TEMPLE[] = {104, 123}, MAP_MANSION[] = {175, 113}, MAP_LIBRARY[] = {52, 142};
constexpr int TEMPLE_OUT[] = {20, 21}, BOWL[] = {20, 90}, BELT[] = {71, 191}, CANDLES[] = {18, 200};
constexpr int TO_THE_FRONT[] = {220, 105}, PRIEST[] = {120, 100}, LUNCH[] = {43, 200}, BOX[] = {130, 225};
constexpr int INTO_THE_TEMPLE[] = {20, 92};
constexpr int MANSION_OUT[] = {41, 67}, ROCKS[] = {14, 154}, ROOF[] = {180, 60}, TILES[] = {224, 98};
constexpr int FALLEN_TILE[] = {226, 230}, DOOR[] = {165, 120}, WAY_IN[] = {144, 143}, HORSE[] = {30, 190};
constexpr int HORSESHOE[] = {95, 234};
constexpr int LIBRARY_OUT[] = {20, 224}, QUILL[] = {43, 131}, PAPER[] = {39, 150}, INK[] = {70, 166};
constexpr int CROWBAR[] = {230, 148}, LIBRARIAN[] = {165, 190}, PAINTING[] = {198, 29}, UNDER_THE_PAINTING[] = {179, 100};
constexpr int BOOKSHELF[] = {80, 50};
constexpr int TUB[] = {200, 195}, BEDSIDE_TABLE[] = {74, 102}, BED[] = {150, 80}, CHEST[] = {33, 150};
constexpr int INSIDE_OUT[] = {44, 217};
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

// The whole of chapter 4 from the kingdom map, with the text `mark` at the
// points the first test checks.
std::string ChapterFour(const std::string& mark) {
    using namespace at;
    std::string r = mark;
    // The bridge: the X and a fish.
    r += Use(MAP_BRIDGE) + Use(RED_X) + Answer(1) + CLOSE + Use(BUCKET) + Answer(1) + CLOSE + mark;
    // The inn: the innkeeper wants an assistant; the fish cooked, then traded.
    r += Use(BRIDGE_DOWN) + Use(MAP_INN) + Use(INNKEEPER) + Answer(1) + CLOSE + Use(INNKEEPER) + CLOSE +
         Use(INNKEEPER) + CLOSE + Use(INNKEEPER) + CLOSE + Use(INNKEEPER) + CLOSE + mark;
    r += UseItem(2, INNKEEPER) + Closes(3) + mark + UseItem(2, KNIGHT) + Closes(2) + mark;
    // The quarry's small rocks; the bridge: the fish scared off, the rod, the trumpet.
    r += Use(INN_OUT) + Use(MAP_WORKSITE) + Use(TO_THE_QUARRY) + Use(PILE) + Answer(1) + CLOSE + mark;
    r += Use(QUARRY_OUT) + Use(TO_THE_MAP) + Use(MAP_BRIDGE) + UseItem(3, HOOK) + Closes(3) + Use(FISHERMAN) +
         Answer(2) + Closes(2) + mark + UseItem(3, TRUMPET_IN_WATER) + Closes(3) + mark;
    // The quarry: the worker woken, offered the job and fed.
    r += Use(BRIDGE_DOWN) + Use(MAP_WORKSITE) + Use(TO_THE_QUARRY) + UseItem(3, WORKER) + Closes(2) + Use(WORKER) +
         Answer(3) + CLOSE + Use(WORKER) + CLOSE + Use(WORKER) + CLOSE + mark + UseItem(2, WORKER) + Closes(2) + mark;
    // The inn: the worker for the shield, and the shield's story.
    r += Use(QUARRY_OUT) + Use(TO_THE_MAP) + Use(MAP_INN) + UseItem(2, INNKEEPER) + Closes(4) + mark + Closes(8) +
         mark;
    // The worksite: the pickax under the shield, the X laid, the armour dug up and worn.
    r += Use(INN_OUT) + Use(MAP_WORKSITE) + UseItem(2, WAGON) + Closes(3) + mark + UseItem(1, DIG_SPOT) + CLOSE +
         UseItem(2, MARKER) + Closes(3) + mark + UseItem(2, HERO_AT_THE_WORKSITE) + Closes(2) + mark + Closes(9) +
         mark;
    // The knight's table: his story ends in the blue crystal.
    r += Use(MAP_INN) + Use(CHAIR) + Answer(1) + Closes(2) + Use(KNIGHT) + Closes(10) + mark + Closes(8) + mark;
    return r;
}

TEST_F(FullGameRun, ChapterFourFromTheKingdomMapToTheBlueCrystal) {
    using namespace at;
    std::string r = "wait 1500\n" + ChapterFour(STATE);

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

// Chapter 4 played as above, then chapter 5 to the red crystal: the holy
// water turned into acid, the roof tile knocked down, the tile's sketch
// traded for the librarian's crowbar, the door melted and smashed, the key
// from the tub, the sheet from the bed swapped for the apple that buys the
// horseshoe, and the chest opened with it.
// The whole of chapter 5 from the kingdom map after the knight's story, with
// the text `mark` at the points the chapter-five test checks.
std::string ChapterFive(const std::string& mark) {
    using namespace at;
    std::string r;
    // The temple: the holy water, the belt, the priest tied, the box, the solution, the acid.
    r += Use(MAP_TEMPLE) + Use(BOWL) + Answer(3) + Closes(2) + Use(BELT) + Answer(1) + Closes(2) +
         Use(TO_THE_FRONT) + UseItem(3, PRIEST) + CLOSE + Use(BOX) + Answer(1) + Closes(2) + UseItem(2, BOX) +
         Closes(2) + Use(INTO_THE_TEMPLE) + UseItem(2, CANDLES) + Closes(2) + mark;
    // Outside the mansion: a rock on the roof, another on the tiles, the fallen tile; the acid on the bars.
    r += Use(TEMPLE_OUT) + Use(MAP_MANSION) + Use(ROCKS) + Answer(1) + CLOSE + UseItem(3, ROOF) + Closes(2) +
         Use(ROCKS) + Answer(1) + CLOSE + UseItem(3, TILES) + Closes(2) + Use(FALLEN_TILE) + CLOSE +
         UseItem(2, DOOR) + Closes(2) + mark;
    // The library: the inked quill, the tile's outline, the books under the painting, the close look.
    r += Use(MANSION_OUT) + Use(MAP_LIBRARY) + Use(QUILL) + Answer(1) + CLOSE + UseItem(4, INK) + CLOSE +
         UseItem(2, PAPER) + CLOSE + UseItem(3, PAPER) + CLOSE + Use(PAPER) + Answer(1) + CLOSE + Use(BOOKSHELF) +
         Answer(1) + Closes(6) + UseItem(4, UNDER_THE_PAINTING) + Closes(2) + Use(UNDER_THE_PAINTING) + CLOSE +
         Look(PAINTING) + CLOSE + mark + Closes(9) + UseItem(3, LIBRARIAN) + Closes(3) + Use(CROWBAR) + Answer(1) +
         CLOSE + mark;
    // The door smashed; inside: the key, the bedside table, the sheet.
    r += Use(LIBRARY_OUT) + Use(MAP_MANSION) + UseItem(3, DOOR) + Closes(2) + Use(WAY_IN) + UseItem(2, TUB) +
         Closes(3) + UseItem(2, BEDSIDE_TABLE) + CLOSE + Use(BED) + Answer(3) + CLOSE + mark;
    // The sheet for the lunch, the apple for the horse, the horseshoe for the chest.
    r += Use(INSIDE_OUT) + Use(MANSION_OUT) + Use(MAP_TEMPLE) + Use(TO_THE_FRONT) + UseItem(2, LUNCH) + Closes(5) +
         Use(INTO_THE_TEMPLE) + Use(TEMPLE_OUT) + Use(MAP_MANSION) + UseItem(2, HORSE) + Closes(2) + Use(HORSESHOE) +
         Answer(1) + Closes(2) + mark + Use(WAY_IN) + UseItem(2, CHEST) + Closes(2) + Use(CHEST) + CLOSE + mark +
         Closes(6) + mark;

    return r;
}

TEST_F(FullGameRun, ChapterFiveFromTheBlueCrystalToTheRedCrystal) {
    std::string r = "wait 1500\n" + ChapterFour("") + STATE + ChapterFive(STATE);
    RunResult run = RunGame(folder.path, r, "--display 240x320");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> s = StateLines(run);
    ASSERT_EQ(s.size(), 9u) << run.err;
    const auto screen = [&](size_t i) { return StateField(s[i], "currentScreen"); };
    EXPECT_EQ(screen(0), 17);
    EXPECT_EQ(StateField(s[0], "chapter"), 5);
    EXPECT_EQ(StateField(s[0], "score"), 129);
    EXPECT_EQ(StateItems(s[1]), (std::vector<int>{SHIELD, ACID}));
    EXPECT_EQ(StateItems(s[2]), (std::vector<int>{SHIELD, ROOF_TILE, EMPTY_BOWL}));
    EXPECT_EQ(screen(3), 8);   // the painting's story
    EXPECT_EQ(StateItems(s[4]), (std::vector<int>{SHIELD, EMPTY_BOWL, LIBRARIAN_CROWBAR}));
    EXPECT_EQ(screen(5), 23);
    EXPECT_EQ(StateItems(s[5]), (std::vector<int>{SHIELD, SHEET}));
    EXPECT_EQ(StateItems(s[6]), (std::vector<int>{SHIELD, HORSESHOE_ITEM}));
    EXPECT_EQ(screen(7), 7);
    EXPECT_EQ(StateField(s[7], "chapter"), 6);
    EXPECT_EQ(screen(8), 17);
    EXPECT_EQ(StateField(s[8], "chapter"), 6);
    EXPECT_EQ(StateField(s[8], "score"), 215);
}

// ---------------------------------------------------------------- chapters 6 to 9, played on unbroken

// Chapter 6, from the kingdom map after the red crystal: the torch, the
// wedge and the flints in the town; the dung wedge and the hen at the town's
// end; the cloth, the blue flower, the frog, the shed key and the hammer and
// chisel in the inner cemetery; the bucket, the oil and the oiled torch at
// the town's end; the screw, the stones and the burning torch at the mine;
// the pickax head, the rope and the blue glass at the town entrance; the red
// apple for the iron bar, the iron bar for the crank; the dynamite dried and
// blown; in the cave the writing read, the stick, the mended pickax, the
// triangular stone and the gold; the gold for the stone ball; the shovel from
// behind the door with two locks; the named grave and the yellow crystal.
std::string ChapterSix() {
    std::string r;
    r += UseAt(93, 171);  // to the town entrance
    r += UseAt(54, 196) + Answer(2) + CLOSE;  // torch kicked
    r += UseAt(54, 196) + Answer(2) + CLOSE;  // torch kicked again
    r += UseAt(54, 196) + Answer(1) + CLOSE;  // torch pulled
    r += UseAt(220, 165);  // town centre
    r += UseAt(177, 191) + Answer(2) + CLOSE;  // bin: wedge
    r += UseAt(66, 110) + Answer(4) + Closes(2);  // blond girl: flints
    r += UseAt(220, 151);  // town end
    r += UseItem(3, 213, 76) + CLOSE;  // wedge into the dung
    r += UseAt(136, 147) + Answer(2) + CLOSE;  // hen 1
    r += UseAt(136, 147) + Answer(2) + Closes(2);  // hen 2
    r += UseAt(220, 227);  // the kingdom map
    r += UseAt(158, 153);  // cemetery
    r += UseAt(215, 221);  // inner cemetery
    r += UseItem(4, 35, 114) + Closes(4);  // dung wedge on flowers
    r += UseAt(35, 114) + CLOSE;  // flower
    r += UseAt(72, 197) + Closes(3);  // frog talks
    r += UseAt(72, 197) + Answer(3) + Closes(3);  // frog kiss
    r += UseAt(72, 197) + Answer(2) + Closes(6);  // frog kisses, taken
    r += UseItem(4, 187, 181) + Closes(3);  // hen to the hawk: key
    r += UseItem(7, 162, 125) + Closes(2);  // key on the shed
    r += Combine(2, 4) + CLOSE;  // torch and cloth
    r += UseAt(20, 159) + UseAt(20, 89) + UseAt(93, 171) + UseAt(220, 165) + UseAt(220, 151);  // town end
    r += UseItem(4, 109, 73) + Closes(2);  // frog on the cow
    r += UseAt(128, 105) + Answer(1) + CLOSE;  // bucket
    r += UseItem(3, 17, 104) + CLOSE;  // flower into the mill
    r += UseAt(17, 104) + Answer(1) + CLOSE;  // the flower ground into oil
    r += UseItem(4, 17, 104) + CLOSE;  // oiled torch
    r += UseAt(220, 227) + UseAt(184, 204);  // mine entrance
    r += UseItem(5, 40, 178) + CLOSE;  // screw greased
    r += UseAt(40, 178) + Answer(1) + CLOSE;  // screw taken
    r += UseAt(186, 148) + Closes(2);  // a stone from the pile
    r += Combine(5, 2) + CLOSE;  // lit torch
    r += UseAt(131, 220) + UseAt(93, 171);  // town entrance
    r += UseItem(4, 90, 94) + Closes(4);  // screw for the head
    r += UseItem(7, 221, 119) + CLOSE;  // soil dug
    r += UseItem(3, 174, 211) + CLOSE;  // bucket filled
    r += UseItem(7, 221, 119) + Closes(2);  // flowers watered
    r += UseAt(188, 112) + Answer(1) + Closes(3);  // rope
    r += UseItem(3, 151, 79) + CLOSE;  // window broken
    r += UseAt(146, 128) + CLOSE;  // blue glass
    r += Combine(7, 6) + CLOSE;  // bucket on the rope
    r += UseAt(20, 166) + UseAt(184, 204) + UseAt(186, 148) + Answer(1) + CLOSE;  // another stone
    r += UseAt(131, 220) + UseAt(158, 153) + UseItem(8, 66, 59) + CLOSE;  // red apple
    r += UseAt(20, 89) + UseAt(93, 171) + UseAt(220, 165) + UseItem(8, 150, 79) + Closes(3);  // iron bar
    r += UseAt(20, 149) + UseItem(8, 90, 94) + Closes(2);  // crank
    r += UseAt(20, 166) + UseAt(184, 204);  // mine entrance
    r += UseItem(8, 200, 200) + CLOSE + UseItem(7, 200, 200) + CLOSE + UseAt(200, 200) + Closes(2);  // wet dynamite
    r += UseItem(7, 75, 215) + CLOSE + UseItem(6, 75, 215) + CLOSE + UseAt(75, 215) + CLOSE;  // dry dynamite
    r += UseItem(6, 90, 100) + CLOSE + UseItem(4, 90, 100) + Closes(2);  // blast
    r += UseAt(122, 120) + CLOSE + UseItem(3, 90, 100) + CLOSE + UseAt(122, 120);  // the mine cave
    // writing read
    r += LookAt(117, 110) + CLOSE + LookAt(117, 110) + CLOSE + UseItem(2, 117, 110) + CLOSE + LookAt(117, 110) +
         Closes(2);
    // wood
    r += UseAt(50, 190) + Answer(2) + CLOSE + UseAt(50, 190) + Answer(1) + CLOSE + UseAt(50, 190) + Answer(3) + CLOSE;
    r += Combine(3, 4) + CLOSE;  // mended pickax
    r += UseAt(119, 220) + UseAt(186, 148) + Answer(1) + CLOSE;  // the third stone
    r += UseAt(122, 120);  // the mine cave
    r += UseItem(4, 179, 190) + CLOSE + UseItem(3, 170, 150) + Closes(2);  // triangular stone
    r += UseItem(3, 20, 137) + Closes(2);  // gold
    r += UseAt(119, 220) + UseAt(131, 220) + UseAt(93, 171) + UseAt(220, 165);  // town centre
    r += UseItem(5, 27, 85) + CLOSE;  // gold to the brunette
    r += Closes(11);                  // her back room (story screen 9), then the stone ball
    r += UseAt(20, 149) + UseAt(20, 166) + UseAt(158, 153) + UseAt(215, 221);  // inner cemetery
    r += UseItem(5, 111, 110) + CLOSE + UseItem(4, 111, 110) + CLOSE;  // both locks
    r += UseAt(111, 110) + Closes(2);  // shovel
    r += UseAt(20, 159);  // cemetery
    r += UseItem(3, 53, 145) + Closes(2);  // stone broken
    r += UseItem(3, 53, 145) + Closes(3);  // grave dug
    r += UseAt(53, 145);  // the yellow crystal
    r += Closes(7);       // the shield screen, back in the cemetery in chapter 7
    return r;
}

// Chapter 7, from the cemetery: the reed and the duck, the duck for the
// witch's wand, the knife made a lollipop and back into a knife, the bow cut
// from the elephant's trunk and the man hailed as king for his comb, the
// broken knife and the flute, the comb for the mouse that chases the elephant
// away, the cobra charmed for the witch's crystal ball, the piranha caught in
// it that frees the saw, the rope and the sticks for the wooden contraption,
// the squirrel freed from its trap, and the hatch of the tree house.
std::string ChapterSeven() {
    std::string r;
    r += UseAt(20, 89) + UseAt(110, 204);  // pond
    r += UseAt(180, 195) + CLOSE;  // reed
    r += UseItem(3, 73, 65) + Closes(2);  // duck
    r += UseAt(220, 29) + UseAt(152, 186);  // witch
    r += UseItem(4, 51, 71) + Closes(4);  // the wand
    r += UseAt(21, 220) + UseAt(41, 200);  // woods entrance
    r += UseItem(4, 36, 111) + Closes(3);  // wand on the sheath
    r += UseAt(36, 111) + Closes(2);  // lollipop
    r += Combine(4, 5) + Closes(2);  // knife
    r += UseItem(4, 77, 187) + CLOSE;  // bow cut
    r += UseAt(77, 187) + Answer(3) + Closes(2);  // the favour asked, and refused
    r += UseAt(77, 187) + Answer(3) + Closes(4);  // asked again, pleaded for, granted
    r += UseAt(50, 110) + Closes(4);              // the man tries again: the elephant hails him king
    r += UseAt(50, 110) + Closes(3);  // comb
    r += UseItem(4, 201, 206) + CLOSE;  // broken knife
    r += Combine(5, 3) + Closes(2);  // flute
    r += UseAt(220, 101) + UseAt(152, 186) + UseItem(3, 131, 212) + Closes(2);  // mouse
    r += UseAt(21, 220) + UseAt(41, 200) + UseItem(5, 77, 187) + Closes(3);  // elephant fled
    r += UseAt(220, 101) + UseAt(110, 204) + UseItem(4, 183, 107) + CLOSE;  // cobra charmed
    r += UseAt(183, 107) + Closes(2);  // cobra
    r += UseAt(220, 29) + UseAt(152, 186) + UseItem(4, 51, 71) + Closes(2);  // cobra to the witch
    r += UseAt(47, 115) + Answer(2) + Closes(4);  // ball
    r += UseAt(21, 220) + UseAt(110, 204) + UseItem(4, 119, 169) + CLOSE;  // piranha
    r += UseAt(220, 29) + UseAt(152, 186) + UseItem(4, 179, 127) + Closes(3);  // box eaten
    r += UseAt(179, 127) + CLOSE;  // saw
    r += UseAt(21, 220) + UseAt(41, 200) + UseAt(25, 211);  // woods middle
    r += UseAt(165, 129) + Answer(2) + CLOSE + Answer(3) + CLOSE + Answer(2) + CLOSE;  // rope
    r += UseItem(4, 175, 230) + CLOSE;  // sticks
    r += Combine(4, 5) + Closes(2);  // contraption
    r += UseAt(220, 195) + UseAt(220, 101) + UseAt(110, 204);  // pond
    r += UseItem(4, 82, 117) + CLOSE;  // contraption laid
    r += UseAt(82, 117) + CLOSE;  // on the contraption
    r += UseAt(29, 208) + CLOSE;  // on the shore
    r += UseItem(3, 29, 208) + Closes(2);  // trap open
    r += UseAt(29, 208) + Answer(1) + CLOSE;  // squirrel
    r += UseAt(220, 29) + UseAt(41, 200) + UseAt(25, 211) + UseAt(70, 150) + CLOSE;  // up the ladder
    r += UseItem(3, 50, 30);  // squirrel on the hatch
    r += Closes(22);  // the green crystal: the story and the shield, back in the woods in chapter 8
    return r;
}

// Chapter 8, from the middle of the woods: the rabbit's two talks and the
// beetroot; the empty can and the red juice thrown at the palace wall for the
// maze map, the tourist's carrot seeds; through the maze to the shed for the
// oilcan, a flower pot, the pesticide and the seeds; the pot filled, sown and
// treated, grown in the sun into carrots for the rabbit's can opener; the
// immobility potion from the hatch; the oilcan filled by the guide; the spell
// on the wizard's house; the bottles and the scroll, read, mixed into the
// purple liquid and blended into the potion that paralyses the wizard's hand
// for his wand; the wand on the frog, the sword greased and pulled out; and
// the sword on the hat for the black crystal.
std::string ChapterEight() {
    std::string r;
    r += UseAt(220, 195) + UseAt(220, 101) + UseAt(203, 39);  // garden
    r += UseAt(27, 212) + Answer(1) + Closes(2);  // rabbit 1
    r += UseAt(27, 212) + Answer(2) + CLOSE;  // rabbit 2
    r += UseAt(53, 188) + Answer(2) + CLOSE;  // beetroot
    r += UseAt(143, 220) + UseAt(49, 39);  // palace outside
    r += UseAt(105, 220) + Answer(2) + CLOSE;  // can
    r += Combine(4, 3) + CLOSE;  // red juice
    r += UseItem(3, 118, 57) + Closes(3);  // juice on the wall
    r += UseAt(31, 169) + Answer(3) + Closes(3);  // the kingdom map
    r += UseAt(181, 157) + Answer(3) + Closes(2);  // tourist
    r += UseAt(151, 220) + UseAt(203, 39) + UseItem(3, 60, 30) + Closes(2);  // the maze map read
    r += UseAt(169, 85);  // shed
    r += UseAt(52, 138) + CLOSE;  // oilcan
    r += UseAt(70, 115) + Answer(3) + CLOSE;  // flower pot
    r += UseAt(201, 168) + Answer(3) + CLOSE;  // pesticide
    r += UseAt(181, 113) + Closes(2);  // seeds
    r += UseAt(91, 220) + UseItem(4, 208, 121) + CLOSE;  // pot with soil
    r += Combine(6, 5) + CLOSE;  // pot with seeds
    r += Combine(5, 4) + Closes(2);  // pot with pesticide
    r += UseAt(169, 85) + UseItem(4, 24, 137) + Closes(2);  // in the sun
    r += UseAt(24, 137) + CLOSE;  // carrots
    r += UseAt(91, 220) + UseItem(4, 27, 212) + Closes(3);  // can opener
    r += UseAt(169, 85) + UseItem(4, 121, 129) + Closes(2);  // hatch open
    r += UseAt(121, 129) + Closes(2);  // immobility potion
    r += UseAt(91, 220) + UseAt(143, 220) + UseAt(49, 39) + UseItem(3, 209, 148) + Closes(2);  // full oilcan
    r += UseAt(151, 220) + UseItem(3, 175, 46) + Closes(2);  // spell on the wizard
    r += UseAt(175, 46);  // wizard house
    r += UseAt(27, 177) + Answer(1) + Closes(2);  // bottles
    r += UseAt(216, 203) + Answer(1) + CLOSE;  // scroll
    r += UseAt(51, 220) + UseAt(203, 39) + UseItem(8, 154, 170);  // scroll on the hero
    r += Closes(4);  // the scroll read
    r += Combine(4, 5) + CLOSE;  // orange and pink: red
    r += Combine(4, 5) + CLOSE;  // blue and grey: blue
    r += Combine(4, 5) + CLOSE;  // red and blue: purple
    r += UseAt(143, 220) + UseAt(175, 46) + UseItem(4, 232, 70) + Closes(3);  // purple in the blender
    r += UseAt(232, 70) + Answer(1) + Closes(2);  // the blender tried before the liquid settles
    r += UseAt(232, 70) + Answer(1) + Closes(2);  // blended
    r += UseAt(232, 70) + Answer(2) + CLOSE;  // potion
    r += UseItem(4, 190, 100) + Closes(3);  // hand paralysed
    r += UseAt(190, 100) + Closes(2);  // the wand
    // To the garden; the wand on the frog: a sword in the rock.
    r += UseAt(51, 220) + UseAt(203, 39) + UseItem(4, 220, 220) + Closes(3);
    r += UseItem(3, 204, 150) + Closes(2);  // greased
    r += UseAt(204, 150) + CLOSE;  // moves
    r += UseAt(204, 150) + Closes(2);  // sword
    r += UseAt(143, 220) + UseAt(175, 46) + UseItem(3, 130, 35) + Answer(2);  // the sword lifts the hat
    r += Closes(10);  // the black crystal: the shield screen, back in the house in chapter 9
    return r;
}

// Chapter 9, from the wizard's house: the sword sharpened by the blacksmith,
// the shield with its five crystals opening the palace gate, the sharp sword
// on the brother, the duel won without a blow taken, and the revelation up to
// its question.
std::string ChapterNineToTheQuestion() {
    std::string r;
    r += UseAt(51, 220) + UseAt(93, 171) + UseItem(3, 90, 94) + Closes(3);  // sharp sword
    r += UseAt(20, 166) + UseAt(49, 39) + UseItem(1, 155, 150) + Closes(3);  // gate open
    r += UseAt(118, 95);  // inside
    r += UseItem(2, 200, 130) + Closes(4);  // the sharp sword on the brother: the duel
    // the duel won, the revelation to its question
    r += Closes(2) + Answer(4) + Closes(2) + Answer(2) + Closes(4) + Answer(1) + Closes(27);
    return r;
}

// A name typed on the keyboard ("Hi": from "h", to the clear key and clear, to
// shift and on, "H", shift off, "i", then down to Save) and saved.
std::string TypeAName() {
    std::string r;
    for (const char* key : {"Up", "Up", "Right", "Right", "Right", "Right", "Right", "Right", "Enter", "Down",
                            "Down", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left", "Left",
                            "Left", "Enter", "Right", "Right", "Right", "Right", "Right", "Right", "Enter", "Left",
                            "Left", "Left", "Left", "Left", "Left", "Enter", "Up", "Right", "Right", "Right",
                            "Right", "Right", "Right", "Right", "Right", "Enter", "Down", "Down", "Down", "Down"})
        r += std::string("key ") + key + "\nwait 30\n";
    return r + "key Enter\nwait 200\n";
}

struct ChapterEnd {
    int screen, chapter, score;
    std::vector<int> items;
};

void ExpectChapterEnd(const std::string& state, const ChapterEnd& end) {
    EXPECT_EQ(StateField(state, "page"), 1) << end.chapter;
    EXPECT_EQ(StateField(state, "currentScreen"), end.screen) << end.chapter;
    EXPECT_EQ(StateField(state, "chapter"), end.chapter) << end.chapter;
    EXPECT_EQ(StateField(state, "score"), end.score) << end.chapter;
    EXPECT_EQ(StateField(state, "health"), 3) << end.chapter;
    EXPECT_EQ(StateItems(state), end.items) << end.chapter;
    EXPECT_EQ(StateString(state, "text"), "null") << end.chapter;
}

// The whole game in one unbroken replay from the very first start, no saved
// record moved anywhere: the first-run page, the menu, a new game through the
// prison, the tunnel and the castle to the kingdom map, chapters 4 to 9 to the
// revelation's question, and from there each answer's ending with the name
// typed into the high scores and the credits rolled to their end. Screen,
// chapter, score, health and inventory at the end of each chapter.
TEST(WholeGameRun, FromTheFirstStartThroughAllNineChaptersToBothEndings) {
    constexpr int FLINTS = 62, SWORD = 108, SHARP_SWORD = 109;
    const std::string toTheQuestion = NewGameToTheKingdomMap(STATE) + ChapterFour("") + STATE + ChapterFive("") +
                                      STATE + ChapterSix() + STATE + ChapterSeven() + STATE + ChapterEight() +
                                      STATE + ChapterNineToTheQuestion() + STATE;
    const ChapterEnd ends[] = {
        {10, 2, 1, {}},                         // chapter 1: the intro over, in the cell
        {12, 3, 18, {}},                        // chapter 2: out of the tunnel, on the castle map
        {17, 4, 64, {}},                        // chapter 3: through the castle's gate, on the kingdom map
        {17, 5, 93, {SHIELD}},                  // chapter 4: the blue crystal
        {17, 6, 179, {SHIELD}},                 // chapter 5: the red crystal
        {27, 7, 305, {SHIELD, FLINTS}},         // chapter 6: the yellow crystal, in the cemetery
        {37, 8, 372, {SHIELD, FLINTS}},         // chapter 7: the green crystal, in the woods
        {38, 9, 441, {SHIELD, FLINTS, SWORD}},  // chapter 8: the black crystal, in the wizard's house
    };
    const size_t chapterLines[] = {2, 4, 5, 6, 7, 8, 9, 10};
    const struct {
        int answer, screen;
        const char* scoreLine;
    } endings[] = {{1, 104, "S12"}, {2, 105, "S14"}};
    for (const auto& ending : endings) {
        TempFolder folder;
        const std::string r = toTheQuestion + Answer(ending.answer) + Closes(13) + STATE + TypeAName() + STATE +
                              "key Enter\nwait 100\nkey Enter\nwait 100\nwait 5000\n" + STATE +
                              "wait 40000\nkey Escape\nwait 200\n" + STATE;
        RunResult run = RunGame(folder.path, r, "--display 240x320");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> s = StateLines(run);
        ASSERT_EQ(s.size(), 16u) << run.err;
        EXPECT_EQ(StateField(s[0], "page"), 9);   // the first-run page
        EXPECT_EQ(StateField(s[1], "page"), 0);   // the menu
        EXPECT_EQ(StateField(s[3], "currentScreen"), 11);   // the tunnel's yard on the way
        for (size_t i = 0; i < std::size(ends); ++i) ExpectChapterEnd(s[chapterLines[i]], ends[i]);
        // Chapter 9: the revelation's question, the sharp sword held.
        EXPECT_EQ(StateField(s[11], "currentScreen"), 103);
        EXPECT_EQ(StateField(s[11], "chapter"), 9);
        EXPECT_EQ(StateField(s[11], "score"), 460);
        EXPECT_EQ(StateField(s[11], "health"), 3);
        EXPECT_EQ(StateItems(s[11]), (std::vector<int>{FLINTS, SHARP_SWORD}));
        EXPECT_NE(s[11].find("\"choice\":{\"prompt\":\"S28\""), std::string::npos) << s[11];
        // The ending's lines, then the name entry for a score above the table's.
        EXPECT_EQ(StateField(s[12], "currentScreen"), ending.screen) << ending.answer;
        EXPECT_EQ(StateField(s[12], "page"), 3) << ending.answer;
        EXPECT_EQ(StateField(s[12], "overlay"), 1) << ending.answer;
        // The name saved: the ending's line of the score, the table with "Hi" first.
        EXPECT_EQ(StateField(s[13], "page"), 1) << ending.answer;
        EXPECT_EQ(StateField(s[13], "overlay"), 0) << ending.answer;
        EXPECT_EQ(StateString(s[13], "text"), ending.scoreLine) << ending.answer;
        EXPECT_NE(s[13].find(R"("highScores":[["Hi",460],["Suzar",62],["Merrow",54],["Tallis",48],["Brannoc",36]])"),
                  std::string::npos)
            << s[13];
        EXPECT_EQ(StateField(s[13], "lastInsertedRank"), 0) << ending.answer;
        // The credits roll to the credits' music, then the high scores.
        EXPECT_EQ(StateField(s[14], "currentScreen"), ending.screen) << ending.answer;
        EXPECT_EQ(StateString(s[14], "text"), "null") << ending.answer;
        EXPECT_EQ(StateField(s[14], "currentMusic"), 38) << ending.answer;
        EXPECT_EQ(StateField(s[15], "page"), 2) << ending.answer;
        EXPECT_EQ(StateField(s[15], "score"), 0) << ending.answer;
        EXPECT_NE(s[15].find(R"("highScores":[["Hi",460],)"), std::string::npos) << s[15];
    }
}

}  // namespace
