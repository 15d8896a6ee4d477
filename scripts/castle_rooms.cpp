// The torture hall, the guards' room, the upper room and the castle exit.
//
// The hall gives the net (the rope through the machine), a whip and, once
// the prisoner is drugged with the strong drink, the knife. The guards' room
// gives the bucket and the weight; the weight is what holds its door open,
// so only the bucket filled with water may take its place, and the whip
// caught in the ceiling ring leads up to the bottle of strong drink. At the
// castle exit the hero ties the net, rides the seesaw onto the balcony with
// the thrown weight, cuts the gate's ropes and falls into the net: the gate
// is open. screenStep is where the hero stands on the castle exit (the
// ground, the seesaw, the balcony, the net) and stays 0 in the other rooms.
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

using steps::Act;
using steps::Always;
using steps::AnswerTheItemWith;
using steps::AnswerWith;
using steps::Ask;
using steps::AskAndReply;
using steps::Asks;
using steps::HandsOver;
using steps::Hurt;
using steps::ItemSequence;
using steps::ItemStep;
using steps::KEEP;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::Location;
using steps::LookAtPlainObject;
using steps::LookBy;
using steps::MoveHero;
using steps::NO_REPLY;
using steps::NothingWithTheItem;
using steps::Object;
using steps::OneOf;
using steps::PLAIN;
using steps::PlainObject;
using steps::PlainObjectAt;
using steps::Position;
using steps::Question;
using steps::Reply;
using steps::RunOf;
using steps::Say;
using steps::SayByState;
using steps::Says;
using steps::SetState;
using steps::SoundAfter;
using steps::Speak;
using steps::SpeakBack;
using steps::SpeakHurt;
using steps::SpeakThen;
using steps::State;
using steps::Step;
using steps::UseBy;
using steps::UsualHero;

// The way out of a castle room: the castle map while the gate is shut, the
// kingdom map once it is open.
void LeaveTheCastleRoom(const ScriptRun& run) {
    if (gameStatus.chapter == CHAPTER_ESCAPED)
        GoToScreen(run, SCREEN_CASTLE_MAP);
    else if (gameStatus.chapter >= CHAPTER_GATE_OPEN)
        GoToScreen(run, SCREEN_KINGDOM_MAP);
}

// A way out of a room, open always (entry -1) or while its entry holds the
// open value, to a screen or (0) out of the castle room. A shut one is not
// there to look at and of no use. Row: screen, hotspot, entry, open value,
// screen.
struct DoorwayRow {
    uint32_t screen;
    int16_t hotspot;
    int entry;
    int16_t openValue;
    int32_t to;
};
constexpr DoorwayRow DOORWAYS[] = {
    {SCREEN_TORTURE_HALL, 1, -1, 0, 0},               // the way out
    {SCREEN_GUARD_ROOM, 1, 26, 0, 0},                 // the way out, shut with the weight taken
    {SCREEN_GUARD_ROOM, 9, 34, 1, SCREEN_UPPER_ROOM},  // the way up, open by the whip
};

void Doorway(const ScriptRun& run, int hotspot) {
    for (const DoorwayRow& row : DOORWAYS) {
        if (row.screen != run.screen || row.hotspot != hotspot) continue;
        const bool open = row.entry < 0 || State(run, row.entry) == row.openValue;
        if (ThroughTheExit(run, open)) {
            if (row.to == 0)
                LeaveTheCastleRoom(run);
            else
                GoToScreen(run, row.to);
        }
        return;
    }
}

// ---------------------------------------------------------------- plain objects

// An object that is looked at and tried, nothing more: the first look
// scores (the points after the look again), a later look may say something
// else, and Use answers with a line while the object is untouched (or
// always). Row: screen, hotspot, entry, look, Use, Use always, label, the
// look again, points.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_TORTURE_HALL, 5, 23, 40, SHOWN_LONG, -1, 0, false, PLAIN, 40, SHOWN_LONG},   // rack (Use asks)
    {SCREEN_TORTURE_HALL, 6, 24, 48, SHOWN_LONG, 50, SHOWN_SHORT, false, PLAIN, 49, SHOWN_LONG},   // bones
    {SCREEN_TORTURE_HALL, 7, 25, 51, SHOWN_LONG, 53, SHOWN_LONG, false, PLAIN, 52, SHOWN_MEDIUM},   // skull
    {SCREEN_GUARD_ROOM, 3, 28, 5, SHOWN_SHORT, -1, 0, false, PLAIN, 5, SHOWN_LONG, 2},       // bucket (Use takes)
    {SCREEN_GUARD_ROOM, 4, 29, 11, SHOWN_SHORT, 12, SHOWN_SHORT, false, PLAIN, 11, SHOWN_SHORT},     // firewood place
    {SCREEN_GUARD_ROOM, 7, 32, 27, SHOWN_LONGER, -1, 0, false, PLAIN, 27, SHOWN_LONGER},     // fireplace (Use asks)
    {SCREEN_GUARD_ROOM, 8, 33, 33, SHOWN_MEDIUM, -1, 0, false, PLAIN, 33, SHOWN_MEDIUM},     // bed (Use asks)
    {SCREEN_UPPER_ROOM, 2, 35, 1, SHOWN_MEDIUM, -1, 0, false, PLAIN, 1, SHOWN_MEDIUM},       // bottle (Use takes)
    {SCREEN_UPPER_ROOM, 3, 36, 7, SHOWN_LONG, 8, SHOWN_MEDIUM, true, PLAIN, 7, SHOWN_LONG},         // empty bottles
    {SCREEN_UPPER_ROOM, 5, 38, 13, SHOWN_LONG, 14, SHOWN_LONGER, true, PLAIN, 13, SHOWN_LONG},      // roof
    {SCREEN_CASTLE_EXIT, 5, 42, 42, SHOWN_SHORT, 43, SHOWN_MEDIUM, true, PLAIN, 42, SHOWN_SHORT},     // rocks
    {SCREEN_CASTLE_EXIT, 6, 43, 44, SHOWN_LONG, 45, SHOWN_SHORT, true, PLAIN, 44, SHOWN_LONG},     // sky
};

// Look at the object; Use its line. An object whose Use does more is given
// its own action, which looks through LookAtPlainObject.
constexpr HotspotAction Plain = steps::Plain<PLAIN_OBJECTS>;

// ---------------------------------------------------------------- taking an object

// The question: yes is the taking line, its points and the entry at 2; no
// the refusal. When the line closes the object leaves the picture for the
// inventory (entry 3). Once it is taken Use may say a line of its own, else
// the useless-action remark follows.
constexpr int HALL_HERO_LABEL = 10;
constexpr int GUARDS_HERO_LABEL = 20;
constexpr Step TAKE_WHIP[] = {
    Asks(0, 1, {15, {16, 17}, 2, {LineThen(18, SHOWN_MEDIUM, 2, 2), Speak(HALL_HERO_LABEL, 19, SHOWN_SHORT)}}),
    HandsOver(2, 2, 3, ITEM_WHIP),
    Says(3, 3, Line(20, SHOWN_LONGER)),
};
constexpr Step TAKE_BUCKET[] = {
    Asks(0, 1, {6, {7, 8}, 2, {LineThen(9, SHOWN_MEDIUM, 2, 2), Line(10, SHOWN_SHORT)}}),
    HandsOver(2, 2, 3, ITEM_BUCKET),
};
constexpr Step TAKE_BOTTLE[] = {
    Asks(0, 1, {2, {3, 4}, 2, {LineThen(5, SHOWN_LONGER, 2, 2), Line(6, SHOWN_SHORT)}}),
    HandsOver(2, 2, 3, ITEM_STRONG_DRINK),
};
// The weight scores nothing for the taking; with the bucket of water in its
// place it stays.
constexpr Step TAKE_WEIGHT[] = {
    Asks(0, 1,
         {16, {17, 18}, 2, {SpeakThen(GUARDS_HERO_LABEL, 19, SHOWN_LONG, 2), Speak(GUARDS_HERO_LABEL, 21, SHOWN_SHORT)}}),
    HandsOver(2, 2, 3, ITEM_WEIGHT),
    Says(3, 3, Line(22, SHOWN_SHORT)),
    Says(4, 4, Line(23, SHOWN_LONG)),
};

// Look like a plain object, Use takes it.
template <int ENTRY, const auto& TAKE>
void LookOrTake(const ScriptRun& run, int hotspot) {
    if (Looking()) {
        const PlainObject* object = PlainObjectAt(run, hotspot, PLAIN_OBJECTS, static_cast<int>(std::size(PLAIN_OBJECTS)));
        if (object != nullptr) LookAtPlainObject(run, *object);
    } else {
        UseBy(run, ENTRY, TAKE);
    }
}

// ---------------------------------------------------------------- items answered with a line

// ================================================================ screen 13: the torture hall

namespace hall {

enum Entry : int {
    MACHINE = 20,    // 2: rope put in; 3: net made; 4: net taken
    WHIPS = 21,      // 3: a whip taken
    PRISONER = 22,   // 2: drugged; 3: asked how he feels; 4: knife pulled out; 5: knife taken
    RACK = 23,
};

constexpr int HERO_LABEL = HALL_HERO_LABEL;
constexpr int PRISONER_LABEL = 29;
constexpr int DRUGGED_LABEL = 35;

// The lever: only the right-hand turn with the rope inside makes a net.
// Look by the machine's state (3, the net made, has no line).
constexpr Reply MACHINE_LOOKS[] = {
    LineBack(1, SHOWN_LONGER, 1, 1), Line(1, SHOWN_LONGER), Line(2, SHOWN_SHORT), NO_REPLY, Line(3, SHOWN_LONG),
};

// Left, right or leave it: the right-hand turn makes the net once the rope
// is in; before, both turns only creak.
constexpr Step MACHINE_USES[] = {
    Asks(0, 1, {4, {5, 6, 7}, 3, {Line(8, SHOWN_BRIEF), Line(8, SHOWN_BRIEF), Speak(HERO_LABEL, 9, SHOWN_SHORT)}}),
    Asks(2, 2,
         {4, {5, 6, 7}, 3, {Line(8, SHOWN_BRIEF), LineThen(11, SHOWN_LONGER, 3, 2), Speak(HERO_LABEL, 9, SHOWN_SHORT)}}),
    HandsOver(3, 3, 4, ITEM_NET),
    Says(4, 4, Line(12, SHOWN_SHORT)),
};

// Look by the whips' state: a first look, then the reminder; 3: one taken.
constexpr Reply WHIP_LOOKS[] = {LineBack(13, SHOWN_LONG, 1, 1), Line(13, SHOWN_LONG), NO_REPLY, Line(14, SHOWN_MEDIUM)};


// Look by the prisoner's state (3 and 4, while he talks, have no line).
constexpr Reply PRISONER_LOOKS[] = {
    LineBack(21, SHOWN_MEDIUM, 1, 1), Line(22, SHOWN_SHORT), Line(23, SHOWN_LONG), NO_REPLY, NO_REPLY,
    Line(23, SHOWN_LONG),
};

// The four things the hero may say to him, and his replies.
constexpr Question TALK_TO_THE_PRISONER = {24, {25, 26, 27, 28}, 4,
                                           {Speak(PRISONER_LABEL, 30, SHOWN_LONG), Speak(PRISONER_LABEL, 31, SHOWN_SHORT),
                                            Speak(PRISONER_LABEL, 32, SHOWN_SHORT), Speak(PRISONER_LABEL, 33, SHOWN_LONGER)}};
// Drugged: how he feels (and back to the question), or the knife pulled out.
constexpr Question TALK_TO_THE_DRUGGED = {24, {34, 27}, 2,
                                          {SpeakThen(DRUGGED_LABEL, 36, SHOWN_LONG, 3),
                                           SpeakThen(DRUGGED_LABEL, 37, SHOWN_MEDIUM, 4, 4)}};
// Use by the prisoner's state: the talk, the drugged talk, the hero's answer
// (back to drugged), the knife taken, the hero's remark.
constexpr Step PRISONER_USES[] = {
    Asks(0, 1, TALK_TO_THE_PRISONER),
    Asks(2, 2, TALK_TO_THE_DRUGGED),
    Says(3, 3, SpeakBack(HERO_LABEL, 38, SHOWN_SHORT, 2)),
    HandsOver(4, 4, 5, ITEM_KNIFE),
    Says(5, 5, Speak(HERO_LABEL, 39, SHOWN_SHORT)),
};

// While he talks (3 and 4) a look shows nothing, not even a remark.
void Prisoner(const ScriptRun& run, int) {
    if (Looking())
        SayByState(run, PRISONER, PRISONER_LOOKS);
    else
        UseBy(run, PRISONER, PRISONER_USES);
}

// Lie down, destroy it, or leave it.
constexpr Question TRY_THE_RACK = {41, {42, 43, 44}, 3,
                                   {Line(45, SHOWN_BRIEF), Line(46, SHOWN_SHORT), Line(47, SHOWN_SHORT)}};

void Rack(const ScriptRun& run, int hotspot) {
    if (Looking() || !OneOf(State(run, RACK), 0, 1))
        Plain(run, hotspot);
    else
        AskAndReply(run, RACK, TRY_THE_RACK);
}

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, Doorway, 0}, {2, Object<MACHINE, MACHINE_LOOKS, MACHINE_USES>, 0}, {3, Object<WHIPS, WHIP_LOOKS, TAKE_WHIP>, 0},
    {4, Prisoner, 0},
    {5, Rack, 0},   {6, Plain, 0},   {7, Plain, 0},
};

// ---------------------------------------------------------------- mode 1


// The strong drink takes his pain away.
constexpr SequenceLine DRINK_LINES[] = {
    {PLAIN, 58, SHOWN_LONG, 4}, {PLAIN, 59, SHOWN_SHORT, 0}, {60, 61, SHOWN_MEDIUM, 0}};

void DrinkForThePrisoner(const ScriptRun& run, int) {
    ItemSequence(run, DRINK_LINES, [](const ScriptRun& r) {
        SetState(r, PRISONER, 2);
        EndItemSequence(r);
    });
}

// The machine creaks as the rope goes in.
constexpr SequenceLine ROPE_LINES[] = {{PLAIN, 63, SHOWN_MEDIUM, 2}, {PLAIN, 64, SHOWN_MEDIUM, 0}};

void RopeIntoTheMachine(const ScriptRun& run, int) {
    if (NextItemLine(run, ROPE_LINES, static_cast<int>(std::size(ROPE_LINES)))) {
        if (ItemStep() == 2) scriptHost.playSound(SOUND_MACHINE);
    } else if (ItemStep() == 2) {
        SetState(run, MACHINE, 2);
        EndItemSequence(run);
    } else {
        NothingWithTheItem();
    }
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_WHIP, AnswerWith<Line(54, SHOWN_LONG)>},   // on the prisoner
    {4, ITEM_BUCKET, AnswerWith<Line(55, SHOWN_LONGER)>},
    {4, ITEM_BUCKET_DIRTY_WATER, AnswerWith<Speak(56, 57, SHOWN_SHORT)>},
    {4, ITEM_STRONG_DRINK, DrinkForThePrisoner},
    {4, ITEM_KNIFE, AnswerWith<Line(62, SHOWN_LONG)>},
    {2, ITEM_ROPE, RopeIntoTheMachine},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_LONGER>, HOTSPOTS, ITEM_ROWS);

}  // namespace hall

// ================================================================ screen 14: the guards' room

namespace guards {

enum Entry : int {
    WAY_OUT = 26,   // 1: shut
    DOOR = 27,      // 1: shut
    WEIGHT = 30,    // 2: taking; 3: taken, door shut; 4: the bucket of water in its place
    RING = 31,      // 2: the whip caught in it
    WAY_UP = 34,    // 1: open
};

constexpr int HERO_LABEL = GUARDS_HERO_LABEL;
constexpr int WEIGHT_TAKEN = 3, BUCKET_IN_PLACE = 4;

// Look and Use by the door's state: open, shut.
constexpr Reply DOOR_LOOKS[] = {Line(1, SHOWN_MEDIUM), Line(2, SHOWN_LONG)};
constexpr Step DOOR_TRIES[] = {Says(0, 0, Line(3, SHOWN_MEDIUM)), Says(1, 1, Line(4, SHOWN_LONG))};

// The weight holds the door open: taking it shuts the hero in. Look by its
// state (2, while it is taken, has no line).
constexpr Reply WEIGHT_LOOKS[] = {
    LineBack(13, SHOWN_MEDIUM, 1, 1), Line(13, SHOWN_MEDIUM), NO_REPLY, Line(14, SHOWN_SHORT), Line(15, SHOWN_MEDIUM),
};

// Taking it away (the line of the taking closed) shuts the door.
void Weight(const ScriptRun& run, int) {
    if (Looking()) {
        LookBy(run, WEIGHT, WEIGHT_LOOKS);
        return;
    }
    if (State(run, WEIGHT) == 2) {
        SetState(run, WAY_OUT, 1);
        SetState(run, DOOR, 1);
    }
    UseBy(run, WEIGHT, TAKE_WEIGHT);
}

// Look by the ring's state (2: the whip caught in it); Use while it is bare.
constexpr Reply RING_LOOKS[] = {LineBack(24, SHOWN_MEDIUM, 1, 2), Line(24, SHOWN_MEDIUM), Line(25, SHOWN_SHORT)};
constexpr Step RING_TRIES[] = {Says(0, 1, Line(26, SHOWN_SHORT))};

// A question whose first answer hurts: jump into the fire, a nap in the
// guard's bed. Once answered no, they are plain objects.
constexpr Step FIRE_USES[] = {
    Asks(0, 1,
         {28, {29, 30}, 2,
          {SoundAfter(SpeakHurt(HERO_LABEL, 31, SHOWN_SHORT), SOUND_PAIN), Speak(HERO_LABEL, 32, SHOWN_MEDIUM)}}),
};
constexpr Step BED_USES[] = {
    Asks(0, 1, {34, {35, 36}, 2, {Hurt(37, SHOWN_LONGER), Line(38, SHOWN_LONG)}}),
};

template <int ENTRY, const auto& USES>
void Tempting(const ScriptRun& run, int hotspot) {
    if (Looking() || !Act(run, ENTRY, USES)) Plain(run, hotspot);
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, Doorway, 0},
    {2, Object<DOOR, DOOR_LOOKS, DOOR_TRIES>, 0},
    {3, LookOrTake<28, TAKE_BUCKET>, 0},
    {4, Plain, 0},
    {5, Weight, 0},
    {6, Object<RING, RING_LOOKS, RING_TRIES>, 0},
    {7, Tempting<32, FIRE_USES>, 0},
    {8, Tempting<33, BED_USES>, 0},
    {9, Doorway, 0},
};

// ---------------------------------------------------------------- mode 1

// The door opens again: the weight back on its box, or the bucket of water
// in its place for good.
void DoorOpens(const ScriptRun& run, int weightState) {
    SetState(run, WEIGHT, weightState);
    SetState(run, WAY_OUT, 0);
    SetState(run, DOOR, 0);
    EndItemSequence(run);
}

// The weight back on its box: one line, then the door opens.
constexpr SequenceLine WEIGHT_BACK_LINES[] = {{PLAIN, 39, SHOWN_SHORT, 0}};

void WeightOnTheBox(const ScriptRun& run, int) {
    const int16_t state = State(run, WEIGHT);
    if (ItemStep() == 0 && state == BUCKET_IN_PLACE)
        ShowScreenLineAndEnd(run, 40, SHOWN_LONG);
    else if (ItemStep() == 0 && state > BUCKET_IN_PLACE)
        NothingWithTheItem();
    else
        ItemSequence(run, WEIGHT_BACK_LINES, [](const ScriptRun& r) { DoorOpens(r, 1); });
}

// The empty bucket on the box, by the weight's state: too light either way.
constexpr Reply BUCKET_ON_THE_BOX[] = {Line(41, SHOWN_SHORT), Line(41, SHOWN_SHORT), NO_REPLY, Line(42, SHOWN_BRIEF)};

void BucketOnTheBox(const ScriptRun& run, int) {
    if (ItemStep() != 0 || !SayByState(run, WEIGHT, BUCKET_ON_THE_BOX)) NothingWithTheItem();
}

// The bucket of water takes the weight's place for good, once the weight is
// taken.
constexpr SequenceLine WATER_IN_PLACE_LINES[] = {{PLAIN, 44, SHOWN_LONGER, 3}};

void WaterOnTheBox(const ScriptRun& run, int) {
    const int16_t state = State(run, WEIGHT);
    if (ItemStep() == 0 && OneOf(state, 0, 1))
        ShowScreenLineAndEnd(run, 43, SHOWN_SHORT);
    else if (ItemStep() == 0 && state != WEIGHT_TAKEN)
        NothingWithTheItem();
    else
        ItemSequence(run, WATER_IN_PLACE_LINES, [](const ScriptRun& r) { DoorOpens(r, BUCKET_IN_PLACE); });
}

// The whip caught in the ring opens the way up.
constexpr SequenceLine WHIP_LINES[] = {{PLAIN, 45, SHOWN_LONG, 4}, {PLAIN, 46, SHOWN_SHORT, 0}};

void WhipOnTheRing(const ScriptRun& run, int) {
    ItemSequence(run, WHIP_LINES, [](const ScriptRun& r) {
        SetState(r, RING, 2);
        SetState(r, WAY_UP, 1);
        EndItemSequence(r);
    });
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {5, ITEM_WEIGHT, WeightOnTheBox},
    {5, ITEM_BUCKET, BucketOnTheBox},
    {5, ITEM_BUCKET_DIRTY_WATER, WaterOnTheBox},
    {6, ITEM_WHIP, WhipOnTheRing},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);

}  // namespace guards

// ================================================================ screen 15: the upper room

namespace upper {

constexpr int PICTURE = 37;

// The guard's framed picture: two lines at the first look, one after.
constexpr Reply PICTURE_LOOKS[] = {LineThen(9, SHOWN_LONGER, 1, 1), LineBack(10, SHOWN_MEDIUM, 2),
                                   Line(11, SHOWN_LONG)};
constexpr Step PICTURE_USES[] = {Always(Line(12, SHOWN_MEDIUM))};

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_GUARD_ROOM},   // the way down
    {2, LookOrTake<35, TAKE_BOTTLE>, 0}, {3, Plain, 0}, {4, Object<PICTURE, PICTURE_LOOKS, PICTURE_USES>, 0},
    {5, Plain, 0},
};

// No item is of use up here.
constexpr LocationScript SCRIPT = {UsualHero<SHOWN_BRIEF>, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), nullptr, 0};

}  // namespace upper

// ================================================================ screen 16: the castle exit

namespace castle_exit {

enum Entry : int {
    SEESAW = 39,    // 1: looked at (one run); 2: looked at; 3: the weight thrown, broken
    NET = 40,       // 2: tied up; 3: the hero jumped out of it
    GATE = 41,      // 2: ropes cut, gate fallen
    WAY_OUT = 44,   // 1: open, the palace not yet seen; 2: seen
};

// Where the hero is (screenStep).
constexpr int16_t ON_GROUND = 0;
constexpr int16_t GETTING_ON = 1;
constexpr int16_t ON_SEESAW = 2;
constexpr int16_t GETTING_OFF = 3;
constexpr int16_t ON_BALCONY = 4;
constexpr int16_t IN_NET = 6;
constexpr int16_t JUMPING_OUT = 7;
constexpr int16_t GATE_OPEN_GROUND = 8;

constexpr Point GROUND = {56, 220};
constexpr Point SEESAW_END = {18, 177};
constexpr Point BALCONY = {175, 122};
constexpr Point NET_PLACE = {179, 171};

constexpr int HERO_LABEL = 7;
constexpr int KNIFE_SEARCH_SLOTS = 8;   // the knife must be among the first eight

// On the ground, on the seesaw, or on the ground with the gate open: where
// the hero can walk and look.
bool Standing() { return Position() == ON_GROUND || Position() == ON_SEESAW || Position() == GATE_OPEN_GROUND; }

// A reply by where the hero is, and where he is after it (KEEP: where he
// was).
struct PositionReply {
    int16_t position;
    Reply reply;
    int16_t then = KEEP;
};

// The row of the hero's place is replied (entry: the object's); false,
// having done nothing, when there is none.
template <int N>
bool SayByPosition(const ScriptRun& run, int entry, const PositionReply (&rows)[N]) {
    for (const PositionReply& row : rows) {
        if (row.position != Position()) continue;
        Say(run, entry, row.reply);
        if (row.then != KEEP) Position() = row.then;
        return true;
    }
    return false;
}

// The hero's line for each place that has one.
constexpr PositionReply HERO_LOOKS[] = {
    {ON_GROUND, Line(0, SHOWN_MEDIUM)},
    {ON_SEESAW, Line(1, SHOWN_BRIEF)},
    {ON_BALCONY, Line(2, SHOWN_LONG)},
    {IN_NET, Line(3, SHOWN_BRIEF)},
};

void Hero(const ScriptRun& run, int) {
    if (!Looking()) {
        if (Position() == ON_GROUND || Position() == GETTING_ON)
            LookOrUseHero(run, 0, SHOWN_MEDIUM);
        else
            ShowRemark(run, REMARK_USELESS_ACTION);
        return;
    }
    if (!SayByPosition(run, 0, HERO_LOOKS)) ShowRemark(run, REMARK_NOTHING_THERE);
}

// The first passage through the open gate shows what goes on at the palace.
void ThroughTheOpenGate(const ScriptRun& run) {
    SetState(run, NET, 3);
    SetState(run, WAY_OUT, 2);
    StoryJump(run, SCREEN_PALACE_MEANWHILE);
}

void WayBack(const ScriptRun& run, int) {
    if (Looking()) {
        LookAtExit(run);
    } else if (!Standing()) {
        ShowScreenLineAndEnd(run, 4, SHOWN_LONG);
    } else if (gameStatus.chapter == CHAPTER_ESCAPED) {
        GoToScreen(run, SCREEN_CASTLE_MAP);
    } else if (gameStatus.chapter >= CHAPTER_GATE_OPEN && State(run, WAY_OUT) == 1) {
        ThroughTheOpenGate(run);
    } else if (gameStatus.chapter >= CHAPTER_GATE_OPEN && State(run, WAY_OUT) == 2) {
        GoToScreen(run, SCREEN_KINGDOM_MAP);
    }
}

// Inside the gate: nothing at all while the gate is shut.
void OpenGate(const ScriptRun& run, int) {
    const int16_t state = State(run, WAY_OUT);
    if (Looking()) {
        if (OneOf(state, 1, 2)) LookAtExit(run);
    } else if (state == 1) {
        ThroughTheOpenGate(run);
    } else if (state == 2) {
        GoToScreen(run, SCREEN_GATE_BRIDGE);
    }
}

// Look by the seesaw's state: two lines to take it in (the first one's
// close runs the second), then the hero's idea; 3: broken.
constexpr Reply SEESAW_LOOKS[] = {
    LineThen(5, SHOWN_LONGER, 1, 1), LineThen(6, SHOWN_MEDIUM, 2, 1), Speak(HERO_LABEL, 8, SHOWN_SHORT),
    Line(9, SHOWN_SHORT),
};

// Getting on and off the whole seesaw: where the hero is, the question (yes
// leaves the line open and the hero on the way), the way, where he gets to;
// and whether a broken seesaw is the useless-action remark there (else
// nothing).
struct Climb {
    int16_t from;
    Question ask;
    int16_t moving, to;
    Point place;
    bool brokenRemark;
};
constexpr Climb CLIMBS[] = {
    {ON_GROUND, {11, {12, 13}, 2, {LineThen(14, SHOWN_SHORT, KEEP), Line(15, SHOWN_BRIEF)}}, GETTING_ON, ON_SEESAW,
     SEESAW_END, true},
    {ON_SEESAW, {16, {17, 18}, 2, {LineThen(19, SHOWN_SHORT, KEEP), Line(20, SHOWN_BRIEF)}}, GETTING_OFF, ON_GROUND,
     GROUND, false},
};

void Seesaw(const ScriptRun& run, int) {
    if (Looking()) {
        if (!Standing())
            ShowSpeakerLineAndEnd(run, HERO_LABEL, 10, SHOWN_SHORT);
        else
            SayByState(run, SEESAW, SEESAW_LOOKS);
        return;
    }
    const bool whole = OneOf(State(run, SEESAW), 0, 2);
    for (const Climb& climb : CLIMBS) {
        if (Position() == climb.from) {
            if (!whole) {
                if (climb.brokenRemark) ShowRemark(run, REMARK_USELESS_ACTION);
                return;
            }
            const int answer = Ask(run, climb.ask);
            if (answer == 1 || answer == 2) Say(run, SEESAW, climb.ask.replies[answer - 1]);
            if (answer == 1) Position() = climb.moving;
            return;
        }
        if (Position() == climb.moving) {
            Position() = climb.to;
            MoveHero(climb.place);
            RedrawLocation(run);
            return;
        }
    }
    if (Position() == GATE_OPEN_GROUND)
        ShowScreenLineAndEnd(run, 21, SHOWN_BRIEF);
    else
        ShowSpeakerLineAndEnd(run, HERO_LABEL, 22, SHOWN_SHORT);
}

// The ring, the log and the tree, where the net is tied. Look by the net's
// state (2: tied, 3: jumped out of); Use from the ground by it.
constexpr Reply NET_LOOKS[] = {
    LineBack(23, SHOWN_LONGER, 1, 1), Line(23, SHOWN_LONGER), Line(24, SHOWN_LONG), Line(24, SHOWN_LONG)};
constexpr Reply NET_TRIES[] = {Line(25, SHOWN_LONGER), Line(25, SHOWN_LONGER), Line(26, SHOWN_LONG)};
// Use from up there and from inside the net: out of the net with +2.
constexpr PositionReply NET_USES[] = {
    {ON_BALCONY, Line(27, SHOWN_LONGER)},
    {IN_NET, LineThen(28, SHOWN_LONG, KEEP, 2), JUMPING_OUT},
    {GATE_OPEN_GROUND, Line(29, SHOWN_MEDIUM)},
};

void NetPlace(const ScriptRun& run, int) {
    if (Looking()) {
        SayByState(run, NET, NET_LOOKS);
        return;
    }
    if (SayByPosition(run, NET, NET_USES)) return;
    if (Position() == JUMPING_OUT) {
        Position() = GATE_OPEN_GROUND;
        SetState(run, NET, 3);
        MoveHero(GROUND);
        RedrawLocation(run);
    } else if (Position() == ON_GROUND || Position() == ON_SEESAW) {
        if (!SayByState(run, NET, NET_TRIES)) ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// Look by the gate's state (2: ropes cut, fallen) from the ground.
constexpr Reply GATE_LOOKS[] = {LineBack(30, SHOWN_LONGER, 1, 1), Line(30, SHOWN_LONGER), Line(31, SHOWN_LONG)};
// Punch the gate (it hurts), climb to the balcony, climb the ropes.
constexpr Question TRY_THE_GATE = {
    33, {34, 35, 36}, 3, {SoundAfter(Hurt(37, SHOWN_LONG), SOUND_PAIN), Line(38, SHOWN_MEDIUM), Line(39, SHOWN_BRIEF)}};
// Look and Use from the balcony, and Use once it is open.
constexpr PositionReply GATE_LOOKS_FROM[] = {{ON_BALCONY, Line(32, SHOWN_MEDIUM)}};
constexpr PositionReply GATE_USES_FROM[] = {{ON_BALCONY, Line(40, SHOWN_MEDIUM)}, {GATE_OPEN_GROUND, Line(41, SHOWN_LONGEST)}};

void Gate(const ScriptRun& run, int) {
    const bool walking = Standing();
    if (Looking()) {
        if (SayByPosition(run, GATE, GATE_LOOKS_FROM)) return;
        if (!walking)
            ShowSpeakerLineAndEnd(run, HERO_LABEL, 10, SHOWN_SHORT);
        else
            SayByState(run, GATE, GATE_LOOKS);
        return;
    }
    if (SayByPosition(run, GATE, GATE_USES_FROM)) return;
    if (!walking) {
        ShowSpeakerLineAndEnd(run, HERO_LABEL, 22, SHOWN_SHORT);
    } else if (OneOf(State(run, GATE), 0, 1)) {
        AskAndReply(run, GATE, TRY_THE_GATE);
    }
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, WayBack, 0}, {7, OpenGate, 0}, {2, Seesaw, 0}, {3, NetPlace, 0},
    {4, Gate, 0},    {5, Plain, 0},    {6, Plain, 0},
};

// ---------------------------------------------------------------- mode 1


bool KnifeAtHand() {
    for (int slot = 1; slot <= KNIFE_SEARCH_SLOTS; ++slot) {
        if (gameStatus.inventory[slot] == ITEM_KNIFE) return true;
    }
    return false;
}

// The weight thrown onto the seesaw's other end tosses the hero onto the
// balcony; only with the net below and the knife at hand.
constexpr SequenceLine TOSSED_LINES[] = {{PLAIN, 51, SHOWN_LONGER, 1}, {PLAIN, 52, SHOWN_MEDIUM, 1}};

void WeightOnTheSeesaw(const ScriptRun& run, int) {
    if (ItemStep() == 0 && Position() == ON_GROUND)
        ShowScreenLineAndEnd(run, 48, SHOWN_LONG);
    else if (ItemStep() == 0 && Position() != ON_SEESAW)
        NothingWithTheItem();
    else if (ItemStep() == 0 && State(run, NET) != 2)
        ShowSpeakerLineAndEnd(run, HERO_LABEL, 49, SHOWN_LONGER);
    else if (ItemStep() == 0 && !KnifeAtHand())
        ShowSpeakerLineAndEnd(run, HERO_LABEL, 50, SHOWN_LONG);
    else
        ItemSequence(run, TOSSED_LINES, [](const ScriptRun& r) {
            Position() = ON_BALCONY;
            SetState(r, SEESAW, 3);
            MoveHero(BALCONY);
            EndItemSequence(r);
        });
}

constexpr SequenceLine NET_TYING_LINES[] = {{PLAIN, 53, SHOWN_MEDIUM, 2}, {PLAIN, 54, SHOWN_LONG, 1}};

void NetOnTheRing(const ScriptRun& run, int) {
    ItemSequence(run, NET_TYING_LINES, [](const ScriptRun& r) {
        SetState(r, NET, 2);
        EndItemSequence(r);
    });
}

// Cutting the ropes from the balcony: the gate falls open and the hero
// lands in the net.
constexpr SequenceLine ROPE_CUTTING_LINES[] = {
    {HERO_LABEL, 55, SHOWN_SHORT, 2}, {PLAIN, 56, SHOWN_LONG, 1}, {PLAIN, 57, SHOWN_LONG, 5}};

void KnifeOnTheRopes(const ScriptRun& run, int) {
    if (Position() != ON_BALCONY) {
        AnswerTheItemWith(run, Line(58, SHOWN_MEDIUM));
        return;
    }
    ItemSequence(run, ROPE_CUTTING_LINES, [](const ScriptRun& r) {
        gameStatus.chapter = CHAPTER_GATE_OPEN;
        scriptHost.playSound(SOUND_GATE);
        SetState(r, GATE, 2);
        SetState(r, WAY_OUT, 1);
        Position() = IN_NET;
        MoveHero(NET_PLACE);
        EndItemSequence(r);
    });
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_BUCKET, AnswerWith<Line(46, SHOWN_SHORT)>},   // on the seesaw
    {2, ITEM_BUCKET_DIRTY_WATER, AnswerWith<Line(47, SHOWN_LONG)>},
    {2, ITEM_WEIGHT, WeightOnTheSeesaw},
    {3, ITEM_NET, NetOnTheRing},
    {4, ITEM_KNIFE, KnifeOnTheRopes},
};

constexpr LocationScript SCRIPT = Location(Hero, HOTSPOTS, ITEM_ROWS);

}  // namespace castle_exit

}  // namespace

void TortureHallScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(hall::SCRIPT, RunOf(screen, arg, window, dc));
}

void GuardRoomScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(guards::SCRIPT, RunOf(screen, arg, window, dc));
}

void UpperRoomScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(upper::SCRIPT, RunOf(screen, arg, window, dc));
}

void CastleExitScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(castle_exit::SCRIPT, RunOf(screen, arg, window, dc));
}
