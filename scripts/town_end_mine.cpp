// The town end, the mine entrance and the mine cave.
//
// At the town end the frog rids the cow of its flies, so that she lets her
// bucket go; the blue flower ground in the stone mill gives the oil that
// soaks the torch's cloth; the wooden wedge goes into the dung heap, and the
// white hen comes along once she has heard there is food. At the mine
// entrance the oiled torch greases the steel screw, the crank and the bucket
// on the rope fish the wet dynamite out of the well, the sunny pothole and
// the blue glass dry it, and the blast and then the burning torch open the
// way into the mine. In the cave hammer and chisel make the stalagmite's
// writing readable, a stone in the pothole lets the cart be levered up for
// the triangular stone, the wood under the rocks becomes a stick, and the
// mended pickax breaks off the gold. screenStep stays 0 on all three.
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

using steps::AskAndReply;
using steps::HandOver;
using steps::ItemSequence;
using steps::Line;
using steps::Question;
using steps::Reply;
using steps::ReplyByState;
using steps::StateReply;
using steps::Say;
using steps::ItemStep;
using steps::MoveHero;
using steps::NothingWithTheItem;
using steps::RunOf;
using steps::SetState;
using steps::State;

constexpr int NO_LABEL = -1, KEEP = -1, NO_SOUND = 0;

// The object's line for its present value; false for a value with no line.
struct StateLine {
    int16_t state;
    int slot, time;
};

template <int N>
bool LineOfState(const ScriptRun& run, int entry, const StateLine (&lines)[N]) {
    const int16_t state = State(run, entry);
    for (const StateLine& line : lines) {
        if (line.state != state) continue;
        ShowScreenLineAndEnd(run, line.slot, line.time);
        return true;
    }
    return false;
}

// The first-look pattern while the object is untouched, then the lines of
// the later values, else the nothing-there remark.
template <int N>
void LookAt(const ScriptRun& run, int entry, int slot, int time, const StateLine (&later)[N]) {
    if (State(run, entry) <= 1 && FirstLook(run, entry, slot, time)) return;
    if (!LineOfState(run, entry, later)) ShowRemark(run, REMARK_NOTHING_THERE);
}

void LookAt(const ScriptRun& run, int entry, int slot, int time) {
    if (State(run, entry) > 1 || !FirstLook(run, entry, slot, time)) ShowRemark(run, REMARK_NOTHING_THERE);
}

// ================================================================ screen 31: the town end

namespace town_end {

enum Entry : int {
    BUCKET = 128,    // 2: the cow lets it go; 3: taken
    COW = 129,       // 2: the frog has eaten its flies
    DUNG = 130,
    MILL = 131,      // 2: the flower in it; 3: ground; 4: the oil in the container
    HEN = 132,       // 2: introduced; 3: agreed; 4: answered; 5: taken
    CHICKENS = 133,
    FARM = 134,
};

constexpr int COW_LABEL = 5, HERO_LABEL = 8, HEN_LABEL = 39, CHICKENS_LABEL = 51;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

constexpr Question ASK_FOR_THE_BUCKET = {2, {3, 4, 0, 0}, 2, {{}, {HERO_LABEL, 9, SHOWN_SHORT, 0, KEEP, true, NO_SOUND}}};
constexpr Reply COW_LETS_IT_GO = {COW_LABEL, 7, SHOWN_LONG, 2, 2, false, NO_SOUND};
constexpr Reply COW_FORBIDS_IT = {COW_LABEL, 6, SHOWN_LONG, 0, KEEP, true, SOUND_COW};

void Bucket(const ScriptRun& run, int) {
    const int16_t state = State(run, BUCKET);
    if (Looking()) {
        LookAt(run, BUCKET, 1, SHOWN_MEDIUM);
    } else if (state <= 1) {
        // The first answer depends on whether the cow still has its flies.
        Question question = ASK_FOR_THE_BUCKET;
        question.replies[0] = State(run, COW) >= 2 ? COW_LETS_IT_GO : COW_FORBIDS_IT;
        AskAndReply(run, BUCKET, question);
    } else if (state == 2) {
        HandOver(run, BUCKET, 3, ITEM_COW_BUCKET);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr Reply COW_BLAMES_ITS_LINES = {COW_LABEL, 16, SHOWN_LONG, 0, KEEP, true, SOUND_COW};
constexpr Reply ONLY_THE_FARMER = {COW_LABEL, 17, SHOWN_LONGER, 0, KEEP, true, SOUND_COW};
constexpr Reply INSECT_REPELLENT = {COW_LABEL, 18, SHOWN_MEDIUM, 0, KEEP, true, SOUND_COW};
constexpr Reply MOCKS_THE_JOKE = {COW_LABEL, 19, SHOWN_SHORT, 0, KEEP, true, SOUND_COW};
// With its flies, and once they are gone (the repellent is no longer asked).
constexpr Question TALK_TO_THE_COW = {
    11, {12, 13, 14, 15}, 4, {COW_BLAMES_ITS_LINES, ONLY_THE_FARMER, INSECT_REPELLENT, MOCKS_THE_JOKE}};
constexpr Question TALK_TO_THE_RID_COW = {11, {12, 13, 15, 0}, 3, {COW_BLAMES_ITS_LINES, ONLY_THE_FARMER, MOCKS_THE_JOKE}};

void Cow(const ScriptRun& run, int) {
    const int16_t state = State(run, COW);
    if (Looking()) {
        LookAt(run, COW, 10, SHOWN_SHORT, {{2, 10, 4}});
    } else if (state <= 1) {
        AskAndReply(run, COW, TALK_TO_THE_COW);
    } else if (state == 2) {
        AskAndReply(run, COW, TALK_TO_THE_RID_COW);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void DungHeap(const ScriptRun& run, int) {
    if (Looking())
        LookAt(run, DUNG, 20, SHOWN_MEDIUM);
    else if (State(run, DUNG) <= 1)
        ShowScreenLineAndEnd(run, 21, SHOWN_MEDIUM);   // the stench
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

constexpr Question USE_THE_MILL = {24, {25, 26, 27, 0}, 3, {Line(28, SHOWN_MEDIUM), Line(29, SHOWN_MEDIUM), Line(30, SHOWN_SHORT)}};
constexpr Question GRIND_THE_FLOWER = {
    24, {25, 27, 0, 0}, 2, {{NO_LABEL, 31, SHOWN_LONGER, 1, 3, false, NO_SOUND}, Line(30, SHOWN_SHORT)}};

void Mill(const ScriptRun& run, int) {
    const int16_t state = State(run, MILL);
    if (Looking()) {
        LookAt(run, MILL, 22, SHOWN_SHORT, {{2, 22, 4}, {4, 23, 5}});
        return;
    }
    switch (state) {
        case 2: AskAndReply(run, MILL, GRIND_THE_FLOWER); break;
        case 3:
            SetState(run, MILL, 4);
            RedrawLocation(run);
            break;
        case 4: ShowScreenLineAndEnd(run, 32, SHOWN_LONG); break;
        default:
            if (state <= 1)
                AskAndReply(run, MILL, USE_THE_MILL);
            else
                ShowRemark(run, REMARK_USELESS_ACTION);
            break;
    }
}

constexpr Reply ON_HOLIDAY = {HEN_LABEL, 40, SHOWN_LONG, 0, KEEP, true, NO_SOUND};
constexpr Reply TAKES_OFFENCE = {HEN_LABEL, 45, SHOWN_SHORT, 0, KEEP, true, NO_SOUND};
// Before the hero has introduced himself, and after.
constexpr Question TALK_TO_THE_HEN = {34,
                                      {35, 36, 37, 38}, 4, {ON_HOLIDAY,
                                       {HEN_LABEL, 41, SHOWN_MEDIUM, 1, 2, true, NO_SOUND},
                                       {HEN_LABEL, 42, SHOWN_SHORT, 0, KEEP, true, NO_SOUND},
                                       TAKES_OFFENCE}};
constexpr Question INVITE_THE_HEN = {
    34, {35, 37, 38, 0}, 3, {ON_HOLIDAY, {HEN_LABEL, 43, SHOWN_LONG, 1, 3, false, NO_SOUND}, TAKES_OFFENCE}};

void WhiteHen(const ScriptRun& run, int) {
    const int16_t state = State(run, HEN);
    if (Looking()) {
        LookAt(run, HEN, 33, SHOWN_SHORT);
        return;
    }
    switch (state) {
        case 2: AskAndReply(run, HEN, INVITE_THE_HEN); break;
        case 3: Say(run, HEN, {HERO_LABEL, 44, SHOWN_SHORT, 1, 4, false, NO_SOUND}); break;
        case 4: HandOver(run, HEN, 5, ITEM_WHITE_HEN); break;
        default:
            if (state <= 1)
                AskAndReply(run, HEN, TALK_TO_THE_HEN);
            else
                ShowRemark(run, REMARK_USELESS_ACTION);
            break;
    }
}

constexpr Question TALK_TO_THE_CHICKENS = {47,
                                           {48, 49, 50, 0}, 3, {{CHICKENS_LABEL, 52, SHOWN_LONG, 0, KEEP, true, NO_SOUND},
                                            {CHICKENS_LABEL, 53, SHOWN_MEDIUM, 0, KEEP, true, SOUND_CHICKENS},
                                            {CHICKENS_LABEL, 54, SHOWN_LONG, 0, KEEP, true, SOUND_CHICKENS}}};

void Chickens(const ScriptRun& run, int) {
    if (Looking())
        LookAt(run, CHICKENS, 46, SHOWN_MEDIUM);
    else if (State(run, CHICKENS) <= 1)
        AskAndReply(run, CHICKENS, TALK_TO_THE_CHICKENS);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

void Farm(const ScriptRun& run, int) {
    if (Looking())
        LookAt(run, FARM, 55, SHOWN_SHORT);
    else if (State(run, FARM) <= 1)
        ShowScreenLineAndEnd(run, 56, SHOWN_MEDIUM);   // no wish to climb up there
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_TOWN_CENTRE}, {2, nullptr, SCREEN_KINGDOM_MAP}, {3, Bucket, 0},
    {4, Cow, 0},  {5, DungHeap, 0},   {6, Mill, 0},  {7, WhiteHen, 0},  {8, Chickens, 0},  {9, Farm, 0},
};

// ---------------------------------------------------------------- mode 1

void HenOnTheCow(const ScriptRun& run, int) { AnswerTheItem(run, 57, SHOWN_MEDIUM); }
void FlowerOnTheCow(const ScriptRun& run, int) { AnswerTheItem(run, 58, SHOWN_LONG); }
void HenInTheMill(const ScriptRun& run, int) { AnswerTheItem(run, 61, SHOWN_LONG); }
void FrogInTheMill(const ScriptRun& run, int) { AnswerTheItem(run, 62, SHOWN_SHORT); }
void OiledTorchInTheMill(const ScriptRun& run, int) { AnswerTheItem(run, 67, SHOWN_MEDIUM); }
void HenInTheDung(const ScriptRun& run, int) { AnswerTheItem(run, 70, SHOWN_LONG); }
void DungWedgeOnTheCow(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, COW_LABEL, 72, SHOWN_MEDIUM); }

void TorchInTheMill(const ScriptRun& run, int) {
    if (State(run, MILL) >= 4)
        AnswerTheItem(run, 65, SHOWN_LONGER);   // it needs a cloth to hold the oil
    else
        AnswerTheItem(run, 64, SHOWN_SHORT);   // a torch cannot be ground
}

void ClothInTheMill(const ScriptRun& run, int) {
    if (State(run, MILL) < 4)
        AnswerTheItem(run, 68, SHOWN_SHORT);
    else
        AnswerTheItem(run, 69, SHOWN_MEDIUM);
}

constexpr SequenceLine FROG_LINES[] = {{-1, 59, SHOWN_LONGER, 1}, {COW_LABEL, 60, SHOWN_LONGER, 1}};
constexpr SequenceLine FLOWER_LINES[] = {{-1, 63, SHOWN_SHORT, 2}};
constexpr SequenceLine SOAK_LINES[] = {{-1, 66, SHOWN_LONG, 2}};
constexpr SequenceLine WEDGE_LINES[] = {{-1, 71, SHOWN_MEDIUM, 2}};

void FliesEaten(const ScriptRun& run) {
    SetState(run, COW, 2);
    EndItemSequence(run);
}

void FlowerInTheMill(const ScriptRun& run) {
    SetState(run, MILL, 2);
    EndItemSequence(run);
}

void TorchOiled(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_OILED_TORCH);
}

void WedgeInTheDung(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_DUNG_WEDGE);
}

void FrogOnTheCow(const ScriptRun& run, int) { ItemSequence(run, FROG_LINES, FliesEaten); }
void FlowerIntoTheMill(const ScriptRun& run, int) { ItemSequence(run, FLOWER_LINES, FlowerInTheMill); }
void WedgeIntoTheDung(const ScriptRun& run, int) { ItemSequence(run, WEDGE_LINES, WedgeInTheDung); }

// The cloth soaks up the oil only once the container holds it.
void ClothTorchInTheMill(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, MILL) < 4)
        AnswerTheItem(run, 64, SHOWN_SHORT);
    else
        ItemSequence(run, SOAK_LINES, TorchOiled);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_WHITE_HEN, HenOnTheCow},
    {4, ITEM_BLUE_FLOWER, FlowerOnTheCow},
    {4, ITEM_FROG, FrogOnTheCow},
    {6, ITEM_WHITE_HEN, HenInTheMill},
    {6, ITEM_FROG, FrogInTheMill},
    {6, ITEM_BLUE_FLOWER, FlowerIntoTheMill},
    {6, ITEM_TORCH, TorchInTheMill},
    {6, ITEM_TORCH_WITH_CLOTH, ClothTorchInTheMill},
    {6, ITEM_OILED_TORCH, OiledTorchInTheMill},
    {6, ITEM_CLOTH, ClothInTheMill},
    {5, ITEM_WHITE_HEN, HenInTheDung},
    {5, ITEM_WOODEN_WEDGE, WedgeIntoTheDung},
    {4, ITEM_DUNG_WEDGE, DungWedgeOnTheCow},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace town_end

// ================================================================ screen 32: the mine entrance

namespace mine_entrance {

enum Entry : int {
    SCREW = 135,      // 2: greased; 3: unscrewed; 4: taken
    PLOUGH = 136,
    STONES = 137,     // 3, 5, 7: one, two, three stones taken
    ENTRANCE = 138,   // 2: butting; 3: dynamite placed; 4: blown open; 5: lit
    WELL = 139,       // 2: crank; 3: bucket lowered; 4, 5: coming up; 6: dynamite taken
    POTHOLE = 140,    // 2: wet dynamite; 3: under the glass; 4: dry; 5: taken
    MINE_LIT = 141,   // 1: the way-in sign shows
};

constexpr int HERO_LABEL = 27;
constexpr int16_t WAY_IN = 8;
constexpr Point BEHIND_THE_WELL = {183, 232}, START = {111, 192};

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

constexpr Question UNSCREW_THE_RUSTY = {4, {5, 6, 0, 0}, 2, {Line(7, SHOWN_LONG), Line(9, SHOWN_SHORT)}};
constexpr Question UNSCREW_THE_GREASED = {4, {5, 6, 0, 0}, 2, {{NO_LABEL, 8, SHOWN_LONG, 2, 3, false, NO_SOUND}, Line(9, SHOWN_SHORT)}};

void Screw(const ScriptRun& run, int) {
    const int16_t state = State(run, SCREW);
    if (Looking()) {
        LookAt(run, SCREW, 1, SHOWN_SHORT, {{2, 2, 4}, {4, 3, 5}});
        return;
    }
    switch (state) {
        case 2: AskAndReply(run, SCREW, UNSCREW_THE_GREASED); break;
        case 3: HandOver(run, SCREW, 4, ITEM_STEEL_SCREW); break;
        case 4: ShowScreenLineAndEnd(run, 10, SHOWN_MEDIUM); break;
        default:
            if (state <= 1)
                AskAndReply(run, SCREW, UNSCREW_THE_RUSTY);
            else
                ShowRemark(run, REMARK_USELESS_ACTION);
            break;
    }
}

constexpr Question TRY_THE_PLOUGH = {12, {13, 14, 15, 16}, 4, {Line(17, SHOWN_LONG), Line(18, SHOWN_LONG), Line(19, SHOWN_MEDIUM), Line(20, SHOWN_LONG)}};

void Plough(const ScriptRun& run, int) {
    if (Looking())
        LookAt(run, PLOUGH, 11, SHOWN_LONG);
    else if (State(run, PLOUGH) <= 1)
        AskAndReply(run, PLOUGH, TRY_THE_PLOUGH);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

// Three stones, one at a time: the value asked at, the value while the
// taking line shows, and the value once the stone is in the inventory.
struct StoneTaking {
    int16_t askedAt, taking, taken;
};
constexpr StoneTaking STONE_TAKINGS[] = {{1, 2, 3}, {3, 4, 5}, {5, 6, 7}};
constexpr int16_t ENOUGH_STONES = 7;

void Stones(const ScriptRun& run, int) {
    const int16_t state = State(run, STONES);
    if (Looking()) {
        if (state == 0) {
            ShowScreenLine(run, 21, SHOWN_SHORT);
            scriptHost.addScore(1);
            SetState(run, STONES, 1);
            scriptHost.endInteraction();
        } else if (state == 1 || state == 3 || state == 5 || state == 7) {
            ShowScreenLineAndEnd(run, 21, SHOWN_SHORT);
        } else {
            ShowRemark(run, REMARK_NOTHING_THERE);
        }
        return;
    }
    if (state == ENOUGH_STONES) {
        ShowSpeakerLineAndEnd(run, HERO_LABEL, 28, SHOWN_MEDIUM);
        return;
    }
    for (const StoneTaking& stone : STONE_TAKINGS) {
        if (state == stone.taking) {
            HandOver(run, STONES, stone.taken, ITEM_STONES);
            return;
        }
        if (state == stone.askedAt || (stone.askedAt == 1 && state < 1)) {
            const Question question = {
                22, {23, 24, 0, 0}, 2, {{NO_LABEL, 25, SHOWN_MEDIUM, 1, int16_t(stone.taking), false, NO_SOUND}, Line(26, SHOWN_SHORT)}};
            AskAndReply(run, STONES, question);
            return;
        }
    }
    ShowRemark(run, REMARK_USELESS_ACTION);
}

constexpr Question MOVE_THE_ROCKS = {33,
                                     {34, 35, 36, 37}, 4, {Line(38, SHOWN_MEDIUM), Line(39, SHOWN_LONG), {NO_LABEL, 40, SHOWN_LONG, 0, 2, false, NO_SOUND}, Line(42, SHOWN_SHORT)}};
constexpr StateLine ENTRANCE_LOOKS[] = {{3, 30, SHOWN_MEDIUM}, {4, 31, SHOWN_MEDIUM}, {5, 32, SHOWN_SHORT}};
constexpr StateLine ENTRANCE_USES[] = {{3, 43, SHOWN_MEDIUM}, {4, 44, SHOWN_LONG}, {5, 45, SHOWN_SHORT}};

void Entrance(const ScriptRun& run, int) {
    const int16_t state = State(run, ENTRANCE);
    if (Looking()) {
        LookAt(run, ENTRANCE, 29, SHOWN_LONG, ENTRANCE_LOOKS);
    } else if (state <= 1) {
        AskAndReply(run, ENTRANCE, MOVE_THE_ROCKS);
    } else if (state == 2) {
        // The head against the rock: the line shows, and the next try asks again.
        scriptHost.playSound(SOUND_PAIN);
        DamageWithLine(run, 41, SHOWN_LONG);
        SetState(run, ENTRANCE, 1);
    } else if (!LineOfState(run, ENTRANCE, ENTRANCE_USES)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr Question TRY_THE_WELL = {50, {51, 52, 53, 54}, 4, {Line(55, SHOWN_SHORT), Line(56, SHOWN_LONG), Line(57, SHOWN_MEDIUM), Line(58, SHOWN_MEDIUM)}};
constexpr StateLine WELL_LOOKS[] = {{2, 47, SHOWN_MEDIUM}, {3, 48, SHOWN_MEDIUM}, {6, 49, SHOWN_SHORT}};

void Well(const ScriptRun& run, int) {
    const int16_t state = State(run, WELL);
    if (Looking()) {
        LookAt(run, WELL, 46, SHOWN_SHORT, WELL_LOOKS);
        return;
    }
    switch (state) {
        case 2: ShowScreenLineAndEnd(run, 59, SHOWN_LONG); break;   // no rope on the crank
        case 3: Say(run, WELL, {NO_LABEL, 60, SHOWN_MEDIUM, 1, 4, false, NO_SOUND}); break;
        case 4: Say(run, WELL, {NO_LABEL, 61, SHOWN_LONG, 1, 5, false, NO_SOUND}); break;
        case 5: HandOver(run, WELL, 6, ITEM_WET_DYNAMITE); break;
        case 6: ShowScreenLineAndEnd(run, 62, SHOWN_MEDIUM); break;
        default:
            if (state <= 1)
                AskAndReply(run, WELL, TRY_THE_WELL);
            else
                ShowRemark(run, REMARK_USELESS_ACTION);
            break;
    }
}

constexpr StateLine POTHOLE_LOOKS[] = {{2, 64, SHOWN_MEDIUM}, {3, 65, SHOWN_LONG}, {5, 66, SHOWN_MEDIUM}};

void Pothole(const ScriptRun& run, int) {
    const int16_t state = State(run, POTHOLE);
    if (Looking()) {
        LookAt(run, POTHOLE, 63, SHOWN_LONG, POTHOLE_LOOKS);
        return;
    }
    switch (state) {
        case 2: ShowScreenLineAndEnd(run, 68, SHOWN_LONG); break;
        case 3: Say(run, POTHOLE, {NO_LABEL, 69, SHOWN_LONGER, 1, 4, false, NO_SOUND}); break;
        case 4: HandOver(run, POTHOLE, 5, ITEM_DRY_DYNAMITE); break;
        case 5: ShowScreenLineAndEnd(run, 70, SHOWN_SHORT); break;
        default:
            if (state <= 1)
                ShowScreenLineAndEnd(run, 67, SHOWN_MEDIUM);
            else
                ShowRemark(run, REMARK_USELESS_ACTION);
            break;
    }
}

// The hero, the way back to the map, the way into the mine (only once it is
// open and lit; before that the entrance takes the tap), then the rest.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, Screw, 0}, {3, Plough, 0},   {4, Stones, 0},
    {5, Entrance, 0},                 {6, Well, 0},  {7, Pothole, 0},
};
constexpr LocationHotspot HOTSPOTS_WITH_THE_WAY_IN[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {WAY_IN, nullptr, SCREEN_MINE_CAVE}, {2, Screw, 0}, {3, Plough, 0},
    {4, Stones, 0},                   {5, Entrance, 0},                    {6, Well, 0},  {7, Pothole, 0},
};

// ---------------------------------------------------------------- mode 1

void ClothTorchOnTheScrew(const ScriptRun& run, int) { AnswerTheItem(run, 73, SHOWN_MEDIUM); }
void RopeOnThePlough(const ScriptRun& run, int) { AnswerTheItem(run, 74, SHOWN_SHORT); }
void RopeInTheWell(const ScriptRun& run, int) { AnswerTheItem(run, 75, SHOWN_MEDIUM); }
void BucketInTheWell(const ScriptRun& run, int) { AnswerTheItem(run, 76, SHOWN_LONG); }
void WaterInTheWell(const ScriptRun& run, int) { AnswerTheItem(run, 77, SHOWN_LONG); }
void BarOnTheWell(const ScriptRun& run, int) { AnswerTheItem(run, 78, SHOWN_LONGER); }
void DryDynamiteInThePothole(const ScriptRun& run, int) { AnswerTheItem(run, 82, SHOWN_LONG); }
void DryDynamiteInTheWell(const ScriptRun& run, int) { AnswerTheItem(run, 88, SHOWN_LONGER); }
void WetDynamiteAtTheRocks(const ScriptRun& run, int) { AnswerTheItem(run, 90, SHOWN_LONG); }

constexpr SequenceLine GREASE_LINES[] = {{-1, 71, SHOWN_LONG, 2}};
constexpr SequenceLine CRANK_LINES[] = {{-1, 79, SHOWN_LONG, 2}};
constexpr SequenceLine ROPE_LINES[] = {{-1, 81, SHOWN_LONG, 2}};
constexpr SequenceLine WET_LINES[] = {{-1, 83, SHOWN_LONG, 1}};
constexpr SequenceLine GLASS_LINES[] = {{-1, 87, SHOWN_LONG, 1}};
constexpr SequenceLine PLACE_LINES[] = {{-1, 89, SHOWN_LONG, 2}};

// The oiled torch stays with the hero.
void ScrewGreased(const ScriptRun& run) {
    SetState(run, SCREW, 2);
    RedrawLocation(run);
    EndSilentStep();
}

void CrankFitted(const ScriptRun& run) {
    SetState(run, WELL, 2);
    EndItemSequence(run);
}

void BucketLowered(const ScriptRun& run) {
    SetState(run, WELL, 3);
    EndItemSequence(run);
}

void DynamiteDrying(const ScriptRun& run) {
    SetState(run, POTHOLE, 2);
    EndItemSequence(run);
}

void GlassLaid(const ScriptRun& run) {
    SetState(run, POTHOLE, 3);
    EndItemSequence(run);
}

void DynamitePlaced(const ScriptRun& run) {
    SetState(run, ENTRANCE, 3);
    EndItemSequence(run);
}

void GreaseTheScrew(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, SCREW) >= 2)
        AnswerTheItem(run, 72, SHOWN_SHORT);   // greased enough
    else
        ItemSequence(run, GREASE_LINES, ScrewGreased);
}

void CrankOnTheWell(const ScriptRun& run, int) { ItemSequence(run, CRANK_LINES, CrankFitted); }

void BucketOnTheRope(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, WELL) < 2)
        AnswerTheItem(run, 80, SHOWN_LONG);   // a crank to tie the rope to
    else
        ItemSequence(run, ROPE_LINES, BucketLowered);
}

void WetDynamiteInThePothole(const ScriptRun& run, int) { ItemSequence(run, WET_LINES, DynamiteDrying); }

void FireAtThePothole(const ScriptRun& run, int) {
    const int16_t state = State(run, POTHOLE);
    if (ItemStep() != 0)
        NothingWithTheItem();
    else if (state == 2)
        ShowScreenLineAndEnd(run, 84, SHOWN_MEDIUM);   // still wet
    else if (state == 3)
        ShowScreenLineAndEnd(run, 85, SHOWN_MEDIUM);   // not here!
    else
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
}

void GlassOnThePothole(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, POTHOLE) < 2)
        AnswerTheItem(run, 86, SHOWN_LONG);
    else
        ItemSequence(run, GLASS_LINES, GlassLaid);
}

void DryDynamiteAtTheRocks(const ScriptRun& run, int) { ItemSequence(run, PLACE_LINES, DynamitePlaced); }

// The fuse lit with the flints or the burning torch (both stay with the
// hero): the hero hides behind the well, the blast, and back to the start.
// The burning torch left in the blown-open mine lights it, and stays there.
enum FireStep : int16_t { FUSE_BURNING = 1, BLAST = 2, TORCH_LEFT = 3 };

void FireAtTheRocks(const ScriptRun& run, int) {
    const int16_t state = State(run, ENTRANCE);
    switch (ItemStep()) {
        case 0:
            if (state < 3) {
                ShowScreenLineAndEnd(run, 91, SHOWN_SHORT);
            } else if (state == 3) {
                ShowScreenLine(run, 92, SHOWN_LONG);
                MoveHero(BEHIND_THE_WELL);
                scriptHost.addScore(1);
                ItemStep() = FUSE_BURNING;
            } else if (run.arg == ITEM_FLINTS) {
                ShowScreenLineAndEnd(run, 93, SHOWN_SHORT);
            } else {
                ShowScreenLine(run, 94, SHOWN_LONG);
                scriptHost.addScore(2);
                ItemStep() = TORCH_LEFT;
            }
            break;
        case FUSE_BURNING:
            ShowScreenLine(run, 95, SHOWN_LONG);
            scriptHost.playSound(SOUND_EXPLOSION);
            scriptHost.addScore(2);
            ItemStep() = BLAST;
            break;
        case BLAST:
            MoveHero(START);
            SetState(run, ENTRANCE, 4);
            RedrawLocation(run);
            EndSilentStep();
            break;
        case TORCH_LEFT:
            SetState(run, ENTRANCE, 5);
            SetState(run, MINE_LIT, 1);
            EndItemSequence(run);
            break;
        default: NothingWithTheItem(); break;
    }
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_OILED_TORCH, GreaseTheScrew},
    {2, ITEM_TORCH_WITH_CLOTH, ClothTorchOnTheScrew},
    {3, ITEM_ROPE, RopeOnThePlough},
    {6, ITEM_ROPE, RopeInTheWell},
    {6, ITEM_COW_BUCKET, BucketInTheWell},
    {6, ITEM_BUCKET_OF_WATER, WaterInTheWell},
    {6, ITEM_IRON_BAR, BarOnTheWell},
    {6, ITEM_CRANK, CrankOnTheWell},
    {6, ITEM_BUCKET_ON_ROPE, BucketOnTheRope},
    {7, ITEM_DRY_DYNAMITE, DryDynamiteInThePothole},
    {7, ITEM_WET_DYNAMITE, WetDynamiteInThePothole},
    {7, ITEM_FLINTS, FireAtThePothole},
    {7, ITEM_LIT_TORCH, FireAtThePothole},
    {7, ITEM_BLUE_GLASS, GlassOnThePothole},
    {6, ITEM_DRY_DYNAMITE, DryDynamiteInTheWell},
    {5, ITEM_DRY_DYNAMITE, DryDynamiteAtTheRocks},
    {5, ITEM_WET_DYNAMITE, WetDynamiteAtTheRocks},
    {5, ITEM_FLINTS, FireAtTheRocks},
    {5, ITEM_LIT_TORCH, FireAtTheRocks},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};
constexpr LocationScript SCRIPT_WITH_THE_WAY_IN = {
    Hero,      HOTSPOTS_WITH_THE_WAY_IN, static_cast<int>(std::size(HOTSPOTS_WITH_THE_WAY_IN)),
    ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace mine_entrance

// ================================================================ screen 33: the mine cave

namespace mine_cave {

enum Entry : int {
    STALAGMITE = 142,   // 2: looked at twice; 3: cleaned; 4: read
    POTHOLE = 143,      // 2: a stone in it; 3: the cart lifted on it
    CART = 144,         // 2: wheels turned; 3: lifted, the stone taken
    WOOD = 145,         // 2: loosened; 3: kicked free; 4: pulled out; 5: taken
    GOLD = 146,         // 2: biting; 3: taken
    RAIL = 147,
    CEILING = 148,
};

constexpr int HERO_LABEL = 72;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_MEDIUM); }

// Each look, by the stalagmite's value: the line, its points, and the value
// after it (KEEP: unchanged; the reading line's close continues).
constexpr StateReply STALAGMITE_LOOKS[] = {
    {0, {NO_LABEL, 1, SHOWN_LONG, 1, 1, true, NO_SOUND}},
    {1, {NO_LABEL, 2, SHOWN_LONG, 1, 2, true, NO_SOUND}},
    {2, Line(2, SHOWN_LONG)},
    {3, {NO_LABEL, 3, SHOWN_SHORT, 2, 4, false, NO_SOUND}},
    {4, Line(4, SHOWN_LONG)},
};

constexpr Question READ_THE_STALAGMITE = {
    5, {6, 7, 8, 9}, 4, {Line(10, SHOWN_LONG), Line(11, SHOWN_MEDIUM), Line(12, SHOWN_MEDIUM), Line(13, SHOWN_LONGER)}};

void Stalagmite(const ScriptRun& run, int) {
    const int16_t state = State(run, STALAGMITE);
    if (Looking()) {
        if (!ReplyByState(run, STALAGMITE, STALAGMITE_LOOKS)) ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state <= 2) {
        AskAndReply(run, STALAGMITE, READ_THE_STALAGMITE);
    } else if (state == 3) {
        Say(run, STALAGMITE, {NO_LABEL, 14, SHOWN_SHORT, 2, 4, false, NO_SOUND});
    } else if (state == 4) {
        ShowScreenLineAndEnd(run, 4, SHOWN_LONG);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr StateLine POTHOLE_LOOKS[] = {{2, 16, SHOWN_SHORT}, {3, 16, SHOWN_SHORT}};

void SmallPothole(const ScriptRun& run, int) {
    const int16_t state = State(run, POTHOLE);
    if (Looking())
        LookAt(run, POTHOLE, 15, SHOWN_MEDIUM, POTHOLE_LOOKS);
    else if (state <= 1)
        ShowScreenLineAndEnd(run, 17, SHOWN_LONG);
    else if (state == 2 || state == 3)
        ShowScreenLineAndEnd(run, 18, SHOWN_SHORT);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

constexpr Question MOVE_THE_CART = {
    21, {22, 23, 24, 0}, 3, {Line(25, SHOWN_LONG), Line(26, SHOWN_LONG), {NO_LABEL, 27, SHOWN_LONG, 0, 2, false, NO_SOUND}}};

void Cart(const ScriptRun& run, int) {
    const int16_t state = State(run, CART);
    if (Looking()) {
        LookAt(run, CART, 19, SHOWN_MEDIUM, {{3, 20, 4}});
    } else if (state <= 1) {
        AskAndReply(run, CART, MOVE_THE_CART);
    } else if (state == 2) {
        Say(run, CART, {NO_LABEL, 28, SHOWN_SHORT, 0, 1, true, NO_SOUND});
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 29, SHOWN_SHORT);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// Pull it, wiggle it, kick it: the rocks give way in that order.
constexpr Question FREE_THE_WOOD = {
    32, {33, 34, 35, 0}, 3, {Line(36, SHOWN_LONG), {NO_LABEL, 37, SHOWN_MEDIUM, 1, 2, true, NO_SOUND}, Line(39, SHOWN_SHORT)}};
constexpr Question KICK_THE_ROCKS = {
    32, {33, 34, 35, 0}, 3, {{NO_LABEL, 40, SHOWN_LONG, 1, 3, true, NO_SOUND}, Line(38, SHOWN_SHORT), Line(39, SHOWN_SHORT)}};
constexpr Question PULL_THE_WOOD = {
    32, {33, 34, 35, 0}, 3, {Line(41, SHOWN_MEDIUM), Line(38, SHOWN_SHORT), {NO_LABEL, 42, SHOWN_LONG, 1, 4, false, NO_SOUND}}};

void Wood(const ScriptRun& run, int) {
    const int16_t state = State(run, WOOD);
    if (Looking()) {
        LookAt(run, WOOD, 30, SHOWN_MEDIUM, {{5, 31, 4}});
        return;
    }
    switch (state) {
        case 2: AskAndReply(run, WOOD, KICK_THE_ROCKS); break;
        case 3: AskAndReply(run, WOOD, PULL_THE_WOOD); break;
        case 4: HandOver(run, WOOD, 5, ITEM_STICK); break;
        case 5: ShowScreenLineAndEnd(run, 43, SHOWN_SHORT); break;
        default:
            if (state <= 1)
                AskAndReply(run, WOOD, FREE_THE_WOOD);
            else
                ShowRemark(run, REMARK_USELESS_ACTION);
            break;
    }
}

constexpr Question STRIKE_THE_GOLD = {
    46, {47, 48, 49, 0}, 3, {Line(50, SHOWN_MEDIUM), {NO_LABEL, 51, SHOWN_MEDIUM, 0, 2, false, NO_SOUND}, Line(53, SHOWN_MEDIUM)}};

void Gold(const ScriptRun& run, int) {
    const int16_t state = State(run, GOLD);
    if (Looking()) {
        LookAt(run, GOLD, 44, SHOWN_SHORT, {{3, 45, 5}});
    } else if (state <= 1) {
        AskAndReply(run, GOLD, STRIKE_THE_GOLD);
    } else if (state == 2) {
        // The teeth give way first: the next try asks again.
        DamageWithLine(run, 52, SHOWN_SHORT);
        scriptHost.playSound(SOUND_PAIN);
        SetState(run, GOLD, 1);
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 54, SHOWN_MEDIUM);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void Rail(const ScriptRun& run, int) {
    if (Looking())
        LookAt(run, RAIL, 55, SHOWN_LONG);
    else if (State(run, RAIL) <= 1)
        ShowScreenLineAndEnd(run, 56, SHOWN_SHORT);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

void Ceiling(const ScriptRun& run, int) {
    if (Looking())
        LookAt(run, CEILING, 57, SHOWN_LONG);
    else if (State(run, CEILING) <= 1)
        ShowScreenLineAndEnd(run, 58, SHOWN_MEDIUM);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_MINE_ENTRANCE}, {2, Stalagmite, 0}, {3, SmallPothole, 0}, {4, Cart, 0},
    {5, Wood, 0},                       {6, Gold, 0},       {7, Rail, 0},         {8, Ceiling, 0},
};

// ---------------------------------------------------------------- mode 1

void PickaxHeadOnTheStalagmite(const ScriptRun& run, int) { AnswerTheItem(run, 59, SHOWN_LONG); }
void PickaxHeadInThePothole(const ScriptRun& run, int) { AnswerTheItem(run, 65, SHOWN_SHORT); }
void PickaxHeadOnTheGold(const ScriptRun& run, int) { AnswerTheItem(run, 67, SHOWN_LONG); }
void ChiselOnTheGold(const ScriptRun& run, int) { AnswerTheItem(run, 68, SHOWN_MEDIUM); }

constexpr SequenceLine CHISEL_LINES[] = {{-1, 60, SHOWN_LONG, 2}};
constexpr SequenceLine LEVER_LINES[] = {{-1, 62, SHOWN_LONG, 1}, {-1, 64, SHOWN_MEDIUM, 1}};
constexpr SequenceLine STONE_LINES[] = {{-1, 66, SHOWN_SHORT, 1}};
constexpr SequenceLine GOLD_LINES[] = {{-1, 69, SHOWN_LONG, 1}, {HERO_LABEL, 71, SHOWN_SHORT, 1}};

void LettersCleaned(const ScriptRun& run) {
    SetState(run, STALAGMITE, 3);
    EndItemSequence(run);
}

// The lever stays with the hero.
void CartLifted(const ScriptRun& run) {
    SetState(run, POTHOLE, 3);
    SetState(run, CART, 3);
    RedrawLocation(run);
    GiveItem(ITEM_TRIANGULAR_STONE);
    EndSilentStep();
}

void StoneInThePothole(const ScriptRun& run) {
    SetState(run, POTHOLE, 2);
    EndItemSequence(run);
}

// The pickax stays with the hero.
void GoldBrokenOff(const ScriptRun& run) {
    SetState(run, GOLD, 3);
    RedrawLocation(run);
    GiveItem(ITEM_GOLD);
    EndSilentStep();
}

void ChiselOnTheStalagmite(const ScriptRun& run, int) { ItemSequence(run, CHISEL_LINES, LettersCleaned); }
void StoneIntoThePothole(const ScriptRun& run, int) { ItemSequence(run, STONE_LINES, StoneInThePothole); }

// The stick or the pickax as a lever, resting on the stone in the pothole.
void LeverTheCart(const ScriptRun& run, int) {
    const int16_t state = State(run, POTHOLE);
    if (ItemStep() == 0 && state < 2)
        AnswerTheItem(run, 61, SHOWN_LONG);
    else if (ItemStep() == 0 && state > 2)
        AnswerTheItem(run, 63, SHOWN_MEDIUM);   // lifted already
    else
        ItemSequence(run, LEVER_LINES, CartLifted);
}

void PickaxOnTheGold(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, GOLD) >= 3)
        AnswerTheItem(run, 70, SHOWN_LONG);
    else
        ItemSequence(run, GOLD_LINES, GoldBrokenOff);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_PICKAX_HEAD, PickaxHeadOnTheStalagmite},
    {2, ITEM_HAMMER_CHISEL, ChiselOnTheStalagmite},
    {3, ITEM_STICK, LeverTheCart},
    {3, ITEM_MENDED_PICKAX, LeverTheCart},
    {4, ITEM_STICK, LeverTheCart},
    {4, ITEM_MENDED_PICKAX, LeverTheCart},
    {3, ITEM_PICKAX_HEAD, PickaxHeadInThePothole},
    {3, ITEM_STONES, StoneIntoThePothole},
    {6, ITEM_PICKAX_HEAD, PickaxHeadOnTheGold},
    {6, ITEM_HAMMER_CHISEL, ChiselOnTheGold},
    {6, ITEM_MENDED_PICKAX, PickaxOnTheGold},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace mine_cave

}  // namespace

void TownEndScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(town_end::SCRIPT, RunOf(screen, arg, window, dc));
}

void MineEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    const bool wayIn = State(run, mine_entrance::ENTRANCE) >= 5;
    RunLocationTemplate(wayIn ? mine_entrance::SCRIPT_WITH_THE_WAY_IN : mine_entrance::SCRIPT, run);
}

void MineCaveScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(mine_cave::SCRIPT, RunOf(screen, arg, window, dc));
}
