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
// (chapter 6).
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

// The game in one unbroken replay from the very first start, no saved record
// moved anywhere: the first-run page, the menu, a new game through the
// prison, the tunnel and the castle to the kingdom map, then chapters 4 and
// 5 to the red crystal; screen, chapter, score, health and inventory at the
// end of each chapter.
TEST(WholeGameRun, FromTheFirstStartThroughChapterFiveInOneReplay) {
    TempFolder folder;
    const std::string r = NewGameToTheKingdomMap(STATE) + ChapterFour("") + STATE + ChapterFive("") + STATE;
    RunResult run = RunGame(folder.path, r, "--display 240x320");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> s = StateLines(run);
    ASSERT_EQ(s.size(), 8u) << run.err;
    EXPECT_EQ(StateField(s[0], "page"), 9);   // the first-run page
    EXPECT_EQ(StateField(s[1], "page"), 0);   // the menu
    struct ChapterEnd {
        size_t line;
        int screen, chapter, score;
        std::vector<int> items;
    };
    const ChapterEnd ends[] = {
        {2, 10, 2, 1, {}},           // chapter 1: the intro over, in the cell
        {4, 12, 3, 18, {}},          // chapter 2: out of the tunnel, on the castle map
        {5, 17, 4, 64, {}},          // chapter 3: through the castle's gate, on the kingdom map
        {6, 17, 5, 93, {SHIELD}},    // chapter 4: the blue crystal
        {7, 17, 6, 179, {SHIELD}},   // chapter 5: the red crystal
    };
    for (const ChapterEnd& end : ends) {
        const std::string& state = s[end.line];
        EXPECT_EQ(StateField(state, "page"), 1) << end.chapter;
        EXPECT_EQ(StateField(state, "currentScreen"), end.screen) << end.chapter;
        EXPECT_EQ(StateField(state, "chapter"), end.chapter) << end.chapter;
        EXPECT_EQ(StateField(state, "score"), end.score) << end.chapter;
        EXPECT_EQ(StateField(state, "health"), 3) << end.chapter;
        EXPECT_EQ(StateItems(state), end.items) << end.chapter;
    }
    EXPECT_EQ(StateField(s[3], "currentScreen"), 11);   // the tunnel's yard on the way
}

}  // namespace
