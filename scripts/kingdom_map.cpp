// The kingdom map, the gate bridge and the worksite.
//
// The kingdom map is the hub from the open gate on: nineteen places, opened
// chapter by chapter (the wizard's house also needs the immobility spell
// cast on it). It has no hero. On the gate bridge the small rocks scare the
// fish away from the fisherman's hook, so that he gives up his rod, and the
// rod fishes the trumpet out of the water; the bridge also gives the red X
// and a fish, and the lazy worker's hint. At the worksite the shield held
// over the head wins the pickax from the wagon, and the red X placed on the
// ground and dug with the pickax finds the armour, but only four paces from
// the pole. screenStep stays 0 on all three screens.
//
// The hotspot rectangles and the player starts are set by EnterScreen from
// the hotspot table the picture generator also draws from
// (content/hotspots.h); the picture layers are in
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

using steps::ItemSequence;
using steps::ItemStep;
using steps::LookOnce;
using steps::NothingWithTheItem;
using steps::OneOf;
using steps::PlainObject;
using steps::RunOf;
using steps::SetState;
using steps::State;
using steps::TryPlainObject;

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line, always or only while the object is untouched.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_GATE_BRIDGE, 9, 75, 55, SHOWN_MEDIUM, 56, SHOWN_BRIEF, false},   // the open gate
    {SCREEN_WORKSITE, 3, 45, 7, SHOWN_SHORT, 8, SHOWN_SHORT, true},         // wooden pole
    {SCREEN_WORKSITE, 6, 48, 23, SHOWN_SHORT, 24, SHOWN_MEDIUM, true},       // huge rock above
    {SCREEN_WORKSITE, 8, 50, 25, SHOWN_SHORT, 26, SHOWN_MEDIUM, true},       // tracks
};

void Plain(const ScriptRun& run, int hotspot) {
    TryPlainObject(run, hotspot, PLAIN_OBJECTS, static_cast<int>(std::size(PLAIN_OBJECTS)));
}

// ================================================================ screen 17: the kingdom map

namespace kingdom {

// The places of the map: what Look says, where Use goes, and from which
// chapter on (below it Use refuses with the place's own line).
struct Place {
    int16_t hotspot;
    int lookSlot, lookTime;
    int32_t leadsTo;
    int16_t fromChapter;   // CHAPTER_NONE: open from the first visit
    int refusalSlot, refusalTime;
};
constexpr Place PLACES[] = {
    {1, 0, SHOWN_SHORT, SCREEN_TORTURE_HALL, CHAPTER_NONE, -1, 0},
    {2, 1, SHOWN_SHORT, SCREEN_GUARD_ROOM, CHAPTER_NONE, -1, 0},
    {3, 2, SHOWN_BRIEF, SCREEN_PRISON_CELL, CHAPTER_NONE, -1, 0},
    {4, 3, SHOWN_SHORT, SCREEN_TUNNEL_YARD, CHAPTER_NONE, -1, 0},
    {5, 4, SHOWN_SHORT, SCREEN_GATE_BRIDGE, CHAPTER_NONE, -1, 0},
    {6, 5, SHOWN_SHORT, SCREEN_WORKSITE, CHAPTER_NONE, -1, 0},
    {7, 6, SHOWN_BRIEF, SCREEN_VILLAGE_INN, CHAPTER_NONE, -1, 0},
    {8, 7, SHOWN_BRIEF, SCREEN_TEMPLE_INSIDE, CHAPTER_BLUE_CRYSTAL, 8, SHOWN_SHORT},
    {9, 9, SHOWN_BRIEF, SCREEN_MANSION_OUTSIDE, CHAPTER_BLUE_CRYSTAL, 10, SHOWN_SHORT},
    {10, 11, SHOWN_BRIEF, SCREEN_LIBRARY, CHAPTER_BLUE_CRYSTAL, 12, SHOWN_MEDIUM},
    {11, 13, SHOWN_BRIEF, SCREEN_CEMETERY, CHAPTER_RED_CRYSTAL, 14, SHOWN_SHORT},
    {12, 15, SHOWN_SHORT, SCREEN_TOWN_ENTRANCE, CHAPTER_RED_CRYSTAL, 16, SHOWN_LONG},
    {13, 17, SHOWN_SHORT, SCREEN_MINE_ENTRANCE, CHAPTER_RED_CRYSTAL, 18, SHOWN_LONG},
    {14, 19, SHOWN_BRIEF, SCREEN_WITCH_HOUSE, CHAPTER_YELLOW_CRYSTAL, 20, SHOWN_MEDIUM},
    {15, 21, SHOWN_BRIEF, SCREEN_POND_DOCK, CHAPTER_YELLOW_CRYSTAL, 22, SHOWN_MEDIUM},
    {16, 23, SHOWN_SHORT, SCREEN_WOODS_ENTRANCE, CHAPTER_YELLOW_CRYSTAL, 24, SHOWN_LONG},
    {17, 25, SHOWN_BRIEF, SCREEN_WIZARD_HOUSE, CHAPTER_GREEN_CRYSTAL, 26, SHOWN_LONG},
    {18, 27, SHOWN_BRIEF, SCREEN_PALACE_GARDEN, CHAPTER_GREEN_CRYSTAL, 28, SHOWN_MEDIUM},
    {19, 29, SHOWN_SHORT, SCREEN_PALACE_OUTSIDE, CHAPTER_GREEN_CRYSTAL, 30, SHOWN_LONG},
};

constexpr int16_t WIZARD_HOUSE = 17;
constexpr int WIZARD_MOVES_AWAY = 87, SPELL_CAST = 88, WIZARD_LABEL = 89, WIZARD_FOUND = 90;   // common lines

void GoToPlace(const ScriptRun& run, const Place& place) {
    if (gameStatus.chapter < place.fromChapter) {
        ShowScreenLineAndEnd(run, place.refusalSlot, place.refusalTime);
    } else if (place.hotspot == WIZARD_HOUSE && State(run, ENTRY_IMMOBILITY_SPELL) == 0) {
        ShowCommonLineAndEnd(run, WIZARD_MOVES_AWAY, SHOWN_LONGER);
    } else {
        GoToScreen(run, place.leadsTo);
    }
}

void OnThePlaces(const ScriptRun& run) {
    for (const Place& place : PLACES) {
        if (!scriptHost.hitTestHotspot(place.hotspot)) continue;
        if (Looking())
            ShowScreenLineAndEnd(run, place.lookSlot, place.lookTime);
        else
            GoToPlace(run, place);
        return;
    }
    if (Looking())
        ShowScreenLineAndEnd(run, 31, SHOWN_SHORT);   // the map of the kingdom
    else
        ShowScreenLineAndEnd(run, 32, SHOWN_MEDIUM);   // only the named places
}

// The immobility spell holds the wizard's house in its place.
void PotionOnTheWizard(const ScriptRun& run, int) {
    switch (ItemStep()) {
        case 0:
            ShowCommonLine(run, SPELL_CAST, SHOWN_MEDIUM);
            scriptHost.addScore(2);
            ItemStep() = 1;
            break;
        case 1:
            ShowCommonSpeakerLine(run, WIZARD_LABEL, WIZARD_FOUND, SHOWN_LONG);
            scriptHost.addScore(1);
            ItemStep() = 2;
            break;
        case 2:
            SetState(run, ENTRY_IMMOBILITY_SPELL, 1);
            EndItemSequence(run);
            break;
        default: NothingWithTheItem(); break;
    }
}

void AnyItem(const ScriptRun& run, int) { ShowScreenLineAndEnd(run, 33, SHOWN_SHORT); }   // watch the map!

// No hero: any other item anywhere on the map is refused with one line.
constexpr LocationItemRow ITEM_ROWS[] = {
    {WIZARD_HOUSE, ITEM_IMMOBILITY_POTION, PotionOnTheWizard},
    {ANY_HOTSPOT, ANY_ITEM, AnyItem},
};
constexpr LocationScript SCRIPT = {nullptr, nullptr, 0, ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS))};

}  // namespace kingdom

// ================================================================ screen 18: the gate bridge

namespace bridge {

enum Entry : int {
    RED_X = 69,        // 2: taking; 3: taken
    BUCKET = 70,       // 2: taking; 3: the fish taken
    FISHERMAN = 71,    // 2: gives up the rod; 3: tricked; 4: the rod taken
    FISH = 72,         // 2: scared away
    TRUMPET = 73,      // 2: fished out
    WORKER = 74,       // 2 and 3: the two lines of his hint
};

constexpr int FISHERMAN_LABEL = 21, HERO_LABEL = 36, WORKER_LABEL = 49;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_MEDIUM); }

constexpr TakeWithQuestion TAKE_RED_X = {RED_X, 2, 3, 4, 5, SHOWN_BRIEF, 6, SHOWN_SHORT, ITEM_X_MARK};
constexpr TakeWithQuestion TAKE_FISH = {BUCKET, 9, 10, 11, 12, SHOWN_SHORT, 13, SHOWN_BRIEF, ITEM_FISH};

// Taking with the question while the entry is 0 to 3; a value the story
// never writes gets the useless-action remark.
bool TakeableState(int state) { return state >= 0 && state <= 3; }

void RedX(const ScriptRun& run, int) {
    if (Looking())
        LookOnce(run, RED_X, 1, SHOWN_SHORT);
    else if (TakeableState(State(run, RED_X)))
        TakeObjectWithQuestion(run, TAKE_RED_X);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

void Bucket(const ScriptRun& run, int) {
    const int16_t state = State(run, BUCKET);
    if (Looking()) {
        if (state == 3)
            ShowScreenLineAndEnd(run, 8, SHOWN_SHORT);
        else
            LookOnce(run, BUCKET, 7, SHOWN_LONG);
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 14, SHOWN_SHORT);   // one fish is enough
    } else if (TakeableState(state)) {
        TakeObjectWithQuestion(run, TAKE_FISH);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// His answers to the three things the hero may say, while the fish bite and
// once they are gone (0: the rod is given up).
constexpr int FISHERMAN_ANSWERS[2][3][2] = {
    {{22, 4}, {23, 6}, {24, 3}},
    {{25, 6}, {0, 0}, {24, 3}},
};

void AskTheFisherman(const ScriptRun& run) {
    const int answer = AskScreenQuestion3(run, 17, 18, 19, 20);
    if (answer < 1 || answer > 3) return;
    const bool fishGone = State(run, FISH) >= 2;
    const int* line = FISHERMAN_ANSWERS[fishGone ? 1 : 0][answer - 1];
    if (line[0] == 0) {
        ShowSpeakerLine(run, FISHERMAN_LABEL, 26, SHOWN_LONG);   // take the rod then
        scriptHost.addScore(3);
        SetState(run, FISHERMAN, 2);
    } else {
        ShowSpeakerLineAndEnd(run, FISHERMAN_LABEL, line[0], line[1]);
    }
}

void Fisherman(const ScriptRun& run, int) {
    const int16_t state = State(run, FISHERMAN);
    if (Looking()) {
        if (state == 4)
            ShowScreenLineAndEnd(run, 16, SHOWN_SHORT);
        else
            LookOnce(run, FISHERMAN, 15, SHOWN_LONG);
        return;
    }
    switch (state) {
        case 0:
        case 1: AskTheFisherman(run); break;
        case 2:
            ShowScreenLine(run, 27, SHOWN_MEDIUM);   // the rod won by a trick
            scriptHost.addScore(1);
            SetState(run, FISHERMAN, 3);
            break;
        case 3:
            SetState(run, FISHERMAN, 4);
            RedrawLocation(run);
            GiveItem(ITEM_FISHING_ROD);
            break;
        case 4: ShowScreenLineAndEnd(run, 28, SHOWN_BRIEF); break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

void Fish(const ScriptRun& run, int) {
    const int16_t state = State(run, FISH);
    if (Looking()) {
        if (state == 2)
            ShowScreenLineAndEnd(run, 30, SHOWN_LONG);
        else
            LookOnce(run, FISH, 29, SHOWN_LONG);
    } else if (OneOf(state, 0, 1)) {
        switch (AskScreenQuestion(run, 31, 32, 33)) {
            case 1: ShowSpeakerLineAndEnd(run, FISHERMAN_LABEL, 34, SHOWN_MEDIUM); break;
            case 2: ShowScreenLineAndEnd(run, 35, SHOWN_BRIEF); break;
            default: break;
        }
    } else if (state == 2) {
        ShowSpeakerLineAndEnd(run, HERO_LABEL, 37, SHOWN_SHORT);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// Reaching for the trumpet with the hands or the legs.
constexpr int TRUMPET_TRIES[2][2] = {{42, 4}, {43, 5}};

void Trumpet(const ScriptRun& run, int) {
    if (Looking()) {
        LookOnce(run, TRUMPET, 38, SHOWN_LONGER);
    } else if (OneOf(State(run, TRUMPET), 0, 1)) {
        const int answer = AskScreenQuestion(run, 39, 40, 41);
        if (answer == 1 || answer == 2)
            ShowSpeakerLineAndEnd(run, HERO_LABEL, TRUMPET_TRIES[answer - 1][0], TRUMPET_TRIES[answer - 1][1]);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// The lazy worker: two idle answers, and a hint in three lines that can be
// heard again.
void Worker(const ScriptRun& run, int) {
    if (Looking()) {
        LookOnce(run, WORKER, 44, SHOWN_LONG);
        return;
    }
    switch (State(run, WORKER)) {
        case 0:
        case 1:
            switch (AskScreenQuestion3(run, 45, 46, 47, 48)) {
                case 1: ShowSpeakerLineAndEnd(run, WORKER_LABEL, 50, SHOWN_LONG); break;
                case 2: ShowSpeakerLineAndEnd(run, WORKER_LABEL, 51, SHOWN_LONG); break;
                case 3:
                    ShowSpeakerLine(run, WORKER_LABEL, 52, SHOWN_LONG);
                    SetState(run, WORKER, 2);
                    break;
                default: break;
            }
            break;
        case 2:
            ShowSpeakerLine(run, WORKER_LABEL, 53, SHOWN_LONGER);
            SetState(run, WORKER, 3);
            break;
        case 3:
            ShowSpeakerLine(run, WORKER_LABEL, 54, SHOWN_LONGER);
            SetState(run, WORKER, 1);
            scriptHost.endInteraction();
            break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_CASTLE_EXIT}, {2, nullptr, SCREEN_KINGDOM_MAP},
    {3, RedX, 0},    {4, Bucket, 0},  {5, Fisherman, 0}, {6, Fish, 0},
    {7, Trumpet, 0}, {8, Worker, 0},  {9, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

void MarkOnTheWorker(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WORKER_LABEL, 57, SHOWN_LONG); }
void FishForTheWorker(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WORKER_LABEL, 58, SHOWN_LONG); }
void RodForTheWorker(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WORKER_LABEL, 62, SHOWN_LONG); }

constexpr SequenceLine ROCK_LINES[] = {{-1, 59, SHOWN_MEDIUM, 0}, {HERO_LABEL, 60, SHOWN_MEDIUM, 0}, {-1, 61, SHOWN_MEDIUM, 0}};
constexpr SequenceLine ROD_LINES[] = {{HERO_LABEL, 63, SHOWN_MEDIUM, 0}, {HERO_LABEL, 64, SHOWN_SHORT, 0}, {HERO_LABEL, 65, SHOWN_LONG, 0}};

void FishScaredAway(const ScriptRun& run) {
    SetState(run, FISH, 2);
    EndItemSequence(run);
}

void TrumpetFishedOut(const ScriptRun& run) {
    SetState(run, TRUMPET, 2);
    EndItemSequence(run);
    GiveItem(ITEM_TRUMPET);
}

void RocksAtTheFish(const ScriptRun& run, int) { ItemSequence(run, ROCK_LINES, FishScaredAway); }
void RodOnTheTrumpet(const ScriptRun& run, int) { ItemSequence(run, ROD_LINES, TrumpetFishedOut); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {8, ITEM_X_MARK, MarkOnTheWorker},
    {8, ITEM_FISH, FishForTheWorker},
    {8, ITEM_COOKED_FISH, FishForTheWorker},
    {6, ITEM_SMALL_ROCKS, RocksAtTheFish},
    {8, ITEM_FISHING_ROD, RodForTheWorker},
    {7, ITEM_FISHING_ROD, RodOnTheTrumpet},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace bridge

// ================================================================ screen 19: the worksite

namespace worksite {

enum Entry : int {
    GROUND = 46,     // 2: the marker placed; 3: the armour dug up
    WAGON = 47,      // 2: the pickax found in it
    MARKER_X = 51,   // the marker's left edge; 0: no marker
    MARKER_Y = 52,   // its top edge; 0: no marker, or being taken back
};

constexpr int MARKER = 9;
constexpr int16_t MARKER_WIDTH = 27, MARKER_HEIGHT = 19;
// The marker's tip is 13 pixels right of and 7 below its top-left corner.
constexpr int MARKER_TIP_X = 13, MARKER_TIP_Y = 7;
// Where the marker's top-left corner must lie for the dig to find the armour
// (four paces from the pole, against its shadow).
constexpr int DIG_LEFT = 84, DIG_RIGHT = 104, DIG_TOP = 75, DIG_BOTTOM = 87;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

// The marker's hotspot goes with the marker.
void MoveMarker(int x, int y) {
    hotspotTable.hotspots[MARKER] = {MARKER_WIDTH, MARKER_HEIGHT, static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// Once the marker is gone its hotspot covers nothing, as on an entry without
// a marker: a tap where it lay answers for what is drawn there.
void ClearMarker(const ScriptRun& run) {
    SetState(run, MARKER_X, 0);
    SetState(run, MARKER_Y, 0);
    hotspotTable.hotspots[MARKER] = {};
}

// Taking the marker back asks first; the second run gives it.
void Marker(const ScriptRun& run, int) {
    const bool placed = State(run, MARKER_X) >= 1;
    if (Looking()) {
        if (placed)
            ShowScreenLineAndEnd(run, 1, SHOWN_LONG);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (!placed) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    } else if (State(run, MARKER_Y) == 0) {
        ClearMarker(run);
        RedrawLocation(run);
        GiveItem(ITEM_X_MARK);
    } else {
        switch (AskScreenQuestion(run, 2, 3, 4)) {
            case 1:
                ShowScreenLine(run, 5, SHOWN_SHORT);
                SetState(run, MARKER_Y, 0);
                break;
            case 2: ShowScreenLineAndEnd(run, 6, SHOWN_SHORT); break;
            default: break;
        }
    }
}

void Ground(const ScriptRun& run, int) {
    const int16_t state = State(run, GROUND);
    if (Looking()) {
        if (state == 3)
            ShowScreenLineAndEnd(run, 10, SHOWN_SHORT);
        else if (state == 2)
            ShowScreenLineAndEnd(run, 9, SHOWN_LONGER);
        else
            LookOnce(run, GROUND, 9, SHOWN_LONGER);
    } else if (state >= 0 && state <= 2) {
        ShowScreenLineAndEnd(run, 11, SHOWN_MEDIUM);   // too hard to dig by hand
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 12, SHOWN_SHORT);
    }
}

void Wagon(const ScriptRun& run, int) {
    const int16_t state = State(run, WAGON);
    if (Looking()) {
        if (state == 2)
            ShowScreenLineAndEnd(run, 14, SHOWN_SHORT);
        else
            LookOnce(run, WAGON, 13, SHOWN_SHORT);
    } else if (OneOf(state, 0, 1)) {
        switch (AskScreenQuestion3(run, 15, 16, 17, 18)) {
            case 1: ShowScreenLineAndEnd(run, 19, SHOWN_LONGER); break;
            case 2: ShowScreenLineAndEnd(run, 20, SHOWN_MEDIUM); break;
            case 3:
                ShowScreenLineAndEnd(run, 21, SHOWN_MEDIUM);
                scriptHost.playSound(SOUND_STRAIN);
                break;
            default: break;
        }
    } else if (state == 2) {
        ShowScreenLineAndEnd(run, 22, SHOWN_SHORT);
    }
}

// Climb it, kick it, head-butt it, or leave it be.
void RockAboveTheWagon(const ScriptRun& run, int) {
    if (Looking()) {
        LookOnce(run, 49, 27, SHOWN_MEDIUM);
        return;
    }
    switch (AskScreenQuestion4(run, 28, 29, 30, 31, 32)) {
        case 1: ShowScreenLineAndEnd(run, 33, SHOWN_MEDIUM); break;
        case 2:
            DamageWithLine(run, 34, SHOWN_MEDIUM);
            scriptHost.playSound(SOUND_STRAIN);
            break;
        case 3:
            DamageWithLine(run, 35, SHOWN_LONGER);
            scriptHost.playSound(SOUND_STRAIN);
            break;
        case 4: ShowScreenLineAndEnd(run, 36, SHOWN_BRIEF); break;
        default: break;
    }
}

// The hero, then 1, 2, the marker (it lies on the ground), 3, 4, 5, 6, 8, 7.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, nullptr, SCREEN_QUARRY}, {MARKER, Marker, 0},
    {3, Plain, 0},  {4, Ground, 0},  {5, Wagon, 0},  {6, Plain, 0},  {8, Plain, 0},  {7, RockAboveTheWagon, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine MARKER_LINES[] = {{-1, 37, SHOWN_LONG, 0}};
// Found: four paces from the pole, a suit of armour, a name on it.
constexpr SequenceLine DIG_LINES[] = {{-1, 38, SHOWN_LONG, 2}, {-1, 40, SHOWN_SHORT, 1}, {-1, 41, SHOWN_MEDIUM, 1}};
// Under the shield: the stones miss, and the pickax is in the wagon.
constexpr SequenceLine SHIELD_LINES[] = {{-1, 42, SHOWN_LONG, 1}, {-1, 43, SHOWN_LONG, 1}, {-1, 44, SHOWN_MEDIUM, 2}};

// The marker laid where the ground was tapped.
void MarkerLaid(const ScriptRun& run) {
    const int x = interactionState.tapPoint.x - MARKER_TIP_X, y = interactionState.tapPoint.y - MARKER_TIP_Y;
    SetState(run, MARKER_X, x);
    SetState(run, MARKER_Y, y);
    SetState(run, GROUND, 2);
    MoveMarker(x, y);
    EndItemSequence(run);
}

void ArmourDugUp(const ScriptRun& run) {
    ClearMarker(run);
    SetState(run, GROUND, 3);
    EndItemSequence(run);
    GiveItem(ITEM_ARMOR);
}

// The shield stays with the hero.
void PickaxFound(const ScriptRun& run) {
    SetState(run, WAGON, 2);
    RedrawLocation(run);
    EndSilentStep();
    GiveItem(ITEM_PICKAX);
}

void PlaceTheMarker(const ScriptRun& run, int) { ItemSequence(run, MARKER_LINES, MarkerLaid); }

bool MarkerOnTheSpot(const ScriptRun& run) {
    const int x = State(run, MARKER_X), y = State(run, MARKER_Y);
    return DIG_LEFT <= x && x <= DIG_RIGHT && DIG_TOP <= y && y <= DIG_BOTTOM;
}

void DigAtTheMarker(const ScriptRun& run, int) {
    if (ItemStep() == 0 && (State(run, MARKER_X) < 1 || State(run, MARKER_Y) < 1))
        ShowRemark(run, REMARK_USELESS_ACTION);
    else if (ItemStep() == 0 && !MarkerOnTheSpot(run))
        ShowScreenLineAndEnd(run, 39, SHOWN_LONG);   // three hours for nothing
    else
        ItemSequence(run, DIG_LINES, ArmourDugUp);
}

// The shield held over the head against the falling stones.
void ShieldAtTheWagon(const ScriptRun& run, int) {
    if (State(run, WAGON) >= 2)
        AnswerTheItem(run, 45, SHOWN_LONG);
    else
        ItemSequence(run, SHIELD_LINES, PickaxFound);
}

void PickaxOnTheGround(const ScriptRun& run, int) { AnswerTheItem(run, 46, SHOWN_LONG); }   // mark the spot first

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_X_MARK, PlaceTheMarker},
    {MARKER, ITEM_PICKAX, DigAtTheMarker},
    {5, ITEM_SHIELD, ShieldAtTheWagon},
    {4, ITEM_PICKAX, PickaxOnTheGround},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace worksite

}  // namespace

void KingdomMapScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    if (interactionState.interactionMode == INTERACTION_VERB)
        kingdom::OnThePlaces(run);
    else
        RunLocationTemplate(kingdom::SCRIPT, run);
}

void GateBridgeScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(bridge::SCRIPT, RunOf(screen, arg, window, dc));
}

void WorksiteScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(worksite::SCRIPT, RunOf(screen, arg, window, dc));
}
