// The rows of the prison cell, the tunnel and the castle map, one run each,
// against the recorders: what the run shows, scores, gives and enters, and
// the progress it leaves behind.
#include <map>
#include <vector>

#include "engine/panel.h"
#include "row_fixture.h"
#include "script_fixture.h"
#include "scripts/screen_scripts.h"

namespace {

// Goes into a row's answer field when the run reads no choice. Zero is free for this because the
// answers the rows give are 1 to 4. The second half of a two-run sequence uses it as well, even
// when the first half needed an answer: the kicked log is answered 2 and leaves state 14 at 2, and
// the run that hands the log over finds its way by that state alone.
constexpr int NO_ANSWER = 0;


// The calls of a change to screen 11, in order: enter it, load its texts, compose it, show it. Two
// rows share the list, the crawl through the small brick and the one through the tunnel exit, so
// both ways in must stay identical. The other screen changes in the tables spell out the same four
// calls with their own number. Keep this definition above CELL_ROWS, which reads it while it is
// being initialised.
const std::vector<std::string> INTO_THE_TUNNEL = {"enter 11", "texts 11", "compose 11", "view"};
// The calls when the guard catches the hero: the sound comes first, while the cell is still the
// screen, and then the change to screen 3. The loose brick, the hole and the window share it, each
// with screenStep at 2, so the three escapes must end in the same way. It too has to stand above
// CELL_ROWS.
const std::vector<std::string> CAUGHT = {Sound(SOUND_CAUGHT), "enter 3", "texts 3", "compose 3", "view"};

// In this table an object's state index is its hit number less one: the spoon is hit 1 and state
// 0, the window hit 12 and state 11. screenStep is 0 on the floor, 1 on the ladder and 2 during an
// escape. A sequence is split over rows, each starting where the one before stopped. The spoon
// goes from 1 to 2 with its line and score, then from 2 to 3 when it is given, with no second
// score. Item sequences count in itemStep instead: the saw scores at step 0 and changes states 11
// and 5 at step 1.
const Row CELL_ROWS[] = {
    // The hero first, by where he is.
    {.what = "hero on the floor", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0, .hits = {HERO, 1},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text S0 3", "end"},
     .after = {}},
    {.what = "hero on the ladder", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0, .hits = {HERO},
     .entries = {}, .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text S1 3", "end"},
     .after = {}},
    {.what = "hero used", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {HERO}, .entries = {},
     .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text M61 4", "end"}, .after = {}},
    {.what = "hero while escaping", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0, .hits = {HERO, 4},
     .entries = {}, .screenStep = 2, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {}, .after = {}},
    // Floor objects from the ladder.
    {.what = "spoon from the ladder", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {1}, .entries = {},
     .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text S3 3", "end"}, .after = {}},
    {.what = "saw from the ladder", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0, .hits = {9}, .entries = {},
     .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text S60 3", "end"}, .after = {}},
    {.what = "loose brick looked at from the ladder", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0,
     .hits = {4}, .entries = {}, .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S3 3", "end"}, .after = {}},
    // The hole lies over the roof and is tested first.
    {.what = "hole over the roof", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0, .hits = {7, 8},
     .entries = {}, .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S44 5", "end"}, .after = {}},
    {.what = "the shovel seen from the ladder", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0, .hits = {8},
     .entries = {}, .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S52 5", "score 2", "end"}, .after = {{7, 1}}},
    {.what = "roof from the floor once the shovel is taken", .screen = 10, .mode = VERB, .verb = USE, .item = 0,
     .hits = {8}, .entries = {{7, 4}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"remark 1"}, .after = {{7, 4}}},
    {.what = "the spoon taken without a question", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {1},
     .entries = {{0, 1}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S4 6", "score 2"}, .after = {{0, 2}}},
    {.what = "the spoon given when the line closes", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {1},
     .entries = {{0, 2}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"compose 10", "view", "give 1", "strip"}, .after = {{0, 3}}},
    {.what = "the saw taken ends at 5", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {9},
     .entries = {{8, 2}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"compose 10", "view", "give 5", "strip"}, .after = {{8, 5}}},
    {.what = "the shovel answered no", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {8},
     .entries = {{7, 1}}, .screenStep = 1, .itemStep = 0, .answer = 2, .chapter = 2, .calls = {"text S58 7", "end"},
     .after = {{7, 1}}},
    // The small brick: two scoring looks, the punch, the crawl.
    {.what = "second look at the small brick scores", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0,
     .hits = {3}, .entries = {{2, 1}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S12 4", "score 1", "end"}, .after = {{2, 2}}},
    {.what = "the brick punched", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {3},
     .entries = {{2, 2}}, .screenStep = 0, .itemStep = 0, .answer = 1, .chapter = 2,
     .calls = {"damage 1", "text S17 6", "end"}, .after = {{2, 2}}},
    {.what = "into the dug brick", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {3},
     .entries = {{2, 3}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text S19 5"},
     .after = {{2, 4}}},
    {.what = "crawled in by the brick", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {3},
     .entries = {{2, 4}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = INTO_THE_TUNNEL, .after = {{2, 3}}},
    {.what = "into the tunnel exit", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {14},
     .entries = {{13, 1}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S19 5"}, .after = {{13, 2}}},
    {.what = "crawled in by the exit", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {14},
     .entries = {{13, 2}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = INTO_THE_TUNNEL, .after = {{13, 1}}},
    {.what = "the exit not dug yet", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0, .hits = {14},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"remark 1"},
     .after = {}},
    // The three escapes: the answer's line, and on its close the guard.
    {.what = "out of the loose brick's hole", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {4},
     .entries = {{3, 2}}, .screenStep = 0, .itemStep = 0, .answer = 1, .chapter = 2, .calls = {"text S31 6"},
     .after = {{3, 2}}},
    {.what = "caught at the loose brick", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {4},
     .entries = {{3, 2}}, .screenStep = 2, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = CAUGHT,
     .after = {{3, 2}}},
    {.what = "caught at the hole", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {7}, .entries = {},
     .screenStep = 2, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = CAUGHT, .after = {}},
    {.what = "caught at the window", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {12},
     .entries = {{11, 2}}, .screenStep = 2, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = CAUGHT,
     .after = {{11, 2}}},
    {.what = "window from the floor", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {12},
     .entries = {{11, 2}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S83 3", "end"}, .after = {}},
    {.what = "window looked at closely", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0, .hits = {12},
     .entries = {}, .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S76 7", "score 1", "end"}, .after = {{11, 1}}},
    {.what = "window looked at from the floor after", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0,
     .hits = {12}, .entries = {{11, 1}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"remark 1"}, .after = {}},
    {.what = "wall ladder not set up", .screen = 10, .mode = VERB, .verb = USE, .item = 0, .hits = {13},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"remark 0"},
     .after = {}},
    {.what = "light moved", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0, .hits = {6}, .entries = {{5, 2}},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text S41 7", "end"}, .after = {}},
    {.what = "nothing there", .screen = 10, .mode = VERB, .verb = LOOK, .item = 0, .hits = {}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"remark 1"}, .after = {}},

    // Held items.
    {.what = "ladder under the hole", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_LADDER, .hits = {7},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S95 4", "score 1"}, .after = {}},
    {.what = "ladder set up", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_LADDER, .hits = {13},
     .entries = {}, .screenStep = 0, .itemStep = 1, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"compose 10", "view"}, .after = {{12, 1}}},
    {.what = "saw from the floor", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_SAW, .hits = {12},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S97 4", "end"}, .after = {}},
    {.what = "saw from the ladder", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_SAW, .hits = {12},
     .entries = {}, .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S98 4", "score 2", Sound(SOUND_SAWING)}, .after = {}},
    {.what = "bars sawn", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_SAW, .hits = {12}, .entries = {},
     .screenStep = 1, .itemStep = 1, .answer = NO_ANSWER, .chapter = 2, .calls = {"compose 10", "view"},
     .after = {{11, 2}, {5, 2}}},
    {.what = "crowbar from the ladder", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_CROWBAR, .hits = {4},
     .entries = {}, .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S100 6", "end"}, .after = {}},
    {.what = "crowbar while escaping", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_CROWBAR, .hits = {4},
     .entries = {}, .screenStep = 2, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {}, .after = {}},
    {.what = "spoon dig", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_SPOON, .hits = {3}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = 1, .chapter = 2, .calls = {"damage 1", "text S104 7", "end"},
     .after = {}},
    {.what = "shovel digs on", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_SHOVEL, .hits = {3},
     .entries = {}, .screenStep = 0, .itemStep = 2, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S112 5", "score 1"}, .after = {}},
    {.what = "tunnel dug", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_SHOVEL, .hits = {3}, .entries = {},
     .screenStep = 0, .itemStep = 3, .answer = NO_ANSWER, .chapter = 2, .calls = {"compose 10", "view"},
     .after = {{2, 3}, {13, 1}}},
    {.what = "crowbar where the nails overlap", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_CROWBAR,
     .hits = {10, 11}, .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S113 6", "end"}, .after = {}},
    {.what = "crowbar at the far nails", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_CROWBAR, .hits = {11},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S114 6", "end"}, .after = {}},
    {.what = "shovel at the nails", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_SHOVEL, .hits = {11},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S115 6", "end"}, .after = {}},
    {.what = "shovel on the loose brick", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_SHOVEL, .hits = {4},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S116 6", "end"}, .after = {}},
    {.what = "crowbar on the small brick from the ladder", .screen = 10, .mode = ITEM, .verb = 0,
     .item = ITEM_CROWBAR, .hits = {3}, .entries = {}, .screenStep = 1, .itemStep = 0, .answer = NO_ANSWER,
     .chapter = 2, .calls = {"text S100 6", "end"}, .after = {}},
    {.what = "another tap while a sequence runs", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_CROWBAR,
     .hits = {10}, .entries = {}, .screenStep = 0, .itemStep = 1, .answer = NO_ANSWER, .chapter = 2, .calls = {},
     .after = {}},
    {.what = "item on the hero", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_SAW, .hits = {HERO},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"self 5"},
     .after = {}},
    {.what = "ladder on the hero under the hole", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_LADDER,
     .hits = {HERO, 7}, .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S95 4", "score 1"}, .after = {}},
    {.what = "empty hand", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_NONE, .hits = {}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text M52 3", "end"}, .after = {}},
    {.what = "no use there", .screen = 10, .mode = ITEM, .verb = 0, .item = ITEM_SAW, .hits = {5}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"remark 3"}, .after = {}},
    {.what = "combined", .screen = 10, .mode = COMBINE, .verb = 0, .item = ITEM_SAW, .hits = {1}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"combine 5"}, .after = {}},
};

// Screen 11 is two places, and the chapter decides which: 2 is the tunnel, 3 the yard. The pole
// gives S21 in the first, and S22 with a score in the second. State indexes go on from the cell's,
// so hit 2 is state 14, hit 3 is 15, hit 4 is 16, but hit 6 is 19. The log as a lever takes three
// runs, itemStep 0 to 2, and the last one sets state 19 to 1. The way out needs that value, and
// then leads to screen 12 in chapter 3, to 17 in chapter 4 and nowhere in chapter 2.
const Row TUNNEL_ROWS[] = {
    {.what = "hero in the tunnel", .screen = 11, .mode = VERB, .verb = LOOK, .item = 0, .hits = {HERO, 3},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text S0 5", "end"},
     .after = {}},
    {.what = "hero in the yard", .screen = 11, .mode = VERB, .verb = LOOK, .item = 0, .hits = {HERO}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"text S1 5", "end"}, .after = {}},
    {.what = "back to the cell", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {1}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"enter 10", "texts 10", "compose 10", "view"}, .after = {}},
    {.what = "exit looked at", .screen = 11, .mode = VERB, .verb = LOOK, .item = 0, .hits = {1}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text M60 6", "end"}, .after = {}},
    {.what = "log pulled with the back", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {2},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = 1, .chapter = 2,
     .calls = {"damage 1", "text S8 3", "end", Sound(SOUND_KICK)}, .after = {}},
    {.what = "log left alone", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {2}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = 3, .chapter = 2, .calls = {"speaker S10 S11 3", "end"}, .after = {}},
    {.what = "log kicked loose", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {2},
     .entries = {{14, 1}}, .screenStep = 0, .itemStep = 0, .answer = 2, .chapter = 2,
     .calls = {"text S9 5", "score 2"}, .after = {{14, 2}}},
    {.what = "log given", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {2}, .entries = {{14, 2}},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"compose 11", "view", "give 6", "strip"}, .after = {{14, 3}}},
    {.what = "pole from the tunnel", .screen = 11, .mode = VERB, .verb = LOOK, .item = 0, .hits = {4}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text S21 5", "end"}, .after = {}},
    {.what = "puddle from the tunnel", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {5},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S31 5", "end"}, .after = {}},
    {.what = "view before the prison", .screen = 11, .mode = VERB, .verb = LOOK, .item = 0, .hits = {7},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 1, .calls = {}, .after = {}},
    {.what = "pole from the yard", .screen = 11, .mode = VERB, .verb = LOOK, .item = 0, .hits = {4}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"text S22 4", "score 1", "end"},
     .after = {{16, 1}}},
    {.what = "pole without its rope", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {4},
     .entries = {{16, 2}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3,
     .calls = {"text S30 5", "end"}, .after = {}},
    {.what = "puddle drunk", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {5}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = 1, .chapter = 3, .calls = {"damage 1", "text S38 5", "end"},
     .after = {}},
    {.what = "puddle left alone", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {5}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = 4, .chapter = 3, .calls = {"speaker S10 S41 4", "end"}, .after = {}},
    {.what = "way out not open", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {6}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"remark 0"}, .after = {}},
    {.what = "way out to the castle map", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {6},
     .entries = {{19, 1}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3,
     .calls = {"enter 12", "texts 12", "compose 12", "view"}, .after = {}},
    {.what = "way out to the kingdom map", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {6},
     .entries = {{19, 1}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 4,
     .calls = {"enter 17", "texts 17", "compose 17", "view"}, .after = {}},
    {.what = "way out below chapter 3", .screen = 11, .mode = VERB, .verb = USE, .item = 0, .hits = {6},
     .entries = {{19, 1}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {},
     .after = {}},
    {.what = "roots torn out", .screen = 11, .mode = VERB, .verb = LOOK, .item = 0, .hits = {3},
     .entries = {{15, 2}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3,
     .calls = {"text S14 5", "end"}, .after = {}},
    // Held items.
    {.what = "log as a lever", .screen = 11, .mode = ITEM, .verb = 0, .item = ITEM_LOG, .hits = {3}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = 2, .chapter = 2, .calls = {"text S49 6", "score 2"}, .after = {}},
    {.what = "the roots come down", .screen = 11, .mode = ITEM, .verb = 0, .item = ITEM_LOG, .hits = {3},
     .entries = {}, .screenStep = 0, .itemStep = 1, .answer = NO_ANSWER, .chapter = 2, .calls = {"text S51 7"},
     .after = {}},
    {.what = "out of the tunnel", .screen = 11, .mode = ITEM, .verb = 0, .item = ITEM_LOG, .hits = {3},
     .entries = {}, .screenStep = 0, .itemStep = 2, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"compose 11", "view"}, .after = {{15, 2}, {19, 1}}},
    {.what = "bucket filled", .screen = 11, .mode = ITEM, .verb = 0, .item = ITEM_BUCKET, .hits = {5}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2, .calls = {"text S52 4", "score 1"},
     .after = {}},
    {.what = "dirty water given", .screen = 11, .mode = ITEM, .verb = 0, .item = ITEM_BUCKET, .hits = {5},
     .entries = {}, .screenStep = 0, .itemStep = 1, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"compose 11", "view", "give 11", "strip"}, .after = {}},
    {.what = "bucket already full", .screen = 11, .mode = ITEM, .verb = 0, .item = ITEM_BUCKET_DIRTY_WATER,
     .hits = {5}, .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"text S53 3", "end"}, .after = {}},
    {.what = "knife cuts the rope", .screen = 11, .mode = ITEM, .verb = 0, .item = ITEM_KNIFE, .hits = {4},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = 2, .chapter = 2, .calls = {"text S59 5", "score 3"},
     .after = {}},
    {.what = "rope given, knife kept", .screen = 11, .mode = ITEM, .verb = 0, .item = ITEM_KNIFE, .hits = {4},
     .entries = {}, .screenStep = 0, .itemStep = 1, .answer = NO_ANSWER, .chapter = 2,
     .calls = {"compose 11", "view", "give 7", "strip"}, .after = {{16, 2}}},
    {.what = "knife once the rope is gone", .screen = 11, .mode = ITEM, .verb = 0, .item = ITEM_KNIFE, .hits = {4},
     .entries = {{16, 2}}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"remark 3"},
     .after = {{16, 2}}},
    {.what = "knife on the hero", .screen = 11, .mode = ITEM, .verb = 0, .item = ITEM_KNIFE, .hits = {HERO},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"self 9"},
     .after = {}},
};

// The map keeps no progress, so the rows start from no entries and expect none afterwards. Using a
// place enters its screen: hits 1 to 5 lead to 13, 14, 10, 11 and 16. Looking gives a line
// instead, and where hits 1 and 3 overlap the line is that of 1. HERO among the hits must change
// nothing here: a look at it gives S5, the same as a look at no place, and an item on it gives S7,
// the same as an item on a place. Combining still works as on the other screens, with the held
// item's number.
const Row MAP_ROWS[] = {
    {.what = "torture hall", .screen = 12, .mode = VERB, .verb = USE, .item = 0, .hits = {1}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3,
     .calls = {"enter 13", "texts 13", "compose 13", "view"}, .after = {}},
    {.what = "guards' room", .screen = 12, .mode = VERB, .verb = USE, .item = 0, .hits = {2}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3,
     .calls = {"enter 14", "texts 14", "compose 14", "view"}, .after = {}},
    {.what = "prison", .screen = 12, .mode = VERB, .verb = USE, .item = 0, .hits = {3}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3,
     .calls = {"enter 10", "texts 10", "compose 10", "view"}, .after = {}},
    {.what = "yard", .screen = 12, .mode = VERB, .verb = USE, .item = 0, .hits = {4}, .entries = {}, .screenStep = 0,
     .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"enter 11", "texts 11", "compose 11", "view"},
     .after = {}},
    {.what = "gate", .screen = 12, .mode = VERB, .verb = USE, .item = 0, .hits = {5}, .entries = {}, .screenStep = 0,
     .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"enter 16", "texts 16", "compose 16", "view"},
     .after = {}},
    {.what = "left tower looked at", .screen = 12, .mode = VERB, .verb = LOOK, .item = 0, .hits = {1, 3},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"text S0 4", "end"},
     .after = {}},
    {.what = "gate looked at", .screen = 12, .mode = VERB, .verb = LOOK, .item = 0, .hits = {5}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"text S4 3", "end"}, .after = {}},
    {.what = "the map itself", .screen = 12, .mode = VERB, .verb = LOOK, .item = 0, .hits = {}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"text S5 4", "end"}, .after = {}},
    {.what = "no place there", .screen = 12, .mode = VERB, .verb = USE, .item = 0, .hits = {}, .entries = {},
     .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"text S6 5", "end"}, .after = {}},
    {.what = "no hero on the map", .screen = 12, .mode = VERB, .verb = LOOK, .item = 0, .hits = {HERO},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"text S5 4", "end"},
     .after = {}},
    {.what = "an item on a place", .screen = 12, .mode = ITEM, .verb = 0, .item = ITEM_KNIFE, .hits = {3},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"text S7 4", "end"},
     .after = {}},
    {.what = "an item where the hero would be", .screen = 12, .mode = ITEM, .verb = 0, .item = ITEM_KNIFE,
     .hits = {HERO}, .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3,
     .calls = {"text S7 4", "end"}, .after = {}},
    {.what = "combined on the map", .screen = 12, .mode = COMBINE, .verb = 0, .item = ITEM_KNIFE, .hits = {},
     .entries = {}, .screenStep = 0, .itemStep = 0, .answer = NO_ANSWER, .chapter = 3, .calls = {"combine 9"},
     .after = {}},
};

// Holds the start values that the three tables have in common; the running and comparing is done
// by the CheckRow it inherits. The longer tests below use the same fixture but set the game state
// by hand, since they look at things a row has no field for: the marker's position, the inventory
// and the auto-run.
class PrisonRows : public RowTest {
protected:
    // Adds the shared start to one row and hands both to CheckRow. Where a row needs another
    // situation, it says so in its own fields, such as screenStep for the ladder or chapter for
    // the yard.
    void Check(const Row& c) {
        // The position 117, 197 is the hero's place on the cell floor, the same point that
        // climbing down the ladder must bring him back to in the test below. The chapter is left
        // out of the check here; the one change of chapter in this file, from 2 to 3 at the
        // lever's last step, is tested by hand at the end.
        CheckRow({.chapter = LOCATION_CHAPTER, .heroAt = {117, 197}, .chapterChecked = false},
                 c);
    }
};

// The loop runs over the whole array, so a new row is picked up without a count to adjust. As the
// rows share one test, the what field is what tells them apart; give each new row its own wording.
TEST_F(PrisonRows, TheCell) {
    for (const Row& c : CELL_ROWS) Check(c);
}

// Both places sit in one table because they are one screen, 11, and one script. A row added here
// must choose its chapter with care, as the same hit can give a different line, a score or nothing
// at all.
TEST_F(PrisonRows, TheTunnelAndTheYard) {
    for (const Row& c : TUNNEL_ROWS) Check(c);
}

// The start position passed by Check has no bearing on what these rows expect, since the map
// script treats a hit on the hero like a hit on nothing.
TEST_F(PrisonRows, TheCastleMap) {
    for (const Row& c : MAP_ROWS) Check(c);
}

// ---------------------------------------------------------------- what the rows move beyond the object states

TEST_F(PrisonRows, ClimbingTheLadderMovesTheMarkerBothWays) {
    // The tests outside the tables set the current screen themselves and also pass its number to
    // RunScreenScript. Keep the two equal.
    gameStatus.currentScreen = 10;
    // State 12 at 1 is what the row "ladder set up" leaves behind. At 0, using hit 13 would give
    // only remark 0, as in the row "wall ladder not set up", and there would be nothing to climb.
    gameStatus.objectStates[12] = 1;
    interactionState.verb = VERB_USE;
    Hit({13});
    // The climb asks a question first. With the answer in place before the run, the script goes
    // straight to the outcome, so the expected calls hold the result line S88 and no question.
    choiceState.choiceAnswer = 1;
    // The second argument is the held item: 0 for a run in the verb mode, ITEM_LOG in the lever
    // test further down.
    RunScreenScript(10, 0, 7, 9);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"text S88 7", "end"}));
    EXPECT_EQ(gameStatus.screenStep, 1);
    // On the ladder the marker stands at 166, 105, up from 117, 197 on the floor. It has to move
    // together with screenStep: the step decides which lines and actions the cell allows, while
    // the marker is where the hero is seen.
    EXPECT_EQ(gameStatus.playerX, 166);
    EXPECT_EQ(gameStatus.playerY, 105);

    // The comparison below takes in the whole list, so the S88 line of the climb up has to go
    // first. SetUp is deliberately not called between the two runs: screenStep 1 and the ladder's
    // state must carry over, because the same hit and verb lead down only for a hero who is
    // already up.
    Calls().clear();
    BeginScriptRun();
    // Given again, and after BeginScriptRun, so that the second run has its answer whatever the
    // first run or the new start did to the old one.
    choiceState.choiceAnswer = 1;
    RunScreenScript(10, 0, 7, 9);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"text S93 7", "end"}));
    // Step 0 and the floor position together undo the climb. With the step left at 1 the script
    // would go on answering as from the ladder, for example S3 for using the spoon instead of
    // letting him take it.
    EXPECT_EQ(gameStatus.screenStep, 0);
    EXPECT_EQ(gameStatus.playerX, 117);
    EXPECT_EQ(gameStatus.playerY, 197);
}

// Checks both which items go and how the rest is packed. The spoon, the crowbar and the saw are
// lost on the way into the tunnel; the ladder and the knife stay.
TEST_F(PrisonRows, CrawlingInLeavesTheCellsToolsBehind) {
    gameStatus.currentScreen = 10;
    const uint32_t held[] = {ITEM_SPOON, ITEM_LADDER, ITEM_CROWBAR, ITEM_SAW, ITEM_KNIFE};
    // Filling starts at slot 1, not 0. The items to be lost are placed on both sides of the
    // ladder, at slots 1, 3 and 4, so that the removal has to close a gap in front of an item and
    // a gap between two.
    for (int i = 0; i < 5; ++i) gameStatus.inventory[i + 1] = held[i];
    // State 2 is the second half of crawling through the exit. From state 1 the run would only
    // show S19 and raise the state to 2, and the screen change that goes with the loss of the
    // tools would not come yet.
    gameStatus.objectStates[13] = 2;
    interactionState.verb = VERB_USE;
    Hit({14});
    RunScreenScript(10, 0, 7, 9);
    // The kept items move up in their old order: the ladder from slot 2 to 1, the knife from 5 to
    // 2.
    EXPECT_EQ(gameStatus.inventory[1], ITEM_LADDER);
    EXPECT_EQ(gameStatus.inventory[2], ITEM_KNIFE);
    // Slot 3 held the crowbar and must now read 0, so the list ends right behind the knife.
    EXPECT_EQ(gameStatus.inventory[3], 0u);
}

// Two separate cases in one test, each with an effect that the calls of its row do not show. The
// calls themselves are pinned by "caught at the hole" and "out of the tunnel".
TEST_F(PrisonRows, TheEscapesAndTheLeverLeaveWithTheirFollowUps) {
    // The escape raises the auto-run, so the guard's scene plays at once.
    gameStatus.currentScreen = 10;
    // Step 2 means the escape has begun. Using the hole in this state does not ask again but runs
    // the capture, which changes to screen 3.
    gameStatus.screenStep = 2;
    interactionState.verb = VERB_USE;
    Hit({7});
    RunScreenScript(10, 0, 7, 9);
    EXPECT_EQ(timerState.autoRunRequest, 1);

    // The lever's last step: out of the prison, back to the verb mode.
    SetUp();
    // The screen is set again because SetUp starts the second case afresh; the hit, the mode and
    // the step that follow are likewise given anew rather than taken over from the escape.
    gameStatus.currentScreen = 11;
    // Chapter 2 puts the hero in the tunnel, so the 3 expected below can only come from this run.
    gameStatus.chapter = 2;
    interactionState.interactionMode = INTERACTION_USE_ITEM;
    // The lever's third run. Step 0 shows S49 and scores, step 1 shows S51, and step 2 composes
    // the screen anew, sets states 15 and 19 and moves the hero out.
    interactionState.interactionStep = 2;
    Hit({3});
    RunScreenScript(11, ITEM_LOG, 7, 9);
    // The new chapter is what turns screen 11 from tunnel into yard: from here on the puddle can
    // be drunk and the way out leads to the castle map.
    EXPECT_EQ(gameStatus.chapter, 3);
    EXPECT_EQ(gameStatus.playerX, 142);
    EXPECT_EQ(gameStatus.playerY, 148);
    // The cast gives both sides of the comparison the same unsigned type, as the mode is an
    // enumerator here.
    EXPECT_EQ(interactionState.interactionMode, static_cast<uint32_t>(INTERACTION_VERB));
    // The step must return to 0 with the mode. A step left over would be taken for a sequence
    // still running, and the next item used could be ignored, as the crowbar is at itemStep 1 in
    // the cell's table.
    EXPECT_EQ(interactionState.interactionStep, 0);
}

}  // namespace
