// The rows of the kingdom map, the gate bridge and the worksite, one run
// each, against the recorders: what the run shows, scores, gives and enters,
// and the progress, the marker's hotspot and the interaction it leaves
// behind.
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

// ---------------------------------------------------------------- screen 17

const Row MAP_ROWS[] = {
    {.what = "the torture hall looked at", .screen = 17, .verb = LOOK, .hits = {1}, .calls = {"text S0 4", "end"}},
    {.what = "the worksite looked at", .screen = 17, .verb = LOOK, .hits = {6}, .calls = {"text S5 4", "end"}},
    {.what = "the king's palace looked at", .screen = 17, .verb = LOOK, .hits = {19}, .calls = {"text S29 4", "end"}},
    {.what = "the prison entered", .screen = 17, .hits = {3}, .calls = GoTo(10)},
    {.what = "the gate bridge entered", .screen = 17, .hits = {5}, .calls = GoTo(18)},
    {.what = "the village inn entered", .screen = 17, .hits = {7}, .calls = GoTo(21)},
    {.what = "the temple below its chapter", .screen = 17, .hits = {8}, .calls = {"text S8 4", "end"}},
    {.what = "the temple at its chapter", .screen = 17, .hits = {8}, .chapter = CHAPTER_BLUE_CRYSTAL,
     .calls = GoTo(25)},
    {.what = "the mansion", .screen = 17, .hits = {9}, .chapter = CHAPTER_BLUE_CRYSTAL, .calls = GoTo(22)},
    {.what = "the library below", .screen = 17, .hits = {10}, .calls = {"text S12 5", "end"}},
    {.what = "the cemetery below", .screen = 17, .hits = {11}, .chapter = CHAPTER_BLUE_CRYSTAL,
     .calls = {"text S14 4", "end"}},
    {.what = "the capital", .screen = 17, .hits = {12}, .chapter = CHAPTER_RED_CRYSTAL, .calls = GoTo(29)},
    {.what = "the mine below", .screen = 17, .hits = {13}, .calls = {"text S18 6", "end"}},
    {.what = "the witch below", .screen = 17, .hits = {14}, .chapter = CHAPTER_RED_CRYSTAL,
     .calls = {"text S20 5", "end"}},
    {.what = "the lake", .screen = 17, .hits = {15}, .chapter = CHAPTER_YELLOW_CRYSTAL, .calls = GoTo(35)},
    {.what = "the forest below", .screen = 17, .hits = {16}, .calls = {"text S24 6", "end"}},
    {.what = "the wizard below", .screen = 17, .hits = {17}, .chapter = CHAPTER_YELLOW_CRYSTAL,
     .calls = {"text S26 6", "end"}},
    {.what = "the wizard's house moving away", .screen = 17, .hits = {17}, .chapter = CHAPTER_GREEN_CRYSTAL,
     .calls = {"text M87 7", "end"}},
    {.what = "the wizard's house moving away in chapter 9", .screen = 17, .hits = {17},
     .chapter = CHAPTER_BLACK_CRYSTAL, .calls = {"text M87 7", "end"}},
    {.what = "the wizard's house held by the spell", .screen = 17, .hits = {17}, .entries = {{191, 1}},
     .chapter = CHAPTER_GREEN_CRYSTAL, .calls = GoTo(38)},
    {.what = "the spell does not open it early", .screen = 17, .hits = {17}, .entries = {{191, 1}},
     .calls = {"text S26 6", "end"}},
    {.what = "the palace garden below", .screen = 17, .hits = {18}, .calls = {"text S28 5", "end"}},
    {.what = "the palace", .screen = 17, .hits = {19}, .chapter = CHAPTER_GREEN_CRYSTAL, .calls = GoTo(41)},
    {.what = "the palace below", .screen = 17, .hits = {19}, .calls = {"text S30 6", "end"}},
    {.what = "the map looked at", .screen = 17, .verb = LOOK, .hits = {}, .calls = {"text S31 4", "end"}},
    {.what = "the map used", .screen = 17, .hits = {}, .calls = {"text S32 5", "end"}},
    // Items.
    {.what = "the spell cast", .screen = 17, .mode = ITEM, .item = ITEM_IMMOBILITY_POTION, .hits = {17},
     .calls = {"text M88 5", "score 2"}, .itemStepAfter = 1},
    {.what = "the wizard found", .screen = 17, .mode = ITEM, .item = ITEM_IMMOBILITY_POTION, .hits = {17},
     .itemStep = 1, .calls = {"speaker M89 M90 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the house held", .screen = 17, .mode = ITEM, .item = ITEM_IMMOBILITY_POTION, .hits = {17},
     .itemStep = 2, .calls = {"compose 17", "view"}, .after = {{191, 1}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the potion past its sequence", .screen = 17, .mode = ITEM, .item = ITEM_IMMOBILITY_POTION,
     .hits = {17}, .itemStep = 3, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the potion elsewhere", .screen = 17, .mode = ITEM, .item = ITEM_IMMOBILITY_POTION, .hits = {16},
     .calls = {"text S33 4", "end"}, .after = {{191, 0}}},
    {.what = "another item on the wizard", .screen = 17, .mode = ITEM, .item = ITEM_FISH, .hits = {17},
     .calls = {"text S33 4", "end"}},
    {.what = "the empty hand", .screen = 17, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text S33 4", "end"}},
    {.what = "a combination", .screen = 17, .mode = COMBINE, .item = ITEM_FISH, .hits = {}, .calls = {"combine 21"}},
};

// ---------------------------------------------------------------- screen 18

const Row BRIDGE_ROWS[] = {
    {.what = "the hero", .screen = 18, .verb = LOOK, .hits = {HERO, 9}, .calls = {"text S0 5", "end"}},
    {.what = "the hero used", .screen = 18, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the way up looked at", .screen = 18, .verb = LOOK, .hits = {1, 9}, .calls = {"text M60 6", "end"}},
    {.what = "up to the castle exit", .screen = 18, .hits = {1, 9}, .calls = GoTo(16)},
    {.what = "down to the map", .screen = 18, .hits = {2}, .calls = GoTo(17)},
    {.what = "the red X first", .screen = 18, .verb = LOOK, .hits = {3, 9}, .calls = {"text S1 4", "score 1", "end"},
     .after = {{69, 1}}},
    {.what = "the red X again", .screen = 18, .verb = LOOK, .hits = {3}, .entries = {{69, 1}},
     .calls = {"text S1 4", "end"}},
    {.what = "the red X gone", .screen = 18, .verb = LOOK, .hits = {3}, .entries = {{69, 3}}, .calls = {"remark 1"}},
    {.what = "the red X asked", .screen = 18, .hits = {3}, .calls = {"ask S2 S3 S4"}},
    {.what = "the red X taken", .screen = 18, .hits = {3}, .entries = {{69, 1}}, .answer = 1,
     .calls = {"text S5 3", "score 2"}, .after = {{69, 2}}},
    {.what = "the red X left", .screen = 18, .hits = {3}, .answer = 2, .calls = {"text S6 4", "end"},
     .after = {{69, 0}}},
    {.what = "the red X given", .screen = 18, .hits = {3}, .entries = {{69, 2}}, .calls = Give(18, ITEM_X_MARK),
     .after = {{69, 3}}},
    {.what = "the red X used once gone", .screen = 18, .hits = {3}, .entries = {{69, 3}}, .calls = {"remark 0"}},
    {.what = "the red X at a value the story never writes", .screen = 18, .hits = {3}, .entries = {{69, 7}},
     .calls = {"remark 0"}},
    {.what = "the bucket at a value the story never writes", .screen = 18, .hits = {4}, .entries = {{70, -1}},
     .calls = {"remark 0"}},
    {.what = "the bucket first", .screen = 18, .verb = LOOK, .hits = {4}, .calls = {"text S7 6", "score 1", "end"},
     .after = {{70, 1}}},
    {.what = "the bucket emptied of a fish", .screen = 18, .verb = LOOK, .hits = {4}, .entries = {{70, 3}},
     .calls = {"text S8 4", "end"}},
    {.what = "the bucket while taking", .screen = 18, .verb = LOOK, .hits = {4}, .entries = {{70, 2}},
     .calls = {"remark 1"}},
    {.what = "the fish asked", .screen = 18, .hits = {4}, .entries = {{70, 1}}, .calls = {"ask S9 S10 S11"}},
    {.what = "the fish taken", .screen = 18, .hits = {4}, .answer = 1, .calls = {"text S12 4", "score 2"},
     .after = {{70, 2}}},
    {.what = "the fish left", .screen = 18, .hits = {4}, .answer = 2, .calls = {"text S13 3", "end"}},
    {.what = "the fish given", .screen = 18, .hits = {4}, .entries = {{70, 2}}, .calls = Give(18, ITEM_FISH),
     .after = {{70, 3}}},
    {.what = "one fish is enough", .screen = 18, .hits = {4}, .entries = {{70, 3}}, .calls = {"text S14 4", "end"}},
    {.what = "the fisherman first", .screen = 18, .verb = LOOK, .hits = {5},
     .calls = {"text S15 6", "score 1", "end"}, .after = {{71, 1}}},
    {.what = "the fisherman robbed", .screen = 18, .verb = LOOK, .hits = {5}, .entries = {{71, 4}},
     .calls = {"text S16 4", "end"}},
    {.what = "the fisherman while the rod is given", .screen = 18, .verb = LOOK, .hits = {5}, .entries = {{71, 3}},
     .calls = {"remark 1"}},
    {.what = "the fisherman asked", .screen = 18, .hits = {5}, .calls = {"ask S17 S18 S19 S20"}},
    {.what = "biting", .screen = 18, .hits = {5}, .answer = 1, .calls = {"speaker S21 S22 4", "end"}},
    {.what = "no rod while they bite", .screen = 18, .hits = {5}, .entries = {{72, 1}}, .answer = 2,
     .calls = {"speaker S21 S23 6", "end"}, .after = {{71, 0}}},
    {.what = "the weather", .screen = 18, .hits = {5}, .answer = 3, .calls = {"speaker S21 S24 3", "end"}},
    {.what = "nothing bites any more", .screen = 18, .hits = {5}, .entries = {{72, 2}}, .answer = 1,
     .calls = {"speaker S21 S25 6", "end"}},
    {.what = "the rod given up", .screen = 18, .hits = {5}, .entries = {{71, 1}, {72, 2}}, .answer = 2,
     .calls = {"speaker S21 S26 6", "score 3"}, .after = {{71, 2}}},
    {.what = "the weather once the fish are gone", .screen = 18, .hits = {5}, .entries = {{72, 2}}, .answer = 3,
     .calls = {"speaker S21 S24 3", "end"}},
    {.what = "the trick", .screen = 18, .hits = {5}, .entries = {{71, 2}}, .calls = {"text S27 5", "score 1"},
     .after = {{71, 3}}},
    {.what = "the rod given", .screen = 18, .hits = {5}, .entries = {{71, 3}}, .calls = Give(18, ITEM_FISHING_ROD),
     .after = {{71, 4}}},
    {.what = "nothing more from him", .screen = 18, .hits = {5}, .entries = {{71, 4}, {72, 2}},
     .calls = {"text S28 3", "end"}},
    {.what = "the fish at the hook first", .screen = 18, .verb = LOOK, .hits = {6},
     .calls = {"text S29 6", "score 1", "end"}, .after = {{72, 1}}},
    {.what = "the fish gone", .screen = 18, .verb = LOOK, .hits = {6}, .entries = {{72, 2}},
     .calls = {"text S30 6", "end"}},
    {.what = "the fish asked about", .screen = 18, .hits = {6}, .calls = {"ask S31 S32 S33"}},
    {.what = "shooing them", .screen = 18, .hits = {6}, .answer = 1, .calls = {"speaker S21 S34 5", "end"}},
    {.what = "diving in", .screen = 18, .hits = {6}, .answer = 2, .calls = {"text S35 3", "end"}},
    {.what = "nothing left to scare", .screen = 18, .hits = {6}, .entries = {{72, 2}},
     .calls = {"speaker S36 S37 4", "end"}},
    {.what = "the trumpet first", .screen = 18, .verb = LOOK, .hits = {7},
     .calls = {"text S38 7", "score 1", "end"}, .after = {{73, 1}}},
    {.what = "the trumpet fished out", .screen = 18, .verb = LOOK, .hits = {7}, .entries = {{73, 2}},
     .calls = {"remark 1"}},
    {.what = "the trumpet asked", .screen = 18, .hits = {7}, .calls = {"ask S39 S40 S41"}},
    {.what = "the hands", .screen = 18, .hits = {7}, .answer = 1, .calls = {"speaker S36 S42 4", "end"}},
    {.what = "the legs", .screen = 18, .hits = {7}, .answer = 2, .calls = {"speaker S36 S43 5", "end"}},
    {.what = "the trumpet gone", .screen = 18, .hits = {7}, .entries = {{73, 2}}, .calls = {"remark 0"}},
    {.what = "the worker first", .screen = 18, .verb = LOOK, .hits = {8}, .calls = {"text S44 6", "score 1", "end"},
     .after = {{74, 1}}},
    {.what = "the worker during his hint", .screen = 18, .verb = LOOK, .hits = {8}, .entries = {{74, 2}},
     .calls = {"remark 1"}},
    {.what = "the worker asked", .screen = 18, .hits = {8}, .calls = {"ask S45 S46 S47 S48"}},
    {.what = "his work", .screen = 18, .hits = {8}, .answer = 1, .calls = {"speaker S49 S50 6", "end"}},
    {.what = "his comfort", .screen = 18, .hits = {8}, .answer = 2, .calls = {"speaker S49 S51 6", "end"}},
    {.what = "the hint begins", .screen = 18, .hits = {8}, .entries = {{74, 1}}, .answer = 3,
     .calls = {"speaker S49 S52 6"}, .after = {{74, 2}}},
    {.what = "the hint's second line", .screen = 18, .hits = {8}, .entries = {{74, 2}},
     .calls = {"speaker S49 S53 7"}, .after = {{74, 3}}},
    {.what = "the hint's last line, heard again later", .screen = 18, .hits = {8}, .entries = {{74, 3}},
     .calls = {"speaker S49 S54 7", "end"}, .after = {{74, 1}}},
    {.what = "the gate first", .screen = 18, .verb = LOOK, .hits = {9}, .calls = {"text S55 5", "score 1", "end"},
     .after = {{75, 1}}},
    {.what = "the gate used", .screen = 18, .hits = {9}, .entries = {{75, 1}}, .calls = {"text S56 3", "end"}},
    {.what = "nothing looked at", .screen = 18, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    {.what = "nothing used", .screen = 18, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the X shown to the worker", .screen = 18, .mode = ITEM, .item = ITEM_X_MARK, .hits = {8},
     .calls = {"speaker S49 S57 6", "end"}},
    {.what = "a fish for the worker", .screen = 18, .mode = ITEM, .item = ITEM_FISH, .hits = {8},
     .calls = {"speaker S49 S58 6", "end"}},
    {.what = "a cooked fish for the worker", .screen = 18, .mode = ITEM, .item = ITEM_COOKED_FISH, .hits = {8},
     .calls = {"speaker S49 S58 6", "end"}},
    {.what = "the worker's line during a sequence", .screen = 18, .mode = ITEM, .item = ITEM_FISH, .hits = {8},
     .itemStep = 2, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the rocks thrown", .screen = 18, .mode = ITEM, .item = ITEM_SMALL_ROCKS, .hits = {6},
     .calls = {"text S59 5"}, .itemStepAfter = 1},
    {.what = "the rocks' hero line", .screen = 18, .mode = ITEM, .item = ITEM_SMALL_ROCKS, .hits = {6},
     .itemStep = 1, .calls = {"speaker S36 S60 5"}, .itemStepAfter = 2},
    {.what = "the fish gone", .screen = 18, .mode = ITEM, .item = ITEM_SMALL_ROCKS, .hits = {6}, .itemStep = 2,
     .calls = {"text S61 5"}, .itemStepAfter = 3},
    {.what = "the rocks taken", .screen = 18, .mode = ITEM, .item = ITEM_SMALL_ROCKS, .hits = {6}, .itemStep = 3,
     .calls = {"compose 18", "view"}, .after = {{72, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the rod for the worker", .screen = 18, .mode = ITEM, .item = ITEM_FISHING_ROD, .hits = {8},
     .calls = {"speaker S49 S62 6", "end"}},
    {.what = "the rod cast", .screen = 18, .mode = ITEM, .item = ITEM_FISHING_ROD, .hits = {7},
     .calls = {"speaker S36 S63 5"}, .itemStepAfter = 1},
    {.what = "the rod waits", .screen = 18, .mode = ITEM, .item = ITEM_FISHING_ROD, .hits = {7}, .itemStep = 1,
     .calls = {"speaker S36 S64 4"}, .itemStepAfter = 2},
    {.what = "the trumpet hooked", .screen = 18, .mode = ITEM, .item = ITEM_FISHING_ROD, .hits = {7},
     .itemStep = 2, .calls = {"speaker S36 S65 6"}, .itemStepAfter = 3},
    {.what = "the trumpet given for the rod", .screen = 18, .mode = ITEM, .item = ITEM_FISHING_ROD, .hits = {7},
     .itemStep = 3, .calls = {"compose 18", "view", "give 20", "strip"}, .after = {{73, 2}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the rocks on the trumpet", .screen = 18, .mode = ITEM, .item = ITEM_SMALL_ROCKS, .hits = {7},
     .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = 18, .mode = ITEM, .item = ITEM_FISH, .hits = {HERO},
     .calls = {"self 21"}},
    {.what = "the empty hand", .screen = 18, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
};

// ---------------------------------------------------------------- screen 19

const Row WORKSITE_ROWS[] = {
    {.what = "the hero", .screen = 19, .verb = LOOK, .hits = {HERO, 4}, .calls = {"text S0 4", "end"}},
    {.what = "to the map", .screen = 19, .hits = {1}, .calls = GoTo(17)},
    {.what = "on to the quarry", .screen = 19, .hits = {2}, .calls = GoTo(20)},
    {.what = "no marker looked at", .screen = 19, .verb = LOOK, .hits = {9, 6}, .calls = {"remark 1"}},
    {.what = "no marker used", .screen = 19, .hits = {9, 6}, .calls = {"remark 0"}},
    {.what = "the marker looked at", .screen = 19, .verb = LOOK, .hits = {9, 4}, .entries = {{51, 90}, {52, 80}},
     .calls = {"text S1 6", "end"}},
    {.what = "taking the marker asked", .screen = 19, .hits = {9, 4}, .entries = {{51, 90}, {52, 80}},
     .calls = {"ask S2 S3 S4"}},
    {.what = "the marker taken", .screen = 19, .hits = {9, 4}, .entries = {{51, 90}, {52, 80}}, .answer = 1,
     .calls = {"text S5 4"}, .after = {{51, 90}, {52, 0}}},
    {.what = "the marker left", .screen = 19, .hits = {9, 4}, .entries = {{51, 90}, {52, 80}}, .answer = 2,
     .calls = {"text S6 4", "end"}, .after = {{52, 80}}},
    {.what = "the marker given back", .screen = 19, .hits = {9, 4}, .entries = {{51, 90}, {52, 0}},
     .calls = Give(19, ITEM_X_MARK), .after = {{51, 0}, {52, 0}}},
    {.what = "the pole first", .screen = 19, .verb = LOOK, .hits = {3, 4}, .calls = {"text S7 4", "score 1", "end"},
     .after = {{45, 1}}},
    {.what = "the pole pulled", .screen = 19, .hits = {3, 4}, .calls = {"text S8 4", "end"}},
    {.what = "the ground first", .screen = 19, .verb = LOOK, .hits = {4}, .calls = {"text S9 7", "score 1", "end"},
     .after = {{46, 1}}},
    {.what = "the ground with the marker", .screen = 19, .verb = LOOK, .hits = {4}, .entries = {{46, 2}},
     .calls = {"text S9 7", "end"}, .after = {{46, 2}}},
    {.what = "the dug hole", .screen = 19, .verb = LOOK, .hits = {4}, .entries = {{46, 3}},
     .calls = {"text S10 4", "end"}},
    {.what = "digging by hand", .screen = 19, .hits = {4}, .entries = {{46, 2}}, .calls = {"text S11 5", "end"}},
    {.what = "more digging", .screen = 19, .hits = {4}, .entries = {{46, 3}}, .calls = {"text S12 4", "end"}},
    {.what = "the wagon first", .screen = 19, .verb = LOOK, .hits = {5, 8}, .calls = {"text S13 4", "score 1", "end"},
     .after = {{47, 1}}},
    {.what = "the wagon emptied", .screen = 19, .verb = LOOK, .hits = {5}, .entries = {{47, 2}},
     .calls = {"text S14 4", "end"}},
    {.what = "the wagon asked", .screen = 19, .hits = {5}, .calls = {"ask S15 S16 S17 S18"}},
    {.what = "searched", .screen = 19, .hits = {5}, .answer = 1, .calls = {"text S19 7", "end"}},
    {.what = "ridden", .screen = 19, .hits = {5}, .answer = 2, .calls = {"text S20 5", "end"}},
    {.what = "pushed", .screen = 19, .hits = {5}, .answer = 3, .calls = {"text S21 5", "end", Sound(SOUND_STRAIN)}},
    {.what = "nothing else inside", .screen = 19, .hits = {5}, .entries = {{47, 2}}, .calls = {"text S22 4", "end"}},
    {.what = "the huge rock first", .screen = 19, .verb = LOOK, .hits = {6},
     .calls = {"text S23 4", "score 1", "end"}, .after = {{48, 1}}},
    {.what = "the huge rock lifted", .screen = 19, .hits = {6}, .calls = {"text S24 5", "end"}},
    {.what = "the tracks before the rock over the wagon", .screen = 19, .verb = LOOK, .hits = {8, 7},
     .calls = {"text S25 4", "score 1", "end"}, .after = {{50, 1}, {49, 0}}},
    {.what = "the tracks ridden", .screen = 19, .hits = {8}, .calls = {"text S26 5", "end"}},
    {.what = "the rock over the wagon first", .screen = 19, .verb = LOOK, .hits = {7},
     .calls = {"text S27 5", "score 1", "end"}, .after = {{49, 1}}},
    {.what = "the rock over the wagon asked", .screen = 19, .hits = {7}, .calls = {"ask S28 S29 S30 S31 S32"}},
    {.what = "climbed", .screen = 19, .hits = {7}, .answer = 1, .calls = {"text S33 5", "end"}},
    {.what = "kicked", .screen = 19, .hits = {7}, .answer = 2, .calls = {"damage 1", "text S34 5", "end", Sound(SOUND_STRAIN)}},
    {.what = "head-butted", .screen = 19, .hits = {7}, .answer = 3, .calls = {"damage 1", "text S35 7", "end", Sound(SOUND_STRAIN)}},
    {.what = "left alone", .screen = 19, .hits = {7}, .answer = 4, .calls = {"text S36 3", "end"}},
    {.what = "nothing used", .screen = 19, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the X laid down", .screen = 19, .mode = ITEM, .item = ITEM_X_MARK, .hits = {4},
     .calls = {"text S37 6"}, .itemStepAfter = 1},
    {.what = "the X placed at the tap", .screen = 19, .mode = ITEM, .item = ITEM_X_MARK, .hits = {4}, .itemStep = 1,
     .tap = {110, 90}, .calls = {"compose 19", "view"}, .after = {{51, 97}, {52, 83}, {46, 2}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the pickax on the cleared marker", .screen = 19, .mode = ITEM, .item = ITEM_PICKAX, .hits = {9, 4},
     .entries = {{51, 90}, {52, 0}}, .calls = {"remark 0"}},
    {.what = "digging on the spot", .screen = 19, .mode = ITEM, .item = ITEM_PICKAX, .hits = {9, 4},
     .entries = {{51, 90}, {52, 80}}, .calls = {"text S38 6", "score 2"}, .itemStepAfter = 1},
    {.what = "digging in vain", .screen = 19, .mode = ITEM, .item = ITEM_PICKAX, .hits = {9, 4},
     .entries = {{51, 150}, {52, 80}}, .calls = {"text S39 6", "end"}, .after = {{51, 150}, {52, 80}}},
    {.what = "the armour found", .screen = 19, .mode = ITEM, .item = ITEM_PICKAX, .hits = {9, 4}, .entries = {{51, 90}, {52, 80}},
     .itemStep = 1, .calls = {"text S40 4", "score 1"}, .itemStepAfter = 2},
    {.what = "the name on it", .screen = 19, .mode = ITEM, .item = ITEM_PICKAX, .hits = {9, 4}, .entries = {{51, 90}, {52, 80}},
     .itemStep = 2, .calls = {"text S41 5", "score 1"}, .itemStepAfter = 3},
    {.what = "the armour given", .screen = 19, .mode = ITEM, .item = ITEM_PICKAX, .hits = {9, 4}, .entries = {{51, 90}, {52, 80}, {46, 2}},
     .itemStep = 3, .calls = {"compose 19", "view", "give 17", "strip"},
     .after = {{51, 0}, {52, 0}, {46, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the pickax on the ground", .screen = 19, .mode = ITEM, .item = ITEM_PICKAX, .hits = {4},
     .calls = {"text S46 6", "end"}},
    {.what = "the shield held up", .screen = 19, .mode = ITEM, .item = ITEM_SHIELD, .hits = {5},
     .calls = {"text S42 6", "score 1"}, .itemStepAfter = 1},
    {.what = "no stones hit", .screen = 19, .mode = ITEM, .item = ITEM_SHIELD, .hits = {5}, .itemStep = 1,
     .calls = {"text S43 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the pickax seen", .screen = 19, .mode = ITEM, .item = ITEM_SHIELD, .hits = {5}, .itemStep = 2,
     .calls = {"text S44 5", "score 2"}, .itemStepAfter = 3},
    {.what = "the pickax given", .screen = 19, .mode = ITEM, .item = ITEM_SHIELD, .hits = {5}, .itemStep = 3,
     .calls = {"compose 19", "view", "give 16", "strip"}, .after = {{47, 2}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the shield at the empty wagon", .screen = 19, .mode = ITEM, .item = ITEM_SHIELD, .hits = {5},
     .entries = {{47, 2}}, .calls = {"text S45 6", "end"}},
    {.what = "the shield on the rock", .screen = 19, .mode = ITEM, .item = ITEM_SHIELD, .hits = {6},
     .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = 19, .mode = ITEM, .item = ITEM_ARMOR, .hits = {HERO},
     .calls = {"self 17"}},
    {.what = "the empty hand", .screen = 19, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
};

// Shared fixture for the three row tables and the gate, hotspot and digging tests. Each test
// describes one run of a screen script as a Row and hands it to Check, which adds the starting
// state common to these screens. Tests that need more than a Row can express read hotspotTable or
// interactionState after Check returns, or, for the refusals, set the state by hand and call
// RunScreenScript directly.
class KingdomRows : public RowTest {
protected:
    // The rows may be temporaries built in the call, since a const reference keeps them alive
    // until the call ends. C++20 designated initializers must follow the declaration order of Row,
    // so a new field in a call has to be slotted into that order: hits, then entries, then
    // itemStep, then tap, then calls.
    void Check(const Row& c) {
        // The chapter here is what a row gets when it names none, and the tables lean on it. "The
        // temple below its chapter" gives no chapter and expects the refusal S8, while the row
        // after it names CHAPTER_BLUE_CRYSTAL and expects screen 25. Raising this value would turn
        // such refusals into entries. tapFromRow matters to the rows that lay the marker, because
        // their expected position is worked out from their own tap.
        CheckRow({.chapter = CHAPTER_GATE_OPEN, .heroAt = {100, 100}, .itemInSlot1 = true, .tapFromRow = true,
                  .stepAlwaysChecked = true},
                 c);
    }
};

// Hotspot 17 is the one place here that needs both a chapter and a progress entry. Below
// CHAPTER_GREEN_CRYSTAL it answers S26 even with entry 191 at 1. From that chapter on it answers
// M87 until entry 191 is 1, and then leads to screen 38. The potion sets that entry over three
// runs: step 0 shows M88, step 1 shows M89 and M90, and step 2 writes 191 and returns to verb
// mode. A step past the end, 3, makes no calls and just resets.
TEST_F(KingdomRows, TheKingdomMap) {
    // The rows do not feed each other. Each spells out the chapter, entries and step it starts
    // from, so a row can be moved or removed without changing what the others expect.
    for (const Row& c : MAP_ROWS) Check(c);
}

// Several rows here form chains through the progress entries. Throwing the rocks at hotspot 6
// takes steps 0 to 3 and ends with entry 72 at 2. Only then does answer 2 to the fisherman yield
// the rod: entry 71 goes from 1 to 2, the next use makes it 3, and the one after gives the rod and
// makes it 4. With 72 at 1 the same answer gets a refusal and 71 stays as it was. The rod then
// works on hotspot 7 in the same four-step way and ends with 73 at 2.
TEST_F(KingdomRows, TheGateBridge) {
    // Where a row lists two hits, it also fixes which one wins: the hero over hotspot 9, and
    // hotspots 1 and 3 over 9. Exchanges that run on leave out "end" until their last line. The
    // worker's hint shows it: S52 and S53 come without it, moving entry 74 from 1 to 2 to 3, and
    // S54 comes with it and puts 74 back to 1, so the hint can be heard again.
    for (const Row& c : BRIDGE_ROWS) Check(c);
}

// Entries 51 and 52 hold the marker's corner and also tell its state. Both set, as 90 and 80,
// means it lies on the ground. Taking it clears only 52, so 90 and 0 means it is picked up but not
// yet given, and the next use gives it and clears 51 as well. Entry 46 follows the ground: 1 once
// looked at, 2 with a marker laid, 3 once the armour is out. Looking again at 2 must not drop it
// back to 1.
TEST_F(KingdomRows, TheWorksite) {
    // Order of the hits is under test here too. Hotspot 9 with no marker answers with a plain
    // remark and does not fall through to the rock at 6. Hotspot 8 comes before 7, which is why
    // that row also expects entry 49 to stay 0 while 50 becomes 1.
    for (const Row& c : WORKSITE_ROWS) Check(c);
}

// Every place opens at its own chapter: refused just below it, entered at it.
TEST_F(KingdomRows, EachPlaceOpensAtItsChapter) {
    // One place on the map: the hotspot number that is hit, the first chapter at which using it
    // leads anywhere, and the screen it leads to. The chapter is an int16_t because it is written
    // to gameStatus.chapter, one lower, for the refusal.
    struct Gate {
        int place;
        int16_t chapter;
        int screen;
    };
    // Places 3, 5, 7 and 17 are left out. The first three are covered by rows of the map table,
    // which enter them at the default chapter. Place 17 does not fit the pattern, as reaching its
    // chapter is not enough without entry 191. Adding it here would fail at CHAPTER_GREEN_CRYSTAL,
    // where the script answers M87 instead of changing screen.
    const Gate gates[] = {
        {1, CHAPTER_GATE_OPEN, 13},       {2, CHAPTER_GATE_OPEN, 14},       {4, CHAPTER_GATE_OPEN, 11},
        {6, CHAPTER_GATE_OPEN, 19},       {8, CHAPTER_BLUE_CRYSTAL, 25},    {9, CHAPTER_BLUE_CRYSTAL, 22},
        {10, CHAPTER_BLUE_CRYSTAL, 24},   {11, CHAPTER_RED_CRYSTAL, 27},    {12, CHAPTER_RED_CRYSTAL, 29},
        {13, CHAPTER_RED_CRYSTAL, 32},    {14, CHAPTER_YELLOW_CRYSTAL, 34}, {15, CHAPTER_YELLOW_CRYSTAL, 35},
        {16, CHAPTER_YELLOW_CRYSTAL, 36}, {18, CHAPTER_GREEN_CRYSTAL, 39},  {19, CHAPTER_GREEN_CRYSTAL, 41},
    };
    for (const Gate& g : gates) {
        // The entered half is exact: it compares the full list of calls for the change to that
        // screen, at the lowest chapter that should allow it. Together with the refusal one
        // chapter lower, this pins the threshold from both sides, so a comparison that is off by
        // one fails in one half or the other.
        Check({.what = "at the chapter", .screen = 17, .hits = {g.place}, .chapter = g.chapter, .calls = GoTo(g.screen)});
        // Places that open at CHAPTER_GATE_OPEN get no refusal run, since that is the lowest
        // chapter these tests set up. The condition also keeps the subtraction below from going
        // under that chapter.
        if (g.chapter > CHAPTER_GATE_OPEN) {
            // The Check above has already run the script in this same test, so the fixture is set
            // up again before the second run. The chapter, the hit and the verb have to be
            // assigned after this call, so that the run sees these values and not whatever the
            // setup leaves.
            SetUp();
            // The subtraction is done in int, so the cast brings it back to the field's type
            // without a narrowing warning.
            gameStatus.chapter = static_cast<int16_t>(g.chapter - 1);
            script_test::hitHotspots = {g.place};
            // The verb decides whether this test proves anything. Looking at a place also gives a
            // "text S" call followed by "end", as with S29 for hotspot 19, so with LOOK the checks
            // below would pass whatever the chapter. Using it below its chapter gives S30 instead.
            interactionState.verb = VERB_USE;
            RunScreenScript(SCREEN_KINGDOM_MAP, 0, 7, 9);
            // This must be an ASSERT, because the next line reads element 0 and an empty list
            // would be read out of bounds. A failure leaves the whole test, so the places after
            // this one are not tried in that run. The two calls expected are the text and the
            // "end" after it.
            ASSERT_EQ(Calls().size(), 2u) << "place " << g.place;
            // rfind with position 0 can match only at the start, so this is a test for a prefix.
            // The rest is left open because each place has its own text and last number, such as
            // "text S8 4" for the temple and "text S18 6" for the mine. A line from the other set,
            // beginning "text M", would not pass.
            EXPECT_EQ(Calls()[0].rfind("text S", 0), 0u) << "place " << g.place;
        }
    }
}

// The marker's hotspot goes where the marker is laid (27x19 at its corner),
// and back to the corner of the picture when it is taken back or dug up.
TEST_F(KingdomRows, TheMarkersHotspotFollowsTheMarker) {
    // Cleared first, so that the rectangle read afterwards can come only from the run and not from
    // an earlier test.
    hotspotTable.hotspots[9] = {};
    // Step 1 is the second half of laying the marker: step 0 only shows S37, and the tap counts
    // from the next run. The corner is the tap less 13 across and 7 down, so 150, 100 becomes 137,
    // 93, just as 110, 90 becomes 97, 83 in the worksite table. The tapped point therefore falls
    // inside the 27x19 rectangle.
    Check({.what = "placed", .screen = 19, .mode = ITEM, .item = ITEM_X_MARK, .hits = {4}, .itemStep = 1,
           .tap = {150, 100}, .calls = {"compose 19", "view"}});
    // A copy, not a reference, so the values compared are those left by this run even though later
    // runs in the test write to the same slot.
    const Hotspot placed = hotspotTable.hotspots[9];
    EXPECT_EQ(placed.x, 137);
    EXPECT_EQ(placed.y, 93);
    EXPECT_EQ(placed.width, 27);
    EXPECT_EQ(placed.height, 19);

    // Entry 52 at 0 with 51 still set is the state between taking the marker and receiving it.
    // With 52 at 93 the same click would put the question S2 S3 S4 and give nothing, so the
    // hotspot would not be reset.
    Check({.what = "given back", .screen = 19, .hits = {9}, .entries = {{51, 137}, {52, 0}},
           .calls = Give(19, ITEM_X_MARK)});
    // Given back, the hotspot covers nothing, as on an entry without a marker.
    const Hotspot back = hotspotTable.hotspots[9];
    EXPECT_EQ(back.x, 0);
    EXPECT_EQ(back.y, 0);
    EXPECT_EQ(back.width, 0);
    EXPECT_EQ(back.height, 0);

    // Non-zero values go in first, because the runs before this one have left the slot empty and
    // the zeroes expected below would otherwise hold even if digging never touched it. They agree
    // with the marker at 90, 80 in the entries of the next row.
    hotspotTable.hotspots[9] = {27, 19, 90, 80};
    // Step 3 is the last of the digging runs, after S38, S40 and S41, and the one that gives the
    // armour. Only here are the marker's entries and its hotspot cleared; until then both must
    // stay, since the following clicks still have to hit the marker.
    Check({.what = "dug up", .screen = 19, .mode = ITEM, .item = ITEM_PICKAX, .hits = {9}, .entries = {{51, 90}, {52, 80}},
           .itemStep = 3, .calls = {"compose 19", "view", "give 17", "strip"}});
    EXPECT_EQ(hotspotTable.hotspots[9].x, 0);
    EXPECT_EQ(hotspotTable.hotspots[9].y, 0);
    EXPECT_EQ(hotspotTable.hotspots[9].width, 0);
}

// The armour lies under the marker's corner at x 84..104, y 75..87 only.
TEST_F(KingdomRows, TheDigFindsTheArmourOnlyInsideTheWindow) {
    // x and y are the marker's stored corner, as in entries 51 and 52, and not the tap. To lay a
    // marker at 84, 75 the player would tap 97, 82.
    struct Spot {
        int x, y;
        bool found;
    };
    // The first two spots are opposite corners of the window and show that its limits are
    // included; 94, 81 is the middle. The next four each step one pixel over a single edge, left,
    // right, top and bottom, with the other coordinate kept inside, so a wrong limit points to its
    // own edge. The last one misses on both axes.
    const Spot spots[] = {
        {84, 75, true},  {104, 87, true},  {94, 81, true},  {83, 80, false},
        {105, 80, false}, {94, 74, false}, {94, 88, false}, {60, 64, false},
    };
    for (const Spot& s : spots) {
        // The lists are named vectors because a braced list cannot be an operand of the
        // conditional operator used in the row below. A find scores and leaves out "end", as more
        // runs follow; a miss ends at once and scores nothing.
        const std::vector<std::string> found = {"text S38 6", "score 2"};
        const std::vector<std::string> vain = {"text S39 6", "end"};
        // Hotspot 9 has to be among the hits for the position to count. The pickax on the ground
        // alone, hotspot 4, answers S46 and never looks for the armour.
        Check({.what = "the dig", .screen = 19, .mode = ITEM, .item = ITEM_PICKAX, .hits = {9, 4},
               .entries = {{51, s.x}, {52, s.y}}, .calls = s.found ? found : vain});
        // The step tells whether the next click goes on: 1 leads to S40 and the rest of the find,
        // 0 means the dig is over. The coordinates are added to the message because all the spots
        // share the row name "the dig" and a failure would not show which one it was.
        EXPECT_EQ(interactionState.interactionStep, s.found ? 1 : 0) << s.x << "," << s.y;
    }
}

}  // namespace
