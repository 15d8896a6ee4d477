// The rows of the torture hall, the guards' room, the upper room and the
// castle exit, one run each, against the recorders: what the run shows,
// scores, gives and enters, and the progress, the hero's place and the
// interaction it leaves behind.
#include <map>
#include <string>
#include <vector>

#include "engine/panel.h"
#include "engine/screen_ids.h"
#include "row_fixture.h"
#include "script_fixture.h"
#include "scripts/screen_scripts.h"
#include "scripts/story_progress.h"

namespace {

// ---------------------------------------------------------------- screen 13

const Row HALL_ROWS[] = {
    {.what = "the hero over the prisoner", .screen = 13, .verb = LOOK, .hits = {HERO, 4}, .calls = {"text S0 7", "end"}},
    {.what = "out to the castle map", .screen = 13, .hits = {1}, .calls = GoTo(12)},
    {.what = "out to the kingdom map", .screen = 13, .hits = {1}, .chapter = CHAPTER_GATE_OPEN, .calls = GoTo(17)},
    {.what = "no way out before the escape", .screen = 13, .hits = {1}, .chapter = CHAPTER_PRISON, .calls = {}},
    {.what = "the machine looked at once taken", .screen = 13, .verb = LOOK, .hits = {2}, .entries = {{20, 4}},
     .calls = {"text S3 6", "end"}},
    {.what = "the machine making a net, looked at", .screen = 13, .verb = LOOK, .hits = {2}, .entries = {{20, 3}},
     .calls = {"remark 1"}},
    {.what = "the lever asked", .screen = 13, .hits = {2}, .calls = {"ask S4 S5 S6 S7"}},
    {.what = "the lever right without the rope", .screen = 13, .hits = {2}, .entries = {{20, 1}}, .answer = 2,
     .calls = {"text S8 3", "end"}, .after = {{20, 1}}},
    {.what = "the lever left with the rope", .screen = 13, .hits = {2}, .entries = {{20, 2}}, .answer = 1,
     .calls = {"text S8 3", "end"}, .after = {{20, 2}}},
    {.what = "the lever right with the rope", .screen = 13, .hits = {2}, .entries = {{20, 2}}, .answer = 2,
     .calls = {"text S11 7", "score 2"}, .after = {{20, 3}}},
    {.what = "the lever left alone", .screen = 13, .hits = {2}, .entries = {{20, 2}}, .answer = 3,
     .calls = {"speaker S10 S9 4", "end"}},
    {.what = "the net given when the line closes", .screen = 13, .hits = {2}, .entries = {{20, 3}},
     .calls = {"compose 13", "view", "give 14", "strip"}, .after = {{20, 4}}},
    {.what = "the net already taken", .screen = 13, .hits = {2}, .entries = {{20, 4}}, .calls = {"text S12 4", "end"}},
    {.what = "the whip refused", .screen = 13, .hits = {3}, .answer = 2, .calls = {"speaker S10 S19 4", "end"}},
    {.what = "a second whip", .screen = 13, .hits = {3}, .entries = {{21, 3}}, .calls = {"text S20 7", "end"}},
    {.what = "one whip missing", .screen = 13, .verb = LOOK, .hits = {3}, .entries = {{21, 3}},
     .calls = {"text S14 5", "end"}},
    {.what = "the prisoner's replies", .screen = 13, .hits = {4}, .entries = {{22, 1}}, .answer = 4,
     .calls = {"speaker S29 S33 7", "end"}},
    {.what = "the drugged prisoner asked", .screen = 13, .hits = {4}, .entries = {{22, 2}}, .calls = {"ask S24 S34 S27"}},
    {.what = "how he feels", .screen = 13, .hits = {4}, .entries = {{22, 2}}, .answer = 1,
     .calls = {"speaker S35 S36 6"}, .after = {{22, 3}}},
    {.what = "how he feels, the second line", .screen = 13, .hits = {4}, .entries = {{22, 3}},
     .calls = {"speaker S10 S38 4", "end"}, .after = {{22, 2}}},
    {.what = "the knife pulled out", .screen = 13, .hits = {4}, .entries = {{22, 2}}, .answer = 2,
     .calls = {"speaker S35 S37 5", "score 4"}, .after = {{22, 4}}},
    {.what = "the knife given", .screen = 13, .hits = {4}, .entries = {{22, 4}},
     .calls = {"compose 13", "view", "give 9", "strip"}, .after = {{22, 5}}},
    {.what = "the prisoner looked at while asked", .screen = 13, .verb = LOOK, .hits = {4}, .entries = {{22, 3}},
     .calls = {}},
    {.what = "the drugged prisoner looked at", .screen = 13, .verb = LOOK, .hits = {4}, .entries = {{22, 5}},
     .calls = {"text S23 6", "end"}},
    {.what = "the rack, smashed", .screen = 13, .hits = {5}, .answer = 2, .calls = {"text S46 4", "end"}},
    {.what = "the bones again", .screen = 13, .verb = LOOK, .hits = {6}, .entries = {{24, 1}},
     .calls = {"text S49 6", "end"}},
    {.what = "the skull first", .screen = 13, .verb = LOOK, .hits = {7}, .calls = {"text S51 6", "score 1", "end"},
     .after = {{25, 1}}},
    {.what = "the skull used", .screen = 13, .hits = {7}, .calls = {"text S53 6", "end"}},
    // Items.
    {.what = "the strong drink", .screen = 13, .mode = ITEM, .item = ITEM_STRONG_DRINK, .hits = {4},
     .calls = {"text S58 6", "score 4"}, .itemStepAfter = 1},
    {.what = "the drink's third line", .screen = 13, .mode = ITEM, .item = ITEM_STRONG_DRINK, .hits = {4},
     .itemStep = 2, .calls = {"speaker S60 S61 5"}, .itemStepAfter = 3},
    {.what = "the drink taken", .screen = 13, .mode = ITEM, .item = ITEM_STRONG_DRINK, .hits = {4}, .itemStep = 3,
     .calls = {"compose 13", "view"}, .after = {{22, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the dirty water", .screen = 13, .mode = ITEM, .item = ITEM_BUCKET_DIRTY_WATER, .hits = {4},
     .calls = {"speaker S56 S57 4", "end"}},
    {.what = "the whip while a sequence runs", .screen = 13, .mode = ITEM, .item = ITEM_WHIP, .hits = {4},
     .itemStep = 1, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the rope's noise", .screen = 13, .mode = ITEM, .item = ITEM_ROPE, .hits = {2}, .itemStep = 1,
     .calls = {"text S64 5", Sound(SOUND_MACHINE)}, .itemStepAfter = 2},
    {.what = "the rope inside", .screen = 13, .mode = ITEM, .item = ITEM_ROPE, .hits = {2}, .itemStep = 2,
     .calls = {"compose 13", "view"}, .after = {{20, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the rope on the prisoner", .screen = 13, .mode = ITEM, .item = ITEM_ROPE, .hits = {4},
     .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = 13, .mode = ITEM, .item = ITEM_ROPE, .hits = {HERO},
     .calls = {"self 7"}},
};

// ---------------------------------------------------------------- screen 14

const Row GUARD_ROWS[] = {
    {.what = "the hero", .screen = 14, .verb = LOOK, .hits = {HERO}, .calls = {"text S0 4", "end"}},
    {.what = "out while open", .screen = 14, .hits = {1, 2}, .calls = GoTo(12)},
    {.what = "out while shut", .screen = 14, .hits = {1, 2}, .entries = {{26, 1}}, .calls = {"remark 0"}},
    {.what = "the shut way out looked at", .screen = 14, .verb = LOOK, .hits = {1}, .entries = {{26, 1}},
     .calls = {"remark 1"}},
    {.what = "the shut door", .screen = 14, .verb = LOOK, .hits = {2}, .entries = {{27, 1}},
     .calls = {"text S2 6", "end"}},
    {.what = "the shut door lifted", .screen = 14, .hits = {2}, .entries = {{27, 1}}, .calls = {"text S4 6", "end"}},
    {.what = "the bucket's first look scores two", .screen = 14, .verb = LOOK, .hits = {3},
     .calls = {"text S5 4", "score 2", "end"}, .after = {{28, 1}}},
    {.what = "the bucket's second look", .screen = 14, .verb = LOOK, .hits = {3}, .entries = {{28, 1}},
     .calls = {"text S5 6", "end"}},
    {.what = "the bucket taken", .screen = 14, .hits = {3}, .answer = 1, .calls = {"text S9 5", "score 2"},
     .after = {{28, 2}}},
    {.what = "the bucket given", .screen = 14, .hits = {3}, .entries = {{28, 2}},
     .calls = {"compose 14", "view", "give 10", "strip"}, .after = {{28, 3}}},
    {.what = "the weight taken", .screen = 14, .hits = {5}, .entries = {{30, 1}}, .answer = 1,
     .calls = {"speaker S20 S19 6"}, .after = {{30, 2}}},
    {.what = "the weight given, the door shut", .screen = 14, .hits = {5}, .entries = {{30, 2}},
     .calls = {"compose 14", "view", "give 12", "strip"}, .after = {{26, 1}, {27, 1}, {30, 3}}},
    {.what = "the weight's empty place", .screen = 14, .verb = LOOK, .hits = {5}, .entries = {{30, 3}},
     .calls = {"text S14 4", "end"}},
    {.what = "the bucket in the weight's place", .screen = 14, .hits = {5}, .entries = {{30, 4}},
     .calls = {"text S23 6", "end"}},
    {.what = "the ring's first look scores two", .screen = 14, .verb = LOOK, .hits = {6},
     .calls = {"text S24 5", "score 2", "end"}, .after = {{31, 1}}},
    {.what = "the ring out of reach", .screen = 14, .hits = {6}, .entries = {{31, 1}}, .calls = {"text S26 4", "end"}},
    {.what = "into the fire", .screen = 14, .hits = {7}, .answer = 1,
     .calls = {"damage 1", "speaker S20 S31 4", "end", Sound(SOUND_PAIN)}},
    {.what = "not into the fire", .screen = 14, .hits = {7}, .answer = 2, .calls = {"speaker S20 S32 5", "end"}},
    {.what = "a nap", .screen = 14, .hits = {8}, .answer = 1, .calls = {"damage 1", "text S37 7", "end"}},
    {.what = "the way up before the whip", .screen = 14, .hits = {9}, .calls = {"remark 0"}},
    {.what = "the way up", .screen = 14, .hits = {9}, .entries = {{34, 1}}, .calls = GoTo(15)},
    // Items on the weight's box.
    {.what = "the weight put back", .screen = 14, .mode = ITEM, .item = ITEM_WEIGHT, .hits = {5},
     .entries = {{26, 1}, {27, 1}, {30, 3}}, .calls = {"text S39 4"}, .itemStepAfter = 1},
    {.what = "the weight back, the door open", .screen = 14, .mode = ITEM, .item = ITEM_WEIGHT, .hits = {5},
     .entries = {{26, 1}, {27, 1}, {30, 3}}, .itemStep = 1, .calls = {"compose 14", "view"},
     .after = {{26, 0}, {27, 0}, {30, 1}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the weight kept once the bucket is in", .screen = 14, .mode = ITEM, .item = ITEM_WEIGHT, .hits = {5},
     .entries = {{30, 4}}, .calls = {"text S40 6", "end"}},
    {.what = "the empty bucket is too light", .screen = 14, .mode = ITEM, .item = ITEM_BUCKET, .hits = {5},
     .entries = {{30, 3}}, .calls = {"text S42 3", "end"}, .after = {{26, 0}, {30, 3}}},
    {.what = "the empty bucket with the weight there", .screen = 14, .mode = ITEM, .item = ITEM_BUCKET, .hits = {5},
     .calls = {"text S41 4", "end"}},
    {.what = "the empty bucket on the water bucket", .screen = 14, .mode = ITEM, .item = ITEM_BUCKET, .hits = {5},
     .entries = {{30, 4}}, .calls = {}, .verbModeAfter = true},
    {.what = "the water with the weight there", .screen = 14, .mode = ITEM, .item = ITEM_BUCKET_DIRTY_WATER,
     .hits = {5}, .entries = {{30, 1}}, .calls = {"text S43 4", "end"}},
    {.what = "the water as heavy as the weight", .screen = 14, .mode = ITEM, .item = ITEM_BUCKET_DIRTY_WATER,
     .hits = {5}, .entries = {{26, 1}, {27, 1}, {30, 3}}, .calls = {"text S44 7", "score 3"}, .itemStepAfter = 1},
    {.what = "the water in place for good", .screen = 14, .mode = ITEM, .item = ITEM_BUCKET_DIRTY_WATER, .hits = {5},
     .entries = {{26, 1}, {27, 1}, {30, 3}}, .itemStep = 1, .calls = {"compose 14", "view"},
     .after = {{26, 0}, {27, 0}, {30, 4}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the whip caught", .screen = 14, .mode = ITEM, .item = ITEM_WHIP, .hits = {6}, .itemStep = 2,
     .calls = {"compose 14", "view"}, .after = {{31, 2}, {34, 1}}, .itemStepAfter = 0, .verbModeAfter = true},
};

// ---------------------------------------------------------------- screen 15

const Row UPPER_ROWS[] = {
    {.what = "the way down", .screen = 15, .hits = {1}, .calls = GoTo(14)},
    {.what = "the bottle taken", .screen = 15, .hits = {2}, .answer = 1, .calls = {"text S5 7", "score 2"},
     .after = {{35, 2}}},
    {.what = "the bottle given", .screen = 15, .hits = {2}, .entries = {{35, 2}},
     .calls = {"compose 15", "view", "give 13", "strip"}, .after = {{35, 3}}},
    {.what = "the picture's first line", .screen = 15, .verb = LOOK, .hits = {4}, .calls = {"text S9 7", "score 1"},
     .after = {{37, 1}}},
    {.what = "the picture's second line", .screen = 15, .verb = LOOK, .hits = {4}, .entries = {{37, 1}},
     .calls = {"text S10 5", "end"}, .after = {{37, 2}}},
    {.what = "the picture once more", .screen = 15, .verb = LOOK, .hits = {4}, .entries = {{37, 2}},
     .calls = {"text S11 6", "end"}},
    {.what = "the roof used whatever it is", .screen = 15, .hits = {5}, .entries = {{38, 1}},
     .calls = {"text S14 7", "end"}},
    {.what = "no item of use up here", .screen = 15, .mode = ITEM, .item = ITEM_WHIP, .hits = {2},
     .calls = {"remark 3"}},
    {.what = "the empty hand", .screen = 15, .mode = ITEM, .item = 0, .hits = {2}, .calls = {"text M52 3", "end"}},
};

// ---------------------------------------------------------------- screen 16

const Row EXIT_ROWS[] = {
    {.what = "the hero on the balcony", .screen = 16, .verb = LOOK, .hits = {HERO, 4}, .screenStep = 4,
     .calls = {"text S2 6", "end"}},
    {.what = "the hero used on the balcony", .screen = 16, .hits = {HERO}, .screenStep = 4, .calls = {"remark 0"}},
    {.what = "the hero back on the ground", .screen = 16, .verb = LOOK, .hits = {HERO}, .screenStep = 8,
     .calls = {"remark 1"}},
    {.what = "the way back from the balcony", .screen = 16, .hits = {1}, .screenStep = 4,
     .calls = {"text S4 6", "end"}},
    {.what = "the way back from the seesaw", .screen = 16, .hits = {1}, .screenStep = 2, .calls = GoTo(12)},
    {.what = "the way back to the palace first", .screen = 16, .hits = {1}, .entries = {{44, 1}}, .screenStep = 8,
     .chapter = CHAPTER_GATE_OPEN, .calls = GoTo(5), .after = {{40, 3}, {44, 2}}},
    {.what = "the way back to the kingdom map", .screen = 16, .hits = {1}, .entries = {{44, 2}}, .screenStep = 8,
     .chapter = CHAPTER_GATE_OPEN, .calls = GoTo(17)},
    {.what = "the shut gate's way out looked at", .screen = 16, .verb = LOOK, .hits = {7, 4}, .calls = {}},
    {.what = "the shut gate's way out used", .screen = 16, .hits = {7, 4}, .calls = {}},
    {.what = "through the open gate from the net", .screen = 16, .hits = {7, 4}, .entries = {{44, 1}},
     .screenStep = 6, .chapter = CHAPTER_GATE_OPEN, .calls = GoTo(5), .after = {{40, 3}, {44, 2}}},
    {.what = "through the gate to the bridge", .screen = 16, .hits = {7, 4}, .entries = {{44, 2}},
     .chapter = CHAPTER_GATE_OPEN, .calls = GoTo(18)},
    {.what = "the seesaw's first line", .screen = 16, .verb = LOOK, .hits = {2}, .calls = {"text S5 7", "score 1"},
     .after = {{39, 1}}},
    {.what = "the seesaw's second line", .screen = 16, .verb = LOOK, .hits = {2}, .entries = {{39, 1}},
     .calls = {"text S6 5", "score 1"}, .after = {{39, 2}}},
    {.what = "the seesaw's third line", .screen = 16, .verb = LOOK, .hits = {2}, .entries = {{39, 2}},
     .calls = {"speaker S7 S8 4", "end"}},
    {.what = "the seesaw from the balcony", .screen = 16, .verb = LOOK, .hits = {2}, .screenStep = 4,
     .calls = {"speaker S7 S10 4", "end"}},
    {.what = "onto the seesaw", .screen = 16, .hits = {2}, .answer = 1, .calls = {"text S14 4"}, .screenStepAfter = 1},
    {.what = "on the seesaw", .screen = 16, .hits = {2}, .screenStep = 1, .calls = {"compose 16", "view"},
     .screenStepAfter = 2, .placeAfter = {18, 177}},
    {.what = "the seesaw while the first look runs", .screen = 16, .hits = {2}, .entries = {{39, 1}},
     .calls = {"remark 0"}},
    {.what = "getting off the seesaw", .screen = 16, .hits = {2}, .entries = {{39, 2}}, .screenStep = 2, .answer = 1,
     .calls = {"text S19 4"}, .screenStepAfter = 3},
    {.what = "staying on the seesaw", .screen = 16, .hits = {2}, .entries = {{39, 2}}, .screenStep = 2, .answer = 2,
     .calls = {"text S20 3", "end"}, .screenStepAfter = 2},
    {.what = "the broken seesaw from the ground", .screen = 16, .hits = {2}, .entries = {{39, 3}},
     .calls = {"remark 0"}},
    {.what = "off the seesaw", .screen = 16, .hits = {2}, .screenStep = 3, .calls = {"compose 16", "view"},
     .screenStepAfter = 0, .placeAfter = {56, 220}},
    {.what = "the seesaw from the net", .screen = 16, .hits = {2}, .screenStep = 6,
     .calls = {"speaker S7 S22 4", "end"}},
    {.what = "out of the net", .screen = 16, .hits = {3}, .screenStep = 6, .calls = {"text S28 6", "score 2"},
     .screenStepAfter = 7},
    {.what = "out of the net, on the ground", .screen = 16, .hits = {3}, .entries = {{40, 2}}, .screenStep = 7,
     .calls = {"compose 16", "view"}, .after = {{40, 3}}, .screenStepAfter = 8, .placeAfter = {56, 220}},
    {.what = "the tied net left alone", .screen = 16, .hits = {3}, .entries = {{40, 2}}, .screenStep = 2,
     .calls = {"text S26 6", "end"}},
    {.what = "the gate's first look", .screen = 16, .verb = LOOK, .hits = {4}, .calls = {"text S30 7", "score 1", "end"},
     .after = {{41, 1}}},
    {.what = "the gate punched", .screen = 16, .hits = {4}, .answer = 1,
     .calls = {"damage 1", "text S37 6", "end", Sound(SOUND_PAIN)}},
    {.what = "the gate from the net", .screen = 16, .hits = {4}, .screenStep = 7, .calls = {"speaker S7 S22 4", "end"}},
    {.what = "the fallen gate from the ground", .screen = 16, .hits = {4}, .entries = {{41, 2}}, .screenStep = 8,
     .calls = {"text S41 8", "end"}},
    {.what = "the sky used", .screen = 16, .hits = {6}, .entries = {{43, 1}}, .calls = {"text S45 4", "end"}},
    // Items.
    {.what = "the weight from the ground", .screen = 16, .mode = ITEM, .item = ITEM_WEIGHT, .hits = {2},
     .calls = {"text S48 6", "end"}},
    {.what = "the weight without the net", .screen = 16, .mode = ITEM, .item = ITEM_WEIGHT, .hits = {2},
     .entries = {{40, 1}}, .screenStep = 2, .calls = {"speaker S7 S49 7", "end"}, .screenStepAfter = 2},
    {.what = "the weight from the balcony", .screen = 16, .mode = ITEM, .item = ITEM_WEIGHT, .hits = {2},
     .screenStep = 4, .calls = {}, .verbModeAfter = true},
    {.what = "the weight tosses the hero onto the balcony", .screen = 16, .mode = ITEM, .item = ITEM_WEIGHT,
     .hits = {2}, .entries = {{40, 2}}, .screenStep = 2, .itemStep = 2, .calls = {"compose 16", "view"},
     .after = {{39, 3}}, .screenStepAfter = 4, .itemStepAfter = 0, .placeAfter = {175, 122}, .verbModeAfter = true},
    {.what = "the net tied", .screen = 16, .mode = ITEM, .item = ITEM_NET, .hits = {3}, .itemStep = 2,
     .calls = {"compose 16", "view"}, .after = {{40, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the knife from the ground", .screen = 16, .mode = ITEM, .item = ITEM_KNIFE, .hits = {4},
     .calls = {"text S58 5", "end"}},
    {.what = "the knife on the ropes", .screen = 16, .mode = ITEM, .item = ITEM_KNIFE, .hits = {4, 7},
     .screenStep = 4, .calls = {"speaker S7 S55 4", "score 2"}, .itemStepAfter = 1},
    {.what = "the gate falls open", .screen = 16, .mode = ITEM, .item = ITEM_KNIFE, .hits = {4}, .entries = {{40, 2}},
     .screenStep = 4, .itemStep = 3, .calls = {Sound(SOUND_GATE), "compose 16", "view"}, .after = {{41, 2}, {44, 1}},
     .screenStepAfter = 6, .itemStepAfter = 0, .chapterAfter = CHAPTER_GATE_OPEN, .placeAfter = {179, 171},
     .verbModeAfter = true},
    {.what = "the water on the seesaw", .screen = 16, .mode = ITEM, .item = ITEM_BUCKET_DIRTY_WATER, .hits = {2},
     .calls = {"text S47 6", "end"}},
};

// Plays the four tables above through CheckRow, one script run a row. An action that takes several
// runs is split over several rows, and each row sets by hand, in entries, screenStep or itemStep,
// the state the run before it should leave. Rows do not feed each other, so a changed progress
// value has to be edited both where it is left and where it is a start. The prisoner shows this:
// pulling out the knife moves entry 22 from 2 to 4, and the next row starts at 4 to be given item
// 9.
class CastleRows : public RowTest {
protected:
    // Fields left out here keep RowLocation's defaults, and these decide what is checked. The
    // chapter is compared after each row and sounds count among the calls, but the hero's place is
    // compared only where a row gives placeAfter, and the screen's step only where it gives
    // screenStepAfter. A held item is not put into the inventory; the script gets it as its
    // argument. The start at 100, 100 equals no placeAfter in these tables, so a run that fails to
    // move the hero is caught by a row such as "on the seesaw", which wants 18, 177.
    void Check(const Row& c) { CheckRow({.chapter = CHAPTER_ESCAPED, .heroAt = {100, 100}}, c); }
};

// Entry 20 carries the machine from run to run. At 2, with the rope inside, answer 2 scores 2 and
// moves it to 3; the next run gives item 14 and leaves 4. At 1 the same answer shows S8 and the
// entry stays at 1. A row that hits two hotspots fixes which one wins: HERO and 4 together must
// show the hero's S0. Empty calls are a check too: in the prison chapter the way out must log
// nothing.
TEST_F(CastleRows, TheTortureHall) {
    // CheckRow begins with SetUp, so the order of the rows does not matter. Its checks are EXPECTs
    // labelled with the row's what, so a failing row is named and the rest still run.
    for (const Row& c : HALL_ROWS) Check(c);
}

// What lies in the weight's box, entry 30, decides the way out and the door, entries 26 and 27.
// Taking the weight ends with 30 at 3 and both others at 1. Putting it back clears both and
// returns 30 to 1; the dirty water clears both too but leaves 30 at 4, and from there the weight
// is refused with S40. The empty bucket leaves 30 at 3. Only the entries listed in after are
// compared, so a run that changes another one passes unless the row names it.
TEST_F(CastleRows, TheGuardsRoom) {
    for (const Row& c : GUARD_ROWS) Check(c);
}

// The empty hand passes item 0, the same argument a Look or Use row passes, so the interaction
// mode has to mark it as an item run; its line M52 comes from the M table, not the screen's S
// table. The picture's rows follow entry 37: the first look scores 1 and leaves 1, the second
// shows S10 and leaves 2, and at 2 the look shows S11 with no score.
TEST_F(CastleRows, TheUpperRoom) {
    for (const Row& c : UPPER_ROWS) Check(c);
}

// Here screenStep says where the hero is, and the rows walk through it. Answer 1 on the ground
// gives step 1, and the next run puts him on the seesaw at step 2 and 18, 177. Getting off goes
// through 3 back to 0. The thrown weight takes him from 2 to 4, the balcony, and the falling gate
// from 4 to 6, in the net; he leaves it through 7 and stands on the ground at 8. A step is an odd
// passing state at 1, 3 and 7: the text shows first, and the following run moves him and redraws.
TEST_F(CastleRows, TheCastleExit) {
    for (const Row& c : EXIT_ROWS) Check(c);
}

// The palace is entered as a story screen: its script runs at once.
TEST_F(CastleRows, ThroughTheOpenGateThePalaceRunsAtOnce) {
    // Entry 44 at 1 sends the hero to screen 5; the table's row with 44 at 2 goes on to 18
    // instead. This row starts from step 0 and hits the way out alone, without the gate's hotspot
    // 4.
    Check({.what = "the palace", .screen = 16, .hits = {7}, .entries = {{44, 1}}, .chapter = CHAPTER_GATE_OPEN,
           .calls = GoTo(5)});
    // Check resets the state at its start and not at its end, so what the run left can still be
    // read here. CheckRow itself compares this field only for locations with noAutoRun, which this
    // one does not set. The recorders on the way (enter, texts, compose, view) do not touch the
    // field, so the 1 is not their doing.
    EXPECT_EQ(timerState.autoRunRequest, 1);
}

// The weight is thrown only with the knife among the first eight slots.
TEST_F(CastleRows, TheThrowLooksForTheKnifeInTheFirstEightSlots) {
    struct KnifeCase {
        // Where the knife goes in the inventory; 0 stands for no knife at all.
        int slot;
        std::vector<std::string> calls;
    };
    // No knife, then both sides of the limit: slot 8 is the last one searched, and a knife in slot
    // 9 has to count as none and give the same line as the first case.
    const KnifeCase cases[] = {
        {0, {"speaker S7 S50 6", "end"}},
        {8, {"text S51 7", "score 1"}},
        {9, {"speaker S7 S50 6", "end"}},
    };
    for (const KnifeCase& k : cases) {
        // The fixture ran SetUp once for the whole test. Without this call, the second case would
        // find the first one's lines still in the log, and its inventory and steps too.
        SetUp();
        gameStatus.currentScreen = SCREEN_CASTLE_EXIT;
        gameStatus.chapter = CHAPTER_ESCAPED;
        // On the seesaw. From the ground the weight would only show S48, as in the table, and the
        // search for the knife would not be seen.
        gameStatus.screenStep = 2;
        // The net is tied. With this entry at 1 the run ends with S49 before the knife matters.
        gameStatus.objectStates[40] = 2;
        // Ropes fill slots 1 to 10, so no gap in the strip can explain a knife that is not found;
        // slot 0 keeps the zero from SetUp.
        for (int slot = 1; slot <= 10; ++slot) gameStatus.inventory[slot] = ITEM_ROPE;
        // Beyond the first eight slots, so that these hold nothing but ropes and, in the second
        // case, the knife.
        gameStatus.inventory[9] = ITEM_WEIGHT;
        // Written last, so the knife replaces whatever the slot held: a rope in slot 8, the weight
        // in slot 9. The weight still reaches the script as its argument. The guard keeps the case
        // without a knife from writing one into slot 0.
        if (k.slot > 0) gameStatus.inventory[k.slot] = ITEM_KNIFE;
        interactionState.interactionMode = INTERACTION_USE_ITEM;
        // The seesaw alone is under the tap.
        Hit({2});
        RunScreenScript(SCREEN_CASTLE_EXIT, ITEM_WEIGHT, 7, 9);
        // The whole log has to match, order included, so a found knife must bring the score line
        // and a missing one must not. The slot labels the failure, as these cases have no name.
        EXPECT_EQ(Calls(), k.calls) << "knife in slot " << k.slot;
    }
}

// A fatal blow still shows the room's own speaker line, taken before the
// death screen's lines replace the table.
TEST_F(CastleRows, AFatalBurnShowsTheRoomsOwnLine) {
    // Set after the fixture's SetUp, which clears the flag. That is why this test is written out
    // by hand: CheckRow calls SetUp first and would turn the flag off again before the run.
    script_test::damageIsFatal = true;
    gameStatus.currentScreen = SCREEN_GUARD_ROOM;
    gameStatus.health = 1;
    interactionState.verb = VERB_USE;
    // The question counts as already answered with its first choice, so the run goes straight to
    // the burn and logs no "ask" line. Answer 2 would show S32 and do no damage.
    choiceState.choiceAnswer = 1;
    Hit({7});
    RunScreenScript(SCREEN_GUARD_ROOM, 0, 7, 9);
    // Had the script read its lines from the table after the blow, this would say "D20 D31". The
    // table's row for the same burn ends with the pain sound; here soundsRecorded is still off
    // from SetUp, so no sound line is expected.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"damage 1", "texts 4", "speaker S20 S31 4", "end"}));
}

}  // namespace
