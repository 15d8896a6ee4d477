// The rows of the prison cell, the tunnel and the castle map, one run each,
// against the recorders: what the run shows, scores, gives and enters, and
// the progress it leaves behind.
#include <map>
#include <vector>

#include "engine/panel.h"
#include "script_fixture.h"
#include "scripts/screen_scripts.h"

namespace {

// Hotspot number the rows list in hits when the tap lands on the hero. It can be listed with other
// hotspots: with the ladder in hand, {HERO, 7} must give the hole's text S95, not the hero's own
// reply.
constexpr int HERO = 0;
// Also serves as a flag: Check skips its test that the answer was used up when a row carries this
// value.
constexpr int NO_ANSWER = 0;

// One script run: the state to set before it, the tap, and what must come out. The tables fill it
// by position, so a field added or moved here shifts the values in every row.
struct RowCase {
    const char* what;
    uint32_t screen;
    // Any value other than INTERACTION_VERB makes Check hand the row's item to the script.
    uint32_t mode;          // InteractionMode
    uint32_t verb;          // in mode 0
    uint32_t item;          // in modes 1 and 2
    // Becomes a set before the run, so order and duplicates carry no meaning. Which of several
    // hotspots wins is the script's choice, and rows with two of them pin that choice down.
    std::vector<int> hits;  // the hotspots under the tap
    int16_t chapter;
    // In the cell, 0 is the floor, 1 the ladder and 2 an escape under way, so the same tap can
    // give three different results.
    int16_t screenStep;
    // How far a held-item sequence has got. Each step is a row of its own: the ladder under the
    // hole is step 0 and shows text S95, and the next run at step 1 expects objectStates[12] to be
    // 1.
    int16_t itemStep;
    // Placed before the run, as if the player had already picked it, so a single run goes straight
    // to the outcome of the question.
    int16_t answer;
    // Maps an index in objectStates to its value. Indexes not listed keep what SetUp left there.
    std::map<int, int> entries;   // objectStates before the run
    // The whole recorded list, in order. An empty list means that the run must record nothing at
    // all, as for the hero while escaping. In these rows a text with no "end" in its list is a
    // step that a later run carries on from.
    std::vector<std::string> calls;
    // Only the listed indexes are compared. An empty map therefore checks no progress at all; it
    // does not claim that nothing changed.
    std::map<int, int> after;     // objectStates after it
};

constexpr uint32_t LOOK = VERB_LOOK, USE = VERB_USE;
constexpr uint32_t VERB = INTERACTION_VERB, ITEM = INTERACTION_USE_ITEM, COMBINE = INTERACTION_COMBINE;

// Shared by the two ways into the tunnel, the small brick and the exit, which must record the same
// calls.
const std::vector<std::string> INTO_THE_TUNNEL = {"enter 11", "texts 11", "compose 11", "view"};
// Shared by the three escapes, through the loose brick, the hole and the window, which all end on
// screen 3.
const std::vector<std::string> CAUGHT = {"enter 3", "texts 3", "compose 3", "view"};

// In these rows an object's progress sits at its hotspot number minus one: the spoon is hotspot 1
// and entry 0, the window hotspot 12 and entry 11. Longer actions are split into rows where one
// row's result is the next one's start: the dug brick goes from 3 to 4 while its line shows, then
// crawling in puts it back to 3, so the way in can be used again.
const RowCase CELL_ROWS[] = {
    // The hero first, by where he is.
    {"hero on the floor", 10, VERB, LOOK, 0, {HERO, 1}, 2, 0, 0, NO_ANSWER, {}, {"text S0 3", "end"}, {}},
    {"hero on the ladder", 10, VERB, LOOK, 0, {HERO}, 2, 1, 0, NO_ANSWER, {}, {"text S1 3", "end"}, {}},
    {"hero used", 10, VERB, USE, 0, {HERO}, 2, 1, 0, NO_ANSWER, {}, {"text M61 4", "end"}, {}},
    {"hero while escaping", 10, VERB, LOOK, 0, {HERO, 4}, 2, 2, 0, NO_ANSWER, {}, {}, {}},
    // Floor objects from the ladder.
    {"spoon from the ladder", 10, VERB, USE, 0, {1}, 2, 1, 0, NO_ANSWER, {}, {"text S3 3", "end"}, {}},
    {"saw from the ladder", 10, VERB, LOOK, 0, {9}, 2, 1, 0, NO_ANSWER, {}, {"text S60 3", "end"}, {}},
    {"loose brick looked at from the ladder", 10, VERB, LOOK, 0, {4}, 2, 1, 0, NO_ANSWER, {}, {"text S3 3", "end"}, {}},
    // The hole lies over the roof and is tested first.
    {"hole over the roof", 10, VERB, LOOK, 0, {7, 8}, 2, 1, 0, NO_ANSWER, {}, {"text S44 5", "end"}, {}},
    {"the shovel seen from the ladder", 10, VERB, LOOK, 0, {8}, 2, 1, 0, NO_ANSWER, {}, {"text S52 5", "score 2", "end"},
     {{7, 1}}},
    {"roof from the floor once the shovel is taken", 10, VERB, USE, 0, {8}, 2, 0, 0, NO_ANSWER, {{7, 4}}, {"remark 1"},
     {{7, 4}}},
    {"the spoon taken without a question", 10, VERB, USE, 0, {1}, 2, 0, 0, NO_ANSWER, {{0, 1}}, {"text S4 6", "score 2"},
     {{0, 2}}},
    {"the spoon given when the line closes", 10, VERB, USE, 0, {1}, 2, 0, 0, NO_ANSWER, {{0, 2}},
     {"compose 10", "view", "give 1", "strip"}, {{0, 3}}},
    {"the saw taken ends at 5", 10, VERB, USE, 0, {9}, 2, 0, 0, NO_ANSWER, {{8, 2}},
     {"compose 10", "view", "give 5", "strip"}, {{8, 5}}},
    {"the shovel answered no", 10, VERB, USE, 0, {8}, 2, 1, 0, 2, {{7, 1}}, {"text S58 7", "end"}, {{7, 1}}},
    // The small brick: two scoring looks, the punch, the crawl.
    {"second look at the small brick scores", 10, VERB, LOOK, 0, {3}, 2, 0, 0, NO_ANSWER, {{2, 1}},
     {"text S12 4", "score 1", "end"}, {{2, 2}}},
    {"the brick punched", 10, VERB, USE, 0, {3}, 2, 0, 0, 1, {{2, 2}}, {"damage 1", "text S17 6", "end"}, {{2, 2}}},
    {"into the dug brick", 10, VERB, USE, 0, {3}, 2, 0, 0, NO_ANSWER, {{2, 3}}, {"text S19 5"}, {{2, 4}}},
    {"crawled in by the brick", 10, VERB, USE, 0, {3}, 2, 0, 0, NO_ANSWER, {{2, 4}}, INTO_THE_TUNNEL, {{2, 3}}},
    {"into the tunnel exit", 10, VERB, USE, 0, {14}, 2, 0, 0, NO_ANSWER, {{13, 1}}, {"text S19 5"}, {{13, 2}}},
    {"crawled in by the exit", 10, VERB, USE, 0, {14}, 2, 0, 0, NO_ANSWER, {{13, 2}}, INTO_THE_TUNNEL, {{13, 1}}},
    {"the exit not dug yet", 10, VERB, LOOK, 0, {14}, 2, 0, 0, NO_ANSWER, {}, {"remark 1"}, {}},
    // The three escapes: the answer's line, and on its close the guard.
    {"out of the loose brick's hole", 10, VERB, USE, 0, {4}, 2, 0, 0, 1, {{3, 2}}, {"text S31 6"}, {{3, 2}}},
    {"caught at the loose brick", 10, VERB, USE, 0, {4}, 2, 2, 0, NO_ANSWER, {{3, 2}}, CAUGHT, {{3, 2}}},
    {"caught at the hole", 10, VERB, USE, 0, {7}, 2, 2, 0, NO_ANSWER, {}, CAUGHT, {}},
    {"caught at the window", 10, VERB, USE, 0, {12}, 2, 2, 0, NO_ANSWER, {{11, 2}}, CAUGHT, {{11, 2}}},
    {"window from the floor", 10, VERB, USE, 0, {12}, 2, 0, 0, NO_ANSWER, {{11, 2}}, {"text S83 3", "end"}, {}},
    {"window looked at closely", 10, VERB, LOOK, 0, {12}, 2, 1, 0, NO_ANSWER, {}, {"text S76 7", "score 1", "end"},
     {{11, 1}}},
    {"window looked at from the floor after", 10, VERB, LOOK, 0, {12}, 2, 0, 0, NO_ANSWER, {{11, 1}}, {"remark 1"}, {}},
    {"wall ladder not set up", 10, VERB, USE, 0, {13}, 2, 0, 0, NO_ANSWER, {}, {"remark 0"}, {}},
    {"light moved", 10, VERB, LOOK, 0, {6}, 2, 0, 0, NO_ANSWER, {{5, 2}}, {"text S41 7", "end"}, {}},
    {"nothing there", 10, VERB, LOOK, 0, {}, 2, 0, 0, NO_ANSWER, {}, {"remark 1"}, {}},

    // Held items.
    {"ladder under the hole", 10, ITEM, 0, ITEM_LADDER, {7}, 2, 0, 0, NO_ANSWER, {}, {"text S95 4", "score 1"}, {}},
    {"ladder set up", 10, ITEM, 0, ITEM_LADDER, {13}, 2, 0, 1, NO_ANSWER, {}, {"compose 10", "view"}, {{12, 1}}},
    {"saw from the floor", 10, ITEM, 0, ITEM_SAW, {12}, 2, 0, 0, NO_ANSWER, {}, {"text S97 4", "end"}, {}},
    {"saw from the ladder", 10, ITEM, 0, ITEM_SAW, {12}, 2, 1, 0, NO_ANSWER, {}, {"text S98 4", "score 2"}, {}},
    {"bars sawn", 10, ITEM, 0, ITEM_SAW, {12}, 2, 1, 1, NO_ANSWER, {}, {"compose 10", "view"}, {{11, 2}, {5, 2}}},
    {"crowbar from the ladder", 10, ITEM, 0, ITEM_CROWBAR, {4}, 2, 1, 0, NO_ANSWER, {}, {"text S100 6", "end"}, {}},
    {"crowbar while escaping", 10, ITEM, 0, ITEM_CROWBAR, {4}, 2, 2, 0, NO_ANSWER, {}, {}, {}},
    {"spoon dig", 10, ITEM, 0, ITEM_SPOON, {3}, 2, 0, 0, 1, {}, {"damage 1", "text S104 7", "end"}, {}},
    {"shovel digs on", 10, ITEM, 0, ITEM_SHOVEL, {3}, 2, 0, 2, NO_ANSWER, {}, {"text S112 5", "score 1"}, {}},
    {"tunnel dug", 10, ITEM, 0, ITEM_SHOVEL, {3}, 2, 0, 3, NO_ANSWER, {}, {"compose 10", "view"}, {{2, 3}, {13, 1}}},
    {"crowbar where the nails overlap", 10, ITEM, 0, ITEM_CROWBAR, {10, 11}, 2, 0, 0, NO_ANSWER, {},
     {"text S113 6", "end"}, {}},
    {"crowbar at the far nails", 10, ITEM, 0, ITEM_CROWBAR, {11}, 2, 0, 0, NO_ANSWER, {}, {"text S114 6", "end"}, {}},
    {"shovel at the nails", 10, ITEM, 0, ITEM_SHOVEL, {11}, 2, 0, 0, NO_ANSWER, {}, {"text S115 6", "end"}, {}},
    {"shovel on the loose brick", 10, ITEM, 0, ITEM_SHOVEL, {4}, 2, 0, 0, NO_ANSWER, {}, {"text S116 6", "end"}, {}},
    {"crowbar on the small brick from the ladder", 10, ITEM, 0, ITEM_CROWBAR, {3}, 2, 1, 0, NO_ANSWER, {},
     {"text S100 6", "end"}, {}},
    {"another tap while a sequence runs", 10, ITEM, 0, ITEM_CROWBAR, {10}, 2, 0, 1, NO_ANSWER, {}, {}, {}},
    {"item on the hero", 10, ITEM, 0, ITEM_SAW, {HERO}, 2, 0, 0, NO_ANSWER, {}, {"self 5"}, {}},
    {"ladder on the hero under the hole", 10, ITEM, 0, ITEM_LADDER, {HERO, 7}, 2, 0, 0, NO_ANSWER, {},
     {"text S95 4", "score 1"}, {}},
    {"empty hand", 10, ITEM, 0, ITEM_NONE, {}, 2, 0, 0, NO_ANSWER, {}, {"text M52 3", "end"}, {}},
    {"no use there", 10, ITEM, 0, ITEM_SAW, {5}, 2, 0, 0, NO_ANSWER, {}, {"remark 3"}, {}},
    {"combined", 10, COMBINE, 0, ITEM_SAW, {1}, 2, 0, 0, NO_ANSWER, {}, {"combine 5"}, {}},
};

// Screen 11 is both the tunnel and the yard, and the chapter tells them apart: in chapter 2 a look
// at the pole gives S21, in chapter 3 it gives S22 and scores. The way out depends on it too. With
// entry 19 at 1, chapter 3 leads to screen 12, chapter 4 to screen 17, and chapter 2 does nothing.
// Progress here uses entries from 14 up, clear of those the cell's rows use, because both screens
// share objectStates.
const RowCase TUNNEL_ROWS[] = {
    {"hero in the tunnel", 11, VERB, LOOK, 0, {HERO, 3}, 2, 0, 0, NO_ANSWER, {}, {"text S0 5", "end"}, {}},
    {"hero in the yard", 11, VERB, LOOK, 0, {HERO}, 3, 0, 0, NO_ANSWER, {}, {"text S1 5", "end"}, {}},
    {"back to the cell", 11, VERB, USE, 0, {1}, 2, 0, 0, NO_ANSWER, {},
     {"enter 10", "texts 10", "compose 10", "view"}, {}},
    {"exit looked at", 11, VERB, LOOK, 0, {1}, 2, 0, 0, NO_ANSWER, {}, {"text M60 6", "end"}, {}},
    {"log pulled with the back", 11, VERB, USE, 0, {2}, 2, 0, 0, 1, {}, {"damage 1", "text S8 3", "end"}, {}},
    {"log left alone", 11, VERB, USE, 0, {2}, 2, 0, 0, 3, {}, {"speaker S10 S11 3", "end"}, {}},
    {"log kicked loose", 11, VERB, USE, 0, {2}, 2, 0, 0, 2, {{14, 1}}, {"text S9 5", "score 2"}, {{14, 2}}},
    {"log given", 11, VERB, USE, 0, {2}, 2, 0, 0, NO_ANSWER, {{14, 2}}, {"compose 11", "view", "give 6", "strip"},
     {{14, 3}}},
    {"pole from the tunnel", 11, VERB, LOOK, 0, {4}, 2, 0, 0, NO_ANSWER, {}, {"text S21 5", "end"}, {}},
    {"puddle from the tunnel", 11, VERB, USE, 0, {5}, 2, 0, 0, NO_ANSWER, {}, {"text S31 5", "end"}, {}},
    {"view before the prison", 11, VERB, LOOK, 0, {7}, 1, 0, 0, NO_ANSWER, {}, {}, {}},
    {"pole from the yard", 11, VERB, LOOK, 0, {4}, 3, 0, 0, NO_ANSWER, {}, {"text S22 4", "score 1", "end"}, {{16, 1}}},
    {"pole without its rope", 11, VERB, USE, 0, {4}, 3, 0, 0, NO_ANSWER, {{16, 2}}, {"text S30 5", "end"}, {}},
    {"puddle drunk", 11, VERB, USE, 0, {5}, 3, 0, 0, 1, {}, {"damage 1", "text S38 5", "end"}, {}},
    {"puddle left alone", 11, VERB, USE, 0, {5}, 3, 0, 0, 4, {}, {"speaker S10 S41 4", "end"}, {}},
    {"way out not open", 11, VERB, USE, 0, {6}, 3, 0, 0, NO_ANSWER, {}, {"remark 0"}, {}},
    {"way out to the castle map", 11, VERB, USE, 0, {6}, 3, 0, 0, NO_ANSWER, {{19, 1}},
     {"enter 12", "texts 12", "compose 12", "view"}, {}},
    {"way out to the kingdom map", 11, VERB, USE, 0, {6}, 4, 0, 0, NO_ANSWER, {{19, 1}},
     {"enter 17", "texts 17", "compose 17", "view"}, {}},
    {"way out below chapter 3", 11, VERB, USE, 0, {6}, 2, 0, 0, NO_ANSWER, {{19, 1}}, {}, {}},
    {"roots torn out", 11, VERB, LOOK, 0, {3}, 3, 0, 0, NO_ANSWER, {{15, 2}}, {"text S14 5", "end"}, {}},
    // Held items.
    {"log as a lever", 11, ITEM, 0, ITEM_LOG, {3}, 2, 0, 0, 2, {}, {"text S49 6", "score 2"}, {}},
    {"the roots come down", 11, ITEM, 0, ITEM_LOG, {3}, 2, 0, 1, NO_ANSWER, {}, {"text S51 7"}, {}},
    {"out of the tunnel", 11, ITEM, 0, ITEM_LOG, {3}, 2, 0, 2, NO_ANSWER, {}, {"compose 11", "view"},
     {{15, 2}, {19, 1}}},
    {"bucket filled", 11, ITEM, 0, ITEM_BUCKET, {5}, 2, 0, 0, NO_ANSWER, {}, {"text S52 4", "score 1"}, {}},
    {"dirty water given", 11, ITEM, 0, ITEM_BUCKET, {5}, 2, 0, 1, NO_ANSWER, {}, {"compose 11", "view", "give 11", "strip"},
     {}},
    {"bucket already full", 11, ITEM, 0, ITEM_BUCKET_DIRTY_WATER, {5}, 2, 0, 0, NO_ANSWER, {}, {"text S53 3", "end"}, {}},
    {"knife cuts the rope", 11, ITEM, 0, ITEM_KNIFE, {4}, 2, 0, 0, 2, {}, {"text S59 5", "score 3"}, {}},
    {"rope given, knife kept", 11, ITEM, 0, ITEM_KNIFE, {4}, 2, 0, 1, NO_ANSWER, {},
     {"compose 11", "view", "give 7", "strip"}, {{16, 2}}},
    {"knife once the rope is gone", 11, ITEM, 0, ITEM_KNIFE, {4}, 3, 0, 0, NO_ANSWER, {{16, 2}}, {"remark 3"}, {{16, 2}}},
    {"knife on the hero", 11, ITEM, 0, ITEM_KNIFE, {HERO}, 3, 0, 0, NO_ANSWER, {}, {"self 9"}, {}},
};

// Using hotspots 1 to 5 enters screens 13, 14, 10, 11 and 16. There is no hero here, so a tap on
// HERO must give the same text as a tap on nothing. No row lists progress afterwards, so only the
// calls are checked.
const RowCase MAP_ROWS[] = {
    {"torture hall", 12, VERB, USE, 0, {1}, 3, 0, 0, NO_ANSWER, {}, {"enter 13", "texts 13", "compose 13", "view"}, {}},
    {"guards' room", 12, VERB, USE, 0, {2}, 3, 0, 0, NO_ANSWER, {}, {"enter 14", "texts 14", "compose 14", "view"}, {}},
    {"prison", 12, VERB, USE, 0, {3}, 3, 0, 0, NO_ANSWER, {}, {"enter 10", "texts 10", "compose 10", "view"}, {}},
    {"yard", 12, VERB, USE, 0, {4}, 3, 0, 0, NO_ANSWER, {}, {"enter 11", "texts 11", "compose 11", "view"}, {}},
    {"gate", 12, VERB, USE, 0, {5}, 3, 0, 0, NO_ANSWER, {}, {"enter 16", "texts 16", "compose 16", "view"}, {}},
    {"left tower looked at", 12, VERB, LOOK, 0, {1, 3}, 3, 0, 0, NO_ANSWER, {}, {"text S0 4", "end"}, {}},
    {"gate looked at", 12, VERB, LOOK, 0, {5}, 3, 0, 0, NO_ANSWER, {}, {"text S4 3", "end"}, {}},
    {"the map itself", 12, VERB, LOOK, 0, {}, 3, 0, 0, NO_ANSWER, {}, {"text S5 4", "end"}, {}},
    {"no place there", 12, VERB, USE, 0, {}, 3, 0, 0, NO_ANSWER, {}, {"text S6 5", "end"}, {}},
    {"no hero on the map", 12, VERB, LOOK, 0, {HERO}, 3, 0, 0, NO_ANSWER, {}, {"text S5 4", "end"}, {}},
    {"an item on a place", 12, ITEM, 0, ITEM_KNIFE, {3}, 3, 0, 0, NO_ANSWER, {}, {"text S7 4", "end"}, {}},
    {"an item where the hero would be", 12, ITEM, 0, ITEM_KNIFE, {HERO}, 3, 0, 0, NO_ANSWER, {}, {"text S7 4", "end"},
     {}},
    {"combined on the map", 12, COMBINE, 0, ITEM_KNIFE, {}, 3, 0, 0, NO_ANSWER, {}, {"combine 9"}, {}},
};

class PrisonRows : public ScriptTest {
protected:
    // Runs one row from a fresh fixture. A whole table runs inside one test, and the framework
    // calls SetUp only once before the test body, so it is called here again to keep one row's
    // state out of the next.
    void Check(const RowCase& c) {
        SetUp();
        // The screen is set in the game state as well as passed to the script below, and the two
        // must agree.
        gameStatus.currentScreen = static_cast<int32_t>(c.screen);
        gameStatus.chapter = c.chapter;
        gameStatus.screenStep = c.screenStep;
        gameStatus.health = 3;
        // The same spot the marker returns to when the hero climbs down the ladder. The rows never
        // check it; the separate tests below do.
        gameStatus.playerX = 117;
        gameStatus.playerY = 197;
        for (const auto& [entry, value] : c.entries) gameStatus.objectStates[entry] = static_cast<int16_t>(value);
        interactionState.interactionMode = c.mode;
        interactionState.verb = c.verb;
        interactionState.interactionStep = c.itemStep;
        choiceState.choiceAnswer = c.answer;
        Hit({});
        // Hit is given a braced list elsewhere, while a row holds a vector, so the set is filled
        // directly.
        script_test::hitHotspots = std::set<int>(c.hits.begin(), c.hits.end());
        // In verb mode the item is passed as 0 whatever the row says; both item modes pass the
        // row's item.
        RunScreenScript(c.screen, c.mode == VERB ? 0 : c.item, 7, 9);
        // EXPECT lets the remaining rows run after a failure, and the row's text tells which one
        // failed.
        EXPECT_EQ(Calls(), c.calls) << c.what;
        for (const auto& [entry, value] : c.after) EXPECT_EQ(gameStatus.objectStates[entry], value) << c.what;
        // A script must clear the answer it has acted on, or the next question would find it
        // already answered.
        if (c.answer != NO_ANSWER) {
            EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE) << c.what;
        }
    }
};

TEST_F(PrisonRows, TheCell) {
    for (const RowCase& c : CELL_ROWS) Check(c);
}

TEST_F(PrisonRows, TheTunnelAndTheYard) {
    for (const RowCase& c : TUNNEL_ROWS) Check(c);
}

TEST_F(PrisonRows, TheCastleMap) {
    for (const RowCase& c : MAP_ROWS) Check(c);
}

// ---------------------------------------------------------------- what the rows move beyond the object states

TEST_F(PrisonRows, ClimbingTheLadderMovesTheMarkerBothWays) {
    gameStatus.currentScreen = 10;
    // The wall ladder is set up. At 0 the same tap would record only "remark 0", as the cell's
    // rows show.
    gameStatus.objectStates[12] = 1;
    interactionState.verb = VERB_USE;
    Hit({13});
    choiceState.choiceAnswer = 1;
    RunScreenScript(10, 0, 7, 9);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"text S88 7", "end"}));
    // The step and the marker must move together: the step decides what is in reach, the marker
    // shows where he stands.
    EXPECT_EQ(gameStatus.screenStep, 1);
    EXPECT_EQ(gameStatus.playerX, 166);
    EXPECT_EQ(gameStatus.playerY, 105);

    // The second run keeps the game state and the hotspot, so the same tap now starts from the
    // ladder and leads down. The recorded calls are cleared because the next comparison covers the
    // whole list.
    Calls().clear();
    BeginScriptRun();
    // Set again because the first run uses its answer up.
    choiceState.choiceAnswer = 1;
    RunScreenScript(10, 0, 7, 9);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"text S93 7", "end"}));
    EXPECT_EQ(gameStatus.screenStep, 0);
    EXPECT_EQ(gameStatus.playerX, 117);
    EXPECT_EQ(gameStatus.playerY, 197);
}

TEST_F(PrisonRows, CrawlingInLeavesTheCellsToolsBehind) {
    gameStatus.currentScreen = 10;
    // Items to keep and items to lose are mixed on purpose of the check: the ladder must move from
    // slot 2 to 1 and the knife from 5 to 2, which shows that the gaps are closed and the order is
    // kept.
    const uint32_t held[] = {ITEM_SPOON, ITEM_LADDER, ITEM_CROWBAR, ITEM_SAW, ITEM_KNIFE};
    // The slots filled are 1 to 5; slot 0 is left alone.
    for (int i = 0; i < 5; ++i) gameStatus.inventory[i + 1] = held[i];
    // The second step of the exit. At 1 the run would only show the line S19 and not yet enter the
    // tunnel.
    gameStatus.objectStates[13] = 2;
    interactionState.verb = VERB_USE;
    Hit({14});
    RunScreenScript(10, 0, 7, 9);
    EXPECT_EQ(gameStatus.inventory[1], ITEM_LADDER);
    EXPECT_EQ(gameStatus.inventory[2], ITEM_KNIFE);
    // An empty slot right after the knife shows that the spoon, the crowbar and the saw are gone
    // from the front of the list.
    EXPECT_EQ(gameStatus.inventory[3], 0u);
}

TEST_F(PrisonRows, TheEscapesAndTheLeverLeaveWithTheirFollowUps) {
    // The escape raises the auto-run, so the guard's scene plays at once.
    gameStatus.currentScreen = 10;
    // The escape's line has been shown, so this run is the one that enters screen 3.
    gameStatus.screenStep = 2;
    interactionState.verb = VERB_USE;
    Hit({7});
    RunScreenScript(10, 0, 7, 9);
    EXPECT_EQ(timerState.autoRunRequest, 1);

    // The lever's last step: out of the prison, back to the verb mode.
    SetUp();
    // SetUp above separates this second scenario from the escape, since both share one test body.
    gameStatus.currentScreen = 11;
    gameStatus.chapter = 2;
    interactionState.interactionMode = INTERACTION_USE_ITEM;
    // Steps 0 and 1 only show their lines; step 2 is the one that changes the chapter.
    interactionState.interactionStep = 2;
    Hit({3});
    RunScreenScript(11, ITEM_LOG, 7, 9);
    // Moving from 2 to 3 is what turns screen 11 from the tunnel into the yard.
    EXPECT_EQ(gameStatus.chapter, 3);
    EXPECT_EQ(gameStatus.playerX, 142);
    EXPECT_EQ(gameStatus.playerY, 148);
    // Mode and step must both be reset. A step left at 2 would make the next tap with an item look
    // like part of a sequence still running.
    EXPECT_EQ(interactionState.interactionMode, static_cast<uint32_t>(INTERACTION_VERB));
    EXPECT_EQ(interactionState.interactionStep, 0);
}

}  // namespace
