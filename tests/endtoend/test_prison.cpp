// Whole runs of the first three locations, from a new game, by taps and
// keys on 240x320: the escape from the cell through the tunnel to the castle
// map, the three ways out that end in the guard's hands, every blow that
// costs health here down to the death, and a continue from the main menu in
// the middle of the cell.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <sstream>
#include <vector>

#include "run_helpers.h"

namespace {

// The prison keeps its own UseItem: its cells are the panel's top row only.
using replay::Answer;
using replay::CLOSE;
using replay::STATE;
using replay::Verb;

// ---------------------------------------------------------------- reading the state lines

// A string member ("S17"), or "null" when nothing is shown.
std::string Text(const std::string& state, const std::string& name = "text") { return StateString(state, name); }

// The items held, in slot order, without the empty slots.
std::vector<int> Items(const std::string& state) { return StateItems(state); }

// The objectStates entries the state line lists (those not 0).
std::map<int, int> Entries(const std::string& state) {
    std::map<int, int> entries;
    const size_t at = state.find("\"objectStates\":{");
    if (at == std::string::npos) return {{-1, -1}};
    const std::string body = state.substr(at + 16, state.find('}', at) - at - 16);
    std::istringstream in(body);
    for (std::string pair; std::getline(in, pair, ',');) {
        const size_t colon = pair.find(':');
        if (colon == std::string::npos) continue;
        entries[std::stoi(pair.substr(1, colon - 2))] = std::stoi(pair.substr(colon + 1));
    }
    return entries;
}

int Entry(const std::string& state, int entry) {
    const std::map<int, int> entries = Entries(state);
    const auto it = entries.find(entry);
    return it == entries.end() ? 0 : it->second;
}

std::string Sounds(const std::string& state) {
    const size_t at = state.find("\"sounds\":[");
    if (at == std::string::npos) return "missing";
    return state.substr(at + 10, state.find(']', at) - at - 10);
}

// ---------------------------------------------------------------- playing by taps and keys

// The item numbers of the inventory.
constexpr int SPOON = 1, CROWBAR = 2, LADDER = 3, SHOVEL = 4, SAW = 5, LOG = 6;

// English, New game, and every line of the intro up to the cell.
std::string NewGameToTheCell() {
    std::string r = "key 1\nwait 40\nkey Enter\nwait 300\n";
    for (int i = 0; i < 17; ++i) r += CLOSE;
    return r;
}

std::string Look(int x, int y) { return Verb(x, y, true); }
std::string Use(int x, int y) { return Verb(x, y, false); }

// The item in inventory cell `cell` (1..4 top row of the panel), used at a
// picture point.
std::string UseItem(int cell, int x, int y) {
    const int cx = 96 + 37 * (cell - 1), cy = 259;
    return "tap " + std::to_string(cx) + " " + std::to_string(cy) + "\nwait 100\ntap " + std::to_string(x) + " " +
           std::to_string(y) + "\nwait 300\n";
}

// Points of the cell and the tunnel.
namespace at {
constexpr int SPOON_X = 159, SPOON_Y = 172;
constexpr int CROWBAR_X = 209, CROWBAR_Y = 215;
constexpr int SMALL_BRICK_X = 213, SMALL_BRICK_Y = 184;
constexpr int LOOSE_BRICK_X = 184, LOOSE_BRICK_Y = 175;
constexpr int FLOOR_LADDER_X = 50, FLOOR_LADDER_Y = 220;
constexpr int HOLE_X = 200, HOLE_Y = 15;
constexpr int ROOF_X = 125, ROOF_Y = 8;
constexpr int SAW_X = 30, SAW_Y = 163;
constexpr int WINDOW_X = 220, WINDOW_Y = 60;
constexpr int LADDER_LOW_X = 160, LADDER_LOW_Y = 150;   // the wall ladder below the hero's box up there
constexpr int TUNNEL_EXIT_X = 217, TUNNEL_EXIT_Y = 160;
constexpr int LOG_X = 108, LOG_Y = 200;
constexpr int ROOTS_X = 200, ROOTS_Y = 180;
constexpr int PUDDLE_X = 40, PUDDLE_Y = 130;
constexpr int WAY_OUT_X = 215, WAY_OUT_Y = 125;
}  // namespace at

// Each piece leaves the hero on the floor with every text closed.
std::string TakeSpoon() { return Use(at::SPOON_X, at::SPOON_Y) + CLOSE; }
std::string TakeCrowbar() { return Use(at::CROWBAR_X, at::CROWBAR_Y) + Answer(1) + CLOSE; }
std::string TakeSaw() { return Use(at::SAW_X, at::SAW_Y) + Answer(1) + CLOSE; }
// The floor ladder taken and set against the wall (cell is its inventory cell).
std::string SetUpTheLadder(int cell) {
    return Use(at::FLOOR_LADDER_X, at::FLOOR_LADDER_Y) + Answer(1) + CLOSE + UseItem(cell, at::LADDER_LOW_X, 130) + CLOSE;
}
std::string ClimbUp() { return Use(at::LADDER_LOW_X, 130) + Answer(1); }
std::string ClimbDown() { return Use(at::LADDER_LOW_X, at::LADDER_LOW_Y) + Answer(1); }
// With the shovel in `cell`: the brick smashed and the tunnel dug (four lines).
std::string DigTheTunnel(int cell) {
    return UseItem(cell, at::SMALL_BRICK_X, at::SMALL_BRICK_Y) + Answer(1) + CLOSE + CLOSE + CLOSE;
}
std::string CrawlIn() { return Use(at::TUNNEL_EXIT_X, at::TUNNEL_EXIT_Y) + CLOSE; }
// From the cell's floor with nothing held to the tunnel (inventory empty again).
std::string CellToTunnel() {
    return TakeSpoon() + TakeCrowbar() + SetUpTheLadder(3) + ClimbUp() + CLOSE + Use(at::ROOF_X, at::ROOF_Y) +
           Answer(1) + CLOSE + ClimbDown() + CLOSE + DigTheTunnel(3) + CrawlIn();
}
// In the tunnel: the log kicked loose and laid on the roots; out in the yard.
std::string OutOfTheTunnel() {
    return Use(at::LOG_X, at::LOG_Y) + Answer(2) + CLOSE + UseItem(1, at::ROOTS_X, at::ROOTS_Y) + Answer(2) + CLOSE +
           CLOSE;
}

class PrisonRuns : public ::testing::Test {
protected:
    TempFolder folder;

    std::vector<std::string> Play(const std::string& replay) {
        RunResult run = RunGame(folder.path, replay, "--display 240x320");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return StateLines(run);
    }
};

// ---------------------------------------------------------------- the escape

TEST_F(PrisonRuns, FromANewGameOutOfTheCellThroughTheTunnelToTheCastleMap) {
    const std::vector<std::string> s = Play(
        NewGameToTheCell() + STATE +                                                              // 0
        Look(at::SPOON_X, at::SPOON_Y) + STATE + CLOSE +                                         // 1
        Use(at::SPOON_X, at::SPOON_Y) + STATE + CLOSE + STATE +                                  // 2, 3
        TakeCrowbar() + SetUpTheLadder(3) + STATE +                                              // 4
        ClimbUp() + STATE + CLOSE +                                                              // 5
        Look(at::ROOF_X, at::ROOF_Y) + CLOSE + Use(at::ROOF_X, at::ROOF_Y) + Answer(1) + CLOSE + STATE +   // 6
        ClimbDown() + CLOSE + TakeSaw() + STATE +                                                // 7
        UseItem(3, at::SMALL_BRICK_X, at::SMALL_BRICK_Y) + Answer(1) + STATE + CLOSE + CLOSE + CLOSE + STATE +   // 8, 9
        Use(at::TUNNEL_EXIT_X, at::TUNNEL_EXIT_Y) + STATE + CLOSE + STATE +                      // 10, 11
        Use(at::LOG_X, at::LOG_Y) + Answer(2) + CLOSE + STATE +                                  // 12
        UseItem(1, at::ROOTS_X, at::ROOTS_Y) + Answer(2) + CLOSE + CLOSE + STATE +                // 13
        Use(at::WAY_OUT_X, at::WAY_OUT_Y) + STATE);                                               // 14
    ASSERT_EQ(s.size(), 15u);

    // The cell after the intro: on the floor, nothing held, the cell's music.
    EXPECT_EQ(StateField(s[0], "currentScreen"), 10);
    EXPECT_EQ(StateField(s[0], "chapter"), 2);
    EXPECT_EQ(StateField(s[0], "playerX"), 117);
    EXPECT_EQ(StateField(s[0], "playerY"), 197);
    EXPECT_EQ(StateField(s[0], "currentMusic"), 13);
    const long long start = StateField(s[0], "score");

    // The first look at the spoon scores one point; taking it takes two runs.
    EXPECT_EQ(Text(s[1]), "S2");
    EXPECT_EQ(StateField(s[1], "score"), start + 1);
    EXPECT_EQ(Entry(s[1], 0), 1);
    EXPECT_EQ(Text(s[2]), "S4");
    EXPECT_EQ(Entry(s[2], 0), 2);
    EXPECT_TRUE(Items(s[2]).empty());
    EXPECT_EQ(Entry(s[3], 0), 3);
    EXPECT_EQ(Items(s[3]), (std::vector<int>{SPOON}));
    EXPECT_EQ(StateField(s[3], "score"), start + 3);

    // Crowbar taken, the ladder taken and set against the wall (and gone again).
    EXPECT_EQ(Items(s[4]), (std::vector<int>{SPOON, CROWBAR}));
    EXPECT_EQ(Entry(s[4], 1), 3);
    EXPECT_EQ(Entry(s[4], 4), 3);
    EXPECT_EQ(Entry(s[4], 12), 1);
    EXPECT_EQ(StateField(s[4], "score"), start + 8);

    // Up the ladder: the marker moves to its top.
    EXPECT_EQ(Text(s[5]), "S88");
    EXPECT_EQ(StateField(s[5], "screenStep"), 1);
    EXPECT_EQ(StateField(s[5], "playerX"), 166);
    EXPECT_EQ(StateField(s[5], "playerY"), 105);

    // The shovel seen from the ladder (+2) and taken (+2).
    EXPECT_EQ(Entry(s[6], 7), 4);
    EXPECT_EQ(Items(s[6]), (std::vector<int>{SPOON, CROWBAR, SHOVEL}));
    EXPECT_EQ(StateField(s[6], "score"), start + 12);

    // Down again, and the saw from behind the bars.
    EXPECT_EQ(StateField(s[7], "screenStep"), 0);
    EXPECT_EQ(StateField(s[7], "playerY"), 197);
    EXPECT_EQ(Entry(s[7], 8), 5);
    EXPECT_EQ(Items(s[7]), (std::vector<int>{SPOON, CROWBAR, SHOVEL, SAW}));

    // The shovel smashes the brick with its sound, digs on for two lines,
    // then goes; the tunnel is open and its exit sign shows.
    EXPECT_EQ(Text(s[8]), "S109");
    EXPECT_NE(Sounds(s[8]).find("11"), std::string::npos) << Sounds(s[8]);
    EXPECT_EQ(Entry(s[9], 2), 3);
    EXPECT_EQ(Entry(s[9], 13), 1);
    EXPECT_EQ(Items(s[9]), (std::vector<int>{SPOON, CROWBAR, SAW}));
    EXPECT_EQ(StateField(s[9], "score"), start + 18);

    // One crawling line, then the tunnel without the cell's tools.
    EXPECT_EQ(Text(s[10]), "S19");
    EXPECT_EQ(Entry(s[10], 13), 2);
    EXPECT_EQ(StateField(s[11], "currentScreen"), 11);
    EXPECT_TRUE(Items(s[11]).empty());
    EXPECT_EQ(Entry(s[11], 13), 1);
    EXPECT_EQ(StateField(s[11], "playerY"), 233);
    EXPECT_EQ(StateField(s[11], "currentMusic"), 14);

    // The log kicked loose (+2) and taken.
    EXPECT_EQ(Entry(s[12], 14), 3);
    EXPECT_EQ(Items(s[12]), (std::vector<int>{LOG}));
    EXPECT_EQ(StateField(s[12], "score"), start + 20);

    // The log as a lever: out of the prison, the hero in the yard.
    EXPECT_EQ(StateField(s[13], "chapter"), 3);
    EXPECT_EQ(StateField(s[13], "playerX"), 142);
    EXPECT_EQ(StateField(s[13], "playerY"), 148);
    EXPECT_EQ(Entry(s[13], 15), 2);
    EXPECT_EQ(Entry(s[13], 19), 1);
    EXPECT_TRUE(Items(s[13]).empty());
    EXPECT_EQ(StateField(s[13], "score"), start + 22);

    // The way out of the yard leads to the castle map, which has no hero.
    EXPECT_EQ(StateField(s[14], "currentScreen"), 12);
    EXPECT_EQ(StateField(s[14], "playerX"), 250);
    EXPECT_EQ(StateField(s[14], "currentMusic"), 15);
    EXPECT_EQ(StateField(s[14], "health"), 3);
}

TEST_F(PrisonRuns, TheCastleMapLeadsToItsPlacesAndBackThroughTheTunnel) {
    const std::string onTheMap = NewGameToTheCell() + CellToTunnel() + OutOfTheTunnel() + Use(at::WAY_OUT_X, at::WAY_OUT_Y);
    const std::vector<std::string> s = Play(
        onTheMap + Look(90, 137) + STATE + CLOSE + Look(20, 20) + STATE + CLOSE + Use(20, 20) + STATE + CLOSE +
        Use(90, 137) + STATE +                                                 // the prison: back into the cell
        CrawlIn() + STATE + Use(at::WAY_OUT_X, at::WAY_OUT_Y) + STATE +        // the tunnel is still open
        Use(120, 200) + STATE);                                                // the castle gate
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(Text(s[0]), "S2");
    EXPECT_EQ(Text(s[1]), "S5");   // nothing there: the map of the area
    EXPECT_EQ(Text(s[2]), "S6");   // only the named places
    EXPECT_EQ(StateField(s[3], "currentScreen"), 10);
    EXPECT_EQ(StateField(s[3], "playerX"), 117);
    EXPECT_EQ(StateField(s[4], "currentScreen"), 11);
    EXPECT_EQ(StateField(s[4], "playerY"), 148);   // from chapter 3 on the hero stands in the yard
    EXPECT_EQ(StateField(s[5], "currentScreen"), 12);
    EXPECT_EQ(StateField(s[6], "currentScreen"), 16);
}

// ---------------------------------------------------------------- caught

struct CaughtCase {
    const char* route;
    std::string prepare;   // from the cell's floor up to the escape's question
    int answer;
    const char* line;
    std::map<int, int> kept;   // object states that survive the capture
};

TEST_F(PrisonRuns, EveryWayOutButTheTunnelEndsWithTheGuardAndBackInTheCell) {
    const CaughtCase cases[] = {
        {"the loose brick", TakeCrowbar() + UseItem(1, at::LOOSE_BRICK_X, at::LOOSE_BRICK_Y) + CLOSE +
                                Use(at::LOOSE_BRICK_X, at::LOOSE_BRICK_Y),
         2, "S32", {{3, 2}}},
        {"the hole in the wall", SetUpTheLadder(1) + ClimbUp() + CLOSE + Use(at::HOLE_X, at::HOLE_Y), 1, "S49",
         {{12, 1}}},
        {"the sawn window", TakeSaw() + SetUpTheLadder(2) + ClimbUp() + CLOSE + UseItem(1, at::WINDOW_X, at::WINDOW_Y) +
                                CLOSE + Use(at::WINDOW_X, at::WINDOW_Y),
         1, "S81", {{11, 2}, {5, 2}, {12, 1}}},
    };
    for (const CaughtCase& c : cases) {
        TempFolder fresh;
        std::string replay = NewGameToTheCell() + c.prepare + Answer(c.answer) + STATE + CLOSE + STATE;
        for (int i = 0; i < 5; ++i) replay += CLOSE;
        replay += STATE;
        RunResult run = RunGame(fresh.path, replay, "--display 240x320");
        const std::vector<std::string> s = StateLines(run);
        ASSERT_EQ(s.size(), 3u) << c.route;
        EXPECT_EQ(Text(s[0]), c.line) << c.route;
        EXPECT_EQ(StateField(s[0], "screenStep"), 2) << c.route;
        // The close runs the escape: the caught sound and the guard's story screen.
        EXPECT_EQ(StateField(s[1], "currentScreen"), 3) << c.route;
        EXPECT_NE(Sounds(s[1]).find("6"), std::string::npos) << c.route << " " << Sounds(s[1]);
        // The lashing costs a point of health; back on the floor of the cell.
        EXPECT_EQ(StateField(s[2], "currentScreen"), 10) << c.route;
        EXPECT_EQ(StateField(s[2], "health"), 2) << c.route;
        EXPECT_EQ(StateField(s[2], "screenStep"), 0) << c.route;
        EXPECT_EQ(StateField(s[2], "playerX"), 117) << c.route;
        EXPECT_EQ(StateField(s[2], "playerY"), 197) << c.route;
        for (const auto& [entry, value] : c.kept) EXPECT_EQ(Entry(s[2], entry), value) << c.route << " entry " << entry;
    }
}

TEST_F(PrisonRuns, TheSawnWindowCanBeEscapedAgainUntilTheLashesKill) {
    const std::string escape = ClimbUp() + CLOSE + Use(at::WINDOW_X, at::WINDOW_Y) + Answer(1) + CLOSE;
    std::string caughtScene;
    for (int i = 0; i < 5; ++i) caughtScene += CLOSE;
    const std::vector<std::string> s = Play(
        NewGameToTheCell() + TakeSaw() + SetUpTheLadder(2) + ClimbUp() + CLOSE + UseItem(1, at::WINDOW_X, at::WINDOW_Y) +
        CLOSE + Use(at::WINDOW_X, at::WINDOW_Y) + Answer(1) + CLOSE + caughtScene + STATE +   // health 2
        escape + caughtScene + STATE +                                                       // health 1
        escape + CLOSE + CLOSE + STATE);                                                     // the third lashing
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(StateField(s[0], "health"), 2);
    EXPECT_EQ(StateField(s[1], "currentScreen"), 10);
    EXPECT_EQ(StateField(s[1], "health"), 1);
    EXPECT_EQ(Entry(s[1], 11), 2);   // the window stays sawn
    // The third lashing kills: game over has begun (it takes the score for
    // the table and fills the health again for a continue).
    EXPECT_EQ(StateField(s[2], "currentScreen"), 4);
    EXPECT_EQ(StateField(s[2], "score"), 0);
    EXPECT_GE(StateField(s[2], "screenStep"), 1);
}

// ---------------------------------------------------------------- blows

struct BlowCase {
    const char* what;
    std::string prepare;   // from a new game to where the blow can be tried
    std::string blow;      // one try, up to the line of the blow
    const char* line;
    int screen;
};

TEST_F(PrisonRuns, EachBlowCostsAPointAndTheThirdEndsTheGame) {
    const std::string inTheYard = CellToTunnel() + OutOfTheTunnel();
    const BlowCase cases[] = {
        {"punching the brick", "", Use(at::SMALL_BRICK_X, at::SMALL_BRICK_Y) + Answer(1), "S17", 10},
        {"digging with the spoon", TakeSpoon(), UseItem(1, at::SMALL_BRICK_X, at::SMALL_BRICK_Y) + Answer(1), "S104", 10},
        {"pulling the log with the back", CellToTunnel(), Use(at::LOG_X, at::LOG_Y) + Answer(1), "S8", 11},
        {"drinking from the puddle", inTheYard, Use(at::PUDDLE_X, at::PUDDLE_Y) + Answer(1), "S38", 11},
    };
    for (const BlowCase& c : cases) {
        TempFolder fresh;
        const std::string replay = NewGameToTheCell() + c.prepare + c.blow + STATE + CLOSE + c.blow + CLOSE + c.blow +
                                   STATE + CLOSE + STATE;
        RunResult run = RunGame(fresh.path, replay, "--display 240x320");
        const std::vector<std::string> s = StateLines(run);
        ASSERT_EQ(s.size(), 3u) << c.what;
        EXPECT_EQ(Text(s[0]), c.line) << c.what;
        EXPECT_EQ(StateField(s[0], "health"), 2) << c.what;
        EXPECT_EQ(StateField(s[0], "currentScreen"), c.screen) << c.what;
        // The fatal blow still shows the location's own line over the
        // location, with the death screen already entered.
        EXPECT_EQ(StateField(s[1], "health"), 0) << c.what;
        EXPECT_EQ(StateField(s[1], "currentScreen"), 4) << c.what;
        EXPECT_NE(Text(s[1]), "null") << c.what;
        // Its close runs the game-over script.
        EXPECT_EQ(StateField(s[2], "currentScreen"), 4) << c.what;
        EXPECT_NE(Text(s[2]), Text(s[1])) << c.what;
    }
}

// ---------------------------------------------------------------- the ladder moves the hero's box

TEST_F(PrisonRuns, OnTheLadderTheHerosBoxMovesWithHim) {
    const std::vector<std::string> s = Play(NewGameToTheCell() + Look(117, 190) + STATE + CLOSE + SetUpTheLadder(1) +
                                            ClimbUp() + CLOSE + Look(117, 190) + STATE + CLOSE + Look(166, 100) +
                                            STATE + CLOSE + Look(at::SPOON_X, at::SPOON_Y) + STATE);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(Text(s[0]), "S0");              // the hero on the floor
    EXPECT_EQ(Text(s[1]).substr(0, 1), "M");  // where he stood there is nothing now
    EXPECT_EQ(Text(s[2]), "S1");              // on the ladder
    EXPECT_EQ(Text(s[3]), "S3");              // climb down first
}

// ---------------------------------------------------------------- a continue in the middle

TEST_F(PrisonRuns, BackToTheMenuInTheCellAndContinueToTheTunnel) {
    const std::vector<std::string> s = Play(
        NewGameToTheCell() + TakeSpoon() + TakeCrowbar() + SetUpTheLadder(3) + ClimbUp() + CLOSE +
        Use(at::ROOF_X, at::ROOF_Y) + Answer(1) + CLOSE + STATE +               // on the ladder with the shovel
        "key Escape\nwait 300\n" + Answer(1) + STATE +                          // back to the menu
        "key Down\nwait 50\nkey Enter\nwait 300\n" + STATE +                    // Continue
        DigTheTunnel(3) + CrawlIn() + STATE);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(StateField(s[0], "screenStep"), 1);
    EXPECT_EQ(StateField(s[1], "page"), 0);
    EXPECT_EQ(StateField(s[1], "currentMusic"), 1);
    // The game was kept in memory: the cell again, its objects as they were,
    // and the hero on the floor where the screen is entered.
    EXPECT_EQ(StateField(s[2], "page"), 1);
    EXPECT_EQ(StateField(s[2], "currentScreen"), 10);
    EXPECT_EQ(StateField(s[2], "screenStep"), 0);
    EXPECT_EQ(StateField(s[2], "playerX"), 117);
    EXPECT_EQ(StateField(s[2], "score"), StateField(s[0], "score"));
    EXPECT_EQ(Items(s[2]), (std::vector<int>{SPOON, CROWBAR, SHOVEL}));
    EXPECT_EQ(Entries(s[2]), Entries(s[0]));
    EXPECT_EQ(StateField(s[2], "currentMusic"), 13);
    // And the escape goes on from there.
    EXPECT_EQ(StateField(s[3], "currentScreen"), 11);
    EXPECT_TRUE(Items(s[3]).empty());
}

}  // namespace
