// The rows of outside and inside the palace, one run each, against the
// recorders: what the run shows, scores, gives and enters, and the progress
// and the interaction it leaves behind.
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

// The hotspot number of the hero himself. Rows list it together with others, as in {HERO, 9}, to
// show that the hero is tested before the wall behind him: the expected line is the hero's, not
// the wall's.
constexpr int HERO = 0;
// A row that names no verb is a USE row, because that is the default in Row. The two verbs also
// differ in their fallback: a look that finds nothing to say ends in "remark 1", while a use ends
// in "remark 0" or, for the people and some scenery at an unknown progress value, in no call at
// all.
constexpr uint32_t LOOK = VERB_LOOK, USE = VERB_USE;
// The mode decides which part of a script runs and which Row fields count. In VERB mode the verb
// matters and the item argument is 0. In ITEM and COMBINE mode the row's item is passed to the
// script, and the verb just keeps its default.
constexpr uint32_t VERB = INTERACTION_VERB, ITEM = INTERACTION_USE_ITEM, COMBINE = INTERACTION_COMBINE;
// Marks an interaction step that the row does not check. The steps in these tables run from 0 to
// 4, so -1 cannot collide with a real one. Despite its name it does not assert that the step
// stayed the same; a row that needs this has to state the number, as the duel test does with 4.
constexpr int UNCHANGED = -1;

// One run of a screen script: the fields up to chapter are the state set before it, those from
// calls on are what is expected afterwards. Check turns a row into globals, runs the script once
// and compares. Rows use designated initializers, which have to follow the declaration order, so
// moving a field here breaks the rows that name it. A field left out takes its default, and for
// the expectations after, itemStepAfter and verbModeAfter the default means that nothing is
// compared.
struct Row {
    const char* what;
    // Serves twice, as the current screen in the game status and as the script to run, so the two
    // cannot disagree within a row.
    uint32_t screen;
    uint32_t mode = VERB;
    uint32_t verb = USE;
    // Put into inventory slot 1 in each mode, but handed to the script only outside VERB mode. An
    // item row with 0 is the empty hand, which gets a line of its own ("text M52 3") instead of
    // the remark for an unsuitable item.
    uint32_t item = 0;
    // The hotspots that count as hit, together. They become a set, so their order here means
    // nothing; which one answers is decided by the order of tests in the script. Overlaps are
    // listed on purpose: {7, 8, 9} has to reach the tourist, {8, 9} the guide and {9} the wall.
    // Dropping the extra numbers would leave the passing test but no longer pin down that order.
    std::vector<int> hits;
    // Progress values written before the run, from index in objectStates to value. For example
    // {{199, 2}} opens the gate, so the same hits {10, 2, 9} lead into the palace instead of to
    // the line about the shut gate. An entry not listed keeps what SetUp leaves there.
    std::map<int, int> entries = {};
    // The position in a chain of item lines. The juice on the wall runs from 0 to 3: three lines
    // that each score 1, then the step that repaints the screen, sets entry 206 to 2 and returns
    // to step 0.
    int16_t itemStep = 0;
    // The choice picked in the last question, counted from 1 over the choices that were offered.
    // Without one, a USE on a talkative hotspot asks the question; with one, it plays the reply.
    // The numbers shift with the offer: "too disgusting" is answer 3 while the can is there, but
    // answer 2 once entry 202 is 3 and the choice about the can is gone.
    int16_t answer = CHOICE_NONE;
    // Matters to the shield on the right rock. In the green crystal chapter the script answers S92
    // even when the sword entry 207 is already 2; in the default chapter that same entry lets the
    // shield fit and starts the chain that opens the gate.
    int16_t chapter = CHAPTER_BLACK_CRYSTAL;
    // The full recording in order, not a selection. An empty list is therefore a real expectation:
    // the run must show, score and give nothing, as with the seller at the unknown value 11.
    std::vector<std::string> calls = {};
    // Progress values expected after the run. Only the listed entries are compared, so a row that
    // wants to prove an entry stayed put has to list it, as the blunt attempt without a sword does
    // with {199, 0}.
    std::map<int, int> after = {};
    int itemStepAfter = UNCHANGED;
    // False means not compared, not that the mode must have stayed. It is set on rows that finish
    // a chain, and on the potion row that enters with step 1 and is reset without a line.
    bool verbModeAfter = false;   // the interaction back in the verb mode
};

// The recording of a change of screen, where entering comes first, then the new screen's texts,
// its picture and the view. GoTo(17) gives "enter 17", "texts 17", "compose 17", "view". There is
// no "end" and no line, so a row using it also proves that leaving is silent.
std::vector<std::string> GoTo(int screen) {
    const std::string n = std::to_string(screen);
    return {"enter " + n, "texts " + n, "compose " + n, "view"};
}

// The recording of an item handed over: the screen is composed and shown again before the item is
// given and the strip redrawn. For the can on screen 41 that is "compose 41", "view", the give
// call, "strip". Nothing is entered and no texts are loaded, because the hero stays where he is.
std::vector<std::string> Give(int screen, uint32_t item) {
    return {"compose " + std::to_string(screen), "view", "give " + std::to_string(item), "strip"};
}

// Screens 41 and 42. The expected calls spell the numbers out, so going in from OUT is GoTo(42)
// and going back from IN is GoTo(41).
constexpr uint32_t OUT = SCREEN_PALACE_OUTSIDE, IN = SCREEN_PALACE_INSIDE;
// The seller's talk before and after the wall is stained.
const std::map<int, int> CLEAN = {}, STAINED = {{206, 2}};

// ---------------------------------------------------------------- screen 41, mode 0

const Row OUTSIDE_ROWS[] = {
    {.what = "the hero", .screen = OUT, .verb = LOOK, .hits = {HERO, 9}, .calls = {"text S0 4", "end"}},
    {.what = "the hero used", .screen = OUT, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the exit looked at", .screen = OUT, .verb = LOOK, .hits = {1, 7}, .calls = {"text M60 6", "end"}},
    {.what = "back to the map", .screen = OUT, .hits = {1, 7}, .calls = GoTo(17)},
    {.what = "the way in while shut is not tested", .screen = OUT, .hits = {10, 9},
     .calls = {"text S81 4", "end"}},
    {.what = "the way in while shut, on the gate", .screen = OUT, .hits = {10, 2, 9}, .calls = {"text S3 6", "end"}},
    {.what = "the way in looked at", .screen = OUT, .verb = LOOK, .hits = {10, 2, 9}, .entries = {{199, 2}},
     .calls = {"text M60 6", "end"}},
    {.what = "into the palace", .screen = OUT, .hits = {10, 2, 9}, .entries = {{199, 2}}, .calls = GoTo(42)},
    {.what = "the gate first", .screen = OUT, .verb = LOOK, .hits = {2, 9}, .calls = {"text S1 6", "score 1", "end"},
     .after = {{199, 1}}},
    {.what = "the gate again", .screen = OUT, .verb = LOOK, .hits = {2}, .entries = {{199, 1}},
     .calls = {"text S1 6", "end"}},
    {.what = "the gate open", .screen = OUT, .verb = LOOK, .hits = {2, 9}, .entries = {{199, 2}},
     .calls = {"text S2 4", "end"}},
    {.what = "the gate at a value the story never writes", .screen = OUT, .verb = LOOK, .hits = {2},
     .entries = {{199, 5}}, .calls = {"remark 1"}},
    {.what = "the gate pushed", .screen = OUT, .hits = {2}, .calls = {"text S3 6", "end"}},
    {.what = "the open gate used", .screen = OUT, .hits = {2}, .entries = {{199, 2}}, .calls = {"text S4 4", "end"}},
    {.what = "the gate used at an odd value", .screen = OUT, .hits = {2}, .entries = {{199, 5}},
     .calls = {"remark 0"}},
    {.what = "the left rock first", .screen = OUT, .verb = LOOK, .hits = {3},
     .calls = {"text S5 6", "score 1", "end"}, .after = {{200, 1}}},
    {.what = "the left rock mid-reading", .screen = OUT, .verb = LOOK, .hits = {3}, .entries = {{200, 2}},
     .calls = {"remark 1"}},
    {.what = "the left rock asked", .screen = OUT, .hits = {3}, .calls = {"ask S6 S7 S8"}},
    {.what = "the writing read", .screen = OUT, .hits = {3}, .entries = {{200, 1}}, .answer = 1,
     .calls = {"text S9 6"}, .after = {{200, 2}}},
    {.what = "the chain pulled", .screen = OUT, .hits = {3}, .answer = 2, .calls = {"text S11 6", "end"},
     .after = {{200, 0}}},
    {.what = "the writing's second line", .screen = OUT, .hits = {3}, .entries = {{200, 2}},
     .calls = {"text S10 6", "end"}, .after = {{200, 1}}},
    {.what = "the left rock at an odd value", .screen = OUT, .hits = {3}, .entries = {{200, 3}},
     .calls = {"remark 0"}},
    {.what = "the right rock first", .screen = OUT, .verb = LOOK, .hits = {4, 7},
     .calls = {"text S12 6", "score 1", "end"}, .after = {{201, 1}}},
    {.what = "the shield in the gap", .screen = OUT, .verb = LOOK, .hits = {4}, .entries = {{201, 3}},
     .calls = {"text S13 5", "end"}},
    {.what = "the right rock while biting", .screen = OUT, .verb = LOOK, .hits = {4}, .entries = {{201, 2}},
     .calls = {"remark 1"}},
    {.what = "the right rock asked", .screen = OUT, .hits = {4}, .calls = {"ask S14 S15 S16"}},
    {.what = "the gap examined", .screen = OUT, .hits = {4}, .answer = 1, .calls = {"text S17 6", "end"}},
    {.what = "the chain to be bitten", .screen = OUT, .hits = {4}, .answer = 2, .calls = {"text S18 6"},
     .after = {{201, 2}}},
    {.what = "the chain bitten", .screen = OUT, .hits = {4}, .entries = {{201, 2}},
     .calls = {"damage 1", "text S19 6", "end"}, .after = {{201, 1}}},
    {.what = "the shield left in the gap", .screen = OUT, .hits = {4}, .entries = {{201, 3}},
     .calls = {"text S20 5", "end"}},
    {.what = "the right rock at an odd value", .screen = OUT, .hits = {4}, .entries = {{201, 4}},
     .calls = {"remark 0"}},
    {.what = "the rubbish first", .screen = OUT, .verb = LOOK, .hits = {5},
     .calls = {"text S21 5", "score 1", "end"}, .after = {{202, 1}}},
    {.what = "the rubbish without the can", .screen = OUT, .verb = LOOK, .hits = {5}, .entries = {{202, 3}},
     .calls = {"text S21 5", "end"}},
    {.what = "the rubbish while taking", .screen = OUT, .verb = LOOK, .hits = {5}, .entries = {{202, 2}},
     .calls = {"remark 1"}},
    {.what = "the rubbish asked", .screen = OUT, .hits = {5}, .calls = {"ask S22 S23 S24 S25 S26"}},
    {.what = "the rubbish sniffed", .screen = OUT, .hits = {5}, .answer = 1, .calls = {"text S27 4", "end"}},
    {.what = "the can to be taken", .screen = OUT, .hits = {5}, .answer = 2, .calls = {"text S28 5", "score 1"},
     .after = {{202, 2}}},
    {.what = "the rubbish too disgusting", .screen = OUT, .hits = {5}, .answer = 3,
     .calls = {"speaker S29 S30 5", "end"}},
    {.what = "the leftovers", .screen = OUT, .hits = {5}, .answer = 4, .calls = {"text S31 7", "end"}},
    {.what = "the can given", .screen = OUT, .hits = {5}, .entries = {{202, 2}}, .calls = Give(41, ITEM_EMPTY_CAN),
     .after = {{202, 3}}},
    {.what = "the rubbish asked without the can", .screen = OUT, .hits = {5}, .entries = {{202, 3}},
     .calls = {"ask S22 S23 S25 S26"}},
    {.what = "sniffed later", .screen = OUT, .hits = {5}, .entries = {{202, 3}}, .answer = 1,
     .calls = {"text S27 4", "end"}},
    {.what = "too disgusting later", .screen = OUT, .hits = {5}, .entries = {{202, 3}}, .answer = 2,
     .calls = {"speaker S29 S30 5", "end"}, .after = {{202, 3}}},
    {.what = "the leftovers later", .screen = OUT, .hits = {5}, .entries = {{202, 3}}, .answer = 3,
     .calls = {"text S31 7", "end"}},
    {.what = "the rubbish at an odd value", .screen = OUT, .hits = {5}, .entries = {{202, 4}},
     .calls = {"remark 0"}},
    // The souvenir seller.
    {.what = "the seller first", .screen = OUT, .verb = LOOK, .hits = {6, 9},
     .calls = {"text S32 6", "score 1", "end"}, .after = {{203, 1}}},
    {.what = "the seller sent for a map", .screen = OUT, .verb = LOOK, .hits = {6}, .entries = {{203, 4}},
     .calls = {"text S32 6", "end"}},
    {.what = "the seller after the map", .screen = OUT, .verb = LOOK, .hits = {6}, .entries = {{203, 10}},
     .calls = {"text S32 6", "end"}},
    {.what = "the seller mid-talk", .screen = OUT, .verb = LOOK, .hits = {6}, .entries = {{203, 2}},
     .calls = {"remark 1"}},
    {.what = "the seller asked", .screen = OUT, .hits = {6, 9}, .calls = {"ask S33 S34 S35 S36"}},
    {.what = "business quiet", .screen = OUT, .hits = {6}, .answer = 1, .calls = {"speaker S37 S38 6"},
     .after = {{203, 2}}},
    {.what = "business looking up", .screen = OUT, .hits = {6}, .entries = STAINED, .answer = 1,
     .calls = {"speaker S37 S39 7"}, .after = {{203, 2}}},
    {.what = "imported junk", .screen = OUT, .hits = {6}, .answer = 2, .calls = {"speaker S37 S40 6", "end"}},
    {.what = "just ask", .screen = OUT, .hits = {6}, .answer = 3, .calls = {"speaker S37 S41 6", "end"}},
    {.what = "the ruler gone soft", .screen = OUT, .hits = {6}, .entries = {{203, 2}},
     .calls = {"speaker S37 S42 6"}, .after = {{203, 3}}},
    {.what = "taken for blood", .screen = OUT, .hits = {6}, .entries = {{203, 2}, {206, 2}},
     .calls = {"speaker S37 S44 6"}, .after = {{203, 3}}},
    {.what = "the hero's guess", .screen = OUT, .hits = {6}, .entries = {{203, 3}},
     .calls = {"speaker S29 S43 6", "end"}, .after = {{203, 1}}},
    {.what = "the curious crowds", .screen = OUT, .hits = {6}, .entries = {{203, 3}, {206, 2}},
     .calls = {"speaker S37 S45 6", "end"}, .after = {{203, 1}}},
    {.what = "the seller asked for maps", .screen = OUT, .hits = {6}, .entries = {{203, 4}},
     .calls = {"ask S33 S34 S35 S46 S36"}},
    {.what = "business quiet, sent for a map", .screen = OUT, .hits = {6}, .entries = {{203, 4}}, .answer = 1,
     .calls = {"speaker S37 S38 6"}, .after = {{203, 5}}},
    {.what = "business up, sent for a map", .screen = OUT, .hits = {6}, .entries = {{203, 4}, {206, 2}},
     .answer = 1, .calls = {"speaker S37 S39 7"}, .after = {{203, 5}}},
    {.what = "junk, sent for a map", .screen = OUT, .hits = {6}, .entries = {{203, 4}}, .answer = 2,
     .calls = {"speaker S37 S40 6", "end"}, .after = {{203, 4}}},
    {.what = "maps of the maze", .screen = OUT, .hits = {6}, .entries = {{203, 4}}, .answer = 3,
     .calls = {"speaker S37 S47 6"}, .after = {{203, 7}}},
    {.what = "just ask, sent for a map", .screen = OUT, .hits = {6}, .entries = {{203, 4}}, .answer = 4,
     .calls = {"speaker S37 S41 6", "end"}},
    {.what = "gone soft again", .screen = OUT, .hits = {6}, .entries = {{203, 5}},
     .calls = {"speaker S37 S42 6"}, .after = {{203, 6}}},
    {.what = "blood again", .screen = OUT, .hits = {6}, .entries = {{203, 5}, {206, 2}},
     .calls = {"speaker S37 S44 6"}, .after = {{203, 6}}},
    {.what = "the guess again", .screen = OUT, .hits = {6}, .entries = {{203, 6}},
     .calls = {"speaker S29 S43 6", "end"}, .after = {{203, 4}}},
    {.what = "the crowds again", .screen = OUT, .hits = {6}, .entries = {{203, 6}, {206, 2}},
     .calls = {"speaker S37 S45 6", "end"}, .after = {{203, 4}}},
    {.what = "no money", .screen = OUT, .hits = {6}, .entries = {{203, 7}}, .calls = {"speaker S29 S48 6"},
     .after = {{203, 8}}},
    {.what = "the map for free", .screen = OUT, .hits = {6}, .entries = {{203, 8}, {206, 2}},
     .calls = {"speaker S37 S50 7", "score 1"}, .after = {{203, 9}}},
    {.what = "no money, no map", .screen = OUT, .hits = {6}, .entries = {{203, 8}},
     .calls = {"speaker S37 S49 5", "end"}, .after = {{203, 4}}},
    {.what = "the map given", .screen = OUT, .hits = {6}, .entries = {{203, 9}}, .calls = Give(41, ITEM_MAZE_MAP),
     .after = {{203, 10}}},
    {.what = "the seller busy", .screen = OUT, .hits = {6}, .entries = {{203, 10}},
     .calls = {"speaker S37 S51 6", "end"}},
    {.what = "the seller at an odd value", .screen = OUT, .hits = {6}, .entries = {{203, 11}}, .calls = {}},
    // The tourist.
    {.what = "the tourist first", .screen = OUT, .verb = LOOK, .hits = {7, 8, 9},
     .calls = {"text S52 4", "score 1", "end"}, .after = {{204, 1}}},
    {.what = "the tourist wanted for seeds", .screen = OUT, .verb = LOOK, .hits = {7}, .entries = {{204, 2}},
     .calls = {"text S52 4", "end"}},
    {.what = "the tourist thanked", .screen = OUT, .verb = LOOK, .hits = {7}, .entries = {{204, 4}},
     .calls = {"text S52 4", "end"}},
    {.what = "the tourist mid-answer", .screen = OUT, .verb = LOOK, .hits = {7}, .entries = {{204, 3}},
     .calls = {"remark 1"}},
    {.what = "the tourist asked", .screen = OUT, .hits = {7, 8, 9}, .calls = {"ask S53 S54 S55 S56"}},
    {.what = "the tourist asked after the thanks", .screen = OUT, .hits = {7}, .entries = {{204, 4}},
     .calls = {"ask S53 S54 S55 S56"}},
    {.what = "the tour", .screen = OUT, .hits = {7}, .answer = 1, .calls = {"speaker S57 S58 6", "end"}},
    {.what = "the palace", .screen = OUT, .hits = {7}, .answer = 2, .calls = {"speaker S57 S59 6", "end"}},
    {.what = "a farmer", .screen = OUT, .hits = {7}, .entries = {{204, 4}}, .answer = 3,
     .calls = {"speaker S57 S60 5", "end"}, .after = {{204, 4}}},
    {.what = "the seed question offered", .screen = OUT, .hits = {7}, .entries = {{204, 2}},
     .calls = {"ask S53 S54 S55 S61 S56"}},
    {.what = "the tour, seeds wanted", .screen = OUT, .hits = {7}, .entries = {{204, 2}}, .answer = 1,
     .calls = {"speaker S57 S58 6", "end"}},
    {.what = "the palace, seeds wanted", .screen = OUT, .hits = {7}, .entries = {{204, 2}}, .answer = 2,
     .calls = {"speaker S57 S59 6", "end"}},
    {.what = "the carrot seeds", .screen = OUT, .hits = {7}, .entries = {{204, 2}}, .answer = 3,
     .calls = {"speaker S57 S62 5", "score 1"}, .after = {{204, 3}}},
    {.what = "a farmer, seeds wanted", .screen = OUT, .hits = {7}, .entries = {{204, 2}}, .answer = 4,
     .calls = {"speaker S57 S60 5", "end"}, .after = {{204, 2}}},
    {.what = "the thanks", .screen = OUT, .hits = {7}, .entries = {{204, 3}}, .calls = {"speaker S29 S63 4", "end"},
     .after = {{204, 4}}},
    {.what = "the tourist at an odd value", .screen = OUT, .hits = {7}, .entries = {{204, 5}}, .calls = {}},
    // The guide.
    {.what = "the guide first", .screen = OUT, .verb = LOOK, .hits = {8, 9},
     .calls = {"text S64 6", "score 1", "end"}, .after = {{205, 1}}},
    {.what = "the guide mid-reply", .screen = OUT, .verb = LOOK, .hits = {8}, .entries = {{205, 3}},
     .calls = {"remark 1"}},
    {.what = "the guide asked", .screen = OUT, .hits = {8, 9}, .calls = {"ask S65 S66 S67 S68 S69"}},
    {.what = "the ruler mocked", .screen = OUT, .hits = {8}, .answer = 1, .calls = {"speaker S70 S71 7"},
     .after = {{205, 2}}},
    {.what = "the heroine changed sides", .screen = OUT, .hits = {8}, .answer = 2, .calls = {"speaker S70 S73 7"},
     .after = {{205, 3}}},
    {.what = "a quiet knight", .screen = OUT, .hits = {8}, .answer = 3, .calls = {"speaker S70 S75 6"},
     .after = {{205, 4}}},
    {.what = "the suntan lotion", .screen = OUT, .hits = {8}, .answer = 4, .calls = {"speaker S70 S78 6", "end"}},
    {.what = "since the heroine moved in", .screen = OUT, .hits = {8}, .entries = {{205, 2}},
     .calls = {"speaker S70 S72 6", "end"}, .after = {{205, 1}}},
    {.what = "the hero saw as much", .screen = OUT, .hits = {8}, .entries = {{205, 3}},
     .calls = {"speaker S29 S74 6", "end"}, .after = {{205, 1}}},
    {.what = "that knight is fearless", .screen = OUT, .hits = {8}, .entries = {{205, 4}},
     .calls = {"speaker S29 S76 6"}, .after = {{205, 5}}},
    {.what = "whatever", .screen = OUT, .hits = {8}, .entries = {{205, 5}}, .calls = {"speaker S70 S77 4", "end"},
     .after = {{205, 1}}},
    {.what = "the guide at an odd value", .screen = OUT, .hits = {8}, .entries = {{205, 6}}, .calls = {}},
    // The palace wall.
    {.what = "the wall first", .screen = OUT, .verb = LOOK, .hits = {9}, .calls = {"text S79 4", "score 1", "end"},
     .after = {{206, 1}}},
    {.what = "the stained wall", .screen = OUT, .verb = LOOK, .hits = {9}, .entries = STAINED,
     .calls = {"text S80 6", "end"}},
    {.what = "the wall at an odd value", .screen = OUT, .verb = LOOK, .hits = {9}, .entries = {{206, 3}},
     .calls = {"remark 1"}},
    {.what = "the wall out of reach", .screen = OUT, .hits = {9}, .calls = {"text S81 4", "end"}},
    {.what = "the stained wall out of reach", .screen = OUT, .hits = {9}, .entries = STAINED,
     .calls = {"text S81 4", "end"}},
    {.what = "the wall used at an odd value", .screen = OUT, .hits = {9}, .entries = {{206, 3}}, .calls = {}},
    {.what = "no hotspot looked at", .screen = OUT, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    {.what = "no hotspot used", .screen = OUT, .hits = {}, .calls = {"remark 0"}},
};

// ---------------------------------------------------------------- screen 41, mode 1

const Row OUTSIDE_ITEM_ROWS[] = {
    {.what = "the potion on the seller", .screen = OUT, .mode = ITEM, .item = ITEM_IMMOBILITY_POTION,
     .hits = {6, 9}, .calls = {"text S82 5", "end"}},
    {.what = "the potion on the tourist", .screen = OUT, .mode = ITEM, .item = ITEM_IMMOBILITY_POTION,
     .hits = {7, 8, 9}, .calls = {"text S82 5", "end"}},
    {.what = "the potion on the guide", .screen = OUT, .mode = ITEM, .item = ITEM_IMMOBILITY_POTION,
     .hits = {8, 9}, .calls = {"text S82 5", "end"}},
    {.what = "a one-line reply inside a sequence", .screen = OUT, .mode = ITEM, .item = ITEM_IMMOBILITY_POTION,
     .hits = {8}, .itemStep = 1, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the wand on the seller", .screen = OUT, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {6, 9},
     .calls = {"speaker S37 S83 5", "end"}},
    {.what = "the wand on the tourist", .screen = OUT, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {7, 8},
     .calls = {"speaker S57 S84 4", "end"}},
    {.what = "the wand on the guide", .screen = OUT, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {8, 9},
     .calls = {"speaker S70 S85 5", "end"}},
    {.what = "the wand on the gate", .screen = OUT, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {2, 9},
     .calls = {"text S86 4", "end"}},
    {.what = "the wand on the wall", .screen = OUT, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {9},
     .calls = {"text S87 5", "end"}},
    {.what = "the empty can at the wall", .screen = OUT, .mode = ITEM, .item = ITEM_EMPTY_CAN, .hits = {9},
     .calls = {"text S88 5", "end"}},
    {.what = "the tantrum", .screen = OUT, .mode = ITEM, .item = ITEM_CAN_OF_RED_JUICE, .hits = {9},
     .calls = {"text S89 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the juice thrown", .screen = OUT, .mode = ITEM, .item = ITEM_CAN_OF_RED_JUICE, .hits = {9},
     .itemStep = 1, .calls = {"text S90 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the wall a mess", .screen = OUT, .mode = ITEM, .item = ITEM_CAN_OF_RED_JUICE, .hits = {9},
     .itemStep = 2, .calls = {"text S91 5", "score 1"}, .itemStepAfter = 3},
    {.what = "the wall stained", .screen = OUT, .mode = ITEM, .item = ITEM_CAN_OF_RED_JUICE, .hits = {9},
     .itemStep = 3, .calls = {"compose 41", "view"}, .after = {{206, 2}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the shield before the black crystal", .screen = OUT, .mode = ITEM, .item = ITEM_SHIELD, .hits = {4},
     .chapter = CHAPTER_GREEN_CRYSTAL, .calls = {"text S92 5", "end"}},
    {.what = "the shield before the crystal, sword sharp", .screen = OUT, .mode = ITEM, .item = ITEM_SHIELD,
     .hits = {4, 7}, .entries = {{207, 2}}, .chapter = CHAPTER_GREEN_CRYSTAL, .calls = {"text S92 5", "end"}},
    {.what = "the shield without a sword", .screen = OUT, .mode = ITEM, .item = ITEM_SHIELD, .hits = {4},
     .calls = {"text S93 7", "end"}, .after = {{199, 0}}},
    {.what = "the shield with a blunt sword", .screen = OUT, .mode = ITEM, .item = ITEM_SHIELD, .hits = {4},
     .entries = {{207, 1}}, .calls = {"text S94 7", "end"}},
    {.what = "the shield with a sword value the story never writes", .screen = OUT, .mode = ITEM,
     .item = ITEM_SHIELD, .hits = {4}, .entries = {{207, 5}}, .calls = {"text S94 7", "end"}},
    {.what = "the shield fits", .screen = OUT, .mode = ITEM, .item = ITEM_SHIELD, .hits = {4, 7},
     .entries = {{207, 2}}, .calls = {"text S95 7", "score 3"}, .itemStepAfter = 1},
    {.what = "the squeak", .screen = OUT, .mode = ITEM, .item = ITEM_SHIELD, .hits = {4}, .entries = {{207, 2}},
     .itemStep = 1, .calls = {"text S97 5", "score 1"}, .itemStepAfter = 2},
    {.what = "the gate opens", .screen = OUT, .mode = ITEM, .item = ITEM_SHIELD, .hits = {4},
     .entries = {{207, 2}}, .itemStep = 2, .calls = {"text S98 7", "score 1"}, .itemStepAfter = 3},
    {.what = "the gate open for good", .screen = OUT, .mode = ITEM, .item = ITEM_SHIELD, .hits = {4},
     .entries = {{207, 2}}, .itemStep = 3, .calls = {"compose 41", "view"}, .after = {{199, 2}, {201, 3}},
     .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the lotion asked for", .screen = OUT, .mode = ITEM, .item = ITEM_EMPTY_OILCAN, .hits = {8, 9},
     .calls = {"speaker S29 S99 6", "score 1"}, .itemStepAfter = 1},
    {.what = "tons at home", .screen = OUT, .mode = ITEM, .item = ITEM_EMPTY_OILCAN, .hits = {8}, .itemStep = 1,
     .calls = {"speaker S70 S100 5", "score 1"}, .itemStepAfter = 2},
    {.what = "the oilcan filled", .screen = OUT, .mode = ITEM, .item = ITEM_EMPTY_OILCAN, .hits = {8},
     .itemStep = 2, .calls = Give(41, ITEM_FULL_OILCAN), .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the full oilcan", .screen = OUT, .mode = ITEM, .item = ITEM_FULL_OILCAN, .hits = {8},
     .calls = {"text S101 4", "end"}},
    {.what = "the beetroot at the wall", .screen = OUT, .mode = ITEM, .item = ITEM_BEETROOT, .hits = {9},
     .calls = {"text S102 6", "end"}},
    {.what = "the juice on the seller", .screen = OUT, .mode = ITEM, .item = ITEM_CAN_OF_RED_JUICE, .hits = {6},
     .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = OUT, .mode = ITEM, .item = ITEM_MAZE_MAP, .hits = {HERO},
     .calls = {"self 104"}},
    {.what = "the empty hand", .screen = OUT, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
    {.what = "a combination", .screen = OUT, .mode = COMBINE, .item = ITEM_EMPTY_CAN, .hits = {},
     .calls = {"combine 100"}},
};

// ---------------------------------------------------------------- screen 42

const Row INSIDE_ROWS[] = {
    {.what = "the hero", .screen = IN, .verb = LOOK, .hits = {HERO, 5}, .calls = {"text S0 4", "end"}},
    {.what = "the hero used", .screen = IN, .hits = {HERO, 5}, .calls = {"text M61 4", "end"}},
    {.what = "the exit looked at", .screen = IN, .verb = LOOK, .hits = {1, 2, 5}, .calls = {"text M60 6", "end"}},
    {.what = "back outside", .screen = IN, .hits = {1, 2, 5}, .calls = GoTo(41)},
    {.what = "the brother first", .screen = IN, .verb = LOOK, .hits = {2, 5},
     .calls = {"text S1 5", "score 1", "end"}, .after = {{227, 1}}},
    {.what = "the brother with the question open", .screen = IN, .verb = LOOK, .hits = {2}, .entries = {{227, 9}},
     .calls = {"text S1 5", "end"}},
    {.what = "the brother mid-talk", .screen = IN, .verb = LOOK, .hits = {2}, .entries = {{227, 5}},
     .calls = {"remark 1"}},
    {.what = "the brother called", .screen = IN, .hits = {2, 5}, .calls = {"speaker S2 S4 4", "score 1"},
     .after = {{227, 2}}},
    {.what = "the brother called after a look", .screen = IN, .hits = {2}, .entries = {{227, 1}},
     .calls = {"speaker S2 S4 4", "score 1"}, .after = {{227, 2}}},
    {.what = "so he does not know", .screen = IN, .hits = {2}, .entries = {{227, 2}},
     .calls = {"speaker S3 S5 4", "score 1"}, .after = {{227, 3}}},
    {.what = "know what", .screen = IN, .hits = {2}, .entries = {{227, 3}}, .calls = {"speaker S2 S6 4", "score 1"},
     .after = {{227, 4}}},
    {.what = "it does not matter", .screen = IN, .hits = {2}, .entries = {{227, 4}},
     .calls = {"speaker S3 S7 4", "score 1"}, .after = {{227, 5}}},
    {.what = "no brother of his", .screen = IN, .hits = {2}, .entries = {{227, 5}},
     .calls = {"speaker S2 S8 5", "score 1"}, .after = {{227, 6}}},
    {.what = "he regrets it", .screen = IN, .hits = {2}, .entries = {{227, 6}},
     .calls = {"speaker S3 S9 4", "score 1"}, .after = {{227, 7}}},
    {.what = "his cruelty", .screen = IN, .hits = {2}, .entries = {{227, 7}},
     .calls = {"speaker S2 S10 6", "score 1"}, .after = {{227, 8}}},
    {.what = "not what they seem", .screen = IN, .hits = {2}, .entries = {{227, 8}},
     .calls = {"speaker S3 S11 6", "score 1", "end"}, .after = {{227, 9}}},
    {.what = "the brother asked", .screen = IN, .hits = {2}, .entries = {{227, 9}},
     .calls = {"ask S12 S13 S14 S15 S16"}},
    {.what = "she loved him", .screen = IN, .hits = {2}, .entries = {{227, 9}}, .answer = 1,
     .calls = {"speaker S3 S17 6"}, .after = {{227, 10}}},
    {.what = "being king is hard", .screen = IN, .hits = {2}, .entries = {{227, 9}}, .answer = 2,
     .calls = {"speaker S3 S22 6"}, .after = {{227, 14}}},
    {.what = "since childhood", .screen = IN, .hits = {2}, .entries = {{227, 9}}, .answer = 3,
     .calls = {"speaker S3 S24 5"}, .after = {{227, 15}}},
    {.what = "the hero hated", .screen = IN, .hits = {2}, .entries = {{227, 9}}, .answer = 4,
     .calls = {"speaker S3 S27 6"}, .after = {{227, 17}}},
    {.what = "everyone says otherwise", .screen = IN, .hits = {2}, .entries = {{227, 10}},
     .calls = {"speaker S2 S18 5"}, .after = {{227, 11}}},
    {.what = "she despised the hero", .screen = IN, .hits = {2}, .entries = {{227, 11}},
     .calls = {"speaker S3 S19 6"}, .after = {{227, 12}}},
    {.what = "then tell", .screen = IN, .hits = {2}, .entries = {{227, 12}}, .calls = {"speaker S2 S20 4"},
     .after = {{227, 13}}},
    {.what = "he cannot", .screen = IN, .hits = {2}, .entries = {{227, 13}}, .calls = {"speaker S3 S21 4", "end"},
     .after = {{227, 9}}},
    {.what = "what has he to do with it", .screen = IN, .hits = {2}, .entries = {{227, 14}},
     .calls = {"speaker S2 S23 5", "end"}, .after = {{227, 9}}},
    {.what = "that cannot be", .screen = IN, .hits = {2}, .entries = {{227, 15}}, .calls = {"speaker S2 S25 6"},
     .after = {{227, 16}}},
    {.what = "the hero confused", .screen = IN, .hits = {2}, .entries = {{227, 16}},
     .calls = {"speaker S3 S26 4", "end"}, .after = {{227, 9}}},
    {.what = "what is that supposed to mean", .screen = IN, .hits = {2}, .entries = {{227, 17}},
     .calls = {"speaker S2 S28 4", "end"}, .after = {{227, 9}}},
    {.what = "the brother at a value the story never writes", .screen = IN, .hits = {2, 5},
     .entries = {{227, 18}}, .calls = {}},
    // The heroine.
    {.what = "the heroine first", .screen = IN, .verb = LOOK, .hits = {3, 5},
     .calls = {"text S29 6", "score 1", "end"}, .after = {{228, 1}}},
    {.what = "the heroine with the question open", .screen = IN, .verb = LOOK, .hits = {3}, .entries = {{228, 9}},
     .calls = {"text S29 6", "end"}},
    {.what = "the heroine mid-talk", .screen = IN, .verb = LOOK, .hits = {3}, .entries = {{228, 4}},
     .calls = {"remark 1"}},
    {.what = "the heroine called", .screen = IN, .hits = {3, 5}, .calls = {"speaker S2 S31 4", "score 1"},
     .after = {{228, 2}}},
    {.what = "she cannot look at him", .screen = IN, .hits = {3}, .entries = {{228, 2}},
     .calls = {"speaker S30 S32 5", "score 1"}, .after = {{228, 3}}},
    {.what = "brainwashed", .screen = IN, .hits = {3}, .entries = {{228, 3}}, .calls = {"speaker S2 S33 5", "score 1"},
     .after = {{228, 4}}},
    {.what = "he is the problem", .screen = IN, .hits = {3}, .entries = {{228, 4}},
     .calls = {"speaker S30 S34 6", "score 1"}, .after = {{228, 5}}},
    {.what = "he is the victim", .screen = IN, .hits = {3}, .entries = {{228, 5}},
     .calls = {"speaker S2 S35 5", "score 1"}, .after = {{228, 6}}},
    {.what = "their life hell", .screen = IN, .hits = {3}, .entries = {{228, 6}},
     .calls = {"speaker S30 S36 6", "score 1"}, .after = {{228, 7}}},
    {.what = "nonsense", .screen = IN, .hits = {3}, .entries = {{228, 7}}, .calls = {"speaker S2 S37 6", "score 1"},
     .after = {{228, 8}}},
    {.what = "a fit coming", .screen = IN, .hits = {3}, .entries = {{228, 8}},
     .calls = {"speaker S30 S38 5", "score 1", "end"}, .after = {{228, 9}}},
    {.what = "the heroine asked", .screen = IN, .hits = {3}, .entries = {{228, 9}},
     .calls = {"ask S39 S40 S41 S42 S43"}},
    {.what = "a decent man", .screen = IN, .hits = {3}, .entries = {{228, 9}}, .answer = 1,
     .calls = {"speaker S30 S44 6"}, .after = {{228, 10}}},
    {.what = "never", .screen = IN, .hits = {3}, .entries = {{228, 9}}, .answer = 2, .calls = {"speaker S30 S46 6"},
     .after = {{228, 11}}},
    {.what = "no affair", .screen = IN, .hits = {3}, .entries = {{228, 9}}, .answer = 3,
     .calls = {"speaker S30 S50 5"}, .after = {{228, 14}}},
    {.what = "in his dreams", .screen = IN, .hits = {3}, .entries = {{228, 9}}, .answer = 4,
     .calls = {"speaker S30 S53 4"}, .after = {{228, 16}}},
    {.what = "of course she loves him", .screen = IN, .hits = {3}, .entries = {{228, 10}},
     .calls = {"speaker S30 S45 5", "end"}, .after = {{228, 9}}},
    {.what = "everyone says she loved him", .screen = IN, .hits = {3}, .entries = {{228, 11}},
     .calls = {"speaker S2 S47 5"}, .after = {{228, 12}}},
    {.what = "all as confused", .screen = IN, .hits = {3}, .entries = {{228, 12}}, .calls = {"speaker S30 S48 6"},
     .after = {{228, 13}}},
    {.what = "what does she mean", .screen = IN, .hits = {3}, .entries = {{228, 13}},
     .calls = {"speaker S2 S49 4", "end"}, .after = {{228, 9}}},
    {.what = "their agreement", .screen = IN, .hits = {3}, .entries = {{228, 14}}, .calls = {"speaker S3 S51 6"},
     .after = {{228, 15}}},
    {.what = "she apologises", .screen = IN, .hits = {3}, .entries = {{228, 15}},
     .calls = {"speaker S30 S52 6", "end"}, .after = {{228, 9}}},
    {.what = "what does he mean", .screen = IN, .hits = {3}, .entries = {{228, 16}},
     .calls = {"speaker S30 S54 4", "end"}, .after = {{228, 9}}},
    {.what = "the heroine at a value the story never writes", .screen = IN, .hits = {3, 5},
     .entries = {{228, 17}}, .calls = {}},
    // The staircase and the hall.
    {.what = "the staircase first", .screen = IN, .verb = LOOK, .hits = {4, 5},
     .calls = {"text S55 4", "score 1", "end"}, .after = {{229, 1}}},
    {.what = "the staircase at an odd value", .screen = IN, .verb = LOOK, .hits = {4}, .entries = {{229, 2}},
     .calls = {"remark 1"}},
    {.what = "the staircase used", .screen = IN, .hits = {4, 5}, .entries = {{229, 1}},
     .calls = {"text S56 6", "end"}},
    {.what = "the staircase used at an odd value", .screen = IN, .hits = {4}, .entries = {{229, 2}}, .calls = {}},
    {.what = "the hall beautiful", .screen = IN, .verb = LOOK, .hits = {5}, .calls = {"text S57 4", "score 1", "end"},
     .after = {{230, 1}}},
    {.what = "the hall really cool", .screen = IN, .verb = LOOK, .hits = {5}, .entries = {{230, 1}},
     .calls = {"text S58 4", "score 1", "end"}, .after = {{230, 2}}},
    {.what = "the hall awesome", .screen = IN, .verb = LOOK, .hits = {5}, .entries = {{230, 2}},
     .calls = {"text S59 4", "score 1", "end"}, .after = {{230, 3}}},
    {.what = "the hall awesome again", .screen = IN, .verb = LOOK, .hits = {5}, .entries = {{230, 3}},
     .calls = {"text S59 4", "end"}, .after = {{230, 3}}},
    {.what = "the hall at an odd value", .screen = IN, .verb = LOOK, .hits = {5}, .entries = {{230, 4}},
     .calls = {"remark 1"}},
    {.what = "the hall used", .screen = IN, .hits = {5}, .entries = {{230, 3}}, .calls = {"text S60 6", "end"}},
    {.what = "the hall used at an odd value", .screen = IN, .hits = {5}, .entries = {{230, 4}}, .calls = {}},
    // Items.
    {.what = "the sword on the heroine", .screen = IN, .mode = ITEM, .item = ITEM_SHARP_SWORD, .hits = {3, 5},
     .calls = {"text S61 6", "end"}},
    {.what = "prepare to die", .screen = IN, .mode = ITEM, .item = ITEM_SHARP_SWORD, .hits = {2, 5},
     .calls = {"speaker S2 S62 5", "score 1"}, .itemStepAfter = 1},
    {.what = "fencing lessons", .screen = IN, .mode = ITEM, .item = ITEM_SHARP_SWORD, .hits = {2}, .itemStep = 1,
     .calls = {"speaker S3 S63 6", "score 1"}, .itemStepAfter = 2},
    {.what = "so much the better", .screen = IN, .mode = ITEM, .item = ITEM_SHARP_SWORD, .hits = {2},
     .itemStep = 2, .calls = {"speaker S2 S64 6", "score 1"}, .itemStepAfter = 3},
    {.what = "the attack", .screen = IN, .mode = ITEM, .item = ITEM_SHARP_SWORD, .hits = {2}, .itemStep = 3,
     .calls = {"text S65 7", "score 1"}, .itemStepAfter = 4},
    {.what = "the plain sword on the brother", .screen = IN, .mode = ITEM, .item = ITEM_SWORD, .hits = {2, 5},
     .calls = {"remark 3"}},
    {.what = "the plain sword on the heroine", .screen = IN, .mode = ITEM, .item = ITEM_SWORD, .hits = {3, 5},
     .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = IN, .mode = ITEM, .item = ITEM_SWORD, .hits = {HERO, 5},
     .calls = {"self 108"}},
    {.what = "the empty hand", .screen = IN, .mode = ITEM, .item = 0, .hits = {5}, .calls = {"text M52 3", "end"}},
};

// Runs the tables above through one shared routine. The screen scripts read and write global state
// (gameStatus, interactionState, choiceState) and report what they show through the recorder
// behind Calls(), so a row is a complete before-and-after picture of one run. Longer talks are not
// played through: a row starts at the middle value it needs, which lets a single step fail without
// dragging the following ones along.
class PalaceRows : public ScriptTest {
protected:
    // Sets the globals from the row, runs the script once and compares. The comparisons are EXPECT
    // checks that carry the row's what text, so a mismatch names its row and the remaining rows
    // still run.
    void Check(const Row& c) {
        // The test framework has already called SetUp once for the whole test, but one test runs
        // many rows. Calling it again gives the next row a fresh start; otherwise progress and
        // calls would carry over, and a first look at the gate, which leaves entry 199 at 1, would
        // turn later first looks into repeated ones that no longer score.
        SetUp();
        gameStatus.currentScreen = static_cast<int32_t>(c.screen);
        gameStatus.chapter = c.chapter;
        // Enough that the row with "damage 1", the bitten chain, does not take the last point. The
        // fatal case needs other values and has its own test below.
        gameStatus.health = 3;
        gameStatus.playerX = 100;
        gameStatus.playerY = 100;
        gameStatus.inventory[1] = c.item;
        // Has to come after SetUp, which would wipe the values again. The row keeps plain ints for
        // easy writing, and the cast narrows them to the 16-bit type of the progress table.
        for (const auto& [entry, value] : c.entries) gameStatus.objectStates[entry] = static_cast<int16_t>(value);
        interactionState.interactionMode = c.mode;
        interactionState.verb = c.verb;
        interactionState.interactionStep = c.itemStep;
        // The same point for each row, as is the hero's position. What was hit comes from the
        // hotspot set below and not from these coordinates, so they need not match the real layout
        // of the screen.
        interactionState.tapPoint = {120, 120};
        // CHOICE_NONE for most rows, which makes a USE ask its question. A real answer stands for
        // a question already shown and answered, so the script goes straight to the reply.
        choiceState.choiceAnswer = c.answer;
        // Built anew from the row, so an empty list really clears the hits of the row before. The
        // rows without a hotspot depend on this to reach the general remarks.
        script_test::hitHotspots = std::set<int>(c.hits.begin(), c.hits.end());
        // The item argument is 0 in VERB mode even if a row were to name an item. In the other
        // modes it is the row's item, and a 0 there means the empty hand.
        RunScreenScript(c.screen, c.mode == VERB ? 0 : c.item, 7, 9);

        // Compares content, order and length in one go. A missing "end", an extra "score 1" or a
        // line shown before the damage each fail the row. This is how the first look at a thing is
        // told from a repeated one: same text, but no score the second time.
        EXPECT_EQ(Calls(), c.calls) << c.what;
        for (const auto& [entry, value] : c.after) EXPECT_EQ(gameStatus.objectStates[entry], value) << c.what;
        // Rows that do not care about the step leave the marker in place and are skipped here, so
        // a step that moves unexpectedly in such a row goes unreported.
        if (c.itemStepAfter != UNCHANGED) {
            EXPECT_EQ(interactionState.interactionStep, c.itemStepAfter) << c.what;
        }
        // No run in these tables may move the story to another chapter, not even the one that
        // opens the gate for good, so the chapter set before the run is expected back for each
        // row.
        EXPECT_EQ(gameStatus.chapter, c.chapter) << c.what;
        // These two screens keep their progress in objectStates and the interaction step. The
        // screen step has to be 0 afterwards, also when the run has entered another screen.
        EXPECT_EQ(gameStatus.screenStep, 0) << c.what;
        // Checked at the end of a chain such as the filled oilcan: the step falls back to 0 and
        // the next tap is an ordinary verb again. Were the mode to stay, the next tap would use
        // the item from the start.
        if (c.verbModeAfter) {
            EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB) << c.what;
        }
        // An answer has to be used up by the run that plays its reply. If it stayed set, the next
        // USE on the same or another hotspot would take it for a fresh answer and skip its
        // question.
        if (c.answer != CHOICE_NONE) {
            EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE) << c.what;
        }
    }
};

// Walks the progress entries 199 to 206 of the gate, rocks, rubbish, people and wall. The seller
// shows the pattern: answer 1 moves entry 203 to 2, the next runs to 3 and back to 1. Once he is
// asked for a map the talk uses 4 to 10 instead, with 4 as its resting value. Asking for the map
// leads over 7 to 8, where the stained wall (206 at 2) decides between 9, the map, and a return to
// 4.
TEST_F(PalaceRows, OutsideThePalace) {
    for (const Row& c : OUTSIDE_ROWS) Check(c);
}

// Covers single replies, which show one line and end, and chains, which advance the interaction
// step. The shield needs the right chapter and entry 207 at 2; it then scores 3, 1 and 1 over
// steps 0 to 2, and step 3 sets the gate to 2 and the right rock to 3. An unsuitable item gets
// "remark 3".
TEST_F(PalaceRows, ItemsOutsideThePalace) {
    for (const Row& c : OUTSIDE_ITEM_ROWS) Check(c);
}

// Both talks have the same shape. The opening lines lead up to 9 and score 1 each, which makes
// eight points per person; from then on 9 is the resting value where the question is asked. Each
// answer branches to a value above 9 and returns to it without scoring, for example 227 from 9
// over 15 and 16 back to 9. The hall scores three times, at 0, 1 and 2, and then repeats its last
// line.
TEST_F(PalaceRows, InsideThePalace) {
    for (const Row& c : INSIDE_ROWS) Check(c);
}

// The last step of the duel chain shows nothing and enters the duel, whose
// script runs at once; the item use is left as it is.
TEST_F(PalaceRows, TheSharpSwordOnTheBrotherStartsTheDuel) {
    // Step 4 follows the four spoken or shown steps in the table, which end with itemStepAfter 4.
    // The step is expected to be 4 afterwards too, so entering the duel does not reset it as the
    // end of other chains does. The whole recording is the change of screen, with no line and no
    // score.
    Check({.what = "the duel", .screen = IN, .mode = ITEM, .item = ITEM_SHARP_SWORD, .hits = {2, 5}, .itemStep = 4,
           .calls = GoTo(SCREEN_DUEL), .itemStepAfter = 4});
    // The request that makes the duel's script run without waiting for a tap. Check does not look
    // at it, so it is tested here after the row.
    EXPECT_EQ(timerState.autoRunRequest, 1);
    // Has to be stated separately, since a row with verbModeAfter false makes no claim about the
    // mode.
    EXPECT_EQ(interactionState.interactionMode, INTERACTION_USE_ITEM);
}

// Biting the chain with the last point of health still shows the screen's
// own line, taken before the death screen's lines replace the table.
TEST_F(PalaceRows, AFatalBiteShowsTheScreensOwnLine) {
    // This run does not go through Check, which would call SetUp again and put the health back to
    // 3. The state is therefore written by hand on top of the SetUp the framework has done.
    script_test::damageIsFatal = true;
    gameStatus.currentScreen = SCREEN_PALACE_OUTSIDE;
    gameStatus.health = 1;
    // The value at which the hero is about to bite the chain. In the table the same value with
    // enough health gives "damage 1", the line S19 and "end".
    gameStatus.objectStates[201] = 2;
    interactionState.verb = VERB_USE;
    // The right rock, the hotspot whose progress is entry 201.
    script_test::hitHotspots = {4};
    RunScreenScript(SCREEN_PALACE_OUTSIDE, 0, 7, 9);
    // The "texts 4" between the damage and the line is the point of the test: the text table has
    // already been replaced when the line is shown, yet the line is still S19 of the palace
    // screen. Looking the line up after the damage instead of before it would show a line from the
    // wrong table.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"damage 1", "texts 4", "text S19 6", "end"}));
    // The progress moves on exactly as after a bite that is survived, back from 2 to 1, so the
    // fatal outcome does not leave the rock stuck in the middle of its sequence.
    EXPECT_EQ(gameStatus.objectStates[201], 1);
}

}  // namespace
