// The rows of the town end, the mine entrance and the mine cave, one run
// each, against the recorders: what the run shows, scores, gives and enters,
// and the progress, the player marker and the interaction it leaves behind.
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

// One row describes a single script run: what is set up beforehand, which hotspots count as hit,
// and what must hold afterwards. The tables fill it with designated initializers, which have to
// follow the order of declaration, so a new field belongs where its position keeps the existing
// rows valid. The defaults make the shortest row a "use" tap with no item in hand and no pending
// answer, starting at step 0.
struct Row {
    // Printed with each failed check. A whole table runs inside one test, so this text is what
    // tells its rows apart. Some texts, such as "the hero", recur in several tables, and there the
    // test name tells which screen is meant.
    const char* what;
    // Goes both into the game status and to the script runner. The expected calls name the screen
    // separately, as in Redraw(31) or Give(31, ...), so a row copied to another screen needs both
    // places changed.
    uint32_t screen;
    // Decides whether the item reaches the script: in VERB mode the run gets 0 in its place, in
    // ITEM and COMBINE mode it gets the row's item.
    uint32_t mode = VERB;
    // Left out, it means USE, so looking has to be asked for. The difference shows even when
    // nothing is hit: looking then expects "remark 1" and using expects "remark 0". Item rows
    // leave it at USE, and a tap without a reply there expects "remark 3".
    uint32_t verb = USE;
    // The item in hand. In ITEM mode 0 is a case of its own, the empty hand, which expects the
    // text M52.
    uint32_t item = 0;
    // Hotspot numbers that are to count as hit in this run. Several together test which one the
    // script prefers: on screen 31 the hits 3, 4 and 9 give the bucket's text S1, the hits 4 and 9
    // the cow's S10, and 9 alone the farm's S55. The order in the list carries no meaning, because
    // the numbers are turned into a set.
    std::vector<int> hits;
    // Progress values before the run, by entry number. Entries left out keep what the fixture's
    // setup gives them, and the rows count on that being 0: "no strangers" sets nothing and still
    // expects entry 132 to be 0 afterwards.
    std::map<int, int> entries = {};
    // The step at which an item sequence is resumed. A sequence of several runs is covered by one
    // row per step, each starting directly at its own step, so no row needs the run before it.
    int16_t itemStep = 0;
    // The choice made in a question asked by an earlier run. It counts the choices as they were
    // offered, not fixed lines: the cow with flies offers four and its joke is answer 4, while the
    // cow rid of them is asked without S14, so the same joke (S19) is answer 3.
    int16_t answer = CHOICE_NONE;
    // The complete record expected, in order. An empty list is a check too and demands that the
    // run calls nothing that is recorded, as in "a one-line reply inside a sequence".
    std::vector<std::string> calls = {};
    // Progress values after the run. Only the entries listed are compared, so a row that has to
    // prove that a value stays put must name it: the cloth torch used before the oil is there
    // starts with 131 at 3 and lists 3 again.
    std::map<int, int> after = {};
    // With UNCHANGED the step is not compared at all, so the default does not prove that it stayed
    // the same. To require that a sequence is finished, a row has to state 0.
    int itemStepAfter = UNCHANGED;
    // False leaves the mode unchecked; it does not demand that the item mode is still on. The rows
    // that set it all start in ITEM mode, so a pass means that the run itself switched back.
    bool verbModeAfter = false;   // the interaction back in the verb mode
};

// The record of a plain reply: Text("S0", 4) stands for "text S0 4" followed by "end". It does not
// fit a reply that also scores, where "score" comes between the two, nor one that leads on to a
// further run: the frog's first step on the cow expects "text S59 7" and "score 1" without an
// "end", and such rows write their list out.
std::vector<std::string> Text(const std::string& slot, int time) { return {"text " + slot + " " + std::to_string(time), "end"}; }

// The record of a run that puts a change on the screen without saying anything: Redraw(31) stands
// for "compose 31" and "view", with no text, score or "end". It mostly closes an item sequence.
// The exception is the mill, where using it with entry 131 at 3 redraws and moves the entry to 4.
std::vector<std::string> Redraw(int screen) { return {"compose " + std::to_string(screen), "view"}; }

// ---------------------------------------------------------------- screen 31

const Row TOWN_END_ROWS[] = {
    {.what = "the hero", .screen = 31, .verb = LOOK, .hits = {HERO, 9}, .calls = Text("S0", 4)},
    {.what = "the hero used", .screen = 31, .hits = {HERO}, .calls = Text("M61", 4)},
    {.what = "the way to the centre looked at", .screen = 31, .verb = LOOK, .hits = {1}, .calls = Text("M60", 6)},
    {.what = "to the town centre", .screen = 31, .hits = {1}, .calls = GoTo(30)},
    {.what = "the way to the map looked at", .screen = 31, .verb = LOOK, .hits = {2}, .calls = Text("M60", 6)},
    {.what = "to the kingdom map", .screen = 31, .hits = {2}, .calls = GoTo(17)},
    {.what = "the bucket first", .screen = 31, .verb = LOOK, .hits = {3, 4, 9}, .calls = {"text S1 5", "score 1", "end"},
     .after = {{128, 1}}},
    {.what = "the bucket again", .screen = 31, .verb = LOOK, .hits = {3, 4}, .entries = {{128, 1}},
     .calls = Text("S1", 5)},
    {.what = "the bucket gone", .screen = 31, .verb = LOOK, .hits = {3, 4}, .entries = {{128, 3}}, .calls = {"remark 1"}},
    {.what = "the bucket asked for", .screen = 31, .hits = {3, 4}, .calls = {"ask S2 S3 S4"}},
    {.what = "the cow with flies forbids it", .screen = 31, .hits = {3, 4}, .answer = 1,
     .calls = {"speaker S5 S6 6", "end"}, .after = {{128, 0}}},
    {.what = "the cow rid of its flies lets it go", .screen = 31, .hits = {3, 4}, .entries = {{129, 2}, {128, 1}},
     .answer = 1, .calls = {"speaker S5 S7 6", "score 2"}, .after = {{128, 2}}},
    {.what = "the hero declines", .screen = 31, .hits = {3}, .entries = {{129, 2}}, .answer = 2,
     .calls = {"speaker S8 S9 4", "end"}, .after = {{128, 0}}},
    {.what = "the bucket given", .screen = 31, .hits = {3, 4}, .entries = {{128, 2}}, .calls = Give(31, ITEM_COW_BUCKET),
     .after = {{128, 3}}},
    {.what = "the bucket used once gone", .screen = 31, .hits = {3, 4}, .entries = {{128, 3}}, .calls = {"remark 0"}},
    {.what = "the cow first", .screen = 31, .verb = LOOK, .hits = {4, 9}, .calls = {"text S10 4", "score 1", "end"},
     .after = {{129, 1}}},
    {.what = "the cow rid of its flies looked at", .screen = 31, .verb = LOOK, .hits = {4}, .entries = {{129, 2}},
     .calls = Text("S10", 4)},
    {.what = "the cow past its values", .screen = 31, .verb = LOOK, .hits = {4}, .entries = {{129, 3}},
     .calls = {"remark 1"}},
    {.what = "the cow asked", .screen = 31, .hits = {4}, .calls = {"ask S11 S12 S13 S14 S15"}},
    {.what = "the cow's lines", .screen = 31, .hits = {4}, .answer = 1, .calls = {"speaker S5 S16 6", "end"}},
    {.what = "the farmer milks", .screen = 31, .hits = {4}, .answer = 2, .calls = {"speaker S5 S17 7", "end"}},
    {.what = "insect repellent", .screen = 31, .hits = {4}, .answer = 3, .calls = {"speaker S5 S18 5", "end"}},
    {.what = "the joke mocked", .screen = 31, .hits = {4}, .answer = 4, .calls = {"speaker S5 S19 4", "end"}},
    {.what = "the rid cow asked", .screen = 31, .hits = {4}, .entries = {{129, 2}}, .calls = {"ask S11 S12 S13 S15"}},
    {.what = "the rid cow's lines", .screen = 31, .hits = {4}, .entries = {{129, 2}}, .answer = 1,
     .calls = {"speaker S5 S16 6", "end"}},
    {.what = "the rid cow milked", .screen = 31, .hits = {4}, .entries = {{129, 2}}, .answer = 2,
     .calls = {"speaker S5 S17 7", "end"}},
    {.what = "the rid cow's joke", .screen = 31, .hits = {4}, .entries = {{129, 2}}, .answer = 3,
     .calls = {"speaker S5 S19 4", "end"}},
    {.what = "the cow used past its values", .screen = 31, .hits = {4}, .entries = {{129, 3}}, .calls = {"remark 0"}},
    {.what = "the dung heap first", .screen = 31, .verb = LOOK, .hits = {5}, .calls = {"text S20 5", "score 1", "end"}},
    {.what = "the dung heap used", .screen = 31, .hits = {5}, .entries = {{130, 1}}, .calls = Text("S21", 5)},
    {.what = "the dung heap past", .screen = 31, .hits = {5}, .entries = {{130, 2}}, .calls = {"remark 0"}},
    {.what = "the mill first", .screen = 31, .verb = LOOK, .hits = {6}, .calls = {"text S22 4", "score 1", "end"}},
    {.what = "the mill with the flower", .screen = 31, .verb = LOOK, .hits = {6}, .entries = {{131, 2}},
     .calls = Text("S22", 4)},
    {.what = "the mill with the oil", .screen = 31, .verb = LOOK, .hits = {6}, .entries = {{131, 4}},
     .calls = Text("S23", 5)},
    {.what = "the mill grinding", .screen = 31, .verb = LOOK, .hits = {6}, .entries = {{131, 3}}, .calls = {"remark 1"}},
    {.what = "the mill asked", .screen = 31, .hits = {6}, .calls = {"ask S24 S25 S26 S27"}},
    {.what = "the empty mill turned", .screen = 31, .hits = {6}, .answer = 1, .calls = Text("S28", 5)},
    {.what = "the container pulled", .screen = 31, .hits = {6}, .answer = 2, .calls = Text("S29", 5)},
    {.what = "the mill left", .screen = 31, .hits = {6}, .answer = 3, .calls = Text("S30", 4)},
    {.what = "the mill with the flower asked", .screen = 31, .hits = {6}, .entries = {{131, 2}},
     .calls = {"ask S24 S25 S27"}},
    {.what = "the flower ground", .screen = 31, .hits = {6}, .entries = {{131, 2}}, .answer = 1,
     .calls = {"text S31 7", "score 1"}, .after = {{131, 3}}},
    {.what = "the flower left", .screen = 31, .hits = {6}, .entries = {{131, 2}}, .answer = 2, .calls = Text("S30", 4),
     .after = {{131, 2}}},
    {.what = "the oil in the container", .screen = 31, .hits = {6}, .entries = {{131, 3}}, .calls = Redraw(31),
     .after = {{131, 4}}},
    {.what = "the oil container stuck", .screen = 31, .hits = {6}, .entries = {{131, 4}}, .calls = Text("S32", 6)},
    {.what = "the mill past", .screen = 31, .hits = {6}, .entries = {{131, 5}}, .calls = {"remark 0"}},
    {.what = "the hen first", .screen = 31, .verb = LOOK, .hits = {7, 8}, .calls = {"text S33 4", "score 1", "end"}},
    {.what = "the hen taken", .screen = 31, .verb = LOOK, .hits = {7, 8}, .entries = {{132, 5}}, .calls = {"remark 1"}},
    {.what = "the hen asked", .screen = 31, .hits = {7, 8}, .calls = {"ask S34 S35 S36 S37 S38"}},
    {.what = "the hen on holiday", .screen = 31, .hits = {7}, .answer = 1, .calls = {"speaker S39 S40 6", "end"}},
    {.what = "the hero introduced", .screen = 31, .hits = {7}, .answer = 2,
     .calls = {"speaker S39 S41 5", "score 1", "end"}, .after = {{132, 2}}},
    {.what = "no strangers", .screen = 31, .hits = {7}, .answer = 3, .calls = {"speaker S39 S42 4", "end"},
     .after = {{132, 0}}},
    {.what = "the hen offended", .screen = 31, .hits = {7}, .answer = 4, .calls = {"speaker S39 S45 4", "end"}},
    {.what = "the introduced hen asked", .screen = 31, .hits = {7}, .entries = {{132, 2}},
     .calls = {"ask S34 S35 S37 S38"}},
    {.what = "still on holiday", .screen = 31, .hits = {7}, .entries = {{132, 2}}, .answer = 1,
     .calls = {"speaker S39 S40 6", "end"}},
    {.what = "the hen agrees", .screen = 31, .hits = {7}, .entries = {{132, 2}}, .answer = 2,
     .calls = {"speaker S39 S43 6", "score 1"}, .after = {{132, 3}}},
    {.what = "still offended", .screen = 31, .hits = {7}, .entries = {{132, 2}}, .answer = 3,
     .calls = {"speaker S39 S45 4", "end"}},
    {.what = "food promised", .screen = 31, .hits = {7}, .entries = {{132, 3}}, .calls = {"speaker S8 S44 4", "score 1"},
     .after = {{132, 4}}},
    {.what = "the hen given", .screen = 31, .hits = {7, 8}, .entries = {{132, 4}}, .calls = Give(31, ITEM_WHITE_HEN),
     .after = {{132, 5}}},
    {.what = "the hen gone", .screen = 31, .hits = {7, 8}, .entries = {{132, 5}}, .calls = {"remark 0"}},
    {.what = "the chickens first", .screen = 31, .verb = LOOK, .hits = {8}, .calls = {"text S46 5", "score 1", "end"}},
    {.what = "the chickens asked", .screen = 31, .hits = {8}, .calls = {"ask S47 S48 S49 S50"}},
    {.what = "free range", .screen = 31, .hits = {8}, .answer = 1, .calls = {"speaker S51 S52 6", "end"}},
    {.what = "the fox", .screen = 31, .hits = {8}, .answer = 2, .calls = {"speaker S51 S53 5", "end"}},
    {.what = "the cry", .screen = 31, .hits = {8}, .answer = 3, .calls = {"speaker S51 S54 6", "end"}},
    {.what = "the chickens past", .screen = 31, .hits = {8}, .entries = {{133, 2}}, .calls = {"remark 0"}},
    {.what = "the farm first", .screen = 31, .verb = LOOK, .hits = {9}, .calls = {"text S55 4", "score 1", "end"}},
    {.what = "the farm again", .screen = 31, .verb = LOOK, .hits = {9}, .entries = {{134, 1}}, .calls = Text("S55", 4)},
    {.what = "the farm used", .screen = 31, .hits = {9}, .calls = Text("S56", 5)},
    {.what = "nothing looked at", .screen = 31, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    {.what = "nothing used", .screen = 31, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the hen on the cow", .screen = 31, .mode = ITEM, .item = ITEM_WHITE_HEN, .hits = {4}, .calls = Text("S57", 5)},
    {.what = "the flower on the cow", .screen = 31, .mode = ITEM, .item = ITEM_BLUE_FLOWER, .hits = {4},
     .calls = Text("S58", 6)},
    {.what = "the frog on the cow", .screen = 31, .mode = ITEM, .item = ITEM_FROG, .hits = {4},
     .calls = {"text S59 7", "score 1"}, .itemStepAfter = 1},
    {.what = "the cow thanks", .screen = 31, .mode = ITEM, .item = ITEM_FROG, .hits = {4}, .itemStep = 1,
     .calls = {"speaker S5 S60 7", "score 1"}, .itemStepAfter = 2},
    {.what = "the flies gone", .screen = 31, .mode = ITEM, .item = ITEM_FROG, .hits = {4}, .itemStep = 2,
     .calls = Redraw(31), .after = {{129, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the hen in the mill", .screen = 31, .mode = ITEM, .item = ITEM_WHITE_HEN, .hits = {6},
     .calls = Text("S61", 6)},
    {.what = "the frog in the mill", .screen = 31, .mode = ITEM, .item = ITEM_FROG, .hits = {6}, .calls = Text("S62", 4)},
    {.what = "the flower into the unseen mill", .screen = 31, .mode = ITEM, .item = ITEM_BLUE_FLOWER, .hits = {6},
     .calls = {"text S63 4", "score 2"}, .itemStepAfter = 1},
    {.what = "the flower in the mill", .screen = 31, .mode = ITEM, .item = ITEM_BLUE_FLOWER, .hits = {6}, .itemStep = 1,
     .calls = Redraw(31), .after = {{131, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the torch before the oil", .screen = 31, .mode = ITEM, .item = ITEM_TORCH, .hits = {6},
     .entries = {{131, 2}}, .calls = Text("S64", 4)},
    {.what = "the torch at the oil", .screen = 31, .mode = ITEM, .item = ITEM_TORCH, .hits = {6}, .entries = {{131, 4}},
     .calls = Text("S65", 7)},
    {.what = "the cloth torch before the oil", .screen = 31, .mode = ITEM, .item = ITEM_TORCH_WITH_CLOTH, .hits = {6},
     .entries = {{131, 3}}, .calls = Text("S64", 4), .after = {{131, 3}}},
    {.what = "the cloth soaked", .screen = 31, .mode = ITEM, .item = ITEM_TORCH_WITH_CLOTH, .hits = {6},
     .entries = {{131, 4}}, .calls = {"text S66 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the oiled torch given", .screen = 31, .mode = ITEM, .item = ITEM_TORCH_WITH_CLOTH, .hits = {6},
     .entries = {{131, 4}}, .itemStep = 1, .calls = Give(31, ITEM_OILED_TORCH), .after = {{131, 4}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the oiled torch in the mill", .screen = 31, .mode = ITEM, .item = ITEM_OILED_TORCH, .hits = {6},
     .calls = Text("S67", 5)},
    {.what = "the cloth at the empty container", .screen = 31, .mode = ITEM, .item = ITEM_CLOTH, .hits = {6},
     .calls = Text("S68", 4)},
    {.what = "the cloth at the oil", .screen = 31, .mode = ITEM, .item = ITEM_CLOTH, .hits = {6}, .entries = {{131, 4}},
     .calls = Text("S69", 5)},
    {.what = "the hen in the dung", .screen = 31, .mode = ITEM, .item = ITEM_WHITE_HEN, .hits = {5},
     .calls = Text("S70", 6)},
    {.what = "the wedge in the dung", .screen = 31, .mode = ITEM, .item = ITEM_WOODEN_WEDGE, .hits = {5},
     .calls = {"text S71 5", "score 2"}, .itemStepAfter = 1},
    {.what = "the dung wedge given", .screen = 31, .mode = ITEM, .item = ITEM_WOODEN_WEDGE, .hits = {5}, .itemStep = 1,
     .calls = Give(31, ITEM_DUNG_WEDGE), .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the dung wedge at the cow", .screen = 31, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {4},
     .calls = {"speaker S5 S72 5", "end"}},
    {.what = "a one-line reply inside a sequence", .screen = 31, .mode = ITEM, .item = ITEM_OILED_TORCH, .hits = {6},
     .itemStep = 1, .calls = {}, .verbModeAfter = true},
    {.what = "an item elsewhere", .screen = 31, .mode = ITEM, .item = ITEM_FROG, .hits = {9}, .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = 31, .mode = ITEM, .item = ITEM_FROG, .hits = {HERO}, .calls = {"self 67"}},
    {.what = "the empty hand", .screen = 31, .mode = ITEM, .item = 0, .hits = {}, .calls = Text("M52", 3)},
    {.what = "a combination", .screen = 31, .mode = COMBINE, .item = ITEM_FROG, .hits = {}, .calls = {"combine 67"}},
};

// ---------------------------------------------------------------- screen 32

const Row ENTRANCE_ROWS[] = {
    {.what = "the hero", .screen = 32, .verb = LOOK, .hits = {HERO, 5}, .calls = Text("S0", 4)},
    {.what = "the hero used", .screen = 32, .hits = {HERO}, .calls = Text("M61", 4)},
    {.what = "the way to the map", .screen = 32, .hits = {1, 7}, .calls = GoTo(17)},
    {.what = "the way in while dark", .screen = 32, .hits = {8, 5}, .entries = {{138, 4}}, .calls = Text("S44", 6)},
    {.what = "the way in looked at", .screen = 32, .verb = LOOK, .hits = {8, 5}, .entries = {{138, 5}},
     .calls = Text("M60", 6)},
    {.what = "into the mine", .screen = 32, .hits = {8, 5}, .entries = {{138, 5}}, .calls = GoTo(33)},
    {.what = "the screw first", .screen = 32, .verb = LOOK, .hits = {2, 3}, .calls = {"text S1 4", "score 1", "end"}},
    {.what = "the greased screw", .screen = 32, .verb = LOOK, .hits = {2, 3}, .entries = {{135, 2}},
     .calls = Text("S2", 4)},
    {.what = "the screw's hole", .screen = 32, .verb = LOOK, .hits = {2, 3}, .entries = {{135, 4}}, .calls = Text("S3", 5)},
    {.what = "the screw coming out", .screen = 32, .verb = LOOK, .hits = {2}, .entries = {{135, 3}}, .calls = {"remark 1"}},
    {.what = "the rusty screw asked", .screen = 32, .hits = {2, 3}, .calls = {"ask S4 S5 S6"}},
    {.what = "the rusty screw stuck", .screen = 32, .hits = {2}, .answer = 1, .calls = Text("S7", 6)},
    {.what = "the rusty screw left", .screen = 32, .hits = {2}, .answer = 2, .calls = Text("S9", 4)},
    {.what = "the greased screw out", .screen = 32, .hits = {2}, .entries = {{135, 2}}, .answer = 1,
     .calls = {"text S8 6", "score 2"}, .after = {{135, 3}}},
    {.what = "the greased screw left", .screen = 32, .hits = {2}, .entries = {{135, 2}}, .answer = 2,
     .calls = Text("S9", 4), .after = {{135, 2}}},
    {.what = "the screw given", .screen = 32, .hits = {2, 3}, .entries = {{135, 3}}, .calls = Give(32, ITEM_STEEL_SCREW),
     .after = {{135, 4}}},
    {.what = "the screw gone", .screen = 32, .hits = {2, 3}, .entries = {{135, 4}}, .calls = Text("S10", 5)},
    {.what = "the contraption first", .screen = 32, .verb = LOOK, .hits = {3}, .calls = {"text S11 6", "score 1", "end"}},
    {.what = "the contraption asked", .screen = 32, .hits = {3}, .calls = {"ask S12 S13 S14 S15 S16"}},
    {.what = "the wheel", .screen = 32, .hits = {3}, .answer = 1, .calls = Text("S17", 6)},
    {.what = "the lever", .screen = 32, .hits = {3}, .answer = 2, .calls = Text("S18", 6)},
    {.what = "the box", .screen = 32, .hits = {3}, .answer = 3, .calls = Text("S19", 5)},
    {.what = "the kick", .screen = 32, .hits = {3}, .answer = 4, .calls = Text("S20", 6)},
    {.what = "the stones first", .screen = 32, .verb = LOOK, .hits = {4, 5, 6}, .calls = {"text S21 4", "score 1", "end"},
     .after = {{137, 1}}},
    {.what = "the stones after one", .screen = 32, .verb = LOOK, .hits = {4}, .entries = {{137, 3}},
     .calls = Text("S21", 4)},
    {.what = "the stones after three", .screen = 32, .verb = LOOK, .hits = {4}, .entries = {{137, 7}},
     .calls = Text("S21", 4)},
    {.what = "the stones while taking", .screen = 32, .verb = LOOK, .hits = {4}, .entries = {{137, 4}},
     .calls = {"remark 1"}},
    {.what = "a stone asked for", .screen = 32, .hits = {4, 5}, .calls = {"ask S22 S23 S24"}},
    {.what = "the first stone", .screen = 32, .hits = {4}, .answer = 1, .calls = {"text S25 5", "score 1"},
     .after = {{137, 2}}},
    {.what = "no stone", .screen = 32, .hits = {4}, .answer = 2, .calls = Text("S26", 4), .after = {{137, 0}}},
    {.what = "the first stone given", .screen = 32, .hits = {4}, .entries = {{137, 2}}, .calls = Give(32, ITEM_STONES),
     .after = {{137, 3}}},
    {.what = "the second stone", .screen = 32, .hits = {4}, .entries = {{137, 3}}, .answer = 1,
     .calls = {"text S25 5", "score 1"}, .after = {{137, 4}}},
    {.what = "no second stone", .screen = 32, .hits = {4}, .entries = {{137, 3}}, .answer = 2, .calls = Text("S26", 4),
     .after = {{137, 3}}},
    {.what = "the second stone given", .screen = 32, .hits = {4}, .entries = {{137, 4}}, .calls = Give(32, ITEM_STONES),
     .after = {{137, 5}}},
    {.what = "the third stone", .screen = 32, .hits = {4}, .entries = {{137, 5}}, .answer = 1,
     .calls = {"text S25 5", "score 1"}, .after = {{137, 6}}},
    {.what = "no third stone", .screen = 32, .hits = {4}, .entries = {{137, 5}}, .answer = 2, .calls = Text("S26", 4)},
    {.what = "the third stone given", .screen = 32, .hits = {4}, .entries = {{137, 6}}, .calls = Give(32, ITEM_STONES),
     .after = {{137, 7}}},
    {.what = "three are enough", .screen = 32, .hits = {4}, .entries = {{137, 7}}, .calls = {"speaker S27 S28 5", "end"},
     .after = {{137, 7}}},
    {.what = "the stones past", .screen = 32, .hits = {4}, .entries = {{137, 8}}, .calls = {"remark 0"}},
    {.what = "the entrance first", .screen = 32, .verb = LOOK, .hits = {5, 6}, .calls = {"text S29 6", "score 1", "end"}},
    {.what = "the entrance with dynamite", .screen = 32, .verb = LOOK, .hits = {5}, .entries = {{138, 3}},
     .calls = Text("S30", 5)},
    {.what = "the entrance blown", .screen = 32, .verb = LOOK, .hits = {5}, .entries = {{138, 4}}, .calls = Text("S31", 5)},
    {.what = "the entrance lit", .screen = 32, .verb = LOOK, .hits = {5}, .entries = {{138, 5}}, .calls = Text("S32", 4)},
    {.what = "the entrance butting", .screen = 32, .verb = LOOK, .hits = {5}, .entries = {{138, 2}}, .calls = {"remark 1"}},
    {.what = "the rocks asked", .screen = 32, .hits = {5}, .calls = {"ask S33 S34 S35 S36 S37"}},
    {.what = "no strongman", .screen = 32, .hits = {5}, .answer = 1, .calls = Text("S38", 5)},
    {.what = "too heavy", .screen = 32, .hits = {5}, .answer = 2, .calls = Text("S39", 6)},
    {.what = "the butt chosen", .screen = 32, .hits = {5}, .answer = 3, .calls = {"text S40 6"}, .after = {{138, 2}}},
    {.what = "not that one", .screen = 32, .hits = {5}, .answer = 4, .calls = Text("S42", 4)},
    {.what = "the head broken", .screen = 32, .hits = {5}, .entries = {{138, 2}}, .calls = {"damage 1", "text S41 6", "end"},
     .after = {{138, 1}}},
    {.what = "light the dynamite", .screen = 32, .hits = {5}, .entries = {{138, 3}}, .calls = Text("S43", 5)},
    {.what = "too dark to go in", .screen = 32, .hits = {5}, .entries = {{138, 4}}, .calls = Text("S44", 6)},
    {.what = "by the arrow", .screen = 32, .hits = {5}, .entries = {{138, 5}}, .calls = Text("S45", 4)},
    {.what = "the entrance past", .screen = 32, .hits = {5}, .entries = {{138, 6}}, .calls = {"remark 0"}},
    {.what = "the well first", .screen = 32, .verb = LOOK, .hits = {6}, .calls = {"text S46 4", "score 1", "end"}},
    {.what = "the well with the crank", .screen = 32, .verb = LOOK, .hits = {6}, .entries = {{139, 2}},
     .calls = Text("S47", 5)},
    {.what = "the well with the bucket", .screen = 32, .verb = LOOK, .hits = {6}, .entries = {{139, 3}},
     .calls = Text("S48", 5)},
    {.what = "the well emptied", .screen = 32, .verb = LOOK, .hits = {6}, .entries = {{139, 6}}, .calls = Text("S49", 4)},
    {.what = "the well while winding", .screen = 32, .verb = LOOK, .hits = {6}, .entries = {{139, 4}},
     .calls = {"remark 1"}},
    {.what = "the well asked", .screen = 32, .hits = {6}, .calls = {"ask S50 S51 S52 S53 S54"}},
    {.what = "no coin", .screen = 32, .hits = {6}, .answer = 1, .calls = Text("S55", 4)},
    {.what = "deep", .screen = 32, .hits = {6}, .answer = 2, .calls = Text("S56", 6)},
    {.what = "no diving board", .screen = 32, .hits = {6}, .answer = 3, .calls = Text("S57", 5)},
    {.what = "too dark to see", .screen = 32, .hits = {6}, .answer = 4, .calls = Text("S58", 5)},
    {.what = "the crank without a rope", .screen = 32, .hits = {6}, .entries = {{139, 2}}, .calls = Text("S59", 6)},
    {.what = "the bucket wound up", .screen = 32, .hits = {6}, .entries = {{139, 3}}, .calls = {"text S60 5", "score 1"},
     .after = {{139, 4}}},
    {.what = "dynamite in the bucket", .screen = 32, .hits = {6}, .entries = {{139, 4}}, .calls = {"text S61 6", "score 1"},
     .after = {{139, 5}}},
    {.what = "the wet dynamite given", .screen = 32, .hits = {6}, .entries = {{139, 5}},
     .calls = Give(32, ITEM_WET_DYNAMITE), .after = {{139, 6}}},
    {.what = "nothing else in the well", .screen = 32, .hits = {6}, .entries = {{139, 6}}, .calls = Text("S62", 5)},
    {.what = "the well past", .screen = 32, .hits = {6}, .entries = {{139, 7}}, .calls = {"remark 0"}},
    {.what = "the pothole first", .screen = 32, .verb = LOOK, .hits = {7}, .calls = {"text S63 6", "score 1", "end"}},
    {.what = "the dynamite drying", .screen = 32, .verb = LOOK, .hits = {7}, .entries = {{140, 2}},
     .calls = Text("S64", 5)},
    {.what = "dried under the glass", .screen = 32, .verb = LOOK, .hits = {7}, .entries = {{140, 3}},
     .calls = Text("S65", 6)},
    {.what = "the pothole empty", .screen = 32, .verb = LOOK, .hits = {7}, .entries = {{140, 5}}, .calls = Text("S66", 5)},
    {.what = "the pothole while taking", .screen = 32, .verb = LOOK, .hits = {7}, .entries = {{140, 4}},
     .calls = {"remark 1"}},
    {.what = "the pothole used", .screen = 32, .hits = {7}, .calls = Text("S67", 5)},
    {.what = "never dry like this", .screen = 32, .hits = {7}, .entries = {{140, 2}}, .calls = Text("S68", 6)},
    {.what = "dry, taken carefully", .screen = 32, .hits = {7}, .entries = {{140, 3}}, .calls = {"text S69 7", "score 1"},
     .after = {{140, 4}}},
    {.what = "the dry dynamite given", .screen = 32, .hits = {7}, .entries = {{140, 4}},
     .calls = Give(32, ITEM_DRY_DYNAMITE), .after = {{140, 5}}},
    {.what = "the pothole emptied", .screen = 32, .hits = {7}, .entries = {{140, 5}}, .calls = Text("S70", 4)},
    {.what = "the pothole past", .screen = 32, .hits = {7}, .entries = {{140, 6}}, .calls = {"remark 0"}},
    // Items.
    {.what = "the screw greased", .screen = 32, .mode = ITEM, .item = ITEM_OILED_TORCH, .hits = {2, 3},
     .entries = {{135, 1}}, .calls = {"text S71 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the greasing done, the torch kept", .screen = 32, .mode = ITEM, .item = ITEM_OILED_TORCH, .hits = {2, 3},
     .itemStep = 1, .calls = Redraw(32), .after = {{135, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "enough greasing", .screen = 32, .mode = ITEM, .item = ITEM_OILED_TORCH, .hits = {2}, .entries = {{135, 4}},
     .calls = Text("S72", 4), .after = {{135, 4}}},
    {.what = "the dry cloth on the screw", .screen = 32, .mode = ITEM, .item = ITEM_TORCH_WITH_CLOTH, .hits = {2},
     .calls = Text("S73", 5)},
    {.what = "the rope on the contraption", .screen = 32, .mode = ITEM, .item = ITEM_ROPE, .hits = {3},
     .calls = Text("S74", 4)},
    {.what = "the rope in the well", .screen = 32, .mode = ITEM, .item = ITEM_ROPE, .hits = {6}, .calls = Text("S75", 5)},
    {.what = "the bucket in the well", .screen = 32, .mode = ITEM, .item = ITEM_COW_BUCKET, .hits = {6},
     .calls = Text("S76", 6)},
    {.what = "the water in the well", .screen = 32, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {6},
     .calls = Text("S77", 6)},
    {.what = "the bar on the well", .screen = 32, .mode = ITEM, .item = ITEM_IRON_BAR, .hits = {6},
     .calls = Text("S78", 7)},
    {.what = "the crank on the well", .screen = 32, .mode = ITEM, .item = ITEM_CRANK, .hits = {6},
     .calls = {"text S79 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the crank fitted", .screen = 32, .mode = ITEM, .item = ITEM_CRANK, .hits = {6}, .itemStep = 1,
     .calls = Redraw(32), .after = {{139, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the bucket on the rope, no crank", .screen = 32, .mode = ITEM, .item = ITEM_BUCKET_ON_ROPE, .hits = {6},
     .entries = {{139, 1}}, .calls = Text("S80", 6)},
    {.what = "the bucket on the rope thrown in", .screen = 32, .mode = ITEM, .item = ITEM_BUCKET_ON_ROPE, .hits = {6},
     .entries = {{139, 2}}, .calls = {"text S81 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the bucket lowered", .screen = 32, .mode = ITEM, .item = ITEM_BUCKET_ON_ROPE, .hits = {6},
     .entries = {{139, 2}}, .itemStep = 1, .calls = Redraw(32), .after = {{139, 3}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the dry dynamite in the pothole", .screen = 32, .mode = ITEM, .item = ITEM_DRY_DYNAMITE, .hits = {7},
     .calls = Text("S82", 6)},
    {.what = "the wet dynamite laid", .screen = 32, .mode = ITEM, .item = ITEM_WET_DYNAMITE, .hits = {7},
     .calls = {"text S83 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the wet dynamite drying", .screen = 32, .mode = ITEM, .item = ITEM_WET_DYNAMITE, .hits = {7},
     .itemStep = 1, .calls = Redraw(32), .after = {{140, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the flints at the empty pothole", .screen = 32, .mode = ITEM, .item = ITEM_FLINTS, .hits = {7},
     .entries = {{140, 1}}, .calls = {"remark 3"}},
    {.what = "the flints at the wet dynamite", .screen = 32, .mode = ITEM, .item = ITEM_FLINTS, .hits = {7},
     .entries = {{140, 2}}, .calls = Text("S84", 5)},
    {.what = "the torch at the glass", .screen = 32, .mode = ITEM, .item = ITEM_LIT_TORCH, .hits = {7},
     .entries = {{140, 3}}, .calls = Text("S85", 5)},
    {.what = "the torch at the emptied pothole", .screen = 32, .mode = ITEM, .item = ITEM_LIT_TORCH, .hits = {7},
     .entries = {{140, 5}}, .calls = {"remark 3"}},
    {.what = "the glass too early", .screen = 32, .mode = ITEM, .item = ITEM_BLUE_GLASS, .hits = {7},
     .entries = {{140, 1}}, .calls = Text("S86", 6)},
    {.what = "the glass laid", .screen = 32, .mode = ITEM, .item = ITEM_BLUE_GLASS, .hits = {7}, .entries = {{140, 2}},
     .calls = {"text S87 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the glass on the dynamite", .screen = 32, .mode = ITEM, .item = ITEM_BLUE_GLASS, .hits = {7},
     .entries = {{140, 2}}, .itemStep = 1, .calls = Redraw(32), .after = {{140, 3}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the dry dynamite at the well", .screen = 32, .mode = ITEM, .item = ITEM_DRY_DYNAMITE, .hits = {6, 5},
     .calls = Text("S88", 7)},
    {.what = "the dry dynamite at the rocks", .screen = 32, .mode = ITEM, .item = ITEM_DRY_DYNAMITE, .hits = {5},
     .calls = {"text S89 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the dynamite placed", .screen = 32, .mode = ITEM, .item = ITEM_DRY_DYNAMITE, .hits = {5}, .itemStep = 1,
     .calls = Redraw(32), .after = {{138, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the wet dynamite at the rocks", .screen = 32, .mode = ITEM, .item = ITEM_WET_DYNAMITE, .hits = {5},
     .calls = Text("S90", 6)},
    {.what = "fire at bare rocks", .screen = 32, .mode = ITEM, .item = ITEM_FLINTS, .hits = {5}, .entries = {{138, 1}},
     .calls = Text("S91", 4)},
    {.what = "the fuse lit", .screen = 32, .mode = ITEM, .item = ITEM_FLINTS, .hits = {5}, .entries = {{138, 3}},
     .calls = {"text S92 6", "score 1"}, .itemStepAfter = 1},
    {.what = "sparks in the dark mine", .screen = 32, .mode = ITEM, .item = ITEM_FLINTS, .hits = {5},
     .entries = {{138, 4}}, .calls = Text("S93", 4)},
    {.what = "the torch left in the mine", .screen = 32, .mode = ITEM, .item = ITEM_LIT_TORCH, .hits = {5},
     .entries = {{138, 4}}, .calls = {"text S94 6", "score 2"}, .itemStepAfter = 3},
    {.what = "the blast", .screen = 32, .mode = ITEM, .item = ITEM_LIT_TORCH, .hits = {5}, .entries = {{138, 3}},
     .itemStep = 1, .calls = {"text S95 6", "score 2"}, .itemStepAfter = 2},
    {.what = "after the blast", .screen = 32, .mode = ITEM, .item = ITEM_FLINTS, .hits = {5}, .entries = {{138, 3}},
     .itemStep = 2, .calls = Redraw(32), .after = {{138, 4}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the mine lit", .screen = 32, .mode = ITEM, .item = ITEM_LIT_TORCH, .hits = {5}, .entries = {{138, 4}},
     .itemStep = 3, .calls = Redraw(32), .after = {{138, 5}, {141, 1}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "an item elsewhere", .screen = 32, .mode = ITEM, .item = ITEM_STONES, .hits = {4}, .calls = {"remark 3"}},
    {.what = "the empty hand", .screen = 32, .mode = ITEM, .item = 0, .hits = {}, .calls = Text("M52", 3)},
};

// ---------------------------------------------------------------- screen 33

const Row CAVE_ROWS[] = {
    {.what = "the hero", .screen = 33, .verb = LOOK, .hits = {HERO, 7}, .calls = Text("S0", 5)},
    {.what = "the hero used", .screen = 33, .hits = {HERO}, .calls = Text("M61", 4)},
    {.what = "the way out looked at", .screen = 33, .verb = LOOK, .hits = {1, 7}, .calls = Text("M60", 6)},
    {.what = "back to the entrance", .screen = 33, .hits = {1, 7}, .calls = GoTo(32)},
    {.what = "the stalagmite first", .screen = 33, .verb = LOOK, .hits = {2}, .calls = {"text S1 6", "score 1", "end"},
     .after = {{142, 1}}},
    {.what = "the stalagmite twice", .screen = 33, .verb = LOOK, .hits = {2}, .entries = {{142, 1}},
     .calls = {"text S2 6", "score 1", "end"}, .after = {{142, 2}}},
    {.what = "the writing faded", .screen = 33, .verb = LOOK, .hits = {2}, .entries = {{142, 2}}, .calls = Text("S2", 6)},
    {.what = "the writing cleaned", .screen = 33, .verb = LOOK, .hits = {2}, .entries = {{142, 3}},
     .calls = {"text S3 4", "score 2"}, .after = {{142, 4}}},
    {.what = "the writing read", .screen = 33, .verb = LOOK, .hits = {2}, .entries = {{142, 4}}, .calls = Text("S4", 6)},
    {.what = "the stalagmite past", .screen = 33, .verb = LOOK, .hits = {2}, .entries = {{142, 5}}, .calls = {"remark 1"}},
    {.what = "the stalagmite asked", .screen = 33, .hits = {2}, .entries = {{142, 2}}, .calls = {"ask S5 S6 S7 S8 S9"}},
    {.what = "not a word", .screen = 33, .hits = {2}, .answer = 1, .calls = Text("S10", 6)},
    {.what = "hammer and chisel needed", .screen = 33, .hits = {2}, .answer = 2, .calls = Text("S11", 5)},
    {.what = "a wild guess", .screen = 33, .hits = {2}, .answer = 3, .calls = Text("S12", 5)},
    {.what = "no vandalism", .screen = 33, .hits = {2}, .answer = 4, .calls = Text("S13", 7)},
    {.what = "the cleaned writing used", .screen = 33, .hits = {2}, .entries = {{142, 3}},
     .calls = {"text S14 4", "score 2"}, .after = {{142, 4}}},
    {.what = "the read writing used", .screen = 33, .hits = {2}, .entries = {{142, 4}}, .calls = Text("S4", 6)},
    {.what = "the stalagmite used past", .screen = 33, .hits = {2}, .entries = {{142, 5}}, .calls = {"remark 0"}},
    {.what = "the pothole first", .screen = 33, .verb = LOOK, .hits = {3, 4}, .calls = {"text S15 5", "score 1", "end"}},
    {.what = "the stone in the pothole", .screen = 33, .verb = LOOK, .hits = {3, 4}, .entries = {{143, 2}},
     .calls = Text("S16", 4)},
    {.what = "the stone under the cart", .screen = 33, .verb = LOOK, .hits = {3}, .entries = {{143, 3}},
     .calls = Text("S16", 4)},
    {.what = "the pothole used", .screen = 33, .hits = {3, 4}, .calls = Text("S17", 6)},
    {.what = "the stone stays", .screen = 33, .hits = {3}, .entries = {{143, 3}}, .calls = Text("S18", 4)},
    {.what = "the pothole past", .screen = 33, .hits = {3}, .entries = {{143, 4}}, .calls = {"remark 0"}},
    {.what = "the cart first", .screen = 33, .verb = LOOK, .hits = {4, 7}, .calls = {"text S19 5", "score 1", "end"}},
    {.what = "the cart lifted", .screen = 33, .verb = LOOK, .hits = {4}, .entries = {{144, 3}}, .calls = Text("S20", 4)},
    {.what = "the cart's wheels turning", .screen = 33, .verb = LOOK, .hits = {4}, .entries = {{144, 2}},
     .calls = {"remark 1"}},
    {.what = "the cart asked", .screen = 33, .hits = {4, 7}, .calls = {"ask S21 S22 S23 S24"}},
    {.what = "too heavy", .screen = 33, .hits = {4}, .answer = 1, .calls = Text("S25", 6)},
    {.what = "no budging", .screen = 33, .hits = {4}, .answer = 2, .calls = Text("S26", 6)},
    {.what = "the wheels turned", .screen = 33, .hits = {4}, .answer = 3, .calls = {"text S27 6"}, .after = {{144, 2}}},
    {.what = "the mocking remark", .screen = 33, .hits = {4}, .entries = {{144, 2}}, .calls = Text("S28", 4),
     .after = {{144, 1}}},
    {.what = "nothing more from the cart", .screen = 33, .hits = {4}, .entries = {{144, 3}}, .calls = Text("S29", 4)},
    {.what = "the wood first", .screen = 33, .verb = LOOK, .hits = {5}, .calls = {"text S30 5", "score 1", "end"}},
    {.what = "only rocks left", .screen = 33, .verb = LOOK, .hits = {5}, .entries = {{145, 5}}, .calls = Text("S31", 4)},
    {.what = "the wood loosened, looked at", .screen = 33, .verb = LOOK, .hits = {5}, .entries = {{145, 2}},
     .calls = {"remark 1"}},
    {.what = "the wood asked", .screen = 33, .hits = {5}, .calls = {"ask S32 S33 S34 S35"}},
    {.what = "the rocks stuck", .screen = 33, .hits = {5}, .answer = 1, .calls = Text("S36", 6)},
    {.what = "the rocks loosened", .screen = 33, .hits = {5}, .answer = 2, .calls = {"text S37 5", "score 1", "end"},
     .after = {{145, 2}}},
    {.what = "still stuck", .screen = 33, .hits = {5}, .answer = 3, .calls = Text("S39", 4)},
    {.what = "the loose rocks kicked", .screen = 33, .hits = {5}, .entries = {{145, 2}}, .answer = 1,
     .calls = {"text S40 6", "score 1", "end"}, .after = {{145, 3}}},
    {.what = "loose already", .screen = 33, .hits = {5}, .entries = {{145, 2}}, .answer = 2, .calls = Text("S38", 4)},
    {.what = "stuck while loose", .screen = 33, .hits = {5}, .entries = {{145, 2}}, .answer = 3, .calls = Text("S39", 4)},
    {.what = "kicked already", .screen = 33, .hits = {5}, .entries = {{145, 3}}, .answer = 1, .calls = Text("S41", 5)},
    {.what = "loose and kicked", .screen = 33, .hits = {5}, .entries = {{145, 3}}, .answer = 2, .calls = Text("S38", 4)},
    {.what = "the wood pulled out", .screen = 33, .hits = {5}, .entries = {{145, 3}}, .answer = 3,
     .calls = {"text S42 6", "score 1"}, .after = {{145, 4}}},
    {.what = "the stick given", .screen = 33, .hits = {5}, .entries = {{145, 4}}, .calls = Give(33, ITEM_STICK),
     .after = {{145, 5}}},
    {.what = "do not even think of it", .screen = 33, .hits = {5}, .entries = {{145, 5}}, .calls = Text("S43", 4)},
    {.what = "the gold first", .screen = 33, .verb = LOOK, .hits = {6}, .calls = {"text S44 4", "score 1", "end"}},
    {.what = "the gold taken", .screen = 33, .verb = LOOK, .hits = {6}, .entries = {{146, 3}}, .calls = Text("S45", 5)},
    {.what = "the gold asked", .screen = 33, .hits = {6}, .calls = {"ask S46 S47 S48 S49"}},
    {.what = "bare hands", .screen = 33, .hits = {6}, .answer = 1, .calls = Text("S50", 5)},
    {.what = "the bite chosen", .screen = 33, .hits = {6}, .answer = 2, .calls = {"text S51 5"}, .after = {{146, 2}}},
    {.what = "the kick", .screen = 33, .hits = {6}, .answer = 3, .calls = Text("S53", 5)},
    {.what = "the teeth lost", .screen = 33, .hits = {6}, .entries = {{146, 2}}, .calls = {"damage 1", "text S52 4", "end"},
     .after = {{146, 1}}},
    {.what = "no more gold to find", .screen = 33, .hits = {6}, .entries = {{146, 3}}, .calls = Text("S54", 5)},
    {.what = "the rail first", .screen = 33, .verb = LOOK, .hits = {7}, .calls = {"text S55 6", "score 1", "end"}},
    {.what = "the rail used", .screen = 33, .hits = {7}, .calls = Text("S56", 4)},
    {.what = "the ceiling first", .screen = 33, .verb = LOOK, .hits = {8}, .calls = {"text S57 6", "score 1", "end"}},
    {.what = "the ceiling used", .screen = 33, .hits = {8}, .calls = Text("S58", 5)},
    {.what = "the ceiling past", .screen = 33, .verb = LOOK, .hits = {8}, .entries = {{148, 2}}, .calls = {"remark 1"}},
    // Items.
    {.what = "the pickax head on the writing", .screen = 33, .mode = ITEM, .item = ITEM_PICKAX_HEAD, .hits = {2},
     .calls = Text("S59", 6)},
    {.what = "hammer and chisel on the writing", .screen = 33, .mode = ITEM, .item = ITEM_HAMMER_CHISEL, .hits = {2},
     .calls = {"text S60 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the letters cleaned", .screen = 33, .mode = ITEM, .item = ITEM_HAMMER_CHISEL, .hits = {2}, .itemStep = 1,
     .calls = Redraw(33), .after = {{142, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "a lever without a rest", .screen = 33, .mode = ITEM, .item = ITEM_STICK, .hits = {4},
     .calls = Text("S61", 6)},
    {.what = "the cart levered", .screen = 33, .mode = ITEM, .item = ITEM_MENDED_PICKAX, .hits = {3, 4},
     .entries = {{143, 2}}, .calls = {"text S62 6", "score 1"}, .itemStepAfter = 1},
    {.what = "lifted already", .screen = 33, .mode = ITEM, .item = ITEM_STICK, .hits = {3}, .entries = {{143, 3}},
     .calls = Text("S63", 5)},
    {.what = "the stone under the cart seen", .screen = 33, .mode = ITEM, .item = ITEM_STICK, .hits = {4},
     .entries = {{143, 2}}, .itemStep = 1, .calls = {"text S64 5", "score 1"}, .itemStepAfter = 2},
    {.what = "the triangular stone given, the lever kept", .screen = 33, .mode = ITEM, .item = ITEM_STICK, .hits = {4},
     .entries = {{143, 2}}, .itemStep = 2, .calls = Give(33, ITEM_TRIANGULAR_STONE), .after = {{143, 3}, {144, 3}},
     .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "no digging in the pothole", .screen = 33, .mode = ITEM, .item = ITEM_PICKAX_HEAD, .hits = {3, 4},
     .calls = Text("S65", 4)},
    {.what = "a stone into the pothole", .screen = 33, .mode = ITEM, .item = ITEM_STONES, .hits = {3, 4},
     .calls = {"text S66 4", "score 1"}, .itemStepAfter = 1},
    {.what = "the stone in the pothole", .screen = 33, .mode = ITEM, .item = ITEM_STONES, .hits = {3}, .itemStep = 1,
     .calls = Redraw(33), .after = {{143, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the pickax head on the gold", .screen = 33, .mode = ITEM, .item = ITEM_PICKAX_HEAD, .hits = {6},
     .calls = Text("S67", 6)},
    {.what = "hammer and chisel on the gold", .screen = 33, .mode = ITEM, .item = ITEM_HAMMER_CHISEL, .hits = {6},
     .calls = Text("S68", 5)},
    {.what = "the gold struck", .screen = 33, .mode = ITEM, .item = ITEM_MENDED_PICKAX, .hits = {6},
     .calls = {"text S69 6", "score 1"}, .itemStepAfter = 1},
    {.what = "no more gold for the pickax", .screen = 33, .mode = ITEM, .item = ITEM_MENDED_PICKAX, .hits = {6},
     .entries = {{146, 3}}, .calls = Text("S70", 6)},
    {.what = "the hero cheers", .screen = 33, .mode = ITEM, .item = ITEM_MENDED_PICKAX, .hits = {6}, .itemStep = 1,
     .calls = {"speaker S72 S71 4", "score 1"}, .itemStepAfter = 2},
    {.what = "the gold given, the pickax kept", .screen = 33, .mode = ITEM, .item = ITEM_MENDED_PICKAX, .hits = {6},
     .itemStep = 2, .calls = Give(33, ITEM_GOLD), .after = {{146, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "an item elsewhere", .screen = 33, .mode = ITEM, .item = ITEM_STICK, .hits = {8}, .calls = {"remark 3"}},
};

// Runs the rows of the tables one at a time through Check, each from a fresh state. Longer chains
// are therefore not played through but joined by their values: what one row expects afterwards is
// what the next one starts with. The stones show it: entry 137 goes from 0 to 2 when the first is
// chosen and to 3 when it is given, then by way of 4 and 5 for the second and 6 and 7 for the
// third, and at 7 the hero refuses a fourth.
class MineRows : public ScriptTest {
protected:
    // Resets, fills the state from the row, runs the script once and compares. The checks are
    // EXPECT ones, so a failing row reports all its differences and the remaining rows of the
    // table still run. The state is left as the run made it, which lets a test look at further
    // values once Check has returned.
    void Check(const Row& c) {
        // The test framework calls this once per test, but a test here runs a whole table, so each
        // row needs its own reset. Without it the calls and progress of one row would run into the
        // next. It has to come before the assignments below, which it could otherwise undo.
        SetUp();
        // The status holds the screen as a signed number and the row as an unsigned one, hence the
        // cast. It has to name the same screen as the script started below.
        gameStatus.currentScreen = static_cast<int32_t>(c.screen);
        // The same chapter for all rows of the three screens, so the tables say nothing about how
        // the scripts behave in another one.
        gameStatus.chapter = CHAPTER_RED_CRYSTAL;
        // Enough to survive the rows that expect "damage 1", such as the broken head and the lost
        // teeth: one point off 3 leaves 2, so these runs are about the damage and not about
        // running out of health. The value itself is not compared afterwards; the record is.
        gameStatus.health = 3;
        // A starting point that differs from both places the blast moves the hero to, in x as well
        // as in y. Finding 183 or 111 here later therefore proves that the script wrote it.
        gameStatus.playerX = 100;
        gameStatus.playerY = 100;
        // The item is also owned, not only held, so that a script looking through the inventory
        // finds it. Rows without an item put 0 into the slot. Check does not compare the slot
        // afterwards; a test that cares whether the item was kept has to read it itself, as the
        // blast test does.
        gameStatus.inventory[1] = c.item;
        // Has to follow the reset, and overrides only the entries that are named. A row can set up
        // two objects that depend on each other: with 129 at 2 and 128 at 1 the cow is rid of its
        // flies and the bucket has been seen, which is what it takes to test that the cow now lets
        // it go.
        for (const auto& [entry, value] : c.entries) gameStatus.objectStates[entry] = static_cast<int16_t>(value);
        // Taken from the row as it is, and compared with INTERACTION_VERB after the run where the
        // row asks for it.
        interactionState.interactionMode = c.mode;
        // Set in item and combination rows as well, where it is simply the default USE.
        interactionState.verb = c.verb;
        // Puts the run in the middle of an item sequence. With the frog on the cow, step 0 gives
        // the hero's text, step 1 the cow's thanks, and step 2 redraws and sets entry 129 to 2.
        interactionState.interactionStep = c.itemStep;
        // Stands in for the player's choice. The question and its answer are separate runs: with
        // no answer the script is expected to ask, and with one it is expected to act on it
        // without asking again.
        choiceState.choiceAnswer = c.answer;
        // Replaces the whole set, so no hit of the row before is left over. An empty list means
        // that the tap meets nothing.
        script_test::hitHotspots = std::set<int>(c.hits.begin(), c.hits.end());
        // One call is one turn, and a row never waits for a second one. The item is withheld in
        // VERB mode, so a verb row could name one without turning the run into an item run. The
        // last two arguments are the same for all rows; what is hit is decided by the set above.
        RunScreenScript(c.screen, c.mode == VERB ? 0 : c.item, 7, 9);

        // Compares number, order and wording at once. A call too many fails as surely as a missing
        // one, and so does a score that comes after "end" when the row has it before.
        EXPECT_EQ(Calls(), c.calls) << c.what;
        // More than one entry can be due from a single run: lighting the mine has to set 138 to 5
        // and 141 to 1 together, and lifting the cart has to set both 143 and 144 to 3.
        for (const auto& [entry, value] : c.after) EXPECT_EQ(gameStatus.objectStates[entry], value) << c.what;
        // Rows that do not state a step are let through here without a comparison.
        if (c.itemStepAfter != UNCHANGED) {
            // Steps need not go up by one. At the mine entrance the lit torch jumps from 0 to 3
            // when entry 138 is 4, because steps 1 and 2 belong to the blast, which runs while
            // that entry is 3. Both ways end at 0, so that the next item starts from the
            // beginning.
            EXPECT_EQ(interactionState.interactionStep, c.itemStepAfter) << c.what;
        }
        // Holds for every row without being asked for. These scripts keep their place between runs
        // in the progress entries and in the interaction step, so a run that leaves a screen step
        // behind is an error even where all else fits.
        EXPECT_EQ(gameStatus.screenStep, 0) << c.what;
        // Used by the rows that close an item sequence, and by the one-line reply that meets a
        // step it does not know.
        if (c.verbModeAfter) {
            EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB) << c.what;
        }
        // Applies only to rows that handed in an answer. The script has to use it up: if answer 1
        // for the first stone were still there when entry 137 has reached 3, the next tap would
        // take the second stone without asking.
        if (c.answer != CHOICE_NONE) {
            EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE) << c.what;
        }
    }
};

// The chains of this screen lean on one another. The frog sets entry 129 to 2, and with that the
// answer for the bucket moves 128 to 2 and the next use gives it, leaving 3. The mill goes from 2
// with the flower to 3 when it is ground and to 4 once the oil has run out, and only from 4 does
// the torch with the cloth get soaked; at 3 it still gets the refusal S64. The hen moves on from 2
// through 3 and 4 to 5, one use at a time.
TEST_F(MineRows, TheTownEnd) {
    // The order of the rows is for the reader only; since each is reset, rows can be added or
    // moved freely.
    for (const Row& c : TOWN_END_ROWS) Check(c);
}

// The well is the longest chain here. The crank sets entry 139 to 2, the bucket on the rope sets
// it to 3, and three plain uses then wind it up (4), find the dynamite (5) and give it (6).
// Bringing the bucket while the entry is still 1 expects the refusal S80. Looking at the well
// halfway, at 4, expects "remark 1", as there is no description for the values in between.
TEST_F(MineRows, TheMineEntrance) {
    // The table follows the dynamite on from the well: the pothole's entry 140 goes to 2 when it
    // is laid wet, to 3 under the glass, to 4 when it is taken and to 5 when it is given dry. At
    // the rocks entry 138 then becomes 3 when it is placed, 4 after the blast and 5 with the torch
    // inside.
    for (const Row& c : ENTRANCE_ROWS) Check(c);
}

// Some objects here move on by looking as well. The stalagmite scores on the first and the second
// look, taking entry 142 to 1 and 2. Hammer and chisel set it to 3, and the next look or use reads
// the writing and sets 4. The rocks around the wood have to be dealt with in order: answer 2
// loosens them (145 at 2), answer 1 then kicks them away (3), and only after that does answer 3
// pull the wood out (4). Too early, the same answers give S36 and S39.
TEST_F(MineRows, TheMineCave) {
    // The cart needs the pothole first: with entry 143 at 2 a stick or the mended pickax lifts it
    // in three steps, without the stone both are expected to fail, and at 3 it is lifted already.
    // The bite into the gold takes two runs, 146 going to 2 and, with the damage, back to 1, so
    // the gold can still be struck afterwards.
    for (const Row& c : CAVE_ROWS) Check(c);
}

// The fuse puts the hero behind the well while it burns, and the blast's
// last step puts him back at the screen's start.
TEST_F(MineRows, TheBlastMovesTheHeroBehindTheWellAndBack) {
    // The table lights the fuse with the flints and this row does it with the lit torch, so both
    // are covered as a way to start the blast. The marker has to be read before the next Check,
    // which would put it back to 100, 100.
    Check({.what = "the fuse lit", .screen = 32, .mode = ITEM, .item = ITEM_LIT_TORCH, .hits = {5},
           .entries = {{138, 3}}, .calls = {"text S92 6", "score 1"}});
    // The place behind the well, already taken up in the run that lights the fuse and not only at
    // the blast itself.
    EXPECT_EQ(gameStatus.playerX, 183);
    EXPECT_EQ(gameStatus.playerY, 232);
    // Starts at step 2 with the marker at 100, 100 again, not where the fuse left it. The last
    // step therefore has to set the place outright and cannot merely undo the earlier move. Entry
    // 138 is still 3 here because only this step raises it to 4.
    Check({.what = "the blast done", .screen = 32, .mode = ITEM, .item = ITEM_LIT_TORCH, .hits = {5},
           .entries = {{138, 3}}, .itemStep = 2, .calls = Redraw(32)});
    // Both coordinates differ from the 100 the run started with, so an untouched marker would
    // fail.
    EXPECT_EQ(gameStatus.playerX, 111);
    EXPECT_EQ(gameStatus.playerY, 192);
    // The blast must not use up the torch: with entry 138 at 4 it is the same item that lights the
    // mine. Check put it into this slot, so finding it there means that the run did not take it
    // out. The cast makes the constant unsigned for the comparison.
    EXPECT_EQ(gameStatus.inventory[1], static_cast<uint32_t>(ITEM_LIT_TORCH));
}

// The way into the mine is tested right after the way back, and only once
// the mine is open and lit: below that the entrance takes the tap.
TEST_F(MineRows, TheWayInOpensOnlyOnceTheMineIsLit) {
    // The index is the value of entry 138, so the order of the lists matters. At 0 and 1 the rocks
    // bring up their question, at 2 the butt hurts the hero, at 3 the dynamite waits to be lit and
    // at 4 it is too dark to go in. Only the last list leaves the screen, for 33.
    const std::vector<std::string> byState[] = {
        {"ask S33 S34 S35 S36 S37"}, {"ask S33 S34 S35 S36 S37"}, {"damage 1", "text S41 6", "end"},
        Text("S43", 5),              Text("S44", 6),              GoTo(33),
    };
    // Runs through the indices of the array above, so the bound has to grow with it. Hotspots 8
    // and 5 are both hit each time: 8 is the way in and 5 the entrance around it, and the first
    // five values show that 8 leaves the tap to 5 until the mine is lit.
    for (int state = 0; state <= 5; ++state)
        Check({.what = "the way in", .screen = 32, .hits = {8, 5}, .entries = {{138, state}}, .calls = byState[state]});
}

}  // namespace
