// The witch's house, the pond dock and the woods.
//
// One chain of trades runs through the four places: the duck, knocked out
// with a reed, buys the witch's wand; the wand turns the man of the woods'
// knife into a lollipop, which he hands over; the knife (turned back by
// combining) cuts the bow off the elephant's trunk, the elephant hails the
// man as king and he gives his comb; the comb combs a mouse out of the
// witch's carpet and the mouse chases the elephant away, which opens the way
// into the woods. The knife, broken on the rock, unscrews the squirrel's
// trap; the flute charms the cobra, the cobra buys the crystal ball, the
// ball catches a piranha and the piranha eats the saw out of the magic box.
// The saw cuts the sticks, and the squirrel gnaws open the tree-house hatch:
// the green crystal.
//
// screenStep is where the hero stands on the pond dock (the dock, the
// wooden contraption, the left shore) and in the middle of the woods (the
// ground, the rope ladder); it is 0 on the witch's house and the woods
// entrance. Every object is its tables: Look by the entry's value (row k for
// value k), Use by the entry's range, and where the hero stands where a row
// says so. The hotspot rectangles and the player starts are set by
// EnterScreen from content/hotspots.h; the picture layers are in
// engine/screen_picture_table.cpp.
#include <cstdint>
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
using steps::AlsoSetting;
using steps::AnswerWith;
using steps::Ask;
using steps::Asks;
using steps::DoStep;
using steps::HandsOver;
using steps::HIGHEST_VALUE;
using steps::Hurting;
using steps::ItemStep;
using steps::ItemStepRow;
using steps::ItemSteps;
using steps::KEEP;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::Location;
using steps::LOWEST_VALUE;
using steps::NO_REPLY;
using steps::Object;
using steps::PlainObject;
using steps::Position;
using steps::Question;
using steps::RangeReply;
using steps::Reply;
using steps::ReplyInRange;
using steps::RunOf;
using steps::Say;
using steps::SayAnswer;
using steps::SayByState;
using steps::Says;
using steps::Sets;
using steps::SetState;
using steps::Shows;
using steps::Silently;
using steps::SoundAfter;
using steps::Speak;
using steps::SpeakBack;
using steps::SpeakThen;
using steps::State;
using steps::Step;
using steps::Then;
using steps::TradedFor;
using steps::UsualHero;
using steps::WhileBelow;
using steps::WithSound;

// ---------------------------------------------------------------- rows that show nothing themselves

// The row only ends the interaction: where a row by the hero's place finds
// him nowhere it knows.
constexpr Reply JUST_ENDS = {steps::PLAIN, -1, 0, 0, KEEP, true};

// ---------------------------------------------------------------- rows by where the hero stands

// The hero's places (screenStep) as bits of a set, ANYWHERE all of them. A
// screen's ELSEWHERE is every place but its own, so that it also holds a
// screenStep the screen never sets (any value out of range is one more bit).
constexpr int Standing(int place) { return 1 << place; }
constexpr int ANYWHERE = -1;

// Where the hero stands now, as a set of one.
int Here() {
    const int place = Position();
    return place >= 0 && place < 30 ? Standing(place) : Standing(30);
}

// A step that holds only while the hero stands at one of its places.
struct PlaceRow {
    int places;
    Step step;
};

// The first row for the hero's place and the entry's value; false, having
// done nothing, when there is none.
template <int N>
bool ActHere(const ScriptRun& run, int entry, const PlaceRow (&rows)[N]) {
    const int16_t state = State(run, entry);
    for (const PlaceRow& row : rows) {
        if ((row.places & Here()) == 0 || state < row.step.from || state > row.step.to) continue;
        DoStep(run, entry, row.step);
        return true;
    }
    return false;
}

// An object's rows, whichever table they are: replies by the entry's value,
// steps by its range, or steps by place as well.
template <int N>
bool Rows(const ScriptRun& run, int entry, const Reply (&looks)[N]) {
    return SayByState(run, entry, looks);
}
template <int N>
bool Rows(const ScriptRun& run, int entry, const Step (&uses)[N]) {
    return Act(run, entry, uses);
}
template <int N>
bool Rows(const ScriptRun& run, int entry, const PlaceRow (&rows)[N]) {
    return ActHere(run, entry, rows);
}

// An object some of whose rows hold by the hero's place: Look by LOOKS, else
// the nothing-there remark; Use by USES, else the useless-action remark.
template <int ENTRY, const auto& LOOKS, const auto& USES>
void ObjectByPlace(const ScriptRun& run, int) {
    if (Looking()) {
        if (!Rows(run, ENTRY, LOOKS)) ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (!Rows(run, ENTRY, USES)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// The hero's look by where he stands (row k for screenStep k); where he
// stands nowhere the rows know, Look only ends. Use is the usual line.
template <const auto& LOOKS>
void HeroByPlace(const ScriptRun& run, int) {
    const int place = Position();
    if (!Looking())
        LookOrUseHero(run, 0, SHOWN_SHORT);
    else if (place >= 0 && place < int(std::size(LOOKS)))
        Say(run, 0, LOOKS[place]);
    else
        scriptHost.endInteraction();
}

// ---------------------------------------------------------------- item rows

// At its first step, the item is answered with REFUSAL while REFUSED holds
// (the hero is too far away, it was done once); else USE.
template <bool (*REFUSED)(const ScriptRun&), Reply REFUSAL, HotspotAction USE>
void Unless(const ScriptRun& run, int hotspot) {
    if (ItemStep() == 0 && REFUSED(run))
        Say(run, 0, REFUSAL);
    else
        USE(run, hotspot);
}

// ---------------------------------------------------------------- objects only looked at and tried

// The first look scores, and Use answers with one line while the object is
// untouched.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_WITCH_HOUSE, 3, 165, 14, SHOWN_MEDIUM, 15, SHOWN_LONG, false, 7},       // tarot cards
    {SCREEN_WITCH_HOUSE, 4, 166, 16, SHOWN_MEDIUM, 17, SHOWN_LONGER, false, 7},     // lucky charms
    {SCREEN_WITCH_HOUSE, 10, 172, 69, SHOWN_LONG, 70, SHOWN_MEDIUM, false, -1},     // carpet
    {SCREEN_WOODS_ENTRANCE, 6, 176, 45, SHOWN_SHORT, 46, SHOWN_MEDIUM, false, -1},  // huge rock
    {SCREEN_WOODS_ENTRANCE, 7, 177, 47, SHOWN_SHORT, 48, SHOWN_MEDIUM, false, -1},  // trees
    {SCREEN_WOODS_MIDDLE, 6, 189, 45, SHOWN_LONG, 46, SHOWN_MEDIUM, false, -1},     // plane tree
    {SCREEN_WOODS_MIDDLE, 7, 190, 47, SHOWN_SHORT, 48, SHOWN_MEDIUM, false, -1},    // thick woods
};

constexpr HotspotAction Plain = steps::Plain<PLAIN_OBJECTS>;

// ================================================================ screen 34: the witch's house

namespace witch {

// The entries of the four screens and of PLAIN_OBJECTS run from 164 to 190 with no number used
// twice. A new object needs a number of its own, or two objects would read and write the same
// progress.
enum Entry : int {
    BALL = 164,        // 2: caught reaching; 3: the snake back; 4, 5: granted; 6: taken
    WITCH = 167,       // 2..4: the fortune
    MAGIC_BOX = 168,   // 2: the wood eaten away; 3: the saw comes out; 4: taken
    WANDS = 169,       // 3: a wand given
    ASSISTANT = 170,   // 2: looked at twice; 3, 4: a reply under way
    PAINTING = 171,    // 2, 3: the talk
};

// Speaker labels belong to the screen: the hero's is 20 here, 9 at the pond, 6 at the entrance and
// 54 in the middle of the woods. That is why the namespaces keep their own constants under the
// same names.
constexpr int WITCH_LABEL = 7, HERO_LABEL = 20, ASSISTANT_LABEL = 39, DUCK_LABEL = 90;

// ---------------------------------------------------------------- mode 0

constexpr Reply BALL_LOOKS[] = {LineBack(1, SHOWN_SHORT, 1, 1), Line(1, SHOWN_SHORT), NO_REPLY, Line(1, SHOWN_SHORT)};
// What to do with the ball: the second answer reaches for it.
constexpr Question TheBall(Reply reaching) {
    return {2, {3, 4, 5, 6}, 4, {Line(8, SHOWN_LONG), reaching, Line(10, SHOWN_MEDIUM), Line(11, SHOWN_LONG)}};
}
constexpr Step BALL_USES[] = {
    Asks(0, 1, TheBall(LineThen(9, SHOWN_LONG, 2))),            // she catches him
    Says(2, 2, SpeakBack(WITCH_LABEL, 12, SHOWN_MEDIUM, 1)),    // the threat
    Asks(3, 3, TheBall(LineThen(9, SHOWN_LONG, 4, 1))),         // the snake back: she lets him
    Says(4, 4, SpeakThen(WITCH_LABEL, 13, SHOWN_LONG, 5, 1)),   // the ball for her snake
    HandsOver(5, 5, 6, ITEM_GLASS_BOWL),
};

constexpr Reply WITCH_LOOKS[] = {LineBack(18, SHOWN_LONG, 1, 1), Line(18, SHOWN_LONG)};
constexpr Step WITCH_USES[] = {
    Asks(0, 1, {19, {21, 22, 23, 24}, 4,
                {SpeakThen(WITCH_LABEL, 25, SHOWN_LONG, 2),   // the fortune, for free
                 Speak(WITCH_LABEL, 26, SHOWN_LONG), Speak(WITCH_LABEL, 27, SHOWN_LONG),
                 Speak(WITCH_LABEL, 28, SHOWN_LONG)}}),
    Says(2, 2, SpeakThen(WITCH_LABEL, 29, SHOWN_LONG, 3)),    // two roads
    Says(3, 3, SpeakThen(WITCH_LABEL, 30, SHOWN_MEDIUM, 4)),
    Says(4, 4, SpeakBack(HERO_LABEL, 31, SHOWN_SHORT, 1)),    // glad it was free
};

constexpr Reply MAGIC_BOX_LOOKS[] = {LineBack(32, SHOWN_LONG, 1, 1), Line(32, SHOWN_LONG), Line(33, SHOWN_MEDIUM),
                                     NO_REPLY, Line(34, SHOWN_LONGER)};
constexpr Step MAGIC_BOX_USES[] = {
    Asks(0, 1, {35, {36, 37, 38}, 3,
                {Line(40, SHOWN_LONG), Speak(ASSISTANT_LABEL, 41, SHOWN_LONG), Speak(ASSISTANT_LABEL, 42, SHOWN_LONG)}}),
    Says(2, 2, LineThen(43, SHOWN_LONG, 3, 2)),   // the saw comes out easily
    HandsOver(3, 3, 4, ITEM_MAGIC_BOX_SAW),
    Says(4, 4, Line(44, SHOWN_MEDIUM)),
};

constexpr Reply WANDS_LOOKS[] = {LineBack(45, SHOWN_MEDIUM, 1, 1), Line(45, SHOWN_MEDIUM), NO_REPLY,
                                 Line(45, SHOWN_MEDIUM)};
constexpr Step WANDS_USES[] = {
    Asks(0, 1, {46, {47, 48}, 2, {Speak(WITCH_LABEL, 49, SHOWN_MEDIUM), Line(50, SHOWN_SHORT)}}),
    Says(3, 3, Line(51, SHOWN_LONG)),   // no second wand
};

// Both looks score.
constexpr Reply ASSISTANT_LOOKS[] = {LineBack(52, SHOWN_MEDIUM, 1, 1), LineBack(53, SHOWN_LONG, 2, 1),
                                     Line(53, SHOWN_LONG)};
constexpr Step ASSISTANT_USES[] = {
    Asks(0, 2, {54, {55, 56, 57, 58}, 4,
                {SpeakThen(ASSISTANT_LABEL, 59, SHOWN_LONG, 3), Speak(ASSISTANT_LABEL, 61, SHOWN_LONGER),
                 SpeakThen(ASSISTANT_LABEL, 62, SHOWN_LONG, 4), Speak(ASSISTANT_LABEL, 63, SHOWN_LONG)}}),
    Says(3, 3, SpeakBack(WITCH_LABEL, 60, SHOWN_SHORT, 2)),       // the witch overheard
    Says(4, 4, SpeakBack(ASSISTANT_LABEL, 64, SHOWN_LONG, 2)),   // the wizard's firm
};

constexpr Reply PAINTING_LOOKS[] = {LineBack(65, SHOWN_MEDIUM, 1, 1), Line(65, SHOWN_MEDIUM)};
constexpr Step PAINTING_USES[] = {
    Says(0, 1, SpeakThen(WITCH_LABEL, 66, SHOWN_SHORT, 2)),
    Says(2, 2, SpeakThen(HERO_LABEL, 67, SHOWN_LONG, 3)),
    Says(3, 3, SpeakBack(WITCH_LABEL, 68, SHOWN_LONG, 1)),
};

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, Object<BALL, BALL_LOOKS, BALL_USES>, 0},
    {3, Plain, 0},
    {4, Plain, 0},
    {5, Object<WITCH, WITCH_LOOKS, WITCH_USES>, 0},
    {6, Object<MAGIC_BOX, MAGIC_BOX_LOOKS, MAGIC_BOX_USES>, 0},
    {7, Object<WANDS, WANDS_LOOKS, WANDS_USES>, 0},
    {8, Object<ASSISTANT, ASSISTANT_LOOKS, ASSISTANT_USES>, 0},
    {9, Object<PAINTING, PAINTING_LOOKS, PAINTING_USES>, 0},
    {10, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr ItemStepRow COMB_ON_THE_CARPET[] = {
    Shows(LineThen(78, SHOWN_SHORT, 1, 1)),
    Shows(LineThen(79, SHOWN_LONG, 2, 1)),   // a live mouse comes out
};

constexpr ItemStepRow COBRA_FOR_THE_WITCH[] = {
    Shows(SpeakThen(WITCH_LABEL, 83, SHOWN_LONG, 1, 1)),
    Shows(SpeakThen(WITCH_LABEL, 84, SHOWN_LONG, 2, 1)),   // how to repay him
};

constexpr ItemStepRow PIRANHA_ON_THE_BOX[] = {
    Shows(LineThen(86, SHOWN_LONG, 1, 1)),
    Shows(LineThen(87, SHOWN_LONG, 2, 1)),                 // munching
    Shows(SpeakThen(WITCH_LABEL, 88, SHOWN_LONG, 3, 1)),   // she wants it brought to her
};

constexpr ItemStepRow DUCK_FOR_THE_WITCH[] = {
    Shows(SpeakThen(WITCH_LABEL, 89, SHOWN_LONGER, 1, 1)),   // a duck for dinner
    Shows(SpeakThen(DUCK_LABEL, 91, SHOWN_MEDIUM, 2, 1)),
    Shows(SpeakThen(HERO_LABEL, 92, SHOWN_LONG, 3, 1)),
    Shows(SpeakThen(WITCH_LABEL, 93, SHOWN_MEDIUM, 4, 1)),   // a wand as thanks
};

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_WITCH_WAND, AnswerWith<Speak(WITCH_LABEL, 71, SHOWN_MEDIUM)>},
    {5, ITEM_WITCH_WAND, AnswerWith<Speak(WITCH_LABEL, 72, SHOWN_SHORT)>},
    {6, ITEM_WITCH_WAND, AnswerWith<Line(73, SHOWN_MEDIUM)>},
    {8, ITEM_WITCH_WAND, AnswerWith<Line(74, SHOWN_LONGER)>},
    {10, ITEM_WITCH_WAND, AnswerWith<Line(75, SHOWN_SHORT)>},
    {5, ITEM_COMB, AnswerWith<Speak(WITCH_LABEL, 76, SHOWN_LONG)>},
    {8, ITEM_COMB, AnswerWith<Speak(ASSISTANT_LABEL, 77, SHOWN_SHORT)>},
    {10, ITEM_COMB, ItemSteps<COMB_ON_THE_CARPET, TradedFor<ITEM_MOUSE>>},   // the carpet keeps no state
    {5, ITEM_MOUSE, AnswerWith<Speak(WITCH_LABEL, 80, SHOWN_SHORT)>},
    {8, ITEM_MOUSE, AnswerWith<Speak(ASSISTANT_LABEL, 81, SHOWN_MEDIUM)>},
    {8, ITEM_COBRA, AnswerWith<Speak(ASSISTANT_LABEL, 82, SHOWN_SHORT)>},
    {5, ITEM_COBRA, ItemSteps<COBRA_FOR_THE_WITCH, Sets<BALL, 3>>},
    {5, ITEM_PIRANHA, AnswerWith<Speak(WITCH_LABEL, 85, SHOWN_SHORT)>},
    {8, ITEM_PIRANHA, ItemSteps<PIRANHA_ON_THE_BOX, Sets<MAGIC_BOX, 2>>},
    {6, ITEM_PIRANHA, ItemSteps<PIRANHA_ON_THE_BOX, Sets<MAGIC_BOX, 2>>},
    {5, ITEM_DUCK, ItemSteps<DUCK_FOR_THE_WITCH, Sets<WANDS, 3, ITEM_WITCH_WAND>>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);

}  // namespace witch

// ================================================================ screen 35: the pond dock

namespace pond {

// Some values last just from the line that announces a jump to the step that moves the hero: 3 for
// STONES, 2 for PLATFORM, and 2, 4 and 7 for TRAP. Looks treat them as nothing to see.
enum Entry : int {
    DUCK = 178,       // 2: the cartoon-duck talk; 3: taken
    STONES = 179,     // 2: the contraption on them; 3: jumping onto it
    COBRA = 180,      // 2, 3: the talk; 4: in a trance; 5, 6: being caught; 7: taken
    PLATFORM = 181,   // 2: jumping back onto it
    PIRANHAS = 182,   // 2: one caught
    REEDS = 183,      // 2: one cut; 3: taken
    TRAP = 184,       // 3: unscrewed; 5: the squirrel agreed; 6: taken; 2, 4, 7: jumping to the shore
};

constexpr int DUCK_TAKEN = 3, COBRA_TAKEN = 7;

// Where the hero is (screenStep).
constexpr int16_t ON_THE_DOCK = 0, ON_THE_CONTRAPTION = 1, ON_THE_SHORE = 2;
constexpr int DOCK = Standing(ON_THE_DOCK), CONTRAPTION = Standing(ON_THE_CONTRAPTION), SHORE = Standing(ON_THE_SHORE);
constexpr int ACROSS = CONTRAPTION | SHORE, ELSEWHERE = ~(DOCK | CONTRAPTION | SHORE);

constexpr int DUCK_LABEL = 8, HERO_LABEL = 9, COBRA_LABEL = 22, SQUIRREL_LABEL = 51, PIRANHA_LABEL = 68;

// The moves: each jump's second run puts the hero where he jumped to.
void MoveHero(const ScriptRun& run, int16_t position, Point place) {
    Position() = position;
    steps::MoveHero(place);
    RedrawLocation(run);
}
void OntoTheContraption(const ScriptRun& run) { MoveHero(run, ON_THE_CONTRAPTION, {80, 112}); }
void OntoTheDock(const ScriptRun& run) { MoveHero(run, ON_THE_DOCK, {160, 60}); }
void OntoTheShore(const ScriptRun& run) { MoveHero(run, ON_THE_SHORE, {66, 230}); }

// ---------------------------------------------------------------- mode 0

constexpr Reply HERO_LOOKS[] = {Line(0, SHOWN_MEDIUM), Line(1, SHOWN_LONG), Line(2, SHOWN_SHORT)};

constexpr Reply DUCK_LOOKS[] = {LineBack(3, SHOWN_MEDIUM, 1, 1), Line(3, SHOWN_MEDIUM)};
constexpr Step DUCK_USES[] = {
    Asks(0, 1, {4, {5, 6, 7}, 3,
                {Speak(DUCK_LABEL, 10, SHOWN_LONG), Speak(DUCK_LABEL, 11, SHOWN_MEDIUM),
                 SpeakThen(DUCK_LABEL, 12, SHOWN_LONG, 2)}}),   // it admires a cartoon duck
    Says(2, 2, SpeakBack(HERO_LABEL, 13, SHOWN_SHORT, 1)),
};

constexpr Reply STONES_LOOKS[] = {LineBack(14, SHOWN_MEDIUM, 1, 1), Line(14, SHOWN_MEDIUM), Line(15, SHOWN_LONG)};
constexpr PlaceRow STONES_USES[] = {
    {ANYWHERE, Says(0, 1, Speak(HERO_LABEL, 16, SHOWN_LONG))},   // too slimy
    {CONTRAPTION, Says(2, 2, Line(18, SHOWN_LONG))},             // on it already
    {DOCK | SHORE, Says(2, 2, LineThen(17, SHOWN_LONG, 3))},     // the jump onto it
    {ANYWHERE, Says(3, 3, Then(Silently(2), OntoTheContraption))},
};

constexpr Reply COBRA_LOOKS[] = {LineBack(19, SHOWN_MEDIUM, 1, 1), Line(19, SHOWN_MEDIUM), NO_REPLY, NO_REPLY,
                                 Line(20, SHOWN_SHORT), NO_REPLY, NO_REPLY, Line(21, SHOWN_SHORT)};
constexpr Step COBRA_USES[] = {
    Says(0, 1, SpeakThen(HERO_LABEL, 23, SHOWN_SHORT, 2)),
    Says(2, 2, SpeakThen(COBRA_LABEL, 24, SHOWN_LONG, 3)),   // snakes do not talk
    Says(3, 3, SpeakBack(HERO_LABEL, 25, SHOWN_MEDIUM, 1)),
    Says(4, 4, LineThen(26, SHOWN_LONG, 5, 1)),              // seized by the head
    Says(5, 5, LineThen(27, SHOWN_LONG, 6, 1)),              // knocked out and pocketed
    HandsOver(6, 6, 7, ITEM_COBRA),
    Says(7, 7, Line(28, SHOWN_LONG)),
};

// The platform, the piranhas and the trap are seen from the dock or from
// across the pond; the first look scores.
constexpr PlaceRow PLATFORM_LOOKS[] = {
    {DOCK, Says(0, 0, LineBack(29, SHOWN_MEDIUM, 1, 1))},   // he stands on it
    {ACROSS, Says(0, 0, LineBack(30, SHOWN_LONG, 1, 1))},
    {DOCK, Says(1, 1, Line(29, SHOWN_MEDIUM))},
    {ACROSS, Says(1, 1, Line(30, SHOWN_LONG))},
    {ELSEWHERE, Says(0, 1, JUST_ENDS)},
};
constexpr PlaceRow PLATFORM_USES[] = {
    {DOCK, Says(0, 1, Line(31, SHOWN_SHORT))},               // on it already
    {CONTRAPTION, Says(0, 1, LineThen(32, SHOWN_MEDIUM, 2))},   // the jump back
    {SHORE, Says(0, 1, Line(33, SHOWN_LONG))},               // too far
    {ELSEWHERE, Says(0, 1, JUST_ENDS)},
    {ANYWHERE, Says(2, 2, Then(Silently(1), OntoTheDock))},
};

constexpr PlaceRow PIRANHAS_LOOKS[] = {
    {DOCK, Says(0, 0, LineBack(34, SHOWN_MEDIUM, 1, 1))},
    {ACROSS, Says(0, 0, LineBack(35, SHOWN_LONG, 1, 1))},   // close up: piranhas
    {DOCK, Says(1, 2, Line(34, SHOWN_MEDIUM))},
    {ACROSS, Says(1, 2, Line(35, SHOWN_LONG))},
    {ELSEWHERE, Says(0, 2, JUST_ENDS)},
};
constexpr Step PIRANHAS_USES[] = {
    Says(0, 1, Line(36, SHOWN_LONG)),     // bare-handed?
    Says(2, 2, Line(37, SHOWN_MEDIUM)),   // one is enough
};

constexpr Reply REEDS_LOOKS[] = {LineBack(38, SHOWN_SHORT, 1, 1), Line(38, SHOWN_SHORT), NO_REPLY,
                                 Line(38, SHOWN_SHORT)};
constexpr Step REEDS_USES[] = {
    Says(0, 1, LineThen(39, SHOWN_MEDIUM, 2, 2)),   // one reed cut
    HandsOver(2, 2, 3, ITEM_REED),
    Says(3, 3, Line(40, SHOWN_SHORT)),
};

constexpr PlaceRow TRAP_LOOKS[] = {
    {DOCK | CONTRAPTION, Says(0, 0, LineBack(41, SHOWN_LONG, 1, 1))},
    {SHORE, Says(0, 0, LineBack(44, SHOWN_LONGER, 1, 1))},   // a screwdriver would open it
    {DOCK | CONTRAPTION, Says(1, 1, Line(41, SHOWN_LONG))},
    {SHORE, Says(1, 1, Line(44, SHOWN_LONGER))},
    {ANYWHERE, Says(3, 3, Line(42, SHOWN_SHORT))},   // opened
    {ANYWHERE, Says(6, 6, Line(43, SHOWN_SHORT))},   // empty
};
// The trap's entry keeps both its progress and a jump to the shore under
// way: 1/2, 3/4 and 6/7.
constexpr PlaceRow TRAP_USES[] = {
    {DOCK, Says(0, 1, Line(45, SHOWN_LONG))},   // too far: the stones first
    {DOCK, Says(3, 3, Line(45, SHOWN_LONG))},
    {DOCK, Says(6, 6, Line(45, SHOWN_LONG))},
    {CONTRAPTION, Says(0, 1, LineThen(46, SHOWN_MEDIUM, 2))},   // the jump to the shore
    {CONTRAPTION, Says(3, 3, LineThen(46, SHOWN_MEDIUM, 4))},
    {CONTRAPTION, Says(6, 6, LineThen(46, SHOWN_MEDIUM, 7))},
    {DOCK | CONTRAPTION, Says(2, 2, Then(Silently(1), OntoTheShore))},
    {DOCK | CONTRAPTION, Says(4, 4, Then(Silently(3), OntoTheShore))},
    {DOCK | CONTRAPTION, Says(7, 7, Then(Silently(6), OntoTheShore))},
    {SHORE, Asks(0, 2, {47, {48, 49, 50}, 3,
                        {Speak(SQUIRREL_LABEL, 52, SHOWN_LONG), Speak(SQUIRREL_LABEL, 53, SHOWN_MEDIUM),
                         Speak(SQUIRREL_LABEL, 54, SHOWN_SHORT)}})},
    {SHORE, Asks(3, 3, {47, {49, 50}, 2,
                        {SpeakThen(SQUIRREL_LABEL, 55, SHOWN_MEDIUM, 5, 2),   // it gladly comes
                         Speak(SQUIRREL_LABEL, 54, SHOWN_SHORT)}})},
    {SHORE, HandsOver(5, 5, 6, ITEM_SQUIRREL)},
    {SHORE, Says(6, 6, Line(56, SHOWN_SHORT))},   // the trap stays
    {ELSEWHERE, Says(LOWEST_VALUE, HIGHEST_VALUE, JUST_ENDS)},
};

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, Object<DUCK, DUCK_LOOKS, DUCK_USES>, 0},
    {3, ObjectByPlace<STONES, STONES_LOOKS, STONES_USES>, 0},
    {4, Object<COBRA, COBRA_LOOKS, COBRA_USES>, 0},
    {5, ObjectByPlace<PLATFORM, PLATFORM_LOOKS, PLATFORM_USES>, 0},
    {6, ObjectByPlace<PIRANHAS, PIRANHAS_LOOKS, PIRANHAS_USES>, 0},
    {7, Object<REEDS, REEDS_LOOKS, REEDS_USES>, 0},
    {8, ObjectByPlace<TRAP, TRAP_LOOKS, TRAP_USES>, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr ItemStepRow REED_ON_THE_DUCK[] = {
    Shows(LineThen(60, SHOWN_LONG, 1, 1)),   // knocked out
    Shows(LineThen(61, SHOWN_LONG, 2, 1)),   // pocketed
};
// The reed stays with the hero.
void DuckKnockedOut(const ScriptRun& run) {
    SetState(run, DUCK, DUCK_TAKEN);
    RedrawLocation(run);
    EndSilentStep();
    GiveItem(ITEM_DUCK);
}

constexpr ItemStepRow CONTRAPTION_ON_THE_STONES[] = {Shows(LineThen(62, SHOWN_LONGER, 1, 2))};

// Only from the left shore.
bool OffTheShore(const ScriptRun&) { return Position() != ON_THE_SHORE; }
constexpr ItemStepRow BROKEN_KNIFE_ON_THE_TRAP[] = {
    Shows(LineThen(65, SHOWN_LONG, 1, 1)),   // a screwdriver
    Shows(LineThen(66, SHOWN_LONG, 2, 1)),   // the squirrel free
};

constexpr ItemStepRow FLUTE_FOR_THE_COBRA[] = {Shows(WithSound(LineThen(67, SHOWN_LONG, 1, 2), SOUND_FLUTE))};

constexpr ItemStepRow BOWL_IN_THE_POND[] = {Shows(LineThen(70, SHOWN_LONG, 1, 2))};

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_JUNGLE_KNIFE, WhileBelow<COBRA, COBRA_TAKEN, AnswerWith<Line(57, SHOWN_MEDIUM)>>},   // needed alive
    {4, ITEM_BROKEN_KNIFE, WhileBelow<COBRA, COBRA_TAKEN, AnswerWith<Line(57, SHOWN_MEDIUM)>>},
    {6, ITEM_JUNGLE_KNIFE, AnswerWith<Line(58, SHOWN_LONG)>},
    {6, ITEM_BROKEN_KNIFE, AnswerWith<Line(58, SHOWN_LONG)>},
    {4, ITEM_REED, AnswerWith<Line(59, SHOWN_LONG)>},
    {2, ITEM_REED, WhileBelow<DUCK, DUCK_TAKEN, ItemSteps<REED_ON_THE_DUCK, DuckKnockedOut>>},
    {3, ITEM_WOODEN_CONTRAPTION, ItemSteps<CONTRAPTION_ON_THE_STONES, Sets<STONES, 2>>},
    {8, ITEM_JUNGLE_KNIFE, AnswerWith<Line(63, SHOWN_LONG)>},   // too pointed
    {8, ITEM_BROKEN_KNIFE,
     Unless<OffTheShore, Line(64, SHOWN_SHORT), ItemSteps<BROKEN_KNIFE_ON_THE_TRAP, Sets<TRAP, 3>>>},
    {4, ITEM_FLUTE, ItemSteps<FLUTE_FOR_THE_COBRA, Sets<COBRA, 4>>},
    {6, ITEM_FLUTE, AnswerWith<WithSound(Speak(PIRANHA_LABEL, 69, SHOWN_LONG), SOUND_FLUTE)>},   // the flute kept
    {6, ITEM_GLASS_BOWL, ItemSteps<BOWL_IN_THE_POND, Sets<PIRANHAS, 2, ITEM_PIRANHA>>},
};

constexpr LocationScript SCRIPT = Location(HeroByPlace<HERO_LOOKS>, HOTSPOTS, ITEM_ROWS);

}  // namespace pond

// ================================================================ screen 36: the woods entrance

namespace entrance {

// The three entries depend on each other. KnifeBewitched moves SHEATH and MAN together, and MAN
// gets to 7 only when ELEPHANT stands at 10 or more at the moment the man asks.
enum Entry : int {
    SHEATH = 173,     // 2: caught reaching; 3: a lollipop; 4, 5: handed over; 6: taken
    MAN = 174,        // 2, 3 and 5, 6: showing off; 4: the lollipop; 7: hailed king; 8, 9: the gift; 10: given
    ELEPHANT = 175,   // 4: the bow cut; 6: refused; 10: granted; 11: fled
};

constexpr int LOLLIPOP = 3, BOW_CUT = 4, FAVOUR_GRANTED = 10, ELEPHANT_FLED = 11;
constexpr int MAN_LABEL = 5, HERO_LABEL = 6, ELEPHANT_LABEL = 20;

// ---------------------------------------------------------------- mode 0

constexpr Reply SHEATH_LOOKS[] = {LineBack(1, SHOWN_LONG, 1, 1), Line(1, SHOWN_LONG), NO_REPLY,
                                  Line(2, SHOWN_MEDIUM),   // a lollipop in it
                                  NO_REPLY, NO_REPLY, Line(3, SHOWN_SHORT)};
constexpr Step SHEATH_USES[] = {
    Says(0, 1, LineThen(4, SHOWN_LONG, 2)),                   // about to snatch the knife
    Says(2, 2, SpeakBack(MAN_LABEL, 7, SHOWN_LONG, 1)),       // he forbids it
    Says(3, 3, SpeakThen(HERO_LABEL, 8, SHOWN_LONG, 4, 1)),   // the lollipop asked for
    Says(4, 4, SpeakThen(MAN_LABEL, 9, SHOWN_LONG, 5, 1)),
    HandsOver(5, 5, 6, ITEM_LOLLIPOP),
    Says(6, 6, Line(10, SHOWN_SHORT)),
};

constexpr Reply MAN_LOOKS[] = {
    LineBack(11, SHOWN_LONG, 1, 1), Line(11, SHOWN_LONG), NO_REPLY, NO_REPLY,
    Line(11, SHOWN_LONG),                                   // 4: with his lollipop
    NO_REPLY, NO_REPLY, Line(12, SHOWN_MEDIUM),             // 7: hailed king
    NO_REPLY, NO_REPLY, Line(12, SHOWN_MEDIUM),             // 10: without his comb
};

// Who is king, as the elephant answers it by its own progress: it only hums
// while its trunk is tied, names another king until it has granted the
// favour, and then hails the man.
constexpr RangeReply WHO_IS_KING[] = {
    {LOWEST_VALUE, 1, AlsoSetting(Speak(ELEPHANT_LABEL, 21, SHOWN_SHORT), MAN, 4)},
    {2, FAVOUR_GRANTED - 1, AlsoSetting(Speak(ELEPHANT_LABEL, 22, SHOWN_MEDIUM), MAN, 4)},
    {FAVOUR_GRANTED, HIGHEST_VALUE, AlsoSetting(SpeakBack(ELEPHANT_LABEL, 23, SHOWN_MEDIUM, KEEP, 1), MAN, 7)},
};
void TheElephantSaysWhoIsKing(const ScriptRun& run) { ReplyInRange(run, ELEPHANT, WHO_IS_KING); }

constexpr Step MAN_USES[] = {
    Asks(0, 1, {13, {14, 15, 16, 17}, 4,
                {SpeakThen(MAN_LABEL, 18, SHOWN_LONG, 2),   // he commands the animals
                 Speak(MAN_LABEL, 27, SHOWN_MEDIUM), Speak(MAN_LABEL, 28, SHOWN_MEDIUM),
                 Speak(MAN_LABEL, 29, SHOWN_MEDIUM)}}),
    Says(2, 2, SpeakThen(MAN_LABEL, 19, SHOWN_MEDIUM, 3)),   // who is king?
    Says(3, 3, SpeakBack(ELEPHANT_LABEL, 21, SHOWN_SHORT, 1)),
    // The knife is a lollipop: no more asking about his weapon.
    Asks(4, 4, {13, {14, 16, 17}, 3,
                {SpeakThen(MAN_LABEL, 18, SHOWN_LONG, 5), Speak(MAN_LABEL, 28, SHOWN_MEDIUM),
                 Speak(MAN_LABEL, 29, SHOWN_MEDIUM)}}),
    Says(5, 5, SpeakThen(MAN_LABEL, 19, SHOWN_MEDIUM, 6)),
    Says(6, 6, Then(Silently(), TheElephantSaysWhoIsKing)),
    Says(7, 7, SpeakThen(HERO_LABEL, 24, SHOWN_LONGER, 8, 1)),   // a gift asked for
    Says(8, 8, SpeakThen(MAN_LABEL, 25, SHOWN_MEDIUM, 9, 1)),    // his comb
    HandsOver(9, 9, 10, ITEM_COMB),
    Says(10, 10, Speak(MAN_LABEL, 26, SHOWN_LONG)),
};

constexpr Reply ELEPHANT_LOOKS[] = {
    LineBack(30, SHOWN_MEDIUM, 1, 1), Line(30, SHOWN_MEDIUM), NO_REPLY, NO_REPLY,
    Line(31, SHOWN_MEDIUM),                                 // 4: it can talk at last
    NO_REPLY, Line(31, SHOWN_MEDIUM),                       // 6: refused
    NO_REPLY, NO_REPLY, NO_REPLY, Line(31, SHOWN_MEDIUM),   // 10: granted
};

// The talk once its trunk is free: the monkey, the man, and (until it has
// given in) the favour, which moves the entry on to `asked`.
constexpr Reply THE_FAVOUR_AGAIN = SpeakThen(HERO_LABEL, 40, SHOWN_LONG, 7, 1);
constexpr Question TheFavour(Reply asked) {
    return {34, {35, 36, 37}, 3,
            {Speak(ELEPHANT_LABEL, 38, SHOWN_LONG), Speak(ELEPHANT_LABEL, 39, SHOWN_MEDIUM), asked}};
}
// Once granted the favour is no longer offered; an answer past the two
// shown is still taken as the favour asked again.
constexpr Question ONCE_GRANTED = {34, {35, 36}, 2, {}};
constexpr Reply ONCE_GRANTED_REPLIES[] = {Speak(ELEPHANT_LABEL, 38, SHOWN_LONG), Speak(ELEPHANT_LABEL, 39, SHOWN_MEDIUM),
                                          THE_FAVOUR_AGAIN};
void AskTheGrantedElephant(const ScriptRun& run) {
    SayAnswer(run, ELEPHANT, Ask(run, ONCE_GRANTED), ONCE_GRANTED_REPLIES);
}

constexpr Step ELEPHANT_USES[] = {
    Says(0, 1, SpeakThen(HERO_LABEL, 32, SHOWN_MEDIUM, 2)),   // greeted
    Says(2, 2, SpeakThen(ELEPHANT_LABEL, 21, SHOWN_SHORT, 3)),
    Says(3, 3, SpeakBack(HERO_LABEL, 33, SHOWN_MEDIUM, 1)),
    Asks(4, 4, TheFavour(SpeakThen(HERO_LABEL, 40, SHOWN_LONG, 5, 1))),
    Says(5, 5, SpeakBack(ELEPHANT_LABEL, 41, SHOWN_MEDIUM, 6, 1)),   // no: it would go to his head
    Asks(6, 6, TheFavour(THE_FAVOUR_AGAIN)),
    Says(7, 7, SpeakThen(ELEPHANT_LABEL, 42, SHOWN_SHORT, 8, 1)),
    Says(8, 8, SpeakThen(HERO_LABEL, 43, SHOWN_LONG, 9, 1)),          // he pleads for the man
    Says(9, 9, SpeakBack(ELEPHANT_LABEL, 44, SHOWN_SHORT, FAVOUR_GRANTED, 1)),
    Says(FAVOUR_GRANTED, FAVOUR_GRANTED, Then(Silently(), AskTheGrantedElephant)),
};

// The way in (hotspot 2, inside the elephant's rectangle) is there only once
// the elephant has fled; before that a tap there is the elephant's.
constexpr LocationHotspot HOTSPOTS_ELEPHANT_THERE[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {3, Object<SHEATH, SHEATH_LOOKS, SHEATH_USES>, 0},
    {4, Object<MAN, MAN_LOOKS, MAN_USES>, 0},
    {5, Object<ELEPHANT, ELEPHANT_LOOKS, ELEPHANT_USES>, 0},
    {6, Plain, 0},
    {7, Plain, 0},
};
constexpr LocationHotspot HOTSPOTS_WAY_OPEN[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, nullptr, SCREEN_WOODS_MIDDLE},
    {3, Object<SHEATH, SHEATH_LOOKS, SHEATH_USES>, 0},
    {4, Object<MAN, MAN_LOOKS, MAN_USES>, 0},
    {5, Object<ELEPHANT, ELEPHANT_LOOKS, ELEPHANT_USES>, 0},
    {6, Plain, 0},
    {7, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

// Once is enough: after the lollipop the wand is only refused.
bool KnifeBewitchedOnce(const ScriptRun& run) { return State(run, SHEATH) >= LOLLIPOP; }
constexpr ItemStepRow WAND_ON_THE_SHEATH[] = {
    Shows(LineThen(49, SHOWN_MEDIUM, 1, 1)),                                 // the wand points
    Shows(WithSound(LineThen(51, SHOWN_SHORT, 2, 1), SOUND_SPELL_KNIFE)),   // the magic words
    Shows(LineThen(52, SHOWN_MEDIUM, 3, 1)),                                 // a lollipop
};
// The wand stays with the hero.
void KnifeBewitched(const ScriptRun& run) {
    SetState(run, SHEATH, LOLLIPOP);
    SetState(run, MAN, 4);
    RedrawLocation(run);
    EndSilentStep();
}

constexpr ItemStepRow KNIFE_ON_THE_ROCK[] = {Shows(LineThen(55, SHOWN_LONGER, 1, 1))};   // the tip breaks off

// Only while the bow is on its trunk.
constexpr ItemStepRow KNIFE_ON_THE_BOW[] = {Shows(LineThen(57, SHOWN_MEDIUM, 1, 1))};
// The knife stays with the hero.
void BowCut(const ScriptRun& run) {
    SetState(run, ELEPHANT, BOW_CUT);
    RedrawLocation(run);
    EndSilentStep();
}

constexpr ItemStepRow MOUSE_FOR_THE_ELEPHANT[] = {
    Shows(LineThen(58, SHOWN_LONG, 1, 1)),
    Shows(SpeakThen(ELEPHANT_LABEL, 59, SHOWN_SHORT, 2, 1)),   // panic
    Shows(LineThen(60, SHOWN_MEDIUM, 3, 1)),                   // it flees
};
void ElephantFled(const ScriptRun& run) {
    SetState(run, ENTRY_ELEPHANT_GONE, 1);
    SetState(run, ELEPHANT, ELEPHANT_FLED);
    EndItemSequence(run);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {3, ITEM_WITCH_WAND,
     Unless<KnifeBewitchedOnce, Line(50, SHOWN_LONG), ItemSteps<WAND_ON_THE_SHEATH, KnifeBewitched>>},
    {4, ITEM_WITCH_WAND, AnswerWith<Speak(MAN_LABEL, 53, SHOWN_MEDIUM)>},
    {5, ITEM_WITCH_WAND, AnswerWith<Line(54, SHOWN_MEDIUM)>},
    {6, ITEM_JUNGLE_KNIFE, ItemSteps<KNIFE_ON_THE_ROCK, TradedFor<ITEM_BROKEN_KNIFE>>},
    {6, ITEM_BROKEN_KNIFE, AnswerWith<Line(56, SHOWN_SHORT)>},
    {5, ITEM_JUNGLE_KNIFE, WhileBelow<ELEPHANT, BOW_CUT, ItemSteps<KNIFE_ON_THE_BOW, BowCut>>},
    {5, ITEM_BROKEN_KNIFE, WhileBelow<ELEPHANT, BOW_CUT, ItemSteps<KNIFE_ON_THE_BOW, BowCut>>},
    {5, ITEM_MOUSE, ItemSteps<MOUSE_FOR_THE_ELEPHANT, ElephantFled>},
    {7, ITEM_FLINTS, AnswerWith<Line(61, SHOWN_LONG)>},   // caught setting fire to the woods
};

constexpr LocationScript SCRIPT_ELEPHANT_THERE = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS_ELEPHANT_THERE, ITEM_ROWS);
constexpr LocationScript SCRIPT_WAY_OPEN = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS_WAY_OPEN, ITEM_ROWS);

// The choice is made from the entry on every call, so once ElephantFled has stored 11 the next
// call works with the table that contains the way in. Nothing else has to be switched.
const LocationScript& Script(const ScriptRun& run) {
    return State(run, ELEPHANT) >= ELEPHANT_FLED ? SCRIPT_WAY_OPEN : SCRIPT_ELEPHANT_THERE;
}

}  // namespace entrance

// ================================================================ screen 37: the middle of the woods

namespace middle {

// LADDER records just the look. Whether the hero is on the ladder is kept in screenStep, so
// climbing leaves this entry alone.
enum Entry : int {
    WELL = 185,         // 2: pulling; 3: the knot; 4: untied; 5: the rope taken
    WOOD = 186,         // 2: about to take some; 3: cut and taken
    TREE_HOUSE = 187,   // 2: about to butt the hatch; 3: opened by the squirrel
    LADDER = 188,
};

constexpr int ROPE_TAKEN = 5;

constexpr int16_t ON_THE_GROUND = 0, ON_THE_LADDER = 1;
constexpr int GROUND = Standing(ON_THE_GROUND), UP_THE_LADDER = Standing(ON_THE_LADDER);
constexpr int ELSEWHERE = ~(GROUND | UP_THE_LADDER);

constexpr int HERO_LABEL = 54, SQUIRREL_LABEL = 56;

void ClimbUp(const ScriptRun&) {
    Position() = ON_THE_LADDER;
    steps::MoveHero({61, 101});
}
void JumpDown(const ScriptRun&) {
    Position() = ON_THE_GROUND;
    steps::MoveHero({112, 198});
}

// ---------------------------------------------------------------- mode 0

constexpr Reply HERO_LOOKS[] = {Line(0, SHOWN_SHORT), Line(1, SHOWN_MEDIUM)};

constexpr Reply WELL_LOOKS[] = {LineBack(2, SHOWN_LONG, 1, 1), Line(2, SHOWN_LONG), NO_REPLY, NO_REPLY, NO_REPLY,
                                Line(3, SHOWN_SHORT)};   // no rope now
constexpr Step WELL_USES[] = {
    Asks(0, 1, {4, {5, 6, 7}, 3, {Line(8, SHOWN_SHORT), LineThen(9, SHOWN_SHORT, 2), Line(10, SHOWN_MEDIUM)}}),
    // Pulling the rope.
    Asks(2, 2, {11, {12, 13, 7}, 3,
                {LineBack(14, SHOWN_MEDIUM, 1), LineBack(15, SHOWN_SHORT, 1), LineThen(16, SHOWN_MEDIUM, 3)}}),
    // Trying the knot: untying it is three points.
    Asks(3, 3, {17, {18, 19, 20}, 3,
                {LineBack(21, SHOWN_MEDIUM, 1), LineThen(22, SHOWN_LONG, 4, 3), LineBack(23, SHOWN_LONG, 1)}}),
    HandsOver(4, 4, ROPE_TAKEN, ITEM_ROPE),
    Says(ROPE_TAKEN, ROPE_TAKEN, Line(24, SHOWN_LONG)),
};

constexpr Reply WOOD_LOOKS[] = {LineBack(25, SHOWN_LONGER, 1, 1), Line(25, SHOWN_LONGER), NO_REPLY,
                                Line(26, SHOWN_SHORT)};
constexpr Step WOOD_USES[] = {
    Says(0, 1, LineThen(27, SHOWN_MEDIUM, 2)),   // about to take some
    Says(2, 2, LineBack(28, SHOWN_LONG, 1)),     // stuck together: a saw is needed
    Says(3, 3, Line(29, SHOWN_SHORT)),
};

constexpr Reply TREE_HOUSE_LOOKS[] = {LineBack(30, SHOWN_LONGER, 1, 1), Line(30, SHOWN_LONGER), NO_REPLY,
                                      Line(31, SHOWN_LONGER)};
constexpr PlaceRow TREE_HOUSE_USES[] = {
    {GROUND, Says(0, 1, Line(32, SHOWN_MEDIUM))},   // climb the ladder first
    {UP_THE_LADDER,
     Asks(0, 1, {33, {34, 35, 36}, 3, {Line(37, SHOWN_LONG), Line(38, SHOWN_LONG), LineThen(39, SHOWN_SHORT, 2)}})},
    {ELSEWHERE, Says(0, 1, JUST_ENDS)},
    {ANYWHERE, Says(2, 2, SoundAfter(Hurting(LineBack(40, SHOWN_LONG, 1)), SOUND_PAIN))},   // the hatch butted
    {ANYWHERE, Says(3, 3, Line(41, SHOWN_LONG))},                                  // bad memories
};

constexpr Reply LADDER_LOOKS[] = {LineBack(42, SHOWN_LONG, 1, 1), Line(42, SHOWN_LONG)};
constexpr PlaceRow LADDER_USES[] = {
    {GROUND, Says(0, 1, Then(Line(43, SHOWN_LONG), ClimbUp))},
    {UP_THE_LADDER, Says(0, 1, Then(Line(44, SHOWN_SHORT), JumpDown))},
    {ELSEWHERE, Says(0, 1, JUST_ENDS)},
};

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_WOODS_ENTRANCE},
    {2, Object<WELL, WELL_LOOKS, WELL_USES>, 0},
    {3, Object<WOOD, WOOD_LOOKS, WOOD_USES>, 0},
    {4, ObjectByPlace<TREE_HOUSE, TREE_HOUSE_LOOKS, TREE_HOUSE_USES>, 0},
    {5, ObjectByPlace<LADDER, LADDER_LOOKS, LADDER_USES>, 0},
    {6, Plain, 0},
    {7, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr ItemStepRow SAW_ON_THE_WOOD[] = {Shows(LineThen(51, SHOWN_LONG, 1, 2))};

// The hatch is reached only from the rope ladder.
bool OffTheLadder(const ScriptRun&) { return Position() != ON_THE_LADDER; }
constexpr Reply CLIMB_FIRST = Line(52, SHOWN_MEDIUM);

constexpr ItemStepRow SQUIRREL_AT_THE_HATCH[] = {
    Shows(SpeakThen(HERO_LABEL, 55, SHOWN_MEDIUM, 1, 1)),
    Shows(SpeakThen(SQUIRREL_LABEL, 57, SHOWN_LONG, 2, 1)),   // walnut wood: gladly
    Shows(LineThen(58, SHOWN_LONG, 3, 1)),
    Shows(LineThen(59, SHOWN_LONG, 4, 1)),                                 // the green crystal seen
    Shows(WithSound(LineThen(60, SHOWN_LONG, 5, 1), SOUND_LAUGHTER)),
    Shows(LineThen(61, SHOWN_MEDIUM, 6, 1)),                               // hidden
};
// The green crystal: the squirrel leaves quietly, and the story screen
// carries on; its chain brings the hero back here and ends the item use.
void HatchOpened(const ScriptRun& run) {
    scriptHost.removeHeldItemQuiet();
    SetState(run, TREE_HOUSE, 3);
    gameStatus.chapter = CHAPTER_GREEN_CRYSTAL;
    StoryJump(run, SCREEN_SQUIRREL_VIEW);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_JUNGLE_KNIFE, WhileBelow<WELL, ROPE_TAKEN, AnswerWith<Line(49, SHOWN_LONG)>>},   // untie it rather
    {2, ITEM_BROKEN_KNIFE, WhileBelow<WELL, ROPE_TAKEN, AnswerWith<Line(49, SHOWN_LONG)>>},
    {3, ITEM_JUNGLE_KNIFE, AnswerWith<Line(50, SHOWN_LONG)>},   // a saw is needed
    {3, ITEM_BROKEN_KNIFE, AnswerWith<Line(50, SHOWN_LONG)>},
    {3, ITEM_MAGIC_BOX_SAW, ItemSteps<SAW_ON_THE_WOOD, Sets<WOOD, 3, ITEM_STICKS>>},
    {4, ITEM_JUNGLE_KNIFE, Unless<OffTheLadder, CLIMB_FIRST, AnswerWith<Line(53, SHOWN_LONG)>>},
    {4, ITEM_BROKEN_KNIFE, Unless<OffTheLadder, CLIMB_FIRST, AnswerWith<Line(53, SHOWN_LONG)>>},
    {4, ITEM_SQUIRREL, Unless<OffTheLadder, CLIMB_FIRST, ItemSteps<SQUIRREL_AT_THE_HATCH, HatchOpened>>},
};

constexpr LocationScript SCRIPT = Location(HeroByPlace<HERO_LOOKS>, HOTSPOTS, ITEM_ROWS);

}  // namespace middle

}  // namespace

// The four functions from here on pack their arguments into a ScriptRun and hand it, with the
// screen's table, to the common template. They hold no state of their own: progress lives in the
// entries and in gameStatus, so they can be called afresh for every step.
void WitchHouseScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(witch::SCRIPT, RunOf(screen, arg, window, dc));
}

void PondDockScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(pond::SCRIPT, RunOf(screen, arg, window, dc));
}

// The run is built first and kept in a variable because two calls need it: Script reads the
// elephant's entry through it to choose the table, and the template then works on the same run.
void WoodsEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    RunLocationTemplate(entrance::Script(run), run);
}

// One table is enough here, as the handlers themselves tell the ground from the ladder by the
// position.
void WoodsMiddleScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(middle::SCRIPT, RunOf(screen, arg, window, dc));
}
