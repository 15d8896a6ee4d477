// The rows of the cemetery and the inner cemetery, one run each, against
// the recorders: what the run shows, scores, gives and enters, the progress
// and the chapter it leaves, whether the held item is used up, and the
// interaction it leaves behind.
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

// The graves on screen 27 read this entry of another screen. Looking at the named grave gives S9
// without it and S10 with it, and the rows expect S10 at 4 and at 6 alike, so the value marks a
// point to have reached and not an exact match. The tools depend on it as well: the shovel, the
// pickax and the chisel answer S30 at the named grave until it is there.
constexpr int READ = 4;         // the stalagmite's inscription read (mine cave entry 142)
// Decides whether the mended pickax is used up when it breaks the gravestone. With entry 146 at 3
// the last step expects heldTaken true; with 146 at 2, or not named in the row, it expects false
// and the pickax stays in the inventory. Entry 158 moves to 2 in either case.
constexpr int GOLD_TAKEN = 3;   // the mine cave's gold broken off (entry 146)

// ---------------------------------------------------------------- screen 27

const Row CEMETERY_ROWS[] = {
    {.what = "the hero", .screen = 27, .verb = LOOK, .hits = {HERO, 8}, .calls = {"text S0 5", "end"}},
    {.what = "the hero used", .screen = 27, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the map exit looked at", .screen = 27, .verb = LOOK, .hits = {1, 8}, .calls = {"text M60 6", "end"}},
    {.what = "to the map", .screen = 27, .hits = {1, 8}, .calls = GoTo(17)},
    {.what = "the inner exit looked at", .screen = 27, .verb = LOOK, .hits = {2}, .calls = {"text M60 6", "end"}},
    {.what = "to the inner cemetery", .screen = 27, .hits = {2, 6}, .calls = GoTo(28)},
    {.what = "the apple first", .screen = 27, .verb = LOOK, .hits = {3, 8}, .calls = {"text S1 5", "score 1", "end"},
     .after = {{157, 1}}},
    {.what = "the apple again", .screen = 27, .verb = LOOK, .hits = {3}, .entries = {{157, 1}},
     .calls = {"text S1 5", "end"}},
    {.what = "the apple gone", .screen = 27, .verb = LOOK, .hits = {3}, .entries = {{157, 2}}, .calls = {"remark 1"}},
    {.what = "the tree asked", .screen = 27, .hits = {3}, .entries = {{157, 1}}, .calls = {"ask S2 S3 S4 S5"}},
    {.what = "climbing", .screen = 27, .hits = {3}, .answer = 1, .calls = {"text S6 6", "end"}},
    {.what = "shaking", .screen = 27, .hits = {3}, .answer = 2, .calls = {"text S7 5", "end"}},
    {.what = "kicking", .screen = 27, .hits = {3}, .answer = 3, .calls = {"damage 1", "text S8 6", "end", Sound(SOUND_KICK)}},
    {.what = "the tree once the apple is gone", .screen = 27, .hits = {3}, .entries = {{157, 2}},
     .calls = {"remark 0"}},
    {.what = "the grave first", .screen = 27, .verb = LOOK, .hits = {4, 7}, .calls = {"text S9 6", "score 1", "end"},
     .after = {{158, 1}}},
    {.what = "the grave first after the inscription", .screen = 27, .verb = LOOK, .hits = {4},
     .entries = {{142, READ}}, .calls = {"text S10 7", "score 1", "end"}, .after = {{158, 1}}},
    {.what = "the grave again", .screen = 27, .verb = LOOK, .hits = {4}, .entries = {{158, 1}},
     .calls = {"text S9 6", "end"}},
    {.what = "the grave again after the inscription", .screen = 27, .verb = LOOK, .hits = {4},
     .entries = {{158, 1}, {142, 6}}, .calls = {"text S10 7", "end"}},
    {.what = "the stone broken", .screen = 27, .verb = LOOK, .hits = {4}, .entries = {{158, 2}, {142, READ}},
     .calls = {"text S11 6", "end"}},
    {.what = "the crystal below", .screen = 27, .verb = LOOK, .hits = {4}, .entries = {{158, 3}, {142, READ}},
     .calls = {"text S12 6", "end"}},
    {.what = "the crystal in hand", .screen = 27, .verb = LOOK, .hits = {4}, .entries = {{158, 4}},
     .calls = {"remark 1"}},
    {.what = "the empty hole", .screen = 27, .verb = LOOK, .hits = {4}, .entries = {{158, 5}},
     .calls = {"text S13 5", "end"}},
    {.what = "the grave used", .screen = 27, .hits = {4}, .entries = {{158, 1}}, .calls = {"text S14 5", "end"}},
    {.what = "the grave used after the inscription", .screen = 27, .hits = {4}, .entries = {{142, READ}},
     .calls = {"text S15 5", "end"}},
    {.what = "no digging by hand", .screen = 27, .hits = {4}, .entries = {{158, 2}, {142, READ}},
     .calls = {"text S16 5", "end"}},
    {.what = "the crystal found", .screen = 27, .hits = {4}, .entries = {{158, 3}, {142, READ}},
     .calls = {"text S17 6", "score 1"}, .after = {{158, 4}}},
    {.what = "nothing else in the hole", .screen = 27, .hits = {4}, .entries = {{158, 5}},
     .calls = {"text S18 6", "end"}},
    {.what = "the grave past its values", .screen = 27, .hits = {4}, .entries = {{158, 6}}, .calls = {"remark 0"}},
    {.what = "the princess's grave first", .screen = 27, .verb = LOOK, .hits = {5},
     .calls = {"text S19 6", "score 1", "end"}, .after = {{159, 1}}},
    {.what = "the princess's grave again", .screen = 27, .verb = LOOK, .hits = {5}, .entries = {{159, 1}},
     .calls = {"text S20 7", "end"}},
    {.what = "the princess's grave past its values", .screen = 27, .verb = LOOK, .hits = {5},
     .entries = {{159, 2}}, .calls = {"remark 1"}},
    {.what = "the princess's grave used", .screen = 27, .hits = {5}, .calls = {"text S21 4", "end"}},
    {.what = "the princess's grave used past its values", .screen = 27, .hits = {5}, .entries = {{159, 2}},
     .calls = {"remark 0"}},
    {.what = "granddad's grave first", .screen = 27, .verb = LOOK, .hits = {6, 8},
     .calls = {"text S22 7", "score 1", "end"}, .after = {{160, 1}}},
    {.what = "granddad's grave again", .screen = 27, .verb = LOOK, .hits = {6}, .entries = {{160, 1}},
     .calls = {"text S22 7", "end"}},
    {.what = "granddad's grave used", .screen = 27, .hits = {6}, .entries = {{160, 1}},
     .calls = {"text S23 4", "end"}},
    {.what = "the dog's grave first", .screen = 27, .verb = LOOK, .hits = {7},
     .calls = {"text S24 6", "score 1", "end"}, .after = {{161, 1}}},
    {.what = "the dog's grave used", .screen = 27, .hits = {7}, .calls = {"text S25 4", "end"}},
    {.what = "the trees first", .screen = 27, .verb = LOOK, .hits = {8}, .calls = {"text S26 4", "score 1", "end"},
     .after = {{162, 1}}},
    {.what = "the trees past their values", .screen = 27, .verb = LOOK, .hits = {8}, .entries = {{162, 2}},
     .calls = {"remark 1"}},
    {.what = "the trees used", .screen = 27, .hits = {8}, .calls = {"text S27 5", "end"}},
    {.what = "nothing looked at", .screen = 27, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    {.what = "nothing used", .screen = 27, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the stick at the apple", .screen = 27, .mode = ITEM, .item = ITEM_STICK, .hits = {3, 8},
     .calls = {"text S28 6", "end"}},
    {.what = "the stick during a sequence", .screen = 27, .mode = ITEM, .item = ITEM_STICK, .hits = {3},
     .itemStep = 1, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "a stone once the apple is gone", .screen = 27, .mode = ITEM, .item = ITEM_STONES, .hits = {3},
     .entries = {{157, 2}}, .calls = {"remark 3"}},
    {.what = "a stone thrown", .screen = 27, .mode = ITEM, .item = ITEM_STONES, .hits = {3}, .entries = {{157, 1}},
     .calls = {"text S29 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the apple given", .screen = 27, .mode = ITEM, .item = ITEM_STONES, .hits = {3}, .itemStep = 1,
     .calls = Give(27, ITEM_RED_APPLE), .after = {{157, 2}}, .itemStepAfter = 0, .verbModeAfter = true,
     .heldTaken = true},
    {.what = "the pickax head before the inscription", .screen = 27, .mode = ITEM, .item = ITEM_PICKAX_HEAD,
     .hits = {4}, .calls = {"text S30 5", "end"}},
    {.what = "the pickax head without a handle", .screen = 27, .mode = ITEM, .item = ITEM_PICKAX_HEAD, .hits = {4},
     .entries = {{142, READ}}, .calls = {"text S31 6", "end"}},
    {.what = "the shovel before the inscription", .screen = 27, .mode = ITEM, .item = ITEM_SHOVEL, .hits = {4},
     .entries = {{158, 2}}, .calls = {"text S30 5", "end"}},
    {.what = "the shovel on the whole stone", .screen = 27, .mode = ITEM, .item = ITEM_SHOVEL, .hits = {4},
     .entries = {{158, 1}, {142, READ}}, .calls = {"text S32 5", "end"}},
    {.what = "digging begins", .screen = 27, .mode = ITEM, .item = ITEM_SHOVEL, .hits = {4},
     .entries = {{158, 2}, {142, READ}}, .calls = {"text S33 4", "score 1"}, .itemStepAfter = 1},
    {.what = "hours of digging", .screen = 27, .mode = ITEM, .item = ITEM_SHOVEL, .hits = {4},
     .entries = {{158, 2}, {142, READ}}, .itemStep = 1, .calls = {"text S34 5", "score 1"}, .itemStepAfter = 2},
    {.what = "the crystal seen", .screen = 27, .mode = ITEM, .item = ITEM_SHOVEL, .hits = {4},
     .entries = {{158, 2}, {142, READ}}, .itemStep = 2, .calls = {"text S35 7", "score 1"}, .itemStepAfter = 3},
    {.what = "the grave dug", .screen = 27, .mode = ITEM, .item = ITEM_SHOVEL, .hits = {4},
     .entries = {{158, 2}, {142, READ}}, .itemStep = 3, .calls = {"compose 27", "view"}, .after = {{158, 3}},
     .itemStepAfter = 0, .verbModeAfter = true, .heldTaken = true},
    {.what = "the pickax before the inscription", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX,
     .hits = {4}, .calls = {"text S30 5", "end"}},
    {.what = "the pickax on the stone", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX, .hits = {4, 7},
     .entries = {{142, READ}}, .calls = {"text S36 6", "score 1"}, .itemStepAfter = 1},
    {.what = "a hole in the stone", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX, .hits = {4},
     .entries = {{142, READ}}, .itemStep = 1, .calls = {"text S37 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the stone broken open", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX, .hits = {4},
     .entries = {{142, READ}, {158, 1}, {146, GOLD_TAKEN}}, .itemStep = 2, .calls = {"compose 27", "view"},
     .after = {{158, 2}}, .itemStepAfter = 0, .verbModeAfter = true, .heldTaken = true},
    // The gold in the mine cave comes only from this pickax: while it is
    // still there, the pickax stays with the hero.
    {.what = "the stone broken open before the gold", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX,
     .hits = {4}, .entries = {{142, READ}, {158, 1}, {146, 2}}, .itemStep = 2, .calls = {"compose 27", "view"},
     .after = {{158, 2}}, .itemStepAfter = 0, .verbModeAfter = true, .heldTaken = false},
    {.what = "the stone broken open, the gold untouched", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX,
     .hits = {4}, .entries = {{142, READ}}, .itemStep = 2, .calls = {"compose 27", "view"}, .after = {{158, 2}},
     .itemStepAfter = 0, .verbModeAfter = true, .heldTaken = false},
    // Kept, it breaks no stone twice: on the broken, dug or emptied grave it
    // is of no use, and the grave stays as it is.
    {.what = "the kept pickax on the broken stone", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX,
     .hits = {4}, .entries = {{142, READ}, {158, 2}}, .calls = {"remark 3"}, .after = {{158, 2}}, .itemStepAfter = 0},
    {.what = "the kept pickax on the dug grave", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX,
     .hits = {4}, .entries = {{142, READ}, {158, 3}}, .calls = {"remark 3"}, .after = {{158, 3}}, .itemStepAfter = 0},
    {.what = "the kept pickax on the found crystal", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX,
     .hits = {4}, .entries = {{142, READ}, {158, 4}}, .calls = {"remark 3"}, .after = {{158, 4}}, .itemStepAfter = 0},
    {.what = "the chisel before the inscription", .screen = 27, .mode = ITEM, .item = ITEM_HAMMER_CHISEL,
     .hits = {4}, .calls = {"text S30 5", "end"}},
    {.what = "the chisel after it", .screen = 27, .mode = ITEM, .item = ITEM_HAMMER_CHISEL, .hits = {4},
     .entries = {{142, READ}}, .calls = {"text S38 6", "end"}},
    {.what = "dynamite on the named grave", .screen = 27, .mode = ITEM, .item = ITEM_DRY_DYNAMITE, .hits = {4},
     .calls = {"text S39 6", "end"}},
    {.what = "dynamite on the princess", .screen = 27, .mode = ITEM, .item = ITEM_DRY_DYNAMITE, .hits = {5},
     .calls = {"text S39 6", "end"}},
    {.what = "dynamite on granddad", .screen = 27, .mode = ITEM, .item = ITEM_DRY_DYNAMITE, .hits = {6},
     .calls = {"text S39 6", "end"}},
    {.what = "dynamite on the dog", .screen = 27, .mode = ITEM, .item = ITEM_DRY_DYNAMITE, .hits = {7},
     .calls = {"text S39 6", "end"}},
    {.what = "the pickax on the princess before", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX,
     .hits = {5}, .calls = {"text S30 5", "end"}},
    {.what = "the pickax on granddad after", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX, .hits = {6},
     .entries = {{142, READ}}, .calls = {"text S40 6", "end"}},
    {.what = "the pickax on the dog after", .screen = 27, .mode = ITEM, .item = ITEM_MENDED_PICKAX, .hits = {7},
     .entries = {{142, READ}}, .calls = {"text S40 6", "end"}},
    {.what = "the dynamite on the trees", .screen = 27, .mode = ITEM, .item = ITEM_DRY_DYNAMITE, .hits = {8},
     .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = 27, .mode = ITEM, .item = ITEM_STONES, .hits = {HERO},
     .calls = {"self 59"}},
    {.what = "the empty hand", .screen = 27, .mode = ITEM, .item = 0, .hits = {4}, .calls = {"text M52 3", "end"}},
    {.what = "a combination", .screen = 27, .mode = COMBINE, .item = ITEM_STICK, .hits = {}, .calls = {"combine 43"}},
};

// ---------------------------------------------------------------- screen 28

const Row INNER_ROWS[] = {
    {.what = "the hero", .screen = 28, .verb = LOOK, .hits = {HERO, 9}, .calls = {"text S0 4", "end"}},
    {.what = "the hero used", .screen = 28, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the exit looked at", .screen = 28, .verb = LOOK, .hits = {1}, .calls = {"text M60 6", "end"}},
    {.what = "back to the cemetery", .screen = 28, .hits = {1}, .calls = GoTo(27)},
    {.what = "the flowers first", .screen = 28, .verb = LOOK, .hits = {2}, .calls = {"text S1 6", "score 1", "end"},
     .after = {{149, 1}}},
    {.what = "the flowers again", .screen = 28, .verb = LOOK, .hits = {2}, .entries = {{149, 1}},
     .calls = {"text S1 6", "end"}},
    {.what = "the flowers without insects", .screen = 28, .verb = LOOK, .hits = {2}, .entries = {{149, 2}},
     .calls = {"text S2 4", "end"}},
    {.what = "the flowers while picking", .screen = 28, .verb = LOOK, .hits = {2}, .entries = {{149, 3}},
     .calls = {"remark 1"}},
    {.what = "the flowers after the picking", .screen = 28, .verb = LOOK, .hits = {2}, .entries = {{149, 4}},
     .calls = {"text S2 4", "end"}},
    {.what = "the insects asked", .screen = 28, .hits = {2}, .calls = {"ask S3 S4 S5 S6 S7"}},
    {.what = "what they do", .screen = 28, .hits = {2}, .answer = 1, .calls = {"speaker S8 S9 6", "end"}},
    {.what = "the threat", .screen = 28, .hits = {2}, .answer = 2, .calls = {"speaker S8 S10 6", "end"}},
    {.what = "tidy", .screen = 28, .hits = {2}, .answer = 3, .calls = {"speaker S8 S11 5", "end"}},
    {.what = "the bluff", .screen = 28, .hits = {2}, .answer = 4, .calls = {"speaker S8 S12 5", "end"}},
    {.what = "a flower picked", .screen = 28, .hits = {2}, .entries = {{149, 2}}, .calls = {"text S13 4", "score 2"},
     .after = {{149, 3}}},
    {.what = "the flower given", .screen = 28, .hits = {2}, .entries = {{149, 3}},
     .calls = Give(28, ITEM_BLUE_FLOWER), .after = {{149, 4}}},
    {.what = "one flower is enough", .screen = 28, .hits = {2}, .entries = {{149, 4}},
     .calls = {"text S14 5", "end"}},
    {.what = "the flowers past their values", .screen = 28, .hits = {2}, .entries = {{149, 5}},
     .calls = {"remark 0"}},
    {.what = "the frog first", .screen = 28, .verb = LOOK, .hits = {3, 9}, .calls = {"text S15 5", "score 1", "end"},
     .after = {{150, 1}}},
    {.what = "the frog after its talk", .screen = 28, .verb = LOOK, .hits = {3}, .entries = {{150, 4}},
     .calls = {"text S15 5", "end"}},
    {.what = "the frog after the first kiss", .screen = 28, .verb = LOOK, .hits = {3}, .entries = {{150, 8}},
     .calls = {"text S15 5", "end"}},
    {.what = "the frog during its talk", .screen = 28, .verb = LOOK, .hits = {3}, .entries = {{150, 2}},
     .calls = {"remark 1"}},
    {.what = "the frog during the second kiss", .screen = 28, .verb = LOOK, .hits = {3}, .entries = {{150, 11}},
     .calls = {"remark 1"}},
    {.what = "a kiss, please", .screen = 28, .hits = {3}, .entries = {{150, 1}},
     .calls = {"speaker S16 S17 5", "score 1"}, .after = {{150, 2}}},
    {.what = "a princess promised", .screen = 28, .hits = {3}, .entries = {{150, 2}},
     .calls = {"speaker S16 S18 6", "score 1"}, .after = {{150, 3}}},
    {.what = "disgusting", .screen = 28, .hits = {3}, .entries = {{150, 3}},
     .calls = {"speaker S19 S20 5", "score 1", "end"}, .after = {{150, 4}}},
    {.what = "the frog asked", .screen = 28, .hits = {3}, .entries = {{150, 4}}, .calls = {"ask S21 S22 S23 S24"}},
    {.what = "a princess, it claims", .screen = 28, .hits = {3}, .entries = {{150, 4}}, .answer = 1,
     .calls = {"speaker S16 S25 6"}, .after = {{150, 5}}},
    {.what = "not without a kiss", .screen = 28, .hits = {3}, .entries = {{150, 4}}, .answer = 2,
     .calls = {"speaker S16 S26 5", "end"}, .after = {{150, 4}}},
    {.what = "the first kiss", .screen = 28, .hits = {3}, .entries = {{150, 4}}, .answer = 3,
     .calls = {"text S27 5", "score 1"}, .after = {{150, 6}}},
    {.what = "a knight's kiss", .screen = 28, .hits = {3}, .entries = {{150, 5}},
     .calls = {"speaker S16 S28 6", "end"}, .after = {{150, 4}}},
    {.what = "slurp", .screen = 28, .hits = {3}, .entries = {{150, 6}}, .calls = {Sound(SOUND_KISS), "text S29 4", "score 1"},
     .after = {{150, 7}}},
    {.what = "that does not count", .screen = 28, .hits = {3}, .entries = {{150, 7}},
     .calls = {"speaker S16 S30 5", "score 1", "end"}, .after = {{150, 8}}},
    {.what = "the frog asked again", .screen = 28, .hits = {3}, .entries = {{150, 8}}, .calls = {"ask S21 S23 S24"}},
    {.what = "grabbing refused", .screen = 28, .hits = {3}, .entries = {{150, 8}}, .answer = 1,
     .calls = {"speaker S16 S26 5", "end"}, .after = {{150, 8}}},
    {.what = "the passionate kiss", .screen = 28, .hits = {3}, .entries = {{150, 8}}, .answer = 2,
     .calls = {"text S31 6", "score 1"}, .after = {{150, 9}}},
    {.what = "more slurping", .screen = 28, .hits = {3}, .entries = {{150, 9}}, .calls = {Sound(SOUND_KISS), "text S32 4", "score 1"},
     .after = {{150, 10}}},
    {.what = "no princess", .screen = 28, .hits = {3}, .entries = {{150, 10}},
     .calls = {"speaker S19 S33 4", "score 1"}, .after = {{150, 11}}},
    {.what = "the frog mocks", .screen = 28, .hits = {3}, .entries = {{150, 11}},
     .calls = {"speaker S16 S34 6", "score 1"}, .after = {{150, 12}}},
    {.what = "fooled", .screen = 28, .hits = {3}, .entries = {{150, 12}}, .calls = {"text S35 5", "score 1"},
     .after = {{150, 13}}},
    {.what = "pocketed", .screen = 28, .hits = {3}, .entries = {{150, 13}}, .calls = {"text S36 5", "score 1"},
     .after = {{150, 14}}},
    {.what = "the frog given", .screen = 28, .hits = {3}, .entries = {{150, 14}}, .calls = Give(28, ITEM_FROG),
     .after = {{150, 15}}},
    {.what = "the frog gone", .screen = 28, .hits = {3}, .entries = {{150, 15}}, .calls = {"remark 0"}},
    {.what = "the key first", .screen = 28, .verb = LOOK, .hits = {4, 5}, .calls = {"text S37 4", "score 1", "end"},
     .after = {{151, 1}}},
    {.what = "the key gone", .screen = 28, .verb = LOOK, .hits = {4, 5}, .entries = {{151, 2}},
     .calls = {"remark 1"}},
    {.what = "the key tried", .screen = 28, .hits = {4, 5}, .calls = {"speaker S38 S88 5", "end"}},
    {.what = "the key tried once gone", .screen = 28, .hits = {4, 5}, .entries = {{151, 2}}, .calls = {"remark 0"}},
    {.what = "the hawk first", .screen = 28, .verb = LOOK, .hits = {5}, .calls = {"text S39 6", "score 1", "end"},
     .after = {{152, 1}}},
    {.what = "the hawk again", .screen = 28, .verb = LOOK, .hits = {5}, .entries = {{152, 1}},
     .calls = {"text S39 6", "end"}},
    {.what = "the hawk without prey", .screen = 28, .verb = LOOK, .hits = {5}, .entries = {{152, 2}},
     .calls = {"text S40 6", "end"}},
    {.what = "the hawk past its values", .screen = 28, .verb = LOOK, .hits = {5}, .entries = {{152, 3}},
     .calls = {"remark 1"}},
    {.what = "the hawk asked", .screen = 28, .hits = {5}, .calls = {"ask S41 S42 S43 S44"}},
    {.what = "starving", .screen = 28, .hits = {5}, .answer = 1, .calls = {"speaker S38 S45 5", "end"}},
    {.what = "quiet here", .screen = 28, .hits = {5}, .answer = 2, .calls = {"speaker S38 S46 6", "end"}},
    {.what = "its leg", .screen = 28, .hits = {5}, .answer = 3, .calls = {"speaker S38 S47 6", "end"}},
    {.what = "its dinner escaped", .screen = 28, .hits = {5}, .entries = {{152, 2}},
     .calls = {"speaker S38 S48 5", "end"}},
    {.what = "the hawk used past its values", .screen = 28, .hits = {5}, .entries = {{152, 3}},
     .calls = {"remark 0"}},
    {.what = "the shed first", .screen = 28, .verb = LOOK, .hits = {6}, .calls = {"text S49 5", "score 1", "end"},
     .after = {{153, 1}}},
    {.what = "the shed open", .screen = 28, .verb = LOOK, .hits = {6}, .entries = {{153, 2}},
     .calls = {"text S50 4", "end"}},
    {.what = "the shed locked", .screen = 28, .hits = {6}, .entries = {{153, 1}}, .calls = {"text S51 5", "end"}},
    {.what = "the shed empty", .screen = 28, .hits = {6}, .entries = {{153, 2}}, .calls = {"text S52 5", "end"}},
    {.what = "the shed past its values", .screen = 28, .hits = {6}, .entries = {{153, 3}}, .calls = {"remark 0"}},
    {.what = "the door first", .screen = 28, .verb = LOOK, .hits = {7}, .calls = {"text S53 6", "score 1", "end"},
     .after = {{154, 1}}},
    {.what = "the door again", .screen = 28, .verb = LOOK, .hits = {7}, .entries = {{154, 1}},
     .calls = {"text S53 6", "end"}},
    {.what = "the round lock open", .screen = 28, .verb = LOOK, .hits = {7}, .entries = {{154, 2}},
     .calls = {"text S54 5", "end"}},
    {.what = "the triangular lock open", .screen = 28, .verb = LOOK, .hits = {7}, .entries = {{154, 3}},
     .calls = {"text S55 5", "end"}},
    {.what = "both locks open", .screen = 28, .verb = LOOK, .hits = {7}, .entries = {{154, 4}},
     .calls = {"text S56 6", "end"}},
    {.what = "the door opening", .screen = 28, .verb = LOOK, .hits = {7}, .entries = {{154, 5}},
     .calls = {"remark 1"}},
    {.what = "the door open", .screen = 28, .verb = LOOK, .hits = {7}, .entries = {{154, 7}},
     .calls = {"text S57 6", "end"}},
    {.what = "the door locked", .screen = 28, .hits = {7}, .calls = {"text S58 6", "end"}},
    {.what = "one lock open", .screen = 28, .hits = {7}, .entries = {{154, 2}}, .calls = {"text S59 6", "end"}},
    {.what = "the other lock open", .screen = 28, .hits = {7}, .entries = {{154, 3}}, .calls = {"text S59 6", "end"}},
    {.what = "the door opens", .screen = 28, .hits = {7}, .entries = {{154, 4}}, .calls = {"text S60 6", "score 1"},
     .after = {{154, 5}}},
    {.what = "the shovel seen", .screen = 28, .hits = {7}, .entries = {{154, 5}}, .calls = {"text S61 7", "score 1"},
     .after = {{154, 6}}},
    {.what = "the shovel given", .screen = 28, .hits = {7}, .entries = {{154, 6}}, .calls = Give(28, ITEM_SHOVEL),
     .after = {{154, 7}}},
    {.what = "nothing else inside", .screen = 28, .hits = {7}, .entries = {{154, 7}}, .calls = {"text S62 4", "end"}},
    {.what = "the door past its values", .screen = 28, .hits = {7}, .entries = {{154, 8}}, .calls = {"remark 0"}},
    {.what = "the lion's head first", .screen = 28, .verb = LOOK, .hits = {8},
     .calls = {"text S63 6", "score 1", "end"}, .after = {{155, 1}}},
    {.what = "the lion's head used", .screen = 28, .hits = {8}, .calls = {"text S64 4", "end"}},
    {.what = "the pond first", .screen = 28, .verb = LOOK, .hits = {9}, .calls = {"text S65 4", "score 1", "end"},
     .after = {{156, 1}}},
    {.what = "the pond again", .screen = 28, .verb = LOOK, .hits = {9}, .entries = {{156, 1}},
     .calls = {"text S65 4", "end"}},
    {.what = "the pond used", .screen = 28, .hits = {9}, .entries = {{156, 1}}, .calls = {"text S66 5", "end"}},
    {.what = "nothing looked at", .screen = 28, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    {.what = "nothing used", .screen = 28, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the frog at the insects", .screen = 28, .mode = ITEM, .item = ITEM_FROG, .hits = {2},
     .calls = {"speaker S16 S67 6", "end"}},
    {.what = "the frog at the flowers later", .screen = 28, .mode = ITEM, .item = ITEM_FROG, .hits = {2},
     .entries = {{149, 2}}, .calls = {"remark 3"}},
    {.what = "the hen at the insects", .screen = 28, .mode = ITEM, .item = ITEM_WHITE_HEN, .hits = {2},
     .entries = {{149, 1}}, .calls = {"speaker S68 S69 6", "end"}},
    {.what = "the hen at the flowers later", .screen = 28, .mode = ITEM, .item = ITEM_WHITE_HEN, .hits = {2},
     .entries = {{149, 4}}, .calls = {"remark 3"}},
    {.what = "the wedge pushed in", .screen = 28, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {2},
     .calls = {"text S70 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the insects wonder", .screen = 28, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {2}, .itemStep = 1,
     .calls = {"speaker S8 S71 4", "score 1"}, .itemStepAfter = 2},
    {.what = "the alarm", .screen = 28, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {2}, .itemStep = 2,
     .calls = {Sound(SOUND_BUGS), "speaker S8 S72 6", "score 1"}, .itemStepAfter = 3},
    {.what = "the rag left", .screen = 28, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {2}, .itemStep = 3,
     .calls = {"text S73 6", "score 1"}, .itemStepAfter = 4},
    {.what = "the rag given", .screen = 28, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {2}, .itemStep = 4,
     .calls = Give(28, ITEM_CLOTH), .after = {{149, 2}}, .itemStepAfter = 0, .verbModeAfter = true,
     .heldTaken = true},
    {.what = "the torch at the hawk", .screen = 28, .mode = ITEM, .item = ITEM_LIT_TORCH, .hits = {5},
     .calls = {"text S74 5", "end"}},
    {.what = "the flints at the key", .screen = 28, .mode = ITEM, .item = ITEM_FLINTS, .hits = {4, 5},
     .calls = {"text S74 5", "end"}},
    {.what = "the frog for the hawk", .screen = 28, .mode = ITEM, .item = ITEM_FROG, .hits = {5},
     .calls = {"speaker S38 S75 5"}, .itemStepAfter = 1},
    {.what = "the hero agrees", .screen = 28, .mode = ITEM, .item = ITEM_FROG, .hits = {4, 5}, .itemStep = 1,
     .calls = {"speaker S19 S76 4"}, .itemStepAfter = 2},
    {.what = "the frog stays held", .screen = 28, .mode = ITEM, .item = ITEM_FROG, .hits = {5}, .itemStep = 2,
     .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the hen for the hawk", .screen = 28, .mode = ITEM, .item = ITEM_WHITE_HEN, .hits = {5},
     .calls = {"speaker S38 S77 5", "score 1"}, .itemStepAfter = 1},
    {.what = "the hawk strikes", .screen = 28, .mode = ITEM, .item = ITEM_WHITE_HEN, .hits = {5}, .itemStep = 1,
     .calls = {"text S78 8", "score 1"}, .itemStepAfter = 2},
    {.what = "the key falls loose", .screen = 28, .mode = ITEM, .item = ITEM_WHITE_HEN, .hits = {4, 5},
     .itemStep = 2, .calls = {"text S79 6", "score 1"}, .itemStepAfter = 3},
    {.what = "the key given", .screen = 28, .mode = ITEM, .item = ITEM_WHITE_HEN, .hits = {4, 5}, .itemStep = 3,
     .calls = Give(28, ITEM_SHED_KEY), .after = {{151, 2}, {152, 2}}, .itemStepAfter = 0, .verbModeAfter = true,
     .heldTaken = true},
    {.what = "the little stones in the locks", .screen = 28, .mode = ITEM, .item = ITEM_STONES, .hits = {7},
     .calls = {"text S80 5", "end"}},
    {.what = "the torch at the shed", .screen = 28, .mode = ITEM, .item = ITEM_LIT_TORCH, .hits = {6},
     .calls = {"text S81 5", "end"}},
    {.what = "the torch at the door", .screen = 28, .mode = ITEM, .item = ITEM_LIT_TORCH, .hits = {7},
     .calls = {"text S81 5", "end"}},
    {.what = "the key fits", .screen = 28, .mode = ITEM, .item = ITEM_SHED_KEY, .hits = {6},
     .calls = {"text S82 6", "score 1"}, .itemStepAfter = 1},
    {.what = "hammer and chisel inside", .screen = 28, .mode = ITEM, .item = ITEM_SHED_KEY, .hits = {6},
     .itemStep = 1, .calls = {"text S83 6", "score 1"}, .itemStepAfter = 2},
    {.what = "hammer and chisel given", .screen = 28, .mode = ITEM, .item = ITEM_SHED_KEY, .hits = {6},
     .itemStep = 2, .calls = Give(28, ITEM_HAMMER_CHISEL), .after = {{153, 2}}, .itemStepAfter = 0,
     .verbModeAfter = true, .heldTaken = true},
    {.what = "the key in the odd locks", .screen = 28, .mode = ITEM, .item = ITEM_SHED_KEY, .hits = {7},
     .calls = {"text S84 5", "end"}},
    {.what = "the triangle fits", .screen = 28, .mode = ITEM, .item = ITEM_TRIANGULAR_STONE, .hits = {7},
     .calls = {"text S86 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the triangle first", .screen = 28, .mode = ITEM, .item = ITEM_TRIANGULAR_STONE, .hits = {7},
     .entries = {{154, 1}}, .itemStep = 1, .calls = {"compose 28", "view"}, .after = {{154, 3}}, .itemStepAfter = 0,
     .verbModeAfter = true, .heldTaken = true},
    {.what = "the triangle second", .screen = 28, .mode = ITEM, .item = ITEM_TRIANGULAR_STONE, .hits = {7},
     .entries = {{154, 2}}, .itemStep = 1, .calls = {"compose 28", "view"}, .after = {{154, 4}}, .heldTaken = true},
    {.what = "the ball fits", .screen = 28, .mode = ITEM, .item = ITEM_STONE_BALL, .hits = {7},
     .calls = {"text S85 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the ball first", .screen = 28, .mode = ITEM, .item = ITEM_STONE_BALL, .hits = {7}, .itemStep = 1,
     .calls = {"compose 28", "view"}, .after = {{154, 2}}, .heldTaken = true},
    {.what = "the ball second", .screen = 28, .mode = ITEM, .item = ITEM_STONE_BALL, .hits = {7},
     .entries = {{154, 3}}, .itemStep = 1, .calls = {"compose 28", "view"}, .after = {{154, 4}}, .heldTaken = true},
    {.what = "the ball into an open door", .screen = 28, .mode = ITEM, .item = ITEM_STONE_BALL, .hits = {7},
     .entries = {{154, 7}}, .itemStep = 1, .calls = {"compose 28", "view"}, .after = {{154, 7}}, .heldTaken = true},
    {.what = "the chisel on the lion", .screen = 28, .mode = ITEM, .item = ITEM_HAMMER_CHISEL, .hits = {8},
     .calls = {"text S87 6", "end"}},
    {.what = "the chisel elsewhere", .screen = 28, .mode = ITEM, .item = ITEM_HAMMER_CHISEL, .hits = {6},
     .calls = {"remark 3"}},
    {.what = "a combination", .screen = 28, .mode = COMBINE, .item = ITEM_FROG, .hits = {}, .calls = {"combine 67"}},
};

// Shared by the two table tests and the two tests written out by hand below. It keeps no state of
// its own: what a run reads and changes lies in the global gameStatus, interactionState and
// timerState and in the recorded calls, so each case has to start from a fresh setup and must not
// lean on the one before it.
class CemeteryRows : public RowTest {
protected:
    // Runs one row under the options common to both screens. It is called in a plain loop, and a
    // fatal assertion inside CheckRow would return from that call alone, so the rows after a
    // failing one still run and one pass reports the broken rows together.
    void Check(const Row& c) {
        // The chapter is fixed here and no row in either table names one, so a step whose point is
        // a change of chapter cannot be told by a row; taking the crystal therefore has its own
        // test. Designated initializers have to follow the order in which the members are
        // declared, here and in the rows, or the code does not compile.
        CheckRow({.chapter = CHAPTER_RED_CRYSTAL, .itemInSlot1 = true, .stickBehind = true,
                  .stepAlwaysChecked = true, .noAutoRun = true},
                 c);
    }
};

// A row is a single run, so a longer action is a chain of rows, each starting where the one before
// it ended. Digging takes four: itemStep 0 shows S33 and leaves 1, 1 shows S34 and leaves 2, 2
// shows S35 and leaves 3, and 3 redraws, moves entry 158 from 2 to 3, returns to step 0 and verb
// mode and uses up the shovel. Where a row of this table lists two hotspots, the answer expected
// is that of the first: {4, 7} with the pickax gives S36 of the grave, not S40 of the dog.
TEST_F(CemeteryRows, TheCemetery) {
    for (const Row& c : CEMETERY_ROWS) Check(c);
}

// Talks are chains over an entry in place of itemStep. The frog's entry 150 stands at 4 while its
// questions are open: answer 1 goes to 5 and the next run back to 4, answer 2 stays at 4, answer 3
// goes on to 6. The answer counts the lines offered, not fixed ones: at 8 the line S22 is dropped,
// so the refusal S26 moves from answer 2 to answer 1 and the kiss from 3 to 2. Changing the lines
// of a question therefore shifts the answers that follow.
TEST_F(CemeteryRows, TheInnerCemetery) {
    for (const Row& c : INNER_ROWS) Check(c);
}

// The crystal taken from the grave: chapter 7 whatever it was before, and
// the shield screen entered to run at once.
TEST_F(CemeteryRows, TheCrystalSetsChapterSevenAndEntersTheShieldScreen) {
    // Two different starting chapters with one expected result show that the script sets the
    // chapter outright. A script that merely counted up from the current chapter could satisfy one
    // of the passes but not both.
    for (int16_t chapter : {CHAPTER_RED_CRYSTAL, CHAPTER_GREEN_CRYSTAL}) {
        // The framework has already called SetUp once before the body; calling it again gives each
        // chapter its own clean start. Without it the second pass would find the calls of the
        // first still recorded, and the exact comparison with GoTo below would fail. SetUp must
        // therefore stand being run repeatedly with no TearDown in between. Everything set by hand
        // has to come after it.
        SetUp();
        // The screen is given twice, here in the status and again as the first argument of the
        // run. The two are kept equal, as they are in the door test.
        gameStatus.currentScreen = SCREEN_CEMETERY;
        // Replaces the chapter left by SetUp, so it has to follow that call and precede the run.
        gameStatus.chapter = chapter;
        // Picks up where the row "the crystal found" stops: that row goes from 3 to 4, shows S17
        // and scores. At 4 the crystal is in hand and the next Use leaves the screen, which is the
        // step run here.
        gameStatus.objectStates[158] = 4;
        // The same companion value that the digging rows and the row "the crystal found" carry, so
        // the grave is in a state the story can reach: it cannot be broken open or dug before the
        // inscription is read.
        gameStatus.objectStates[142] = READ;
        // The verb matters at this value: looking at the grave with entry 158 at 4 just gives
        // remark 1 and changes nothing. The interaction mode is not set here, so the test relies
        // on SetUp leaving the verb mode in force.
        interactionState.verb = VERB_USE;
        // Names the hotspot that the run is to find under the pointer. The point 7, 9 passed below
        // is the same for the grave here and for the door on the other screen; it is this list
        // that tells the cases apart.
        script_test::hitHotspots = {4};
        // A single run does the whole step, from the chapter to the screen change. The second
        // argument is the item used, 0 because this is a verb and not an item. The run comes
        // straight after SetUp, while the door test, which runs the script several times in a
        // pass, calls BeginScriptRun before each run.
        RunScreenScript(SCREEN_CEMETERY, 0, 7, 9);
        // The whole list is compared, so a further text or score in this step would fail. The
        // point for the crystal belongs to the run before it, where the row expects "score 1";
        // scoring here too would count it twice.
        EXPECT_EQ(Calls(), GoTo(SCREEN_SHIELD));
        // Has to hold in both passes, from the red and from the green chapter alike. It is checked
        // in the status because the list of calls compared above is just that of a screen change
        // and carries nothing about the chapter.
        EXPECT_EQ(gameStatus.chapter, CHAPTER_YELLOW_CRYSTAL);
        // The step has to move the entry on, or another Use of the grave would enter the shield
        // screen again. At 5 the rows expect S13 when looking and S18 when using, with no change
        // of screen, so the step cannot be repeated.
        EXPECT_EQ(gameStatus.objectStates[158], 5);
        // Needs its own check because the calls do not show it: the plain exits in the tables
        // expect the same GoTo list while their options carry noAutoRun. Without the request the
        // shield screen would be entered but its script would not start by itself.
        EXPECT_EQ(timerState.autoRunRequest, 1);
    }
}

// Either stone may go in first; the second opens the door's both locks, and
// the door then opens in three Use steps that give the shovel.
TEST_F(CemeteryRows, BothStonesInEitherOrderOpenTheDoor) {
    // The two orders reach the same end by different values of entry 154. Ball first goes 1, 2, 4;
    // triangle first goes 1, 3, 4. So 2 and 3 record which lock is open, 4 means both, and the
    // second stone must look at the value it finds and not write a fixed one.
    const uint32_t orders[2][2] = {{ITEM_STONE_BALL, ITEM_TRIANGULAR_STONE}, {ITEM_TRIANGULAR_STONE, ITEM_STONE_BALL}};
    // The reference is needed: taken by value, the inner array would decay to a pointer, and the
    // range loop over its two stones would not compile.
    for (const auto& order : orders) {
        // The first order ends with the door at 7, the verb set to Use and the calls of the last
        // three runs recorded. A fresh setup keeps these out of the second order, so a failure
        // there is its own.
        SetUp();
        // Stays the same for the seven runs of a pass, four with stones and three with Use, since
        // none of these steps leaves the screen.
        gameStatus.currentScreen = SCREEN_INNER_CEMETERY;
        // Starts at 1, the value left by the first look at the door. The rows start the ball from
        // an entry they do not name and the triangle from 1; here both begin at 1, so the order of
        // the stones is the single difference between the passes.
        gameStatus.objectStates[154] = 1;
        // Set once, outside the inner loops, and expected to last for the whole pass: the stones
        // and the later Use runs all aim at the door. Setting it before SetUp instead would risk
        // losing it.
        script_test::hitHotspots = {7};
        // The second stone starts from whatever the first one left in entry 154, which is not
        // touched between them. That carried value is what the rows, each with its entry written
        // in, cannot show.
        for (uint32_t stone : order) {
            // A stone takes two runs. The first shows the text, S85 for the ball or S86 for the
            // triangle, scores 2 and leaves itemStep at 1; the second redraws the screen, changes
            // entry 154, uses up the stone and returns to step 0. The step has to survive from one
            // run to the next, so it must not be reset inside this loop.
            for (int run = 0; run < 2; ++run) {
                // The second run of a stone uses up the held item, so the slot has to be filled
                // again before the next stone. In the second run of the same stone this writes
                // back the value already there, which does no harm because the stone is taken only
                // at the end of that run.
                gameStatus.inventory[1] = stone;
                // Must name the slot filled just above, since the held item is known by its slot
                // and not by its number. With the two out of step, the run would take the wrong
                // item away.
                interactionState.heldItemSlot = 1;
                // Set again before each run because a finished stone puts the interaction back
                // into verb mode. Set once before the loops, it would be lost after the first
                // stone, and the second would no longer be handled as an item.
                interactionState.interactionMode = INTERACTION_USE_ITEM;
                // Comes after the inventory and the interaction are in place and directly before
                // the script, so each pass of the loop counts as a run of its own. It leaves
                // itemStep as it is, or the second run would show the stone's text again and the
                // lock would never open.
                BeginScriptRun();
                // The item passed is the same stone that lies in the held slot, so the argument
                // and the inventory agree. The Use runs further down pass 0 in this place.
                RunScreenScript(SCREEN_INNER_CEMETERY, stone, 7, 9);
            }
        }
        // This is the value that matters for what follows: with one lock open, at 2 or 3, using
        // the door gives S59 and leads nowhere, and at 4 it starts to open with S60. The value
        // between the stones is left to the rows.
        EXPECT_EQ(gameStatus.objectStates[154], 4);
        // The loop above sets the item mode before its last run, so finding the verb mode here
        // shows that the script itself switched back. The Use runs below depend on it, as they set
        // the verb but not the mode.
        EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB);
        // The stones have left eight calls, four each: text, "score 2", "compose 28" and "view".
        // Their texts come in a different order in the two passes, so dropping them here lets one
        // expected list serve both.
        Calls().clear();
        // Needed for the door to open: a look at it with entry 154 at 4 would show S56 and leave
        // the entry where it is.
        interactionState.verb = VERB_USE;
        // Three runs take entry 154 from 4 to 5, 6 and 7, one value each. A fourth would find the
        // shed already emptied and add S62 and "end" to the calls, so the count has to match the
        // list below.
        for (int run = 0; run < 3; ++run) {
            // Starts a new run but leaves the recorded calls alone; the list below holds those of
            // the three runs one after another.
            BeginScriptRun();
            // Nothing is set between these runs. The progress lies in entry 154 alone, and
            // itemStep, which carries the stones, plays no part when a verb is used.
            RunScreenScript(SCREEN_INNER_CEMETERY, 0, 7, 9);
        }
        // The last of the three runs both gives the shovel and sets 7. If the entry stayed at 6,
        // the next Use would give the shovel a second time; at 7 the rows expect S62 and nothing
        // given.
        EXPECT_EQ(gameStatus.objectStates[154], 7);
        // Two calls from the run at 4, two from the run at 5 and four from the run at 6. The row
        // "the shovel given" expects the last four through Give(28, ITEM_SHOVEL); here they are
        // written out, so a change in that helper shows up as a failure. There is no "end" among
        // them, as there is none in the rows for these three steps.
        const std::vector<std::string> expected = {"text S60 6", "score 1",    "text S61 7", "score 1",
                                                   "compose 28", "view",       "give 4",     "strip"};
        // Compares order as well as content, so a text that came after its score, or a redraw that
        // followed the giving of the shovel, would fail. Because it is a non-fatal check, the
        // other order is still run when this one fails.
        EXPECT_EQ(Calls(), expected);
    }
}

}  // namespace
