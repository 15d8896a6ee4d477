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

using steps::AnswerTheItemWith;
using steps::AnswerWith;
using steps::Asks;
using steps::HandsOver;
using steps::Hurt;
using steps::ItemLines;
using steps::ItemLinesUnless;
using steps::ItemSequence;
using steps::ItemStep;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::Location;
using steps::LOWEST_VALUE;
using steps::NO_REPLY;
using steps::Object;
using steps::PLAIN;
using steps::PlainObject;
using steps::RangeReply;
using steps::Reply;
using steps::RunOf;
using steps::Says;
using steps::Sets;
using steps::SetState;
using steps::SoundAfter;
using steps::Speak;
using steps::SpeakBack;
using steps::SpeakThen;
using steps::State;
using steps::Step;
using steps::Then;
using steps::UsualHero;
using steps::WhileBelow;
using steps::WithSound;

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line while the object is untouched. Row: screen, hotspot,
// entry, look, Use, Use always, label, the look again.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_CEMETERY, 5, 159, 19, SHOWN_LONG, 21, SHOWN_SHORT, false, PLAIN, 20, SHOWN_LONGER},  // a princess's grave
    {SCREEN_CEMETERY, 6, 160, 22, SHOWN_LONGER, 23, SHOWN_SHORT},                                // grandfather's grave
    {SCREEN_CEMETERY, 7, 161, 24, SHOWN_LONG, 25, SHOWN_SHORT},                                  // the dog's grave
    {SCREEN_CEMETERY, 8, 162, 26, SHOWN_SHORT, 27, SHOWN_MEDIUM},                                // tall trees
    {SCREEN_INNER_CEMETERY, 4, 151, 37, SHOWN_SHORT, 88, SHOWN_MEDIUM, false, 38},               // key on the leg
    {SCREEN_INNER_CEMETERY, 8, 155, 63, SHOWN_LONG, 64, SHOWN_SHORT},                            // lion's head
    {SCREEN_INNER_CEMETERY, 9, 156, 65, SHOWN_SHORT, 66, SHOWN_MEDIUM},                          // pond
};

constexpr HotspotAction Plain = steps::Plain<PLAIN_OBJECTS>;

// ================================================================ screen 27: the cemetery

namespace cemetery {

enum Entry : int {
    APPLE = 157,         // 2: knocked down and taken
    GRAVE = 158,         // 2: stone broken; 3: dug down; 4: crystal found; 5: taken
    STALAGMITE = 142,    // the mine cave's; 4 and up: its inscription read
    MINE_GOLD = 146,     // the mine cave's; 3: the gold broken off and taken
};

bool InscriptionRead(const ScriptRun& run) { return State(run, STALAGMITE) >= 4; }

// ---------------------------------------------------------------- mode 0

// Look by the entry's value, Use by its range.
constexpr Reply APPLE_LOOKS[] = {LineBack(1, SHOWN_MEDIUM, 1, 1), Line(1, SHOWN_MEDIUM)};
constexpr Step APPLE_USES[] = {
    // Climb, shake or kick the tree: the kick breaks a toe.
    Asks(0, 1, {2, {3, 4, 5}, 3,
                {Line(6, SHOWN_LONG), Line(7, SHOWN_MEDIUM), SoundAfter(Hurt(8, SHOWN_LONG), SOUND_KICK)}}),
};

// The crystal taken from the grave: no line, the shield screen follows.
void TakeTheCrystal(const ScriptRun& run) {
    SetState(run, GRAVE, 5);
    gameStatus.chapter = CHAPTER_YELLOW_CRYSTAL;
    StoryJump(run, SCREEN_SHIELD);
}

// The named grave is an ordinary one until the stalagmite's inscription has
// been read; from then on it is the grave where the treasure lies.
constexpr Reply GRAVE_LOOKS[] = {
    LineBack(9, SHOWN_LONG, 1, 1), Line(9, SHOWN_LONG),   // a grave with a name on its stone
    Line(11, SHOWN_LONG),                                 // stone broken, dig now
    Line(12, SHOWN_LONG),                                 // the crystal at the bottom
    NO_REPLY,
    Line(13, SHOWN_MEDIUM),                               // the hole is empty
};
constexpr Reply GRAVE_LOOKS_ONCE_READ[] = {
    LineBack(10, SHOWN_LONGER, 1, 1), Line(10, SHOWN_LONGER),   // where the treasure lies
    Line(11, SHOWN_LONG),
    Line(12, SHOWN_LONG),
    NO_REPLY,
    Line(13, SHOWN_MEDIUM),
};
constexpr Step GRAVE_USES[] = {
    Says(0, 1, Line(14, SHOWN_MEDIUM)),             // no reason to disturb it
    Says(2, 2, Line(16, SHOWN_MEDIUM)),             // a shovel is needed
    Says(3, 3, LineThen(17, SHOWN_LONG, 4, 1)),     // the crystal found
    Says(4, 4, Then(NO_REPLY, TakeTheCrystal)),
    Says(5, 5, Line(18, SHOWN_LONG)),               // nothing else in the hole
};
constexpr Step GRAVE_USES_ONCE_READ[] = {
    Says(0, 1, Line(15, SHOWN_MEDIUM)),             // it must be dug up, but how?
    Says(2, 2, Line(16, SHOWN_MEDIUM)),
    Says(3, 3, LineThen(17, SHOWN_LONG, 4, 1)),
    Says(4, 4, Then(NO_REPLY, TakeTheCrystal)),
    Says(5, 5, Line(18, SHOWN_LONG)),
};

void NamedGrave(const ScriptRun& run, int hotspot) {
    if (InscriptionRead(run))
        Object<GRAVE, GRAVE_LOOKS_ONCE_READ, GRAVE_USES_ONCE_READ>(run, hotspot);
    else
        Object<GRAVE, GRAVE_LOOKS, GRAVE_USES>(run, hotspot);
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, nullptr, SCREEN_INNER_CEMETERY},
    {3, Object<APPLE, APPLE_LOOKS, APPLE_USES>, 0},
    {4, NamedGrave, 0},
    {5, Plain, 0},
    {6, Plain, 0},
    {7, Plain, 0},
    {8, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine STONE_LINES[] = {{PLAIN, 29, SHOWN_LONG, 1}};
// Hours of digging, and the crystal the stalagmite spoke of.
constexpr SequenceLine SHOVEL_LINES[] = {
    {PLAIN, 33, SHOWN_SHORT, 1}, {PLAIN, 34, SHOWN_MEDIUM, 1}, {PLAIN, 35, SHOWN_LONGER, 1}};
// The stone broken, soil below.
constexpr SequenceLine PICKAX_LINES[] = {{PLAIN, 36, SHOWN_LONG, 1}, {PLAIN, 37, SHOWN_LONG, 1}};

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

// A tool on a grave before the inscription is read: leave the graves be.
// After it, the tool's own rows.
template <HotspotAction ONCE_READ>
void OnceRead(const ScriptRun& run, int hotspot) {
    if (ItemStep() == 0 && !InscriptionRead(run))
        AnswerTheItemWith(run, Line(30, SHOWN_MEDIUM));
    else
        ONCE_READ(run, hotspot);
}

// The shovel digs only once the stone is broken.
constexpr RangeReply STONE_NOT_BROKEN[] = {{LOWEST_VALUE, 1, Line(32, SHOWN_MEDIUM)}};   // break the stone first
constexpr HotspotAction Dig = ItemLinesUnless<GRAVE, STONE_NOT_BROKEN, SHOVEL_LINES, Sets<GRAVE, 3>>;

constexpr LocationItemRow ITEM_ROWS[] = {
    {3, ITEM_STICK, AnswerWith<Line(28, SHOWN_LONG)>},   // too short even with the stick
    {3, ITEM_STONES, WhileBelow<APPLE, 2, ItemLines<STONE_LINES, Sets<APPLE, 2, ITEM_RED_APPLE>>>},
    {4, ITEM_PICKAX_HEAD, OnceRead<AnswerWith<Line(31, SHOWN_LONG)>>},    // it needs a handle
    {4, ITEM_SHOVEL, OnceRead<Dig>},
    // A pickax kept for the gold breaks no stone twice: on a grave broken or
    // dug it would undo the digging the shovel cannot do again.
    {4, ITEM_MENDED_PICKAX, OnceRead<WhileBelow<GRAVE, 2, ItemLines<PICKAX_LINES, StoneBroken>>>},
    {4, ITEM_HAMMER_CHISEL, OnceRead<AnswerWith<Line(38, SHOWN_LONG)>>},  // swapping stones, immoral
    {4, ITEM_DRY_DYNAMITE, AnswerWith<Line(39, SHOWN_LONG)>},             // blow up the cemetery?
    {5, ITEM_DRY_DYNAMITE, AnswerWith<Line(39, SHOWN_LONG)>},
    {6, ITEM_DRY_DYNAMITE, AnswerWith<Line(39, SHOWN_LONG)>},
    {7, ITEM_DRY_DYNAMITE, AnswerWith<Line(39, SHOWN_LONG)>},
    {5, ITEM_MENDED_PICKAX, OnceRead<AnswerWith<Line(40, SHOWN_LONG)>>},  // the named grave, not this one
    {6, ITEM_MENDED_PICKAX, OnceRead<AnswerWith<Line(40, SHOWN_LONG)>>},
    {7, ITEM_MENDED_PICKAX, OnceRead<AnswerWith<Line(40, SHOWN_LONG)>>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_MEDIUM>, HOTSPOTS, ITEM_ROWS);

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

// ---------------------------------------------------------------- mode 0

// Look by the entry's value, Use by its range.

// Blue flowers and the insects at their roots.
constexpr Reply FLOWER_LOOKS[] = {
    LineBack(1, SHOWN_LONG, 1, 1), Line(1, SHOWN_LONG), Line(2, SHOWN_SHORT), NO_REPLY, Line(2, SHOWN_SHORT),
};
constexpr Step FLOWER_USES[] = {
    // Cleaning the roots, a threat, at least it is clean, you are bluffing.
    Asks(0, 1, {3, {4, 5, 6, 7}, 4,
                {Speak(INSECTS_LABEL, 9, SHOWN_LONG), Speak(INSECTS_LABEL, 10, SHOWN_LONG),
                 Speak(INSECTS_LABEL, 11, SHOWN_MEDIUM), Speak(INSECTS_LABEL, 12, SHOWN_MEDIUM)}}),
    Says(2, 2, LineThen(13, SHOWN_SHORT, 3, 2)),   // a flower picked
    HandsOver(3, 3, 4, ITEM_BLUE_FLOWER),
    Says(4, 4, Line(14, SHOWN_MEDIUM)),            // one is enough
};

// The frog, looked at while no talk is under way.
constexpr Reply FROG_LOOKS[] = {
    LineBack(15, SHOWN_MEDIUM, 1, 1), Line(15, SHOWN_MEDIUM), NO_REPLY, NO_REPLY, Line(15, SHOWN_MEDIUM),
    NO_REPLY, NO_REPLY, NO_REPLY, Line(15, SHOWN_MEDIUM),
};
constexpr Step FROG_USES[] = {
    // Its first talk.
    Says(0, 1, SpeakThen(FROG_LABEL, 17, SHOWN_MEDIUM, 2, 1)),   // a kiss, please
    Says(2, 2, SpeakThen(FROG_LABEL, 18, SHOWN_LONG, 3, 1)),     // a princess for it
    Says(3, 3, SpeakBack(HERO_LABEL, 20, SHOWN_MEDIUM, 4, 1)),   // disgusting
    // Are you a princess, take him, kiss him.
    Asks(4, 4, {21, {22, 23, 24}, 3,
                {SpeakThen(FROG_LABEL, 25, SHOWN_LONG, 5), Speak(FROG_LABEL, 26, SHOWN_MEDIUM),
                 LineThen(27, SHOWN_MEDIUM, 6, 1)}}),
    Says(5, 5, SpeakBack(FROG_LABEL, 28, SHOWN_LONG, 4)),        // only a knight's kiss
    // The first kiss.
    Says(6, 6, WithSound(LineThen(29, SHOWN_SHORT, 7, 1), SOUND_KISS)),
    Says(7, 7, SpeakBack(FROG_LABEL, 30, SHOWN_MEDIUM, 8, 1)),   // that one does not count
    // Take him, kiss him.
    Asks(8, 8, {21, {23, 24}, 2, {Speak(FROG_LABEL, 26, SHOWN_MEDIUM), LineThen(31, SHOWN_LONG, 9, 1)}}),
    // The second kiss.
    Says(9, 9, WithSound(LineThen(32, SHOWN_SHORT, 10, 1), SOUND_KISS)),
    Says(10, 10, SpeakThen(HERO_LABEL, 33, SHOWN_SHORT, 11, 1)),   // no princess
    Says(11, 11, SpeakThen(FROG_LABEL, 34, SHOWN_LONG, 12, 1)),    // the frog mocks
    Says(12, 12, LineThen(35, SHOWN_MEDIUM, 13, 1)),               // fooled by a frog
    Says(13, 13, LineThen(36, SHOWN_MEDIUM, 14, 1)),               // into the pocket
    HandsOver(14, 14, 15, ITEM_FROG),
};

constexpr Reply HAWK_LOOKS[] = {LineBack(39, SHOWN_LONG, 1, 1), Line(39, SHOWN_LONG), Line(40, SHOWN_LONG)};
constexpr Step HAWK_USES[] = {
    // Hunting, this place, your leg.
    Asks(0, 1, {41, {42, 43, 44}, 3,
                {Speak(HAWK_LABEL, 45, SHOWN_MEDIUM), Speak(HAWK_LABEL, 46, SHOWN_LONG),
                 Speak(HAWK_LABEL, 47, SHOWN_LONG)}}),
    Says(2, 2, Speak(HAWK_LABEL, 48, SHOWN_MEDIUM)),   // its dinner escaped
};

constexpr Reply SHED_LOOKS[] = {LineBack(49, SHOWN_MEDIUM, 1, 1), Line(49, SHOWN_MEDIUM), Line(50, SHOWN_SHORT)};
constexpr Step SHED_USES[] = {
    Says(0, 1, Line(51, SHOWN_MEDIUM)),   // a key is needed
    Says(2, 2, Line(52, SHOWN_MEDIUM)),   // only a hammer and chisel
};

// The door with two locks.
constexpr Reply DOOR_LOOKS[] = {
    LineBack(53, SHOWN_LONG, 1, 1), Line(53, SHOWN_LONG), Line(54, SHOWN_MEDIUM), Line(55, SHOWN_MEDIUM),
    Line(56, SHOWN_LONG), NO_REPLY, NO_REPLY, Line(57, SHOWN_LONG),
};
constexpr Step DOOR_USES[] = {
    Says(0, 1, Line(58, SHOWN_LONG)),               // two shapes needed
    Says(2, 3, Line(59, SHOWN_LONG)),               // both locks must be open
    Says(4, 4, LineThen(60, SHOWN_LONG, 5, 1)),     // the door opens
    Says(5, 5, LineThen(61, SHOWN_LONGER, 6, 1)),   // a body and a shovel
    HandsOver(6, 6, 7, ITEM_SHOVEL),
    Says(7, 7, Line(62, SHOWN_SHORT)),              // nothing else in there
};

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_CEMETERY},
    {2, Object<FLOWERS, FLOWER_LOOKS, FLOWER_USES>, 0},
    {3, Object<FROG, FROG_LOOKS, FROG_USES>, 0},
    {4, Plain, 0},
    {5, Object<HAWK, HAWK_LOOKS, HAWK_USES>, 0},
    {6, Object<SHED, SHED_LOOKS, SHED_USES>, 0},
    {7, Object<DOOR, DOOR_LOOKS, DOOR_USES>, 0},
    {8, Plain, 0},
    {9, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

// The insects wonder at the wedge, sound the alarm and leave an old rag.
constexpr SequenceLine WEDGE_LINES[] = {{PLAIN, 70, SHOWN_LONG, 1},
                                        {INSECTS_LABEL, 71, SHOWN_SHORT, 1},
                                        {INSECTS_LABEL, 72, SHOWN_LONG, 1},
                                        {PLAIN, 73, SHOWN_LONG, 1}};
constexpr int WEDGE_ALARM_STEP = 2;
// The hawk will not eat a frog, and the hero agrees.
constexpr SequenceLine FROG_FOR_THE_HAWK[] = {{HAWK_LABEL, 75, SHOWN_MEDIUM, 0}, {HERO_LABEL, 76, SHOWN_SHORT, 0}};
// The hawk strikes at the hen, the hen escapes, the key falls loose.
constexpr SequenceLine HEN_LINES[] = {
    {HAWK_LABEL, 77, SHOWN_MEDIUM, 1}, {PLAIN, 78, SHOWN_LONGEST, 1}, {PLAIN, 79, SHOWN_LONG, 1}};
constexpr SequenceLine SHED_KEY_LINES[] = {{PLAIN, 82, SHOWN_LONG, 1}, {PLAIN, 83, SHOWN_LONG, 1}};
constexpr SequenceLine TRIANGLE_LINES[] = {{PLAIN, 86, SHOWN_LONG, 2}};
constexpr SequenceLine BALL_LINES[] = {{PLAIN, 85, SHOWN_LONG, 2}};

// The alarm sounds before the insects' second line.
void WedgeOnTheFlowers(const ScriptRun& run, int) {
    if (ItemStep() == WEDGE_ALARM_STEP) scriptHost.playSound(SOUND_BUGS);
    ItemSequence(run, WEDGE_LINES, Sets<FLOWERS, 2, ITEM_CLOTH>);
}

// The frog stays in the hand.
void FrogKept(const ScriptRun&) { EndSilentStep(); }

void KeyFallsLoose(const ScriptRun& run) {
    SetState(run, KEY, 2);
    SetState(run, HAWK, 2);
    EndItemSequence(run);
    GiveItem(ITEM_SHED_KEY);
}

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

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_FROG, WhileBelow<FLOWERS, 2, AnswerWith<Speak(FROG_LABEL, 67, SHOWN_LONG)>>},   // flies, not insects
    {2, ITEM_WHITE_HEN, WhileBelow<FLOWERS, 2, AnswerWith<Speak(HEN_LABEL, 69, SHOWN_LONG)>>},   // worms
    {2, ITEM_DUNG_WEDGE, WedgeOnTheFlowers},
    {4, ITEM_LIT_TORCH, AnswerWith<Line(74, SHOWN_MEDIUM)>},   // burn the hawk?
    {5, ITEM_LIT_TORCH, AnswerWith<Line(74, SHOWN_MEDIUM)>},
    {4, ITEM_FLINTS, AnswerWith<Line(74, SHOWN_MEDIUM)>},
    {5, ITEM_FLINTS, AnswerWith<Line(74, SHOWN_MEDIUM)>},
    {4, ITEM_FROG, ItemLines<FROG_FOR_THE_HAWK, FrogKept>},
    {5, ITEM_FROG, ItemLines<FROG_FOR_THE_HAWK, FrogKept>},
    {4, ITEM_WHITE_HEN, ItemLines<HEN_LINES, KeyFallsLoose>},
    {5, ITEM_WHITE_HEN, ItemLines<HEN_LINES, KeyFallsLoose>},
    {7, ITEM_STONES, AnswerWith<Line(80, SHOWN_MEDIUM)>},      // too small
    {6, ITEM_LIT_TORCH, AnswerWith<Line(81, SHOWN_MEDIUM)>},   // set everything on fire?
    {7, ITEM_LIT_TORCH, AnswerWith<Line(81, SHOWN_MEDIUM)>},
    {6, ITEM_SHED_KEY, ItemLines<SHED_KEY_LINES, Sets<SHED, 2, ITEM_HAMMER_CHISEL>>},
    {7, ITEM_SHED_KEY, AnswerWith<Line(84, SHOWN_MEDIUM)>},    // not a lock for a normal key
    {7, ITEM_TRIANGULAR_STONE, ItemLines<TRIANGLE_LINES, TriangleInItsLock>},
    {7, ITEM_STONE_BALL, ItemLines<BALL_LINES, BallInItsLock>},
    {8, ITEM_HAMMER_CHISEL, AnswerWith<Line(87, SHOWN_LONG)>},   // it needs no carving
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);

}  // namespace inner

}  // namespace

void CemeteryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(cemetery::SCRIPT, RunOf(screen, arg, window, dc));
}

void InnerCemeteryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(inner::SCRIPT, RunOf(screen, arg, window, dc));
}
