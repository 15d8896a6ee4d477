// The cemetery and the inner cemetery.
//
// In the cemetery a stone knocks the only apple out of the tree, and once
// the stalagmite's inscription in the mine cave has been read, the named
// grave is broken open with the mended pickax and dug up with the shovel: it
// holds the yellow crystal (chapter 7, then the shield screen). In the inner
// cemetery the dung-covered wedge drives the insects from the blue flowers
// (a rag and a flower), the frog is kissed twice and pocketed, the white hen
// makes the hawk lose the key on its leg, the key opens the shed (hammer and
// chisel), and the stone ball and the triangular stone open the door with
// the two locks (the shovel). screenStep stays 0 on both screens.
//
// The hotspot rectangles and the player starts are set by EnterScreen from
// content/hotspots.h; the picture layers are in
// engine/screen_picture_table.cpp.
#include <iterator>

#include "core/item_ids.h"
#include "core/records.h"
#include "core/sounds.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/location_rules.h"
#include "engine/screen_ids.h"
#include "scripts/screen_scripts.h"
#include "engine/script_host.h"
#include "scripts/script_protocol.h"
#include "scripts/story_progress.h"

namespace {

using steps::HandOver;
using steps::TryPlainObject;
using steps::PlainObject;
using steps::RangeReply;

using steps::ItemSequence;
using steps::ItemStep;
using steps::OneOf;
using steps::RunOf;
using steps::SetState;
using steps::State;

constexpr int NO_LABEL = -1;
constexpr int UNCHANGED = -1;

// One step of an object's progress: at a value of its entry, the line, the
// points, the entry's next value, and whether the interaction ends there (or
// the close of the text runs the next step).
struct StateLine {
    int16_t hotspot;
    bool look;          // Look, else Use
    RangeReply step;    // the entry's values the line answers, and the reply (next UNCHANGED: the entry stays)
};

// The first line of the table that answers the hotspot, the verb and the
// entry's value; false when there is none.
template <int N>
bool StateStep(const ScriptRun& run, const StateLine (&lines)[N], int hotspot, int entry) {
    const int16_t state = State(run, entry);
    for (const StateLine& line : lines) {
        if (line.hotspot != hotspot || line.look != Looking() || state < line.step.from || state > line.step.to)
            continue;
        steps::Say(run, entry, line.step.reply);
        return true;
    }
    return false;
}

// The object's step, else the stock remark of the verb.
template <int N>
void StepOrRemark(const ScriptRun& run, const StateLine (&lines)[N], int hotspot, int entry) {
    if (!StateStep(run, lines, hotspot, entry))
        ShowRemark(run, Looking() ? REMARK_NOTHING_THERE : REMARK_USELESS_ACTION);
}

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line while the object is untouched.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_CEMETERY, 5, 159, 19, SHOWN_LONG, 21, SHOWN_SHORT, false, NO_LABEL, 20, SHOWN_LONGER},          // a princess's grave
    {SCREEN_CEMETERY, 6, 160, 22, SHOWN_LONGER, 23, SHOWN_SHORT, false, NO_LABEL, 22, SHOWN_LONGER},          // grandfather's grave
    {SCREEN_CEMETERY, 7, 161, 24, SHOWN_LONG, 25, SHOWN_SHORT, false, NO_LABEL, 24, SHOWN_LONG},          // the dog's grave
    {SCREEN_CEMETERY, 8, 162, 26, SHOWN_SHORT, 27, SHOWN_MEDIUM, false, NO_LABEL, 26, SHOWN_SHORT},          // tall trees
    {SCREEN_INNER_CEMETERY, 4, 151, 37, SHOWN_SHORT, 88, SHOWN_MEDIUM, false, 38, 37, SHOWN_SHORT},          // key on the hawk's leg
    {SCREEN_INNER_CEMETERY, 8, 155, 63, SHOWN_LONG, 64, SHOWN_SHORT, false, NO_LABEL, 63, SHOWN_LONG},    // lion's head
    {SCREEN_INNER_CEMETERY, 9, 156, 65, SHOWN_SHORT, 66, SHOWN_MEDIUM, false, NO_LABEL, 65, SHOWN_SHORT},    // pond
};

void Plain(const ScriptRun& run, int hotspot) {
    TryPlainObject(run, hotspot, PLAIN_OBJECTS, static_cast<int>(std::size(PLAIN_OBJECTS)));
}

// ================================================================ screen 27: the cemetery

namespace cemetery {

enum Entry : int {
    APPLE = 157,         // 2: knocked down and taken
    GRAVE = 158,         // 2: stone broken; 3: dug down; 4: crystal found; 5: taken
    STALAGMITE = 142,    // the mine cave's; 4 and up: its inscription read
    MINE_GOLD = 146,     // the mine cave's; 3: the gold broken off and taken
};

bool InscriptionRead(const ScriptRun& run) { return State(run, STALAGMITE) >= 4; }

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_MEDIUM); }

// Climb, shake or kick the tree.
struct TreeAnswer {
    int slot, time;
    bool hurts;
};
constexpr TreeAnswer TREE_ANSWERS[] = {{6, SHOWN_LONG, false}, {7, SHOWN_MEDIUM, false}, {8, SHOWN_LONG, true}};

void Apple(const ScriptRun& run, int) {
    if (Looking()) {
        if (!FirstLook(run, APPLE, 1, SHOWN_MEDIUM)) ShowRemark(run, REMARK_NOTHING_THERE);
        return;
    }
    if (!OneOf(State(run, APPLE), 0, 1)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
        return;
    }
    const int answer = AskScreenQuestion3(run, 2, 3, 4, 5);
    if (answer < 1 || answer > 3) return;
    const TreeAnswer& reply = TREE_ANSWERS[answer - 1];
    if (reply.hurts) {
        DamageWithLine(run, reply.slot, reply.time);
        scriptHost.playSound(SOUND_KICK);
    } else {
        ShowScreenLineAndEnd(run, reply.slot, reply.time);
    }
}

// The named grave once broken open; its untouched lines come below.
constexpr StateLine GRAVE_LINES[] = {
    {4, true, {2, 2, {NO_LABEL, 11, SHOWN_LONG, 0, UNCHANGED, true, 0}}},   // stone broken, dig now
    {4, true, {3, 3, {NO_LABEL, 12, SHOWN_LONG, 0, UNCHANGED, true, 0}}},   // the crystal at the bottom
    {4, true, {5, 5, {NO_LABEL, 13, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},   // the hole is empty
    {4, false, {2, 2, {NO_LABEL, 16, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},  // a shovel is needed
    {4, false, {3, 3, {NO_LABEL, 17, SHOWN_LONG, 1, 4, false, 0}}},         // the crystal found
    {4, false, {5, 5, {NO_LABEL, 18, SHOWN_LONG, 0, UNCHANGED, true, 0}}},  // nothing else in the hole
};

// The untouched grave: an ordinary one until the inscription has been read.
struct UntouchedGrave {
    int lookSlot, lookTime, useSlot, useTime;
};
constexpr UntouchedGrave UNTOUCHED_GRAVE[2] = {{9, SHOWN_LONG, 14, SHOWN_MEDIUM}, {10, SHOWN_LONGER, 15, SHOWN_MEDIUM}};

void CrystalTaken(const ScriptRun& run) {
    SetState(run, GRAVE, 5);
    gameStatus.chapter = CHAPTER_YELLOW_CRYSTAL;
    StoryJump(run, SCREEN_SHIELD);
}

void NamedGrave(const ScriptRun& run, int hotspot) {
    const int16_t state = State(run, GRAVE);
    const UntouchedGrave& untouched = UNTOUCHED_GRAVE[InscriptionRead(run) ? 1 : 0];
    if (Looking() && OneOf(state, 0, 1)) {
        ShowScreenLine(run, untouched.lookSlot, untouched.lookTime);
        if (state == 0) {
            scriptHost.addScore(1);
            SetState(run, GRAVE, 1);
        }
        scriptHost.endInteraction();
    } else if (!Looking() && OneOf(state, 0, 1)) {
        ShowScreenLineAndEnd(run, untouched.useSlot, untouched.useTime);
    } else if (!Looking() && state == 4) {
        CrystalTaken(run);
    } else {
        StepOrRemark(run, GRAVE_LINES, hotspot, GRAVE);
    }
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, nullptr, SCREEN_INNER_CEMETERY},
    {3, Apple, 0}, {4, NamedGrave, 0}, {5, Plain, 0}, {6, Plain, 0}, {7, Plain, 0}, {8, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr int LEAVE_THE_GRAVES = 30;

constexpr SequenceLine STONE_LINES[] = {{-1, 29, SHOWN_LONG, 1}};
// Hours of digging, and the crystal the stalagmite spoke of.
constexpr SequenceLine SHOVEL_LINES[] = {{-1, 33, SHOWN_SHORT, 1}, {-1, 34, SHOWN_MEDIUM, 1}, {-1, 35, SHOWN_LONGER, 1}};
// The stone broken, soil below.
constexpr SequenceLine PICKAX_LINES[] = {{-1, 36, SHOWN_LONG, 1}, {-1, 37, SHOWN_LONG, 1}};

void AppleKnockedDown(const ScriptRun& run) {
    SetState(run, APPLE, 2);
    EndItemSequence(run);
    GiveItem(ITEM_RED_APPLE);
}

void GraveDug(const ScriptRun& run) {
    SetState(run, GRAVE, 3);
    EndItemSequence(run);
}

// The gold in the mine cave can only be broken off with this pickax: while
// it is still there the hero keeps the pickax, or the game could not be
// finished.
void StoneBroken(const ScriptRun& run) {
    SetState(run, GRAVE, 2);
    if (State(run, MINE_GOLD) >= 3) {
        EndItemSequence(run);
        return;
    }
    RedrawLocation(run);
    EndSilentStep();
}

void StickAtTheApple(const ScriptRun& run, int) { AnswerTheItem(run, 28, SHOWN_LONG); }

void StonesAtTheApple(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, APPLE) >= 2)
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    else
        ItemSequence(run, STONE_LINES, AppleKnockedDown);
}

// A tool on a grave before the inscription is read: leave the graves be.
// After it, the tool's own line.
void ToolOnAGrave(const ScriptRun& run, int slot, int time) {
    AnswerTheItem(run, InscriptionRead(run) ? slot : LEAVE_THE_GRAVES, InscriptionRead(run) ? time : SHOWN_MEDIUM);
}

void PickaxHeadOnTheGrave(const ScriptRun& run, int) { ToolOnAGrave(run, 31, SHOWN_LONG); }
void ChiselOnTheGrave(const ScriptRun& run, int) { ToolOnAGrave(run, 38, SHOWN_LONG); }
void PickaxOnAnotherGrave(const ScriptRun& run, int) { ToolOnAGrave(run, 40, SHOWN_LONG); }
void DynamiteOnAGrave(const ScriptRun& run, int) { AnswerTheItem(run, 39, SHOWN_LONG); }

void ShovelOnTheGrave(const ScriptRun& run, int) {
    if (ItemStep() == 0 && !InscriptionRead(run))
        AnswerTheItem(run, LEAVE_THE_GRAVES, SHOWN_MEDIUM);
    else if (ItemStep() == 0 && State(run, GRAVE) < 2)
        AnswerTheItem(run, 32, SHOWN_MEDIUM);   // break the stone first
    else
        ItemSequence(run, SHOVEL_LINES, GraveDug);
}

void PickaxOnTheGrave(const ScriptRun& run, int) {
    if (ItemStep() == 0 && !InscriptionRead(run))
        AnswerTheItem(run, LEAVE_THE_GRAVES, SHOWN_MEDIUM);
    else
        ItemSequence(run, PICKAX_LINES, StoneBroken);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {3, ITEM_STICK, StickAtTheApple},
    {3, ITEM_STONES, StonesAtTheApple},
    {4, ITEM_PICKAX_HEAD, PickaxHeadOnTheGrave},
    {4, ITEM_SHOVEL, ShovelOnTheGrave},
    {4, ITEM_MENDED_PICKAX, PickaxOnTheGrave},
    {4, ITEM_HAMMER_CHISEL, ChiselOnTheGrave},
    {4, ITEM_DRY_DYNAMITE, DynamiteOnAGrave},
    {5, ITEM_DRY_DYNAMITE, DynamiteOnAGrave},
    {6, ITEM_DRY_DYNAMITE, DynamiteOnAGrave},
    {7, ITEM_DRY_DYNAMITE, DynamiteOnAGrave},
    {5, ITEM_MENDED_PICKAX, PickaxOnAnotherGrave},
    {6, ITEM_MENDED_PICKAX, PickaxOnAnotherGrave},
    {7, ITEM_MENDED_PICKAX, PickaxOnAnotherGrave},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace cemetery

// ================================================================ screen 28: the inner cemetery

namespace inner {

enum Entry : int {
    FLOWERS = 149,   // 2: insects gone; 3: a flower picked; 4: given
    FROG = 150,      // 2..13: talk and kisses; 14: grabbed; 15: taken
    KEY = 151,       // 2: taken
    HAWK = 152,      // 2: its prey escaped
    SHED = 153,      // 2: opened
    DOOR = 154,      // 2: circular lock; 3: triangular lock; 4: both; 5, 6: opening; 7: open
};

constexpr int INSECTS_LABEL = 8, FROG_LABEL = 16, HERO_LABEL = 19, HAWK_LABEL = 38, HEN_LABEL = 68;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

// The rows of the objects whose progress is a run of single lines.
constexpr StateLine OBJECT_LINES[] = {
    // Blue flowers and the insects at their roots.
    {2, true, {0, 0, {NO_LABEL, 1, SHOWN_LONG, 1, 1, true, 0}}},
    {2, true, {1, 1, {NO_LABEL, 1, SHOWN_LONG, 0, UNCHANGED, true, 0}}},
    {2, true, {2, 2, {NO_LABEL, 2, SHOWN_SHORT, 0, UNCHANGED, true, 0}}},
    {2, true, {4, 4, {NO_LABEL, 2, SHOWN_SHORT, 0, UNCHANGED, true, 0}}},
    {2, false, {2, 2, {NO_LABEL, 13, SHOWN_SHORT, 2, 3, false, 0}}},          // a flower picked
    {2, false, {4, 4, {NO_LABEL, 14, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},   // one is enough
    // The frog: looked at while no talk is under way.
    {3, true, {0, 0, {NO_LABEL, 15, SHOWN_MEDIUM, 1, 1, true, 0}}},
    {3, true, {1, 1, {NO_LABEL, 15, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},
    {3, true, {4, 4, {NO_LABEL, 15, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},
    {3, true, {8, 8, {NO_LABEL, 15, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},
    // Its first talk.
    {3, false, {0, 1, {FROG_LABEL, 17, SHOWN_MEDIUM, 1, 2, false, 0}}},        // a kiss, please
    {3, false, {2, 2, {FROG_LABEL, 18, SHOWN_LONG, 1, 3, false, 0}}},        // a princess for it
    {3, false, {3, 3, {HERO_LABEL, 20, SHOWN_MEDIUM, 1, 4, true, 0}}},         // disgusting
    {3, false, {5, 5, {FROG_LABEL, 28, SHOWN_LONG, 0, 4, true, 0}}},         // only a knight's kiss
    // The first kiss, and the second.
    {3, false, {6, 6, {NO_LABEL, 29, SHOWN_SHORT, 1, 7, false, SOUND_KISS}}},
    {3, false, {7, 7, {FROG_LABEL, 30, SHOWN_MEDIUM, 1, 8, true, 0}}},         // that one does not count
    {3, false, {9, 9, {NO_LABEL, 32, SHOWN_SHORT, 1, 10, false, SOUND_KISS}}},
    {3, false, {10, 10, {HERO_LABEL, 33, SHOWN_SHORT, 1, 11, false, 0}}},     // no princess
    {3, false, {11, 11, {FROG_LABEL, 34, SHOWN_LONG, 1, 12, false, 0}}},     // the frog mocks
    {3, false, {12, 12, {NO_LABEL, 35, SHOWN_MEDIUM, 1, 13, false, 0}}},       // fooled by a frog
    {3, false, {13, 13, {NO_LABEL, 36, SHOWN_MEDIUM, 1, 14, false, 0}}},       // into the pocket
    // The hawk.
    {5, true, {0, 0, {NO_LABEL, 39, SHOWN_LONG, 1, 1, true, 0}}},
    {5, true, {1, 1, {NO_LABEL, 39, SHOWN_LONG, 0, UNCHANGED, true, 0}}},
    {5, true, {2, 2, {NO_LABEL, 40, SHOWN_LONG, 0, UNCHANGED, true, 0}}},
    {5, false, {2, 2, {HAWK_LABEL, 48, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}}, // its dinner escaped
    // The shed.
    {6, true, {0, 0, {NO_LABEL, 49, SHOWN_MEDIUM, 1, 1, true, 0}}},
    {6, true, {1, 1, {NO_LABEL, 49, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},
    {6, true, {2, 2, {NO_LABEL, 50, SHOWN_SHORT, 0, UNCHANGED, true, 0}}},
    {6, false, {0, 1, {NO_LABEL, 51, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},   // a key is needed
    {6, false, {2, 2, {NO_LABEL, 52, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},   // only a hammer and chisel
    // The door with two locks.
    {7, true, {0, 0, {NO_LABEL, 53, SHOWN_LONG, 1, 1, true, 0}}},
    {7, true, {1, 1, {NO_LABEL, 53, SHOWN_LONG, 0, UNCHANGED, true, 0}}},
    {7, true, {2, 2, {NO_LABEL, 54, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},
    {7, true, {3, 3, {NO_LABEL, 55, SHOWN_MEDIUM, 0, UNCHANGED, true, 0}}},
    {7, true, {4, 4, {NO_LABEL, 56, SHOWN_LONG, 0, UNCHANGED, true, 0}}},
    {7, true, {7, 7, {NO_LABEL, 57, SHOWN_LONG, 0, UNCHANGED, true, 0}}},
    {7, false, {0, 1, {NO_LABEL, 58, SHOWN_LONG, 0, UNCHANGED, true, 0}}},   // two shapes needed
    {7, false, {2, 3, {NO_LABEL, 59, SHOWN_LONG, 0, UNCHANGED, true, 0}}},   // both locks must be open
    {7, false, {4, 4, {NO_LABEL, 60, SHOWN_LONG, 1, 5, false, 0}}},          // the door opens
    {7, false, {5, 5, {NO_LABEL, 61, SHOWN_LONGER, 1, 6, false, 0}}},          // a body and a shovel
    {7, false, {7, 7, {NO_LABEL, 62, SHOWN_SHORT, 0, UNCHANGED, true, 0}}},   // nothing else in there
};

// Cleaning the roots, a threat, at least it is clean, you are bluffing.
constexpr int INSECT_ANSWERS[4][2] = {{9, 6}, {10, 6}, {11, 5}, {12, 5}};

void Flowers(const ScriptRun& run, int hotspot) {
    const int16_t state = State(run, FLOWERS);
    if (!Looking() && OneOf(state, 0, 1)) {
        const int answer = AskScreenQuestion4(run, 3, 4, 5, 6, 7);
        if (answer >= 1 && answer <= 4)
            ShowSpeakerLineAndEnd(run, INSECTS_LABEL, INSECT_ANSWERS[answer - 1][0], INSECT_ANSWERS[answer - 1][1]);
    } else if (!Looking() && state == 3) {
        HandOver(run, FLOWERS, 4, ITEM_BLUE_FLOWER);
    } else {
        StepOrRemark(run, OBJECT_LINES, hotspot, FLOWERS);
    }
}

// Are you a princess, take him, kiss him: before the first kiss; after it
// only the last two.
void AskTheFrog(const ScriptRun& run, bool kissedOnce) {
    int answer = kissedOnce ? AskScreenQuestion(run, 21, 23, 24) : AskScreenQuestion3(run, 21, 22, 23, 24);
    if (answer == 0) return;
    if (kissedOnce) ++answer;
    switch (answer) {
        case 1:
            ShowSpeakerLine(run, FROG_LABEL, 25, SHOWN_LONG);   // an enchanted princess
            SetState(run, FROG, 5);
            break;
        case 2: ShowSpeakerLineAndEnd(run, FROG_LABEL, 26, SHOWN_MEDIUM); break;   // not without a kiss
        case 3:
            ShowScreenLine(run, kissedOnce ? 31 : 27, kissedOnce ? SHOWN_LONG : SHOWN_MEDIUM);
            scriptHost.addScore(1);
            SetState(run, FROG, kissedOnce ? 9 : 6);
            break;
        default: break;
    }
}

void Frog(const ScriptRun& run, int hotspot) {
    const int16_t state = State(run, FROG);
    if (!Looking() && OneOf(state, 4, 8))
        AskTheFrog(run, state == 8);
    else if (!Looking() && state == 14)
        HandOver(run, FROG, 15, ITEM_FROG);
    else
        StepOrRemark(run, OBJECT_LINES, hotspot, FROG);
}

// Hunting, this place, your leg.
constexpr int HAWK_ANSWERS[3][2] = {{45, 5}, {46, 6}, {47, 6}};

void Hawk(const ScriptRun& run, int hotspot) {
    if (!Looking() && OneOf(State(run, HAWK), 0, 1)) {
        const int answer = AskScreenQuestion3(run, 41, 42, 43, 44);
        if (answer >= 1 && answer <= 3)
            ShowSpeakerLineAndEnd(run, HAWK_LABEL, HAWK_ANSWERS[answer - 1][0], HAWK_ANSWERS[answer - 1][1]);
    } else {
        StepOrRemark(run, OBJECT_LINES, hotspot, HAWK);
    }
}

void Shed(const ScriptRun& run, int hotspot) { StepOrRemark(run, OBJECT_LINES, hotspot, SHED); }

void Door(const ScriptRun& run, int hotspot) {
    if (!Looking() && State(run, DOOR) == 6)
        HandOver(run, DOOR, 7, ITEM_SHOVEL);
    else
        StepOrRemark(run, OBJECT_LINES, hotspot, DOOR);
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_CEMETERY}, {2, Flowers, 0}, {3, Frog, 0}, {4, Plain, 0}, {5, Hawk, 0},
    {6, Shed, 0},                  {7, Door, 0},    {8, Plain, 0}, {9, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

// The insects wonder at the wedge, sound the alarm and leave an old rag.
constexpr SequenceLine WEDGE_LINES[] = {
    {-1, 70, SHOWN_LONG, 1}, {INSECTS_LABEL, 71, SHOWN_SHORT, 1}, {INSECTS_LABEL, 72, SHOWN_LONG, 1}, {-1, 73, SHOWN_LONG, 1}};
constexpr int WEDGE_ALARM_STEP = 2;
// The hawk will not eat a frog, and the hero agrees.
constexpr SequenceLine FROG_FOR_THE_HAWK[] = {{HAWK_LABEL, 75, SHOWN_MEDIUM, 0}, {HERO_LABEL, 76, SHOWN_SHORT, 0}};
// The hawk strikes at the hen, the hen escapes, the key falls loose.
constexpr SequenceLine HEN_LINES[] = {{HAWK_LABEL, 77, SHOWN_MEDIUM, 1}, {-1, 78, SHOWN_LONGEST, 1}, {-1, 79, SHOWN_LONG, 1}};
constexpr SequenceLine SHED_KEY_LINES[] = {{-1, 82, SHOWN_LONG, 1}, {-1, 83, SHOWN_LONG, 1}};
constexpr SequenceLine TRIANGLE_LINES[] = {{-1, 86, SHOWN_LONG, 2}};
constexpr SequenceLine BALL_LINES[] = {{-1, 85, SHOWN_LONG, 2}};

// Before the insects are gone an item gets its line; afterwards it is of no
// use there.
void OnTheFlowers(const ScriptRun& run, int label, int slot) {
    if (ItemStep() == 0 && State(run, FLOWERS) >= 2)
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    else
        AnswerTheItemBySpeaker(run, label, slot, SHOWN_LONG);
}

void FrogOnTheFlowers(const ScriptRun& run, int) { OnTheFlowers(run, FROG_LABEL, 67); }
void HenOnTheFlowers(const ScriptRun& run, int) { OnTheFlowers(run, HEN_LABEL, 69); }

void InsectsGone(const ScriptRun& run) {
    SetState(run, FLOWERS, 2);
    EndItemSequence(run);
    GiveItem(ITEM_CLOTH);
}

void WedgeOnTheFlowers(const ScriptRun& run, int) {
    if (ItemStep() == WEDGE_ALARM_STEP) scriptHost.playSound(SOUND_BUGS);
    ItemSequence(run, WEDGE_LINES, InsectsGone);
}

void FireAtTheHawk(const ScriptRun& run, int) { AnswerTheItem(run, 74, SHOWN_MEDIUM); }

// The frog stays in the hand.
void FrogKept(const ScriptRun&) { EndSilentStep(); }
void FrogForTheHawk(const ScriptRun& run, int) { ItemSequence(run, FROG_FOR_THE_HAWK, FrogKept); }

void KeyFallsLoose(const ScriptRun& run) {
    SetState(run, KEY, 2);
    SetState(run, HAWK, 2);
    EndItemSequence(run);
    GiveItem(ITEM_SHED_KEY);
}
void HenForTheHawk(const ScriptRun& run, int) { ItemSequence(run, HEN_LINES, KeyFallsLoose); }

void StonesInTheLocks(const ScriptRun& run, int) { AnswerTheItem(run, 80, SHOWN_MEDIUM); }
void FireAtTheDoors(const ScriptRun& run, int) { AnswerTheItem(run, 81, SHOWN_MEDIUM); }
void KeyInTheDoor(const ScriptRun& run, int) { AnswerTheItem(run, 84, SHOWN_MEDIUM); }
void ChiselOnTheLion(const ScriptRun& run, int) { AnswerTheItem(run, 87, SHOWN_LONG); }

void ShedOpened(const ScriptRun& run) {
    SetState(run, SHED, 2);
    EndItemSequence(run);
    GiveItem(ITEM_HAMMER_CHISEL);
}
void KeyInTheShed(const ScriptRun& run, int) { ItemSequence(run, SHED_KEY_LINES, ShedOpened); }

// Each stone opens its lock; the second one leaves both open.
struct LockStone {
    int16_t opened;      // this lock alone open
    int16_t otherLock;   // the other lock alone open
};
void StoneInItsLock(const ScriptRun& run, const LockStone& stone) {
    const int16_t state = State(run, DOOR);
    if (state < 2)
        SetState(run, DOOR, stone.opened);
    else if (state == stone.otherLock)
        SetState(run, DOOR, 4);
    EndItemSequence(run);
}
void TriangleInItsLock(const ScriptRun& run) { StoneInItsLock(run, {3, 2}); }
void BallInItsLock(const ScriptRun& run) { StoneInItsLock(run, {2, 3}); }
void TriangleOnTheDoor(const ScriptRun& run, int) { ItemSequence(run, TRIANGLE_LINES, TriangleInItsLock); }
void BallOnTheDoor(const ScriptRun& run, int) { ItemSequence(run, BALL_LINES, BallInItsLock); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_FROG, FrogOnTheFlowers},
    {2, ITEM_WHITE_HEN, HenOnTheFlowers},
    {2, ITEM_DUNG_WEDGE, WedgeOnTheFlowers},
    {4, ITEM_LIT_TORCH, FireAtTheHawk},
    {5, ITEM_LIT_TORCH, FireAtTheHawk},
    {4, ITEM_FLINTS, FireAtTheHawk},
    {5, ITEM_FLINTS, FireAtTheHawk},
    {4, ITEM_FROG, FrogForTheHawk},
    {5, ITEM_FROG, FrogForTheHawk},
    {4, ITEM_WHITE_HEN, HenForTheHawk},
    {5, ITEM_WHITE_HEN, HenForTheHawk},
    {7, ITEM_STONES, StonesInTheLocks},
    {6, ITEM_LIT_TORCH, FireAtTheDoors},
    {7, ITEM_LIT_TORCH, FireAtTheDoors},
    {6, ITEM_SHED_KEY, KeyInTheShed},
    {7, ITEM_SHED_KEY, KeyInTheDoor},
    {7, ITEM_TRIANGULAR_STONE, TriangleOnTheDoor},
    {7, ITEM_STONE_BALL, BallOnTheDoor},
    {8, ITEM_HAMMER_CHISEL, ChiselOnTheLion},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace inner

}  // namespace

void CemeteryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(cemetery::SCRIPT, RunOf(screen, arg, window, dc));
}

void InnerCemeteryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(inner::SCRIPT, RunOf(screen, arg, window, dc));
}
