// The rows of inside the mansion, the library, inside the temple and the
// temple front, one run each, against the recorders: what the run shows,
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

// One run: the situation before it (a Look or Use, or a held item, at the
// hotspots under the tap), what it calls, and what it leaves.
struct Row {
    // Names the row in a failure message and has no effect on the run. Names need not be unique:
    // "the priest tied up" stands twice in FRONT_ROWS, once for a look and once for the belt. The
    // rows use designated initializers, which C++ accepts only in the order the fields are
    // declared, so moving a field here means reordering the rows that set it.
    const char* what;
    // Picks both the script that runs and the screen the hero is on, since Check copies it to
    // currentScreen and hands it to RunScreenScript. Hotspot numbers and string names such as S0
    // start over on each screen, so the same number means another thing in another table.
    uint32_t screen;
    // Decides whether the run carries an item. In the default mode Check passes item 0 to the
    // script whatever the item field says, so an item row must set the mode as well as the item.
    uint32_t mode = VERB;
    // Tells a look from a use when the mode is the default one. It is also stored for item rows,
    // which leave it at USE. The two verbs fall back to different remarks: where nothing answers,
    // a look expects "remark 1" and a use "remark 0".
    uint32_t verb = USE;
    // Reaches the script only when the mode is not the default one. Zero in an item row is a case
    // of its own, the empty hand, which expects "text M52 3" and then "end".
    uint32_t item = 0;
    // Several hotspots may lie under one tap, and the script has to choose. The order written here
    // carries no meaning, because Check turns the list into a set. On screen 23 a look at {3, 4}
    // reaches the table, while the small key on the same pair reaches the chest, so the priority
    // depends on what is being done.
    std::vector<int> hits;
    // Object states before the run, as entry number to value. A row is a single run, so a longer
    // sequence is cut into rows that each start from the value the one before left: the letter on
    // screen 23 goes from 108 = 2 through 3, 4, 5, 6 and 7 to 8. Values a script has no case for
    // are tried too and expect a plain remark, such as 107 = 3.
    std::map<int, int> entries = {};
    // The step of the screen itself before the run. The library rows use it for where the hero
    // stands: 0 is the floor and 1 is on top of the books. It changes what a look or a use can
    // reach; the painting used at 0 is out of reach (S61), and at 1 it is found to be fixed (S62).
    int16_t screenStep = 0;
    // How far a sequence with a held item has come before the run. The bowl at the tub runs at 0,
    // 1 and 2 with a line and a point, then at 3 it gives the key, sets 107 to 2 and falls back to
    // 0. A step that does not fit the hotspot expects no calls and a reset, as with the small key
    // on the chest at step 1.
    int16_t itemStep = 0;
    // The choice the player has already made when the script runs. Without one the script asks, as
    // in "ask S3 S4 S5" for the tub; with one it acts on the answer. Answers count the choices on
    // offer, not fixed actions: for the bed, 3 folds the sheet while it is there, but once 110 is
    // 3 the sheet's choice is gone and 3 means the curtains.
    int16_t answer = CHOICE_NONE;
    // The chapter before the run. Leaving it out does not leave it unchecked, since Check compares
    // the chapter after every row. The row that starts in the green crystal chapter shows that the
    // chest sets the red one without looking at the old value.
    int16_t chapter = CHAPTER_BLUE_CRYSTAL;
    // The full list of recorded calls, in order. An empty list is a real expectation, that the run
    // does nothing to be seen or heard, and not a check left out. Steps that score without a line
    // are written out call by call, with the points ahead of the redraw: "score 1", "compose 25",
    // "view", "give 28", "strip".
    std::vector<std::string> calls = {};
    // Object states after the run. Entries not named here are not compared, so a row that must
    // prove a value stayed put has to name it. The quill left alone lists 99 as 0, and the look at
    // the belt lists 81 as 0 to show that the sleeper underneath was not looked at too.
    std::map<int, int> after = {};
    // Left at UNCHANGED, the screen step is not compared at all, in spite of the name. To require
    // that it stays, give the number, as "no books to climb" does with 0. UNCHANGED must remain a
    // value that no row needs as a real step, or that row's check would silently drop out.
    int screenStepAfter = UNCHANGED;
    // Skipped when left at UNCHANGED, like the screen step. Rows inside an item sequence should
    // name the next step, and rows that finish one should name 0, because a step left behind would
    // make the next item start in the middle.
    int itemStepAfter = UNCHANGED;
    // Here UNCHANGED does mean what it says: the chapter must equal the one the row started with.
    // A script that moves the story on therefore fails unless the row names the new chapter.
    int chapterAfter = UNCHANGED;
    // A negative x means the place is not compared. Only x is looked at for this, so a row that
    // expects a move has to give both numbers.
    Point placeAfter = {-1, -1};
    // False means the mode is not compared; it does not claim that the item stays in hand. It is
    // set on item rows whose last step hands over or changes something, or which do nothing. Item
    // rows whose listed calls finish with "end" leave it false.
    bool verbModeAfter = false;   // the interaction back in the verb mode
};

// What a run records when it changes the picture without a line or points, with the screen
// composed before it is shown. Item sequences use these as their silent last step. They must stay
// above the row tables: objects in one source file are initialized from top to bottom, and the
// tables copy these lists while they are being built.
const std::vector<std::string> REDRAW_23 = {"compose 23", "view"};
const std::vector<std::string> REDRAW_24 = {"compose 24", "view"};
const std::vector<std::string> REDRAW_25 = {"compose 25", "view"};
const std::vector<std::string> REDRAW_26 = {"compose 26", "view"};

// ---------------------------------------------------------------- screen 23

const Row MANSION_ROWS[] = {
    {.what = "the hero", .screen = 23, .verb = LOOK, .hits = {HERO, 5}, .calls = {"text S0 3", "end"}},
    {.what = "the hero used", .screen = 23, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the way out looked at", .screen = 23, .verb = LOOK, .hits = {1}, .calls = {"text M60 6", "end"}},
    {.what = "out to the mansion front", .screen = 23, .hits = {1}, .calls = GoTo(22)},
    {.what = "the tub first", .screen = 23, .verb = LOOK, .hits = {2}, .calls = {"text S1 6", "score 1", "end"},
     .after = {{107, 1}}},
    {.what = "the tub again", .screen = 23, .verb = LOOK, .hits = {2}, .entries = {{107, 1}},
     .calls = {"text S1 6", "end"}},
    {.what = "the empty tub", .screen = 23, .verb = LOOK, .hits = {2}, .entries = {{107, 2}},
     .calls = {"text S2 4", "end"}},
    {.what = "the tub at an unknown value", .screen = 23, .verb = LOOK, .hits = {2}, .entries = {{107, 3}},
     .calls = {"remark 1"}},
    {.what = "the tub asked", .screen = 23, .hits = {2}, .calls = {"ask S3 S4 S5"}},
    {.what = "diving in", .screen = 23, .hits = {2}, .answer = 1, .calls = {"text S6 6", "end"}},
    {.what = "looking in", .screen = 23, .hits = {2}, .entries = {{107, 1}}, .answer = 2, .calls = {"text S7 7", "end"}},
    {.what = "the tub used once empty", .screen = 23, .hits = {2}, .entries = {{107, 2}}, .calls = {"text S8 5", "end"}},
    {.what = "the tub used at an unknown value", .screen = 23, .hits = {2}, .entries = {{107, 3}},
     .calls = {"remark 0"}},
    {.what = "the table first", .screen = 23, .verb = LOOK, .hits = {3, 4}, .calls = {"text S9 4", "score 1", "end"},
     .after = {{108, 1}}},
    {.what = "the table again", .screen = 23, .verb = LOOK, .hits = {3}, .entries = {{108, 1}},
     .calls = {"text S9 4", "end"}},
    {.what = "the table unlocked", .screen = 23, .verb = LOOK, .hits = {3}, .entries = {{108, 2}},
     .calls = {"text S10 4", "end"}},
    {.what = "the letter read", .screen = 23, .verb = LOOK, .hits = {3}, .entries = {{108, 8}},
     .calls = {"text S11 5", "end"}},
    {.what = "the table while reading", .screen = 23, .verb = LOOK, .hits = {3}, .entries = {{108, 4}},
     .calls = {"remark 1"}},
    {.what = "the table asked", .screen = 23, .hits = {3}, .calls = {"ask S12 S13 S14 S15"}},
    {.what = "gently", .screen = 23, .hits = {3}, .answer = 1, .calls = {"text S16 4", "end"}},
    {.what = "forced", .screen = 23, .hits = {3}, .answer = 2, .calls = {"text S17 4", "end"}},
    {.what = "kicked", .screen = 23, .hits = {3}, .entries = {{108, 1}}, .answer = 3, .calls = {"text S18 6", "end"},
     .after = {{108, 1}}},
    {.what = "the letter taken", .screen = 23, .hits = {3}, .entries = {{108, 2}}, .calls = {"text S19 4", "score 1"},
     .after = {{108, 3}}},
    {.what = "the greeting", .screen = 23, .hits = {3}, .entries = {{108, 3}}, .calls = {"text S20 5", "score 1"},
     .after = {{108, 4}}},
    {.what = "the letter goes on", .screen = 23, .hits = {3}, .entries = {{108, 4}}, .calls = {"text S21 4", "score 1"},
     .after = {{108, 5}}},
    {.what = "the ultimatum", .screen = 23, .hits = {3}, .entries = {{108, 5}}, .calls = {"text S22 7", "score 1"},
     .after = {{108, 6}}},
    {.what = "the postscript", .screen = 23, .hits = {3}, .entries = {{108, 6}}, .calls = {"text S23 4", "score 1"},
     .after = {{108, 7}}},
    {.what = "the writer is mad", .screen = 23, .hits = {3}, .entries = {{108, 7}},
     .calls = {"speaker S24 S25 5", "end"}, .after = {{108, 8}}},
    {.what = "not again", .screen = 23, .hits = {3}, .entries = {{108, 8}}, .calls = {"speaker S24 S26 6", "end"}},
    {.what = "the table at an unknown value", .screen = 23, .hits = {3}, .entries = {{108, 9}}, .calls = {"remark 0"}},
    {.what = "the chest first", .screen = 23, .verb = LOOK, .hits = {4}, .calls = {"text S27 4", "score 1", "end"},
     .after = {{109, 1}}},
    {.what = "the chest open", .screen = 23, .verb = LOOK, .hits = {4}, .entries = {{109, 2}},
     .calls = {"text S28 6", "end"}},
    {.what = "the chest empty", .screen = 23, .verb = LOOK, .hits = {4}, .entries = {{109, 4}},
     .calls = {"text S29 3", "end"}},
    {.what = "the chest with the crystal found", .screen = 23, .verb = LOOK, .hits = {4}, .entries = {{109, 3}},
     .calls = {"remark 1"}},
    {.what = "the chest asked", .screen = 23, .hits = {4}, .entries = {{109, 1}}, .calls = {"ask S30 S31 S32 S33"}},
    {.what = "the chest tried", .screen = 23, .hits = {4}, .answer = 1, .calls = {"text S34 5", "end"}},
    {.what = "the lock examined", .screen = 23, .hits = {4}, .answer = 2, .calls = {"text S35 6", "end"}},
    {.what = "the chest dusted", .screen = 23, .hits = {4}, .answer = 3, .calls = {"text S36 6", "end"}},
    {.what = "the crystal found", .screen = 23, .hits = {4}, .entries = {{109, 2}}, .calls = {"text S37 6", "score 3"},
     .after = {{109, 3}}},
    {.what = "the crystal to the shield", .screen = 23, .hits = {4}, .entries = {{109, 3}}, .calls = GoTo(7),
     .after = {{109, 4}}, .chapterAfter = CHAPTER_RED_CRYSTAL},
    {.what = "the crystal whatever the chapter", .screen = 23, .hits = {4}, .entries = {{109, 3}},
     .chapter = CHAPTER_GREEN_CRYSTAL, .calls = GoTo(7), .chapterAfter = CHAPTER_RED_CRYSTAL},
    {.what = "nothing more in the chest", .screen = 23, .hits = {4}, .entries = {{109, 4}},
     .calls = {"text S38 5", "end"}},
    {.what = "the chest at an unknown value", .screen = 23, .hits = {4}, .entries = {{109, 5}}, .calls = {"remark 0"}},
    {.what = "the bed first", .screen = 23, .verb = LOOK, .hits = {5}, .calls = {"text S39 6", "score 1", "end"},
     .after = {{110, 1}}},
    {.what = "the bed again", .screen = 23, .verb = LOOK, .hits = {5}, .entries = {{110, 1}},
     .calls = {"text S39 6", "end"}},
    {.what = "the bed without its sheet", .screen = 23, .verb = LOOK, .hits = {5}, .entries = {{110, 3}},
     .calls = {"text S40 4", "end"}},
    {.what = "the bed while the sheet is taken", .screen = 23, .verb = LOOK, .hits = {5}, .entries = {{110, 2}},
     .calls = {"remark 1"}},
    {.what = "the bed asked", .screen = 23, .hits = {5}, .calls = {"ask S41 S42 S43 S44 S45"}},
    {.what = "the bed examined", .screen = 23, .hits = {5}, .answer = 1, .calls = {"speaker S24 S46 6", "end"}},
    {.what = "the pillows", .screen = 23, .hits = {5}, .answer = 2, .calls = {"text S47 5", "end"}},
    {.what = "the sheet folded", .screen = 23, .hits = {5}, .entries = {{110, 1}}, .answer = 3,
     .calls = {"text S48 7", "score 2"}, .after = {{110, 2}}},
    {.what = "the curtains", .screen = 23, .hits = {5}, .answer = 4, .calls = {"text S49 6", "end"}},
    {.what = "the sheet given", .screen = 23, .hits = {5}, .entries = {{110, 2}}, .calls = Give(23, ITEM_SHEET),
     .after = {{110, 3}}},
    {.what = "the bed asked without the sheet", .screen = 23, .hits = {5}, .entries = {{110, 3}},
     .calls = {"ask S41 S42 S43 S45"}},
    {.what = "the bed examined without the sheet", .screen = 23, .hits = {5}, .entries = {{110, 3}}, .answer = 1,
     .calls = {"speaker S24 S46 6", "end"}},
    {.what = "the pillows without the sheet", .screen = 23, .hits = {5}, .entries = {{110, 3}}, .answer = 2,
     .calls = {"text S47 5", "end"}},
    {.what = "the third answer is the curtains", .screen = 23, .hits = {5}, .entries = {{110, 3}}, .answer = 3,
     .calls = {"text S49 6", "end"}, .after = {{110, 3}}},
    {.what = "the bed at an unknown value", .screen = 23, .hits = {5}, .entries = {{110, 4}}, .calls = {"remark 0"}},
    {.what = "the rug first", .screen = 23, .verb = LOOK, .hits = {6}, .calls = {"text S50 4", "score 1", "end"},
     .after = {{111, 1}}},
    {.what = "the rug at an unknown value", .screen = 23, .verb = LOOK, .hits = {6}, .entries = {{111, 2}},
     .calls = {"remark 1"}},
    {.what = "rolling on the rug", .screen = 23, .hits = {6}, .entries = {{111, 1}}, .calls = {"text S51 4", "end"}},
    {.what = "the rug used at an unknown value", .screen = 23, .hits = {6}, .entries = {{111, 2}},
     .calls = {"remark 0"}},
    {.what = "nothing looked at", .screen = 23, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    {.what = "nothing used", .screen = 23, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the bowl into the tub", .screen = 23, .mode = ITEM, .item = ITEM_EMPTY_BOWL, .hits = {2},
     .calls = {"text S52 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the bowl thrown away", .screen = 23, .mode = ITEM, .item = ITEM_EMPTY_BOWL, .hits = {2}, .itemStep = 1,
     .calls = {"text S53 4", "score 1"}, .itemStepAfter = 2},
    {.what = "the key at the bottom", .screen = 23, .mode = ITEM, .item = ITEM_EMPTY_BOWL, .hits = {2},
     .itemStep = 2, .calls = {"text S54 5", "score 1"}, .itemStepAfter = 3},
    {.what = "the key given", .screen = 23, .mode = ITEM, .item = ITEM_EMPTY_BOWL, .hits = {2}, .itemStep = 3,
     .calls = Give(23, ITEM_SMALL_KEY), .after = {{107, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the bowl whatever the tub", .screen = 23, .mode = ITEM, .item = ITEM_EMPTY_BOWL, .hits = {2},
     .entries = {{107, 2}}, .calls = {"text S52 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the key on the chest", .screen = 23, .mode = ITEM, .item = ITEM_SMALL_KEY, .hits = {4},
     .calls = {"text S55 4", "end"}},
    {.what = "the key where table and chest overlap", .screen = 23, .mode = ITEM, .item = ITEM_SMALL_KEY,
     .hits = {3, 4}, .calls = {"text S55 4", "end"}},
    {.what = "the key in the table", .screen = 23, .mode = ITEM, .item = ITEM_SMALL_KEY, .hits = {3},
     .calls = {"text S56 6", "score 2"}, .itemStepAfter = 1},
    {.what = "the table unlocked by the key", .screen = 23, .mode = ITEM, .item = ITEM_SMALL_KEY, .hits = {3},
     .itemStep = 1, .calls = REDRAW_23, .after = {{108, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the horseshoe tried", .screen = 23, .mode = ITEM, .item = ITEM_HORSESHOE, .hits = {4},
     .calls = {"text S57 6", "score 1"}, .itemStepAfter = 1},
    {.what = "the horseshoe fits", .screen = 23, .mode = ITEM, .item = ITEM_HORSESHOE, .hits = {4}, .itemStep = 1,
     .calls = {"text S58 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the chest opened", .screen = 23, .mode = ITEM, .item = ITEM_HORSESHOE, .hits = {4}, .itemStep = 2,
     .calls = REDRAW_23, .after = {{109, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the key on the chest while a sequence runs", .screen = 23, .mode = ITEM, .item = ITEM_SMALL_KEY,
     .hits = {4}, .itemStep = 1, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the horseshoe on the bed", .screen = 23, .mode = ITEM, .item = ITEM_HORSESHOE, .hits = {5},
     .calls = {"remark 3"}},
    {.what = "the empty hand", .screen = 23, .mode = ITEM, .item = 0, .hits = {5}, .calls = {"text M52 3", "end"}},
    {.what = "an item on the hero", .screen = 23, .mode = ITEM, .item = ITEM_SHEET, .hits = {HERO},
     .calls = {"self 31"}},
    {.what = "two items combined", .screen = 23, .mode = INTERACTION_COMBINE, .item = ITEM_SHEET, .hits = {2},
     .calls = {"combine 31"}},
};

// ---------------------------------------------------------------- screen 24

const Row LIBRARY_ROWS[] = {
    {.what = "the hero on the floor", .screen = 24, .verb = LOOK, .hits = {HERO}, .calls = {"text S0 6", "end"}},
    {.what = "the hero on the books", .screen = 24, .verb = LOOK, .hits = {HERO, 8}, .screenStep = 1,
     .calls = {"text S1 6", "end"}},
    {.what = "the hero used", .screen = 24, .hits = {HERO}, .screenStep = 1, .calls = {"text M61 4", "end"}},
    {.what = "the way out looked at", .screen = 24, .verb = LOOK, .hits = {1}, .calls = {"text M60 6", "end"}},
    {.what = "out to the map", .screen = 24, .hits = {1}, .calls = GoTo(17)},
    {.what = "out to the map from the books", .screen = 24, .hits = {1}, .screenStep = 1, .calls = GoTo(17)},
    {.what = "the quill first", .screen = 24, .verb = LOOK, .hits = {2}, .calls = {"text S2 4", "score 1", "end"},
     .after = {{99, 1}}},
    {.what = "the quill taken away", .screen = 24, .verb = LOOK, .hits = {2}, .entries = {{99, 3}},
     .calls = {"remark 1"}},
    {.what = "the quill asked", .screen = 24, .hits = {2}, .calls = {"ask S3 S4 S5"}},
    {.what = "the quill taken", .screen = 24, .hits = {2}, .entries = {{99, 1}}, .answer = 1,
     .calls = {"text S6 6", "score 2"}, .after = {{99, 2}}},
    {.what = "the quill left", .screen = 24, .hits = {2}, .answer = 2, .calls = {"text S7 4", "end"}, .after = {{99, 0}}},
    {.what = "the quill given", .screen = 24, .hits = {2}, .entries = {{99, 2}}, .calls = Give(24, ITEM_QUILL),
     .after = {{99, 3}}},
    {.what = "the quill gone", .screen = 24, .hits = {2}, .entries = {{99, 4}}, .calls = {"remark 0"}},
    {.what = "the paper first", .screen = 24, .verb = LOOK, .hits = {3}, .calls = {"text S8 3", "score 1", "end"},
     .after = {{100, 1}}},
    {.what = "the paper with the tile", .screen = 24, .verb = LOOK, .hits = {3}, .entries = {{100, 2}},
     .calls = {"text S9 5", "end"}},
    {.what = "the outline", .screen = 24, .verb = LOOK, .hits = {3}, .entries = {{100, 3}},
     .calls = {"text S10 6", "end"}},
    {.what = "the paper gone", .screen = 24, .verb = LOOK, .hits = {3}, .entries = {{100, 5}}, .calls = {"remark 1"}},
    {.what = "the paper asked", .screen = 24, .hits = {3}, .entries = {{100, 3}}, .calls = {"ask S11 S12 S13"}},
    {.what = "the blank paper", .screen = 24, .hits = {3}, .entries = {{100, 1}}, .answer = 1,
     .calls = {"text S14 6", "end"}},
    {.what = "the tile not outlined yet", .screen = 24, .hits = {3}, .entries = {{100, 2}}, .answer = 1,
     .calls = {"text S15 5", "end"}},
    {.what = "the masterpiece", .screen = 24, .hits = {3}, .entries = {{100, 3}}, .answer = 1,
     .calls = {"text S16 7", "score 2"}, .after = {{100, 4}}},
    {.what = "the paper left", .screen = 24, .hits = {3}, .entries = {{100, 3}}, .answer = 2,
     .calls = {"text S17 5", "end"}, .after = {{100, 3}}},
    {.what = "the sketch given", .screen = 24, .hits = {3}, .entries = {{100, 4}}, .calls = Give(24, ITEM_TILE_SKETCH),
     .after = {{100, 5}}},
    {.what = "the paper gone, used", .screen = 24, .hits = {3}, .entries = {{100, 5}}, .calls = {"remark 0"}},
    {.what = "the ink first", .screen = 24, .verb = LOOK, .hits = {4}, .calls = {"text S18 4", "score 1", "end"},
     .after = {{101, 1}}},
    {.what = "the ink while he replies", .screen = 24, .verb = LOOK, .hits = {4}, .entries = {{101, 2}},
     .calls = {"remark 1"}},
    {.what = "the ink asked", .screen = 24, .hits = {4}, .calls = {"ask S19 S20 S21 S22 S23"}},
    {.what = "a finger", .screen = 24, .hits = {4}, .answer = 1, .calls = {"speaker S24 S26 7", "end"}},
    {.what = "the tongue", .screen = 24, .hits = {4}, .answer = 2, .calls = {"speaker S24 S27 7"}, .after = {{101, 2}}},
    {.what = "very mature", .screen = 24, .hits = {4}, .entries = {{101, 2}}, .calls = {"speaker S25 S28 5", "end"},
     .after = {{101, 1}}},
    {.what = "a taste", .screen = 24, .hits = {4}, .answer = 3, .calls = {"speaker S24 S29 5", "end"}},
    {.what = "the bottle reached for", .screen = 24, .hits = {4}, .answer = 4, .calls = {"text S30 4"},
     .after = {{101, 3}}},
    {.what = "put it down", .screen = 24, .hits = {4}, .entries = {{101, 3}}, .calls = {"speaker S25 S31 5", "end"},
     .after = {{101, 1}}},
    {.what = "the ink at an unknown value", .screen = 24, .hits = {4}, .entries = {{101, 4}}, .calls = {"remark 0"}},
    {.what = "the crowbar first", .screen = 24, .verb = LOOK, .hits = {5}, .calls = {"text S32 4", "score 1", "end"},
     .after = {{102, 1}}},
    {.what = "the crowbar being agreed", .screen = 24, .verb = LOOK, .hits = {5}, .entries = {{102, 3}},
     .calls = {"remark 1"}},
    {.what = "the crowbar asked", .screen = 24, .hits = {5}, .calls = {"ask S33 S34 S35"}},
    {.what = "only in exchange", .screen = 24, .hits = {5}, .entries = {{100, 5}}, .answer = 1,
     .calls = {"speaker S25 S36 7"}, .after = {{102, 2}}},
    {.what = "the portrait first", .screen = 24, .hits = {5}, .entries = {{100, 6}}, .answer = 1,
     .calls = {"speaker S25 S37 6", "end"}, .after = {{102, 0}}},
    {.what = "the crowbar traded", .screen = 24, .hits = {5}, .entries = {{100, 6}, {104, 1}}, .answer = 1,
     .calls = {"speaker S25 S38 6", "score 3"}, .after = {{102, 5}}},
    {.what = "his walking stick", .screen = 24, .hits = {5}, .answer = 2, .calls = {"speaker S24 S39 5", "end"}},
    {.what = "the price asked", .screen = 24, .hits = {5}, .entries = {{102, 2}}, .calls = {"speaker S24 S40 6"},
     .after = {{102, 3}}},
    {.what = "the price named", .screen = 24, .hits = {5}, .entries = {{102, 3}}, .calls = {"speaker S25 S41 5"},
     .after = {{102, 4}}},
    {.what = "the deal agreed", .screen = 24, .hits = {5}, .entries = {{102, 4}}, .calls = {"speaker S24 S42 6", "end"},
     .after = {{102, 1}}},
    {.what = "the crowbar given", .screen = 24, .hits = {5}, .entries = {{102, 5}},
     .calls = Give(24, ITEM_LIBRARIAN_CROWBAR), .after = {{102, 6}}},
    {.what = "the crowbar gone", .screen = 24, .hits = {5}, .entries = {{102, 6}}, .calls = {"remark 0"}},
    {.what = "the librarian first", .screen = 24, .verb = LOOK, .hits = {6}, .calls = {"text S43 5", "score 1", "end"},
     .after = {{103, 1}}},
    {.what = "the librarian mid-talk", .screen = 24, .verb = LOOK, .hits = {6}, .entries = {{103, 2}},
     .calls = {"remark 1"}},
    {.what = "the librarian asked", .screen = 24, .hits = {6}, .calls = {"ask S44 S45 S46 S47 S48"}},
    {.what = "how are you", .screen = 24, .hits = {6}, .answer = 1, .calls = {"speaker S25 S49 8"},
     .after = {{103, 2}}},
    {.what = "his writing", .screen = 24, .hits = {6}, .answer = 2, .calls = {"speaker S25 S50 6", "end"}},
    {.what = "all these books", .screen = 24, .hits = {6}, .answer = 3, .calls = {"speaker S25 S51 5"},
     .after = {{103, 4}}},
    {.what = "the portrait", .screen = 24, .hits = {6}, .answer = 4, .calls = {"speaker S25 S52 6"},
     .after = {{103, 5}}},
    {.what = "escaped", .screen = 24, .hits = {6}, .entries = {{103, 2}}, .calls = {"speaker S24 S53 6"},
     .after = {{103, 3}}},
    {.what = "glad to hear it", .screen = 24, .hits = {6}, .entries = {{103, 3}}, .calls = {"speaker S25 S54 4", "end"},
     .after = {{103, 1}}},
    {.what = "that explains it", .screen = 24, .hits = {6}, .entries = {{103, 4}}, .calls = {"speaker S24 S55 4", "end"},
     .after = {{103, 1}}},
    {.what = "a ladder?", .screen = 24, .hits = {6}, .entries = {{103, 5}}, .calls = {"speaker S24 S56 5"},
     .after = {{103, 6}}},
    {.what = "no ladder", .screen = 24, .hits = {6}, .entries = {{103, 6}}, .calls = {"speaker S25 S57 4", "end"},
     .after = {{103, 1}}},
    {.what = "the librarian at an unknown value", .screen = 24, .hits = {6}, .entries = {{103, 7}},
     .calls = {"remark 0"}},
    {.what = "the painting from afar", .screen = 24, .verb = LOOK, .hits = {7}, .calls = {"text S58 7", "end"},
     .after = {{104, 0}}},
    {.what = "the painting seen, from afar", .screen = 24, .verb = LOOK, .hits = {7}, .entries = {{104, 1}},
     .calls = {"text S59 6", "end"}},
    {.what = "the close look scores", .screen = 24, .verb = LOOK, .hits = {7}, .screenStep = 1,
     .calls = {"text S60 4", "score 12"}, .after = {{104, 2}}},
    {.what = "a later close look", .screen = 24, .verb = LOOK, .hits = {7}, .entries = {{104, 1}}, .screenStep = 1,
     .calls = {"text S60 4"}, .after = {{104, 2}}},
    {.what = "the cut-scene", .screen = 24, .verb = LOOK, .hits = {7}, .entries = {{104, 2}}, .screenStep = 1,
     .calls = GoTo(8), .after = {{104, 1}}},
    {.what = "the painting out of reach", .screen = 24, .hits = {7}, .calls = {"speaker S24 S61 6", "end"}},
    {.what = "the painting fixed", .screen = 24, .hits = {7}, .screenStep = 1, .calls = {"text S62 5", "end"}},
    {.what = "the books looked at", .screen = 24, .verb = LOOK, .hits = {8}, .entries = {{105, 1}},
     .calls = {"text S63 5", "end"}},
    {.what = "no books yet", .screen = 24, .verb = LOOK, .hits = {8}, .calls = {"remark 1"}},
    {.what = "no books to climb", .screen = 24, .hits = {8}, .calls = {"remark 0"}, .screenStepAfter = 0},
    {.what = "onto the books", .screen = 24, .hits = {8}, .entries = {{105, 1}}, .calls = {"text S64 4", "end"},
     .screenStepAfter = 1, .placeAfter = {167, 91}},
    {.what = "down from the books", .screen = 24, .hits = {8}, .entries = {{105, 1}}, .screenStep = 1,
     .calls = {"text S65 4", "end"}, .screenStepAfter = 0, .placeAfter = {96, 137}},
    {.what = "the shelf first", .screen = 24, .verb = LOOK, .hits = {9}, .calls = {"text S66 6", "score 1", "end"},
     .after = {{106, 1}}},
    {.what = "the shelf again", .screen = 24, .verb = LOOK, .hits = {9}, .entries = {{106, 1}},
     .calls = {"text S66 6", "end"}},
    {.what = "the shelf once the books are taken", .screen = 24, .verb = LOOK, .hits = {9}, .entries = {{106, 8}},
     .calls = {"text S66 6", "end"}},
    {.what = "the shelf while choosing", .screen = 24, .verb = LOOK, .hits = {9}, .entries = {{106, 4}},
     .calls = {"remark 1"}},
    {.what = "the shelf asked", .screen = 24, .hits = {9}, .calls = {"ask S67 S68 S69"}},
    {.what = "let's see", .screen = 24, .hits = {9}, .answer = 1, .calls = {"text S71 4", "score 1"},
     .after = {{106, 2}}},
    {.what = "learn to read", .screen = 24, .hits = {9}, .answer = 2, .calls = {"text S70 5", "end"}},
    {.what = "the first title", .screen = 24, .hits = {9}, .entries = {{106, 2}}, .calls = {"text S72 6", "score 1"},
     .after = {{106, 3}}},
    {.what = "the second title", .screen = 24, .hits = {9}, .entries = {{106, 3}}, .calls = {"text S73 6", "score 1"},
     .after = {{106, 4}}},
    {.what = "the third title", .screen = 24, .hits = {9}, .entries = {{106, 4}}, .calls = {"text S74 6", "score 1"},
     .after = {{106, 5}}},
    {.what = "the fourth title", .screen = 24, .hits = {9}, .entries = {{106, 5}}, .calls = {"text S75 6", "score 1"},
     .after = {{106, 6}}},
    {.what = "great choices", .screen = 24, .hits = {9}, .entries = {{106, 6}}, .calls = {"speaker S24 S76 4"},
     .after = {{106, 7}}},
    {.what = "the books given", .screen = 24, .hits = {9}, .entries = {{106, 7}}, .calls = Give(24, ITEM_BOOKS),
     .after = {{106, 8}}},
    {.what = "no more books", .screen = 24, .hits = {9}, .entries = {{106, 8}}, .calls = {"speaker S24 S77 5", "end"}},
    {.what = "the shelf at an unknown value", .screen = 24, .hits = {9}, .entries = {{106, 9}}, .calls = {"remark 0"}},
    {.what = "nothing used", .screen = 24, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the dry quill on the paper", .screen = 24, .mode = ITEM, .item = ITEM_QUILL, .hits = {3},
     .calls = {"text S78 3", "end"}},
    {.what = "the inked quill on the blank paper", .screen = 24, .mode = ITEM, .item = ITEM_INKED_QUILL, .hits = {3},
     .entries = {{100, 1}}, .calls = {"text S79 6", "end"}},
    {.what = "the outline drawn", .screen = 24, .mode = ITEM, .item = ITEM_INKED_QUILL, .hits = {3},
     .entries = {{100, 2}}, .calls = {"text S80 6", "score 3"}, .itemStepAfter = 1},
    {.what = "the outline in place", .screen = 24, .mode = ITEM, .item = ITEM_INKED_QUILL, .hits = {3},
     .entries = {{100, 2}}, .itemStep = 1, .calls = REDRAW_24, .after = {{100, 3}}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the inked quill after the outline", .screen = 24, .mode = ITEM, .item = ITEM_INKED_QUILL, .hits = {3},
     .entries = {{100, 3}}, .calls = {}, .after = {{100, 3}}, .verbModeAfter = true},
    {.what = "the tile on the paper", .screen = 24, .mode = ITEM, .item = ITEM_ROOF_TILE, .hits = {3},
     .entries = {{100, 5}}, .calls = {"text S81 6", "score 3"}, .itemStepAfter = 1},
    {.what = "the tile left on it", .screen = 24, .mode = ITEM, .item = ITEM_ROOF_TILE, .hits = {3}, .itemStep = 1,
     .calls = REDRAW_24, .after = {{100, 2}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the quill into the ink", .screen = 24, .mode = ITEM, .item = ITEM_QUILL, .hits = {4},
     .calls = {"text S82 5", "score 2"}, .itemStepAfter = 1},
    {.what = "the inked quill given", .screen = 24, .mode = ITEM, .item = ITEM_QUILL, .hits = {4}, .itemStep = 1,
     .calls = Give(24, ITEM_INKED_QUILL), .after = {{99, 4}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the inked quill into the ink", .screen = 24, .mode = ITEM, .item = ITEM_INKED_QUILL, .hits = {4},
     .calls = {"text S83 4", "end"}},
    {.what = "the sketch handed over", .screen = 24, .mode = ITEM, .item = ITEM_TILE_SKETCH, .hits = {6},
     .calls = {"speaker S24 S84 6", "score 2"}, .itemStepAfter = 1},
    {.what = "his blessing", .screen = 24, .mode = ITEM, .item = ITEM_TILE_SKETCH, .hits = {6}, .itemStep = 1,
     .calls = {"speaker S25 S85 6", "score 1"}, .itemStepAfter = 2},
    {.what = "how useful", .screen = 24, .mode = ITEM, .item = ITEM_TILE_SKETCH, .hits = {6}, .itemStep = 2,
     .calls = {"speaker S24 S86 4", "score 1"}, .itemStepAfter = 3},
    {.what = "the sketch given", .screen = 24, .mode = ITEM, .item = ITEM_TILE_SKETCH, .hits = {6}, .itemStep = 3,
     .calls = REDRAW_24, .after = {{100, 6}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the crowbar on the librarian", .screen = 24, .mode = ITEM, .item = ITEM_LIBRARIAN_CROWBAR,
     .hits = {6}, .calls = {"text S87 6", "end"}},
    {.what = "the shield shown", .screen = 24, .mode = ITEM, .item = ITEM_SHIELD, .hits = {6},
     .calls = {"speaker S25 S88 6"}, .itemStepAfter = 1},
    {.what = "from the inn", .screen = 24, .mode = ITEM, .item = ITEM_SHIELD, .hits = {6}, .itemStep = 1,
     .calls = {"speaker S24 S89 5"}, .itemStepAfter = 2},
    {.what = "real", .screen = 24, .mode = ITEM, .item = ITEM_SHIELD, .hits = {6}, .itemStep = 2,
     .calls = {"speaker S25 S90 6", "end"}, .itemStepAfter = 0},
    {.what = "the books under the painting", .screen = 24, .mode = ITEM, .item = ITEM_BOOKS, .hits = {7},
     .calls = {"text S91 7", "score 1"}, .itemStepAfter = 1},
    {.what = "not worth reading", .screen = 24, .mode = ITEM, .item = ITEM_BOOKS, .hits = {8}, .itemStep = 1,
     .calls = {"text S92 5", "score 1"}, .itemStepAfter = 2},
    {.what = "the books piled", .screen = 24, .mode = ITEM, .item = ITEM_BOOKS, .hits = {8}, .itemStep = 2,
     .calls = REDRAW_24, .after = {{105, 1}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the books on the librarian", .screen = 24, .mode = ITEM, .item = ITEM_BOOKS, .hits = {6},
     .calls = {"remark 3"}},
};

// ---------------------------------------------------------------- screen 25

const Row TEMPLE_ROWS[] = {
    {.what = "the hero", .screen = 25, .verb = LOOK, .hits = {HERO}, .calls = {"text S0 3", "end"}},
    {.what = "the hero used", .screen = 25, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the map exit looked at", .screen = 25, .verb = LOOK, .hits = {1}, .calls = {"text M60 6", "end"}},
    {.what = "out to the map", .screen = 25, .hits = {1}, .calls = GoTo(17)},
    {.what = "the front exit looked at", .screen = 25, .verb = LOOK, .hits = {2}, .calls = {"text M60 6", "end"}},
    {.what = "out to the temple front", .screen = 25, .hits = {2}, .calls = GoTo(26)},
    {.what = "the bowl first", .screen = 25, .verb = LOOK, .hits = {3}, .calls = {"text S1 5", "score 1", "end"},
     .after = {{76, 1}}},
    {.what = "the bowl gone", .screen = 25, .verb = LOOK, .hits = {3}, .entries = {{76, 4}}, .calls = {"remark 1"}},
    {.what = "the bowl asked", .screen = 25, .hits = {3}, .calls = {"ask S2 S3 S4 S5"}},
    {.what = "a drink", .screen = 25, .hits = {3}, .answer = 1, .calls = {"text S6 6", "end"}},
    {.what = "a prayer", .screen = 25, .hits = {3}, .answer = 2, .calls = {"text S7 7", "end"}},
    {.what = "nobody watching", .screen = 25, .hits = {3}, .answer = 3, .calls = {"text S8 5"}, .after = {{76, 2}}},
    {.what = "the bowl grabbed", .screen = 25, .hits = {3}, .entries = {{76, 2}}, .calls = {"text S9 5"},
     .after = {{76, 3}}},
    {.what = "the holy water given", .screen = 25, .hits = {3}, .entries = {{76, 3}},
     .calls = Give(25, ITEM_HOLY_WATER), .after = {{76, 4}}},
    {.what = "the bowl gone, used", .screen = 25, .hits = {3}, .entries = {{76, 4}}, .calls = {"remark 0"}},
    {.what = "the window first", .screen = 25, .verb = LOOK, .hits = {4}, .calls = {"text S10 5", "score 1", "end"},
     .after = {{77, 1}}},
    {.what = "the window's second look scores", .screen = 25, .verb = LOOK, .hits = {4}, .entries = {{77, 1}},
     .calls = {"text S11 4", "score 1", "end"}, .after = {{77, 2}}},
    {.what = "the window once more", .screen = 25, .verb = LOOK, .hits = {4}, .entries = {{77, 2}},
     .calls = {"text S11 4", "end"}},
    {.what = "the window at an unknown value", .screen = 25, .verb = LOOK, .hits = {4}, .entries = {{77, 3}},
     .calls = {"remark 1"}},
    {.what = "the window used", .screen = 25, .hits = {4}, .entries = {{77, 2}}, .calls = {"text S12 7", "end"}},
    {.what = "the window used at an unknown value", .screen = 25, .hits = {4}, .entries = {{77, 3}},
     .calls = {"remark 0"}},
    {.what = "the seats first", .screen = 25, .verb = LOOK, .hits = {5}, .calls = {"text S13 4", "score 1", "end"},
     .after = {{78, 1}}},
    {.what = "the seats' second look scores", .screen = 25, .verb = LOOK, .hits = {5}, .entries = {{78, 1}},
     .calls = {"text S14 6", "score 1", "end"}, .after = {{78, 2}}},
    {.what = "the seats once more", .screen = 25, .verb = LOOK, .hits = {5}, .entries = {{78, 2}},
     .calls = {"text S14 6", "end"}},
    {.what = "the seats at an unknown value", .screen = 25, .verb = LOOK, .hits = {5}, .entries = {{78, 3}},
     .calls = {"remark 1"}},
    {.what = "the seats used", .screen = 25, .hits = {5}, .calls = {"text S15 5", "end"}},
    {.what = "the seats used at an unknown value", .screen = 25, .hits = {5}, .entries = {{78, 3}},
     .calls = {"remark 0"}},
    {.what = "the candles first", .screen = 25, .verb = LOOK, .hits = {6}, .calls = {"text S16 4", "score 1", "end"},
     .after = {{79, 1}}},
    {.what = "the candles blown out", .screen = 25, .verb = LOOK, .hits = {6}, .entries = {{79, 2}},
     .calls = {"remark 1"}},
    {.what = "the candles asked", .screen = 25, .hits = {6}, .calls = {"ask S17 S18 S19 S20 S21"}},
    {.what = "one candle", .screen = 25, .hits = {6}, .answer = 1, .calls = {"text S22 6", "end"}},
    {.what = "all candles", .screen = 25, .hits = {6}, .answer = 2, .calls = {"text S23 6", "end"}},
    {.what = "a wish", .screen = 25, .hits = {6}, .answer = 3, .calls = {"text S24 7"}, .after = {{79, 2}}},
    {.what = "the stand kicked", .screen = 25, .hits = {6}, .answer = 4, .calls = {"text S26 6", "end"}},
    {.what = "all but one out", .screen = 25, .hits = {6}, .entries = {{79, 2}}, .calls = {"text S25 3", "end"},
     .after = {{79, 1}}},
    {.what = "the candles at an unknown value", .screen = 25, .hits = {6}, .entries = {{79, 3}},
     .calls = {"remark 0"}},
    {.what = "the belt first", .screen = 25, .verb = LOOK, .hits = {7, 8}, .calls = {"text S27 4", "score 1", "end"},
     .after = {{80, 1}, {81, 0}}},
    {.what = "where the belt was", .screen = 25, .verb = LOOK, .hits = {7, 8}, .entries = {{80, 5}},
     .calls = {"text S28 5", "end"}},
    {.what = "the belt being taken", .screen = 25, .verb = LOOK, .hits = {7}, .entries = {{80, 3}},
     .calls = {"remark 1"}},
    {.what = "the belt asked", .screen = 25, .hits = {7, 8}, .calls = {"ask S29 S30 S31"}},
    {.what = "the belt unbuckled", .screen = 25, .hits = {7}, .answer = 1, .calls = {"text S32 5"},
     .after = {{80, 3}}},
    {.what = "the belt tightened", .screen = 25, .hits = {7}, .answer = 2, .calls = {"text S33 4"},
     .after = {{80, 2}}},
    {.what = "he turns blue", .screen = 25, .hits = {7}, .entries = {{80, 2}}, .calls = {"speaker S34 S35 7", "end"},
     .after = {{80, 1}}},
    {.what = "the trousers stayed up", .screen = 25, .hits = {7}, .entries = {{80, 3}},
     .calls = {"speaker S34 S36 6"}, .after = {{80, 4}}},
    {.what = "the belt given", .screen = 25, .hits = {7}, .entries = {{80, 4}}, .calls = Give(25, ITEM_BELT),
     .after = {{80, 5}}},
    {.what = "his underwear too?", .screen = 25, .hits = {7}, .entries = {{80, 5}}, .calls = {"text S37 5", "end"}},
    {.what = "the sleeper first", .screen = 25, .verb = LOOK, .hits = {8}, .calls = {"text S38 6", "score 1", "end"},
     .after = {{81, 1}}},
    {.what = "the sleeper at an unknown value", .screen = 25, .verb = LOOK, .hits = {8}, .entries = {{81, 2}},
     .calls = {"remark 1"}},
    {.what = "the sleeper asked", .screen = 25, .hits = {8}, .calls = {"ask S39 S40 S41 S42 S43"}},
    {.what = "the first prank", .screen = 25, .hits = {8}, .answer = 1, .calls = {"text S44 6", "end"}},
    {.what = "the second prank", .screen = 25, .hits = {8}, .answer = 2, .calls = {"text S45 4", "end"}},
    {.what = "the third prank", .screen = 25, .hits = {8}, .answer = 3, .calls = {"text S46 5", "end"}},
    {.what = "let him be", .screen = 25, .hits = {8}, .entries = {{81, 1}}, .answer = 4, .calls = {"text S47 5", "end"}},
    {.what = "the sleeper at an unknown value, used", .screen = 25, .hits = {8}, .entries = {{81, 2}},
     .calls = {"remark 0"}},
    {.what = "nothing looked at", .screen = 25, .verb = LOOK, .hits = {}, .calls = {"remark 1"}},
    // Items.
    {.what = "the belt back to him", .screen = 25, .mode = ITEM, .item = ITEM_BELT, .hits = {8},
     .calls = {"text S48 6", "end"}},
    {.what = "the belt on the belt", .screen = 25, .mode = ITEM, .item = ITEM_BELT, .hits = {7, 8},
     .calls = {"text S48 6", "end"}},
    {.what = "holy water on him", .screen = 25, .mode = ITEM, .item = ITEM_HOLY_WATER, .hits = {8},
     .calls = {"text S49 6", "end"}},
    {.what = "holy water over the flames", .screen = 25, .mode = ITEM, .item = ITEM_HOLY_WATER, .hits = {6},
     .calls = {"text S50 4", "end"}},
    {.what = "the solution over the flames", .screen = 25, .mode = ITEM, .item = ITEM_VINEGAR_SOLUTION, .hits = {6},
     .calls = {"text S51 7", "score 1"}, .itemStepAfter = 1},
    {.what = "it boils", .screen = 25, .mode = ITEM, .item = ITEM_VINEGAR_SOLUTION, .hits = {6}, .itemStep = 1,
     .calls = {"text S52 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the acid given with a silent point", .screen = 25, .mode = ITEM, .item = ITEM_VINEGAR_SOLUTION,
     .hits = {6}, .itemStep = 2, .calls = {"score 1", "compose 25", "view", "give 28", "strip"}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the acid over the flames", .screen = 25, .mode = ITEM, .item = ITEM_ACID, .hits = {6},
     .calls = {"text S53 5", "end"}},
    {.what = "the acid on the sleeper", .screen = 25, .mode = ITEM, .item = ITEM_ACID, .hits = {8},
     .calls = {"remark 3"}},
};

// ---------------------------------------------------------------- screen 26

const Row FRONT_ROWS[] = {
    {.what = "the hero", .screen = 26, .verb = LOOK, .hits = {HERO}, .calls = {"text S0 4", "end"}},
    {.what = "the hero used", .screen = 26, .hits = {HERO}, .calls = {"text M61 4", "end"}},
    {.what = "the exit looked at", .screen = 26, .verb = LOOK, .hits = {1}, .calls = {"text M60 6", "end"}},
    {.what = "back into the temple", .screen = 26, .hits = {1}, .calls = GoTo(25)},
    {.what = "the priest first", .screen = 26, .verb = LOOK, .hits = {2}, .calls = {"text S1 7", "score 1", "end"},
     .after = {{82, 1}}},
    {.what = "the priest again", .screen = 26, .verb = LOOK, .hits = {2}, .entries = {{82, 1}},
     .calls = {"text S1 7", "end"}},
    {.what = "the priest tied up", .screen = 26, .verb = LOOK, .hits = {2}, .entries = {{82, 4}},
     .calls = {"text S2 4", "end"}},
    {.what = "the priest mid-talk", .screen = 26, .verb = LOOK, .hits = {2}, .entries = {{82, 2}},
     .calls = {"remark 1"}},
    {.what = "the priest asked", .screen = 26, .hits = {2}, .calls = {"ask S3 S4 S5 S6 S7"}},
    {.what = "how long", .screen = 26, .hits = {2}, .answer = 1, .calls = {"speaker S8 S10 5"}, .after = {{82, 2}}},
    {.what = "the cushion", .screen = 26, .hits = {2}, .answer = 2, .calls = {"speaker S8 S12 6", "end"}},
    {.what = "the temple", .screen = 26, .hits = {2}, .answer = 3, .calls = {"speaker S8 S13 6", "end"}},
    {.what = "the old lady", .screen = 26, .hits = {2}, .answer = 4, .calls = {"speaker S8 S14 6"},
     .after = {{82, 3}}},
    {.what = "what a job", .screen = 26, .hits = {2}, .entries = {{82, 2}}, .calls = {"speaker S9 S11 4", "end"},
     .after = {{82, 1}}},
    {.what = "you must shout", .screen = 26, .hits = {2}, .entries = {{82, 3}}, .calls = {"speaker S9 S15 7", "end"},
     .after = {{82, 1}}},
    {.what = "untie me", .screen = 26, .hits = {2}, .entries = {{82, 4}}, .calls = {"speaker S8 S16 7", "end"}},
    {.what = "the priest at an unknown value", .screen = 26, .hits = {2}, .entries = {{82, 5}}, .calls = {"remark 0"}},
    {.what = "the lunch first", .screen = 26, .verb = LOOK, .hits = {3, 4}, .calls = {"text S17 6", "score 1", "end"},
     .after = {{83, 1}, {84, 0}}},
    {.what = "the sheet in its place", .screen = 26, .verb = LOOK, .hits = {3}, .entries = {{83, 3}},
     .calls = {"text S18 8", "end"}},
    {.what = "the lunch after her threat", .screen = 26, .verb = LOOK, .hits = {3}, .entries = {{83, 2}},
     .calls = {"remark 1"}},
    {.what = "the lunch asked", .screen = 26, .hits = {3, 4}, .calls = {"ask S19 S20 S21"}},
    {.what = "her threat", .screen = 26, .hits = {3}, .answer = 1, .calls = {"speaker S22 S23 6"},
     .after = {{83, 2}}},
    {.what = "she saw you", .screen = 26, .hits = {3}, .answer = 2, .calls = {"speaker S22 S24 6", "end"}},
    {.what = "a tough old lady", .screen = 26, .hits = {3}, .entries = {{83, 2}}, .calls = {"text S25 4", "end"},
     .after = {{83, 1}}},
    {.what = "the sheet not needed", .screen = 26, .hits = {3}, .entries = {{83, 3}}, .calls = {"text S26 4", "end"}},
    {.what = "the lunch at an unknown value", .screen = 26, .hits = {3}, .entries = {{83, 4}}, .calls = {"remark 0"}},
    {.what = "the old lady first", .screen = 26, .verb = LOOK, .hits = {4}, .calls = {"text S27 6", "score 1", "end"},
     .after = {{84, 1}}},
    {.what = "the old lady mid-talk", .screen = 26, .verb = LOOK, .hits = {4}, .entries = {{84, 2}},
     .calls = {"remark 1"}},
    {.what = "the old lady asked", .screen = 26, .hits = {4}, .calls = {"ask S28 S29 S30 S31 S32"}},
    {.what = "her name", .screen = 26, .hits = {4}, .answer = 1, .calls = {"speaker S22 S33 5", "end"}},
    {.what = "the priest", .screen = 26, .hits = {4}, .answer = 2, .calls = {"speaker S22 S34 4", "end"}},
    {.what = "a grandpa", .screen = 26, .hits = {4}, .answer = 3, .calls = {"speaker S22 S35 6"}, .after = {{84, 2}}},
    {.what = "her lunch", .screen = 26, .hits = {4}, .answer = 4, .calls = {"speaker S22 S36 7"}, .after = {{84, 2}}},
    {.what = "she hears what she wants", .screen = 26, .hits = {4}, .entries = {{84, 2}},
     .calls = {"speaker S9 S37 4", "end"}, .after = {{84, 1}}},
    {.what = "the old lady at an unknown value", .screen = 26, .hits = {4}, .entries = {{84, 3}},
     .calls = {"remark 0"}},
    {.what = "the box first", .screen = 26, .verb = LOOK, .hits = {5}, .calls = {"text S38 6", "score 1", "end"},
     .after = {{85, 1}}},
    {.what = "the box again", .screen = 26, .verb = LOOK, .hits = {5}, .entries = {{85, 1}},
     .calls = {"text S38 6", "end"}},
    {.what = "the wine scores", .screen = 26, .verb = LOOK, .hits = {5}, .entries = {{85, 4}},
     .calls = {"text S39 6", "score 1", "end"}, .after = {{85, 5}}},
    {.what = "the wine again", .screen = 26, .verb = LOOK, .hits = {5}, .entries = {{85, 5}},
     .calls = {"text S39 6", "end"}},
    {.what = "the box being opened", .screen = 26, .verb = LOOK, .hits = {5}, .entries = {{85, 3}},
     .calls = {"remark 1"}},
    {.what = "the box asked", .screen = 26, .hits = {5}, .calls = {"ask S40 S41 S42"}},
    {.what = "hands off", .screen = 26, .hits = {5}, .entries = {{82, 3}}, .answer = 1,
     .calls = {"speaker S8 S43 6", "end"}, .after = {{85, 0}}},
    {.what = "you will be damned", .screen = 26, .hits = {5}, .entries = {{82, 4}}, .answer = 1,
     .calls = {"speaker S8 S44 5"}, .after = {{85, 2}}},
    {.what = "the priest would not let me", .screen = 26, .hits = {5}, .answer = 2,
     .calls = {"speaker S9 S45 6", "end"}},
    {.what = "the priest cannot stop me", .screen = 26, .hits = {5}, .entries = {{82, 4}}, .answer = 2,
     .calls = {"speaker S9 S46 6", "end"}, .after = {{85, 0}}},
    {.what = "just watch me", .screen = 26, .hits = {5}, .entries = {{85, 2}}, .calls = {"speaker S9 S47 4", "score 1"},
     .after = {{85, 3}}},
    {.what = "the box opens silently", .screen = 26, .hits = {5}, .entries = {{85, 3}},
     .calls = {"score 2", "compose 26", "view"}, .after = {{85, 4}}},
    {.what = "the bottle asked", .screen = 26, .hits = {5}, .entries = {{85, 5}}, .calls = {"ask S48 S49 S50"}},
    {.what = "too heavy", .screen = 26, .hits = {5}, .entries = {{85, 4}}, .answer = 1,
     .calls = {"speaker S9 S51 7", "end"}},
    {.what = "like vinegar", .screen = 26, .hits = {5}, .entries = {{85, 4}}, .answer = 2,
     .calls = {"speaker S9 S52 6", "end"}},
    {.what = "the box at an unknown value", .screen = 26, .hits = {5}, .entries = {{85, 6}}, .calls = {"remark 0"}},
    {.what = "the candle stick first", .screen = 26, .verb = LOOK, .hits = {6},
     .calls = {"text S53 4", "score 1", "end"}, .after = {{86, 1}}},
    {.what = "the candle stick at an unknown value", .screen = 26, .verb = LOOK, .hits = {6}, .entries = {{86, 2}},
     .calls = {"remark 1"}},
    {.what = "the candle stick used", .screen = 26, .hits = {6}, .entries = {{86, 2}},
     .calls = {"speaker S9 S54 5", "end"}},
    {.what = "the second candle stick first", .screen = 26, .verb = LOOK, .hits = {7},
     .calls = {"text S55 5", "score 1", "end"}, .after = {{87, 1}}},
    {.what = "the second candle stick at an unknown value", .screen = 26, .verb = LOOK, .hits = {7},
     .entries = {{87, 2}}, .calls = {"remark 1"}},
    {.what = "the second candle stick used", .screen = 26, .hits = {7}, .calls = {"speaker S9 S56 5", "end"}},
    {.what = "the window first", .screen = 26, .verb = LOOK, .hits = {8}, .calls = {"text S57 6", "score 1", "end"},
     .after = {{88, 1}}},
    {.what = "the window at an unknown value", .screen = 26, .verb = LOOK, .hits = {8}, .entries = {{88, 2}},
     .calls = {"remark 1"}},
    {.what = "the window used", .screen = 26, .hits = {8}, .calls = {"text S58 6", "end"}},
    {.what = "nothing used", .screen = 26, .hits = {}, .calls = {"remark 0"}},
    // Items.
    {.what = "the holy water on the old lady", .screen = 26, .mode = ITEM, .item = ITEM_HOLY_WATER, .hits = {4},
     .calls = {"text S59 5", "end"}},
    {.what = "the solution on the old lady", .screen = 26, .mode = ITEM, .item = ITEM_VINEGAR_SOLUTION,
     .hits = {4}, .calls = {"text S59 5", "end"}},
    {.what = "the acid on the old lady", .screen = 26, .mode = ITEM, .item = ITEM_ACID, .hits = {4},
     .calls = {"text S59 5", "end"}},
    {.what = "the empty bowl on the old lady", .screen = 26, .mode = ITEM, .item = ITEM_EMPTY_BOWL, .hits = {4},
     .calls = {"text S59 5", "end"}},
    {.what = "the holy water into the box", .screen = 26, .mode = ITEM, .item = ITEM_HOLY_WATER, .hits = {5},
     .calls = {"speaker S9 S60 6", "score 1"}, .itemStepAfter = 1},
    {.what = "a purple solution", .screen = 26, .mode = ITEM, .item = ITEM_HOLY_WATER, .hits = {5}, .itemStep = 1,
     .calls = {"text S61 6", "score 1"}, .itemStepAfter = 2},
    {.what = "the solution given with a silent point", .screen = 26, .mode = ITEM, .item = ITEM_HOLY_WATER,
     .hits = {5}, .itemStep = 2, .calls = {"score 1", "compose 26", "view", "give 27", "strip"}, .itemStepAfter = 0,
     .verbModeAfter = true},
    {.what = "the solution into the box", .screen = 26, .mode = ITEM, .item = ITEM_VINEGAR_SOLUTION, .hits = {5},
     .calls = {"text S62 4", "end"}},
    {.what = "the belt on the old lady", .screen = 26, .mode = ITEM, .item = ITEM_BELT, .hits = {4},
     .calls = {"text S63 4", "end"}},
    {.what = "the belt on the priest", .screen = 26, .mode = ITEM, .item = ITEM_BELT, .hits = {2},
     .calls = {"speaker S9 S64 4", "score 1"}, .itemStepAfter = 1},
    {.what = "the priest tied up", .screen = 26, .mode = ITEM, .item = ITEM_BELT, .hits = {2}, .itemStep = 1,
     .calls = {"score 4", "compose 26", "view"}, .after = {{82, 4}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the sheet for the lunch", .screen = 26, .mode = ITEM, .item = ITEM_SHEET, .hits = {3, 4},
     .calls = {"speaker S9 S65 7", "score 1"}, .itemStepAfter = 1},
    {.what = "the swap", .screen = 26, .mode = ITEM, .item = ITEM_SHEET, .hits = {3}, .itemStep = 1,
     .calls = {"text S66 5", "score 1"}, .itemStepAfter = 2},
    {.what = "where is my lunch", .screen = 26, .mode = ITEM, .item = ITEM_SHEET, .hits = {3}, .itemStep = 2,
     .calls = {"speaker S22 S67 5", "score 1"}, .itemStepAfter = 3},
    {.what = "the bundle found", .screen = 26, .mode = ITEM, .item = ITEM_SHEET, .hits = {3}, .itemStep = 3,
     .calls = {"speaker S22 S68 5", "score 1"}, .itemStepAfter = 4},
    {.what = "only an apple", .screen = 26, .mode = ITEM, .item = ITEM_SHEET, .hits = {3}, .itemStep = 4,
     .calls = {"speaker S9 S69 5", "score 1"}, .itemStepAfter = 5},
    {.what = "the apple given", .screen = 26, .mode = ITEM, .item = ITEM_SHEET, .hits = {3}, .itemStep = 5,
     .calls = Give(26, ITEM_GREEN_APPLE), .after = {{83, 3}}, .itemStepAfter = 0, .verbModeAfter = true},
    {.what = "the sheet past its sequence", .screen = 26, .mode = ITEM, .item = ITEM_SHEET, .hits = {3},
     .itemStep = 6, .calls = {}, .itemStepAfter = 0, .verbModeAfter = true},
};

// Adds the one routine that plays a row to the shared script fixture. Check is protected rather
// than private because TEST_F turns each test body into a class derived from this one, which could
// not call it otherwise.
class MansionRows : public ScriptTest {
protected:
    // Plays one row in three stages: it puts the globals in the row's starting state, runs the
    // screen's script once, then compares the recorded calls and the globals with what the row
    // expects. The checks are EXPECTs, so a wrong row reports each of its mismatches and the loop
    // goes on to the next one.
    void Check(const Row& c) {
        // GoogleTest calls SetUp once per test, but a test here plays a whole table, so it is
        // called again for each row. Rows that name no entries count on that: "the quill left"
        // expects 99 to be 0, although rows before it leave 99 at 2. Anything a row sets must come
        // after this call.
        SetUp();
        gameStatus.currentScreen = static_cast<int32_t>(c.screen);
        // The chapter, screen step, interaction step and answer are written for every row, also
        // where the row keeps the default. That way a row's outcome rests on its own fields.
        gameStatus.chapter = c.chapter;
        gameStatus.screenStep = c.screenStep;
        // Fixed for all rows, as no field of a row covers it. A script branch that depends on the
        // hero's health would need a new field before the tables could reach it.
        gameStatus.health = 3;
        // A known place that differs from the ones the library rows expect, (167, 91) on the books
        // and (96, 137) back on the floor. A script that forgot to move the hero would leave 100
        // here and fail both comparisons.
        gameStatus.playerX = 100;
        gameStatus.playerY = 100;
        // Overwrites only the entries the row names; the others keep what SetUp left. Some rows
        // need two objects at once: the crowbar is traded only with 100 at 6 and 104 at 1, and
        // without the second entry the same answer gets the line about the portrait instead.
        for (const auto& [entry, value] : c.entries) gameStatus.objectStates[entry] = static_cast<int16_t>(value);
        // Has to agree with the item argument below, which is derived from the same field. Setting
        // one without the other would describe a situation that no row means to test.
        interactionState.interactionMode = c.mode;
        interactionState.verb = c.verb;
        // Puts the run in the middle of an item sequence without playing the earlier steps. With
        // the sheet on the lunch, step 4 expects the line about the apple and step 5 the apple
        // itself, each tested alone.
        interactionState.interactionStep = c.itemStep;
        // Stored before the run, as if the player had already chosen. The question and the
        // reaction are thus two rows with two separate runs.
        choiceState.choiceAnswer = c.answer;
        // Replaces the whole set of hotspots that count as hit, so none is left from the row
        // before. A set also drops duplicates and order, and the priority between overlapping
        // hotspots has to come from the script.
        script_test::hitHotspots = std::set<int>(c.hits.begin(), c.hits.end());
        // A verb row runs with item 0, so an item given there by mistake would never reach the
        // script. The last two arguments are the same for every row; what lies under the tap is
        // told by hitHotspots and not by them.
        RunScreenScript(c.screen, c.mode == VERB ? 0 : c.item, 7, 9);

        // Compares the whole list, so a missing, extra or swapped call fails the row. This is how
        // a first and a second look are told apart: the tub shows S1 both times, but "score 1" may
        // stand in the list only while 107 is still 0.
        EXPECT_EQ(Calls(), c.calls) << c.what;
        // Runs only over the entries the row names. A script that changed some other object as
        // well would pass here, so a row meant to guard against that has to list the other object
        // with its old value.
        for (const auto& [entry, value] : c.after) EXPECT_EQ(gameStatus.objectStates[entry], value) << c.what;
        // A row that says nothing about the screen step gets no check of it. The step matters in
        // the library, where climbing the books must leave 1 and coming down must leave 0.
        if (c.screenStepAfter != UNCHANGED) {
            EXPECT_EQ(gameStatus.screenStep, c.screenStepAfter) << c.what;
        }
        // An item sequence is held together by this number, since the next row starts from the
        // step expected here. The shield shown to the librarian goes 0 to 1, 1 to 2 and 2 back to
        // 0; a wrong step would repeat or skip a line of that talk.
        if (c.itemStepAfter != UNCHANGED) {
            EXPECT_EQ(interactionState.interactionStep, c.itemStepAfter) << c.what;
        }
        // Unlike the steps, this is compared for every row, either with the chapter the row names
        // or with the one it began in. It catches a script that moves the story on where it should
        // not.
        EXPECT_EQ(gameStatus.chapter, c.chapterAfter != UNCHANGED ? c.chapterAfter : c.chapter) << c.what;
        // Rows that leave the place at (-1, -1) skip both comparisons, so a hero moved by mistake
        // in such a row is not noticed here.
        if (c.placeAfter.x >= 0) {
            EXPECT_EQ(gameStatus.playerX, c.placeAfter.x) << c.what;
            EXPECT_EQ(gameStatus.playerY, c.placeAfter.y) << c.what;
        }
        // Checked on request only. It matters after the last step of an item sequence: the item
        // has done its work, and the next tap should be a look or a use again.
        if (c.verbModeAfter) {
            EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB) << c.what;
        }
        // An answer must be used up by the run that acts on it. If it stayed, the next use of an
        // object could take it as the reply to a question that was never asked. Rows without an
        // answer skip this, as they have none to use up.
        if (c.answer != CHOICE_NONE) {
            EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE) << c.what;
        }
    }
};

// Plays the rows of screen 23. Entry numbers follow the hotspots there: hotspot n keeps its state
// in entry n + 105, from the tub (2, entry 107) to the rug (6, entry 111). A new row can be placed
// from that rule.
TEST_F(MansionRows, InsideTheMansion) {
    // Each row sets up its own state, so the order in the table is for the reader and rows can be
    // added, moved or removed freely. A failure shows the row's name and does not stop the rows
    // after it.
    for (const Row& c : MANSION_ROWS) Check(c);
}

// Plays the rows of screen 24, where hotspot n keeps its state in entry n + 97. Objects depend on
// each other here: the paper reaches 6 when the sketch is handed over, the painting leaves 0 by a
// close look from the books, and the crowbar's trade needs both. Changing the meaning of one value
// can therefore break rows of another object.
TEST_F(MansionRows, TheLibrary) {
    // The painting has the least obvious path among these rows. The first close look scores 12 and
    // takes 104 from 0 to 2, the next look goes to screen 8 and sets 1, and from then on looks
    // alternate between 1 and 2 without points. The value 1 thus means that the points have been
    // given.
    for (const Row& c : LIBRARY_ROWS) Check(c);
}

// Plays the rows of screen 25, where hotspot n from 3 on keeps its state in entry n + 73; 1 and 2
// are the exits. The window and the seats differ from most objects in that their second look
// scores as well, taking the entry from 1 to 2, and only the third is without points.
TEST_F(MansionRows, InsideTheTemple) {
    // The belt shows why a value is not simply a measure of progress. Unbuckling it leads from 0
    // to 3, 4 and 5, where it is gone, while tightening it leads to 2 and then back to 1, so that
    // it can be tried again.
    for (const Row& c : TEMPLE_ROWS) Check(c);
}

// Plays the rows of screen 26, where hotspot n from 2 on keeps its state in entry n + 80. The
// priest's entry 82 also governs the box: at 3 he still forbids it, and at 4, tied up, the first
// answer takes 85 to 2, from where further uses open it at 4.
TEST_F(MansionRows, TheTempleFront) {
    // The wine is the one look in this table that scores away from 0: with the box open, 85 goes
    // from 4 to 5, and a look at 5 shows the same line without points. Using the bottle is
    // expected to work at both values, so the look is not a condition for it.
    for (const Row& c : FRONT_ROWS) Check(c);
}

// The shield screen and the painting are story screens: their scripts run at
// once.
TEST_F(MansionRows, TheCrystalAndTheCloseLookRunTheirStoryScreensAtOnce) {
    // Repeats a row of the mansion table because a Row has no field for the auto-run request.
    // Check plays it and returns with the globals still as the script left them, which is what the
    // next line reads.
    Check({.what = "the crystal", .screen = 23, .hits = {4}, .entries = {{109, 3}}, .calls = GoTo(7),
           .chapterAfter = CHAPTER_RED_CRYSTAL});
    // Has to be read before the next Check, which calls SetUp and makes a run of its own. Moved
    // below it, this line would tell about the painting and no longer about the crystal.
    EXPECT_EQ(timerState.autoRunRequest, 1);
    // Needs both the value 2, left by the close look, and screen step 1, the hero on the books.
    // From there a look shows no line of its own and goes to screen 8 straight away.
    Check({.what = "the painting", .screen = 24, .verb = LOOK, .hits = {7}, .entries = {{104, 2}}, .screenStep = 1,
           .calls = GoTo(8)});
    // Belongs to the painting's run alone. The two are checked separately, so a failure shows by
    // its place which of the two scripts did not ask for its story screen to run.
    EXPECT_EQ(timerState.autoRunRequest, 1);
}

// With the inventory full the given item is dropped, but the object still
// moves on: the sheet is off the bed all the same.
TEST_F(MansionRows, AFullInventoryStillMovesTheObjectOn) {
    // Fills slots 1 to 16 with an item other than the sheet; slot 0 is left alone. The state is
    // set by hand in this test, as a Row has no field for the inventory and Check would call SetUp
    // again and might undo the filling.
    for (int slot = 1; slot <= 16; ++slot) gameStatus.inventory[slot] = ITEM_ROPE;
    gameStatus.currentScreen = SCREEN_MANSION_INSIDE;
    // The value left by folding the sheet (answer 3 at the bed). The next use asks nothing and
    // goes straight to the giving, which is the step a full inventory gets in the way of.
    gameStatus.objectStates[110] = 2;
    // Only the verb is set, and no answer is given. The interaction mode and the steps stay as
    // SetUp left them, since the fixture's SetUp has already run once for this test.
    interactionState.verb = VERB_USE;
    // The bed. It is hit alone, so no other object can take the tap and leave entry 110 untouched
    // for a reason that has nothing to do with the inventory.
    Hit({5});
    // Item 0, as for every run with a verb, and the same last two arguments that Check passes.
    RunScreenScript(SCREEN_MANSION_INSIDE, 0, 7, 9);
    // The value is the whole point; the calls are not compared here. At 3 the bed no longer offers
    // the sheet among its choices, so a sheet dropped for want of room cannot be had from the bed
    // again. A change that held the entry at 2 until there is room would be a change of the rules
    // and fail here.
    EXPECT_EQ(gameStatus.objectStates[110], 3);
}

}  // namespace
