// The rows of the wizard's house, the palace garden and the tool shed, one
// run each, against the recorders: what the run shows, scores, gives and
// enters, and the progress and the interaction it leaves behind.
#include <map>
#include <string>
#include <vector>

#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/screen_ids.h"
#include "row_fixture.h"
#include "script_fixture.h"
#include "scripts/screen_scripts.h"
#include "scripts/story_progress.h"

namespace {

// One run of a screen script: the state put in place before it, then what must be found after it.
// Check reads the fields down to answer as setup and the rest as expectation. The tables name the
// fields with designated initialisers, which C++ accepts only in declaration order, so moving a
// field here breaks the rows that name it. A new field needs a default that leaves the existing
// rows' meaning unchanged.
struct Row {
    // Printed with each failed expectation. One test walks a whole table, so the source line is
    // the same for each row and this text is what tells them apart. It need not be unique: "the
    // hand paralysed" names both a look at the hand and the last step of the potion.
    const char* what;
    // Goes both into gameStatus.currentScreen and into the RunScreenScript call, so the two cannot
    // disagree within a row.
    uint32_t screen;
    // VERB for a look or a use, ITEM for an item applied to a hotspot, COMBINE for joining items.
    // It also decides whether item is passed to the script; see the call in Check.
    uint32_t mode = VERB;
    // USE by default, so a row without a verb is a use and the looks say LOOK. Item rows leave it
    // at USE.
    uint32_t verb = USE;
    // Zero stands for nothing in hand, which is also a case of its own: "the empty hand" runs in
    // ITEM mode with item 0 and expects text M52.
    uint32_t item = 0;
    // Hotspots that count as touched, several at once where they overlap. The listed order carries
    // no weight because Check turns them into a set; which one wins is the script's decision. The
    // potion with {5, 7} must give the wizard's text S75, while {5} alone pours it on the hand
    // with S77. An empty list is a tap on nothing.
    std::vector<int> hits;
    // Entries of gameStatus.objectStates set before the run, as index and value. They place the
    // row at a point in the story without playing up to it: {192, 3} starts where the bottles are
    // ready to be handed over. Entries not named keep what SetUp leaves.
    std::map<int, int> entries = {};
    // Where a sequence of item runs resumes. Item sequences count in interactionStep, while
    // sequences of verb runs count in an objectStates entry. Pouring the potion on the hand takes
    // four rows, starting at 0, 1, 2 and 3, since one run makes a single step.
    int16_t itemStep = 0;
    // The option already chosen when the script runs. With CHOICE_NONE a question is put and
    // recorded as "ask ..."; with a number the same tap carries out that option. Numbers count the
    // options offered at that stage, so the rabbit's map is 3 at first but 2 once the carrot talk
    // is over and its option has gone.
    int16_t answer = CHOICE_NONE;
    // The full recorded list, in order, with nothing extra allowed. A missing "end" therefore
    // matters: "four bottles picked" records only its text and moves entry 192 to 2, from which a
    // later run goes on. GoTo and Give build the lists for a change of screen and for a
    // handed-over item.
    std::vector<std::string> calls = {};
    // Entries compared after the run. An entry left out is not compared at all, so a row that
    // cares about something staying put must list it, as "the hand first" does with {197, 0}:
    // hotspots 5 and 7 are both touched, yet only entry 195 may move.
    std::map<int, int> after = {};
    // UNCHANGED means the step is not compared; it does not claim that the step stayed the same.
    // Rows in an item sequence give the number, and its last row gives 0. "The black crystal"
    // gives 3, because the step is still there when the screen changes.
    int itemStepAfter = UNCHANGED;
    // False means not compared, not that another mode is expected. Set on the rows that finish an
    // item sequence in place, where the step must also be back at 0.
    bool verbModeAfter = false;   // the interaction back in the verb mode
    // Compared for each row. The default equals the chapter Check starts with, so a row that says
    // nothing demands that the chapter stays. "The black crystal" is the one row that names
    // another.
    int16_t chapterAfter = CHAPTER_GREEN_CRYSTAL;
};

// What the last run of an item sequence records when it hands nothing over: the screen is composed
// and shown again, with no text and no "end". It must stay above the table below, since objects of
// one file are initialised in order and the rows copy it. In that table entry 192 tracks the
// bottles, 193 the scroll, 194 the blender, 195 the hand, 196 the hat, 197 the wizard and 198 the
// desk. Some rows join two stories: the purple mixture in the blender sets 194 to 3 and 192 to 7,
// after which no more bottles are given.
const std::vector<std::string> SEQUENCE_END_38 = {"compose 38", "view"};

// ---------------------------------------------------------------- screen 38

const Row HOUSE_ROWS[] = {
    {.what = "no hero: the desk behind", .screen = 38, .verb = LOOK, .hits = {HERO, 8},
     .calls = {"text S66 6", "score 1", "end"}, .after = {{198, 1}}},
    {.what = "the exit looked at", .screen = 38, .verb = LOOK, .hits = {1, 2}, .calls = {"text M60 6", "end"}},
    {.what = "out to the map", .screen = 38, .hits = {1, 2}, .calls = GoTo(17)},
    {.what = "the bottles first", .screen = 38, .verb = LOOK, .hits = {2, 8}, .calls = {"text S0 7", "score 1", "end"},
     .after = {{192, 1}}},
    {.what = "the bottles taken", .screen = 38, .verb = LOOK, .hits = {2}, .entries = {{192, 4}},
     .calls = {"text S0 7", "end"}},
    {.what = "the bottles while taken", .screen = 38, .verb = LOOK, .hits = {2}, .entries = {{192, 2}},
     .calls = {"remark 1"}},
    {.what = "the bottles asked", .screen = 38, .hits = {2}, .calls = {"ask S1 S2 S3"}},
    {.what = "four bottles picked", .screen = 38, .hits = {2}, .entries = {{192, 1}}, .answer = 1,
     .calls = {"text S4 6"}, .after = {{192, 2}}},
    {.what = "the bottles left", .screen = 38, .hits = {2}, .answer = 2, .calls = {"text S5 4", "end"},
     .after = {{192, 0}}},
    {.what = "the four colours", .screen = 38, .hits = {2}, .entries = {{192, 2}}, .calls = {"text S6 6"},
     .after = {{192, 3}}},
    {.what = "the first set given", .screen = 38, .hits = {2}, .entries = {{192, 3}},
     .calls = {"compose 38", "view", "give 89", "give 90", "give 91", "give 92", "strip"}, .after = {{192, 4}}},
    {.what = "another set asked", .screen = 38, .hits = {2}, .entries = {{192, 4}}, .calls = {"ask S7 S8 S3"}},
    {.what = "another set picked", .screen = 38, .hits = {2}, .entries = {{192, 4}}, .answer = 1,
     .calls = {"text S9 6"}, .after = {{192, 5}}},
    {.what = "another set refused", .screen = 38, .hits = {2}, .entries = {{192, 4}}, .answer = 2,
     .calls = {"text S5 4", "end"}, .after = {{192, 4}}},
    {.what = "the colours again", .screen = 38, .hits = {2}, .entries = {{192, 5}}, .calls = {"text S6 6"},
     .after = {{192, 6}}},
    {.what = "the fresh set given", .screen = 38, .hits = {2}, .entries = {{192, 6}},
     .calls = {"compose 38", "view", "give 92", "give 89", "give 90", "give 91", "strip"}, .after = {{192, 4}}},
    {.what = "no more bottles", .screen = 38, .hits = {2}, .entries = {{192, 7}}, .calls = {"text S10 5", "end"}},
    {.what = "the bottles past the story", .screen = 38, .hits = {2}, .entries = {{192, 8}}, .calls = {"remark 0"}},
    {.what = "the scroll first", .screen = 38, .verb = LOOK, .hits = {3}, .calls = {"text S11 4", "score 1", "end"}},
    {.what = "the scroll taken", .screen = 38, .verb = LOOK, .hits = {3}, .entries = {{193, 3}}, .calls = {"remark 1"}},
    {.what = "the scroll asked", .screen = 38, .hits = {3}, .calls = {"ask S12 S13 S14"}},
    {.what = "the scroll pocketed", .screen = 38, .hits = {3}, .answer = 1, .calls = {"text S15 6"},
     .after = {{193, 2}}},
    {.what = "the scroll left", .screen = 38, .hits = {3}, .answer = 2, .calls = {"text S16 5", "end"}},
    {.what = "the scroll given", .screen = 38, .hits = {3}, .entries = {{193, 2}}, .calls = Give(38, ITEM_SCROLL),
     .after = {{193, 3}}},
    {.what = "the scroll gone", .screen = 38, .hits = {3}, .entries = {{193, 4}}, .calls = {"remark 0"}},
    {.what = "the blender first", .screen = 38, .verb = LOOK, .hits = {4}, .calls = {"text S17 6", "score 1", "end"}},
    {.what = "the purple liquid in it", .screen = 38, .verb = LOOK, .hits = {4}, .entries = {{194, 3}},
     .calls = {"text S18 6", "end"}},
    {.what = "blended", .screen = 38, .verb = LOOK, .hits = {4}, .entries = {{194, 5}}, .calls = {"text S19 5", "end"}},
    {.what = "the container taken", .screen = 38, .verb = LOOK, .hits = {4}, .entries = {{194, 7}},
     .calls = {"text S20 5", "end"}},
    {.what = "the blender blending", .screen = 38, .verb = LOOK, .hits = {4}, .entries = {{194, 4}},
     .calls = {"remark 1"}},
    {.what = "the button asked", .screen = 38, .hits = {4}, .calls = {"ask S21 S22 S23"}},
    {.what = "the button pressed", .screen = 38, .hits = {4}, .answer = 1, .calls = {"text S24 6"},
     .after = {{194, 2}}},
    {.what = "the empty container", .screen = 38, .hits = {4}, .answer = 2, .calls = {"text S25 5", "end"}},
    {.what = "nothing achieved", .screen = 38, .hits = {4}, .entries = {{194, 2}}, .calls = {"text S26 4", "end"},
     .after = {{194, 1}}},
    {.what = "blend it asked", .screen = 38, .hits = {4}, .entries = {{194, 3}}, .calls = {"ask S27 S22 S23"}},
    {.what = "blending", .screen = 38, .hits = {4}, .entries = {{194, 3}}, .answer = 1,
     .calls = {"text S24 6", "score 2"}, .after = {{194, 4}}},
    {.what = "not blended yet", .screen = 38, .hits = {4}, .entries = {{194, 3}}, .answer = 2,
     .calls = {"text S28 5", "end"}},
    {.what = "nicely blended", .screen = 38, .hits = {4}, .entries = {{194, 4}}, .calls = {"text S29 4", "end"},
     .after = {{194, 5}}},
    {.what = "blended asked", .screen = 38, .hits = {4}, .entries = {{194, 5}}, .calls = {"ask S27 S22 S23"}},
    {.what = "no more blending", .screen = 38, .hits = {4}, .entries = {{194, 5}}, .answer = 1,
     .calls = {"text S30 5", "end"}},
    {.what = "the potion taken out", .screen = 38, .hits = {4}, .entries = {{194, 5}}, .answer = 2,
     .calls = {"text S31 5", "score 2"}, .after = {{194, 6}}},
    {.what = "the potion given", .screen = 38, .hits = {4}, .entries = {{194, 6}},
     .calls = Give(38, ITEM_PARALYSIS_POTION), .after = {{194, 7}}},
    {.what = "the blender done", .screen = 38, .hits = {4}, .entries = {{194, 7}}, .calls = {"text S32 4", "end"}},
    {.what = "the hand first", .screen = 38, .verb = LOOK, .hits = {5, 7}, .calls = {"text S33 6", "score 1", "end"},
     .after = {{195, 1}, {197, 0}}},
    {.what = "the hand paralysed", .screen = 38, .verb = LOOK, .hits = {5}, .entries = {{195, 3}},
     .calls = {"text S34 6", "end"}},
    {.what = "the hand without its wand", .screen = 38, .verb = LOOK, .hits = {5}, .entries = {{195, 6}},
     .calls = {"text S34 6", "end"}},
    {.what = "the hand asked", .screen = 38, .hits = {5}, .calls = {"ask S35 S36 S37 S38"}},
    {.what = "held too tight", .screen = 38, .hits = {5}, .answer = 1, .calls = {"text S39 5", "end"}},
    {.what = "a punch", .screen = 38, .hits = {5}, .answer = 2, .calls = {"text S40 6", "end"}},
    {.what = "a bite", .screen = 38, .hits = {5}, .answer = 3, .calls = {"text S41 6"}, .after = {{195, 2}}},
    {.what = "the slap", .screen = 38, .hits = {5}, .entries = {{195, 2}}, .calls = {"damage 1", "text S42 4", "end"},
     .after = {{195, 1}}},
    {.what = "the wand pulled", .screen = 38, .hits = {5}, .entries = {{195, 3}}, .calls = {"text S43 6", "score 1"},
     .after = {{195, 4}}},
    {.what = "the wizard's warning", .screen = 38, .hits = {5}, .entries = {{195, 4}},
     .calls = {"speaker S44 S45 6", "score 1"}, .after = {{195, 5}}},
    {.what = "the wand given", .screen = 38, .hits = {5}, .entries = {{195, 5}}, .calls = Give(38, ITEM_WIZARD_WAND),
     .after = {{195, 6}}},
    {.what = "a handshake", .screen = 38, .hits = {5}, .entries = {{195, 6}}, .calls = {"text S46 6", "end"}},
    {.what = "the hat first", .screen = 38, .verb = LOOK, .hits = {6, 7}, .calls = {"text S47 6", "score 1", "end"}},
    {.what = "the hat emptied", .screen = 38, .verb = LOOK, .hits = {6}, .entries = {{196, 4}},
     .calls = {"text S48 5", "end"}},
    {.what = "about to look in", .screen = 38, .hits = {6}, .calls = {"text S49 6"}, .after = {{196, 2}}},
    {.what = "the worm spell", .screen = 38, .hits = {6}, .entries = {{196, 2}}, .calls = {"speaker S44 S50 6"},
     .after = {{196, 3}}},
    {.what = "better not", .screen = 38, .hits = {6}, .entries = {{196, 3}}, .calls = {"speaker S51 S52 6", "end"},
     .after = {{196, 1}}},
    {.what = "nothing else in the hat", .screen = 38, .hits = {6}, .entries = {{196, 4}},
     .calls = {"text S53 5", "end"}},
    {.what = "the wizard first", .screen = 38, .verb = LOOK, .hits = {7, 8}, .calls = {"text S54 5", "score 1", "end"}},
    {.what = "the wizard again", .screen = 38, .verb = LOOK, .hits = {7}, .entries = {{197, 2}}, .calls = {"remark 1"}},
    {.what = "the wizard asked", .screen = 38, .hits = {7}, .calls = {"ask S55 S56 S57 S58 S59"}},
    {.what = "no one to stop", .screen = 38, .hits = {7}, .answer = 1, .calls = {"speaker S44 S60 5"},
     .after = {{197, 2}}},
    {.what = "a poor joke", .screen = 38, .hits = {7}, .answer = 2, .calls = {"speaker S44 S63 5", "end"}},
    {.what = "anything else", .screen = 38, .hits = {7}, .answer = 3, .calls = {"speaker S44 S64 5", "end"}},
    {.what = "the blender explained", .screen = 38, .hits = {7}, .answer = 4, .calls = {"speaker S44 S65 6", "end"}},
    {.what = "the brother is king", .screen = 38, .hits = {7}, .entries = {{197, 2}},
     .calls = {"speaker S51 S61 5"}, .after = {{197, 3}}},
    {.what = "no answer", .screen = 38, .hits = {7}, .entries = {{197, 3}}, .calls = {"text S62 4", "end"},
     .after = {{197, 1}}},
    {.what = "the desk used", .screen = 38, .hits = {8}, .calls = {"text S67 6", "end"}},
    {.what = "the desk used again", .screen = 38, .hits = {8}, .entries = {{198, 2}}, .calls = {"remark 0"}},
    {.what = "nothing tapped", .screen = 38, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    // Items.
    {.what = "the shield shown", .screen = 38, .mode = ITEM, .item = ITEM_SHIELD, .hits = {7},
     .calls = {"speaker S44 S68 6", "end"}},
    {.what = "a bottle on the hat", .screen = 38, .mode = ITEM, .item = ITEM_GREY_BOTTLE, .hits = {6, 7},
     .calls = {"speaker S44 S69 6", "end"}},
    {.what = "a mixture on the hand", .screen = 38, .mode = ITEM, .item = ITEM_BLACK_MIXTURE, .hits = {5},
     .calls = {"speaker S44 S69 6", "end"}},
    {.what = "the purple on the wizard", .screen = 38, .mode = ITEM, .item = ITEM_PURPLE_MIXTURE, .hits = {7},
     .calls = {"speaker S44 S69 6", "end"}},
    {.what = "the scroll shown", .screen = 38, .mode = ITEM, .item = ITEM_SCROLL, .hits = {7},
     .calls = {"speaker S44 S70 6", "end"}},
    {.what = "a bottle in the blender, unread", .screen = 38, .mode = ITEM, .item = ITEM_ORANGE_BOTTLE, .hits = {4},
     .entries = {{193, 3}}, .calls = {"text S71 6", "end"}},
    {.what = "a mixture in the blender, read", .screen = 38, .mode = ITEM, .item = ITEM_RED_MIXTURE, .hits = {4},
     .entries = {{193, 4}}, .calls = {"text S72 6", "end"}},
    {.what = "the recipe", .screen = 38, .mode = ITEM, .item = ITEM_PURPLE_MIXTURE, .hits = {4},
     .calls = {"speaker S51 S73 6", "score 2"}, .itemStepAfter = 1},
    {.what = "into the device", .screen = 38, .mode = ITEM, .item = ITEM_PURPLE_MIXTURE, .hits = {4}, .itemStep = 1,
     .calls = {"speaker S51 S74 6", "score 2"}, .itemStepAfter = 2},
    {.what = "the purple in the blender", .screen = 38, .mode = ITEM, .item = ITEM_PURPLE_MIXTURE, .hits = {4},
     .entries = {{192, 4}}, .itemStep = 2, .calls = SEQUENCE_END_38, .after = {{194, 3}, {192, 7}},
     .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the potion on the wizard", .screen = 38, .mode = ITEM, .item = ITEM_PARALYSIS_POTION, .hits = {7},
     .calls = {"text S75 6", "end"}},
    {.what = "the potion on the hat", .screen = 38, .mode = ITEM, .item = ITEM_PARALYSIS_POTION, .hits = {6},
     .calls = {"text S76 5", "end"}},
    // The wizard's row comes first where he stands behind the hand.
    {.what = "the potion where hand and wizard meet", .screen = 38, .mode = ITEM, .item = ITEM_PARALYSIS_POTION,
     .hits = {5, 7}, .calls = {"text S75 6", "end"}},
    {.what = "the potion poured", .screen = 38, .mode = ITEM, .item = ITEM_PARALYSIS_POTION, .hits = {5},
     .calls = {"text S77 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the hand drops", .screen = 38, .mode = ITEM, .item = ITEM_PARALYSIS_POTION, .hits = {5},
     .itemStep = 1, .calls = {"text S78 6", "score 1"}, .itemStepAfter = 2},
    {.what = "underestimated", .screen = 38, .mode = ITEM, .item = ITEM_PARALYSIS_POTION, .hits = {5},
     .itemStep = 2, .calls = {"speaker S44 S79 6", "score 1"}, .itemStepAfter = 3},
    {.what = "the hand paralysed", .screen = 38, .mode = ITEM, .item = ITEM_PARALYSIS_POTION, .hits = {5},
     .itemStep = 3, .calls = SEQUENCE_END_38, .after = {{195, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the wand to the hand", .screen = 38, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {5, 7},
     .calls = {"text S80 5", "end"}},
    {.what = "the wand on the wizard", .screen = 38, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {7},
     .calls = {"speaker S44 S81 6", "end"}},
    {.what = "the sword on the wizard", .screen = 38, .mode = ITEM, .item = ITEM_SHARP_SWORD, .hits = {7},
     .calls = {"speaker S44 S82 6", "end"}},
    {.what = "the sword on the hat asked", .screen = 38, .mode = ITEM, .item = ITEM_SWORD, .hits = {6},
     .calls = {"ask S83 S84 S85 S86"}},
    {.what = "not on an old man", .screen = 38, .mode = ITEM, .item = ITEM_SWORD, .hits = {6}, .answer = 1,
     .calls = {"speaker S51 S87 6", "end"}},
    {.what = "the hat lifted", .screen = 38, .mode = ITEM, .item = ITEM_SWORD, .hits = {6}, .answer = 2,
     .calls = {"text S88 7", "score 1"}, .itemStepAfter = 1},
    {.what = "something hard", .screen = 38, .mode = ITEM, .item = ITEM_SWORD, .hits = {6}, .answer = 3,
     .calls = {"text S89 6", "end"}},
    {.what = "found at last", .screen = 38, .mode = ITEM, .item = ITEM_SWORD, .hits = {6}, .itemStep = 1,
     .calls = {"speaker S51 S91 4", "score 1"}, .itemStepAfter = 2},
    {.what = "the crystal snatched", .screen = 38, .mode = ITEM, .item = ITEM_SWORD, .hits = {6}, .itemStep = 2,
     .calls = {"text S92 6", "score 1"}, .itemStepAfter = 3},
    {.what = "the black crystal", .screen = 38, .mode = ITEM, .item = ITEM_SWORD, .hits = {6}, .itemStep = 3,
     .calls = GoTo(7), .after = {{196, 4}}, .itemStepAfter = 3, .chapterAfter = CHAPTER_BLACK_CRYSTAL},
    {.what = "the empty hat", .screen = 38, .mode = ITEM, .item = ITEM_SHARP_SWORD, .hits = {6},
     .entries = {{196, 4}}, .calls = {"text S90 5", "end"}},
    {.what = "no hero for items", .screen = 38, .mode = ITEM, .item = ITEM_SCROLL, .hits = {HERO},
     .calls = {"remark 3"}},
    {.what = "the empty hand", .screen = 38, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
    {.what = "a combination", .screen = 38, .mode = COMBINE, .item = ITEM_ORANGE_BOTTLE, .hits = {},
     .calls = {"combine 89"}},
};

// ---------------------------------------------------------------- screen 39

const std::vector<std::string> SEQUENCE_END_39 = {"compose 39", "view"};

// The longest chain here is the sword in entry 212: the wand sets 1, a look 2, the full oilcan 3,
// a first pull 4, a second 5, the remark on its edge 6, and handing it over 7, together with 213
// and 207. The rabbit's entry 210 remembers two talks that may come in either order: carrots first
// goes 2, 3, then 6 with the map; the map first goes 4, 5, then 6. Each order has its own rows,
// because the options left, and so the answer numbers, differ.
const Row GARDEN_ROWS[] = {
    {.what = "the hero", .screen = 39, .verb = LOOK, .hits = {HERO, 8}, .calls = {"text S0 4", "end"}},
    {.what = "the hero used", .screen = 39, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the exit looked at", .screen = 39, .verb = LOOK, .hits = {1}, .calls = {"text M60 6", "end"}},
    {.what = "out to the map", .screen = 39, .hits = {1}, .calls = GoTo(17)},
    {.what = "the maze way unknown: the tree", .screen = 39, .hits = {11, 2, 10}, .calls = {"text S2 4", "end"}},
    {.what = "the maze way looked at", .screen = 39, .verb = LOOK, .hits = {11, 2, 10}, .entries = {{217, 1}},
     .calls = {"text M60 6", "end"}},
    {.what = "through the maze", .screen = 39, .hits = {11, 2, 10}, .entries = {{217, 1}}, .calls = GoTo(40)},
    {.what = "the tree first", .screen = 39, .verb = LOOK, .hits = {2, 8}, .calls = {"text S1 6", "score 1", "end"},
     .after = {{208, 1}}},
    {.what = "the tree later", .screen = 39, .verb = LOOK, .hits = {2}, .entries = {{208, 2}}, .calls = {"remark 1"}},
    {.what = "the tree later used", .screen = 39, .hits = {2}, .entries = {{208, 2}}, .calls = {"remark 0"}},
    {.what = "the beetroots first", .screen = 39, .verb = LOOK, .hits = {3, 4}, .calls = {"text S3 5", "score 1", "end"}},
    {.what = "a beetroot taken", .screen = 39, .verb = LOOK, .hits = {3}, .entries = {{209, 3}},
     .calls = {"text S3 5", "end"}},
    {.what = "a beetroot being taken", .screen = 39, .verb = LOOK, .hits = {3}, .entries = {{209, 2}},
     .calls = {"remark 1"}},
    {.what = "the beetroots asked", .screen = 39, .hits = {3}, .calls = {"ask S4 S5 S6 S7"}},
    {.what = "the left one", .screen = 39, .hits = {3}, .answer = 1, .calls = {"text S8 5", "end"}},
    {.what = "the right one", .screen = 39, .hits = {3}, .answer = 2, .calls = {"text S9 5", "score 1"},
     .after = {{209, 2}}},
    {.what = "no tantrums", .screen = 39, .hits = {3}, .answer = 3, .calls = {"text S10 6", "end"}},
    {.what = "the beetroot given", .screen = 39, .hits = {3}, .entries = {{209, 2}}, .calls = Give(39, ITEM_BEETROOT),
     .after = {{209, 3}}},
    {.what = "the beetroots asked again", .screen = 39, .hits = {3}, .entries = {{209, 3}}, .calls = {"ask S4 S5 S7"}},
    {.what = "the left one again", .screen = 39, .hits = {3}, .entries = {{209, 3}}, .answer = 1,
     .calls = {"text S8 5", "end"}},
    {.what = "no tantrums again", .screen = 39, .hits = {3}, .entries = {{209, 3}}, .answer = 2,
     .calls = {"text S10 6", "end"}},
    {.what = "the rabbit first", .screen = 39, .verb = LOOK, .hits = {4}, .calls = {"text S11 5", "score 1", "end"}},
    {.what = "the rabbit told", .screen = 39, .verb = LOOK, .hits = {4}, .entries = {{210, 6}},
     .calls = {"text S11 5", "end"}},
    {.what = "the rabbit mid-talk", .screen = 39, .verb = LOOK, .hits = {4}, .entries = {{210, 2}},
     .calls = {"remark 1"}},
    {.what = "the rabbit asked", .screen = 39, .hits = {4}, .calls = {"ask S12 S13 S17 S19 S21"}},
    {.what = "no carrots", .screen = 39, .hits = {4}, .answer = 1, .calls = {"speaker S14 S15 6", "score 1"},
     .after = {{210, 2}}},
    {.what = "his house", .screen = 39, .hits = {4}, .answer = 2, .calls = {"speaker S14 S18 6", "end"}},
    {.what = "the map", .screen = 39, .hits = {4}, .answer = 3, .calls = {"speaker S14 S20 7", "score 1", "end"},
     .after = {{203, 4}, {210, 4}}},
    {.what = "his cousin", .screen = 39, .hits = {4}, .answer = 4, .calls = {"speaker S14 S22 6", "end"}},
    {.what = "plant one", .screen = 39, .hits = {4}, .entries = {{210, 2}}, .calls = {"speaker S14 S16 5", "end"},
     .after = {{204, 2}, {210, 3}}},
    {.what = "asked after the carrot", .screen = 39, .hits = {4}, .entries = {{210, 3}},
     .calls = {"ask S12 S17 S19 S21"}},
    {.what = "his house after the carrot", .screen = 39, .hits = {4}, .entries = {{210, 3}}, .answer = 1,
     .calls = {"speaker S14 S18 6", "end"}},
    {.what = "the map after the carrot", .screen = 39, .hits = {4}, .entries = {{210, 3}}, .answer = 2,
     .calls = {"speaker S14 S20 7", "score 1", "end"}, .after = {{203, 4}, {210, 6}}},
    {.what = "his cousin after the carrot", .screen = 39, .hits = {4}, .entries = {{210, 3}}, .answer = 3,
     .calls = {"speaker S14 S22 6", "end"}},
    {.what = "asked after the map", .screen = 39, .hits = {4}, .entries = {{210, 4}},
     .calls = {"ask S12 S13 S17 S21"}},
    {.what = "no carrots after the map", .screen = 39, .hits = {4}, .entries = {{210, 4}}, .answer = 1,
     .calls = {"speaker S14 S15 6", "score 1"}, .after = {{210, 5}}},
    {.what = "his house after the map", .screen = 39, .hits = {4}, .entries = {{210, 4}}, .answer = 2,
     .calls = {"speaker S14 S18 6", "end"}},
    {.what = "his cousin after the map", .screen = 39, .hits = {4}, .entries = {{210, 4}}, .answer = 3,
     .calls = {"speaker S14 S22 6", "end"}},
    {.what = "plant one after the map", .screen = 39, .hits = {4}, .entries = {{210, 5}},
     .calls = {"speaker S14 S16 5", "end"}, .after = {{204, 2}, {210, 6}}},
    {.what = "asked when all is told", .screen = 39, .hits = {4}, .entries = {{210, 6}}, .calls = {"ask S12 S17 S21"}},
    {.what = "his house when all is told", .screen = 39, .hits = {4}, .entries = {{210, 6}}, .answer = 1,
     .calls = {"speaker S14 S18 6", "end"}},
    {.what = "his cousin when all is told", .screen = 39, .hits = {4}, .entries = {{210, 6}}, .answer = 2,
     .calls = {"speaker S14 S22 6", "end"}},
    {.what = "the rabbit past the story", .screen = 39, .hits = {4}, .entries = {{210, 7}}, .calls = {"remark 0"}},
    {.what = "the soil first", .screen = 39, .verb = LOOK, .hits = {5, 10}, .calls = {"text S23 4", "score 1", "end"}},
    {.what = "the soil used", .screen = 39, .verb = LOOK, .hits = {5}, .entries = {{211, 2}},
     .calls = {"text S24 4", "end"}},
    {.what = "soil in a pocket", .screen = 39, .hits = {5}, .calls = {"text S25 5", "end"}},
    {.what = "no more soil", .screen = 39, .hits = {5}, .entries = {{211, 2}}, .calls = {"text S26 4", "end"}},
    {.what = "the frog's rock, no sword", .screen = 39, .verb = LOOK, .hits = {6, 7},
     .calls = {"text S33 5", "score 1", "end"}},
    {.what = "the sword appeared", .screen = 39, .verb = LOOK, .hits = {6, 7}, .entries = {{212, 1}},
     .calls = {"text S27 5", "score 1", "end"}, .after = {{212, 2}}},
    {.what = "the sword again", .screen = 39, .verb = LOOK, .hits = {6}, .entries = {{212, 2}},
     .calls = {"text S27 5", "end"}},
    {.what = "the sword greased", .screen = 39, .verb = LOOK, .hits = {6}, .entries = {{212, 3}},
     .calls = {"text S28 6", "end"}},
    {.what = "the sword moved", .screen = 39, .verb = LOOK, .hits = {6}, .entries = {{212, 4}},
     .calls = {"text S28 6", "end"}},
    {.what = "the sword pulled", .screen = 39, .verb = LOOK, .hits = {6}, .entries = {{212, 5}}, .calls = {"remark 1"}},
    {.what = "the sword taken: the rock", .screen = 39, .verb = LOOK, .hits = {6, 7},
     .entries = {{212, 7}, {213, 2}}, .calls = {"text S34 6", "end"}},
    {.what = "the sword stuck", .screen = 39, .hits = {6}, .entries = {{212, 2}}, .calls = {"text S29 6", "end"}},
    {.what = "the sword barely moves", .screen = 39, .hits = {6}, .entries = {{212, 3}},
     .calls = {"text S30 6", "score 1", "end"}, .after = {{212, 4}}},
    {.what = "out it comes", .screen = 39, .hits = {6}, .entries = {{212, 4}}, .calls = {"text S31 5", "score 1"},
     .after = {{212, 5}}},
    {.what = "not sharp", .screen = 39, .hits = {6}, .entries = {{212, 5}}, .calls = {"text S32 6", "score 1"},
     .after = {{212, 6}}},
    {.what = "the sword given", .screen = 39, .hits = {6}, .entries = {{212, 6}}, .calls = Give(39, ITEM_SWORD),
     .after = {{212, 7}, {213, 2}, {207, 1}}},
    {.what = "the rock in a pocket", .screen = 39, .hits = {7}, .calls = {"text S35 6", "end"}},
    {.what = "the hole left alone", .screen = 39, .hits = {7}, .entries = {{213, 2}}, .calls = {"text S36 5", "end"}},
    {.what = "the patch first", .screen = 39, .verb = LOOK, .hits = {8, 10}, .calls = {"text S37 6", "score 1", "end"}},
    {.what = "the patch asked", .screen = 39, .hits = {8}, .calls = {"ask S38 S39 S40 S41 S42"}},
    {.what = "too big", .screen = 39, .hits = {8}, .answer = 1, .calls = {"speaker S43 S44 6", "end"}},
    {.what = "not ripe", .screen = 39, .hits = {8}, .answer = 2, .calls = {"text S45 6", "end"}},
    {.what = "ants", .screen = 39, .hits = {8}, .answer = 3, .calls = {"text S46 6", "end"}},
    {.what = "pesticide", .screen = 39, .hits = {8}, .answer = 4, .calls = {"text S47 6", "end"}},
    {.what = "the patch later", .screen = 39, .hits = {8}, .entries = {{214, 2}}, .calls = {"remark 0"}},
    {.what = "the house first", .screen = 39, .verb = LOOK, .hits = {9, 10}, .calls = {"text S48 6", "score 1", "end"}},
    {.what = "the house used", .screen = 39, .hits = {9, 10}, .calls = {"text S49 6", "end"}},
    {.what = "the maze first", .screen = 39, .verb = LOOK, .hits = {10}, .calls = {"text S50 5", "score 1", "end"}},
    {.what = "the maze used", .screen = 39, .hits = {10}, .calls = {"text S51 6", "end"}},
    // Items.
    {.what = "a beetroot for the rabbit", .screen = 39, .mode = ITEM, .item = ITEM_BEETROOT, .hits = {4},
     .calls = {"speaker S14 S52 5", "end"}},
    {.what = "a pot for the rabbit", .screen = 39, .mode = ITEM, .item = ITEM_POT_WITH_SEEDS, .hits = {4, 3},
     .calls = {"speaker S14 S53 5", "end"}},
    {.what = "the can in the soil", .screen = 39, .mode = ITEM, .item = ITEM_EMPTY_CAN, .hits = {5},
     .calls = {"text S54 5", "end"}},
    {.what = "the pot filled", .screen = 39, .mode = ITEM, .item = ITEM_FLOWER_POT, .hits = {5},
     .calls = {"text S55 5", "score 1"}, .itemStepAfter = 1},
    {.what = "the pot with soil given", .screen = 39, .mode = ITEM, .item = ITEM_FLOWER_POT, .hits = {5},
     .itemStep = 1, .calls = {"compose 39", "view", "give 107", "strip"}, .after = {{211, 2}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the full pot in the soil", .screen = 39, .mode = ITEM, .item = ITEM_POT_WITH_SOIL, .hits = {5},
     .calls = {"text S56 4", "end"}},
    {.what = "the wand on the rabbit", .screen = 39, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {4, 3},
     .calls = {"speaker S14 S57 6", "end"}},
    {.what = "the wand on the patch", .screen = 39, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {8, 10},
     .calls = {"text S58 5", "end"}},
    {.what = "the map read", .screen = 39, .mode = ITEM, .item = ITEM_MAZE_MAP, .hits = {10},
     .calls = {"text S59 5", "score 1"}, .itemStepAfter = 1},
    {.what = "the map memorised", .screen = 39, .mode = ITEM, .item = ITEM_MAZE_MAP, .hits = {10}, .itemStep = 1,
     .calls = {"text S60 7", "score 1"}, .itemStepAfter = 2},
    {.what = "the way known", .screen = 39, .mode = ITEM, .item = ITEM_MAZE_MAP, .hits = {10}, .itemStep = 2,
     .calls = SEQUENCE_END_39, .after = {{217, 1}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the wand at the frog", .screen = 39, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {7},
     .calls = {"text S61 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the magic words", .screen = 39, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {7}, .itemStep = 1,
     .calls = {"text S62 4", "score 1"}, .itemStepAfter = 2},
    {.what = "a sword appears", .screen = 39, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {7}, .itemStep = 2,
     .calls = {"text S63 5", "score 1"}, .itemStepAfter = 3},
    {.what = "the sword in the rock", .screen = 39, .mode = ITEM, .item = ITEM_WIZARD_WAND, .hits = {7},
     .itemStep = 3, .calls = SEQUENCE_END_39, .after = {{212, 1}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the empty oilcan, no sword", .screen = 39, .mode = ITEM, .item = ITEM_EMPTY_OILCAN, .hits = {6, 7},
     .calls = {"remark 3"}},
    {.what = "the empty oilcan on the sword", .screen = 39, .mode = ITEM, .item = ITEM_EMPTY_OILCAN, .hits = {6, 7},
     .entries = {{212, 2}}, .calls = {"text S64 5", "end"}},
    {.what = "the full oilcan, no sword", .screen = 39, .mode = ITEM, .item = ITEM_FULL_OILCAN, .hits = {6, 7},
     .calls = {"remark 3"}},
    {.what = "greasing", .screen = 39, .mode = ITEM, .item = ITEM_FULL_OILCAN, .hits = {6, 7}, .entries = {{212, 2}},
     .calls = {"text S65 6", "score 1"}, .itemStepAfter = 1},
    {.what = "greasing on", .screen = 39, .mode = ITEM, .item = ITEM_FULL_OILCAN, .hits = {6}, .entries = {{212, 2}},
     .itemStep = 1, .calls = {"text S66 6", "score 1"}, .itemStepAfter = 2},
    {.what = "greased", .screen = 39, .mode = ITEM, .item = ITEM_FULL_OILCAN, .hits = {6}, .entries = {{212, 2}},
     .itemStep = 2, .calls = SEQUENCE_END_39, .after = {{212, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "seeds in the soil", .screen = 39, .mode = ITEM, .item = ITEM_CARROT_SEEDS, .hits = {5},
     .calls = {"text S67 6", "end"}},
    {.what = "pesticide in the soil", .screen = 39, .mode = ITEM, .item = ITEM_PESTICIDE_POT, .hits = {5},
     .calls = {"text S68 5", "end"}},
    {.what = "the carrots shown", .screen = 39, .mode = ITEM, .item = ITEM_POT_OF_CARROTS, .hits = {4},
     .calls = {"speaker S14 S69 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the carrots offered", .screen = 39, .mode = ITEM, .item = ITEM_POT_OF_CARROTS, .hits = {4},
     .itemStep = 1, .calls = {"speaker S43 S70 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the present", .screen = 39, .mode = ITEM, .item = ITEM_POT_OF_CARROTS, .hits = {4}, .itemStep = 2,
     .calls = {"speaker S14 S71 8", "score 1"}, .itemStepAfter = 3},
    {.what = "the can opener given", .screen = 39, .mode = ITEM, .item = ITEM_POT_OF_CARROTS, .hits = {4},
     .itemStep = 3, .calls = {"compose 39", "view", "give 110", "strip"}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "an item on the hero", .screen = 39, .mode = ITEM, .item = ITEM_MAZE_MAP, .hits = {HERO},
     .calls = {"self 104"}},
};

// ---------------------------------------------------------------- screen 40

const std::vector<std::string> SEQUENCE_END_40 = {"compose 40", "view"};

// Entry 218 runs in a loop: the pot left in the sun sets 2, a use sets 3, and giving the carrots
// sets 1, where a look shows the first text S1 again but without the score. The seeds also depend
// on what was learned elsewhere: with 210 at 4 and 204 at 4 the hero gets S45, with 3 and 2 he
// gets S44, and only 6 with 4 finds them and moves 223 to 2. The hatch in 221 is opened by the can
// opener, not by a verb, and then goes from 2 to 5 by uses.
const Row SHED_ROWS[] = {
    {.what = "the hero", .screen = 40, .verb = LOOK, .hits = {HERO}, .calls = {"text S0 5", "end"}},
    {.what = "the hero used", .screen = 40, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "back to the garden", .screen = 40, .hits = {1}, .calls = GoTo(39)},
    {.what = "the sunlight first", .screen = 40, .verb = LOOK, .hits = {2, 9}, .calls = {"text S1 5", "score 1", "end"}},
    {.what = "carrots growing", .screen = 40, .verb = LOOK, .hits = {2}, .entries = {{218, 2}},
     .calls = {"text S2 5", "end"}},
    {.what = "carrots ready", .screen = 40, .verb = LOOK, .hits = {2}, .entries = {{218, 3}}, .calls = {"remark 1"}},
    {.what = "light grabbed", .screen = 40, .hits = {2}, .calls = {"text S3 5", "end"}},
    {.what = "the carrots ready", .screen = 40, .hits = {2}, .entries = {{218, 2}}, .calls = {"text S4 6", "score 1"},
     .after = {{218, 3}}},
    {.what = "the carrots given", .screen = 40, .hits = {2}, .entries = {{218, 3}},
     .calls = Give(40, ITEM_POT_OF_CARROTS), .after = {{218, 1}}},
    {.what = "the spot after the carrots", .screen = 40, .verb = LOOK, .hits = {2}, .entries = {{218, 1}},
     .calls = {"text S1 5", "end"}},
    {.what = "the oilcan first", .screen = 40, .verb = LOOK, .hits = {3, 4}, .calls = {"text S5 4", "score 1", "end"}},
    {.what = "the oilcan taken", .screen = 40, .hits = {3, 4}, .calls = {"text S6 5", "score 2"}, .after = {{219, 2}}},
    {.what = "the oilcan given", .screen = 40, .hits = {3}, .entries = {{219, 2}}, .calls = Give(40, ITEM_EMPTY_OILCAN),
     .after = {{219, 3}}},
    {.what = "the oilcan gone", .screen = 40, .hits = {3}, .entries = {{219, 3}}, .calls = {"remark 0"}},
    {.what = "the pots first", .screen = 40, .verb = LOOK, .hits = {4, 5}, .calls = {"text S7 4", "score 1", "end"}},
    {.what = "a pot taken", .screen = 40, .verb = LOOK, .hits = {4}, .entries = {{220, 3}},
     .calls = {"text S7 4", "end"}},
    {.what = "the pots asked", .screen = 40, .hits = {4}, .calls = {"ask S8 S9 S10 S11"}},
    {.what = "the back one", .screen = 40, .hits = {4}, .answer = 1, .calls = {"text S12 5", "end"}},
    {.what = "the cracked one", .screen = 40, .hits = {4}, .answer = 2, .calls = {"text S13 6", "end"}},
    {.what = "the front one", .screen = 40, .hits = {4}, .answer = 3, .calls = {"text S14 6", "score 2"},
     .after = {{220, 2}}},
    {.what = "the pot given", .screen = 40, .hits = {4}, .entries = {{220, 2}}, .calls = Give(40, ITEM_FLOWER_POT),
     .after = {{220, 3}}},
    {.what = "the pots asked again", .screen = 40, .hits = {4}, .entries = {{220, 3}}, .calls = {"ask S8 S9 S10"}},
    {.what = "the back one again", .screen = 40, .hits = {4}, .entries = {{220, 3}}, .answer = 1,
     .calls = {"text S12 5", "end"}},
    {.what = "the cracked one again", .screen = 40, .hits = {4}, .entries = {{220, 3}}, .answer = 2,
     .calls = {"text S13 6", "end"}},
    {.what = "the hatch first", .screen = 40, .verb = LOOK, .hits = {5}, .calls = {"text S15 6", "score 1", "end"}},
    {.what = "the hatch open", .screen = 40, .verb = LOOK, .hits = {5}, .entries = {{221, 2}},
     .calls = {"text S16 6", "end"}},
    {.what = "the hatch empty", .screen = 40, .verb = LOOK, .hits = {5}, .entries = {{221, 5}},
     .calls = {"text S17 5", "end"}},
    {.what = "the hatch mid-take", .screen = 40, .verb = LOOK, .hits = {5}, .entries = {{221, 3}},
     .calls = {"remark 1"}},
    {.what = "the hatch asked", .screen = 40, .hits = {5}, .calls = {"ask S18 S19 S20 S21"}},
    {.what = "a corner pulled", .screen = 40, .hits = {5}, .answer = 1, .calls = {"text S22 6", "end"}},
    {.what = "a kick", .screen = 40, .hits = {5}, .answer = 2, .calls = {"text S23 6", "end"}},
    {.what = "jumping", .screen = 40, .hits = {5}, .answer = 3, .calls = {"text S24 6", "end"}},
    {.what = "the potion out", .screen = 40, .hits = {5}, .entries = {{221, 2}}, .calls = {"text S25 6", "score 1"},
     .after = {{221, 3}}},
    {.what = "its label", .screen = 40, .hits = {5}, .entries = {{221, 3}}, .calls = {"text S26 6", "score 1"},
     .after = {{221, 4}}},
    {.what = "the potion given", .screen = 40, .hits = {5}, .entries = {{221, 4}},
     .calls = Give(40, ITEM_IMMOBILITY_POTION), .after = {{221, 5}}},
    {.what = "nothing else", .screen = 40, .hits = {5}, .entries = {{221, 5}}, .calls = {"text S27 5", "end"}},
    {.what = "the ceramic pots first", .screen = 40, .verb = LOOK, .hits = {6},
     .calls = {"text S28 7", "score 1", "end"}},
    {.what = "the empty pots", .screen = 40, .verb = LOOK, .hits = {6}, .entries = {{222, 4}},
     .calls = {"text S29 5", "end"}},
    {.what = "the ceramic pots asked", .screen = 40, .hits = {6}, .calls = {"ask S30 S31 S32 S33 S34"}},
    {.what = "a strange smell", .screen = 40, .hits = {6}, .answer = 1, .calls = {"speaker S35 S36 7", "end"}},
    {.what = "a sip", .screen = 40, .hits = {6}, .answer = 2, .calls = {"text S37 4"}, .after = {{222, 2}}},
    {.what = "the blue pot taken", .screen = 40, .hits = {6}, .answer = 3, .calls = {"text S39 6", "score 2"},
     .after = {{222, 3}}},
    {.what = "empty pots refused", .screen = 40, .hits = {6}, .answer = 4, .calls = {"text S40 6", "end"}},
    {.what = "poison", .screen = 40, .hits = {6}, .entries = {{222, 2}},
     .calls = {"damage 1", "speaker S35 S38 7", "end"}, .after = {{222, 1}}},
    {.what = "the pesticide given", .screen = 40, .hits = {6}, .entries = {{222, 3}},
     .calls = Give(40, ITEM_PESTICIDE_POT), .after = {{222, 4}}},
    {.what = "no other pot", .screen = 40, .hits = {6}, .entries = {{222, 4}}, .calls = {"text S41 4", "end"}},
    {.what = "the seeds first", .screen = 40, .verb = LOOK, .hits = {7, 10}, .calls = {"text S42 6", "score 1", "end"}},
    {.what = "the seeds taken", .screen = 40, .verb = LOOK, .hits = {7}, .entries = {{223, 4}},
     .calls = {"text S42 6", "end"}},
    {.what = "which seed", .screen = 40, .hits = {7}, .entries = {{210, 4}, {204, 4}}, .calls = {"text S45 6", "end"}},
    {.what = "what they look like", .screen = 40, .hits = {7}, .entries = {{210, 3}, {204, 2}},
     .calls = {"text S44 7", "end"}},
    {.what = "brown with white stripes", .screen = 40, .hits = {7}, .entries = {{210, 6}, {204, 4}},
     .calls = {"text S43 6", "score 1"}, .after = {{223, 2}}},
    {.what = "carrot seeds found", .screen = 40, .hits = {7}, .entries = {{223, 2}}, .calls = {"text S46 6", "score 1"},
     .after = {{223, 3}}},
    {.what = "the seeds given", .screen = 40, .hits = {7}, .entries = {{223, 3}}, .calls = Give(40, ITEM_CARROT_SEEDS),
     .after = {{223, 4}}},
    {.what = "no more seeds", .screen = 40, .hits = {7}, .entries = {{223, 4}}, .calls = {"text S47 4", "end"}},
    {.what = "the bear first", .screen = 40, .verb = LOOK, .hits = {8, 10}, .calls = {"text S48 6", "score 1", "end"}},
    {.what = "the bear used", .screen = 40, .hits = {8}, .calls = {"text S49 5", "end"}},
    {.what = "the tools first", .screen = 40, .verb = LOOK, .hits = {9}, .calls = {"text S50 7", "score 1", "end"}},
    {.what = "the tools used", .screen = 40, .hits = {9}, .calls = {"text S51 6", "end"}},
    {.what = "the rake first", .screen = 40, .verb = LOOK, .hits = {10}, .calls = {"text S52 7", "score 1", "end"}},
    {.what = "the rake used", .screen = 40, .hits = {10}, .calls = {"text S53 6", "end"}},
    {.what = "the rake later", .screen = 40, .hits = {10}, .entries = {{226, 2}}, .calls = {"remark 0"}},
    // Items.
    {.what = "an empty pot in the sun", .screen = 40, .mode = ITEM, .item = ITEM_FLOWER_POT, .hits = {2},
     .calls = {"text S54 5", "end"}},
    {.what = "seeds in the sun", .screen = 40, .mode = ITEM, .item = ITEM_CARROT_SEEDS, .hits = {2},
     .calls = {"text S55 4", "end"}},
    {.what = "soil in the sun", .screen = 40, .mode = ITEM, .item = ITEM_POT_WITH_SOIL, .hits = {2},
     .calls = {"text S56 6", "end"}},
    {.what = "seeds without pesticide", .screen = 40, .mode = ITEM, .item = ITEM_POT_WITH_SEEDS, .hits = {2},
     .calls = {"text S57 7", "end"}},
    {.what = "the pot left in the sun", .screen = 40, .mode = ITEM, .item = ITEM_POT_WITH_PESTICIDE, .hits = {2},
     .calls = {"text S58 6", "score 1"}, .itemStepAfter = 1},
    {.what = "carrots appear", .screen = 40, .mode = ITEM, .item = ITEM_POT_WITH_PESTICIDE, .hits = {2},
     .itemStep = 1, .calls = {"text S59 6", "score 1"}, .itemStepAfter = 2},
    {.what = "carrots growing", .screen = 40, .mode = ITEM, .item = ITEM_POT_WITH_PESTICIDE, .hits = {2},
     .itemStep = 2, .calls = SEQUENCE_END_40, .after = {{218, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the can opener", .screen = 40, .mode = ITEM, .item = ITEM_CAN_OPENER, .hits = {5, 4},
     .calls = {"text S60 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the hatch opens", .screen = 40, .mode = ITEM, .item = ITEM_CAN_OPENER, .hits = {5}, .itemStep = 1,
     .calls = {"text S61 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the hatch open", .screen = 40, .mode = ITEM, .item = ITEM_CAN_OPENER, .hits = {5}, .itemStep = 2,
     .calls = SEQUENCE_END_40, .after = {{221, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the can opener elsewhere", .screen = 40, .mode = ITEM, .item = ITEM_CAN_OPENER, .hits = {6},
     .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = 40, .mode = ITEM, .item = ITEM_CAN_OPENER, .hits = {HERO},
     .calls = {"self 110"}},
};

// Runs one table row at a time on top of the shared script fixture. The tables go through Check;
// the two tests at the end set their state by hand, because a row has no field for several held
// items or for the inventory afterwards.
class WizardRows : public ScriptTest {
protected:
    // Prepares the state, runs the script once and compares. Its checks are EXPECT, not ASSERT, so
    // a failing row reports all its differences and the table goes on with the next row.
    void Check(const Row& c) {
        // The framework calls SetUp once per test, but a test here walks a whole table, so each
        // row asks for it again. Rows count on starting clean: "four bottles picked" leaves entry
        // 192 at 2, and "the bottles left" names no entry. Starting from that 2 it would be at the
        // stage of the four colours instead of at the question. Calling it later in this function
        // would wipe out the row's own setup.
        SetUp();
        // The cast is needed only because the row keeps the screen unsigned, as RunScreenScript
        // takes it, while the game status is signed.
        gameStatus.currentScreen = static_cast<int32_t>(c.screen);
        // The same chapter as the default of chapterAfter. Changing one without the other would
        // fail nearly the whole of the three tables.
        gameStatus.chapter = CHAPTER_GREEN_CRYSTAL;
        // Leaves the hero some health for the rows that record "damage 1", the slap and the
        // poison. The health after a run is not compared; the recorded call stands for it.
        gameStatus.health = 3;
        // The item is also put in the inventory, so the script finds the hero really holding what
        // he applies. Verb rows have item 0 and so write 0 into this slot.
        gameStatus.inventory[1] = c.item;
        // Must come after SetUp, which would otherwise undo it. The map holds plain ints to keep
        // the tables short, hence the cast to the 16-bit entries.
        for (const auto& [entry, value] : c.entries) gameStatus.objectStates[entry] = static_cast<int16_t>(value);
        // Mode, verb, step and answer are written for each row, defaults included, so these four
        // never depend on the row before.
        interactionState.interactionMode = c.mode;
        interactionState.verb = c.verb;
        // Lets a row begin in the middle of an item sequence. With the full oilcan on the sword,
        // step 0 gives S65, step 1 gives S66, and step 2 sets entry 212 to 3.
        interactionState.interactionStep = c.itemStep;
        // Answers the question before it is put, which stands for the player having chosen. The
        // script must take the answer and clear it, as checked at the end.
        choiceState.choiceAnswer = c.answer;
        // Replaces the whole set, so no hotspot of an earlier row stays touched. Being a set, it
        // loses the order and any repeats: {11, 2, 10} for the way through the maze is the same as
        // {2, 10, 11}, and entry 217 alone decides whether the tree answers or the hero goes to
        // screen 40.
        script_test::hitHotspots = std::set<int>(c.hits.begin(), c.hits.end());
        // A verb run passes 0 as its item even if a row were to name one; item and combine runs
        // pass the item itself, which is how "combine 89" and "self 104" come to carry a number.
        // The last two arguments are the same in the three calls of this file, so no difference
        // between rows can come from them.
        RunScreenScript(c.screen, c.mode == VERB ? 0 : c.item, 7, 9);

        // Compares the complete lists, so a call too many, one missing or two swapped all fail.
        // Order is part of the behaviour: in "poison" the damage comes before the wizard's words.
        EXPECT_EQ(Calls(), c.calls) << c.what;
        // Walks only the entries the row names. A row without any compares none, and a stray write
        // to another entry goes unnoticed here.
        for (const auto& [entry, value] : c.after) EXPECT_EQ(gameStatus.objectStates[entry], value) << c.what;
        // Without this test, rows that do not care about the step would be compared with the
        // marker value itself and fail.
        if (c.itemStepAfter != UNCHANGED) {
            EXPECT_EQ(interactionState.interactionStep, c.itemStepAfter) << c.what;
        }
        // No condition around this one: a chapter that moves on too early fails whichever row
        // caused it.
        EXPECT_EQ(gameStatus.chapter, c.chapterAfter) << c.what;
        // The same demand on each row, with no field to lift it: a run may leave its progress in
        // the entries or in the interaction step, but not in the screen step.
        EXPECT_EQ(gameStatus.screenStep, 0) << c.what;
        // After the last step of an item sequence the hero is back to looking and using. If the
        // item mode stayed on with the step at 0, the next tap would start the same sequence over
        // again.
        if (c.verbModeAfter) {
            EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB) << c.what;
        }
        // Only rows that supplied an answer are checked. The answer must be used up by the run;
        // left standing, it would settle the next question before the player had seen it.
        if (c.answer != CHOICE_NONE) {
            EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE) << c.what;
        }
    }
};

// Covers looks, uses, answers, items and the one combination on screen 38. A failure names its row
// through the text in what.
TEST_F(WizardRows, TheWizardsHouse) {
    // The row order has no effect on the result, since Check starts each one afresh. Rows that
    // follow each other in the story stand together only for reading.
    for (const Row& c : HOUSE_ROWS) Check(c);
}

// Covers screen 39. Two of its rows touch entries that the shed's table reads as well: the
// rabbit's talk sets 210 and 204, on which finding the seeds depends.
TEST_F(WizardRows, ThePalaceGarden) {
    // A sequence is never played through in one go here. Each row sets the entry or step that
    // another row expects as its result, so both must be changed together.
    for (const Row& c : GARDEN_ROWS) Check(c);
}

// Covers screen 40, including the way back to the garden and the two item sequences that end in
// place, the pot in the sun and the can opener on the hatch.
TEST_F(WizardRows, TheToolShed) {
    // By reference, because a row holds several vectors and maps that would otherwise be copied
    // for each run.
    for (const Row& c : SHED_ROWS) Check(c);
}

// A fresh set of bottles first takes every bottle and mixture out of the
// inventory; other items stay.
TEST_F(WizardRows, AFreshSetTakesEveryBottleFirst) {
    // Set by hand rather than through Check, which puts a single item into the inventory. The
    // framework's own SetUp call has already run at this point.
    gameStatus.currentScreen = SCREEN_WIZARD_HOUSE;
    // The stage at which "the fresh set given" expects the four gives. The row covers the calls
    // and the return of entry 192 to 4; this test covers what happens to the items already held.
    gameStatus.objectStates[192] = 6;
    // Three that must go and two that must stay, mixed. Things to remove stand first, in the
    // middle and directly next to each other, so a loop that misses the neighbour of a removed
    // item, or clears everything from some slot on, does not get through.
    const uint32_t held[] = {ITEM_RED_MIXTURE, ITEM_SCROLL, ITEM_BLUE_BOTTLE, ITEM_PURPLE_MIXTURE, ITEM_SHIELD};
    // Fills slots 1 to 5, starting at the slot that Check uses for its item. Slot 0 is not
    // touched.
    for (int i = 0; i < 5; ++i) gameStatus.inventory[i + 1] = held[i];
    // Mode and verb are written out because this test does not pass through Check, which fills in
    // the defaults of a row.
    interactionState.interactionMode = VERB;
    interactionState.verb = USE;
    // Hotspot 2 is the bottles, as in the house table.
    Hit({2});
    // Item 0, as for any verb run: the bottles in the inventory are only held, not applied to
    // anything.
    RunScreenScript(SCREEN_WIZARD_HOUSE, 0, 7, 9);
    // Looks through the whole inventory, not just the five filled slots, so a bottle that was
    // moved instead of removed is found too. The new bottles do not get in the way, since a give
    // is recorded by the fixture and puts nothing in a slot.
    for (uint32_t item : gameStatus.inventory) {
        // Relies on the ids of the bottles and mixtures forming one unbroken run from the orange
        // bottle to the black mixture, with no other item between them. An item given an id inside
        // that run would be counted as a bottle here. The id is printed to show which one was
        // left.
        EXPECT_FALSE(item >= ITEM_ORANGE_BOTTLE && item <= ITEM_BLACK_MIXTURE) << item;
    }
    // Counts over all slots, so the test does not mind if the remaining items move up to fill the
    // gaps.
    int kept = 0;
    // The comparison yields 0 or 1 and is added as such. Scroll and shield together make 2; losing
    // one of them leaves 1.
    for (uint32_t item : gameStatus.inventory) kept += item == ITEM_SCROLL || item == ITEM_SHIELD;
    // Guards against the opposite mistake to the loop above, which an inventory emptied completely
    // would also satisfy.
    EXPECT_EQ(kept, 2);
}

// The sword stays with the hero when it lifts the hat.
TEST_F(WizardRows, TheSwordStaysAfterTheHat) {
    // Starts at the last step of lifting the hat, the state of the row "the black crystal". That
    // row compares the calls, the chapter and entry 196, but a row has no way to look at the
    // inventory.
    gameStatus.currentScreen = SCREEN_WIZARD_HOUSE;
    // The slot is compared again at the end, so the sword has to be in place before the run.
    gameStatus.inventory[1] = ITEM_SWORD;
    // The item mode is what makes the script go by the interaction step; a verb run on the hat
    // goes by entry 196.
    interactionState.interactionMode = ITEM;
    // Step 3 follows the snatched crystal and is the last one. The question of how to use the
    // sword was answered at step 0, so no answer is set here.
    interactionState.interactionStep = 3;
    // The hat alone, without the wizard's hotspot 7, which has its own reaction to a sword.
    Hit({6});
    // The item passed is the one put in slot 1, as in Check: held and applied at once.
    RunScreenScript(SCREEN_WIZARD_HOUSE, ITEM_SWORD, 7, 9);
    // Stricter than the count in the test above: the sword must be in the same slot, not merely
    // somewhere in the inventory.
    EXPECT_EQ(gameStatus.inventory[1], ITEM_SWORD);
    // Shows that the run really reached the end of the sequence. Without it, a script that did
    // nothing would also leave the sword in its slot and pass the line before.
    EXPECT_EQ(gameStatus.chapter, CHAPTER_BLACK_CRYSTAL);
    // The rows do not look at the timer state, so this request, left behind as the hero goes on to
    // screen 7, is checked only here.
    EXPECT_EQ(timerState.autoRunRequest, 1);
}

}  // namespace
