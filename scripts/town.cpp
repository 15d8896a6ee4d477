// The town entrance and the town centre.
//
// At the entrance the blacksmith trades his pickax head for the steel screw,
// bends the iron bar into a crank and sharpens the sword (which the palace
// garden's entry 207 remembers); the torch comes loose after two kicks; a
// stone through the window leaves blue glass below it; and the lazy man's
// dying flowers, dug with the pickax head and watered with the cow's bucket,
// earn his rope, by talking to him or to the flowers, whichever ends first.
// In the town centre the brunette takes the gold into the back room (story
// screen 9), the blond girl gives away a client's flints, the grocer trades
// a contraption (the iron bar) for the apple, the rubbish bin holds a wooden
// wedge, and the fountain fills the bucket while the flowers still need it.
// screenStep stays 0 on both screens.
//
// The hotspot rectangles and the player starts are set by EnterScreen from
// the hotspot table the picture generator also draws from
// (content/hotspots.h); the picture layers are in
// engine/screen_picture_table.cpp.
#include <iterator>
#include <span>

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

using steps::ItemSequence;
using steps::Reply;
using steps::ItemStep;
using steps::LookOnce;
using steps::OneOf;
using steps::PlainObject;
using steps::RunOf;
using steps::SetState;
using steps::State;
using steps::TryPlainObject;

// The line of a reply row alone (a screen line for label -1, else a speaker
// line): the town's talk moves no entry with its lines.
void Say(const ScriptRun& run, const Reply& line) { ShowLine(run, line.label, line.slot, line.time); }
void SayAndEnd(const ScriptRun& run, const Reply& line) { ShowLineAndEnd(run, line.label, line.slot, line.time); }

// A question whose every answer is one line that ends the interaction.
// Answers are 1-based; the table has one line per answer.
void AnswerWith(const ScriptRun& run, int answer, std::span<const Reply> lines) {
    if (answer >= 1 && static_cast<size_t>(answer) <= lines.size()) SayAndEnd(run, lines[answer - 1]);
}

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line while the object is untouched or looked at.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_TOWN_ENTRANCE, 11, 120, 79, SHOWN_SHORT, 80, SHOWN_SHORT},   // running water
    {SCREEN_TOWN_CENTRE, 8, 126, 57, SHOWN_SHORT, 58, SHOWN_LONG},      // fountain
    {SCREEN_TOWN_CENTRE, 9, 127, 59, SHOWN_MEDIUM, 60, SHOWN_LONG},      // the town ahead
};

void Plain(const ScriptRun& run, int hotspot) {
    TryPlainObject(run, hotspot, PLAIN_OBJECTS, static_cast<int>(std::size(PLAIN_OBJECTS)));
}

// A held item answered with one line, by screen, hotspot and item.
struct ItemReply {
    uint32_t screen;
    int16_t hotspot;
    uint32_t item;
    Reply line;
};

constexpr int NO_LABEL = -1;
constexpr int SMITH = 8, ENTRANCE_HERO = 7, LAZY_MAN = 56;   // screen 29's speaker labels
constexpr int BRUNETTE = 8, BLONDE = 20, CENTRE_HERO = 21, GROCER = 35;   // screen 30's

constexpr ItemReply ITEM_REPLIES[] = {
    {SCREEN_TOWN_ENTRANCE, 4, ITEM_CRANK, {SMITH, 87, SHOWN_SHORT}},
    {SCREEN_TOWN_ENTRANCE, 11, ITEM_BUCKET_OF_WATER, {NO_LABEL, 92, SHOWN_SHORT}},
    {SCREEN_TOWN_ENTRANCE, 5, ITEM_BUCKET_OF_WATER, {NO_LABEL, 93, SHOWN_MEDIUM}},
    {SCREEN_TOWN_ENTRANCE, 4, ITEM_BUCKET_OF_WATER, {NO_LABEL, 94, SHOWN_SHORT}},
    {SCREEN_TOWN_ENTRANCE, 11, ITEM_BUCKET_ON_ROPE, {NO_LABEL, 95, SHOWN_SHORT}},
    {SCREEN_TOWN_ENTRANCE, 4, ITEM_DUNG_WEDGE, {SMITH, 102, SHOWN_MEDIUM}},
    {SCREEN_TOWN_ENTRANCE, 9, ITEM_DUNG_WEDGE, {LAZY_MAN, 103, SHOWN_SHORT}},
    {SCREEN_TOWN_ENTRANCE, 4, ITEM_GOLD, {SMITH, 104, SHOWN_LONG}},
    {SCREEN_TOWN_ENTRANCE, 9, ITEM_GOLD, {LAZY_MAN, 105, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 8, ITEM_BUCKET_OF_WATER, {NO_LABEL, 63, SHOWN_SHORT}},
    {SCREEN_TOWN_CENTRE, 3, ITEM_TORCH, {BRUNETTE, 64, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 3, ITEM_TORCH_WITH_CLOTH, {BRUNETTE, 64, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 3, ITEM_OILED_TORCH, {BRUNETTE, 64, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 4, ITEM_TORCH, {BLONDE, 65, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 4, ITEM_TORCH_WITH_CLOTH, {BLONDE, 65, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 4, ITEM_OILED_TORCH, {BLONDE, 65, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 5, ITEM_TORCH, {GROCER, 66, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 5, ITEM_TORCH_WITH_CLOTH, {GROCER, 66, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 5, ITEM_OILED_TORCH, {GROCER, 66, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 6, ITEM_FLINTS, {NO_LABEL, 67, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 5, ITEM_FLINTS, {GROCER, 68, SHOWN_LONG}},
    {SCREEN_TOWN_CENTRE, 4, ITEM_GOLD, {BLONDE, 69, SHOWN_LONG}},
    {SCREEN_TOWN_CENTRE, 4, ITEM_RED_APPLE, {BLONDE, 70, SHOWN_SHORT}},
    {SCREEN_TOWN_CENTRE, 3, ITEM_RED_APPLE, {BRUNETTE, 71, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 5, ITEM_GOLD, {GROCER, 72, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 5, ITEM_CRANK, {GROCER, 76, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 5, ITEM_STONE_BALL, {GROCER, 78, SHOWN_SHORT}},
    {SCREEN_TOWN_CENTRE, 4, ITEM_STONE_BALL, {BLONDE, 79, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 3, ITEM_STONE_BALL, {BRUNETTE, 80, SHOWN_SHORT}},
    {SCREEN_TOWN_CENTRE, 3, ITEM_BUCKET_OF_WATER, {BRUNETTE, 81, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 4, ITEM_BUCKET_OF_WATER, {BLONDE, 82, SHOWN_SHORT}},
    {SCREEN_TOWN_CENTRE, 4, ITEM_DUNG_WEDGE, {BLONDE, 83, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 3, ITEM_DUNG_WEDGE, {BRUNETTE, 84, SHOWN_MEDIUM}},
    {SCREEN_TOWN_CENTRE, 5, ITEM_DUNG_WEDGE, {GROCER, 85, SHOWN_SHORT}},
};

// The one-line answer to the held item; while an item sequence is running
// only the item use ends.
void AnswerTheHeldItem(const ScriptRun& run, int hotspot) {
    for (const ItemReply& reply : ITEM_REPLIES) {
        if (reply.screen != run.screen || reply.hotspot != hotspot || reply.item != run.arg) continue;
        if (reply.line.label < 0)
            AnswerTheItem(run, reply.line.slot, reply.line.time);
        else
            AnswerTheItemBySpeaker(run, reply.line.label, reply.line.slot, reply.line.time);
        return;
    }
    EndSilentStep();
}

// ================================================================ screen 29: the town entrance

namespace entrance {

enum Entry : int {
    PICKAX_HEAD = 112,   // 2, 3: the polite request; 4: traded for the screw
    BLACKSMITH = 113,    // 2: the head traded
    ANVIL = 114,
    TORCH = 115,         // 2: kicked once; 3: loose; 4: pulled out; 5: taken
    WINDOW = 116,        // 2: broken
    GLASS = 117,         // 1: fallen; 2: looked at; 3: picked; 4: taken
    LAZY_MAN_STATE = 118,   // 2: the flowers watered; 3..5: his thanks; 6: the rope given
    FLOWERS = 119,       // 2: talked to; 3: dug; 4: watered; 5..8: thanks; 9: the rope given
    SWORD_SHARPENED = 207,   // the palace garden's entry: 2 = sharpened
};

constexpr int SWORD_IS_SHARP = 2;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

// Ask politely, snatch it, grab it unseen, give up.
constexpr Reply HEAD_REFUSALS[] = {{SMITH, 12, SHOWN_LONG}, {SMITH, 13, SHOWN_LONG}, {ENTRANCE_HERO, 14, SHOWN_SHORT}};

void PickaxHead(const ScriptRun& run, int) {
    if (Looking()) {
        LookOnce(run, PICKAX_HEAD, 1, SHOWN_LONG);
        return;
    }
    switch (State(run, PICKAX_HEAD)) {
        case 0:
        case 1: {
            const int answer = AskScreenQuestion4(run, 2, 3, 4, 5, 6);
            if (answer == 1) {
                Say(run, {ENTRANCE_HERO, 9, SHOWN_LONG});
                SetState(run, PICKAX_HEAD, 2);
            } else if (answer >= 2 && answer <= 4) {
                SayAndEnd(run, HEAD_REFUSALS[answer - 2]);
            }
            break;
        }
        case 2:
            Say(run, {ENTRANCE_HERO, 10, SHOWN_LONG});
            SetState(run, PICKAX_HEAD, 3);
            break;
        case 3:
            SayAndEnd(run, {SMITH, 11, SHOWN_LONG});
            SetState(run, PICKAX_HEAD, 1);
            break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

// Tired? The horseshoe? The hammer? Your pickax? (the last only while he
// still has it).
constexpr Reply SMITH_ANSWERS[] = {{SMITH, 21, SHOWN_LONGEST}, {SMITH, 22, SHOWN_LONG}, {SMITH, 23, SHOWN_MEDIUM}, {SMITH, 24, SHOWN_MEDIUM}};

void Blacksmith(const ScriptRun& run, int) {
    const int16_t state = State(run, BLACKSMITH);
    if (Looking()) {
        if (state == 2)
            ShowScreenLineAndEnd(run, 15, SHOWN_SHORT);
        else
            LookOnce(run, BLACKSMITH, 15, SHOWN_SHORT);
    } else if (OneOf(state, 0, 1)) {
        AnswerWith(run, AskScreenQuestion4(run, 16, 17, 18, 19, 20), SMITH_ANSWERS);
    } else if (state == 2) {
        const int answer = AskScreenQuestion3(run, 16, 17, 18, 19);
        if (answer >= 1 && answer <= 3) SayAndEnd(run, SMITH_ANSWERS[answer - 1]);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// Take the anvil, grab the hot shoe, blow on it.
void Anvil(const ScriptRun& run, int) {
    if (Looking()) {
        LookOnce(run, ANVIL, 25, SHOWN_LONG);
    } else if (OneOf(State(run, ANVIL), 0, 1)) {
        switch (AskScreenQuestion3(run, 26, 27, 28, 29)) {
            case 1: ShowScreenLineAndEnd(run, 30, SHOWN_MEDIUM); break;
            case 2:
                scriptHost.playSound(SOUND_PAIN);
                DamageWithSpeakerLine(run, ENTRANCE_HERO, 31, SHOWN_SHORT);
                break;
            case 3: ShowScreenLineAndEnd(run, 32, SHOWN_SHORT); break;
            default: break;
        }
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// Pull or kick, by how loose the torch is (states 0 and 1, 2, 3): the line,
// the next state (-1: unchanged, no point) and whether the interaction ends.
struct TorchTry {
    int slot, time;
    int next;
    bool ends;
};
constexpr TorchTry TORCH_TRIES[3][2] = {
    {{37, 5, -1, true}, {38, 5, 2, true}},
    {{37, 5, -1, true}, {39, 5, 3, true}},
    {{40, 6, 4, false}, {41, 5, -1, true}},
};

void Torch(const ScriptRun& run, int) {
    const int16_t state = State(run, TORCH);
    if (Looking()) {
        if (state >= 1 && state <= 3)
            ShowScreenLineAndEnd(run, 33, SHOWN_MEDIUM);
        else
            LookOnce(run, TORCH, 33, SHOWN_MEDIUM);
        return;
    }
    if (state >= 0 && state <= 3) {
        const int answer = AskScreenQuestion(run, 34, 35, 36);
        if (answer != 1 && answer != 2) return;
        const TorchTry& tried = TORCH_TRIES[state <= 1 ? 0 : state - 1][answer - 1];
        ShowScreenLine(run, tried.slot, tried.time);
        if (tried.next >= 0) {
            scriptHost.addScore(1);
            SetState(run, TORCH, tried.next);
        }
        if (tried.ends) scriptHost.endInteraction();
    } else if (state == 4) {
        SetState(run, TORCH, 5);
        RedrawLocation(run);
        GiveItem(ITEM_TORCH);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void Window(const ScriptRun& run, int) {
    const int16_t state = State(run, WINDOW);
    if (Looking())
        LookOnce(run, WINDOW, 42, SHOWN_MEDIUM);   // the broken window gets the stock remark
    else if (OneOf(state, 0, 1))
        ShowScreenLineAndEnd(run, 44, SHOWN_MEDIUM);
    else if (state == 2)
        ShowScreenLineAndEnd(run, 45, SHOWN_SHORT);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

void Glass(const ScriptRun& run, int) {
    const int16_t state = State(run, GLASS);
    if (Looking()) {
        if (OneOf(state, 1, 2)) {
            ShowScreenLine(run, 46, SHOWN_MEDIUM);
            if (state == 1) {
                scriptHost.addScore(1);
                SetState(run, GLASS, 2);
            }
            scriptHost.endInteraction();
        } else {
            ShowRemark(run, REMARK_NOTHING_THERE);
        }
        return;
    }
    switch (state) {
        case 1:
        case 2:
            ShowScreenLine(run, 47, SHOWN_SHORT);
            scriptHost.addScore(1);
            SetState(run, GLASS, 3);
            break;
        case 3:
            SetState(run, GLASS, 4);
            RedrawLocation(run);
            GiveItem(ITEM_BLUE_GLASS);
            break;
        case 4: ShowScreenLineAndEnd(run, 48, SHOWN_SHORT); break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

// The rope is earned once: whichever of the two thanks ends first sets both
// entries to their last values.
void RopeGiven(const ScriptRun& run) {
    SetState(run, LAZY_MAN_STATE, 6);
    SetState(run, FLOWERS, 9);
    RedrawLocation(run);
    GiveItem(ITEM_ROPE);
}

// His answers about the flowers, the windows, being tired, and anything for
// the hero; once the flowers bloom the first is about them.
constexpr Reply LAZY_ANSWERS[] = {{LAZY_MAN, 57, SHOWN_LONG}, {LAZY_MAN, 61, SHOWN_LONGEST}, {LAZY_MAN, 62, SHOWN_SHORT}, {LAZY_MAN, 63, SHOWN_MEDIUM}};

void LazyMan(const ScriptRun& run, int) {
    const int16_t state = State(run, LAZY_MAN_STATE);
    if (Looking()) {
        if (state == 1 || state == 2 || state == 6)
            ShowScreenLineAndEnd(run, 49, SHOWN_MEDIUM);
        else
            LookOnce(run, LAZY_MAN_STATE, 49, SHOWN_MEDIUM);
        return;
    }
    switch (state) {
        case 0:
        case 1: AnswerWith(run, AskScreenQuestion4(run, 50, 51, 53, 54, 55), LAZY_ANSWERS); break;
        case 2: {
            const int answer = AskScreenQuestion4(run, 50, 52, 53, 54, 55);
            if (answer == 1) {
                Say(run, {LAZY_MAN, 58, SHOWN_LONG});
                scriptHost.addScore(1);
                SetState(run, LAZY_MAN_STATE, 3);
            } else if (answer >= 2 && answer <= 4) {
                SayAndEnd(run, LAZY_ANSWERS[answer - 1]);
            }
            break;
        }
        case 3:
            Say(run, {ENTRANCE_HERO, 59, SHOWN_SHORT});
            scriptHost.addScore(1);
            SetState(run, LAZY_MAN_STATE, 4);
            break;
        case 4:
            Say(run, {LAZY_MAN, 60, SHOWN_MEDIUM});
            scriptHost.addScore(1);
            SetState(run, LAZY_MAN_STATE, 5);
            break;
        case 5: RopeGiven(run); break;
        case 6: {
            const int answer = AskScreenQuestion(run, 50, 53, 54);
            if (answer == 1 || answer == 2) SayAndEnd(run, LAZY_ANSWERS[answer]);
            break;
        }
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

// Cut one, talk to them, spit, step on them.
constexpr Reply FLOWER_TRIES[] = {{LAZY_MAN, 72, SHOWN_LONG}, {ENTRANCE_HERO, 73, SHOWN_LONG}, {ENTRANCE_HERO, 75, SHOWN_SHORT}, {NO_LABEL, 76, SHOWN_SHORT}};
// The thanks once they are watered (states 4 to 7), the same as the lazy
// man's, each a point.
constexpr Reply FLOWER_THANKS[] = {{ENTRANCE_HERO, 52, SHOWN_SHORT}, {LAZY_MAN, 58, SHOWN_MEDIUM}, {ENTRANCE_HERO, 59, SHOWN_SHORT}, {LAZY_MAN, 60, SHOWN_MEDIUM}};

void Flowers(const ScriptRun& run, int) {
    const int16_t state = State(run, FLOWERS);
    if (Looking()) {
        if (state == 1)
            ShowScreenLineAndEnd(run, 64, SHOWN_MEDIUM);
        else if (state == 0)
            LookOnce(run, FLOWERS, 64, SHOWN_MEDIUM);
        else if (state == 3)
            ShowScreenLineAndEnd(run, 65, SHOWN_LONG);
        else if (OneOf(state, 4, 9))
            ShowScreenLineAndEnd(run, 66, SHOWN_MEDIUM);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
        return;
    }
    if (OneOf(state, 0, 1)) {
        const int answer = AskScreenQuestion4(run, 67, 68, 69, 70, 71);
        if (answer == 2) {
            Say(run, FLOWER_TRIES[1]);
            SetState(run, FLOWERS, 2);
        } else if (answer >= 1 && answer <= 4) {
            SayAndEnd(run, FLOWER_TRIES[answer - 1]);
        }
    } else if (state == 2) {
        SayAndEnd(run, {ENTRANCE_HERO, 74, SHOWN_MEDIUM});
        SetState(run, FLOWERS, 1);
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 77, SHOWN_SHORT);
    } else if (state >= 4 && state <= 7) {
        Say(run, FLOWER_THANKS[state - 4]);
        scriptHost.addScore(1);
        SetState(run, FLOWERS, state + 1);
    } else if (state == 8) {
        RopeGiven(run);
    } else if (state == 9) {
        SayAndEnd(run, {LAZY_MAN, 78, SHOWN_LONG});
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, nullptr, SCREEN_TOWN_CENTRE},
    {3, PickaxHead, 0}, {4, Blacksmith, 0}, {5, Anvil, 0},   {6, Torch, 0},
    {7, Window, 0},     {8, Glass, 0},      {9, LazyMan, 0}, {10, Flowers, 0}, {11, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

// The screw for the pickax head, in four lines.
constexpr SequenceLine SCREW_LINES[] = {
    {ENTRANCE_HERO, 81, SHOWN_LONG, 1}, {SMITH, 82, SHOWN_LONG, 1}, {ENTRANCE_HERO, 83, SHOWN_LONGEST, 1}, {SMITH, 84, SHOWN_LONG, 1}};
constexpr SequenceLine BAR_LINES[] = {{ENTRANCE_HERO, 85, SHOWN_SHORT, 1}, {SMITH, 86, SHOWN_SHORT, 1}};
constexpr SequenceLine DIG_LINES[] = {{NO_LABEL, 88, SHOWN_LONG, 2}};
constexpr SequenceLine FILL_LINES[] = {{NO_LABEL, 90, SHOWN_MEDIUM, 1}};
constexpr SequenceLine WATERING_LINES[] = {{NO_LABEL, 98, SHOWN_SHORT, 1}, {NO_LABEL, 99, SHOWN_MEDIUM, 1}};
constexpr SequenceLine SWORD_LINES[] = {{SMITH, 106, SHOWN_LONG, 1}, {SMITH, 107, SHOWN_LONG, 1}, {SMITH, 108, SHOWN_LONG, 2}};

void HeadTraded(const ScriptRun& run) {
    SetState(run, PICKAX_HEAD, 4);
    SetState(run, BLACKSMITH, 2);
    EndItemSequence(run);
    GiveItem(ITEM_PICKAX_HEAD);
}

void CrankMade(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_CRANK);
}

// The pickax head stays held.
void SoilDug(const ScriptRun& run) {
    SetState(run, FLOWERS, 3);
    RedrawLocation(run);
    EndSilentStep();
}

void BucketFilled(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_BUCKET_OF_WATER);
}

// The empty bucket comes back.
void FlowersWatered(const ScriptRun& run) {
    SetState(run, LAZY_MAN_STATE, 2);
    SetState(run, FLOWERS, 4);
    EndItemSequence(run);
    GiveItem(ITEM_COW_BUCKET);
}

void SwordSharpened(const ScriptRun& run) {
    SetState(run, SWORD_SHARPENED, SWORD_IS_SHARP);
    EndItemSequence(run);
    GiveItem(ITEM_SHARP_SWORD);
}

void ScrewForTheHead(const ScriptRun& run, int) { ItemSequence(run, SCREW_LINES, HeadTraded); }
void BarForACrank(const ScriptRun& run, int) { ItemSequence(run, BAR_LINES, CrankMade); }
void SwordToTheSmith(const ScriptRun& run, int) { ItemSequence(run, SWORD_LINES, SwordSharpened); }

void HeadOnTheFlowers(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, FLOWERS) >= 3)
        ShowScreenLineAndEnd(run, 89, SHOWN_SHORT);   // no more digging needed
    else
        ItemSequence(run, DIG_LINES, SoilDug);
}

// Once the flowers are watered the bucket is not filled again.
void CowBucketInTheWater(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, FLOWERS) > 3)
        ShowScreenLineAndEnd(run, 91, SHOWN_MEDIUM);
    else
        ItemSequence(run, FILL_LINES, BucketFilled);
}

void WaterOnTheFlowers(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, FLOWERS) < 3)
        ShowScreenLineAndEnd(run, 97, SHOWN_MEDIUM);   // dig first
    else
        ItemSequence(run, WATERING_LINES, FlowersWatered);
}

// The window breaks once; the stones are thrown.
void StonesAtTheWindow(const ScriptRun& run, int) {
    if (ItemStep() == 0) {
        if (State(run, GLASS) == 0) {
            ShowScreenLine(run, 100, SHOWN_LONG);
            scriptHost.playSound(SOUND_GLASS);
            scriptHost.addScore(1);
            ItemStep() = 1;
        } else {
            ShowScreenLineAndEnd(run, 101, SHOWN_SHORT);
        }
    } else if (ItemStep() == 1) {
        SetState(run, WINDOW, 2);
        SetState(run, GLASS, 1);
        EndItemSequence(run);
    } else {
        EndSilentStep();
    }
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_STEEL_SCREW, ScrewForTheHead},
    {4, ITEM_IRON_BAR, BarForACrank},
    {4, ITEM_CRANK, AnswerTheHeldItem},
    {10, ITEM_PICKAX_HEAD, HeadOnTheFlowers},
    {11, ITEM_COW_BUCKET, CowBucketInTheWater},
    {11, ITEM_BUCKET_OF_WATER, AnswerTheHeldItem},
    {5, ITEM_BUCKET_OF_WATER, AnswerTheHeldItem},
    {4, ITEM_BUCKET_OF_WATER, AnswerTheHeldItem},
    {11, ITEM_BUCKET_ON_ROPE, AnswerTheHeldItem},
    {10, ITEM_BUCKET_OF_WATER, WaterOnTheFlowers},
    {7, ITEM_STONES, StonesAtTheWindow},
    {4, ITEM_DUNG_WEDGE, AnswerTheHeldItem},
    {9, ITEM_DUNG_WEDGE, AnswerTheHeldItem},
    {4, ITEM_GOLD, AnswerTheHeldItem},
    {9, ITEM_GOLD, AnswerTheHeldItem},
    {4, ITEM_SWORD, SwordToTheSmith},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace entrance

// ================================================================ screen 30: the town centre

namespace centre {

enum Entry : int {
    BRUNETTE_STATE = 121,   // 2: she has had the gold
    BLONDE_STATE = 122,     // 2, 3: the flints being given; 4: given
    GROCERY = 123,          // 2: the hero's answer pending
    BIN = 124,              // 2: the wedge taken; 3: given
    SACK = 125,
    ENTRANCE_FLOWERS = 119,   // the town entrance's flowers: above 3 once watered
};

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

// A compliment, business, her price, a free one.
constexpr Reply BRUNETTE_ANSWERS[] = {{BRUNETTE, 9, SHOWN_MEDIUM}, {BRUNETTE, 10, SHOWN_LONG}, {BRUNETTE, 11, SHOWN_SHORT}, {BRUNETTE, 12, SHOWN_LONG}};

void Brunette(const ScriptRun& run, int) {
    const int16_t state = State(run, BRUNETTE_STATE);
    if (Looking()) {
        if (state == 2)
            ShowScreenLineAndEnd(run, 2, SHOWN_LONG);
        else
            LookOnce(run, BRUNETTE_STATE, 1, SHOWN_LONG);
    } else if (OneOf(state, 0, 1)) {
        AnswerWith(run, AskScreenQuestion4(run, 3, 4, 5, 6, 7), BRUNETTE_ANSWERS);
    } else if (state == 2) {
        SayAndEnd(run, {BRUNETTE, 13, SHOWN_LONG});
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// Natural blond? Who am I? Clientele? Then a light, or, once the flints are
// given, anything else for free.
constexpr Reply BLONDE_ANSWERS[] = {{BLONDE, 22, SHOWN_LONG}, {BLONDE, 23, SHOWN_LONG}, {BLONDE, 24, SHOWN_LONG}};

void BlondGirl(const ScriptRun& run, int) {
    const int16_t state = State(run, BLONDE_STATE);
    if (Looking()) {
        if (state == 4)
            ShowScreenLineAndEnd(run, 14, SHOWN_SHORT);
        else
            LookOnce(run, BLONDE_STATE, 14, SHOWN_SHORT);
        return;
    }
    switch (state) {
        case 0:
        case 1: {
            const int answer = AskScreenQuestion4(run, 15, 16, 17, 18, 19);
            if (answer == 4) {
                Say(run, {BLONDE, 25, SHOWN_LONG});
                scriptHost.addScore(1);
                SetState(run, BLONDE_STATE, 2);
            } else {
                AnswerWith(run, answer, BLONDE_ANSWERS);
            }
            break;
        }
        case 2:
            Say(run, {CENTRE_HERO, 26, SHOWN_SHORT});
            scriptHost.addScore(1);
            SetState(run, BLONDE_STATE, 3);
            break;
        case 3:
            SetState(run, BLONDE_STATE, 4);
            RedrawLocation(run);
            GiveItem(ITEM_FLINTS);
            break;
        case 4: {
            const int answer = AskScreenQuestion4(run, 15, 16, 17, 18, 27);
            if (answer == 4)
                SayAndEnd(run, {BLONDE, 28, SHOWN_SHORT});
            else
                AnswerWith(run, answer, BLONDE_ANSWERS);
            break;
        }
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

// Looking good, your goods, closing time, can I fetch you anything.
constexpr Reply GROCER_ANSWERS[] = {{GROCER, 36, SHOWN_MEDIUM}, {GROCER, 37, SHOWN_MEDIUM}, {GROCER, 39, SHOWN_MEDIUM}, {GROCER, 40, SHOWN_MEDIUM}};

void Grocery(const ScriptRun& run, int) {
    const int16_t state = State(run, GROCERY);
    if (Looking()) {
        LookOnce(run, GROCERY, 29, SHOWN_LONG);
    } else if (OneOf(state, 0, 1)) {
        const int answer = AskScreenQuestion4(run, 30, 31, 32, 33, 34);
        if (answer == 2) {
            Say(run, GROCER_ANSWERS[1]);   // want some? the hero answers next
            SetState(run, GROCERY, 2);
        } else {
            AnswerWith(run, answer, GROCER_ANSWERS);
        }
    } else if (state == 2) {
        SayAndEnd(run, {CENTRE_HERO, 38, SHOWN_SHORT});
        SetState(run, GROCERY, 1);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// A rotten tomato, a wooden wedge, a bag of yellow liquid, curly hairs; the
// wedge is left out once taken.
constexpr Reply BIN_FINDS[] = {{NO_LABEL, 47, SHOWN_SHORT}, {NO_LABEL, 48, SHOWN_LONGER}, {NO_LABEL, 49, SHOWN_LONG}, {NO_LABEL, 50, SHOWN_SHORT}};
constexpr Reply BIN_FINDS_WITHOUT_WEDGE[] = {BIN_FINDS[0], BIN_FINDS[2], BIN_FINDS[3]};

void RubbishBin(const ScriptRun& run, int) {
    const int16_t state = State(run, BIN);
    if (Looking()) {
        if (state == 3)
            ShowScreenLineAndEnd(run, 41, SHOWN_SHORT);
        else
            LookOnce(run, BIN, 41, SHOWN_SHORT);
        return;
    }
    switch (state) {
        case 0:
        case 1: {
            const int answer = AskScreenQuestion4(run, 42, 43, 44, 45, 46);
            if (answer == 2) {
                Say(run, BIN_FINDS[1]);
                scriptHost.addScore(2);
                SetState(run, BIN, 2);
            } else {
                AnswerWith(run, answer, BIN_FINDS);
            }
            break;
        }
        case 2:
            SetState(run, BIN, 3);
            RedrawLocation(run);
            GiveItem(ITEM_WOODEN_WEDGE);
            break;
        case 3: AnswerWith(run, AskScreenQuestion3(run, 42, 43, 45, 46), BIN_FINDS_WITHOUT_WEDGE); break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

constexpr Reply SACK_ANSWERS[] = {{NO_LABEL, 55, SHOWN_MEDIUM}, {CENTRE_HERO, 56, SHOWN_SHORT}};

void SackOfSand(const ScriptRun& run, int) {
    if (Looking())
        LookOnce(run, SACK, 51, SHOWN_LONG);
    else if (OneOf(State(run, SACK), 0, 1))
        AnswerWith(run, AskScreenQuestion(run, 52, 53, 54), SACK_ANSWERS);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_TOWN_ENTRANCE}, {2, nullptr, SCREEN_TOWN_END},
    {3, Brunette, 0},   {4, BlondGirl, 0},  {5, Grocery, 0}, {6, RubbishBin, 0},
    {7, SackOfSand, 0}, {8, Plain, 0},      {9, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine FILL_LINES[] = {{NO_LABEL, 61, SHOWN_MEDIUM, 1}};
// Food at last; fresh, and a contraption in return; thanks, more junk.
constexpr SequenceLine APPLE_LINES[] = {{GROCER, 73, SHOWN_LONG, 1}, {GROCER, 74, SHOWN_LONGER, 1}, {CENTRE_HERO, 75, SHOWN_MEDIUM, 1}};
constexpr SequenceLine GOLD_LINES[] = {{BRUNETTE, 77, SHOWN_SHORT, 5}};

void BucketFilled(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_BUCKET_OF_WATER);
}

void AppleTraded(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_IRON_BAR);
}

// The gold stays held: the brunette's screen takes it.
void IntoTheBackRoom(const ScriptRun& run) {
    SetState(run, BRUNETTE_STATE, 2);
    EndSilentStep();
    StoryJump(run, SCREEN_BRUNETTE);
}

// The flowers at the town entrance decide: once watered, no more filling.
void CowBucketInTheFountain(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, ENTRANCE_FLOWERS) > 3)
        ShowScreenLineAndEnd(run, 62, SHOWN_MEDIUM);
    else
        ItemSequence(run, FILL_LINES, BucketFilled);
}

void AppleForTheGrocer(const ScriptRun& run, int) { ItemSequence(run, APPLE_LINES, AppleTraded); }
void GoldForTheBrunette(const ScriptRun& run, int) { ItemSequence(run, GOLD_LINES, IntoTheBackRoom); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {8, ITEM_COW_BUCKET, CowBucketInTheFountain},
    {8, ITEM_BUCKET_OF_WATER, AnswerTheHeldItem},
    {3, ITEM_TORCH, AnswerTheHeldItem},
    {3, ITEM_TORCH_WITH_CLOTH, AnswerTheHeldItem},
    {3, ITEM_OILED_TORCH, AnswerTheHeldItem},
    {4, ITEM_TORCH, AnswerTheHeldItem},
    {4, ITEM_TORCH_WITH_CLOTH, AnswerTheHeldItem},
    {4, ITEM_OILED_TORCH, AnswerTheHeldItem},
    {5, ITEM_TORCH, AnswerTheHeldItem},
    {5, ITEM_TORCH_WITH_CLOTH, AnswerTheHeldItem},
    {5, ITEM_OILED_TORCH, AnswerTheHeldItem},
    {6, ITEM_FLINTS, AnswerTheHeldItem},
    {5, ITEM_FLINTS, AnswerTheHeldItem},
    {4, ITEM_GOLD, AnswerTheHeldItem},
    {4, ITEM_RED_APPLE, AnswerTheHeldItem},
    {3, ITEM_RED_APPLE, AnswerTheHeldItem},
    {5, ITEM_GOLD, AnswerTheHeldItem},
    {5, ITEM_RED_APPLE, AppleForTheGrocer},
    {5, ITEM_CRANK, AnswerTheHeldItem},
    {3, ITEM_GOLD, GoldForTheBrunette},
    {5, ITEM_STONE_BALL, AnswerTheHeldItem},
    {4, ITEM_STONE_BALL, AnswerTheHeldItem},
    {3, ITEM_STONE_BALL, AnswerTheHeldItem},
    {3, ITEM_BUCKET_OF_WATER, AnswerTheHeldItem},
    {4, ITEM_BUCKET_OF_WATER, AnswerTheHeldItem},
    {4, ITEM_DUNG_WEDGE, AnswerTheHeldItem},
    {3, ITEM_DUNG_WEDGE, AnswerTheHeldItem},
    {5, ITEM_DUNG_WEDGE, AnswerTheHeldItem},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace centre

}  // namespace

void TownEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(entrance::SCRIPT, RunOf(screen, arg, window, dc));
}

void TownCentreScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(centre::SCRIPT, RunOf(screen, arg, window, dc));
}
