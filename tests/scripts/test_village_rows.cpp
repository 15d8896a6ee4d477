// The rows of the quarry, the village inn and the outside of the mansion, one
// run each, against the recorders: what the run shows, scores, gives and
// enters, and the progress, the seat at the inn and the interaction it leaves
// behind.
#include <map>
#include <string>
#include <vector>

#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/screen_ids.h"
#include "engine/script_host.h"
#include "row_fixture.h"
#include "script_fixture.h"
#include "scripts/screen_scripts.h"
#include "scripts/story_progress.h"

namespace {

// The calls of a step that shows no line: it changes progress, closes the item use and redraws the
// screen. In the quarry these are the rocks going back on the pile and the trumpet waking the
// worker. Steps that hand over an item use Give instead.
const std::vector<std::string> REDRAW_20 = {"compose 20", "view"};
// The same for the mansion: the tiles cracked or knocked down, the horse calmed and the smashed
// door opened. The picture depends on the progress entries, so a row with this log also names the
// entries it expects to have changed.
const std::vector<std::string> REDRAW_22 = {"compose 22", "view"};

// ---------------------------------------------------------------- screen 20

const Row QUARRY_ROWS[] = {
    {.what = "the hero", .screen = 20, .verb = LOOK, .hits = {HERO, 3}, .calls = {"text S0 4", "end"}},
    {.what = "the hero used", .screen = 20, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the exit looked at", .screen = 20, .verb = LOOK, .hits = {1, 6}, .calls = {"text M60 6", "end"}},
    {.what = "back to the worksite", .screen = 20, .hits = {1, 6}, .calls = GoTo(19)},
    {.what = "the pile first", .screen = 20, .verb = LOOK, .hits = {2}, .calls = {"text S1 4", "score 1", "end"},
     .after = {{54, 1}}},
    {.what = "the pile after the throw", .screen = 20, .verb = LOOK, .hits = {2}, .entries = {{54, 4}},
     .calls = {"text S1 4", "end"}},
    {.what = "the pile while handing over", .screen = 20, .verb = LOOK, .hits = {2}, .entries = {{54, 3}},
     .calls = {"remark 1"}},
    {.what = "the rocks handed over", .screen = 20, .hits = {2}, .entries = {{54, 3}},
     .calls = Give(20, ITEM_SMALL_ROCKS), .after = {{54, 2}}},
    {.what = "enough rocks", .screen = 20, .hits = {2}, .entries = {{54, 2}}, .calls = {"text S7 4", "end"}},
    {.what = "the pile asked", .screen = 20, .hits = {2}, .calls = {"ask S2 S3 S4"}},
    {.what = "the rocks pocketed", .screen = 20, .hits = {2}, .entries = {{54, 1}}, .answer = 1,
     .calls = {"text S5 5", "score 2"}, .after = {{54, 3}}},
    {.what = "the rocks again, no points", .screen = 20, .hits = {2}, .entries = {{54, 4}}, .answer = 1,
     .calls = {"text S5 5"}, .after = {{54, 3}}},
    {.what = "no more junk", .screen = 20, .hits = {2}, .answer = 2, .calls = {"text S6 4", "end"}},
    {.what = "the sleeper first", .screen = 20, .verb = LOOK, .hits = {3, 5}, .calls = {"text S8 5", "score 1", "end"},
     .after = {{55, 1}}},
    {.what = "he snores", .screen = 20, .verb = LOOK, .hits = {3}, .entries = {{55, 1}}, .calls = {"text S9 4", "end"}},
    {.what = "the worker awake", .screen = 20, .verb = LOOK, .hits = {3}, .entries = {{55, 3}},
     .calls = {"text S10 5", "end"}},
    {.what = "the worker hungry", .screen = 20, .verb = LOOK, .hits = {3}, .entries = {{55, 9}},
     .calls = {"text S11 5", "end"}},
    {.what = "the worker gone", .screen = 20, .verb = LOOK, .hits = {3}, .entries = {{55, 10}},
     .calls = {"remark 1"}},
    {.what = "waking asked", .screen = 20, .hits = {3}, .calls = {"ask S12 S13 S14 S15 S16"}},
    {.what = "a yell", .screen = 20, .hits = {3}, .answer = 1, .calls = {"speaker S17 S18 4"}, .after = {{55, 2}}},
    {.what = "a shove", .screen = 20, .hits = {3}, .answer = 2, .calls = {"text S19 4"}, .after = {{55, 2}}},
    {.what = "a kick", .screen = 20, .hits = {3}, .entries = {{55, 1}}, .answer = 3, .calls = {"text S20 5"},
     .after = {{55, 2}}},
    {.what = "let him sleep", .screen = 20, .hits = {3}, .answer = 4, .calls = {"text S21 5", "end"},
     .after = {{55, 0}}},
    {.what = "no response", .screen = 20, .hits = {3}, .entries = {{55, 2}}, .calls = {"text S22 6", "end"},
     .after = {{55, 1}}},
    {.what = "the awake worker asked", .screen = 20, .hits = {3}, .entries = {{55, 3}},
     .calls = {"ask S23 S24 S25 S26"}},
    {.what = "his name", .screen = 20, .hits = {3}, .entries = {{55, 3}}, .answer = 1, .calls = {"speaker S27 S28 6"},
     .after = {{55, 4}}},
    {.what = "his work", .screen = 20, .hits = {3}, .entries = {{55, 3}}, .answer = 2, .calls = {"speaker S27 S29 7"},
     .after = {{55, 5}}},
    {.what = "a job before the innkeeper asked", .screen = 20, .hits = {3}, .entries = {{55, 3}, {60, 1}},
     .answer = 3, .calls = {"speaker S27 S30 6"}, .after = {{55, 6}}},
    {.what = "a job once the innkeeper asked", .screen = 20, .hits = {3}, .entries = {{55, 3}, {60, 2}},
     .answer = 3, .calls = {"speaker S27 S30 6"}, .after = {{55, 7}}},
    {.what = "the nickname mocked", .screen = 20, .hits = {3}, .entries = {{55, 4}},
     .calls = {"speaker S17 S31 5", "end"}, .after = {{55, 3}}},
    {.what = "so he does nothing", .screen = 20, .hits = {3}, .entries = {{55, 5}},
     .calls = {"speaker S17 S32 6", "end"}, .after = {{55, 3}}},
    {.what = "the bed-tester", .screen = 20, .hits = {3}, .entries = {{55, 6}}, .calls = {"speaker S17 S33 7", "end"},
     .after = {{55, 3}}},
    {.what = "come along", .screen = 20, .hits = {3}, .entries = {{55, 7}}, .calls = {"speaker S17 S34 6"},
     .after = {{55, 8}}},
    {.what = "feed me first", .screen = 20, .hits = {3}, .entries = {{55, 8}}, .calls = {"speaker S27 S35 6", "end"},
     .after = {{55, 9}}},
    {.what = "feed me first again", .screen = 20, .hits = {3}, .entries = {{55, 9}},
     .calls = {"speaker S27 S35 6", "end"}, .after = {{55, 9}}},
    {.what = "the worker gone used", .screen = 20, .hits = {3}, .entries = {{55, 10}}, .calls = {"remark 0"}},
    {.what = "the miner first", .screen = 20, .verb = LOOK, .hits = {4}, .calls = {"text S36 6", "score 1", "end"},
     .after = {{56, 1}}},
    {.what = "the miner asked", .screen = 20, .hits = {4}, .entries = {{56, 1}},
     .calls = {"ask S37 S38 S39 S40 S41"}},
    {.what = "the miner snaps back", .screen = 20, .hits = {4}, .answer = 4, .calls = {"speaker S42 S46 7", "end"}},
    {.what = "the miner on gold", .screen = 20, .hits = {4}, .answer = 3, .calls = {"speaker S42 S45 4", "end"}},
    {.what = "the scaffold", .screen = 20, .verb = LOOK, .hits = {5}, .calls = {"text S47 4", "score 1", "end"},
     .after = {{57, 1}}},
    {.what = "the scaffold climbed", .screen = 20, .hits = {5}, .calls = {"text S48 7", "end"}},
    {.what = "the rails", .screen = 20, .verb = LOOK, .hits = {6}, .entries = {{58, 1}}, .calls = {"text S49 5", "end"}},
    {.what = "the rails used", .screen = 20, .hits = {6}, .calls = {"text S50 6", "end"}},
    {.what = "the huge rock", .screen = 20, .verb = LOOK, .hits = {7}, .calls = {"text S51 5", "score 1", "end"}},
    {.what = "the huge rock climbed", .screen = 20, .hits = {7}, .calls = {"text S52 6", "end"}},
    {.what = "nothing looked at", .screen = 20, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    {.what = "nothing used", .screen = 20, .hits = {}, .calls = {"remark 0"}},
    // A value without a row of its own: nothing where the rows end without an else.
    {.what = "the pile past its values", .screen = 20, .hits = {2}, .entries = {{54, 5}}, .calls = {}},
    {.what = "the miner past his values", .screen = 20, .hits = {4}, .entries = {{56, 2}}, .calls = {}},
    // Items.
    {.what = "rocks at the sleeper", .screen = 20, .mode = ITEM, .item = ITEM_SMALL_ROCKS, .hits = {3},
     .entries = {{55, 1}}, .calls = {"text S53 6"}, .itemStepAfter = 1},
    {.what = "rocks at the awake worker", .screen = 20, .mode = ITEM, .item = ITEM_SMALL_ROCKS, .hits = {3},
     .entries = {{55, 3}}, .calls = {"remark 3"}},
    {.what = "rocks: no response", .screen = 20, .mode = ITEM, .item = ITEM_SMALL_ROCKS, .hits = {3}, .itemStep = 1,
     .calls = {"text S22 6"}, .itemStepAfter = 2},
    {.what = "rocks back on the pile", .screen = 20, .mode = ITEM, .item = ITEM_SMALL_ROCKS, .hits = {3},
     .entries = {{54, 2}}, .itemStep = 2, .calls = REDRAW_20, .after = {{54, 4}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the trumpet blown", .screen = 20, .mode = ITEM, .item = ITEM_TRUMPET, .hits = {3}, .entries = {{55, 9}},
     .calls = {"text S54 7", Sound(SOUND_TRUMPET)}, .itemStepAfter = 1},
    {.what = "the startled worker", .screen = 20, .mode = ITEM, .item = ITEM_TRUMPET, .hits = {3}, .itemStep = 1,
     .calls = {"speaker S64 S55 7"}, .itemStepAfter = 2},
    {.what = "the worker woken from any state", .screen = 20, .mode = ITEM, .item = ITEM_TRUMPET, .hits = {3},
     .entries = {{55, 8}}, .itemStep = 2, .calls = REDRAW_20, .after = {{55, 3}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "a spoilt brat", .screen = 20, .mode = ITEM, .item = ITEM_COOKED_FISH, .hits = {3}, .entries = {{55, 9}},
     .itemStep = 1, .calls = {"speaker S17 S58 7", "end"}, .itemStepAfter = 0},
    {.what = "he hates fish", .screen = 20, .mode = ITEM, .item = ITEM_FISH, .hits = {3}, .entries = {{55, 9}},
     .calls = {"speaker S27 S56 6"}, .itemStepAfter = 1},
    {.what = "fish for the sleeper", .screen = 20, .mode = ITEM, .item = ITEM_FISH, .hits = {3}, .entries = {{55, 1}},
     .calls = {"remark 3"}},
    {.what = "fish once he is gone", .screen = 20, .mode = ITEM, .item = ITEM_COOKED_FISH, .hits = {3},
     .entries = {{55, 10}}, .calls = {"remark 3"}},
    {.what = "fish for the awake worker", .screen = 20, .mode = ITEM, .item = ITEM_FISH, .hits = {3},
     .entries = {{55, 3}}, .calls = {"speaker S27 S57 5", "end"}},
    {.what = "the chicken, his favourite", .screen = 20, .mode = ITEM, .item = ITEM_ROAST_CHICKEN, .hits = {3},
     .entries = {{55, 9}}, .calls = {"speaker S27 S59 5"}, .itemStepAfter = 1},
    {.what = "the chicken for the sleeper", .screen = 20, .mode = ITEM, .item = ITEM_ROAST_CHICKEN, .hits = {3},
     .entries = {{55, 2}}, .calls = {"remark 3"}},
    {.what = "the chicken too early", .screen = 20, .mode = ITEM, .item = ITEM_ROAST_CHICKEN, .hits = {3},
     .entries = {{55, 7}}, .calls = {"speaker S27 S60 5", "end"}},
    {.what = "mind the bones", .screen = 20, .mode = ITEM, .item = ITEM_ROAST_CHICKEN, .hits = {3},
     .entries = {{55, 9}}, .itemStep = 1, .calls = {"speaker S17 S61 6", Sound(SOUND_EATING)}, .itemStepAfter = 2},
    {.what = "the worker joins", .screen = 20, .mode = ITEM, .item = ITEM_ROAST_CHICKEN, .hits = {3},
     .entries = {{55, 9}}, .itemStep = 2, .calls = Give(20, ITEM_LAZY_WORKER), .after = {{55, 10}},
     .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the worker shown to the miner", .screen = 20, .mode = ITEM, .item = ITEM_LAZY_WORKER, .hits = {4, 5},
     .calls = {"speaker S42 S63 5", "end"}},
    {.what = "food for the miner", .screen = 20, .mode = ITEM, .item = ITEM_ROAST_CHICKEN, .hits = {4},
     .calls = {"speaker S42 S62 5", "end"}},
    {.what = "the trumpet on the miner", .screen = 20, .mode = ITEM, .item = ITEM_TRUMPET, .hits = {4},
     .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = 20, .mode = ITEM, .item = ITEM_FISH, .hits = {HERO},
     .calls = {"self 21"}},
    {.what = "two items", .screen = 20, .mode = COMBINE, .item = ITEM_FISH, .hits = {}, .calls = {"combine 21"}},
    // A held item past the rows of its sequence: the item use ends with nothing done.
    {.what = "the trumpet past its rows", .screen = 20, .mode = ITEM, .item = ITEM_TRUMPET, .hits = {3}, .itemStep = 3,
     .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the fish past its rows", .screen = 20, .mode = ITEM, .item = ITEM_FISH, .hits = {3}, .entries = {{55, 9}},
     .itemStep = 2, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
};

// ---------------------------------------------------------------- screen 21

const Row INN_ROWS[] = {
    {.what = "the inn", .screen = 21, .verb = LOOK, .hits = {HERO}, .calls = {"text S0 6", "end"}},
    {.what = "the inn seated", .screen = 21, .verb = LOOK, .hits = {HERO}, .screenStep = 1, .calls = {"text S1 4", "end"}},
    {.what = "back to the map", .screen = 21, .hits = {1}, .calls = GoTo(17)},
    {.what = "the bottles first", .screen = 21, .verb = LOOK, .hits = {2}, .calls = {"text S2 4", "score 1", "end"},
     .after = {{61, 1}}},
    {.what = "the bottles after the trade", .screen = 21, .verb = LOOK, .hits = {2}, .entries = {{61, 2}},
     .calls = {"text S2 4", "end"}},
    {.what = "the bottles used", .screen = 21, .hits = {2}, .calls = {"text S3 6", "end"}},
    {.what = "the shield first", .screen = 21, .verb = LOOK, .hits = {3, 4}, .calls = {"text S4 5", "score 1", "end"}},
    {.what = "the shield gone", .screen = 21, .verb = LOOK, .hits = {3}, .entries = {{62, 4}}, .calls = {"remark 1"}},
    {.what = "reaching for the shield", .screen = 21, .hits = {3}, .calls = {"text S5 6"}, .after = {{62, 2}}},
    {.what = "the innkeeper objects", .screen = 21, .hits = {3}, .entries = {{62, 2}}, .calls = {"speaker S6 S8 6"},
     .after = {{62, 3}}},
    {.what = "the hero backs off", .screen = 21, .hits = {3}, .entries = {{62, 3}}, .calls = {"speaker S7 S9 4", "end"},
     .after = {{62, 1}}},
    {.what = "the shield gone used", .screen = 21, .hits = {3}, .entries = {{62, 4}}, .calls = {"remark 0"}},
    {.what = "the innkeeper first", .screen = 21, .verb = LOOK, .hits = {4}, .calls = {"text S10 5", "score 1", "end"},
     .after = {{60, 1}}},
    {.what = "the innkeeper thanked", .screen = 21, .verb = LOOK, .hits = {4}, .entries = {{60, 7}},
     .calls = {"text S10 5", "end"}},
    {.what = "the innkeeper mid-talk", .screen = 21, .verb = LOOK, .hits = {4}, .entries = {{60, 4}},
     .calls = {"remark 1"}},
    {.what = "the innkeeper asked", .screen = 21, .hits = {4}, .calls = {"ask S11 S12 S13 S14 S15"}},
    {.what = "he needs an assistant", .screen = 21, .hits = {4}, .answer = 1, .calls = {"speaker S6 S16 7"},
     .after = {{60, 3}}},
    {.what = "who the knight is", .screen = 21, .hits = {4}, .answer = 2, .calls = {"speaker S6 S21 7", "end"}},
    {.what = "the card players", .screen = 21, .hits = {4}, .answer = 3, .calls = {"speaker S6 S22 7", "end"}},
    {.what = "he keeps the shield", .screen = 21, .hits = {4}, .answer = 4, .calls = {"speaker S6 S23 6", "end"}},
    {.what = "I could find someone", .screen = 21, .hits = {4}, .entries = {{60, 3}},
     .calls = {"speaker S7 S17 5", "score 1"}, .after = {{60, 4}}},
    {.what = "how to repay", .screen = 21, .hits = {4}, .entries = {{60, 4}}, .calls = {"speaker S6 S18 7", "score 1"},
     .after = {{60, 5}}},
    {.what = "the shield as payment", .screen = 21, .hits = {4}, .entries = {{60, 5}},
     .calls = {"speaker S7 S19 4", "score 2"}, .after = {{60, 6}}},
    {.what = "the deal", .screen = 21, .hits = {4}, .entries = {{60, 6}},
     .calls = {"speaker S6 S20 6", "score 1", "end"}, .after = {{60, 2}}},
    {.what = "asked after the deal", .screen = 21, .hits = {4}, .entries = {{60, 2}},
     .calls = {"ask S11 S13 S14 S15"}},
    {.what = "the shield after the deal", .screen = 21, .hits = {4}, .entries = {{60, 2}}, .answer = 3,
     .calls = {"speaker S6 S23 5", "end"}},
    {.what = "the knight after the deal", .screen = 21, .hits = {4}, .entries = {{60, 2}}, .answer = 1,
     .calls = {"speaker S6 S21 7", "end"}},
    {.what = "thanks for the assistant", .screen = 21, .hits = {4}, .entries = {{60, 7}},
     .calls = {"speaker S6 S24 5", "end"}},
    {.what = "the knight first", .screen = 21, .verb = LOOK, .hits = {5}, .calls = {"text S25 7", "score 1", "end"},
     .after = {{63, 1}}},
    {.what = "the knight who told", .screen = 21, .verb = LOOK, .hits = {5}, .entries = {{63, 12}},
     .calls = {"text S26 5", "end"}},
    {.what = "the knight mid-story", .screen = 21, .verb = LOOK, .hits = {5}, .entries = {{63, 5}},
     .calls = {"remark 1"}},
    {.what = "the rocky chicken", .screen = 21, .hits = {5}, .calls = {"speaker S27 S28 6", "end"}},
    {.what = "the excellent fish", .screen = 21, .hits = {5}, .entries = {{61, 2}}, .calls = {"speaker S27 S29 4", "end"}},
    {.what = "not a knight, me", .screen = 21, .hits = {5}, .screenStep = 1, .calls = {"speaker S7 S30 6"},
     .after = {{63, 2}}, .screenStepAfter = 1},
    {.what = "the story begins", .screen = 21, .hits = {5}, .entries = {{63, 2}}, .screenStep = 1,
     .calls = {"speaker S27 S31 8"}, .after = {{63, 3}}, .screenStepAfter = 1},
    {.what = "the story's hero line", .screen = 21, .hits = {5}, .entries = {{63, 7}}, .screenStep = 1,
     .calls = {"speaker S7 S36 5"}, .after = {{63, 8}}, .screenStepAfter = 1},
    {.what = "the blue crystal", .screen = 21, .hits = {5}, .entries = {{63, 10}}, .screenStep = 1,
     .calls = {"speaker S27 S39 7"}, .after = {{63, 11}}, .screenStepAfter = 1},
    {.what = "chapter 5", .screen = 21, .hits = {5}, .entries = {{63, 11}}, .screenStep = 1, .calls = GoTo(7),
     .after = {{63, 12}}, .chapterAfter = CHAPTER_BLUE_CRYSTAL},
    {.what = "nothing more to tell", .screen = 21, .hits = {5}, .entries = {{63, 12}}, .screenStep = 1,
     .calls = {"speaker S27 S40 6", "end"}, .screenStepAfter = 1},
    {.what = "the chair seated", .screen = 21, .verb = LOOK, .hits = {6}, .screenStep = 1, .calls = {"text S42 4", "end"},
     .screenStepAfter = 1},
    {.what = "the chair first", .screen = 21, .verb = LOOK, .hits = {6}, .calls = {"text S41 6", "score 1", "end"},
     .after = {{64, 1}}},
    {.what = "the chair refused", .screen = 21, .verb = LOOK, .hits = {6}, .entries = {{64, 2}}, .calls = {"remark 1"}},
    {.what = "leave the table?", .screen = 21, .hits = {6}, .screenStep = 1, .calls = {"ask S51 S52 S53"}, .screenStepAfter = 1},
    {.what = "farewell", .screen = 21, .hits = {6}, .screenStep = 1, .answer = 1,
     .calls = {"speaker S27 S54 4", "end"}, .screenStepAfter = 0, .placeAfter = {172, 148}},
    {.what = "stay a while", .screen = 21, .hits = {6}, .screenStep = 1, .answer = 2,
     .calls = {"speaker S7 S55 4", "end"}, .screenStepAfter = 1},
    {.what = "sit down?", .screen = 21, .hits = {6}, .entries = {{64, 1}}, .calls = {"ask S43 S44 S45"}},
    {.what = "a seat for the knight in armour", .screen = 21, .hits = {6}, .entries = {{53, 1}}, .answer = 1,
     .calls = {"speaker S27 S46 5"}, .after = {{64, 3}}},
    {.what = "knights only", .screen = 21, .hits = {6}, .answer = 1, .calls = {"speaker S27 S47 5"},
     .after = {{64, 2}}},
    {.what = "a snob", .screen = 21, .hits = {6}, .answer = 2, .calls = {"speaker S7 S48 5", "end"}},
    {.what = "an insult", .screen = 21, .hits = {6}, .entries = {{64, 2}}, .calls = {"speaker S7 S49 3", "end"},
     .after = {{64, 1}}},
    {.what = "seated", .screen = 21, .hits = {6}, .entries = {{64, 3}}, .calls = {"speaker S7 S50 4", "end"},
     .after = {{64, 1}}, .screenStepAfter = 1, .placeAfter = {12, 103}},
    {.what = "the left player", .screen = 21, .verb = LOOK, .hits = {7}, .calls = {"text S56 6", "score 1", "end"}},
    {.what = "the left player asked", .screen = 21, .hits = {7}, .calls = {"ask S58 S59 S60 S61 S62"}},
    {.what = "the left player's reply", .screen = 21, .hits = {7}, .answer = 3, .calls = {"speaker S57 S65 5", "end"}},
    {.what = "the right player", .screen = 21, .verb = LOOK, .hits = {8}, .entries = {{66, 1}},
     .calls = {"text S67 6", "end"}},
    {.what = "the right player asked", .screen = 21, .hits = {8}, .calls = {"ask S69 S70 S71 S72"}},
    {.what = "the right player's threat", .screen = 21, .hits = {8}, .answer = 2, .calls = {"speaker S68 S74 6", "end"}},
    {.what = "the card table", .screen = 21, .verb = LOOK, .hits = {9}, .calls = {"text S76 6", "score 1", "end"}},
    {.what = "the card table asked", .screen = 21, .hits = {9}, .calls = {"ask S77 S78 S79 S80"}},
    {.what = "the wine taken", .screen = 21, .hits = {9}, .answer = 1,
     .calls = {"damage 1", "speaker S68 S81 7", "end", Sound(SOUND_PAIN)}},
    {.what = "the game wrecked", .screen = 21, .hits = {9}, .answer = 2, .calls = {"speaker S68 S82 7"},
     .after = {{67, 2}}},
    {.what = "better not", .screen = 21, .hits = {9}, .answer = 3, .calls = {"speaker S7 S84 5", "end"}},
    {.what = "the black eye", .screen = 21, .hits = {9}, .entries = {{67, 2}}, .calls = {"damage 1", "text S83 4", "end", Sound(SOUND_PAIN)},
     .after = {{67, 1}}},
    {.what = "the couple first", .screen = 21, .verb = LOOK, .hits = {10}, .calls = {"text S85 5", "score 1", "end"},
     .after = {{68, 1}}},
    {.what = "the couple's second line", .screen = 21, .verb = LOOK, .hits = {10}, .entries = {{68, 1}},
     .calls = {"text S86 4", "score 1", "end"}, .after = {{68, 2}}},
    {.what = "a happy couple", .screen = 21, .verb = LOOK, .hits = {10}, .entries = {{68, 2}},
     .calls = {"text S87 4", "end"}},
    {.what = "leave them alone", .screen = 21, .hits = {10}, .calls = {"text S88 5", "end"}},
    // Items.
    {.what = "raw fish for the knight", .screen = 21, .mode = ITEM, .item = ITEM_FISH, .hits = {5},
     .calls = {"speaker S27 S89 5", "end"}},
    {.what = "cook this fish?", .screen = 21, .mode = ITEM, .item = ITEM_FISH, .hits = {4},
     .calls = {"speaker S7 S90 6"}, .itemStepAfter = 1},
    {.what = "the fish ready", .screen = 21, .mode = ITEM, .item = ITEM_FISH, .hits = {4}, .itemStep = 2,
     .calls = {"speaker S6 S92 3"}, .itemStepAfter = 3},
    {.what = "the fish cooked", .screen = 21, .mode = ITEM, .item = ITEM_FISH, .hits = {4}, .itemStep = 3,
     .calls = Give(21, ITEM_COOKED_FISH), .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the assistant delivered", .screen = 21, .mode = ITEM, .item = ITEM_LAZY_WORKER, .hits = {4},
     .calls = {"speaker S7 S93 7", "score 1"}, .itemStepAfter = 1},
    {.what = "take it", .screen = 21, .mode = ITEM, .item = ITEM_LAZY_WORKER, .hits = {4}, .itemStep = 3,
     .calls = {"speaker S6 S97 5", "score 3"}, .itemStepAfter = 4},
    {.what = "the shield's story", .screen = 21, .mode = ITEM, .item = ITEM_LAZY_WORKER, .hits = {4}, .itemStep = 4,
     .calls = GoTo(7)},
    {.what = "the fish already cooked", .screen = 21, .mode = ITEM, .item = ITEM_COOKED_FISH, .hits = {4},
     .calls = {"speaker S6 S98 4", "end"}},
    {.what = "the hero keeps the shield", .screen = 21, .mode = ITEM, .item = ITEM_SHIELD, .hits = {4},
     .calls = {"speaker S7 S99 6", "end"}},
    {.what = "fish for your chicken?", .screen = 21, .mode = ITEM, .item = ITEM_COOKED_FISH, .hits = {5},
     .calls = {"speaker S7 S100 5"}, .itemStepAfter = 1},
    {.what = "the chicken swapped", .screen = 21, .mode = ITEM, .item = ITEM_COOKED_FISH, .hits = {5},
     .entries = {{61, 0}}, .itemStep = 2, .calls = Give(21, ITEM_ROAST_CHICKEN), .after = {{61, 2}},
     .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the king's shield?", .screen = 21, .mode = ITEM, .item = ITEM_SHIELD, .hits = {5},
     .calls = {"speaker S27 S102 6"}, .itemStepAfter = 1},
    {.what = "a fake", .screen = 21, .mode = ITEM, .item = ITEM_SHIELD, .hits = {5}, .itemStep = 1,
     .calls = {"speaker S27 S103 4", "end"}, .itemStepAfter = 0},
    {.what = "try the armour on", .screen = 21, .mode = ITEM, .item = ITEM_ARMOR, .hits = {5},
     .calls = {"speaker S27 S104 4", "end"}},
    {.what = "a one-line reply during a sequence", .screen = 21, .mode = ITEM, .item = ITEM_ARMOR, .hits = {5},
     .itemStep = 1, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the cooking past its change", .screen = 21, .mode = ITEM, .item = ITEM_FISH, .hits = {4}, .itemStep = 4,
     .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    // A value without a row of its own: nothing where the rows end without an else.
    {.what = "the innkeeper past his values", .screen = 21, .hits = {4}, .entries = {{60, 8}}, .calls = {}},
    {.what = "the card player past his values", .screen = 21, .hits = {7}, .entries = {{65, 2}}, .calls = {}},
    {.what = "the card table past its values", .screen = 21, .hits = {9}, .entries = {{67, 3}}, .calls = {}},
    {.what = "the knight's story past its end", .screen = 21, .hits = {5}, .entries = {{63, 13}}, .screenStep = 1,
     .calls = {}, .screenStepAfter = 1},
    {.what = "the seat past its values", .screen = 21, .hits = {6}, .entries = {{64, 4}}, .calls = {}},
    {.what = "the chair looked at off the seat", .screen = 21, .verb = LOOK, .hits = {6}, .screenStep = 2,
     .calls = {"remark 1"}, .screenStepAfter = 2},
    {.what = "the chair used off the seat", .screen = 21, .hits = {6}, .screenStep = 2, .calls = {},
     .screenStepAfter = 2},
    {.what = "the knight used off the seat", .screen = 21, .hits = {5}, .screenStep = 2, .calls = {},
     .screenStepAfter = 2},
};

// ---------------------------------------------------------------- screen 22

const Row MANSION_ROWS[] = {
    {.what = "the mansion", .screen = 22, .verb = LOOK, .hits = {HERO}, .calls = {"text S0 3", "end"}},
    {.what = "the way up", .screen = 22, .hits = {1, 10}, .calls = GoTo(17)},
    {.what = "the rocks first", .screen = 22, .verb = LOOK, .hits = {2}, .calls = {"text S1 3", "score 1", "end"},
     .after = {{89, 1}}},
    {.what = "no rocks left", .screen = 22, .verb = LOOK, .hits = {2}, .entries = {{89, 4}},
     .calls = {"text S1 3", "end"}},
    {.what = "the rocks while handing over", .screen = 22, .verb = LOOK, .hits = {2}, .entries = {{89, 2}},
     .calls = {"remark 1"}},
    {.what = "collect a rock?", .screen = 22, .hits = {2}, .calls = {"ask S2 S3 S4"}},
    {.what = "a fine rock", .screen = 22, .hits = {2}, .answer = 1, .calls = {"text S5 6"}, .after = {{89, 2}}},
    {.what = "tired of rocks", .screen = 22, .hits = {2}, .answer = 2, .calls = {"text S6 6", "end"}},
    {.what = "the rock given", .screen = 22, .hits = {2}, .entries = {{89, 2}}, .calls = Give(22, ITEM_ROCK),
     .after = {{89, 3}}},
    {.what = "one rock at a time", .screen = 22, .hits = {2}, .entries = {{89, 3}}, .calls = {"text S7 5", "end"}},
    {.what = "enough damage", .screen = 22, .hits = {2}, .entries = {{89, 4}}, .calls = {"text S8 4", "end"}},
    {.what = "the mailbox", .screen = 22, .verb = LOOK, .hits = {3}, .calls = {"text S9 5", "score 1", "end"}},
    {.what = "open it?", .screen = 22, .hits = {3}, .calls = {"ask S10 S11 S12"}},
    {.what = "let's see", .screen = 22, .hits = {3}, .answer = 1, .calls = {"text S14 6"}, .after = {{90, 2}}},
    {.what = "junk mail", .screen = 22, .hits = {3}, .answer = 2, .calls = {"text S13 7", "end"}},
    {.what = "the second letter", .screen = 22, .hits = {3}, .entries = {{90, 3}}, .calls = {"text S16 7"},
     .after = {{90, 4}}},
    {.what = "rubbish", .screen = 22, .hits = {3}, .entries = {{90, 5}}, .calls = {"speaker S18 S19 5", "end"},
     .after = {{90, 1}}},
    {.what = "the shoe first", .screen = 22, .verb = LOOK, .hits = {4, 5}, .calls = {"text S20 5", "score 1", "end"},
     .after = {{91, 1}}},
    {.what = "the bare hoof", .screen = 22, .verb = LOOK, .hits = {4}, .entries = {{91, 6}},
     .calls = {"text S21 7", "end"}},
    {.what = "take the shoe?", .screen = 22, .hits = {4}, .calls = {"ask S22 S23 S24"}},
    {.what = "the horse lashes out", .screen = 22, .hits = {4}, .answer = 1, .calls = {"text S25 7"},
     .after = {{91, 2}}},
    {.what = "the kick", .screen = 22, .hits = {4}, .entries = {{91, 2}},
     .calls = {"damage 1", "speaker S27 S28 7", "end", Sound(SOUND_HORSE)}, .after = {{91, 1}}},
    {.what = "for the apple", .screen = 22, .hits = {4}, .entries = {{91, 3}}, .answer = 1,
     .calls = {"speaker S27 S29 7", "score 2"}, .after = {{91, 4}}},
    {.what = "coward", .screen = 22, .hits = {4}, .entries = {{91, 3}}, .answer = 2, .calls = {"text S30 4", "end"}},
    {.what = "the shoe taken off", .screen = 22, .hits = {4}, .entries = {{91, 4}}, .calls = {"text S31 5", "score 1"},
     .after = {{91, 5}}},
    {.what = "the shoe given", .screen = 22, .hits = {4}, .entries = {{91, 5}}, .calls = Give(22, ITEM_HORSESHOE),
     .after = {{91, 6}}},
    {.what = "the leg next?", .screen = 22, .hits = {4}, .entries = {{91, 6}}, .calls = {"text S32 4", "end"}},
    {.what = "the horse first", .screen = 22, .verb = LOOK, .hits = {5}, .calls = {"text S33 7", "score 1", "end"},
     .after = {{92, 1}}},
    {.what = "the talking horse", .screen = 22, .verb = LOOK, .hits = {5}, .entries = {{92, 7}},
     .calls = {"text S34 4", "end"}},
    {.what = "the horse greets", .screen = 22, .hits = {5}, .calls = {"speaker S27 S35 5", "score 1"},
     .after = {{92, 2}}},
    {.what = "the horse knows", .screen = 22, .hits = {5}, .entries = {{92, 3}},
     .calls = {"speaker S27 S37 7", "score 1"}, .after = {{92, 4}}},
    {.what = "a snub", .screen = 22, .hits = {5}, .entries = {{92, 5}}, .calls = {"speaker S27 S39 6", "score 1"},
     .after = {{92, 6}}},
    {.what = "serious questions only", .screen = 22, .hits = {5}, .entries = {{92, 6}},
     .calls = {"speaker S27 S40 6", "score 1", "end"}, .after = {{92, 7}}},
    {.what = "the horse asked", .screen = 22, .hits = {5}, .entries = {{92, 7}}, .calls = {"ask S41 S42 S43 S44 S45"}},
    {.what = "fifteen years", .screen = 22, .hits = {5}, .entries = {{92, 7}}, .answer = 1,
     .calls = {"speaker S27 S46 8", "end"}},
    {.what = "never at war", .screen = 22, .hits = {5}, .entries = {{92, 7}}, .answer = 2,
     .calls = {"speaker S27 S47 6"}, .after = {{92, 8}}},
    {.what = "the keys", .screen = 22, .hits = {5}, .entries = {{92, 7}}, .answer = 4,
     .calls = {"speaker S27 S49 7", "end"}},
    {.what = "a poor knight", .screen = 22, .hits = {5}, .entries = {{92, 8}}, .calls = {"speaker S27 S50 6", "end"},
     .after = {{92, 7}}},
    {.what = "into the mansion", .screen = 22, .hits = {6, 11}, .entries = {{98, 1}, {93, 4}}, .calls = GoTo(23),
     .after = {{93, 4}}},
    {.what = "the sign looked at", .screen = 22, .verb = LOOK, .hits = {6, 11}, .entries = {{98, 1}, {93, 4}},
     .calls = {"text M60 6", "end"}},
    {.what = "the door beside the sign", .screen = 22, .hits = {6}, .entries = {{98, 1}, {93, 4}},
     .calls = {"text S65 6", "end"}},
    {.what = "the sign before the door is open", .screen = 22, .hits = {6, 11}, .calls = {"ask S54 S55 S56"}},
    {.what = "the bars hold", .screen = 22, .hits = {6}, .answer = 2, .calls = {"text S58 6"}, .after = {{93, 2}}},
    {.what = "locked out", .screen = 22, .hits = {6}, .entries = {{93, 2}}, .calls = {"speaker S18 S59 6", "end"},
     .after = {{93, 1}}},
    {.what = "still locked", .screen = 22, .hits = {6}, .entries = {{93, 3}}, .answer = 1,
     .calls = {"text S63 5", "end"}},
    {.what = "a crowbar needed", .screen = 22, .hits = {6}, .entries = {{93, 3}}, .answer = 2,
     .calls = {"text S64 4", "end"}},
    {.what = "the door first", .screen = 22, .verb = LOOK, .hits = {6}, .calls = {"text S51 6", "score 1", "end"},
     .after = {{93, 1}}},
    {.what = "the bars gone", .screen = 22, .verb = LOOK, .hits = {6}, .entries = {{93, 3}},
     .calls = {"text S52 6", "end"}},
    {.what = "no door left", .screen = 22, .verb = LOOK, .hits = {6}, .entries = {{93, 4}},
     .calls = {"text S53 6", "end"}},
    {.what = "cracked tiles", .screen = 22, .verb = LOOK, .hits = {7, 8}, .entries = {{94, 1}},
     .calls = {"text S66 6", "score 1", "end"}, .after = {{94, 2}}},
    {.what = "no tiles yet", .screen = 22, .verb = LOOK, .hits = {7, 8}, .calls = {"remark 1"}},
    {.what = "the tiles gone", .screen = 22, .verb = LOOK, .hits = {7, 8}, .entries = {{94, 3}},
     .calls = {"text S67 6", "end"}},
    {.what = "the tiles out of reach", .screen = 22, .hits = {7, 8}, .entries = {{94, 2}},
     .calls = {"text S68 4", "end"}},
    {.what = "the roof", .screen = 22, .verb = LOOK, .hits = {8}, .calls = {"text S70 4", "score 1", "end"}},
    {.what = "the roof used", .screen = 22, .hits = {8}, .entries = {{95, 2}}, .calls = {"text S71 4", "end"}},
    {.what = "the fallen tile", .screen = 22, .verb = LOOK, .hits = {9}, .entries = {{96, 1}},
     .calls = {"text S72 6", "score 1", "end"}, .after = {{96, 2}}},
    {.what = "no fallen tile", .screen = 22, .verb = LOOK, .hits = {9}, .calls = {"remark 1"}},
    {.what = "the tile picked up", .screen = 22, .hits = {9}, .entries = {{96, 2}}, .calls = {"text S73 6", "score 2"},
     .after = {{96, 3}}},
    {.what = "the tile given", .screen = 22, .hits = {9}, .entries = {{96, 3}}, .calls = Give(22, ITEM_ROOF_TILE),
     .after = {{96, 4}}},
    {.what = "the tile taken", .screen = 22, .hits = {9}, .entries = {{96, 4}}, .calls = {"remark 0"}},
    {.what = "the mountains", .screen = 22, .verb = LOOK, .hits = {10}, .calls = {"text S74 6", "score 1", "end"}},
    {.what = "the mountains pocketed", .screen = 22, .hits = {10}, .calls = {"text S75 4", "end"}},
    // Items.
    {.what = "the acid poured at any door", .screen = 22, .mode = ITEM, .item = ITEM_ACID, .hits = {6},
     .entries = {{93, 4}}, .calls = {"text S76 5", "score 1"}, .itemStepAfter = 1},
    {.what = "the bars melted", .screen = 22, .mode = ITEM, .item = ITEM_ACID, .hits = {6}, .itemStep = 2,
     .calls = Give(22, ITEM_EMPTY_BOWL), .after = {{93, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the vinegar", .screen = 22, .mode = ITEM, .item = ITEM_VINEGAR_SOLUTION, .hits = {6},
     .calls = {"text S78 5", "end"}},
    {.what = "the holy water", .screen = 22, .mode = ITEM, .item = ITEM_HOLY_WATER, .hits = {6, 11},
     .calls = {"text S79 6", "end"}},
    {.what = "the tiles before the roof", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {7, 8},
     .calls = {"text S82 4", "end"}},
    {.what = "the tiles aimed at", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {7, 8}, .entries = {{95, 2}},
     .calls = {Sound(SOUND_ROCK_THROW), "text S80 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the tiles knocked down", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {7, 8},
     .entries = {{95, 2}, {89, 3}, {94, 2}}, .itemStep = 2, .calls = REDRAW_22,
     .after = {{89, 4}, {94, 3}, {96, 1}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the roof hit again", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {8}, .entries = {{95, 2}},
     .calls = {"text S85 6", "end"}},
    {.what = "the roof hit", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {8},
     .calls = {Sound(SOUND_ROCK_THROW), "text S83 6", "score 1"}, .itemStepAfter = 1},
    {.what = "something cracked", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {8}, .itemStep = 1,
     .calls = {"text S84 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the tiles cracked", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {8}, .entries = {{89, 3}},
     .itemStep = 2, .calls = REDRAW_22, .after = {{89, 1}, {94, 1}, {95, 2}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "an apple for the horse", .screen = 22, .mode = ITEM, .item = ITEM_GREEN_APPLE, .hits = {5},
     .calls = {"speaker S18 S86 5", "score 1"}, .itemStepAfter = 1},
    {.what = "its favourite", .screen = 22, .mode = ITEM, .item = ITEM_GREEN_APPLE, .hits = {5}, .itemStep = 1,
     .calls = {"speaker S27 S87 7", "score 2"}, .itemStepAfter = 2},
    {.what = "the horse calmed", .screen = 22, .mode = ITEM, .item = ITEM_GREEN_APPLE, .hits = {5}, .itemStep = 2,
     .calls = REDRAW_22, .after = {{91, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the crowbar on the bars", .screen = 22, .mode = ITEM, .item = ITEM_LIBRARIAN_CROWBAR, .hits = {6},
     .entries = {{93, 1}}, .calls = {"text S88 6", "end"}},
    {.what = "the crowbar after a pull", .screen = 22, .mode = ITEM, .item = ITEM_LIBRARIAN_CROWBAR, .hits = {6},
     .entries = {{93, 2}}, .calls = {}, .after = {{93, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the crowbar pushed", .screen = 22, .mode = ITEM, .item = ITEM_LIBRARIAN_CROWBAR, .hits = {6},
     .entries = {{93, 3}}, .calls = {"text S89 5", "score 1"}, .itemStepAfter = 1},
    {.what = "the door smashed", .screen = 22, .mode = ITEM, .item = ITEM_LIBRARIAN_CROWBAR, .hits = {6},
     .entries = {{93, 3}}, .itemStep = 1, .calls = {"text S90 7", "score 2"}, .itemStepAfter = 2},
    {.what = "the way in", .screen = 22, .mode = ITEM, .item = ITEM_LIBRARIAN_CROWBAR, .hits = {6},
     .entries = {{93, 3}}, .itemStep = 2, .calls = REDRAW_22, .after = {{93, 4}, {98, 1}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the empty hand", .screen = 22, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
    {.what = "the crowbar on the open door", .screen = 22, .mode = ITEM, .item = ITEM_LIBRARIAN_CROWBAR, .hits = {6},
     .entries = {{93, 4}}, .calls = {}, .after = {{93, 4}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the roof refuses a rock at any step", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {8},
     .entries = {{95, 2}}, .itemStep = 1, .calls = {"text S85 6", "end"}},
    {.what = "a rock past its rows", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {8}, .itemStep = 3,
     .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the mailbox past its values", .screen = 22, .hits = {3}, .entries = {{90, 6}}, .calls = {"remark 0"}},
    {.what = "the horse past its values", .screen = 22, .hits = {5}, .entries = {{92, 9}}, .calls = {"remark 0"}},
};

// Gives the three tables one common start, so that a row has to name just what differs from it.
// VillageSounds below inherits it, which keeps the sound rows comparable with the rows here.
class VillageRows : public RowTest {
protected:
    // Each row is a run of its own. A chain such as asking, pocketing and receiving is therefore
    // spread over several rows, and the value a row leaves in .after turns up as .entries in the
    // row that carries on. When a value changes, both ends of the link have to change.
    void Check(const Row& c) {
        // The chapter is the one in which the inn's shield is still to be won, and the row for the
        // knight's last step expects it to move on to CHAPTER_BLUE_CRYSTAL. The hero starts at
        // {100, 100}, which is neither of the two places the inn table names, {12, 103} for
        // sitting down and {172, 148} for getting up, so a move can be told from standing still.
        CheckRow({.chapter = CHAPTER_GATE_OPEN, .heroAt = {100, 100}, .itemInSlot1 = true,
                  .place = PlaceCheck::ALWAYS},
                 c);
    }
};

// Entry 54 holds the pile. Answer 1 sets it to 3, the next use hands the rocks over and sets 2,
// and at 2 more rocks are refused. Throwing them at the sleeper sets 4, which allows another
// helping: from 1 pocketing them scores 2, from 4 it scores nothing. Looking while the value is 3
// gives the plain remark, as that state lasts for a single run.
TEST_F(VillageRows, TheQuarry) {
    // Entry 55 holds the worker. Yelling, shoving or kicking sets 2, and the next use drops it to
    // 1, still asleep; the trumpet sets 3. His answers go to 4, 5 and 6, which all fall back to 3.
    // Asking about a job sets 7 instead of 6 once the innkeeper's entry 60 is 2, and then 8 and 9
    // follow. At 9 he stays hungry until the chicken sets 10 and he becomes an item.
    for (const Row& c : QUARRY_ROWS) Check(c);
}

// Entry 60 holds the innkeeper and does not run in numerical order: the talk goes 3, 4, 5, 6 and
// ends at 2, the deal. From then on the question drops S12, so the answers shift by one: the
// knight was answer 2 and becomes 1, the shield was 4 and becomes 3. A change to the choices has
// to keep both numberings in step with the replies.
TEST_F(VillageRows, TheVillageInn) {
    // The items link this table to the quarry. The innkeeper cooks the fish, the knight swaps it
    // for his chicken, the chicken wins the lazy worker at 55 = 9, and the worker is delivered
    // here. The last step of that delivery enters screen 7, and the shield scene, not the inn,
    // then sets 60 to 7 and 62 to 4. The screen step is the seat: 0 standing, 1 at the table,
    // while the rows with 2 check that other values do nothing or give the plain remark.
    for (const Row& c : INN_ROWS) Check(c);
}

// Where hotspots overlap, .hits lists them together and the row shows which one wins: the shoe
// before the horse, the tiles before the roof, the way up before the mountains. The sign, 11,
// differs: it leads inside once entry 98 is 1 and the door's entry 93 is 4, and until then a use
// falls through to the door, which asks its own question.
TEST_F(VillageRows, OutsideTheMansion) {
    // Some chains need another object first. The horse kicks whoever takes the shoe until the
    // apple sets entry 91 to 3; then the shoe goes through 4 and 5 to 6. The door's bars need the
    // acid, which sets 93 to 3, before the crowbar can smash it and set 93 to 4 and 98 to 1. The
    // last rows step past the known values: an item sequence closes with an empty log, while the
    // mailbox and the horse give the plain remark.
    for (const Row& c : MANSION_ROWS) Check(c);
}

// The knight's story runs one line a run from 2 to 10 and alternates between
// him and the hero; the run after the last line enters the shield's story in
// chapter 5.
TEST_F(VillageRows, TheKnightsStoryRunsToTheBlueCrystal) {
    // The speakers' labels for values 2 to 10, nine in number: S27 is the knight and S7 the hero.
    // A line added to the story needs a label here and a higher bound in the loop below.
    const char* const labels[] = {"S27", "S7", "S27", "S7", "S27", "S7", "S27", "S7", "S27"};
    // 11 is left out because that run shows no line; the row "chapter 5" in the inn table covers
    // it. Value 12, after the story, has a row there too.
    for (int value = 2; value <= 10; ++value) {
        // The story starts at 2, so the index is two less: value 7 reads labels[5], which is S7,
        // the hero, as in the row for the hero's line.
        const std::string label = labels[value - 2];
        // The test framework calls SetUp once for the whole test, so it is called by hand for each
        // value. Without it the calls of earlier values would still be in the log and the count of
        // one below would fail. It has to come before the settings that follow, as it would clear
        // them.
        SetUp();
        gameStatus.currentScreen = SCREEN_VILLAGE_INN;
        // The seat decides which talk is heard. With step 0 the same use of the knight gives his
        // remark about the food, S28 or S29, and the story does not move.
        gameStatus.screenStep = 1;
        // The value is set directly, so a pass does not depend on what the one before it left
        // behind, and a wrong line shows up at its own value.
        gameStatus.objectStates[63] = static_cast<int16_t>(value);
        // Looking would not do: in the middle of the story it gives the plain remark and leaves
        // the entry alone.
        interactionState.verb = VERB_USE;
        // 5 is the knight's hotspot. It is the sole hit, so the innkeeper and the players cannot
        // answer in his place.
        script_test::hitHotspots = {5};
        // The 0 stands for no item, as this is a plain use. No expected value below refers to the
        // 7 and the 9.
        RunScreenScript(SCREEN_VILLAGE_INN, 0, 7, 9);
        // One line a run and nothing else: no score and no end call, unlike the talk's last reply
        // at value 12. The check also has to stop the test, since the first entry is read next.
        ASSERT_EQ(Calls().size(), 1u) << value;
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a test of the prefix. The string is 29 + value: 2 gives S31, 7 gives S36 and 10
        // gives S39. The blank at the end closes the string's number, and the number after it is
        // left open because it differs from line to line.
        EXPECT_EQ(Calls()[0].rfind("speaker " + label + " S" + std::to_string(29 + value) + " ", 0), 0u) << value;
        // The story advances by one with each line, from 2 to 3 up to 10 to 11, so the value left
        // by a line is the one the next run needs.
        EXPECT_EQ(gameStatus.objectStates[63], value + 1);
    }
}

// Two rocks bring the tile down: the first only off the roof, the second only
// at the cracked tiles, and then no more rocks are to be had.
TEST_F(VillageRows, TwoRocksBringDownOneTile) {
    // SetUp clears the record: the mansion's block is carried across the runs.
    int16_t block[10] = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};   // a rock held
    // Plays one whole throw, three runs, at the given hotspots. The block is captured by
    // reference, so what a throw changes is still there for the next one and for the checks
    // between them.
    auto throwThrice = [&](std::set<int> hits) {
        // Step 0 shows the throw, step 1 the line that follows and step 2 makes the change. The
        // loop runs all three even if the rock is refused, so a refused throw is checked at each
        // step and not just at the first.
        for (int16_t step = 0; step <= 2; ++step) {
            // The progress entries are cleared here too, so the copy back in has to come after
            // this call, not before it.
            SetUp();
            // Ten entries from 89 to 98 go in, which covers the rocks, 89, the tiles, 94, the
            // roof, 95, and the fallen tile, 96. Entry n is therefore block[n - 89], the form the
            // checks below use.
            std::memcpy(&gameStatus.objectStates[89], block, sizeof block);
            gameStatus.currentScreen = SCREEN_MANSION_OUTSIDE;
            // The held rock is put back for each run. Whether the script used it up is read from
            // entry 89 and not from the inventory.
            gameStatus.inventory[1] = ITEM_ROCK;
            interactionState.interactionMode = INTERACTION_USE_ITEM;
            // The step is set by hand after the reset. The test thus does not check that the
            // script counts it up itself; the rows do that with .itemStepAfter.
            interactionState.interactionStep = step;
            // Both 7 and 8 are hit at the cracked tiles, as they lie on the roof; 8 alone is the
            // roof beside them.
            script_test::hitHotspots = hits;
            // The item is passed as an argument as well as held in the slot, and the two have to
            // agree.
            RunScreenScript(SCREEN_MANSION_OUTSIDE, ITEM_ROCK, 7, 9);
            // Saved before the next pass, whose SetUp would otherwise throw the changes away.
            std::memcpy(block, &gameStatus.objectStates[89], sizeof block);
        }
    };
    // Entry 95 is still 0, so the tiles answer with a refusal, S82, and the change at step 2 must
    // not happen.
    throwThrice({7, 8});   // the tiles first: refused, the rock kept
    // 0 means not cracked yet; the roof throw sets 1.
    EXPECT_EQ(block[94 - 89], 0);
    // A refused throw must not count as the roof hit, or the tiles could be brought down with one
    // rock.
    EXPECT_EQ(block[95 - 89], 0);
    // The same held rock goes at the roof, and at step 2 this single throw changes three entries:
    // 89, 94 and 95.
    throwThrice({8});   // the roof
    // From 3, a rock held, the entry goes back to 1, at which the rock pile asks its question
    // again.
    EXPECT_EQ(block[0], 1);   // one more rock may be taken
    // 1 is cracked but not yet looked at; a first look would score a point and set 2.
    EXPECT_EQ(block[94 - 89], 1);
    // This value works both ways: it opens the tiles to the second rock and closes the roof to
    // further ones.
    EXPECT_EQ(block[95 - 89], 2);
    // Stands in for fetching the second rock, which in play takes a question, the value 2 and a
    // hand-over. The pile's own rows cover those steps, so they are skipped here.
    block[0] = 3;
    // With 95 at 2 the roof refuses at whatever step it is asked, so none of the three runs may
    // get as far as the change.
    throwThrice({8});   // the roof again: refused
    // Still 3, the rock is kept. Had the throw been accepted again, the entry would be 1 and the
    // hero could fetch rocks without end.
    EXPECT_EQ(block[0], 3);
    // The same hotspots as in the first throw, but now 95 is 2, so the tiles accept the rock.
    throwThrice({7, 8});   // the cracked tiles
    // 4 ends the supply: the pile then answers that there has been enough damage. The first throw
    // led to 1 and this one to 4, so the two changes must not be merged.
    EXPECT_EQ(block[0], 4);
    // The entry goes from 1 straight to 3, as the test never looks at the tiles. The row for this
    // step starts from 2, so together they show that looking first makes no difference.
    EXPECT_EQ(block[94 - 89], 3);
    // The tile now lies on the ground and can be looked at. Its entry then runs through 2 and 3 to
    // 4, where it has been handed over as an item.
    EXPECT_EQ(block[96 - 89], 1);
}

// ---------------------------------------------------------------- sounds

// The rows that play a sound, with the sound in the call log: the trumpet and
// the meal after their lines, the blows after all else, the rock before its
// line.
const Row SOUND_ROWS[] = {
    {.what = "the trumpet blown", .screen = 20, .mode = ITEM, .item = ITEM_TRUMPET, .hits = {3},
     .calls = {"text S54 7", "sound 16"}, .itemStepAfter = 1},
    {.what = "the chicken eaten", .screen = 20, .mode = ITEM, .item = ITEM_ROAST_CHICKEN, .hits = {3},
     .entries = {{55, 9}}, .itemStep = 1, .calls = {"speaker S17 S61 6", "sound 17"}, .itemStepAfter = 2},
    {.what = "the wine taken", .screen = 21, .hits = {9}, .answer = 1,
     .calls = {"damage 1", "speaker S68 S81 7", "end", "sound 8"}},
    {.what = "the black eye", .screen = 21, .hits = {9}, .entries = {{67, 2}},
     .calls = {"damage 1", "text S83 4", "end", "sound 8"}, .after = {{67, 1}}},
    {.what = "the kick", .screen = 22, .hits = {4}, .entries = {{91, 2}},
     .calls = {"damage 1", "speaker S27 S28 7", "end", "sound 19"}, .after = {{91, 1}}},
    {.what = "a rock at the roof", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {8},
     .calls = {"sound 20", "text S83 6", "score 1"}, .itemStepAfter = 1},
    {.what = "a rock at the cracked tiles", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {7, 8},
     .entries = {{95, 2}}, .calls = {"sound 20", "text S80 6", "score 1"}, .itemStepAfter = 1},
    {.what = "no sound for the second line", .screen = 22, .mode = ITEM, .item = ITEM_ROCK, .hits = {8},
     .itemStep = 1, .calls = {"text S84 6", "score 1"}, .itemStepAfter = 2},
};

// Every row's sounds are recorded where they play (the row fixture's log).
class VillageSounds : public VillageRows {};

// The numbers are written out here, while the tables above go through the sound constants. If a
// constant changed its value, those rows would follow it and these would fail: 16 is the trumpet,
// 17 the meal, 8 the pain, 19 the horse and 20 the rock.
TEST_F(VillageSounds, EachInItsPlace) {
    // Check compares the calls in order, so a sound moved to the other side of its line fails even
    // if it is still played. The last row guards the opposite case: the roof's second line belongs
    // to the same throw and must not play the rock's sound again.
    for (const Row& c : SOUND_ROWS) Check(c);
}

}  // namespace
