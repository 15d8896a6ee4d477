// The prison cell, the escape tunnel with the yard, and the castle map.
//
// The cell is a puzzle of tools and sub-positions: screenStep is where the
// hero is (on the floor, on the ladder set against the wall, or escaping).
// The tunnel comes out under the roots in the prison yard; the log laid on
// the roots as a lever opens the way up and the hero is out of the prison.
// The castle map has no hero: its places lead to the castle's rooms.
//
// The hotspot rectangles and the player starts are set by EnterScreen from
// the one hotspot table the picture generator also draws from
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

using steps::Act;
using steps::AskAndReply;
using steps::Asking;
using steps::Asks;
using steps::HandsOver;
using steps::Hurt;
using steps::ItemStep;
using steps::ItemStepRow;
using steps::ItemUse;
using steps::KEEP;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::Location;
using steps::LookBy;
using steps::MoveHero;
using steps::NO_REPLY;
using steps::Object;
using steps::Position;
using steps::Question;
using steps::Reply;
using steps::RunOf;
using steps::Say;
using steps::SayByPlace;
using steps::SayByState;
using steps::Says;
using steps::Sequence;
using steps::Sets;
using steps::SetState;
using steps::Shows;
using steps::SoundAfter;
using steps::Speak;
using steps::State;
using steps::Step;
using steps::Then;
using steps::TradedFor;
using steps::UseBy;

// Where the hero is in the cell (Position).
constexpr int16_t ON_FLOOR = 0;
constexpr int16_t ON_LADDER = 1;
// It must stay the highest position: OutOfReachOfTheLadder and NeedsTheFloor test for >= ESCAPING
// to swallow taps while an escape is under way.
constexpr int16_t ESCAPING = 2;

// WallLadder puts the hero at these two places: FLOOR_PLACE after climbing down, LADDER_TOP after
// climbing up.
constexpr Point FLOOR_PLACE = {117, 197};
constexpr Point LADDER_TOP = {166, 105};

// ---------------------------------------------------------------- what the rows do

void StandOnTheLadder(const ScriptRun&) {
    Position() = ON_LADDER;
    MoveHero(LADDER_TOP);
}
void StandOnTheFloor(const ScriptRun&) {
    Position() = ON_FLOOR;
    MoveHero(FLOOR_PLACE);
}
void SetOut(const ScriptRun&) { Position() = ESCAPING; }

// The hero sets out to escape (the close goes on); up on the ladder, back
// on the floor.
constexpr Reply Escapes(int slot, int time) { return Then(LineThen(slot, time, KEEP), SetOut); }
constexpr Reply ClimbsUp(int slot, int time) { return Then(Line(slot, time), StandOnTheLadder); }
constexpr Reply ClimbsDown(int slot, int time) { return Then(Line(slot, time), StandOnTheFloor); }

// ================================================================ screen 10: the prison cell

namespace cell {

// Objects of the cell: objectStates entries 0..13 (entry 6 has no object).
enum Entry : int {
    // These values index the entries read by State and written by SetState. For an object that can
    // be taken, 0 and 1 both mean it is still there, and TakeObject accepts either.
    SPOON = 0,
    CROWBAR = 1,
    SMALL_BRICK = 2,    // 3: smashed and dug through; 4: crawling in
    LOOSE_BRICK = 3,    // 2: pulled out, the light comes in
    FLOOR_LADDER = 4,
    WINDOW_LIGHT = 5,   // 2: moved, the bars are sawn
    SHOVEL = 7,         // 1: seen from the ladder; 4: taken
    SAW = 8,            // 5: taken
    NAIL = 9,
    MORE_NAILS = 10,
    WINDOW = 11,        // 1: looked at closely; 2: bars sawn
    WALL_LADDER = 12,   // 1: set up
    TUNNEL = 13,        // 1: open; 2: crawling in
};

// In each pair the first value is the resting state of an open passage. The second lasts only
// while the crawling line is on screen, and CrawlIntoTheTunnel puts the first back before leaving.
constexpr int BRICK_DUG = 3, BRICK_CRAWLING = 4;
constexpr int TUNNEL_OPEN = 1, TUNNEL_CRAWLING = 2;

// Any escape but the tunnel ends in the guard's hands.
void Escape(const ScriptRun& run) {
    scriptHost.playSound(SOUND_CAUGHT);
    StoryJump(run, SCREEN_CAUGHT);
}

// ---------------------------------------------------------------- mode 0

// Look by the entry's value, Use by its range; by the hero's place where
// the rows say "from the floor" or "from the ladder".
constexpr Reply SPOON_LOOKS[] = {LineBack(2, SHOWN_BRIEF, 1, 1), Line(2, SHOWN_BRIEF)};
constexpr Step SPOON_USES[] = {
    Says(0, 1, LineThen(4, SHOWN_LONG, 2, 2)),   // taken without asking
    HandsOver(2, 2, 3, ITEM_SPOON),
};

constexpr Reply CROWBAR_LOOKS[] = {LineBack(5, SHOWN_SHORT, 1, 1), Line(5, SHOWN_SHORT)};
constexpr Step CROWBAR_USES[] = {
    Asks(0, 1, {6, {7, 8}, 2, {LineThen(9, SHOWN_BRIEF, 2, 2), Line(10, SHOWN_BRIEF)}}),
    HandsOver(2, 2, 3, ITEM_CROWBAR),
};

constexpr Reply SMALL_BRICK_LOOKS[] = {LineBack(11, SHOWN_BRIEF, 1, 1), LineBack(12, SHOWN_SHORT, 2, 1),
                                       Line(12, SHOWN_SHORT), Line(13, SHOWN_BRIEF)};
constexpr Step SMALL_BRICK_USES[] = {
    Asks(0, 2, {14, {15, 16}, 2, {Hurt(17, SHOWN_LONG), Line(18, SHOWN_SHORT)}}),   // punched
    Says(BRICK_DUG, BRICK_DUG, LineThen(19, SHOWN_MEDIUM, BRICK_CRAWLING)),
};

constexpr Reply LOOSE_BRICK_LOOKS[] = {LineBack(20, SHOWN_SHORT, 1, 1), Line(20, SHOWN_SHORT), Line(21, SHOWN_BRIEF)};
constexpr Step LOOSE_BRICK_USES[] = {   // from the floor
    Asks(0, 1, {22, {23, 24}, 2, {Line(25, SHOWN_SHORT), Line(26, SHOWN_MEDIUM)}}),
    Asks(2, 2, {27, {28, 29, 30}, 3, {Escapes(31, SHOWN_LONG), Escapes(32, SHOWN_LONGER), Line(33, SHOWN_SHORT)}}),
};

constexpr Reply FLOOR_LADDER_LOOKS[] = {LineBack(34, SHOWN_BRIEF, 1, 1), Line(34, SHOWN_BRIEF)};
constexpr Step FLOOR_LADDER_USES[] = {
    Asks(0, 1, {35, {36, 37}, 2, {LineThen(38, SHOWN_MEDIUM, 2, 2), Line(39, SHOWN_BRIEF)}}),
    HandsOver(2, 2, 3, ITEM_LADDER),
};

constexpr Reply WINDOW_LIGHT_LOOKS[] = {LineBack(40, SHOWN_BRIEF, 1, 1), Line(40, SHOWN_BRIEF), Line(41, SHOWN_LONGER)};
constexpr Step WINDOW_LIGHT_USES[] = {Says(0, 2, Line(42, SHOWN_SHORT))};

constexpr Reply HOLE_LOOKS[] = {Line(43, SHOWN_LONG), Line(44, SHOWN_MEDIUM)};
constexpr Question HOLE_FROM_THE_LADDER = {46, {47, 48}, 2, {Escapes(49, SHOWN_LONGEST), Line(50, SHOWN_BRIEF)}};

// The roof hides the shovel, seen and taken from the ladder.
constexpr Reply ROOF_LOOKS_FROM_THE_FLOOR[] = {Line(51, SHOWN_MEDIUM)};
constexpr Step ROOF_USES_FROM_THE_FLOOR[] = {Says(0, 1, Line(53, SHOWN_MEDIUM))};
constexpr Reply ROOF_LOOKS_FROM_THE_LADDER[] = {LineBack(52, SHOWN_MEDIUM, 1, 2), Line(52, SHOWN_MEDIUM)};
constexpr Step SHOVEL_USES[] = {
    Asks(0, 1, {54, {55, 56}, 2, {LineThen(57, SHOWN_LONG, 2, 2), Line(58, SHOWN_LONGER)}}),
    HandsOver(2, 2, 4, ITEM_SHOVEL),
};

constexpr Reply SAW_LOOKS[] = {LineBack(59, SHOWN_SHORT, 1, 1), Line(59, SHOWN_SHORT)};
constexpr Step SAW_USES[] = {
    Asks(0, 1, {61, {62, 63}, 2, {LineThen(64, SHOWN_LONGER, 2, 2), Line(65, SHOWN_SHORT)}}),
    HandsOver(2, 2, 5, ITEM_SAW),
};

constexpr Reply NAIL_LOOKS[] = {LineBack(66, SHOWN_SHORT, 1, 1), Line(66, SHOWN_SHORT)};
constexpr Step NAIL_USES[] = {Asks(0, 1, {67, {68, 69}, 2, {Line(70, SHOWN_SHORT), Line(71, SHOWN_BRIEF)}})};

constexpr Reply MORE_NAILS_LOOKS[] = {LineBack(72, SHOWN_MEDIUM, 1, 1), Line(72, SHOWN_MEDIUM)};
constexpr Step MORE_NAILS_USES[] = {Says(0, 1, Line(73, SHOWN_SHORT))};

constexpr Reply WINDOW_LOOKS_FROM_THE_FLOOR[] = {Line(74, SHOWN_SHORT), NO_REPLY, Line(75, SHOWN_BRIEF)};
constexpr Reply WINDOW_LOOKS_FROM_THE_LADDER[] = {LineBack(76, SHOWN_LONGER, 1, 1), Line(74, SHOWN_SHORT),
                                                  Line(75, SHOWN_SHORT)};
constexpr Step WINDOW_USES_FROM_THE_LADDER[] = {
    Says(0, 1, Line(77, SHOWN_MEDIUM)),
    Asks(2, 2, {78, {79, 80}, 2, {Escapes(81, SHOWN_LONGER), Line(82, SHOWN_BRIEF)}}),   // the bars sawn
};

constexpr Reply WALL_LADDER_LOOKS[] = {NO_REPLY, Line(84, SHOWN_BRIEF)};
constexpr Question UP_THE_LADDER = {85, {86, 87}, 2, {ClimbsUp(88, SHOWN_LONGER), Line(89, SHOWN_SHORT)}};
constexpr Question DOWN_THE_LADDER = {90, {91, 92}, 2, {ClimbsDown(93, SHOWN_LONGER), Line(94, SHOWN_SHORT)}};

constexpr Step TUNNEL_USES[] = {Says(TUNNEL_OPEN, TUNNEL_OPEN, LineThen(19, SHOWN_MEDIUM, TUNNEL_CRAWLING))};

void Hero(const ScriptRun& run, int) {
    if (Position() == ON_FLOOR)
        LookOrUseHero(run, 0, SHOWN_BRIEF);
    else if (Position() == ON_LADDER)
        LookOrUseHero(run, 1, SHOWN_BRIEF);
}

// Spoon, crowbar and small brick lie on the floor, the saw and the nails
// behind the bars at the floor: from the ladder the hero is told so (`slot`);
// escaping, nothing. True when that has decided the tap.
bool OutOfReachOfTheLadder(const ScriptRun& run, int slot) {
    if (Position() == ON_LADDER) {
        ShowScreenLineAndEnd(run, slot, SHOWN_BRIEF);
        return true;
    }
    return Position() >= ESCAPING;
}
constexpr int CLIMB_DOWN_FIRST = 3, BEHIND_THE_BARS = 60;

template <int ENTRY, const auto& LOOKS, const auto& USES, int FROM_THE_LADDER>
void OnTheFloor(const ScriptRun& run, int hotspot) {
    if (OutOfReachOfTheLadder(run, FROM_THE_LADDER)) return;
    Object<ENTRY, LOOKS, USES>(run, hotspot);
}

// The table's rows, then crawling into the tunnel without the tools that
// would get in the way.
template <int N>
void IntoTheTunnel(const ScriptRun& run, int entry, const Step (&uses)[N], int open, int crawling) {
    if (Act(run, entry, uses)) return;
    if (State(run, entry) != crawling) {
        ShowRemark(run, REMARK_USELESS_ACTION);
        return;
    }
    SetState(run, entry, open);
    scriptHost.removeCellTools();
    GoToScreen(run, SCREEN_TUNNEL_YARD);
}

void SmallBrick(const ScriptRun& run, int) {
    if (OutOfReachOfTheLadder(run, CLIMB_DOWN_FIRST)) return;
    if (Looking())
        LookBy(run, SMALL_BRICK, SMALL_BRICK_LOOKS);
    else
        IntoTheTunnel(run, SMALL_BRICK, SMALL_BRICK_USES, BRICK_DUG, BRICK_CRAWLING);
}

void LooseBrick(const ScriptRun& run, int) {
    if (Looking()) {
        if (!OutOfReachOfTheLadder(run, CLIMB_DOWN_FIRST)) LookBy(run, LOOSE_BRICK, LOOSE_BRICK_LOOKS);
    } else if (Position() == ON_LADDER) {
        ShowScreenLineAndEnd(run, CLIMB_DOWN_FIRST, SHOWN_BRIEF);
    } else if (Position() == ESCAPING) {
        Escape(run);
    } else if (Position() < ESCAPING) {
        UseBy(run, LOOSE_BRICK, LOOSE_BRICK_USES);
    }
}

void HoleInTheWall(const ScriptRun& run, int) {
    if (Looking()) {
        if (!SayByPlace(run, 0, HOLE_LOOKS)) ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (Position() == ON_FLOOR) {
        ShowScreenLineAndEnd(run, 45, SHOWN_BRIEF);
    } else if (Position() == ON_LADDER) {
        AskAndReply(run, 0, HOLE_FROM_THE_LADDER);
    } else if (Position() == ESCAPING) {
        Escape(run);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void Roof(const ScriptRun& run, int) {
    if (Position() == ON_FLOOR) {
        const bool done = Looking() ? SayByState(run, SHOVEL, ROOF_LOOKS_FROM_THE_FLOOR)
                                    : Act(run, SHOVEL, ROOF_USES_FROM_THE_FLOOR);
        if (!done) ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (Position() == ON_LADDER) {
        if (Looking())
            LookBy(run, SHOVEL, ROOF_LOOKS_FROM_THE_LADDER);
        else
            UseBy(run, SHOVEL, SHOVEL_USES);
    }
}

void Window(const ScriptRun& run, int) {
    if (Looking()) {
        if (Position() == ON_FLOOR)
            LookBy(run, WINDOW, WINDOW_LOOKS_FROM_THE_FLOOR);
        else if (Position() == ON_LADDER)
            LookBy(run, WINDOW, WINDOW_LOOKS_FROM_THE_LADDER);
    } else if (Position() == ON_FLOOR) {
        ShowScreenLineAndEnd(run, 83, SHOWN_BRIEF);
    } else if (Position() == ON_LADDER) {
        Act(run, WINDOW, WINDOW_USES_FROM_THE_LADDER);
    } else if (Position() == ESCAPING) {
        Escape(run);
    }
}

void WallLadder(const ScriptRun& run, int) {
    if (Looking())
        LookBy(run, WALL_LADDER, WALL_LADDER_LOOKS);
    else if (State(run, WALL_LADDER) != 1)
        ShowRemark(run, REMARK_USELESS_ACTION);
    else if (Position() == ON_FLOOR)
        AskAndReply(run, WALL_LADDER, UP_THE_LADDER);
    else if (Position() == ON_LADDER)
        AskAndReply(run, WALL_LADDER, DOWN_THE_LADDER);
}

void TunnelExit(const ScriptRun& run, int) {
    if (!Looking())
        IntoTheTunnel(run, TUNNEL, TUNNEL_USES, TUNNEL_OPEN, TUNNEL_CRAWLING);
    else if (State(run, TUNNEL) == TUNNEL_OPEN)
        LookAtExit(run);
    else
        ShowRemark(run, REMARK_NOTHING_THERE);
}

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, OnTheFloor<SPOON, SPOON_LOOKS, SPOON_USES, CLIMB_DOWN_FIRST>, 0},
    {2, OnTheFloor<CROWBAR, CROWBAR_LOOKS, CROWBAR_USES, CLIMB_DOWN_FIRST>, 0},
    {3, SmallBrick, 0},
    {4, LooseBrick, 0},
    {5, Object<FLOOR_LADDER, FLOOR_LADDER_LOOKS, FLOOR_LADDER_USES>, 0},
    {6, Object<WINDOW_LIGHT, WINDOW_LIGHT_LOOKS, WINDOW_LIGHT_USES>, 0},
    {7, HoleInTheWall, 0},
    {8, Roof, 0},
    {9, OnTheFloor<SAW, SAW_LOOKS, SAW_USES, BEHIND_THE_BARS>, 0},
    {10, OnTheFloor<NAIL, NAIL_LOOKS, NAIL_USES, BEHIND_THE_BARS>, 0},
    {11, OnTheFloor<MORE_NAILS, MORE_NAILS_LOOKS, MORE_NAILS_USES, BEHIND_THE_BARS>, 0},
    {12, Window, 0},
    {13, WallLadder, 0},
    {14, TunnelExit, 0},
};

// ---------------------------------------------------------------- mode 1

// A tool used on the floor while the hero stands on the ladder: get down
// first. Escaping, nothing.
bool NeedsTheFloor(const ScriptRun& run) {
    if (Position() == ON_LADDER) {
        ShowScreenLineAndEnd(run, 100, SHOWN_LONG);
        return true;
    }
    return Position() >= ESCAPING;
}

// The ladder set against the wall under the hole.
constexpr ItemStepRow LADDER_ON_THE_WALL[] = {Shows(LineThen(95, SHOWN_SHORT, 1, 1))};

// The bars sawn from the ladder.
constexpr ItemStepRow SAW_ON_THE_BARS[] = {Shows(SoundAfter(LineThen(98, SHOWN_SHORT, 1, 2), SOUND_SAWING))};
void BarsSawn(const ScriptRun& run) {
    SetState(run, WINDOW, 2);
    SetState(run, WINDOW_LIGHT, 2);
    EndItemSequence(run);
}

constexpr ItemStepRow CROWBAR_ON_THE_LOOSE_BRICK[] = {
    Shows(SoundAfter(LineThen(99, SHOWN_MEDIUM, 1, 2), SOUND_CROWBAR)),
};

constexpr ItemStepRow SPOON_ON_THE_SMALL_BRICK[] = {
    Asking({101, {102, 103}, 2, {Hurt(104, SHOWN_LONGER), Line(105, SHOWN_SHORT)}}),
};

// Smashing the brick with the shovel and digging a whole tunnel behind it.
constexpr ItemStepRow SHOVEL_ON_THE_SMALL_BRICK[] = {
    Asking({106, {107, 108}, 2, {SoundAfter(LineThen(109, SHOWN_LONG, 1, 2), SOUND_SMASH), Line(110, SHOWN_LONG)}}),
    Shows(LineThen(111, SHOWN_MEDIUM, 2, 1)),
    Shows(LineThen(112, SHOWN_MEDIUM, 3, 1)),
};
void TunnelDug(const ScriptRun& run) {
    SetState(run, SMALL_BRICK, BRICK_DUG);
    SetState(run, TUNNEL, TUNNEL_OPEN);
    EndItemSequence(run);
}

// A tool used at the floor: the first step needs the hero on it.
template <const auto& ROWS, steps::Effect CHANGE = nullptr>
void AtTheFloor(const ScriptRun& run, int) {
    if (ItemStep() == 0 && NeedsTheFloor(run)) return;
    Sequence(run, ROWS, CHANGE);
}

// The saw reaches the bars only from the ladder.
void SawOnTheBars(const ScriptRun& run, int) {
    if (ItemStep() == 0 && Position() == ON_FLOOR) {
        ShowScreenLineAndEnd(run, 97, SHOWN_SHORT);
        return;
    }
    if (ItemStep() == 0 && Position() != ON_LADDER) return;
    Sequence(run, SAW_ON_THE_BARS, BarsSawn);
}

// A tool that is of no use where it is tried: one line from the floor.
constexpr ItemStepRow AFRAID_OF_LOSING_IT[] = {Shows(Line(113, SHOWN_LONG))};
constexpr ItemStepRow IT_WOULD_FALL[] = {Shows(Line(114, SHOWN_LONG))};
constexpr ItemStepRow CANNOT_STRETCH_THAT_FAR[] = {Shows(Line(115, SHOWN_LONG))};
constexpr ItemStepRow ANOTHER_TOOL_NEEDED[] = {Shows(Line(116, SHOWN_LONG))};

constexpr LocationItemRow ITEM_ROWS[] = {
    {7, ITEM_LADDER, ItemUse<LADDER_ON_THE_WALL, Sets<WALL_LADDER, 1>>},
    {13, ITEM_LADDER, ItemUse<LADDER_ON_THE_WALL, Sets<WALL_LADDER, 1>>},
    {12, ITEM_SAW, SawOnTheBars},
    {4, ITEM_CROWBAR, AtTheFloor<CROWBAR_ON_THE_LOOSE_BRICK, Sets<LOOSE_BRICK, 2>>},
    {3, ITEM_SPOON, AtTheFloor<SPOON_ON_THE_SMALL_BRICK>},
    {3, ITEM_SHOVEL, AtTheFloor<SHOVEL_ON_THE_SMALL_BRICK, TunnelDug>},
    {10, ITEM_CROWBAR, AtTheFloor<AFRAID_OF_LOSING_IT>},
    {11, ITEM_CROWBAR, AtTheFloor<IT_WOULD_FALL>},
    {10, ITEM_SHOVEL, AtTheFloor<CANNOT_STRETCH_THAT_FAR>},
    {11, ITEM_SHOVEL, AtTheFloor<CANNOT_STRETCH_THAT_FAR>},
    {3, ITEM_CROWBAR, AtTheFloor<ANOTHER_TOOL_NEEDED>},
    {4, ITEM_SHOVEL, AtTheFloor<ANOTHER_TOOL_NEEDED>},
};

constexpr LocationScript SCRIPT = Location(Hero, HOTSPOTS, ITEM_ROWS);

}  // namespace cell

// ================================================================ screen 11: the tunnel and the yard

namespace tunnel {

// The numbers continue after the cell's 0..13, so the two screens keep separate entries. A new
// entry must not reuse a number from either list.
enum Entry : int {
    LOG = 14,       // 2: kicked loose; 3: taken
    ROOTS = 15,     // 2: torn out, the way up is open
    POLE = 16,      // 2: rope cut and taken
    PUDDLE = 17,
    VIEW = 18,
    WAY_OUT = 19,   // 1: open
};

constexpr int HERO_LABEL = 10;   // the hero's speaker label
// LogOnTheRoots puts the hero here when the way up opens.
constexpr Point IN_THE_YARD = {142, 148};

// ---------------------------------------------------------------- mode 0

// Look by the entry's value, Use by its range.
constexpr Reply LOG_LOOKS[] = {LineBack(2, SHOWN_SHORT, 1, 1), Line(2, SHOWN_SHORT), NO_REPLY, Line(3, SHOWN_SHORT)};
constexpr Step LOG_USES[] = {
    Asks(0, 1, {4, {5, 6, 7}, 3,
                {SoundAfter(Hurt(8, SHOWN_BRIEF), SOUND_KICK),      // kicked: it hurts
                 LineThen(9, SHOWN_MEDIUM, 2, 2),                  // kicked loose
                 Speak(HERO_LABEL, 11, SHOWN_BRIEF)}}),
    HandsOver(2, 2, 3, ITEM_LOG),
    Says(3, 3, Line(12, SHOWN_SHORT)),
};

constexpr Reply ROOTS_LOOKS[] = {LineBack(13, SHOWN_SHORT, 1, 1), Line(13, SHOWN_SHORT), Line(14, SHOWN_MEDIUM)};
constexpr Step ROOTS_USES[] = {
    Asks(0, 1, {15, {16, 17}, 2, {SoundAfter(Line(18, SHOWN_LONG), SOUND_STRAIN), Line(19, SHOWN_SHORT)}}),
    Says(2, 2, Line(20, SHOWN_LONG)),
};

// The pole, the puddle and the view while the hero is still in the tunnel.
constexpr Reply FROM_THE_TUNNEL_LOOKS[] = {Line(21, SHOWN_MEDIUM)};
constexpr Step FROM_THE_TUNNEL_USES[] = {Says(0, 1, Line(31, SHOWN_MEDIUM))};

constexpr Reply POLE_LOOKS[] = {LineBack(22, SHOWN_SHORT, 1, 1), Line(23, SHOWN_SHORT), Line(24, SHOWN_BRIEF)};
constexpr Step POLE_USES[] = {
    Asks(0, 1, {25, {26, 27}, 2, {SoundAfter(Line(28, SHOWN_LONG), SOUND_STRAIN), Speak(HERO_LABEL, 29, SHOWN_SHORT)}}),
    Says(2, 2, Line(30, SHOWN_MEDIUM)),
};

constexpr Reply PUDDLE_LOOKS[] = {LineBack(32, SHOWN_BRIEF, 1, 1), Line(32, SHOWN_BRIEF)};
constexpr Step PUDDLE_USES[] = {
    Asks(0, 1, {33, {34, 35, 36, 37}, 4,
                {Hurt(38, SHOWN_MEDIUM), Line(39, SHOWN_LONG), Line(40, SHOWN_SHORT),
                 Speak(HERO_LABEL, 41, SHOWN_SHORT)}}),
};

constexpr Reply VIEW_LOOKS[] = {LineBack(42, SHOWN_LONGER, 1, 1), Line(42, SHOWN_LONGER)};
constexpr Step VIEW_USES[] = {Says(0, 1, Line(43, SHOWN_LONG))};

void Hero(const ScriptRun& run, int) {
    // In the tunnel, and out in the sunshine once the roots are gone.
    LookOrUseHero(run, gameStatus.chapter >= CHAPTER_ESCAPED ? 1 : 0, SHOWN_MEDIUM);
}

// The pole, the puddle and the view are out of sight and out of reach from
// inside the tunnel, and nothing before the prison.
template <int ENTRY, const auto& LOOKS, const auto& USES>
void InTheYard(const ScriptRun& run, int hotspot) {
    if (gameStatus.chapter < CHAPTER_PRISON) return;
    if (gameStatus.chapter == CHAPTER_PRISON)
        Object<ENTRY, FROM_THE_TUNNEL_LOOKS, FROM_THE_TUNNEL_USES>(run, hotspot);
    else
        Object<ENTRY, LOOKS, USES>(run, hotspot);
}

void WayOut(const ScriptRun& run, int) {
    if (!ThroughTheExit(run, State(run, WAY_OUT) == 1)) return;
    if (gameStatus.chapter == CHAPTER_ESCAPED)
        GoToScreen(run, SCREEN_CASTLE_MAP);
    else if (gameStatus.chapter >= CHAPTER_GATE_OPEN)
        GoToScreen(run, SCREEN_KINGDOM_MAP);
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_PRISON_CELL},   // the tunnel back to the cell
    {2, Object<LOG, LOG_LOOKS, LOG_USES>, 0},
    {3, Object<ROOTS, ROOTS_LOOKS, ROOTS_USES>, 0},
    {4, InTheYard<POLE, POLE_LOOKS, POLE_USES>, 0},
    {5, InTheYard<PUDDLE, PUDDLE_LOOKS, PUDDLE_USES>, 0},
    {6, WayOut, 0},
    {7, InTheYard<VIEW, VIEW_LOOKS, VIEW_USES>, 0},
};

// ---------------------------------------------------------------- mode 1

// The log as a lever under the roots: out of the prison.
constexpr ItemStepRow LOG_ON_THE_ROOTS[] = {
    Asking({44, {45, 46, 47}, 3,
            {Line(48, SHOWN_SHORT), LineThen(49, SHOWN_LONG, 1, 2), Line(50, SHOWN_LONGER)}}),
    Shows(LineThen(51, SHOWN_LONGER, 2)),
};
void OutOfThePrison(const ScriptRun& run) {
    gameStatus.chapter = CHAPTER_ESCAPED;
    MoveHero(IN_THE_YARD);
    SetState(run, ROOTS, 2);
    SetState(run, WAY_OUT, 1);
    EndItemSequence(run);
}

constexpr ItemStepRow BUCKET_IN_THE_PUDDLE[] = {Shows(LineThen(52, SHOWN_SHORT, 1, 1))};

constexpr ItemStepRow FULL_BUCKET_IN_THE_PUDDLE[] = {Shows(Line(53, SHOWN_BRIEF))};

constexpr ItemStepRow KNIFE_ON_THE_ROPE[] = {
    Asking({54, {55, 56, 57}, 3,
            {Line(58, SHOWN_BRIEF), LineThen(59, SHOWN_MEDIUM, 1, 3), Line(60, SHOWN_LONGER)}}),
};
// The rope cut from the pole; the knife stays in the inventory.
void RopeCut(const ScriptRun& run) {
    SetState(run, POLE, 2);
    EndSilentStep();
    RedrawLocation(run);
    GiveItem(ITEM_ROPE);
}

// Once the rope is cut and taken there is nothing left to cut.
void KnifeOnTheRope(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, POLE) == 2)
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    else
        Sequence(run, KNIFE_ON_THE_ROPE, RopeCut);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {3, ITEM_LOG, ItemUse<LOG_ON_THE_ROOTS, OutOfThePrison>},
    {5, ITEM_BUCKET, ItemUse<BUCKET_IN_THE_PUDDLE, TradedFor<ITEM_BUCKET_DIRTY_WATER>>},
    {5, ITEM_BUCKET_DIRTY_WATER, ItemUse<FULL_BUCKET_IN_THE_PUDDLE>},
    {4, ITEM_KNIFE, KnifeOnTheRope},
};

constexpr LocationScript SCRIPT = Location(Hero, HOTSPOTS, ITEM_ROWS);

}  // namespace tunnel

// ================================================================ screen 12: the castle map

namespace castle_map {

// The places of the map: what Look says and where Use goes.
struct Place {
    int16_t hotspot;
    Reply look;
    // Use goes to this screen at once, with no question and no check of the story.
    int32_t leadsTo;
};
constexpr Place PLACES[] = {
    {1, Line(0, SHOWN_SHORT), SCREEN_TORTURE_HALL},   // the tower room on the left
    {2, Line(1, SHOWN_SHORT), SCREEN_GUARD_ROOM},     // the tower room on the right
    {3, Line(2, SHOWN_BRIEF), SCREEN_PRISON_CELL},    // the prison
    {4, Line(3, SHOWN_SHORT), SCREEN_TUNNEL_YARD},    // the prison yard
    {5, Line(4, SHOWN_BRIEF), SCREEN_CASTLE_EXIT},    // the castle gate
};
// Anywhere else on the map.
constexpr Reply LOOK_ELSEWHERE = Line(5, SHOWN_SHORT);   // the map of the area
constexpr Reply USE_ELSEWHERE = Line(6, SHOWN_MEDIUM);   // only the named places
// No hero and no places of its own for items: any item anywhere is
// refused with one line.
constexpr Reply ANY_ITEM_REFUSED = Line(7, SHOWN_SHORT);

void AnyItem(const ScriptRun& run, int) { Say(run, 0, ANY_ITEM_REFUSED); }

// No hero and no places of its own for items: any item anywhere is
// refused with one line.
constexpr LocationItemRow ITEM_ROWS[] = {{ANY_HOTSPOT, ANY_ITEM, AnyItem}};
// With no hero and no hotspot rows, this table can answer items only. Look and Use on the map are
// handled by OnThePlaces.
constexpr LocationScript SCRIPT = {nullptr, nullptr, 0, ITEM_ROWS, 1};

void OnThePlaces(const ScriptRun& run) {
    for (const Place& place : PLACES) {
        if (!scriptHost.hitTestHotspot(place.hotspot)) continue;
        if (Looking())
            Say(run, 0, place.look);
        else
            GoToScreen(run, place.leadsTo);
        return;
    }
    Say(run, 0, Looking() ? LOOK_ELSEWHERE : USE_ELSEWHERE);
}

}  // namespace castle_map

}  // namespace

void PrisonCellScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(cell::SCRIPT, RunOf(screen, arg, window, dc));
}

void EscapeTunnelScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(tunnel::SCRIPT, RunOf(screen, arg, window, dc));
}

void PrisonAreaMapScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    // Verb mode must not reach the template, whose table has no places for this screen. Other
    // modes go to it, and an item then finds the one row that matches anything.
    if (interactionState.interactionMode == INTERACTION_VERB)
        castle_map::OnThePlaces(run);
    else
        RunLocationTemplate(castle_map::SCRIPT, run);
}
