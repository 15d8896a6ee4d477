// The rows of the town entrance and the town centre, one run each, against
// the recorders: what the run shows, scores, gives and enters, and the
// progress and the interaction it leaves behind.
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

// One run: the situation before it (a Look or Use, or a held item, at the
// hotspots under the tap), what it calls, and what it leaves.
struct Row {
    // Printed with every failed expectation in Check. A whole table runs inside one test, so this
    // text tells the failing row apart; some texts occur in both tables, such as "the hero", and
    // there the test's name settles it.
    const char* what;
    // Serves both as the current screen in the record and as the script that Check runs, so the
    // two agree in every row.
    uint32_t screen;
    // Left out, the row is a Look or Use. In that mode Check passes 0 as the item to the script;
    // in ITEM and COMBINE rows it passes the row's item.
    uint32_t mode = VERB;
    // USE is the default, so a row names a verb only to Look. Item rows keep USE too, as Check
    // writes the verb in any mode.
    uint32_t verb = USE;
    // The held item, put into inventory slot 1. In an ITEM row 0 stands for the empty hand, and
    // the rows for it expect "text M52 3" and "end".
    uint32_t item = 0;
    // Hotspots the tap lies in, in no order, since Check turns them into a set. Rows with two of
    // them pin down which one the script takes: {3, 4} at the entrance expects S1, the line of
    // hotspot 3, and {HERO, 11} expects the hero's S0. An empty list is a tap on nothing, answered
    // by "remark 1" for Look and "remark 0" for Use.
    std::vector<int> hits;
    // Progress before the run, as objectStates index to value. Entries left out stay as SetUp
    // leaves them, and rows lean on that being 0: "already broken" sets 117 alone and expects 116
    // to be 0 afterwards. The value picks the reply: using hotspot 8 at the entrance gives "remark
    // 0" with 117 at 0, picks a piece at 2, gives the glass at 3 and refuses more at 4.
    std::map<int, int> entries = {};
    // Where a held item's sequence stands before the run; one run plays one step. The steel screw
    // on the smith goes from 0 to 4: four spoken lines, each leaving the step one higher, then the
    // gift, which puts it back to 0. A step beyond the sequence also ends at 0, as the row with
    // the screw at 5 expects.
    int16_t itemStep = 0;
    // The answer given to a question before the run. With CHOICE_NONE the run just asks, as in
    // "ask S2 S3 S4 S5 S6"; with 1 the same hotspot replies "speaker S7 S9 6". The number counts
    // the answers on show, not fixed lines: at the bin, answer 2 is the wedge (S48) with entry 124
    // at 1, but the yellow bag (S49) at 3, when the wedge's answer is gone from the list.
    int16_t answer = CHOICE_NONE;
    // The full recorded log, compared in order, so an extra call fails as much as a missing one.
    // Left empty, it demands that the run calls nothing, as for the screw past its sequence. A
    // reply that another step follows has no "end": "speaker S7 S9 6" goes on with entry 112 at 2,
    // while "speaker S8 S12 6" is closed by "end". GoTo and Give supply the lists for a change of
    // screen and for a gift.
    std::vector<std::string> calls = {};
    // Entries to look at after the run; others are not compared. Listing an unchanged value is how
    // a row proves that nothing moved, such as 115 staying at 1 when the stuck torch is pulled.
    // Some runs move two entries at once: giving the man's rope takes 118 from 5 to 6 and 119 from
    // 4 to 9, so the flowers do not offer a second rope.
    std::map<int, int> after = {};
    // Left at UNCHANGED, the step is not compared at all, so such a row says nothing about it. A
    // row that means the step to stay at 0 has to say 0, as "no more digging" does.
    int itemStepAfter = UNCHANGED;
    // True demands the verb mode after the run; false skips the comparison instead of demanding
    // the item mode. The rows that set it are those where a sequence ends or is dropped.
    bool verbModeAfter = false;   // the interaction back in the verb mode
};

// Short forms for the screen column. The same screens appear as plain numbers inside the expected
// calls, 29 for the entrance and 30 for the centre, so a row and its Give or "compose" must name
// the same one.
constexpr uint32_t E = SCREEN_TOWN_ENTRANCE, C = SCREEN_TOWN_CENTRE;

// ---------------------------------------------------------------- screen 29

const Row ENTRANCE_ROWS[] = {
    {.what = "the hero", .screen = E, .verb = LOOK, .hits = {HERO, 11}, .calls = {"text S0 4", "end"}},
    {.what = "the hero used", .screen = E, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the left sign", .screen = E, .verb = LOOK, .hits = {1}, .calls = {"text M60 6", "end"}},
    {.what = "out to the map", .screen = E, .hits = {1}, .calls = GoTo(17)},
    {.what = "the right sign", .screen = E, .verb = LOOK, .hits = {2}, .calls = {"text M60 6", "end"}},
    {.what = "on to the centre", .screen = E, .hits = {2}, .calls = GoTo(30)},
    // 3: the pickax head.
    {.what = "the head first", .screen = E, .verb = LOOK, .hits = {3, 4}, .calls = {"text S1 6", "score 1", "end"},
     .after = {{112, 1}}},
    {.what = "the head gone", .screen = E, .verb = LOOK, .hits = {3}, .entries = {{112, 4}}, .calls = {"remark 1"}},
    {.what = "the head asked about", .screen = E, .hits = {3}, .calls = {"ask S2 S3 S4 S5 S6"}},
    {.what = "asking politely", .screen = E, .hits = {3}, .entries = {{112, 1}}, .answer = 1,
     .calls = {"speaker S7 S9 6"}, .after = {{112, 2}}},
    {.what = "snatching", .screen = E, .hits = {3}, .answer = 2, .calls = {"speaker S8 S12 6", "end"}},
    {.what = "grabbing unseen", .screen = E, .hits = {3}, .answer = 3, .calls = {"speaker S8 S13 6", "end"}},
    {.what = "giving up", .screen = E, .hits = {3}, .answer = 4, .calls = {"speaker S7 S14 4", "end"},
     .after = {{112, 0}}},
    {.what = "the request", .screen = E, .hits = {3}, .entries = {{112, 2}}, .calls = {"speaker S7 S10 6"},
     .after = {{112, 3}}},
    {.what = "certainly not", .screen = E, .hits = {3}, .entries = {{112, 3}}, .calls = {"speaker S8 S11 6", "end"},
     .after = {{112, 1}}},
    {.what = "the head used once traded", .screen = E, .hits = {3}, .entries = {{112, 4}}, .calls = {"remark 0"}},
    // 4: the blacksmith.
    {.what = "the smith first", .screen = E, .verb = LOOK, .hits = {4}, .calls = {"text S15 4", "score 1", "end"},
     .after = {{113, 1}}},
    {.what = "the smith after the trade", .screen = E, .verb = LOOK, .hits = {4}, .entries = {{113, 2}},
     .calls = {"text S15 4", "end"}},
    {.what = "the smith asked", .screen = E, .hits = {4}, .entries = {{113, 1}}, .calls = {"ask S16 S17 S18 S19 S20"}},
    {.what = "tired", .screen = E, .hits = {4}, .answer = 1, .calls = {"speaker S8 S21 8", "end"}},
    {.what = "the horseshoe", .screen = E, .hits = {4}, .answer = 2, .calls = {"speaker S8 S22 6", "end"}},
    {.what = "the hammer", .screen = E, .hits = {4}, .answer = 3, .calls = {"speaker S8 S23 5", "end"}},
    {.what = "his pickax", .screen = E, .hits = {4}, .answer = 4, .calls = {"speaker S8 S24 5", "end"}},
    {.what = "the smith asked after the trade", .screen = E, .hits = {4}, .entries = {{113, 2}},
     .calls = {"ask S16 S17 S18 S19"}},
    {.what = "the hammer after the trade", .screen = E, .hits = {4}, .entries = {{113, 2}}, .answer = 3,
     .calls = {"speaker S8 S23 5", "end"}},
    {.what = "the smith past his states", .screen = E, .hits = {4}, .entries = {{113, 3}}, .calls = {"remark 0"}},
    // 5: the anvil.
    {.what = "the anvil first", .screen = E, .verb = LOOK, .hits = {5}, .calls = {"text S25 6", "score 1", "end"},
     .after = {{114, 1}}},
    {.what = "the anvil asked", .screen = E, .hits = {5}, .calls = {"ask S26 S27 S28 S29"}},
    {.what = "taking the anvil", .screen = E, .hits = {5}, .answer = 1, .calls = {"text S30 5", "end"}},
    {.what = "the hot shoe", .screen = E, .hits = {5}, .answer = 2, .calls = {"damage 1", "speaker S7 S31 4", "end"}},
    {.what = "blowing", .screen = E, .hits = {5}, .answer = 3, .calls = {"text S32 4", "end"}},
    // 6: the torch.
    {.what = "the torch first", .screen = E, .verb = LOOK, .hits = {6}, .calls = {"text S33 5", "score 1", "end"},
     .after = {{115, 1}}},
    {.what = "the loose torch", .screen = E, .verb = LOOK, .hits = {6}, .entries = {{115, 3}},
     .calls = {"text S33 5", "end"}},
    {.what = "the torch gone", .screen = E, .verb = LOOK, .hits = {6}, .entries = {{115, 5}}, .calls = {"remark 1"}},
    {.what = "the torch asked", .screen = E, .hits = {6}, .calls = {"ask S34 S35 S36"}},
    {.what = "pulling the stuck torch", .screen = E, .hits = {6}, .entries = {{115, 1}}, .answer = 1,
     .calls = {"text S37 5", "end"}, .after = {{115, 1}}},
    {.what = "the first kick", .screen = E, .hits = {6}, .entries = {{115, 1}}, .answer = 2,
     .calls = {"text S38 5", "score 1", "end"}, .after = {{115, 2}}},
    {.what = "pulling after one kick", .screen = E, .hits = {6}, .entries = {{115, 2}}, .answer = 1,
     .calls = {"text S37 5", "end"}, .after = {{115, 2}}},
    {.what = "the second kick", .screen = E, .hits = {6}, .entries = {{115, 2}}, .answer = 2,
     .calls = {"text S39 5", "score 1", "end"}, .after = {{115, 3}}},
    {.what = "pulled out", .screen = E, .hits = {6}, .entries = {{115, 3}}, .answer = 1,
     .calls = {"text S40 6", "score 1"}, .after = {{115, 4}}},
    {.what = "no more kicking", .screen = E, .hits = {6}, .entries = {{115, 3}}, .answer = 2,
     .calls = {"text S41 5", "end"}, .after = {{115, 3}}},
    {.what = "the torch given", .screen = E, .hits = {6}, .entries = {{115, 4}}, .calls = Give(29, ITEM_TORCH),
     .after = {{115, 5}}},
    {.what = "the torch used once taken", .screen = E, .hits = {6}, .entries = {{115, 5}}, .calls = {"remark 0"}},
    // 7: the window.
    {.what = "the window first", .screen = E, .verb = LOOK, .hits = {7}, .calls = {"text S42 5", "score 1", "end"},
     .after = {{116, 1}}},
    {.what = "the broken window", .screen = E, .verb = LOOK, .hits = {7}, .entries = {{116, 2}},
     .calls = {"remark 1"}},
    {.what = "the window used", .screen = E, .hits = {7}, .entries = {{116, 1}}, .calls = {"text S44 5", "end"}},
    {.what = "the broken window used", .screen = E, .hits = {7}, .entries = {{116, 2}},
     .calls = {"text S45 4", "end"}},
    {.what = "the window past its states", .screen = E, .hits = {7}, .entries = {{116, 3}}, .calls = {"remark 0"}},
    // 8: the glass below it.
    {.what = "no glass yet", .screen = E, .verb = LOOK, .hits = {8}, .calls = {"remark 1"}, .after = {{117, 0}}},
    {.what = "the fallen glass", .screen = E, .verb = LOOK, .hits = {8}, .entries = {{117, 1}},
     .calls = {"text S46 5", "score 1", "end"}, .after = {{117, 2}}},
    {.what = "the glass again", .screen = E, .verb = LOOK, .hits = {8}, .entries = {{117, 2}},
     .calls = {"text S46 5", "end"}},
    {.what = "nothing to pick yet", .screen = E, .hits = {8}, .calls = {"remark 0"}},
    {.what = "a piece picked", .screen = E, .hits = {8}, .entries = {{117, 2}}, .calls = {"text S47 4", "score 1"},
     .after = {{117, 3}}},
    {.what = "the glass given", .screen = E, .hits = {8}, .entries = {{117, 3}}, .calls = Give(29, ITEM_BLUE_GLASS),
     .after = {{117, 4}}},
    {.what = "enough glass", .screen = E, .hits = {8}, .entries = {{117, 4}}, .calls = {"text S48 4", "end"}},
    // 9: the lazy man.
    {.what = "the man first", .screen = E, .verb = LOOK, .hits = {9, 10}, .calls = {"text S49 5", "score 1", "end"},
     .after = {{118, 1}}},
    {.what = "the man with the rope given", .screen = E, .verb = LOOK, .hits = {9}, .entries = {{118, 6}},
     .calls = {"text S49 5", "end"}},
    {.what = "the man during his thanks", .screen = E, .verb = LOOK, .hits = {9}, .entries = {{118, 4}},
     .calls = {"remark 1"}},
    {.what = "the man asked", .screen = E, .hits = {9}, .calls = {"ask S50 S51 S53 S54 S55"}},
    {.what = "his flowers", .screen = E, .hits = {9}, .answer = 1, .calls = {"speaker S56 S57 6", "end"}},
    {.what = "his windows", .screen = E, .hits = {9}, .answer = 2, .calls = {"speaker S56 S61 8", "end"}},
    {.what = "tired of idling", .screen = E, .hits = {9}, .answer = 3, .calls = {"speaker S56 S62 4", "end"}},
    {.what = "anything for me", .screen = E, .hits = {9}, .answer = 4, .calls = {"speaker S56 S63 5", "end"}},
    {.what = "the man asked once watered", .screen = E, .hits = {9}, .entries = {{118, 2}},
     .calls = {"ask S50 S52 S53 S54 S55"}},
    {.what = "look at your flowers", .screen = E, .hits = {9}, .entries = {{118, 2}}, .answer = 1,
     .calls = {"speaker S56 S58 6", "score 1"}, .after = {{118, 3}}},
    {.what = "his windows once watered", .screen = E, .hits = {9}, .entries = {{118, 2}}, .answer = 2,
     .calls = {"speaker S56 S61 8", "end"}, .after = {{118, 2}}},
    {.what = "anything, once watered", .screen = E, .hits = {9}, .entries = {{118, 2}}, .answer = 4,
     .calls = {"speaker S56 S63 5", "end"}},
    {.what = "I watered them", .screen = E, .hits = {9}, .entries = {{118, 3}}, .calls = {"speaker S7 S59 4", "score 1"},
     .after = {{118, 4}}},
    {.what = "the rope offered", .screen = E, .hits = {9}, .entries = {{118, 4}},
     .calls = {"speaker S56 S60 5", "score 1"}, .after = {{118, 5}}},
    {.what = "his rope given", .screen = E, .hits = {9}, .entries = {{118, 5}, {119, 4}}, .calls = Give(29, ITEM_ROPE),
     .after = {{118, 6}, {119, 9}}},
    {.what = "the man asked after the rope", .screen = E, .hits = {9}, .entries = {{118, 6}},
     .calls = {"ask S50 S53 S54"}},
    {.what = "his windows after the rope", .screen = E, .hits = {9}, .entries = {{118, 6}}, .answer = 1,
     .calls = {"speaker S56 S61 8", "end"}},
    {.what = "tired, after the rope", .screen = E, .hits = {9}, .entries = {{118, 6}}, .answer = 2,
     .calls = {"speaker S56 S62 4", "end"}},
    {.what = "the man past his states", .screen = E, .hits = {9}, .entries = {{118, 7}}, .calls = {"remark 0"}},
    // 10: the flowers.
    {.what = "the flowers first", .screen = E, .verb = LOOK, .hits = {10, 11},
     .calls = {"text S64 5", "score 1", "end"}, .after = {{119, 1}}},
    {.what = "the flowers again", .screen = E, .verb = LOOK, .hits = {10}, .entries = {{119, 1}},
     .calls = {"text S64 5", "end"}},
    {.what = "the dug soil", .screen = E, .verb = LOOK, .hits = {10}, .entries = {{119, 3}},
     .calls = {"text S65 6", "end"}},
    {.what = "the watered flowers", .screen = E, .verb = LOOK, .hits = {10}, .entries = {{119, 4}},
     .calls = {"text S66 5", "end"}},
    {.what = "the flowers after the rope", .screen = E, .verb = LOOK, .hits = {10}, .entries = {{119, 9}},
     .calls = {"text S66 5", "end"}},
    {.what = "the flowers during the thanks", .screen = E, .verb = LOOK, .hits = {10}, .entries = {{119, 6}},
     .calls = {"remark 1"}},
    {.what = "the flowers while talked to", .screen = E, .verb = LOOK, .hits = {10}, .entries = {{119, 2}},
     .calls = {"remark 1"}},
    {.what = "the flowers asked", .screen = E, .hits = {10}, .calls = {"ask S67 S68 S69 S70 S71"}},
    {.what = "cutting one", .screen = E, .hits = {10}, .answer = 1, .calls = {"speaker S56 S72 6", "end"}},
    {.what = "talking to them", .screen = E, .hits = {10}, .entries = {{119, 1}}, .answer = 2,
     .calls = {"speaker S7 S73 6"}, .after = {{119, 2}}},
    {.what = "spitting", .screen = E, .hits = {10}, .answer = 3, .calls = {"speaker S7 S75 4", "end"}},
    {.what = "stepping on them", .screen = E, .hits = {10}, .answer = 4, .calls = {"text S76 4", "end"}},
    {.what = "talking makes it worse", .screen = E, .hits = {10}, .entries = {{119, 2}},
     .calls = {"speaker S7 S74 5", "end"}, .after = {{119, 1}}},
    {.what = "they need water", .screen = E, .hits = {10}, .entries = {{119, 3}}, .calls = {"text S77 4", "end"}},
    {.what = "their thanks begin", .screen = E, .hits = {10}, .entries = {{119, 4}},
     .calls = {"speaker S7 S52 4", "score 1"}, .after = {{119, 5}}},
    {.what = "their thanks, second", .screen = E, .hits = {10}, .entries = {{119, 5}},
     .calls = {"speaker S56 S58 5", "score 1"}, .after = {{119, 6}}},
    {.what = "their thanks, third", .screen = E, .hits = {10}, .entries = {{119, 6}},
     .calls = {"speaker S7 S59 4", "score 1"}, .after = {{119, 7}}},
    {.what = "their thanks, the rope offered", .screen = E, .hits = {10}, .entries = {{119, 7}},
     .calls = {"speaker S56 S60 5", "score 1"}, .after = {{119, 8}}},
    {.what = "the rope from the flowers", .screen = E, .hits = {10}, .entries = {{119, 8}, {118, 2}},
     .calls = Give(29, ITEM_ROPE), .after = {{119, 9}, {118, 6}}},
    {.what = "thanks, they look great", .screen = E, .hits = {10}, .entries = {{119, 9}},
     .calls = {"speaker S56 S78 6", "end"}},
    {.what = "the flowers past their states", .screen = E, .hits = {10}, .entries = {{119, 10}},
     .calls = {"remark 0"}},
    // 11: the running water.
    {.what = "the water first", .screen = E, .verb = LOOK, .hits = {11}, .calls = {"text S79 4", "score 1", "end"},
     .after = {{120, 1}}},
    {.what = "a drink", .screen = E, .hits = {11}, .entries = {{120, 1}}, .calls = {"text S80 4", "end"}},
    {.what = "the water past its states", .screen = E, .hits = {11}, .entries = {{120, 2}}, .calls = {"remark 0"}},
    {.what = "nothing looked at", .screen = E, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    {.what = "nothing used", .screen = E, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the screw offered", .screen = E, .mode = ITEM, .item = ITEM_STEEL_SCREW, .hits = {4},
     .calls = {"speaker S7 S81 6", "score 1"}, .itemStepAfter = 1},
    {.what = "a stupid trade", .screen = E, .mode = ITEM, .item = ITEM_STEEL_SCREW, .hits = {4}, .itemStep = 1,
     .calls = {"speaker S8 S82 6", "score 1"}, .itemStepAfter = 2},
    {.what = "real steel", .screen = E, .mode = ITEM, .item = ITEM_STEEL_SCREW, .hits = {4}, .itemStep = 2,
     .calls = {"speaker S7 S83 8", "score 1"}, .itemStepAfter = 3},
    {.what = "he will get rich", .screen = E, .mode = ITEM, .item = ITEM_STEEL_SCREW, .hits = {4}, .itemStep = 3,
     .calls = {"speaker S8 S84 6", "score 1"}, .itemStepAfter = 4},
    {.what = "the head traded", .screen = E, .mode = ITEM, .item = ITEM_STEEL_SCREW, .hits = {4}, .itemStep = 4,
     .calls = Give(29, ITEM_PICKAX_HEAD), .after = {{112, 4}, {113, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the screw past its sequence", .screen = E, .mode = ITEM, .item = ITEM_STEEL_SCREW, .hits = {4},
     .itemStep = 5, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "a handle asked for", .screen = E, .mode = ITEM, .item = ITEM_IRON_BAR, .hits = {4},
     .calls = {"speaker S7 S85 4", "score 1"}, .itemStepAfter = 1},
    {.what = "the handle done", .screen = E, .mode = ITEM, .item = ITEM_IRON_BAR, .hits = {4}, .itemStep = 1,
     .calls = {"speaker S8 S86 4", "score 1"}, .itemStepAfter = 2},
    {.what = "the crank given", .screen = E, .mode = ITEM, .item = ITEM_IRON_BAR, .hits = {4}, .itemStep = 2,
     .calls = Give(29, ITEM_CRANK), .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the crank shown to the smith", .screen = E, .mode = ITEM, .item = ITEM_CRANK, .hits = {4},
     .calls = {"speaker S8 S87 4", "end"}},
    {.what = "digging the soil", .screen = E, .mode = ITEM, .item = ITEM_PICKAX_HEAD, .hits = {10},
     .entries = {{119, 1}}, .calls = {"text S88 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the soil dug, the head kept", .screen = E, .mode = ITEM, .item = ITEM_PICKAX_HEAD, .hits = {10},
     .itemStep = 1, .calls = {"compose 29", "view"}, .after = {{119, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "no more digging", .screen = E, .mode = ITEM, .item = ITEM_PICKAX_HEAD, .hits = {10},
     .entries = {{119, 3}}, .calls = {"text S89 4", "end"}, .after = {{119, 3}}, .itemStepAfter = 0},
    {.what = "the cow's bucket filled", .screen = E, .mode = ITEM, .item = ITEM_COW_BUCKET, .hits = {11},
     .entries = {{119, 3}}, .calls = {"text S90 5", "score 1"}, .itemStepAfter = 1},
    {.what = "the full bucket given", .screen = E, .mode = ITEM, .item = ITEM_COW_BUCKET, .hits = {11}, .itemStep = 1,
     .calls = Give(29, ITEM_BUCKET_OF_WATER), .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "no filling once watered", .screen = E, .mode = ITEM, .item = ITEM_COW_BUCKET, .hits = {11},
     .entries = {{119, 4}}, .calls = {"text S91 5", "end"}},
    {.what = "the full bucket in the water", .screen = E, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {11},
     .calls = {"text S92 4", "end"}},
    {.what = "the full bucket on the anvil", .screen = E, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {5},
     .calls = {"text S93 5", "end"}},
    {.what = "the full bucket on the smith", .screen = E, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {4},
     .calls = {"text S94 4", "end"}},
    {.what = "the bucket on a rope in the water", .screen = E, .mode = ITEM, .item = ITEM_BUCKET_ON_ROPE,
     .hits = {11}, .calls = {"text S95 4", "end"}},
    {.what = "watering before digging", .screen = E, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {10},
     .entries = {{119, 2}}, .calls = {"text S97 5", "end"}, .after = {{119, 2}}},
    {.what = "watering the dug soil", .screen = E, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {10},
     .entries = {{119, 3}}, .calls = {"text S98 4", "score 1"}, .itemStepAfter = 1},
    {.what = "better already", .screen = E, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {10}, .itemStep = 1,
     .calls = {"text S99 5", "score 1"}, .itemStepAfter = 2},
    {.what = "the empty bucket back", .screen = E, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {10},
     .entries = {{119, 3}, {118, 1}}, .itemStep = 2, .calls = Give(29, ITEM_COW_BUCKET),
     .after = {{119, 4}, {118, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the window shattered", .screen = E, .mode = ITEM, .item = ITEM_STONES, .hits = {7},
     .calls = {"text S100 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the glass fallen", .screen = E, .mode = ITEM, .item = ITEM_STONES, .hits = {7}, .itemStep = 1,
     .calls = {"compose 29", "view"}, .after = {{116, 2}, {117, 1}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "already broken", .screen = E, .mode = ITEM, .item = ITEM_STONES, .hits = {7}, .entries = {{117, 4}},
     .calls = {"text S101 4", "end"}, .after = {{116, 0}, {117, 4}}},
    {.what = "the dung wedge for the smith", .screen = E, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {4},
     .calls = {"speaker S8 S102 5", "end"}},
    {.what = "the dung wedge for the man", .screen = E, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {9},
     .calls = {"speaker S56 S103 4", "end"}},
    {.what = "gold for the smith", .screen = E, .mode = ITEM, .item = ITEM_GOLD, .hits = {4},
     .calls = {"speaker S8 S104 6", "end"}},
    {.what = "gold for the man", .screen = E, .mode = ITEM, .item = ITEM_GOLD, .hits = {9},
     .calls = {"speaker S56 S105 5", "end"}},
    {.what = "the poor sword", .screen = E, .mode = ITEM, .item = ITEM_SWORD, .hits = {4},
     .calls = {"speaker S8 S106 6", "score 1"}, .itemStepAfter = 1},
    {.what = "adjustments", .screen = E, .mode = ITEM, .item = ITEM_SWORD, .hits = {4}, .itemStep = 1,
     .calls = {"speaker S8 S107 6", "score 1"}, .itemStepAfter = 2},
    {.what = "it cuts anything", .screen = E, .mode = ITEM, .item = ITEM_SWORD, .hits = {4}, .itemStep = 2,
     .calls = {"speaker S8 S108 6", "score 2"}, .itemStepAfter = 3},
    {.what = "the sharp sword given", .screen = E, .mode = ITEM, .item = ITEM_SWORD, .hits = {4}, .itemStep = 3,
     .calls = Give(29, ITEM_SHARP_SWORD), .after = {{207, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "a one-line reply while a sequence runs", .screen = E, .mode = ITEM, .item = ITEM_GOLD, .hits = {4},
     .itemStep = 2, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the sword elsewhere", .screen = E, .mode = ITEM, .item = ITEM_SWORD, .hits = {5}, .calls = {"remark 3"}},
    {.what = "an item on the hero", .screen = E, .mode = ITEM, .item = ITEM_ROPE, .hits = {HERO}, .calls = {"self 7"}},
    {.what = "the empty hand", .screen = E, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
    {.what = "a combination", .screen = E, .mode = COMBINE, .item = ITEM_ROPE, .hits = {}, .calls = {"combine 7"}},
};

// ---------------------------------------------------------------- screen 30

const Row CENTRE_ROWS[] = {
    {.what = "the hero", .screen = C, .verb = LOOK, .hits = {HERO, 8}, .calls = {"text S0 4", "end"}},
    {.what = "the hero used", .screen = C, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the left sign", .screen = C, .verb = LOOK, .hits = {1}, .calls = {"text M60 6", "end"}},
    {.what = "back to the entrance", .screen = C, .hits = {1}, .calls = GoTo(29)},
    {.what = "the right sign", .screen = C, .verb = LOOK, .hits = {2}, .calls = {"text M60 6", "end"}},
    {.what = "on to the town's end", .screen = C, .hits = {2}, .calls = GoTo(31)},
    // 3: the brunette.
    {.what = "the brunette first", .screen = C, .verb = LOOK, .hits = {3, 9}, .calls = {"text S1 6", "score 1", "end"},
     .after = {{121, 1}}},
    {.what = "the brunette again", .screen = C, .verb = LOOK, .hits = {3}, .entries = {{121, 1}},
     .calls = {"text S1 6", "end"}},
    {.what = "the brunette after the gold", .screen = C, .verb = LOOK, .hits = {3}, .entries = {{121, 2}},
     .calls = {"text S2 6", "end"}},
    {.what = "the brunette past her states", .screen = C, .verb = LOOK, .hits = {3}, .entries = {{121, 3}},
     .calls = {"remark 1"}},
    {.what = "the brunette asked", .screen = C, .hits = {3}, .calls = {"ask S3 S4 S5 S6 S7"}},
    {.what = "a compliment", .screen = C, .hits = {3}, .answer = 1, .calls = {"speaker S8 S9 5", "end"}},
    {.what = "business", .screen = C, .hits = {3}, .answer = 2, .calls = {"speaker S8 S10 6", "end"}},
    {.what = "her price", .screen = C, .hits = {3}, .answer = 3, .calls = {"speaker S8 S11 4", "end"}},
    {.what = "a free one", .screen = C, .hits = {3}, .answer = 4, .calls = {"speaker S8 S12 6", "end"}},
    {.what = "she is busy", .screen = C, .hits = {3}, .entries = {{121, 2}}, .calls = {"speaker S8 S13 6", "end"}},
    {.what = "the brunette used past her states", .screen = C, .hits = {3}, .entries = {{121, 3}},
     .calls = {"remark 0"}},
    // 4: the blond girl.
    {.what = "the blonde first", .screen = C, .verb = LOOK, .hits = {4}, .calls = {"text S14 4", "score 1", "end"},
     .after = {{122, 1}}},
    {.what = "the blonde after the flints", .screen = C, .verb = LOOK, .hits = {4}, .entries = {{122, 4}},
     .calls = {"text S14 4", "end"}},
    {.what = "the blonde while giving", .screen = C, .verb = LOOK, .hits = {4}, .entries = {{122, 2}},
     .calls = {"remark 1"}},
    {.what = "the blonde asked", .screen = C, .hits = {4}, .calls = {"ask S15 S16 S17 S18 S19"}},
    {.what = "natural blond", .screen = C, .hits = {4}, .answer = 1, .calls = {"speaker S20 S22 6", "end"}},
    {.what = "who am I", .screen = C, .hits = {4}, .answer = 2, .calls = {"speaker S20 S23 6", "end"}},
    {.what = "her clientele", .screen = C, .hits = {4}, .answer = 3, .calls = {"speaker S20 S24 6", "end"}},
    {.what = "a light", .screen = C, .hits = {4}, .entries = {{122, 1}}, .answer = 4,
     .calls = {"speaker S20 S25 6", "score 1"}, .after = {{122, 2}}},
    {.what = "no smoker either", .screen = C, .hits = {4}, .entries = {{122, 2}},
     .calls = {"speaker S21 S26 4", "score 1"}, .after = {{122, 3}}},
    {.what = "the flints given", .screen = C, .hits = {4}, .entries = {{122, 3}}, .calls = Give(30, ITEM_FLINTS),
     .after = {{122, 4}}},
    {.what = "the blonde asked after the flints", .screen = C, .hits = {4}, .entries = {{122, 4}},
     .calls = {"ask S15 S16 S17 S18 S27"}},
    {.what = "natural blond, after the flints", .screen = C, .hits = {4}, .entries = {{122, 4}}, .answer = 1,
     .calls = {"speaker S20 S22 6", "end"}},
    {.what = "her clientele, after the flints", .screen = C, .hits = {4}, .entries = {{122, 4}}, .answer = 3,
     .calls = {"speaker S20 S24 6", "end"}},
    {.what = "anything else for free", .screen = C, .hits = {4}, .entries = {{122, 4}}, .answer = 4,
     .calls = {"speaker S20 S28 4", "end"}, .after = {{122, 4}}},
    {.what = "the blonde past her states", .screen = C, .hits = {4}, .entries = {{122, 5}}, .calls = {"remark 0"}},
    // 5: the grocery.
    {.what = "the grocery first", .screen = C, .verb = LOOK, .hits = {5}, .calls = {"text S29 6", "score 1", "end"},
     .after = {{123, 1}}},
    {.what = "the grocery while the hero answers", .screen = C, .verb = LOOK, .hits = {5}, .entries = {{123, 2}},
     .calls = {"remark 1"}},
    {.what = "the grocer asked", .screen = C, .hits = {5}, .calls = {"ask S30 S31 S32 S33 S34"}},
    {.what = "looking good", .screen = C, .hits = {5}, .answer = 1, .calls = {"speaker S35 S36 5", "end"}},
    {.what = "her goods", .screen = C, .hits = {5}, .entries = {{123, 1}}, .answer = 2,
     .calls = {"speaker S35 S37 5"}, .after = {{123, 2}}},
    {.what = "closing time", .screen = C, .hits = {5}, .answer = 3, .calls = {"speaker S35 S39 5", "end"}},
    {.what = "fetch you anything", .screen = C, .hits = {5}, .answer = 4, .calls = {"speaker S35 S40 5", "end"}},
    {.what = "broke anyway", .screen = C, .hits = {5}, .entries = {{123, 2}}, .calls = {"speaker S21 S38 4", "end"},
     .after = {{123, 1}}},
    {.what = "the grocery past its states", .screen = C, .hits = {5}, .entries = {{123, 3}}, .calls = {"remark 0"}},
    // 6: the rubbish bin.
    {.what = "the bin first", .screen = C, .verb = LOOK, .hits = {6}, .calls = {"text S41 4", "score 1", "end"},
     .after = {{124, 1}}},
    {.what = "the bin emptied of its wedge", .screen = C, .verb = LOOK, .hits = {6}, .entries = {{124, 3}},
     .calls = {"text S41 4", "end"}},
    {.what = "the bin while the wedge is taken", .screen = C, .verb = LOOK, .hits = {6}, .entries = {{124, 2}},
     .calls = {"remark 1"}},
    {.what = "the bin searched", .screen = C, .hits = {6}, .calls = {"ask S42 S43 S44 S45 S46"}},
    {.what = "the tomato", .screen = C, .hits = {6}, .answer = 1, .calls = {"text S47 4", "end"}},
    {.what = "the wedge", .screen = C, .hits = {6}, .entries = {{124, 1}}, .answer = 2,
     .calls = {"text S48 7", "score 2"}, .after = {{124, 2}}},
    {.what = "the yellow bag", .screen = C, .hits = {6}, .answer = 3, .calls = {"text S49 6", "end"}},
    {.what = "the hairs", .screen = C, .hits = {6}, .answer = 4, .calls = {"text S50 4", "end"}},
    {.what = "the wedge given", .screen = C, .hits = {6}, .entries = {{124, 2}}, .calls = Give(30, ITEM_WOODEN_WEDGE),
     .after = {{124, 3}}},
    {.what = "the bin without its wedge", .screen = C, .hits = {6}, .entries = {{124, 3}},
     .calls = {"ask S42 S43 S45 S46"}},
    {.what = "the tomato, later", .screen = C, .hits = {6}, .entries = {{124, 3}}, .answer = 1,
     .calls = {"text S47 4", "end"}},
    {.what = "the yellow bag, later", .screen = C, .hits = {6}, .entries = {{124, 3}}, .answer = 2,
     .calls = {"text S49 6", "end"}, .after = {{124, 3}}},
    {.what = "the hairs, later", .screen = C, .hits = {6}, .entries = {{124, 3}}, .answer = 3,
     .calls = {"text S50 4", "end"}},
    {.what = "the bin past its states", .screen = C, .hits = {6}, .entries = {{124, 4}}, .calls = {"remark 0"}},
    // 7 to 9.
    {.what = "the sack first", .screen = C, .verb = LOOK, .hits = {7}, .calls = {"text S51 6", "score 1", "end"},
     .after = {{125, 1}}},
    {.what = "the sack asked", .screen = C, .hits = {7}, .calls = {"ask S52 S53 S54"}},
    {.what = "the sack lifted", .screen = C, .hits = {7}, .answer = 1, .calls = {"text S55 5", "end"}},
    {.what = "the sack left", .screen = C, .hits = {7}, .answer = 2, .calls = {"speaker S21 S56 4", "end"}},
    {.what = "the sack past its states", .screen = C, .hits = {7}, .entries = {{125, 2}}, .calls = {"remark 0"}},
    {.what = "the fountain first", .screen = C, .verb = LOOK, .hits = {8}, .calls = {"text S57 4", "score 1", "end"},
     .after = {{126, 1}}},
    {.what = "the face washed", .screen = C, .hits = {8}, .calls = {"text S58 6", "end"}},
    {.what = "the town first", .screen = C, .verb = LOOK, .hits = {9}, .calls = {"text S59 5", "score 1", "end"},
     .after = {{127, 1}}},
    {.what = "the town again", .screen = C, .verb = LOOK, .hits = {9}, .entries = {{127, 1}},
     .calls = {"text S59 5", "end"}},
    {.what = "no need to go there", .screen = C, .hits = {9}, .entries = {{127, 1}}, .calls = {"text S60 6", "end"}},
    {.what = "nothing looked at", .screen = C, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    {.what = "nothing used", .screen = C, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the bucket filled at the fountain", .screen = C, .mode = ITEM, .item = ITEM_COW_BUCKET, .hits = {8},
     .entries = {{119, 3}}, .calls = {"text S61 5", "score 1"}, .itemStepAfter = 1},
    {.what = "the full bucket from the fountain", .screen = C, .mode = ITEM, .item = ITEM_COW_BUCKET, .hits = {8},
     .itemStep = 1, .calls = Give(30, ITEM_BUCKET_OF_WATER), .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "no filling once the flowers are watered", .screen = C, .mode = ITEM, .item = ITEM_COW_BUCKET,
     .hits = {8}, .entries = {{119, 4}}, .calls = {"text S62 5", "end"}},
    {.what = "the full bucket at the fountain", .screen = C, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {8},
     .calls = {"text S63 4", "end"}},
    {.what = "a torch for the brunette", .screen = C, .mode = ITEM, .item = ITEM_TORCH, .hits = {3},
     .calls = {"speaker S8 S64 5", "end"}},
    {.what = "a cloth torch for the brunette", .screen = C, .mode = ITEM, .item = ITEM_TORCH_WITH_CLOTH, .hits = {3},
     .calls = {"speaker S8 S64 5", "end"}},
    {.what = "an oiled torch for the blonde", .screen = C, .mode = ITEM, .item = ITEM_OILED_TORCH, .hits = {4},
     .calls = {"speaker S20 S65 5", "end"}},
    {.what = "a torch for the grocer", .screen = C, .mode = ITEM, .item = ITEM_TORCH, .hits = {5},
     .calls = {"speaker S35 S66 5", "end"}},
    {.what = "flints in the bin", .screen = C, .mode = ITEM, .item = ITEM_FLINTS, .hits = {6},
     .calls = {"text S67 5", "end"}},
    {.what = "flints at the shop", .screen = C, .mode = ITEM, .item = ITEM_FLINTS, .hits = {5},
     .calls = {"speaker S35 S68 6", "end"}},
    {.what = "gold for the blonde", .screen = C, .mode = ITEM, .item = ITEM_GOLD, .hits = {4},
     .calls = {"speaker S20 S69 6", "end"}},
    {.what = "the apple for the blonde", .screen = C, .mode = ITEM, .item = ITEM_RED_APPLE, .hits = {4},
     .calls = {"speaker S20 S70 4", "end"}},
    {.what = "the apple for the brunette", .screen = C, .mode = ITEM, .item = ITEM_RED_APPLE, .hits = {3},
     .calls = {"speaker S8 S71 5", "end"}},
    {.what = "gold for the grocer", .screen = C, .mode = ITEM, .item = ITEM_GOLD, .hits = {5},
     .calls = {"speaker S35 S72 5", "end"}},
    {.what = "food at last", .screen = C, .mode = ITEM, .item = ITEM_RED_APPLE, .hits = {5},
     .calls = {"speaker S35 S73 6", "score 1"}, .itemStepAfter = 1},
    {.what = "a contraption in return", .screen = C, .mode = ITEM, .item = ITEM_RED_APPLE, .hits = {5}, .itemStep = 1,
     .calls = {"speaker S35 S74 7", "score 1"}, .itemStepAfter = 2},
    {.what = "more junk", .screen = C, .mode = ITEM, .item = ITEM_RED_APPLE, .hits = {5}, .itemStep = 2,
     .calls = {"speaker S21 S75 5", "score 1"}, .itemStepAfter = 3},
    {.what = "the iron bar given", .screen = C, .mode = ITEM, .item = ITEM_RED_APPLE, .hits = {5}, .itemStep = 3,
     .calls = Give(30, ITEM_IRON_BAR), .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the crank for the grocer", .screen = C, .mode = ITEM, .item = ITEM_CRANK, .hits = {5},
     .calls = {"speaker S35 S76 5", "end"}},
    {.what = "gold for the brunette", .screen = C, .mode = ITEM, .item = ITEM_GOLD, .hits = {3},
     .calls = {"speaker S8 S77 4", "score 5"}, .itemStepAfter = 1},
    {.what = "into the back room", .screen = C, .mode = ITEM, .item = ITEM_GOLD, .hits = {3}, .itemStep = 1,
     .calls = GoTo(9), .after = {{121, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the stone ball for the grocer", .screen = C, .mode = ITEM, .item = ITEM_STONE_BALL, .hits = {5},
     .calls = {"speaker S35 S78 4", "end"}},
    {.what = "the stone ball for the blonde", .screen = C, .mode = ITEM, .item = ITEM_STONE_BALL, .hits = {4},
     .calls = {"speaker S20 S79 5", "end"}},
    {.what = "the stone ball for the brunette", .screen = C, .mode = ITEM, .item = ITEM_STONE_BALL, .hits = {3},
     .calls = {"speaker S8 S80 4", "end"}},
    {.what = "water for the brunette", .screen = C, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {3},
     .calls = {"speaker S8 S81 5", "end"}},
    {.what = "water for the blonde", .screen = C, .mode = ITEM, .item = ITEM_BUCKET_OF_WATER, .hits = {4},
     .calls = {"speaker S20 S82 4", "end"}},
    {.what = "dung for the blonde", .screen = C, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {4},
     .calls = {"speaker S20 S83 5", "end"}},
    {.what = "dung for the brunette", .screen = C, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {3},
     .calls = {"speaker S8 S84 5", "end"}},
    {.what = "dung for the grocer", .screen = C, .mode = ITEM, .item = ITEM_DUNG_WEDGE, .hits = {5},
     .calls = {"speaker S35 S85 4", "end"}},
    {.what = "the apple at the fountain", .screen = C, .mode = ITEM, .item = ITEM_RED_APPLE, .hits = {8},
     .calls = {"remark 3"}},
    {.what = "the empty hand", .screen = C, .mode = ITEM, .item = 0, .hits = {}, .calls = {"text M52 3", "end"}},
};

// Runs the rows of either table through RunScreenScript, with the fixture's recorders behind it. A
// row is set up, run once and compared. Longer exchanges are covered as separate rows that start
// from the step or entry where the previous one stopped, so no row depends on another having run.
class TownRows : public ScriptTest {
protected:
    // Sets the global state from the row, runs the screen's script once and compares what is left.
    // It uses EXPECT throughout, so one run reports all that differs and the table goes on to its
    // next row. The state stays as the run made it, which lets a test look at more of it after
    // calling Check.
    void Check(const Row& c) {
        // GoogleTest calls SetUp once for a test, but a test here runs a whole table. Calling it
        // again gives the row a fresh start; without it the log and the progress of earlier rows
        // would still be there, and rows that expect an entry at 0 would depend on their place in
        // the table.
        SetUp();
        gameStatus.currentScreen = static_cast<int32_t>(c.screen);
        // One chapter and one health serve both tables, so a reply that differed by chapter or
        // health would not show up here.
        gameStatus.chapter = CHAPTER_RED_CRYSTAL;
        gameStatus.health = 3;
        // Slot 1 is where the held item goes, in verb rows too, where it is 0. The gold's test
        // reads this slot after Check returns. heldItemSlot is left as SetUp has it; the test of
        // the last steps sets it itself.
        gameStatus.inventory[1] = c.item;
        // The cast narrows the table's int to the record's 16 bits; the rows start from values up
        // to 10, so nothing is lost.
        for (const auto& [entry, value] : c.entries) gameStatus.objectStates[entry] = static_cast<int16_t>(value);
        interactionState.interactionMode = c.mode;
        interactionState.verb = c.verb;
        // Goes together with the mode: a row in mid-sequence needs both, the item mode to reach
        // the item's lines and the step to choose among them.
        interactionState.interactionStep = c.itemStep;
        // Placed as if the player had already chosen, so the run goes straight to the reply and
        // the rows with an answer expect no "ask".
        choiceState.choiceAnswer = c.answer;
        // The hotspots are handed to the fixture by number, so rows need no coordinates.
        // Duplicates and order in the list vanish in the set; which of several hotspots wins is up
        // to the script.
        script_test::hitHotspots = std::set<int>(c.hits.begin(), c.hits.end());
        // The tap is at 7, 9 for every row, while the hotspots under it vary. A verb run gets 0 as
        // its item, whatever the row holds.
        RunScreenScript(c.screen, c.mode == VERB ? 0 : c.item, 7, 9);

        // Comparing two vectors of strings checks the number of calls, their order and their exact
        // text, numbers included: "score 2" where the row has "score 1" fails.
        EXPECT_EQ(Calls(), c.calls) << c.what;
        // Progress is read from the record itself, as the expected calls do not mention it.
        for (const auto& [entry, value] : c.after) EXPECT_EQ(gameStatus.objectStates[entry], value) << c.what;
        if (c.itemStepAfter != UNCHANGED) {
            EXPECT_EQ(interactionState.interactionStep, c.itemStepAfter) << c.what;
        }
        // Holds for every row, also in the middle of an exchange: the place in an item's sequence
        // is kept in interactionStep, and that in a talk by the hotspot's own entry, so screenStep
        // has to be 0 once the run is over.
        EXPECT_EQ(gameStatus.screenStep, 0) << c.what;
        if (c.verbModeAfter) {
            // The run that ends a sequence must also let go of the item mode, or the next tap
            // would still count as using an item that may be gone.
            EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB) << c.what;
        }
        // An answer counts for one run. Left in choiceState, it would be taken as the reply to the
        // next question before that was asked. Rows without an answer skip this, since CHOICE_NONE
        // is what they began with.
        if (c.answer != CHOICE_NONE) {
            EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE) << c.what;
        }
    }
};

// A first Look usually takes an entry from 0 to 1 and scores. The flowers, entry 119, have the
// longest way: 2 while talked to and back to 1, 3 when dug, 4 when watered, 5 to 8 through their
// thanks and 9 with the rope. The man, entry 118, leads to the same rope from 2 to 6. Whichever of
// them gives it moves both entries, to 9 and 6, so the rope is not given twice.
TEST_F(TownRows, TheTownEntrance) {
    for (const Row& c : ENTRANCE_ROWS) Check(c);
}

// The centre has entries 121 to 127, but filling the bucket rests on the entrance: the fountain
// fills it with 119 at 3 and refuses at 4, when the flowers have been watered. The blonde's entry,
// 122, goes from 1 to 2 when she is asked for a light, to 3 with the next line and to 4 with the
// flints. At 4 the fourth answer changes from S19 to S27, so choosing it does not start the gift
// again.
TEST_F(TownRows, TheTownCentre) {
    for (const Row& c : CENTRE_ROWS) Check(c);
}

// The gold leads into the brunette's story screen, which runs at once; the
// gold itself stays held for that screen to take.
TEST_F(TownRows, TheGoldLeadsIntoTheStoryScreen) {
    // The row is given again because the checks below need its state, and a run of the whole table
    // would have left that of a later row. The step and the progress it leaves are not repeated
    // here, as the centre's table checks them.
    Check({.what = "into the back room", .screen = C, .mode = ITEM, .item = ITEM_GOLD, .hits = {3}, .itemStep = 1,
           .calls = GoTo(9)});
    // Looked at here because Check does not compare anything in timerState.
    EXPECT_EQ(timerState.autoRunRequest, 1);
    // Check put the gold in slot 1 before the run, so finding it there shows that the run did not
    // take it. Most last steps in the next test do take their item, and the gold is not among the
    // cases listed there.
    EXPECT_EQ(gameStatus.inventory[1], ITEM_GOLD);
}

// The pickax head digs without being used up; the bucket of water, the
// screw, the bar, the sword, the apple and the stones go when their
// sequences end.
TEST_F(TownRows, WhichHeldItemsTheLastStepsTake) {
    // One final step of a held item's sequence and whether it uses the item up. It is smaller than
    // Row because the calls for these steps are already compared in the tables; what Check does
    // not look at is the held slot.
    struct Last {
        uint32_t screen;
        // A single hotspot, as overlap plays no part here.
        int hotspot;
        uint32_t item;
        // The number of the sequence's last step, counted from 0 like itemStep in the matching
        // row. A lower number would play an earlier line instead of the end of the sequence.
        int16_t step;
        bool taken;
    };
    // The cow's bucket appears twice, as it can be filled at the running water and at the
    // fountain, on two different screens. The steps agree with the last rows in the tables: for
    // the screw, 0 to 3 are talk and 4 is the trade; for the bucket, 0 is the filling and 1 the
    // gift. A step added to a sequence moves its last number in both places.
    const Last lasts[] = {
        {E, 10, ITEM_PICKAX_HEAD, 1, false}, {E, 10, ITEM_BUCKET_OF_WATER, 2, true}, {E, 4, ITEM_STEEL_SCREW, 4, true},
        {E, 4, ITEM_IRON_BAR, 2, true},      {E, 4, ITEM_SWORD, 3, true},            {E, 7, ITEM_STONES, 1, true},
        {E, 11, ITEM_COW_BUCKET, 1, true},   {C, 5, ITEM_RED_APPLE, 3, true},        {C, 8, ITEM_COW_BUCKET, 1, true},
    };
    for (const Last& last : lasts) {
        // The cases share one test, so the state is renewed by hand as in Check. Otherwise the
        // progress and the inventory left by one case would be carried into the next.
        SetUp();
        gameStatus.currentScreen = static_cast<int32_t>(last.screen);
        // One value for all cases. 119 at 3 is the dug soil, from which the entrance table plays
        // the last step of the watering and starts filling the cow's bucket. With 119 at 2 the
        // watering is refused, and at 4 the filling is.
        gameStatus.objectStates[119] = 3;
        gameStatus.inventory[1] = last.item;
        // Has to match the inventory index written above and the one read below: slot 1 is both
        // the hand and the place where the item is looked for after the run.
        interactionState.heldItemSlot = 1;
        interactionState.interactionMode = INTERACTION_USE_ITEM;
        // Starts at the end of the sequence, so the lines before it need not be played through.
        interactionState.interactionStep = last.step;
        script_test::hitHotspots = {last.hotspot};
        RunScreenScript(last.screen, last.item, 7, 9);
        // Compares two truth values: whether the item is still in its slot must equal not taken.
        // For the screw both sides are false, for the pickax head both are true. What the slot
        // holds in place of a taken item is not looked at. The message is the item's number, as
        // these cases carry no text.
        EXPECT_EQ(gameStatus.inventory[1] == last.item, !last.taken) << last.item;
        // Holds for the pickax head too: the end of a sequence leaves the item mode whether or not
        // the item is kept.
        EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB) << last.item;
    }
}

}  // namespace
