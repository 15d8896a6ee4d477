// The rows of the witch's house, the pond dock, the woods entrance and the
// middle of the woods, one run each, against the recorders: what the run
// shows, scores, gives and enters, and the progress, the hero's position and
// the interaction it leaves behind.
#include <map>
#include <string>
#include <vector>

#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/screen_ids.h"
#include "script_fixture.h"
#include "scripts/screen_scripts.h"
#include "scripts/story_progress.h"

namespace {

// Hotspot 0 is the hero in all four tables. The row "the hero" on screen 34 hits it together with
// hotspot 5, the witch, and expects the hero's line S0, so the hero has to answer first when both
// are hit.
constexpr int HERO = 0;
// Values for interactionState.verb. They also tell the two fallbacks apart: where a run finds
// nothing to do, the rows expect "remark 1" after a look and "remark 0" after a use.
constexpr uint32_t LOOK = VERB_LOOK, USE = VERB_USE;
// These are values of interactionMode, not verbs, although they read like neighbours of LOOK and
// USE. In ITEM mode the item decides the outcome, and a fallback there is "remark 3". The item
// rows leave the verb at its default USE.
constexpr uint32_t VERB = INTERACTION_VERB, ITEM = INTERACTION_USE_ITEM;
// The steps in the tables count up from 0, so -1 cannot be mistaken for a real one. It means two
// different things in Check: for itemStepAfter it switches the comparison off, while for
// screenStepAfter it demands that the step is still the one the run started with.
constexpr int UNCHANGED = -1;

// One run of a screen script. The fields down to screenStep are the state and input set up
// beforehand, and those from calls onwards are what the run must leave behind. The tables use
// designated initialisers, which have to follow the order of declaration, so moving a field stops
// the rows from compiling. The defaults describe a plain use with no item, no progress and no open
// answer, after which the hero has not moved; a row spells out just what differs from that.
struct Row {
    // Streamed into each assertion in Check. All the rows of a screen share one test, so this
    // label is what tells a failing row from its neighbours. Labels such as "nothing used" occur
    // in several tables and have to be read together with the test's name.
    const char* what;
    // Used twice by Check: as the current screen in the game status and as the screen whose script
    // is run. It has no meaningful default, so each row has to name it, even though all rows of
    // one table carry the same number.
    uint32_t screen;
    // Decides whether item reaches the script at all: Check passes 0 in place of the item while
    // this is VERB. A row about using an item therefore needs both .mode = ITEM and .item.
    uint32_t mode = VERB;
    uint32_t verb = USE;
    // Placed in inventory slot 1 and, in ITEM mode, handed to the script. With 0 in ITEM mode the
    // hand is empty, which the last row of each table expects to end in line M52.
    uint32_t item = 0;
    // The hotspots that report a hit during the run. Listing several imitates overlapping areas
    // and pins down which one wins. On screen 34, {2, 4, 5} must be answered by the ball at 2,
    // while the entries of the charms and the witch stay 0. The order within the list carries no
    // meaning, because Check turns it into a set.
    std::vector<int> hits;
    // Progress before the run, as entry number to value. Entries that are not named here are
    // expected to start at 0: "the ball first, before the witch" names none and still requires 166
    // and 167 to be 0 afterwards.
    std::map<int, int> entries = {};
    // How far an item use has come, since one use is spread over several runs. The comb on the
    // carpet of screen 34 starts at 0, goes to 1 and then 2, and the run that starts at 2 gives
    // the mouse and sets the step back to 0.
    int16_t itemStep = 0;
    // The reply to a question, counted from 1. CHOICE_NONE makes the script put the question, so
    // the rows come in pairs: using the ball without an answer expects "ask S2 S3 S4 S5 S6", and
    // the same use with answer 1 expects line S8. With a number here, Check also requires the
    // reply to be used up by the run.
    int16_t answer = CHOICE_NONE;
    // Where the hero stands on screens 35 and 37, named by the constants above their tables. The
    // same click can then have different outcomes: using the platform of screen 35 gives line S31
    // from DOCK, a jump from CONTRAPTION and line S33 from SHORE.
    int16_t screenStep = 0;
    // The complete record of the run, in order. It is compared as a whole, so an extra, missing or
    // swapped call fails the row. That makes "end" significant: a line that is followed up by a
    // later run, such as "the ball snatched", is listed without it.
    std::vector<std::string> calls = {};
    // Progress that must hold after the run. Entries left out are not compared, so a row that
    // cares about something staying put has to say so, as "looked into with the snake back" does
    // with {164, 3}.
    std::map<int, int> after = {};
    // Left at UNCHANGED, the step is not looked at. A row that finishes an item use sets 0 here,
    // because the next use has to begin at its first step.
    int itemStepAfter = UNCHANGED;
    bool verbModeAfter = false;   // the interaction back in the verb mode
    // Left at UNCHANGED, the hero's place must be the same as before. "The jump from the dock"
    // writes DOCK out although nothing changes, to show that the text comes first and the move
    // waits for the landing run.
    int screenStepAfter = UNCHANGED;
    // The default equals the position Check sets before the run, so the two have to be changed
    // together. None of the landing places in the tables is (100, 100), which means that a move
    // that fails to happen is noticed.
    Point playerAfter = {100, 100};
};

// The calls expected when a run leaves for another screen: it is entered, its texts are loaded, it
// is composed and then shown. GoTo(17) yields "enter 17", "texts 17", "compose 17", "view". The
// first word matters beyond the comparison, since Check recognises a change of screen by "enter"
// at the start of the list.
std::vector<std::string> GoTo(int screen) {
    const std::string n = std::to_string(screen);
    return {"enter " + n, "texts " + n, "compose " + n, "view"};
}

// The calls expected when a run hands over an item: the screen is composed and shown before the
// item is given, and the strip comes last. The screen is the one the hero is on, since its picture
// may change with the thing taken. The rows that use this list no score; the points are expected
// in the runs leading up to it.
std::vector<std::string> Give(int screen, uint32_t item) {
    // The item is written as its plain number, so a failing row shows "give" with a number and has
    // to be looked up among the ITEM_ constants.
    return {"compose " + std::to_string(screen), "view", "give " + std::to_string(item), "strip"};
}

// Expected from the last step of an item use that changes the scene without giving anything, such
// as the snake's return or the eaten wood. These are the first two calls of Give for the same
// screen. The constants stand above the tables and are therefore initialised before the rows copy
// them.
const std::vector<std::string> REDRAW_34 = {"compose 34", "view"};
// On screen 35 this is also what a landing expects, because after each jump the hero has to be
// drawn in his new place.
const std::vector<std::string> REDRAW_35 = {"compose 35", "view"};
// Screen 36 expects this after the knife is bewitched, the bow is cut and the elephant has fled.
// There is no counterpart for screen 37, where no row ends in a bare redraw.
const std::vector<std::string> REDRAW_36 = {"compose 36", "view"};

// ---------------------------------------------------------------- screen 34

const Row WITCH_ROWS[] = {
    {.what = "the hero", .screen = 34, .verb = LOOK, .hits = {HERO, 5}, .calls = {"text S0 4", "end"}},
    {.what = "the hero used", .screen = 34, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the way out looked at", .screen = 34, .verb = LOOK, .hits = {1}, .calls = {"text M60 6", "end"}},
    {.what = "back to the map", .screen = 34, .hits = {1}, .calls = GoTo(17)},
    {.what = "the ball first, before the witch", .screen = 34, .verb = LOOK, .hits = {2, 4, 5},
     .calls = {"text S1 4", "score 1", "end"}, .after = {{164, 1}, {166, 0}, {167, 0}}},
    {.what = "the ball with the snake back", .screen = 34, .verb = LOOK, .hits = {2}, .entries = {{164, 3}},
     .calls = {"text S1 4", "end"}},
    {.what = "the ball taken", .screen = 34, .verb = LOOK, .hits = {2}, .entries = {{164, 6}}, .calls = {"remark 1"}},
    {.what = "the ball asked", .screen = 34, .hits = {2}, .calls = {"ask S2 S3 S4 S5 S6"}},
    {.what = "the ball looked into", .screen = 34, .hits = {2}, .answer = 1, .calls = {"text S8 6", "end"}},
    {.what = "the ball snatched", .screen = 34, .hits = {2}, .entries = {{164, 1}}, .answer = 2,
     .calls = {"text S9 6"}, .after = {{164, 2}}},
    {.what = "the ball breathed on", .screen = 34, .hits = {2}, .answer = 3, .calls = {"text S10 5", "end"}},
    {.what = "the ball poked", .screen = 34, .hits = {2}, .answer = 4, .calls = {"text S11 6", "end"}},
    {.what = "the threat", .screen = 34, .hits = {2}, .entries = {{164, 2}}, .calls = {"speaker S7 S12 5", "end"},
     .after = {{164, 1}}},
    {.what = "the ball asked with the snake back", .screen = 34, .hits = {2}, .entries = {{164, 3}},
     .calls = {"ask S2 S3 S4 S5 S6"}},
    {.what = "looked into with the snake back", .screen = 34, .hits = {2}, .entries = {{164, 3}}, .answer = 1,
     .calls = {"text S8 6", "end"}, .after = {{164, 3}}},
    {.what = "snatched with the snake back", .screen = 34, .hits = {2}, .entries = {{164, 3}}, .answer = 2,
     .calls = {"text S9 6", "score 1"}, .after = {{164, 4}}},
    {.what = "breathed on with the snake back", .screen = 34, .hits = {2}, .entries = {{164, 3}}, .answer = 3,
     .calls = {"text S10 5", "end"}},
    {.what = "poked with the snake back", .screen = 34, .hits = {2}, .entries = {{164, 3}}, .answer = 4,
     .calls = {"text S11 6", "end"}},
    {.what = "the ball granted", .screen = 34, .hits = {2}, .entries = {{164, 4}}, .calls = {"speaker S7 S13 6", "score 1"},
     .after = {{164, 5}}},
    {.what = "the ball given", .screen = 34, .hits = {2}, .entries = {{164, 5}}, .calls = Give(34, ITEM_GLASS_BOWL),
     .after = {{164, 6}}},
    {.what = "the ball gone", .screen = 34, .hits = {2}, .entries = {{164, 6}}, .calls = {"remark 0"}},
    {.what = "the tarot cards first", .screen = 34, .verb = LOOK, .hits = {3, 5},
     .calls = {"text S14 5", "score 1", "end"}, .after = {{165, 1}}},
    {.what = "the tarot cards at a value never written", .screen = 34, .verb = LOOK, .hits = {3},
     .entries = {{165, 4}}, .calls = {"remark 1"}},
    {.what = "the tarot cards used", .screen = 34, .hits = {3}, .calls = {"speaker S7 S15 6", "end"}},
    {.what = "the tarot cards used at a value never written", .screen = 34, .hits = {3}, .entries = {{165, 2}},
     .calls = {"remark 0"}},
    {.what = "the charms first", .screen = 34, .verb = LOOK, .hits = {4}, .calls = {"text S16 5", "score 1", "end"},
     .after = {{166, 1}}},
    {.what = "the charms used", .screen = 34, .hits = {4}, .entries = {{166, 1}}, .calls = {"speaker S7 S17 7", "end"}},
    {.what = "the witch first", .screen = 34, .verb = LOOK, .hits = {5}, .calls = {"text S18 6", "score 1", "end"},
     .after = {{167, 1}}},
    {.what = "the witch while she tells", .screen = 34, .verb = LOOK, .hits = {5}, .entries = {{167, 3}},
     .calls = {"remark 1"}},
    {.what = "the witch asked", .screen = 34, .hits = {5}, .calls = {"ask S19 S21 S22 S23 S24"}},
    {.what = "the fortune begins", .screen = 34, .hits = {5}, .answer = 1, .calls = {"speaker S7 S25 6"},
     .after = {{167, 2}}},
    {.what = "her method", .screen = 34, .hits = {5}, .answer = 2, .calls = {"speaker S7 S26 6", "end"}},
    {.what = "her charms", .screen = 34, .hits = {5}, .answer = 3, .calls = {"speaker S7 S27 6", "end"}},
    {.what = "her cleaner", .screen = 34, .hits = {5}, .answer = 4, .calls = {"speaker S7 S28 6", "end"}},
    {.what = "the first road", .screen = 34, .hits = {5}, .entries = {{167, 2}}, .calls = {"speaker S7 S29 6"},
     .after = {{167, 3}}},
    {.what = "the second road", .screen = 34, .hits = {5}, .entries = {{167, 3}}, .calls = {"speaker S7 S30 5"},
     .after = {{167, 4}}},
    {.what = "glad it was free", .screen = 34, .hits = {5}, .entries = {{167, 4}}, .calls = {"speaker S20 S31 4", "end"},
     .after = {{167, 1}}},
    {.what = "the witch at a value never written", .screen = 34, .hits = {5}, .entries = {{167, 5}},
     .calls = {"remark 0"}},
    {.what = "the box first, before the wands", .screen = 34, .verb = LOOK, .hits = {6, 7, 8},
     .calls = {"text S32 6", "score 1", "end"}, .after = {{168, 1}, {169, 0}, {170, 0}}},
    {.what = "the box eaten", .screen = 34, .verb = LOOK, .hits = {6}, .entries = {{168, 2}},
     .calls = {"text S33 5", "end"}},
    {.what = "the box with its hole", .screen = 34, .verb = LOOK, .hits = {6}, .entries = {{168, 4}},
     .calls = {"text S34 7", "end"}},
    {.what = "the box while the saw comes out", .screen = 34, .verb = LOOK, .hits = {6}, .entries = {{168, 3}},
     .calls = {"remark 1"}},
    {.what = "the saw asked", .screen = 34, .hits = {6}, .calls = {"ask S35 S36 S37 S38"}},
    {.what = "the saw pulled", .screen = 34, .hits = {6}, .answer = 1, .calls = {"text S40 6", "end"}},
    {.what = "the saw pushed", .screen = 34, .hits = {6}, .answer = 2, .calls = {"speaker S39 S41 6", "end"}},
    {.what = "the box pulled apart", .screen = 34, .hits = {6}, .answer = 3, .calls = {"speaker S39 S42 6", "end"}},
    {.what = "the saw comes out", .screen = 34, .hits = {6}, .entries = {{168, 2}}, .calls = {"text S43 6", "score 2"},
     .after = {{168, 3}}},
    {.what = "the saw given", .screen = 34, .hits = {6}, .entries = {{168, 3}}, .calls = Give(34, ITEM_MAGIC_BOX_SAW),
     .after = {{168, 4}}},
    {.what = "the hole", .screen = 34, .hits = {6}, .entries = {{168, 4}}, .calls = {"text S44 5", "end"}},
    {.what = "the wands first", .screen = 34, .verb = LOOK, .hits = {7, 8, 10}, .calls = {"text S45 5", "score 1", "end"},
     .after = {{169, 1}}},
    {.what = "the wands again", .screen = 34, .verb = LOOK, .hits = {7}, .entries = {{169, 1}},
     .calls = {"text S45 5", "end"}},
    {.what = "the wands after the gift", .screen = 34, .verb = LOOK, .hits = {7}, .entries = {{169, 3}},
     .calls = {"text S45 5", "end"}, .after = {{169, 3}}},
    {.what = "the wands at 2", .screen = 34, .verb = LOOK, .hits = {7}, .entries = {{169, 2}}, .calls = {"remark 1"}},
    {.what = "the wands asked", .screen = 34, .hits = {7}, .calls = {"ask S46 S47 S48"}},
    {.what = "a wand taken", .screen = 34, .hits = {7}, .answer = 1, .calls = {"speaker S7 S49 5", "end"}},
    {.what = "a spell tried", .screen = 34, .hits = {7}, .answer = 2, .calls = {"text S50 4", "end"}},
    {.what = "no second wand", .screen = 34, .hits = {7}, .entries = {{169, 3}}, .calls = {"text S51 6", "end"}},
    {.what = "the wands at 2 used", .screen = 34, .hits = {7}, .entries = {{169, 2}}, .calls = {"remark 0"}},
    {.what = "the assistant first", .screen = 34, .verb = LOOK, .hits = {8, 10}, .calls = {"text S52 5", "score 1", "end"},
     .after = {{170, 1}}},
    {.what = "the assistant twice", .screen = 34, .verb = LOOK, .hits = {8}, .entries = {{170, 1}},
     .calls = {"text S53 6", "score 1", "end"}, .after = {{170, 2}}},
    {.what = "the assistant again", .screen = 34, .verb = LOOK, .hits = {8}, .entries = {{170, 2}},
     .calls = {"text S53 6", "end"}, .after = {{170, 2}}},
    {.what = "the assistant while she replies", .screen = 34, .verb = LOOK, .hits = {8}, .entries = {{170, 3}},
     .calls = {"remark 1"}},
    {.what = "the assistant asked", .screen = 34, .hits = {8}, .entries = {{170, 2}}, .calls = {"ask S54 S55 S56 S57 S58"}},
    {.what = "her pay", .screen = 34, .hits = {8}, .answer = 1, .calls = {"speaker S39 S59 6"}, .after = {{170, 3}}},
    {.what = "the trick", .screen = 34, .hits = {8}, .answer = 2, .calls = {"speaker S39 S61 7", "end"}},
    {.what = "the stage wizard", .screen = 34, .hits = {8}, .answer = 3, .calls = {"speaker S39 S62 6"},
     .after = {{170, 4}}},
    {.what = "the saw asked for", .screen = 34, .hits = {8}, .answer = 4, .calls = {"speaker S39 S63 6", "end"}},
    {.what = "the witch overheard", .screen = 34, .hits = {8}, .entries = {{170, 3}}, .calls = {"speaker S7 S60 4", "end"},
     .after = {{170, 2}}},
    {.what = "the wizard's firm", .screen = 34, .hits = {8}, .entries = {{170, 4}}, .calls = {"speaker S39 S64 6", "end"},
     .after = {{170, 2}}},
    {.what = "the assistant at a value never written", .screen = 34, .hits = {8}, .entries = {{170, 5}},
     .calls = {"remark 0"}},
    {.what = "the painting first", .screen = 34, .verb = LOOK, .hits = {9}, .calls = {"text S65 5", "score 1", "end"},
     .after = {{171, 1}}},
    {.what = "the painting touched", .screen = 34, .hits = {9}, .calls = {"speaker S7 S66 4"}, .after = {{171, 2}}},
    {.what = "not born yet", .screen = 34, .hits = {9}, .entries = {{171, 2}}, .calls = {"speaker S20 S67 6"},
     .after = {{171, 3}}},
    {.what = "his ancestor", .screen = 34, .hits = {9}, .entries = {{171, 3}}, .calls = {"speaker S7 S68 6", "end"},
     .after = {{171, 1}}},
    {.what = "the carpet first", .screen = 34, .verb = LOOK, .hits = {10}, .calls = {"text S69 6", "score 1", "end"},
     .after = {{172, 1}}},
    {.what = "the carpet used", .screen = 34, .hits = {10}, .calls = {"text S70 5", "end"}},
    {.what = "nothing looked at", .screen = 34, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    {.what = "nothing used", .screen = 34, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the wand on the ball", .screen = 34, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {2, 5},
     .calls = {"speaker S7 S71 5", "end"}},
    {.what = "the wand on the witch", .screen = 34, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {5},
     .calls = {"speaker S7 S72 4", "end"}},
    {.what = "the wand on the box", .screen = 34, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {6, 8},
     .calls = {"text S73 5", "end"}},
    {.what = "the wand on the assistant", .screen = 34, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {8},
     .calls = {"text S74 7", "end"}},
    {.what = "the wand on the carpet", .screen = 34, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {10},
     .calls = {"text S75 4", "end"}},
    {.what = "the comb on the witch", .screen = 34, .mode = ITEM, .item = ITEM_COMB, .hits = {5},
     .calls = {"speaker S7 S76 6", "end"}},
    {.what = "the comb on the assistant", .screen = 34, .mode = ITEM, .item = ITEM_COMB, .hits = {8},
     .calls = {"speaker S39 S77 4", "end"}},
    {.what = "the carpet combed", .screen = 34, .mode = ITEM, .item = ITEM_COMB, .hits = {10},
     .calls = {"text S78 4", "score 1"}, .itemStepAfter = 1},
    {.what = "the mouse comes out", .screen = 34, .mode = ITEM, .item = ITEM_COMB, .hits = {10}, .itemStep = 1,
     .calls = {"text S79 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the mouse given for the comb", .screen = 34, .mode = ITEM, .item = ITEM_COMB, .hits = {10}, .itemStep = 2,
     .calls = Give(34, ITEM_MOUSE), .after = {{172, 0}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the mouse on the witch", .screen = 34, .mode = ITEM, .item = ITEM_MOUSE, .hits = {5},
     .calls = {"speaker S7 S80 4", "end"}},
    {.what = "the mouse on the assistant", .screen = 34, .mode = ITEM, .item = ITEM_MOUSE, .hits = {8},
     .calls = {"speaker S39 S81 5", "end"}},
    {.what = "the cobra on the assistant", .screen = 34, .mode = ITEM, .item = ITEM_COBRA, .hits = {8},
     .calls = {"speaker S39 S82 4", "end"}},
    {.what = "the cobra for the witch", .screen = 34, .mode = ITEM, .item = ITEM_COBRA, .hits = {5},
     .calls = {"speaker S7 S83 6", "score 1"}, .itemStepAfter = 1},
    {.what = "how to repay", .screen = 34, .mode = ITEM, .item = ITEM_COBRA, .hits = {5}, .itemStep = 1,
     .calls = {"speaker S7 S84 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the snake back", .screen = 34, .mode = ITEM, .item = ITEM_COBRA, .hits = {5}, .itemStep = 2,
     .calls = REDRAW_34, .after = {{164, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the piranha on the witch", .screen = 34, .mode = ITEM, .item = ITEM_PIRANHA, .hits = {5},
     .calls = {"speaker S7 S85 4", "end"}},
    {.what = "the piranha on the assistant", .screen = 34, .mode = ITEM, .item = ITEM_PIRANHA, .hits = {8},
     .calls = {"text S86 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the piranha on the box", .screen = 34, .mode = ITEM, .item = ITEM_PIRANHA, .hits = {6},
     .calls = {"text S86 6", "score 1"}, .itemStepAfter = 1},
    {.what = "munching", .screen = 34, .mode = ITEM, .item = ITEM_PIRANHA, .hits = {6}, .itemStep = 1,
     .calls = {"text S87 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the witch wants it", .screen = 34, .mode = ITEM, .item = ITEM_PIRANHA, .hits = {6}, .itemStep = 2,
     .calls = {"speaker S7 S88 6", "score 1"}, .itemStepAfter = 3},
    {.what = "the wood eaten", .screen = 34, .mode = ITEM, .item = ITEM_PIRANHA, .hits = {8}, .itemStep = 3,
     .calls = REDRAW_34, .after = {{168, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the duck for the witch", .screen = 34, .mode = ITEM, .item = ITEM_DUCK, .hits = {5},
     .calls = {"speaker S7 S89 7", "score 1"}, .itemStepAfter = 1},
    {.what = "the duck overhears", .screen = 34, .mode = ITEM, .item = ITEM_DUCK, .hits = {5}, .itemStep = 1,
     .calls = {"speaker S90 S91 5", "score 1"}, .itemStepAfter = 2},
    {.what = "the hero covers up", .screen = 34, .mode = ITEM, .item = ITEM_DUCK, .hits = {5}, .itemStep = 2,
     .calls = {"speaker S20 S92 6", "score 1"}, .itemStepAfter = 3},
    {.what = "a wand as thanks", .screen = 34, .mode = ITEM, .item = ITEM_DUCK, .hits = {5}, .itemStep = 3,
     .calls = {"speaker S7 S93 5", "score 1"}, .itemStepAfter = 4},
    {.what = "the wand given", .screen = 34, .mode = ITEM, .item = ITEM_DUCK, .hits = {5}, .itemStep = 4,
     .calls = Give(34, ITEM_WITCH_WAND), .after = {{169, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the duck on the carpet", .screen = 34, .mode = ITEM, .item = ITEM_DUCK, .hits = {10},
     .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = 34, .mode = ITEM, .item = ITEM_DUCK, .hits = {HERO},
     .calls = {"self 82"}},
    {.what = "the empty hand", .screen = 34, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
};

// ---------------------------------------------------------------- screen 35

constexpr int16_t DOCK = 0, CONTRAPTION = 1, SHORE = 2;

// A jump takes two runs. The first shows a line and raises the target's entry, with the hero still
// in place; the second redraws, lowers the entry and moves him. From the dock with 179 at 2, the
// first run leaves 179 at 3, and the second puts it back to 2 with the step at CONTRAPTION and the
// hero at (80, 112). The trap's entry 184 also has to remember its own state across the jump, so
// it has three such pairs: 1 and 2, 3 and 4, 6 and 7. Value 5 belongs to handing over the squirrel
// and gets "remark 0" from the contraption.
const Row POND_ROWS[] = {
    {.what = "the hero on the dock", .screen = 35, .verb = LOOK, .hits = {HERO}, .calls = {"text S0 5", "end"}},
    {.what = "the hero on the contraption", .screen = 35, .verb = LOOK, .hits = {HERO}, .screenStep = CONTRAPTION,
     .calls = {"text S1 6", "end"}},
    {.what = "the hero on the shore", .screen = 35, .verb = LOOK, .hits = {HERO}, .screenStep = SHORE,
     .calls = {"text S2 4", "end"}},
    {.what = "the hero used", .screen = 35, .hits = {HERO}, .screenStep = SHORE, .calls = {"text M61 4", "end"}},
    {.what = "the way out looked at", .screen = 35, .verb = LOOK, .hits = {1, 5}, .calls = {"text M60 6", "end"}},
    {.what = "back to the map from the shore", .screen = 35, .hits = {1, 5}, .screenStep = SHORE, .calls = GoTo(17),
     .screenStepAfter = DOCK},
    {.what = "the duck first", .screen = 35, .verb = LOOK, .hits = {2}, .calls = {"text S3 5", "score 1", "end"},
     .after = {{178, 1}}},
    {.what = "the duck gone", .screen = 35, .verb = LOOK, .hits = {2}, .entries = {{178, 3}}, .calls = {"remark 1"}},
    {.what = "the duck asked", .screen = 35, .hits = {2}, .calls = {"ask S4 S5 S6 S7"}},
    {.what = "the cuisine", .screen = 35, .hits = {2}, .answer = 1, .calls = {"speaker S8 S10 6", "end"}},
    {.what = "it would rather stay", .screen = 35, .hits = {2}, .answer = 2, .calls = {"speaker S8 S11 5", "end"}},
    {.what = "the cartoon duck", .screen = 35, .hits = {2}, .answer = 3, .calls = {"speaker S8 S12 6"},
     .after = {{178, 2}}},
    {.what = "nothing to add", .screen = 35, .hits = {2}, .entries = {{178, 2}}, .calls = {"speaker S9 S13 4", "end"},
     .after = {{178, 1}}},
    {.what = "the duck gone used", .screen = 35, .hits = {2}, .entries = {{178, 3}}, .calls = {"remark 0"}},
    {.what = "the stones first", .screen = 35, .verb = LOOK, .hits = {3}, .calls = {"text S14 5", "score 1", "end"},
     .after = {{179, 1}}},
    {.what = "the contraption on the stones", .screen = 35, .verb = LOOK, .hits = {3}, .entries = {{179, 2}},
     .calls = {"text S15 6", "end"}},
    {.what = "the stones during the jump", .screen = 35, .verb = LOOK, .hits = {3}, .entries = {{179, 3}},
     .calls = {"remark 1"}},
    {.what = "too slimy", .screen = 35, .hits = {3}, .calls = {"speaker S9 S16 6", "end"}},
    {.what = "already on the contraption", .screen = 35, .hits = {3}, .entries = {{179, 2}},
     .screenStep = CONTRAPTION, .calls = {"text S18 6", "end"}},
    {.what = "the jump from the dock", .screen = 35, .hits = {3}, .entries = {{179, 2}}, .calls = {"text S17 6"},
     .after = {{179, 3}}, .screenStepAfter = DOCK},
    {.what = "the jump back from the shore", .screen = 35, .hits = {3}, .entries = {{179, 2}}, .screenStep = SHORE,
     .calls = {"text S17 6"}, .after = {{179, 3}}, .screenStepAfter = SHORE},
    {.what = "landed on the contraption", .screen = 35, .hits = {3}, .entries = {{179, 3}}, .calls = REDRAW_35,
     .after = {{179, 2}}, .screenStepAfter = CONTRAPTION, .playerAfter = {80, 112}},
    {.what = "the cobra first", .screen = 35, .verb = LOOK, .hits = {4}, .calls = {"text S19 5", "score 1", "end"},
     .after = {{180, 1}}},
    {.what = "the cobra asleep", .screen = 35, .verb = LOOK, .hits = {4}, .entries = {{180, 4}},
     .calls = {"text S20 4", "end"}},
    {.what = "only lilies", .screen = 35, .verb = LOOK, .hits = {4}, .entries = {{180, 7}},
     .calls = {"text S21 4", "end"}},
    {.what = "the cobra during the talk", .screen = 35, .verb = LOOK, .hits = {4}, .entries = {{180, 2}},
     .calls = {"remark 1"}},
    {.what = "the cobra greeted", .screen = 35, .hits = {4}, .calls = {"speaker S9 S23 4"}, .after = {{180, 2}}},
    {.what = "snakes do not talk", .screen = 35, .hits = {4}, .entries = {{180, 2}}, .calls = {"speaker S22 S24 6"},
     .after = {{180, 3}}},
    {.what = "and fish do?", .screen = 35, .hits = {4}, .entries = {{180, 3}}, .calls = {"speaker S9 S25 5", "end"},
     .after = {{180, 1}}},
    {.what = "the cobra seized", .screen = 35, .hits = {4}, .entries = {{180, 4}}, .calls = {"text S26 6", "score 1"},
     .after = {{180, 5}}},
    {.what = "the cobra pocketed", .screen = 35, .hits = {4}, .entries = {{180, 5}}, .calls = {"text S27 6", "score 1"},
     .after = {{180, 6}}},
    {.what = "the cobra given", .screen = 35, .hits = {4}, .entries = {{180, 6}}, .calls = Give(35, ITEM_COBRA),
     .after = {{180, 7}}},
    {.what = "the lilies not needed", .screen = 35, .hits = {4}, .entries = {{180, 7}}, .calls = {"text S28 6", "end"}},
    {.what = "the cobra at a value never written", .screen = 35, .hits = {4}, .entries = {{180, 8}},
     .calls = {"remark 0"}},
    {.what = "the platform first from the dock", .screen = 35, .verb = LOOK, .hits = {5},
     .calls = {"text S29 5", "score 1", "end"}, .after = {{181, 1}}},
    {.what = "the platform first from across", .screen = 35, .verb = LOOK, .hits = {5}, .screenStep = SHORE,
     .calls = {"text S30 6", "score 1", "end"}, .after = {{181, 1}}},
    {.what = "the platform from the dock", .screen = 35, .verb = LOOK, .hits = {5}, .entries = {{181, 1}},
     .calls = {"text S29 5", "end"}},
    {.what = "the platform from the contraption", .screen = 35, .verb = LOOK, .hits = {5}, .entries = {{181, 1}},
     .screenStep = CONTRAPTION, .calls = {"text S30 6", "end"}},
    {.what = "the platform during the jump", .screen = 35, .verb = LOOK, .hits = {5}, .entries = {{181, 2}},
     .calls = {"remark 1"}},
    {.what = "on the platform already", .screen = 35, .hits = {5}, .calls = {"text S31 4", "end"}},
    {.what = "the jump to the platform", .screen = 35, .hits = {5}, .screenStep = CONTRAPTION, .calls = {"text S32 5"},
     .after = {{181, 2}}},
    {.what = "the platform too far", .screen = 35, .hits = {5}, .screenStep = SHORE, .calls = {"text S33 6", "end"}},
    {.what = "landed on the dock", .screen = 35, .hits = {5}, .entries = {{181, 2}}, .screenStep = CONTRAPTION,
     .calls = REDRAW_35, .after = {{181, 1}}, .screenStepAfter = DOCK, .playerAfter = {160, 60}},
    {.what = "the piranhas first from the dock", .screen = 35, .verb = LOOK, .hits = {6, 7},
     .calls = {"text S34 5", "score 1", "end"}, .after = {{182, 1}}},
    {.what = "the piranhas first up close", .screen = 35, .verb = LOOK, .hits = {6}, .screenStep = CONTRAPTION,
     .calls = {"text S35 6", "score 1", "end"}, .after = {{182, 1}}},
    {.what = "the piranhas from the dock, one caught", .screen = 35, .verb = LOOK, .hits = {6}, .entries = {{182, 2}},
     .calls = {"text S34 5", "end"}, .after = {{182, 2}}},
    {.what = "the piranhas up close", .screen = 35, .verb = LOOK, .hits = {6}, .entries = {{182, 1}},
     .screenStep = SHORE, .calls = {"text S35 6", "end"}},
    {.what = "the piranhas at a value never written", .screen = 35, .verb = LOOK, .hits = {6}, .entries = {{182, 3}},
     .calls = {"remark 1"}},
    {.what = "a piranha by hand", .screen = 35, .hits = {6}, .calls = {"text S36 6", "end"}},
    {.what = "one piranha is enough", .screen = 35, .hits = {6}, .entries = {{182, 2}}, .calls = {"text S37 5", "end"}},
    {.what = "the reeds first", .screen = 35, .verb = LOOK, .hits = {7}, .calls = {"text S38 4", "score 1", "end"},
     .after = {{183, 1}}},
    {.what = "the reeds after the reed", .screen = 35, .verb = LOOK, .hits = {7}, .entries = {{183, 3}},
     .calls = {"text S38 4", "end"}},
    {.what = "the reeds while cutting", .screen = 35, .verb = LOOK, .hits = {7}, .entries = {{183, 2}},
     .calls = {"remark 1"}},
    {.what = "a reed cut", .screen = 35, .hits = {7}, .calls = {"text S39 5", "score 2"}, .after = {{183, 2}}},
    {.what = "the reed given", .screen = 35, .hits = {7}, .entries = {{183, 2}}, .calls = Give(35, ITEM_REED),
     .after = {{183, 3}}},
    {.what = "no other reed", .screen = 35, .hits = {7}, .entries = {{183, 3}}, .calls = {"text S40 4", "end"}},
    {.what = "the trap first from afar", .screen = 35, .verb = LOOK, .hits = {8},
     .calls = {"text S41 6", "score 1", "end"}, .after = {{184, 1}}},
    {.what = "the trap from the contraption", .screen = 35, .verb = LOOK, .hits = {8}, .entries = {{184, 1}},
     .screenStep = CONTRAPTION, .calls = {"text S41 6", "end"}},
    {.what = "the trap first up close", .screen = 35, .verb = LOOK, .hits = {8}, .screenStep = SHORE,
     .calls = {"text S44 7", "score 1", "end"}, .after = {{184, 1}}},
    {.what = "the trap up close", .screen = 35, .verb = LOOK, .hits = {8}, .entries = {{184, 1}}, .screenStep = SHORE,
     .calls = {"text S44 7", "end"}},
    {.what = "the opened trap", .screen = 35, .verb = LOOK, .hits = {8}, .entries = {{184, 3}},
     .calls = {"text S42 4", "end"}},
    {.what = "the empty trap", .screen = 35, .verb = LOOK, .hits = {8}, .entries = {{184, 6}}, .screenStep = SHORE,
     .calls = {"text S43 4", "end"}},
    {.what = "the trap during a jump", .screen = 35, .verb = LOOK, .hits = {8}, .entries = {{184, 4}},
     .calls = {"remark 1"}},
    {.what = "the trap too far from the dock", .screen = 35, .hits = {8}, .entries = {{184, 3}},
     .calls = {"text S45 6", "end"}},
    {.what = "the jump to the shore", .screen = 35, .hits = {8}, .screenStep = CONTRAPTION, .calls = {"text S46 5"},
     .after = {{184, 2}}},
    {.what = "the jump to the opened trap", .screen = 35, .hits = {8}, .entries = {{184, 3}},
     .screenStep = CONTRAPTION, .calls = {"text S46 5"}, .after = {{184, 4}}},
    {.what = "the jump to the empty trap", .screen = 35, .hits = {8}, .entries = {{184, 6}},
     .screenStep = CONTRAPTION, .calls = {"text S46 5"}, .after = {{184, 7}}},
    {.what = "landed by the trap", .screen = 35, .hits = {8}, .entries = {{184, 2}}, .screenStep = CONTRAPTION,
     .calls = REDRAW_35, .after = {{184, 1}}, .screenStepAfter = SHORE, .playerAfter = {66, 230}},
    {.what = "landed by the opened trap", .screen = 35, .hits = {8}, .entries = {{184, 4}}, .screenStep = CONTRAPTION,
     .calls = REDRAW_35, .after = {{184, 3}}, .screenStepAfter = SHORE, .playerAfter = {66, 230}},
    {.what = "landed by the empty trap", .screen = 35, .hits = {8}, .entries = {{184, 7}}, .screenStep = CONTRAPTION,
     .calls = REDRAW_35, .after = {{184, 6}}, .screenStepAfter = SHORE, .playerAfter = {66, 230}},
    {.what = "the trap from the contraption at 5", .screen = 35, .hits = {8}, .entries = {{184, 5}},
     .screenStep = CONTRAPTION, .calls = {"remark 0"}},
    {.what = "the squirrel asked in the trap", .screen = 35, .hits = {8}, .entries = {{184, 1}}, .screenStep = SHORE,
     .calls = {"ask S47 S48 S49 S50"}},
    {.what = "how it fell in", .screen = 35, .hits = {8}, .answer = 1, .screenStep = SHORE,
     .calls = {"speaker S51 S52 6", "end"}},
    {.what = "it cannot come yet", .screen = 35, .hits = {8}, .answer = 2, .screenStep = SHORE,
     .calls = {"speaker S51 S53 5", "end"}},
    {.what = "no time for jokes", .screen = 35, .hits = {8}, .answer = 3, .screenStep = SHORE,
     .calls = {"speaker S51 S54 4", "end"}},
    {.what = "the squirrel asked out of the trap", .screen = 35, .hits = {8}, .entries = {{184, 3}},
     .screenStep = SHORE, .calls = {"ask S47 S49 S50"}},
    {.what = "it gladly comes", .screen = 35, .hits = {8}, .entries = {{184, 3}}, .answer = 1, .screenStep = SHORE,
     .calls = {"speaker S51 S55 5", "score 2"}, .after = {{184, 5}}},
    {.what = "no jokes out of the trap", .screen = 35, .hits = {8}, .entries = {{184, 3}}, .answer = 2,
     .screenStep = SHORE, .calls = {"speaker S51 S54 4", "end"}, .after = {{184, 3}}},
    {.what = "the squirrel given", .screen = 35, .hits = {8}, .entries = {{184, 5}}, .screenStep = SHORE,
     .calls = Give(35, ITEM_SQUIRREL), .after = {{184, 6}}},
    {.what = "the trap stays", .screen = 35, .hits = {8}, .entries = {{184, 6}}, .screenStep = SHORE,
     .calls = {"text S56 4", "end"}},
    {.what = "the trap on the shore at a value never written", .screen = 35, .hits = {8}, .entries = {{184, 8}},
     .screenStep = SHORE, .calls = {"remark 0"}},
    {.what = "nothing used", .screen = 35, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the knife on the cobra", .screen = 35, .mode = ITEM, .item = ITEM_JUNGLE_KNIFE, .hits = {4},
     .calls = {"text S57 5", "end"}},
    {.what = "the broken knife on the lilies", .screen = 35, .mode = ITEM, .item = ITEM_BROKEN_KNIFE, .hits = {4},
     .entries = {{180, 7}}, .calls = {"remark 3"}},
    {.what = "the knife on the piranhas", .screen = 35, .mode = ITEM, .item = ITEM_BROKEN_KNIFE, .hits = {6, 7},
     .calls = {"text S58 6", "end"}},
    {.what = "the reed on the cobra", .screen = 35, .mode = ITEM, .item = ITEM_REED, .hits = {4},
     .calls = {"text S59 6", "end"}},
    {.what = "the reed on the duck", .screen = 35, .mode = ITEM, .item = ITEM_REED, .hits = {2},
     .calls = {"text S60 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the duck pocketed", .screen = 35, .mode = ITEM, .item = ITEM_REED, .hits = {2}, .itemStep = 1,
     .calls = {"text S61 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the duck given, the reed kept", .screen = 35, .mode = ITEM, .item = ITEM_REED, .hits = {2},
     .itemStep = 2, .calls = Give(35, ITEM_DUCK), .after = {{178, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the reed where the duck was", .screen = 35, .mode = ITEM, .item = ITEM_REED, .hits = {2},
     .entries = {{178, 3}}, .calls = {"remark 3"}},
    {.what = "the contraption laid", .screen = 35, .mode = ITEM, .item = ITEM_WOODEN_CONTRAPTION, .hits = {3},
     .calls = {"text S62 7", "score 2"}, .itemStepAfter = 1},
    {.what = "the contraption on the stones", .screen = 35, .mode = ITEM, .item = ITEM_WOODEN_CONTRAPTION,
     .hits = {3}, .itemStep = 1, .calls = REDRAW_35, .after = {{179, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the knife on the trap", .screen = 35, .mode = ITEM, .item = ITEM_JUNGLE_KNIFE, .hits = {8},
     .screenStep = SHORE, .calls = {"text S63 6", "end"}},
    {.what = "the broken knife too far", .screen = 35, .mode = ITEM, .item = ITEM_BROKEN_KNIFE, .hits = {8},
     .screenStep = CONTRAPTION, .calls = {"text S64 4", "end"}},
    {.what = "the broken knife as a screwdriver", .screen = 35, .mode = ITEM, .item = ITEM_BROKEN_KNIFE,
     .hits = {8}, .screenStep = SHORE, .calls = {"text S65 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the trap unscrewed", .screen = 35, .mode = ITEM, .item = ITEM_BROKEN_KNIFE, .hits = {8},
     .itemStep = 1, .screenStep = SHORE, .calls = {"text S66 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the squirrel free", .screen = 35, .mode = ITEM, .item = ITEM_BROKEN_KNIFE, .hits = {8}, .itemStep = 2,
     .screenStep = SHORE, .calls = REDRAW_35, .after = {{184, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the flute for the cobra", .screen = 35, .mode = ITEM, .item = ITEM_FLUTE, .hits = {4},
     .calls = {"text S67 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the cobra in a trance", .screen = 35, .mode = ITEM, .item = ITEM_FLUTE, .hits = {4}, .itemStep = 1,
     .calls = REDRAW_35, .after = {{180, 4}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the flute for the piranhas", .screen = 35, .mode = ITEM, .item = ITEM_FLUTE, .hits = {6},
     .calls = {"speaker S68 S69 6", "end"}},
    {.what = "the bowl in the pond", .screen = 35, .mode = ITEM, .item = ITEM_GLASS_BOWL, .hits = {6},
     .calls = {"text S70 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the piranha given", .screen = 35, .mode = ITEM, .item = ITEM_GLASS_BOWL, .hits = {6}, .itemStep = 1,
     .calls = Give(35, ITEM_PIRANHA), .after = {{182, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the bowl on the reeds", .screen = 35, .mode = ITEM, .item = ITEM_GLASS_BOWL, .hits = {7},
     .calls = {"remark 3"}},
    {.what = "the empty hand", .screen = 35, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
};

// ---------------------------------------------------------------- screen 36

const Row ENTRANCE_ROWS[] = {
    {.what = "the hero", .screen = 36, .verb = LOOK, .hits = {HERO}, .calls = {"text S0 4", "end"}},
    {.what = "the hero used", .screen = 36, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the way out looked at", .screen = 36, .verb = LOOK, .hits = {1, 7}, .calls = {"text M60 6", "end"}},
    {.what = "back to the map", .screen = 36, .hits = {1, 7}, .calls = GoTo(17)},
    {.what = "the way in while the elephant stands", .screen = 36, .verb = LOOK, .hits = {2, 5},
     .entries = {{175, 10}}, .calls = {"text S31 5", "end"}},
    {.what = "the way in taken by the elephant", .screen = 36, .hits = {2, 5}, .entries = {{175, 4}},
     .calls = {"ask S34 S35 S36 S37"}},
    {.what = "the way in looked at", .screen = 36, .verb = LOOK, .hits = {2, 5}, .entries = {{175, 11}, {163, 1}},
     .calls = {"text M60 6", "end"}},
    {.what = "into the woods", .screen = 36, .hits = {2, 5}, .entries = {{175, 11}, {163, 1}}, .calls = GoTo(37)},
    {.what = "the sheath first", .screen = 36, .verb = LOOK, .hits = {3, 4, 7}, .calls = {"text S1 6", "score 1", "end"},
     .after = {{173, 1}, {174, 0}}},
    {.what = "the lollipop in the sheath", .screen = 36, .verb = LOOK, .hits = {3, 4}, .entries = {{173, 3}},
     .calls = {"text S2 5", "end"}},
    {.what = "the empty sheath", .screen = 36, .verb = LOOK, .hits = {3, 4}, .entries = {{173, 6}},
     .calls = {"text S3 4", "end"}},
    {.what = "the sheath while it is handed", .screen = 36, .verb = LOOK, .hits = {3}, .entries = {{173, 4}},
     .calls = {"remark 1"}},
    {.what = "the knife reached for", .screen = 36, .hits = {3, 4}, .calls = {"text S4 6"}, .after = {{173, 2}}},
    {.what = "the man forbids", .screen = 36, .hits = {3}, .entries = {{173, 2}}, .calls = {"speaker S5 S7 6", "end"},
     .after = {{173, 1}}},
    {.what = "the lollipop asked for", .screen = 36, .hits = {3}, .entries = {{173, 3}},
     .calls = {"speaker S6 S8 6", "score 1"}, .after = {{173, 4}}},
    {.what = "before anyone sees", .screen = 36, .hits = {3}, .entries = {{173, 4}},
     .calls = {"speaker S5 S9 6", "score 1"}, .after = {{173, 5}}},
    {.what = "the lollipop given", .screen = 36, .hits = {3}, .entries = {{173, 5}}, .calls = Give(36, ITEM_LOLLIPOP),
     .after = {{173, 6}}},
    {.what = "the sheath itself?", .screen = 36, .hits = {3}, .entries = {{173, 6}}, .calls = {"text S10 4", "end"}},
    {.what = "the sheath at a value never written", .screen = 36, .hits = {3}, .entries = {{173, 7}},
     .calls = {"remark 0"}},
    {.what = "the man first", .screen = 36, .verb = LOOK, .hits = {4, 5, 7}, .calls = {"text S11 6", "score 1", "end"},
     .after = {{174, 1}}},
    {.what = "the man with a lollipop", .screen = 36, .verb = LOOK, .hits = {4}, .entries = {{174, 4}},
     .calls = {"text S11 6", "end"}},
    {.what = "the man hailed king", .screen = 36, .verb = LOOK, .hits = {4}, .entries = {{174, 7}},
     .calls = {"text S12 5", "end"}},
    {.what = "the man without his comb", .screen = 36, .verb = LOOK, .hits = {4}, .entries = {{174, 10}},
     .calls = {"text S12 5", "end"}},
    {.what = "the man while he shows off", .screen = 36, .verb = LOOK, .hits = {4}, .entries = {{174, 2}},
     .calls = {"remark 1"}},
    {.what = "the man asked", .screen = 36, .hits = {4}, .calls = {"ask S13 S14 S15 S16 S17"}},
    {.what = "he commands the animals", .screen = 36, .hits = {4}, .answer = 1, .calls = {"speaker S5 S18 6"},
     .after = {{174, 2}}},
    {.what = "a hunter's weapon", .screen = 36, .hits = {4}, .answer = 2, .calls = {"speaker S5 S27 5", "end"}},
    {.what = "his costume", .screen = 36, .hits = {4}, .answer = 3, .calls = {"speaker S5 S28 5", "end"}},
    {.what = "twice a week", .screen = 36, .hits = {4}, .answer = 4, .calls = {"speaker S5 S29 5", "end"}},
    {.what = "who is king?", .screen = 36, .hits = {4}, .entries = {{174, 2}}, .calls = {"speaker S5 S19 5"},
     .after = {{174, 3}}},
    {.what = "the elephant hums", .screen = 36, .hits = {4}, .entries = {{174, 3}}, .calls = {"speaker S20 S21 4", "end"},
     .after = {{174, 1}}},
    {.what = "the man asked with a lollipop", .screen = 36, .hits = {4}, .entries = {{174, 4}},
     .calls = {"ask S13 S14 S16 S17"}},
    {.what = "he tries again", .screen = 36, .hits = {4}, .entries = {{174, 4}}, .answer = 1,
     .calls = {"speaker S5 S18 6"}, .after = {{174, 5}}},
    {.what = "his costume with a lollipop", .screen = 36, .hits = {4}, .entries = {{174, 4}}, .answer = 2,
     .calls = {"speaker S5 S28 5", "end"}},
    {.what = "twice a week with a lollipop", .screen = 36, .hits = {4}, .entries = {{174, 4}}, .answer = 3,
     .calls = {"speaker S5 S29 5", "end"}},
    {.what = "who is king? again", .screen = 36, .hits = {4}, .entries = {{174, 5}}, .calls = {"speaker S5 S19 5"},
     .after = {{174, 6}}},
    {.what = "the tied elephant hums", .screen = 36, .hits = {4}, .entries = {{174, 6}, {175, 1}},
     .calls = {"speaker S20 S21 4", "end"}, .after = {{174, 4}}},
    {.what = "another king", .screen = 36, .hits = {4}, .entries = {{174, 6}, {175, 9}},
     .calls = {"speaker S20 S22 5", "end"}, .after = {{174, 4}}},
    {.what = "he is king", .screen = 36, .hits = {4}, .entries = {{174, 6}, {175, 10}},
     .calls = {"speaker S20 S23 5", "score 1", "end"}, .after = {{174, 7}}},
    {.what = "a gift asked for", .screen = 36, .hits = {4}, .entries = {{174, 7}}, .calls = {"speaker S6 S24 7", "score 1"},
     .after = {{174, 8}}},
    {.what = "his comb", .screen = 36, .hits = {4}, .entries = {{174, 8}}, .calls = {"speaker S5 S25 5", "score 1"},
     .after = {{174, 9}}},
    {.what = "the comb given", .screen = 36, .hits = {4}, .entries = {{174, 9}}, .calls = Give(36, ITEM_COMB),
     .after = {{174, 10}}},
    {.what = "his nap", .screen = 36, .hits = {4}, .entries = {{174, 10}}, .calls = {"speaker S5 S26 6", "end"}},
    {.what = "the man at a value never written", .screen = 36, .hits = {4}, .entries = {{174, 11}},
     .calls = {"remark 0"}},
    {.what = "the elephant first", .screen = 36, .verb = LOOK, .hits = {5}, .calls = {"text S30 5", "score 1", "end"},
     .after = {{175, 1}}},
    {.what = "the elephant can talk", .screen = 36, .verb = LOOK, .hits = {5}, .entries = {{175, 4}},
     .calls = {"text S31 5", "end"}},
    {.what = "the elephant refused", .screen = 36, .verb = LOOK, .hits = {5}, .entries = {{175, 6}},
     .calls = {"text S31 5", "end"}},
    {.what = "the elephant granted", .screen = 36, .verb = LOOK, .hits = {5}, .entries = {{175, 10}},
     .calls = {"text S31 5", "end"}},
    {.what = "the elephant's place once fled", .screen = 36, .verb = LOOK, .hits = {5}, .entries = {{175, 11}},
     .calls = {"remark 1"}},
    {.what = "the elephant greeted", .screen = 36, .hits = {5}, .calls = {"speaker S6 S32 5"}, .after = {{175, 2}}},
    {.what = "the elephant hums back", .screen = 36, .hits = {5}, .entries = {{175, 2}}, .calls = {"speaker S20 S21 4"},
     .after = {{175, 3}}},
    {.what = "how interesting", .screen = 36, .hits = {5}, .entries = {{175, 3}}, .calls = {"speaker S6 S33 5", "end"},
     .after = {{175, 1}}},
    {.what = "the elephant asked", .screen = 36, .hits = {5}, .entries = {{175, 4}}, .calls = {"ask S34 S35 S36 S37"}},
    {.what = "the monkey", .screen = 36, .hits = {5}, .entries = {{175, 4}}, .answer = 1,
     .calls = {"speaker S20 S38 6", "end"}},
    {.what = "pay him no attention", .screen = 36, .hits = {5}, .entries = {{175, 4}}, .answer = 2,
     .calls = {"speaker S20 S39 5", "end"}},
    {.what = "the favour asked", .screen = 36, .hits = {5}, .entries = {{175, 4}}, .answer = 3,
     .calls = {"speaker S6 S40 6", "score 1"}, .after = {{175, 5}}},
    {.what = "the favour refused", .screen = 36, .hits = {5}, .entries = {{175, 5}},
     .calls = {"speaker S20 S41 5", "score 1", "end"}, .after = {{175, 6}}},
    {.what = "the monkey after the refusal", .screen = 36, .hits = {5}, .entries = {{175, 6}}, .answer = 1,
     .calls = {"speaker S20 S38 6", "end"}},
    {.what = "no attention after the refusal", .screen = 36, .hits = {5}, .entries = {{175, 6}}, .answer = 2,
     .calls = {"speaker S20 S39 5", "end"}},
    {.what = "the favour asked again", .screen = 36, .hits = {5}, .entries = {{175, 6}}, .answer = 3,
     .calls = {"speaker S6 S40 6", "score 1"}, .after = {{175, 7}}},
    {.what = "it said no", .screen = 36, .hits = {5}, .entries = {{175, 7}}, .calls = {"speaker S20 S42 4", "score 1"},
     .after = {{175, 8}}},
    {.what = "the hero pleads", .screen = 36, .hits = {5}, .entries = {{175, 8}}, .calls = {"speaker S6 S43 6", "score 1"},
     .after = {{175, 9}}},
    {.what = "it gives in", .screen = 36, .hits = {5}, .entries = {{175, 9}},
     .calls = {"speaker S20 S44 4", "score 1", "end"}, .after = {{175, 10}}},
    {.what = "the elephant asked once granted", .screen = 36, .hits = {5}, .entries = {{175, 10}},
     .calls = {"ask S34 S35 S36"}},
    {.what = "the monkey once granted", .screen = 36, .hits = {5}, .entries = {{175, 10}}, .answer = 1,
     .calls = {"speaker S20 S38 6", "end"}},
    {.what = "no attention once granted", .screen = 36, .hits = {5}, .entries = {{175, 10}}, .answer = 2,
     .calls = {"speaker S20 S39 5", "end"}, .after = {{175, 10}}},
    {.what = "the elephant's place used once fled", .screen = 36, .hits = {5}, .entries = {{175, 11}},
     .calls = {"remark 0"}},
    {.what = "the rock first", .screen = 36, .verb = LOOK, .hits = {6}, .calls = {"text S45 4", "score 1", "end"},
     .after = {{176, 1}}},
    {.what = "the rock lifted", .screen = 36, .hits = {6}, .calls = {"text S46 5", "end"}},
    {.what = "the trees first", .screen = 36, .verb = LOOK, .hits = {7}, .calls = {"text S47 4", "score 1", "end"},
     .after = {{177, 1}}},
    {.what = "into the trees", .screen = 36, .hits = {7}, .entries = {{177, 1}}, .calls = {"text S48 5", "end"}},
    {.what = "nothing used", .screen = 36, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the wand after the lollipop", .screen = 36, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {3, 4},
     .entries = {{173, 3}}, .calls = {"text S50 6", "end"}},
    {.what = "the wand points", .screen = 36, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {3, 4},
     .calls = {"text S49 5", "score 1"}, .itemStepAfter = 1},
    {.what = "the magic words", .screen = 36, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {3, 4}, .itemStep = 1,
     .calls = {"text S51 4", "score 1"}, .itemStepAfter = 2},
    {.what = "a lollipop", .screen = 36, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {3, 4}, .itemStep = 2,
     .calls = {"text S52 5", "score 1"}, .itemStepAfter = 3},
    {.what = "the knife bewitched, the wand kept", .screen = 36, .mode = ITEM, .item = ITEM_WITCH_WAND,
     .hits = {3, 4}, .itemStep = 3, .calls = REDRAW_36, .after = {{173, 3}, {174, 4}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the wand on the man", .screen = 36, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {4, 5},
     .calls = {"speaker S5 S53 5", "end"}},
    {.what = "the wand on the elephant", .screen = 36, .mode = ITEM, .item = ITEM_WITCH_WAND, .hits = {5},
     .calls = {"text S54 5", "end"}},
    {.what = "the knife on the rock", .screen = 36, .mode = ITEM, .item = ITEM_JUNGLE_KNIFE, .hits = {6},
     .calls = {"text S55 7", "score 1"}, .itemStepAfter = 1},
    {.what = "the broken knife given", .screen = 36, .mode = ITEM, .item = ITEM_JUNGLE_KNIFE, .hits = {6},
     .itemStep = 1, .calls = Give(36, ITEM_BROKEN_KNIFE), .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the broken knife on the rock", .screen = 36, .mode = ITEM, .item = ITEM_BROKEN_KNIFE, .hits = {6},
     .calls = {"text S56 4", "end"}},
    {.what = "the knife cuts the bow", .screen = 36, .mode = ITEM, .item = ITEM_JUNGLE_KNIFE, .hits = {5},
     .entries = {{175, 3}}, .calls = {"text S57 5", "score 1"}, .itemStepAfter = 1},
    {.what = "the broken knife cuts the bow", .screen = 36, .mode = ITEM, .item = ITEM_BROKEN_KNIFE, .hits = {5},
     .calls = {"text S57 5", "score 1"}, .itemStepAfter = 1},
    {.what = "the bow cut, the knife kept", .screen = 36, .mode = ITEM, .item = ITEM_BROKEN_KNIFE, .hits = {5},
     .itemStep = 1, .calls = REDRAW_36, .after = {{175, 4}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the knife once the bow is cut", .screen = 36, .mode = ITEM, .item = ITEM_JUNGLE_KNIFE, .hits = {5},
     .entries = {{175, 4}}, .calls = {"remark 3"}, .after = {{175, 4}}},
    {.what = "the knife once the elephant has fled", .screen = 36, .mode = ITEM, .item = ITEM_BROKEN_KNIFE,
     .hits = {5}, .entries = {{175, 11}}, .calls = {"remark 3"}, .after = {{175, 11}}},
    {.what = "the mouse shown", .screen = 36, .mode = ITEM, .item = ITEM_MOUSE, .hits = {5},
     .calls = {"text S58 6", "score 1"}, .itemStepAfter = 1},
    {.what = "panic", .screen = 36, .mode = ITEM, .item = ITEM_MOUSE, .hits = {5}, .itemStep = 1,
     .calls = {"speaker S20 S59 4", "score 1"}, .itemStepAfter = 2},
    {.what = "the elephant flees", .screen = 36, .mode = ITEM, .item = ITEM_MOUSE, .hits = {5}, .itemStep = 2,
     .calls = {"text S60 5", "score 1"}, .itemStepAfter = 3},
    {.what = "the way open", .screen = 36, .mode = ITEM, .item = ITEM_MOUSE, .hits = {5}, .itemStep = 3,
     .calls = REDRAW_36, .after = {{163, 1}, {175, 11}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the flints on the trees", .screen = 36, .mode = ITEM, .item = ITEM_FLINTS, .hits = {7},
     .calls = {"text S61 6", "end"}},
    {.what = "the mouse on the rock", .screen = 36, .mode = ITEM, .item = ITEM_MOUSE, .hits = {6},
     .calls = {"remark 3"}},
    {.what = "the empty hand", .screen = 36, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
};

// ---------------------------------------------------------------- screen 37

constexpr int16_t GROUND = 0, LADDER = 1;

// The hatch depends on where the hero stands: from GROUND a use gets line S32, from LADDER it asks
// a question. The well asks a new question at each stage of entry 185. Answer 2 at 0 pulls the
// rope and leaves 2, answer 3 at 2 tries the knot and leaves 3, answer 2 at 3 unties it for "score
// 3" and leaves 4, and the next run gives the rope and leaves 5. The other answers at 2 and 3 fall
// back to 1. The squirrel's steps stop at 6 here, as its last step has a test of its own below.
const Row MIDDLE_ROWS[] = {
    {.what = "the hero on the ground", .screen = 37, .verb = LOOK, .hits = {HERO}, .calls = {"text S0 4", "end"}},
    {.what = "the hero on the ladder", .screen = 37, .verb = LOOK, .hits = {HERO}, .screenStep = LADDER,
     .calls = {"text S1 5", "end"}},
    {.what = "the hero used", .screen = 37, .hits = {HERO}, .screenStep = LADDER, .calls = {"text M61 4", "end"}},
    {.what = "the way back looked at", .screen = 37, .verb = LOOK, .hits = {1}, .calls = {"text M60 6", "end"}},
    {.what = "back from the ladder", .screen = 37, .hits = {1}, .screenStep = LADDER, .calls = GoTo(36),
     .screenStepAfter = GROUND},
    {.what = "the well first", .screen = 37, .verb = LOOK, .hits = {2, 7}, .calls = {"text S2 6", "score 1", "end"},
     .after = {{185, 1}}},
    {.what = "the well without its rope", .screen = 37, .verb = LOOK, .hits = {2}, .entries = {{185, 5}},
     .calls = {"text S3 4", "end"}},
    {.what = "the well while pulling", .screen = 37, .verb = LOOK, .hits = {2}, .entries = {{185, 2}},
     .calls = {"remark 1"}},
    {.what = "the well asked", .screen = 37, .hits = {2}, .calls = {"ask S4 S5 S6 S7"}},
    {.what = "too deep", .screen = 37, .hits = {2}, .answer = 1, .calls = {"text S8 4", "end"}},
    {.what = "the rope pulled", .screen = 37, .hits = {2}, .answer = 2, .calls = {"text S9 4"}, .after = {{185, 2}}},
    {.what = "the taut knot", .screen = 37, .hits = {2}, .answer = 3, .calls = {"text S10 5", "end"}},
    {.what = "pulling asked", .screen = 37, .hits = {2}, .entries = {{185, 2}}, .calls = {"ask S11 S12 S13 S7"}},
    {.what = "caught", .screen = 37, .hits = {2}, .entries = {{185, 2}}, .answer = 1, .calls = {"text S14 5", "end"},
     .after = {{185, 1}}},
    {.what = "let fall", .screen = 37, .hits = {2}, .entries = {{185, 2}}, .answer = 2, .calls = {"text S15 4", "end"},
     .after = {{185, 1}}},
    {.what = "the knot tried", .screen = 37, .hits = {2}, .entries = {{185, 2}}, .answer = 3, .calls = {"text S16 5"},
     .after = {{185, 3}}},
    {.what = "the knot asked", .screen = 37, .hits = {2}, .entries = {{185, 3}}, .calls = {"ask S17 S18 S19 S20"}},
    {.what = "given up", .screen = 37, .hits = {2}, .entries = {{185, 3}}, .answer = 1, .calls = {"text S21 5", "end"},
     .after = {{185, 1}}},
    {.what = "untied for three points", .screen = 37, .hits = {2}, .entries = {{185, 3}}, .answer = 2,
     .calls = {"text S22 6", "score 3"}, .after = {{185, 4}}},
    {.what = "confused", .screen = 37, .hits = {2}, .entries = {{185, 3}}, .answer = 3, .calls = {"text S23 6", "end"},
     .after = {{185, 1}}},
    {.what = "the rope given", .screen = 37, .hits = {2}, .entries = {{185, 4}}, .calls = Give(37, ITEM_ROPE),
     .after = {{185, 5}}},
    {.what = "nothing else from the well", .screen = 37, .hits = {2}, .entries = {{185, 5}},
     .calls = {"text S24 6", "end"}},
    {.what = "the well at a value never written", .screen = 37, .hits = {2}, .entries = {{185, 6}},
     .calls = {"remark 0"}},
    {.what = "the wood first", .screen = 37, .verb = LOOK, .hits = {3}, .calls = {"text S25 7", "score 1", "end"},
     .after = {{186, 1}}},
    {.what = "the wood cut", .screen = 37, .verb = LOOK, .hits = {3}, .entries = {{186, 3}},
     .calls = {"text S26 4", "end"}},
    {.what = "the wood while taking", .screen = 37, .verb = LOOK, .hits = {3}, .entries = {{186, 2}},
     .calls = {"remark 1"}},
    {.what = "about to take some", .screen = 37, .hits = {3}, .calls = {"text S27 5"}, .after = {{186, 2}}},
    {.what = "stuck together", .screen = 37, .hits = {3}, .entries = {{186, 2}}, .calls = {"text S28 6", "end"},
     .after = {{186, 1}}},
    {.what = "no more wood", .screen = 37, .hits = {3}, .entries = {{186, 3}}, .calls = {"text S29 4", "end"}},
    {.what = "the tree house first", .screen = 37, .verb = LOOK, .hits = {4, 5, 6, 7},
     .calls = {"text S30 7", "score 1", "end"}, .after = {{187, 1}, {188, 0}}},
    {.what = "the tree house opened", .screen = 37, .verb = LOOK, .hits = {4}, .entries = {{187, 3}},
     .calls = {"text S31 7", "end"}},
    {.what = "the tree house while butting", .screen = 37, .verb = LOOK, .hits = {4}, .entries = {{187, 2}},
     .calls = {"remark 1"}},
    {.what = "the hatch from the ground", .screen = 37, .hits = {4, 5}, .calls = {"text S32 5", "end"}},
    {.what = "the hatch asked", .screen = 37, .hits = {4, 5}, .screenStep = LADDER, .calls = {"ask S33 S34 S35 S36"}},
    {.what = "kicked", .screen = 37, .hits = {4}, .answer = 1, .screenStep = LADDER, .calls = {"text S37 6", "end"}},
    {.what = "the lock by hand", .screen = 37, .hits = {4}, .answer = 2, .screenStep = LADDER,
     .calls = {"text S38 6", "end"}},
    {.what = "a fool again", .screen = 37, .hits = {4}, .answer = 3, .screenStep = LADDER, .calls = {"text S39 4"},
     .after = {{187, 2}}},
    {.what = "the bump", .screen = 37, .hits = {4}, .entries = {{187, 2}}, .screenStep = LADDER,
     .calls = {"damage 1", "text S40 6", "end"}, .after = {{187, 1}}},
    {.what = "bad memories", .screen = 37, .hits = {4}, .entries = {{187, 3}}, .screenStep = LADDER,
     .calls = {"text S41 6", "end"}},
    {.what = "the ladder first", .screen = 37, .verb = LOOK, .hits = {5, 6}, .calls = {"text S42 6", "score 1", "end"},
     .after = {{188, 1}}},
    {.what = "up the ladder", .screen = 37, .hits = {5, 6, 7}, .calls = {"text S43 6", "end"}, .screenStepAfter = LADDER,
     .playerAfter = {61, 101}},
    {.what = "down the ladder", .screen = 37, .hits = {5}, .entries = {{188, 1}}, .screenStep = LADDER,
     .calls = {"text S44 4", "end"}, .screenStepAfter = GROUND, .playerAfter = {112, 198}},
    {.what = "the ladder at a value never written", .screen = 37, .hits = {5}, .entries = {{188, 2}},
     .calls = {"remark 0"}},
    {.what = "the plane tree first", .screen = 37, .verb = LOOK, .hits = {6, 7},
     .calls = {"text S45 6", "score 1", "end"}, .after = {{189, 1}}},
    {.what = "the plane tree climbed", .screen = 37, .hits = {6}, .calls = {"text S46 5", "end"}},
    {.what = "the woods first", .screen = 37, .verb = LOOK, .hits = {7}, .calls = {"text S47 4", "score 1", "end"},
     .after = {{190, 1}}},
    {.what = "into the woods", .screen = 37, .hits = {7}, .calls = {"text S48 5", "end"}},
    {.what = "nothing used", .screen = 37, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the knife on the well's rope", .screen = 37, .mode = ITEM, .item = ITEM_JUNGLE_KNIFE, .hits = {2, 7},
     .calls = {"text S49 6", "end"}},
    {.what = "the knife on the ropeless well", .screen = 37, .mode = ITEM, .item = ITEM_BROKEN_KNIFE, .hits = {2},
     .entries = {{185, 5}}, .calls = {"remark 3"}},
    {.what = "the knife on the wood", .screen = 37, .mode = ITEM, .item = ITEM_BROKEN_KNIFE, .hits = {3},
     .calls = {"text S50 6", "end"}},
    {.what = "the saw on the wood", .screen = 37, .mode = ITEM, .item = ITEM_MAGIC_BOX_SAW, .hits = {3},
     .calls = {"text S51 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the sticks given", .screen = 37, .mode = ITEM, .item = ITEM_MAGIC_BOX_SAW, .hits = {3}, .itemStep = 1,
     .calls = Give(37, ITEM_STICKS), .after = {{186, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the knife at the hatch from the ground", .screen = 37, .mode = ITEM, .item = ITEM_JUNGLE_KNIFE,
     .hits = {4, 5}, .calls = {"text S52 5", "end"}},
    {.what = "the knife at the hatch from the ladder", .screen = 37, .mode = ITEM, .item = ITEM_BROKEN_KNIFE,
     .hits = {4, 5}, .screenStep = LADDER, .calls = {"text S53 6", "end"}},
    {.what = "the squirrel from the ground", .screen = 37, .mode = ITEM, .item = ITEM_SQUIRREL, .hits = {4},
     .calls = {"text S52 5", "end"}},
    {.what = "the squirrel asked", .screen = 37, .mode = ITEM, .item = ITEM_SQUIRREL, .hits = {4},
     .screenStep = LADDER, .calls = {"speaker S54 S55 5", "score 1"}, .itemStepAfter = 1},
    {.what = "walnut wood", .screen = 37, .mode = ITEM, .item = ITEM_SQUIRREL, .hits = {4}, .itemStep = 1,
     .screenStep = LADDER, .calls = {"speaker S56 S57 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the hole", .screen = 37, .mode = ITEM, .item = ITEM_SQUIRREL, .hits = {4}, .itemStep = 2,
     .screenStep = LADDER, .calls = {"text S58 6", "score 1"}, .itemStepAfter = 3},
    {.what = "the green crystal seen", .screen = 37, .mode = ITEM, .item = ITEM_SQUIRREL, .hits = {4}, .itemStep = 3,
     .screenStep = LADDER, .calls = {"text S59 6", "score 1"}, .itemStepAfter = 4},
    {.what = "laughter", .screen = 37, .mode = ITEM, .item = ITEM_SQUIRREL, .hits = {4}, .itemStep = 4,
     .screenStep = LADDER, .calls = {"text S60 6", "score 1"}, .itemStepAfter = 5},
    {.what = "hidden", .screen = 37, .mode = ITEM, .item = ITEM_SQUIRREL, .hits = {4}, .itemStep = 5,
     .screenStep = LADDER, .calls = {"text S61 5", "score 1"}, .itemStepAfter = 6},
    {.what = "the saw on the tree house", .screen = 37, .mode = ITEM, .item = ITEM_MAGIC_BOX_SAW, .hits = {4},
     .calls = {"remark 3"}},
    {.what = "the empty hand", .screen = 37, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
};

// Gives the tests one shared way to play a row. Each run starts from a fresh fixture state, so the
// rows do not build on one another: a sequence is tested link by link, each row starting at the
// value that the row before it expects. When a value in a sequence changes, the rows on both sides
// of it have to change.
class WoodsRows : public ScriptTest {
protected:
    // Sets up the state a row describes, runs the script once and compares what was recorded and
    // what was left behind. The checks are EXPECT ones, so a failing row does not keep the
    // remaining rows from running. Everything from SetUp to the hotspots has to come before
    // RunScreenScript, as the script reads its situation from these shared structures and gets
    // little through its parameters.
    void Check(const Row& c) {
        // Googletest calls SetUp once per test, but a test here plays a whole table. Without this
        // call the second row would start with the progress and the recorded calls of the first,
        // and the comparison of the full list would fail.
        SetUp();
        // The row holds the number unsigned, as RunScreenScript takes it, while the game status
        // keeps it signed, hence the cast.
        gameStatus.currentScreen = static_cast<int32_t>(c.screen);
        // A known chapter to start from, so that the check after the run can tell that no row
        // moves the story on.
        gameStatus.chapter = CHAPTER_YELLOW_CRYSTAL;
        // One of the rows takes a blow: "the bump" on screen 37 records "damage 1". Starting at 3
        // leaves the hero alive after it, so the row sees the ordinary line S40; the fatal case
        // has a test of its own.
        gameStatus.health = 3;
        // The starting position has to match the default of playerAfter, otherwise each row that
        // does not move the hero would fail.
        gameStatus.playerX = 100;
        gameStatus.playerY = 100;
        gameStatus.screenStep = c.screenStep;
        // Rows without an item put 0 here, which leaves the slot empty. What becomes of the slot
        // after an item use is not compared in this method; the squirrel's test below does that
        // for its item.
        gameStatus.inventory[1] = c.item;
        // Has to follow SetUp, so that the row's values are not reset again. The table holds plain
        // ints for short notation, and the cast narrows them to the 16 bits of a progress entry;
        // the values in the tables are small enough to fit.
        for (const auto& [entry, value] : c.entries) gameStatus.objectStates[entry] = static_cast<int16_t>(value);
        interactionState.interactionMode = c.mode;
        interactionState.verb = c.verb;
        // Lets a row start in the middle of an item use. "The wand given" on screen 34 begins at
        // step 4 and so needs none of the four runs before it.
        interactionState.interactionStep = c.itemStep;
        // Assigned for each row, also when it is CHOICE_NONE, since that value is what makes a
        // script ask its question instead of acting on a reply.
        choiceState.choiceAnswer = c.answer;
        // The whole set is replaced, so no hotspot of an earlier row stays hit. An empty list
        // leaves nothing hit, which is how the rows reach the general remarks.
        script_test::hitHotspots = std::set<int>(c.hits.begin(), c.hits.end());
        // In verb mode the item argument is 0 whatever the row holds. The empty hand passes 0 as
        // well, so it is interactionMode that tells the two apart. The last two arguments are the
        // same in all runs of these tests, which means that no expectation here covers a change in
        // them.
        RunScreenScript(c.screen, c.mode == VERB ? 0 : c.item, 7, 9);

        // Compares the full list including its order. This is where the winner among several hit
        // hotspots shows, because each of them would have recorded a different line.
        EXPECT_EQ(Calls(), c.calls) << c.what;
        // Goes through the entries the row names and leaves the rest alone. Some rows name two, to
        // show that one run changes both: bewitching the knife on screen 36 must leave 173 at 3
        // and 174 at 4.
        for (const auto& [entry, value] : c.after) EXPECT_EQ(gameStatus.objectStates[entry], value) << c.what;
        // Most verb rows say nothing about the item step, so it is compared on request. A row that
        // expects 0 still gets its check, because the sentinel is -1 and not 0.
        if (c.itemStepAfter != UNCHANGED) {
            EXPECT_EQ(interactionState.interactionStep, c.itemStepAfter) << c.what;
        }
        // Holds for all rows, including those that give an item or open a way. The one step that
        // does change the chapter is kept out of the tables for this reason.
        EXPECT_EQ(gameStatus.chapter, CHAPTER_YELLOW_CRYSTAL) << c.what;
        // Unlike the item step, this is compared for each row. Leaving the screen is covered too:
        // going back to the map from SHORE starts at 2 and must end at DOCK, which is 0, so that a
        // later visit begins on the dock.
        EXPECT_EQ(gameStatus.screenStep, c.screenStepAfter == UNCHANGED ? c.screenStep : c.screenStepAfter) << c.what;
        // The position is compared unless the run starts by entering another screen, so where the
        // hero is put on arrival is not tested here. Searching backwards from position 0 can match
        // at the very start alone, which makes this a test for the prefix: "enter 17" gives 0 and
        // skips the block, "text S0 4" gives npos and runs it. The test for an empty list comes
        // first, as calls[0] must not be read when there is none.
        if (c.calls.empty() || c.calls[0].rfind("enter", 0) != 0) {
            EXPECT_EQ(gameStatus.playerX, c.playerAfter.x) << c.what;
            EXPECT_EQ(gameStatus.playerY, c.playerAfter.y) << c.what;
        }
        // With verbModeAfter false nothing is compared, so a row does not claim that the item use
        // is still going on. The rows that set it are the last steps of an item use, where the
        // player gets the verbs back.
        if (c.verbModeAfter) {
            EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB) << c.what;
        }
        // A reply left standing would be taken for the answer to the next question. At the well,
        // answer 2 pulls the rope and moves 185 to 2, where another question waits; if the 2 were
        // still there, the following run would let the rope fall without asking.
        if (c.answer != CHOICE_NONE) {
            EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE) << c.what;
        }
    }
};

// The ball's entry 164 shows how verbs and items work together. A look leaves 1, and snatching it
// leads to 2 and, after the threat, back to 1. Bringing the cobra to the witch takes three runs
// and sets 164 to 3; snatching then leads to 4, her consent to 5 and the gift of the bowl to 6.
// The saw is reached in a similar way: the piranha's last step sets 168 to 2, whether it is used
// on the box or the assistant, and two uses of the box then lead to 3 and 4.
TEST_F(WoodsRows, TheWitchsHouse) {
    // The rows keep no state between them, so their order is for the reader: first the verbs by
    // hotspot, then the items.
    for (const Row& c : WITCH_ROWS) Check(c);
}

// Covers the three places the hero can stand in as well as the progress. The squirrel's question
// loses a reply once the trap is open: at 184 = 1 it is "ask S47 S48 S49 S50" and line S54 is
// answer 3, while at 184 = 3 it is "ask S47 S49 S50" and S54 is answer 2. Coming along moves up to
// answer 1 and then leads to 5 and on to the gift. A reply number therefore has no meaning without
// the value of the entry.
TEST_F(WoodsRows, ThePondDock) {
    // Rows that jump name both the entry and the hero's place, since neither alone decides the
    // outcome: with 184 at 3, the trap is too far from DOCK, a jump from CONTRAPTION and a
    // question from SHORE.
    for (const Row& c : POND_ROWS) Check(c);
}

// The man and the elephant depend on each other here. With the man's entry 174 at 6, the result is
// read from the elephant's entry 175: at 1 or 9 the man goes back to 4, and at 10 he is hailed and
// goes to 7, from where the comb follows. The way in at hotspot 2 also gives way to the elephant
// at 5 while 163 is 0; once the mouse has set 163 to 1 and 175 to 11, the same two hits lead to
// screen 37.
TEST_F(WoodsRows, TheWoodsEntrance) {
    // The man's question shrinks once he has a lollipop. With 174 at 0 his costume is answer 3,
    // with 174 at 4 it is answer 2, and both rows expect line S28, so a mix-up of the two
    // numberings shows at once.
    for (const Row& c : ENTRANCE_ROWS) Check(c);
}

// Besides the well and the ladder, this covers the squirrel's steps from 0 up to 6, each worth
// "score 1". Where areas overlap, the one with the lower number has to win: {4, 5} on the ladder
// asks about the hatch and does not climb down, and {5, 6, 7} from the ground climbs up.
TEST_F(WoodsRows, TheMiddleOfTheWoods) {
    // Climbing is done in a single run, unlike the jumps of screen 35: the line, the new step and
    // the new position, such as (61, 101) at the top, are all expected together.
    for (const Row& c : MIDDLE_ROWS) Check(c);
}

// The squirrel's last step: it leaves the inventory without the strip being
// asked to redraw, the tree house is open, the green crystal's chapter begins
// and the squirrel's view from the tree house plays, with the item use still
// under way for the story screens to end.
TEST_F(WoodsRows, TheSquirrelOpensTheHatchAndTheChapterEnds) {
    // Googletest has already called this for the test; calling it again gives the same clean start
    // that Check gives its rows.
    SetUp();
    gameStatus.currentScreen = SCREEN_WOODS_MIDDLE;
    // The starting chapter has to differ from the one expected at the end, otherwise the check for
    // the new chapter would prove nothing.
    gameStatus.chapter = CHAPTER_YELLOW_CRYSTAL;
    gameStatus.health = 3;
    // The value of LADDER. From the ground, the squirrel rows expect line S52 and no progress, so
    // this step can be reached from the ladder alone.
    gameStatus.screenStep = 1;
    gameStatus.inventory[1] = ITEM_SQUIRREL;
    interactionState.interactionMode = ITEM;
    // The step that the row "hidden" leaves behind, which makes this run the direct continuation
    // of the table.
    interactionState.interactionStep = 6;
    // Points at the slot filled above. The two have to agree, because this run is expected to take
    // the item out of the inventory. Check does not set this field for its rows.
    interactionState.heldItemSlot = 1;
    script_test::hitHotspots = {4};
    RunScreenScript(SCREEN_WOODS_MIDDLE, ITEM_SQUIRREL, 7, 9);

    // This is an ASSERT, so that the test stops here before reading the first call of an empty
    // list. Asking for two calls also requires that something follows the change of screen,
    // without fixing what it is.
    ASSERT_GE(Calls().size(), 2u);
    // Must be the very first call, so no further line of the hatch comes between the squirrel's
    // laughter being over and the view from the tree house.
    EXPECT_EQ(Calls()[0], "enter 101");
    // The value at which the rows for screen 37 describe the tree house as opened and expect line
    // S41 when it is used from the ladder.
    EXPECT_EQ(gameStatus.objectStates[187], 3);
    EXPECT_EQ(gameStatus.chapter, CHAPTER_GREEN_CRYSTAL);
    EXPECT_EQ(timerState.inventoryRedrawRequest, 0);
    // Looks through all slots and not just slot 1, so a squirrel that was moved elsewhere would be
    // noticed as well. The cast matches the unsigned type of the slots and keeps the comparison
    // between equal types.
    for (uint32_t item : gameStatus.inventory) EXPECT_NE(item, static_cast<uint32_t>(ITEM_SQUIRREL));
    // The opposite of what the last steps in the tables expect, where the mode returns to the
    // verbs and the step to 0. Adding that reset to this step would break the test.
    EXPECT_EQ(interactionState.interactionMode, ITEM);
    EXPECT_EQ(interactionState.interactionStep, 6);
}

// A fatal bump on the tree-house hatch: the blow comes before the line, and
// the line shown is the death screen's.
TEST_F(WoodsRows, AFatalBumpShowsTheDeathScreensLine) {
    // Makes the fixture treat the blow as deadly, so the test does not need to choose a health
    // value that one point would use up.
    script_test::damageIsFatal = true;
    gameStatus.currentScreen = SCREEN_WOODS_MIDDLE;
    // Again the ladder, since the bump belongs to a use of the hatch from there.
    gameStatus.screenStep = 1;
    // The value left by the third answer at the hatch. In the table, the same start with a
    // survivable blow expects "damage 1", then line S40, then "end", and 187 back at 1.
    gameStatus.objectStates[187] = 2;
    interactionState.verb = VERB_USE;
    // This single run relies on the SetUp that googletest makes before the body. Just the hatch is
    // hit, so no other hotspot can account for the recorded blow.
    script_test::hitHotspots = {4};
    RunScreenScript(SCREEN_WOODS_MIDDLE, 0, 7, 9);
    // Stops the test when nothing was recorded, because the next line reads the first element and
    // that must exist.
    ASSERT_FALSE(Calls().empty());
    // Compares the first call alone: the blow has to come before any text. Had the script shown
    // its line first, that line would stand here instead.
    EXPECT_EQ(Calls()[0], "damage 1");
}

}  // namespace
