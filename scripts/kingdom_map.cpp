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

using steps::AnswerWith;
using steps::AskAndReply;
using steps::Asks;
using steps::HandsOver;
using steps::HIGHEST_VALUE;
using steps::Hurt;
using steps::ItemLines;
using steps::ItemStep;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::Location;
using steps::LOWEST_VALUE;
using steps::NO_REPLY;
using steps::NothingWithTheItem;
using steps::Object;
using steps::ObjectWithoutElse;
using steps::PLAIN;
using steps::PlainObject;
using steps::Question;
using steps::Reply;
using steps::RunOf;
using steps::Say;
using steps::Says;
using steps::Sets;
using steps::SetState;
using steps::SoundAfter;
using steps::Speak;
using steps::SpeakBack;
using steps::SpeakThen;
using steps::State;
using steps::Step;
using steps::UsualHero;

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line, always or only while the object is untouched.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_GATE_BRIDGE, 9, 75, 55, SHOWN_MEDIUM, 56, SHOWN_BRIEF, false},   // the open gate
    {SCREEN_WORKSITE, 3, 45, 7, SHOWN_SHORT, 8, SHOWN_SHORT, true},         // wooden pole
    {SCREEN_WORKSITE, 6, 48, 23, SHOWN_SHORT, 24, SHOWN_MEDIUM, true},       // huge rock above
    {SCREEN_WORKSITE, 8, 50, 25, SHOWN_SHORT, 26, SHOWN_MEDIUM, true},       // tracks
};

constexpr HotspotAction Plain = steps::Plain<PLAIN_OBJECTS>;

// ================================================================ screen 17: the kingdom map

namespace kingdom {

// The places of the map: what Look says, where Use goes, and from which
// chapter on (below it Use refuses with the place's own line).
struct Place {
    int16_t hotspot;
    Reply look;
    int32_t leadsTo;
    int16_t fromChapter;   // CHAPTER_NONE: open from the first visit
    Reply refused;
};
// The places open from the first visit refuse no one: no line, and the end.
constexpr Reply OPEN = Line(-1, 0);
constexpr Place PLACES[] = {
    {1, Line(0, SHOWN_SHORT), SCREEN_TORTURE_HALL, CHAPTER_NONE, OPEN},
    {2, Line(1, SHOWN_SHORT), SCREEN_GUARD_ROOM, CHAPTER_NONE, OPEN},
    {3, Line(2, SHOWN_BRIEF), SCREEN_PRISON_CELL, CHAPTER_NONE, OPEN},
    {4, Line(3, SHOWN_SHORT), SCREEN_TUNNEL_YARD, CHAPTER_NONE, OPEN},
    {5, Line(4, SHOWN_SHORT), SCREEN_GATE_BRIDGE, CHAPTER_NONE, OPEN},
    {6, Line(5, SHOWN_SHORT), SCREEN_WORKSITE, CHAPTER_NONE, OPEN},
    {7, Line(6, SHOWN_BRIEF), SCREEN_VILLAGE_INN, CHAPTER_NONE, OPEN},
    {8, Line(7, SHOWN_BRIEF), SCREEN_TEMPLE_INSIDE, CHAPTER_BLUE_CRYSTAL, Line(8, SHOWN_SHORT)},
    {9, Line(9, SHOWN_BRIEF), SCREEN_MANSION_OUTSIDE, CHAPTER_BLUE_CRYSTAL, Line(10, SHOWN_SHORT)},
    {10, Line(11, SHOWN_BRIEF), SCREEN_LIBRARY, CHAPTER_BLUE_CRYSTAL, Line(12, SHOWN_MEDIUM)},
    {11, Line(13, SHOWN_BRIEF), SCREEN_CEMETERY, CHAPTER_RED_CRYSTAL, Line(14, SHOWN_SHORT)},
    {12, Line(15, SHOWN_SHORT), SCREEN_TOWN_ENTRANCE, CHAPTER_RED_CRYSTAL, Line(16, SHOWN_LONG)},
    {13, Line(17, SHOWN_SHORT), SCREEN_MINE_ENTRANCE, CHAPTER_RED_CRYSTAL, Line(18, SHOWN_LONG)},
    {14, Line(19, SHOWN_BRIEF), SCREEN_WITCH_HOUSE, CHAPTER_YELLOW_CRYSTAL, Line(20, SHOWN_MEDIUM)},
    {15, Line(21, SHOWN_BRIEF), SCREEN_POND_DOCK, CHAPTER_YELLOW_CRYSTAL, Line(22, SHOWN_MEDIUM)},
    {16, Line(23, SHOWN_SHORT), SCREEN_WOODS_ENTRANCE, CHAPTER_YELLOW_CRYSTAL, Line(24, SHOWN_LONG)},
    {17, Line(25, SHOWN_BRIEF), SCREEN_WIZARD_HOUSE, CHAPTER_GREEN_CRYSTAL, Line(26, SHOWN_LONG)},
    {18, Line(27, SHOWN_BRIEF), SCREEN_PALACE_GARDEN, CHAPTER_GREEN_CRYSTAL, Line(28, SHOWN_MEDIUM)},
    {19, Line(29, SHOWN_SHORT), SCREEN_PALACE_OUTSIDE, CHAPTER_GREEN_CRYSTAL, Line(30, SHOWN_LONG)},
};
// Anywhere else on the map.
constexpr Reply LOOK_ELSEWHERE = Line(31, SHOWN_SHORT);   // the map of the kingdom
constexpr Reply USE_ELSEWHERE = Line(32, SHOWN_MEDIUM);   // only the named places

constexpr int16_t WIZARD_HOUSE = 17;
constexpr int WIZARD_MOVES_AWAY = 87, SPELL_CAST = 88, WIZARD_LABEL = 89, WIZARD_FOUND = 90;   // common lines

void GoToPlace(const ScriptRun& run, const Place& place) {
    if (gameStatus.chapter < place.fromChapter) {
        Say(run, 0, place.refused);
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
            Say(run, 0, place.look);
        else
            GoToPlace(run, place);
        return;
    }
    Say(run, 0, Looking() ? LOOK_ELSEWHERE : USE_ELSEWHERE);
}

// The immobility spell holds the wizard's house in its place; its lines are
// common ones.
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

// No hero: any other item anywhere on the map, at any step, is refused with
// one line.
constexpr Reply WATCH_THE_MAP = Line(33, SHOWN_SHORT);
void AnyItem(const ScriptRun& run, int) { Say(run, 0, WATCH_THE_MAP); }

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

// ---------------------------------------------------------------- mode 0

// Look by the entry's value (row k for value k), Use by its range.
constexpr Reply RED_X_LOOKS[] = {LineBack(1, SHOWN_SHORT, 1, 1), Line(1, SHOWN_SHORT)};
constexpr Step RED_X_USES[] = {
    Asks(0, 1, {2, {3, 4}, 2, {LineThen(5, SHOWN_BRIEF, 2, 2), Line(6, SHOWN_SHORT)}}),   // pick up the X?
    HandsOver(2, 2, 3, ITEM_X_MARK),
};

constexpr Reply BUCKET_LOOKS[] = {LineBack(7, SHOWN_LONG, 1, 1), Line(7, SHOWN_LONG), NO_REPLY, Line(8, SHOWN_SHORT)};
constexpr Step BUCKET_USES[] = {
    Asks(0, 1, {9, {10, 11}, 2, {LineThen(12, SHOWN_SHORT, 2, 2), Line(13, SHOWN_BRIEF)}}),   // take the fish?
    HandsOver(2, 2, 3, ITEM_FISH),
    Says(3, 3, Line(14, SHOWN_SHORT)),   // one fish is enough
};

// The fisherman gives up his rod only once the fish have been scared away.
constexpr Reply FISH_BITING = Speak(FISHERMAN_LABEL, 22, SHOWN_SHORT);
constexpr Reply NO_ROD_NOW = Speak(FISHERMAN_LABEL, 23, SHOWN_LONG);
constexpr Reply NOTHING_BITES = Speak(FISHERMAN_LABEL, 25, SHOWN_LONG);
constexpr Reply TAKE_THE_ROD = SpeakThen(FISHERMAN_LABEL, 26, SHOWN_LONG, 2, 3);
constexpr Reply THE_WEATHER = Speak(FISHERMAN_LABEL, 24, SHOWN_BRIEF);
constexpr Reply FISHERMAN_LOOKS[] = {LineBack(15, SHOWN_LONG, 1, 1), Line(15, SHOWN_LONG), NO_REPLY, NO_REPLY,
                                     Line(16, SHOWN_SHORT)};
constexpr Step ROD_WON_BY_A_TRICK = Says(2, 2, LineThen(27, SHOWN_MEDIUM, 3, 1));
constexpr Step ROD_GIVEN = HandsOver(3, 3, 4, ITEM_FISHING_ROD);
constexpr Step NOTHING_MORE_FROM_HIM = Says(4, 4, Line(28, SHOWN_BRIEF));
constexpr Step FISHERMAN_USES_WHILE_BITING[] = {
    Asks(0, 1, {17, {18, 19, 20}, 3, {FISH_BITING, NO_ROD_NOW, THE_WEATHER}}),
    ROD_WON_BY_A_TRICK,
    ROD_GIVEN,
    NOTHING_MORE_FROM_HIM,
};
constexpr Step FISHERMAN_USES_FISH_GONE[] = {
    Asks(0, 1, {17, {18, 19, 20}, 3, {NOTHING_BITES, TAKE_THE_ROD, THE_WEATHER}}),
    ROD_WON_BY_A_TRICK,
    ROD_GIVEN,
    NOTHING_MORE_FROM_HIM,
};

void Fisherman(const ScriptRun& run, int hotspot) {
    if (State(run, FISH) >= 2)
        Object<FISHERMAN, FISHERMAN_LOOKS, FISHERMAN_USES_FISH_GONE>(run, hotspot);
    else
        Object<FISHERMAN, FISHERMAN_LOOKS, FISHERMAN_USES_WHILE_BITING>(run, hotspot);
}

constexpr Reply FISH_LOOKS[] = {LineBack(29, SHOWN_LONG, 1, 1), Line(29, SHOWN_LONG), Line(30, SHOWN_LONG)};
constexpr Step FISH_USES[] = {
    Asks(0, 1, {31, {32, 33}, 2, {Speak(FISHERMAN_LABEL, 34, SHOWN_MEDIUM),   // shooed: hush
                                  Line(35, SHOWN_BRIEF)}}),                   // dived in
    Says(2, 2, Speak(HERO_LABEL, 37, SHOWN_SHORT)),   // nothing left to scare
};

// Reaching for the trumpet with the hands or the legs.
constexpr Reply TRUMPET_LOOKS[] = {LineBack(38, SHOWN_LONGER, 1, 1), Line(38, SHOWN_LONGER)};
constexpr Step TRUMPET_USES[] = {
    Asks(0, 1, {39, {40, 41}, 2, {Speak(HERO_LABEL, 42, SHOWN_SHORT), Speak(HERO_LABEL, 43, SHOWN_MEDIUM)}}),
};

// The lazy worker: two idle answers, and a hint in three lines that can be
// heard again.
constexpr Reply WORKER_LOOKS[] = {LineBack(44, SHOWN_LONG, 1, 1), Line(44, SHOWN_LONG)};
constexpr Step WORKER_USES[] = {
    Asks(0, 1, {45, {46, 47, 48}, 3, {Speak(WORKER_LABEL, 50, SHOWN_LONG),           // breaking rocks
                                      Speak(WORKER_LABEL, 51, SHOWN_LONG),           // very comfortable
                                      SpeakThen(WORKER_LABEL, 52, SHOWN_LONG, 2)}}), // the hero looks familiar
    Says(2, 2, SpeakThen(WORKER_LABEL, 53, SHOWN_LONGER, 3)),   // a look-alike in the mine
    Says(3, 3, SpeakBack(WORKER_LABEL, 54, SHOWN_LONGER, 1)),   // four metres from a pole
};

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_CASTLE_EXIT},
    {2, nullptr, SCREEN_KINGDOM_MAP},
    {3, Object<RED_X, RED_X_LOOKS, RED_X_USES>, 0},
    {4, Object<BUCKET, BUCKET_LOOKS, BUCKET_USES>, 0},
    {5, Fisherman, 0},
    {6, Object<FISH, FISH_LOOKS, FISH_USES>, 0},
    {7, Object<TRUMPET, TRUMPET_LOOKS, TRUMPET_USES>, 0},
    {8, Object<WORKER, WORKER_LOOKS, WORKER_USES>, 0},
    {9, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine ROCK_LINES[] = {
    {PLAIN, 59, SHOWN_MEDIUM, 0},        // thrown where the fish were
    {HERO_LABEL, 60, SHOWN_MEDIUM, 0},   // let him catch fish now
    {PLAIN, 61, SHOWN_MEDIUM, 0},        // the fish are gone
};
constexpr SequenceLine ROD_LINES[] = {
    {HERO_LABEL, 63, SHOWN_MEDIUM, 0},   // try to catch the trumpet
    {HERO_LABEL, 64, SHOWN_SHORT, 0},    // come on, bite
    {HERO_LABEL, 65, SHOWN_LONG, 0},     // hooked at last
};

constexpr Reply ENOUGH_FISH = Speak(WORKER_LABEL, 58, SHOWN_LONG);

constexpr LocationItemRow ITEM_ROWS[] = {
    {8, ITEM_X_MARK, AnswerWith<Speak(WORKER_LABEL, 57, SHOWN_LONG)>},   // miners mark where to dig
    {8, ITEM_FISH, AnswerWith<ENOUGH_FISH>},
    {8, ITEM_COOKED_FISH, AnswerWith<ENOUGH_FISH>},
    {6, ITEM_SMALL_ROCKS, ItemLines<ROCK_LINES, Sets<FISH, 2>>},
    {8, ITEM_FISHING_ROD, AnswerWith<Speak(WORKER_LABEL, 62, SHOWN_LONG)>},   // no mood for fishing
    {7, ITEM_FISHING_ROD, ItemLines<ROD_LINES, Sets<TRUMPET, 2, ITEM_TRUMPET>>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_MEDIUM>, HOTSPOTS, ITEM_ROWS);

}  // namespace bridge

// ================================================================ screen 19: the worksite

namespace worksite {

enum Entry : int {
    GROUND = 46,     // 2: the marker placed; 3: the armour dug up
    WAGON = 47,      // 2: the pickax found in it
    ROCK = 49,       // the rock above the wagon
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

// ---------------------------------------------------------------- mode 0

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

bool MarkerPlaced(const ScriptRun& run) { return State(run, MARKER_X) >= 1; }

// Taking the marker back asks first (the answer clears its top edge); the
// second run gives it.
constexpr Reply MARKER_LOOK = Line(1, SHOWN_LONG);   // where to dig
constexpr Question TAKE_THE_MARKER_BACK = {2, {3, 4}, 2, {LineThen(5, SHOWN_SHORT, 0), Line(6, SHOWN_SHORT)}};

void MarkerTakenBack(const ScriptRun& run) {
    ClearMarker(run);
    RedrawLocation(run);
    GiveItem(ITEM_X_MARK);
}

void Marker(const ScriptRun& run, int) {
    if (!MarkerPlaced(run))
        ShowRemark(run, Looking() ? REMARK_NOTHING_THERE : REMARK_USELESS_ACTION);
    else if (Looking())
        Say(run, 0, MARKER_LOOK);
    else if (State(run, MARKER_Y) == 0)
        MarkerTakenBack(run);
    else
        AskAndReply(run, MARKER_Y, TAKE_THE_MARKER_BACK);
}

constexpr Reply GROUND_LOOKS[] = {LineBack(9, SHOWN_LONGER, 1, 1), Line(9, SHOWN_LONGER), Line(9, SHOWN_LONGER),
                                  Line(10, SHOWN_SHORT)};
constexpr Step GROUND_USES[] = {
    Says(0, 2, Line(11, SHOWN_MEDIUM)),   // too hard to dig by hand
    Says(3, 3, Line(12, SHOWN_SHORT)),    // more digging?
};

constexpr Reply WAGON_LOOKS[] = {LineBack(13, SHOWN_SHORT, 1, 1), Line(13, SHOWN_SHORT), Line(14, SHOWN_SHORT)};
constexpr Step WAGON_USES[] = {
    Asks(0, 1, {15, {16, 17, 18}, 3, {Line(19, SHOWN_LONGER),                            // stones falling
                                      Line(20, SHOWN_MEDIUM),                            // too high to climb
                                      SoundAfter(Line(21, SHOWN_MEDIUM), SOUND_STRAIN)}}),   // it will not budge
    Says(2, 2, Line(22, SHOWN_SHORT)),   // nothing else inside
};

// Climb it, kick it, head-butt it, or leave it be.
constexpr Reply ROCK_LOOKS[] = {LineBack(27, SHOWN_MEDIUM, 1, 1), Line(27, SHOWN_MEDIUM)};
constexpr Step ROCK_USES[] = {
    Asks(LOWEST_VALUE, HIGHEST_VALUE, {28, {29, 30, 31, 32}, 4,
                                       {Line(33, SHOWN_MEDIUM),                             // too steep
                                        SoundAfter(Hurt(34, SHOWN_MEDIUM), SOUND_STRAIN),   // a broken kneecap
                                        SoundAfter(Hurt(35, SHOWN_LONGER), SOUND_STRAIN),   // coloured stars
                                        Line(36, SHOWN_BRIEF)}}),                           // a sensible choice
};

// The hero, then 1, 2, the marker (it lies on the ground), 3, 4, 5, 6, 8, 7.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, nullptr, SCREEN_QUARRY},
    {MARKER, Marker, 0},
    {3, Plain, 0},
    {4, ObjectWithoutElse<GROUND, GROUND_LOOKS, GROUND_USES>, 0},
    {5, ObjectWithoutElse<WAGON, WAGON_LOOKS, WAGON_USES>, 0},
    {6, Plain, 0},
    {8, Plain, 0},
    {7, Object<ROCK, ROCK_LOOKS, ROCK_USES>, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine MARKER_LINES[] = {{PLAIN, 37, SHOWN_LONG, 0}};   // the X placed, ready to dig
// Found: four paces from the pole, a suit of armour, a name on it.
constexpr SequenceLine DIG_LINES[] = {
    {PLAIN, 38, SHOWN_LONG, 2},
    {PLAIN, 40, SHOWN_SHORT, 1},
    {PLAIN, 41, SHOWN_MEDIUM, 1},
};
// Under the shield: the stones miss, and the pickax is in the wagon.
constexpr SequenceLine SHIELD_LINES[] = {
    {PLAIN, 42, SHOWN_LONG, 1},
    {PLAIN, 43, SHOWN_LONG, 1},
    {PLAIN, 44, SHOWN_MEDIUM, 2},
};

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

bool MarkerOnTheSpot(const ScriptRun& run) {
    const int x = State(run, MARKER_X), y = State(run, MARKER_Y);
    return DIG_LEFT <= x && x <= DIG_RIGHT && DIG_TOP <= y && y <= DIG_BOTTOM;
}

constexpr Reply DUG_IN_VAIN = Line(39, SHOWN_LONG);   // three hours for nothing

void DigAtTheMarker(const ScriptRun& run, int hotspot) {
    if (ItemStep() == 0 && (State(run, MARKER_X) < 1 || State(run, MARKER_Y) < 1))
        ShowRemark(run, REMARK_USELESS_ACTION);
    else if (ItemStep() == 0 && !MarkerOnTheSpot(run))
        Say(run, 0, DUG_IN_VAIN);
    else
        ItemLines<DIG_LINES, ArmourDugUp>(run, hotspot);
}

// The shield held over the head against the falling stones; once the pickax
// is found the wagon is empty.
void ShieldAtTheWagon(const ScriptRun& run, int hotspot) {
    if (State(run, WAGON) >= 2)
        AnswerWith<Line(45, SHOWN_LONG)>(run, hotspot);
    else
        ItemLines<SHIELD_LINES, PickaxFound>(run, hotspot);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_X_MARK, ItemLines<MARKER_LINES, MarkerLaid>},
    {MARKER, ITEM_PICKAX, DigAtTheMarker},
    {5, ITEM_SHIELD, ShieldAtTheWagon},
    {4, ITEM_PICKAX, AnswerWith<Line(46, SHOWN_LONG)>},   // mark the spot first
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);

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
