// Inside the mansion, the library, inside the temple and the temple front.
//
// The mansion: the bowl empties the bathtub of its small key, the key opens
// the bedside table with the brother's letter, the horseshoe opens the chest
// with the red crystal (chapter 6 and the shield screen), and the bed gives
// its sheet. The library: the quill inked, the roof tile outlined on the
// librarian's paper, the sketch traded for his crowbar once the portrait has
// been seen close up from a pile of books; screenStep is 1 while the hero
// stands on the books, else 0. The temple: the holy water, the candles that
// boil the vinegar solution into acid, and the sleeping man's belt. Before
// the temple: the priest tied up with the belt so that his box opens, the
// vinegar-wine in it, and the old lady's lunch swapped for the sheet.
//
// Every object is its tables: what Look says by the object's entry (row k
// for value k), what Use does by ranges of it, and the item rows by the
// step of the item use. The hotspot rectangles and the player starts come
// from content/hotspots.h through EnterScreen; the picture layers are in
// engine/screen_picture_table.cpp.
#include <cstdint>
#include <iterator>

#include "core/item_ids.h"
#include "core/records.h"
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
using steps::Asks;
using steps::HandsOver;
using steps::ItemStep;
using steps::ItemStepRow;
using steps::ItemSteps;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::Location;
using steps::LookBy;
using steps::LOWEST_VALUE;
using steps::MoveHero;
using steps::NO_REPLY;
using steps::NothingWithTheItem;
using steps::Object;
using steps::Plain;
using steps::PlainObject;
using steps::Position;
using steps::Question;
using steps::RangeReply;
using steps::Reply;
using steps::RunOf;
using steps::Say;
using steps::SayByPlace;
using steps::Says;
using steps::Sets;
using steps::SetState;
using steps::Shows;
using steps::Silently;
using steps::Speak;
using steps::SpeakBack;
using steps::SpeakThen;
using steps::State;
using steps::Step;
using steps::Then;
using steps::UsualHero;

// The reply whose range holds another object's entry, said as the object's
// own; false, having done nothing, when there is none.
template <int N>
bool ReplyWhile(const ScriptRun& run, int entry, int other, const RangeReply (&rows)[N]) {
    const int16_t value = State(run, other);
    for (const RangeReply& row : rows) {
        if (value < row.from || value > row.to) continue;
        Say(run, entry, row.reply);
        return true;
    }
    return false;
}

// ================================================================ screen 23: inside the mansion

namespace mansion {

// Each name is the number of the entry handed to State and SetState, and the remarks give the
// values stored there. The Use handlers of this screen treat 0 and 1 alike as not yet solved, so a
// new stage has to start from 2.
enum Entry : int {
    TUB = 107,     // 2: emptied, the key taken
    TABLE = 108,   // 2: unlocked; 3..7: the letter being read; 8: read
    CHEST = 109,   // 2: opened; 3: the crystal found; 4: empty
    BED = 110,     // 2: the sheet taken (given at the next run); 3: given
    RUG = 111,
};

// The label is set per namespace: 24 here and in the library, 34 in the temple, 9 before the
// temple. A spoken line moved to another screen takes that screen's value with it.
constexpr int HERO_LABEL = 24;

// ---------------------------------------------------------------- mode 0

constexpr Reply TUB_LOOKS[] = {LineBack(1, SHOWN_LONG, 1, 1), Line(1, SHOWN_LONG), Line(2, SHOWN_SHORT)};
constexpr Step TUB_USES[] = {
    Asks(0, 1, {3, {4, 5}, 2, {Line(6, SHOWN_LONG), Line(7, SHOWN_LONGER)}}),   // dive in, look in
    Says(2, 2, Line(8, SHOWN_MEDIUM)),                                          // the key is taken
};

constexpr Reply TABLE_LOOKS[] = {
    LineBack(9, SHOWN_SHORT, 1, 1), Line(9, SHOWN_SHORT), Line(10, SHOWN_SHORT),   // locked, unlocked
    NO_REPLY, NO_REPLY, NO_REPLY, NO_REPLY, NO_REPLY,                          // the letter being read
    Line(11, SHOWN_MEDIUM),                                                    // read
};
// The letter taken out and read, a line a run, then what the hero makes of it.
constexpr Step TABLE_USES[] = {
    Asks(0, 1, {12, {13, 14, 15}, 3, {Line(16, SHOWN_SHORT), Line(17, SHOWN_SHORT), Line(18, SHOWN_LONG)}}),
    Says(2, 2, LineThen(19, SHOWN_SHORT, 3, 1)),
    Says(3, 3, LineThen(20, SHOWN_MEDIUM, 4, 1)),
    Says(4, 4, LineThen(21, SHOWN_SHORT, 5, 1)),
    Says(5, 5, LineThen(22, SHOWN_LONGER, 6, 1)),
    Says(6, 6, LineThen(23, SHOWN_SHORT, 7, 1)),
    Says(7, 7, SpeakBack(HERO_LABEL, 25, SHOWN_MEDIUM, 8)),   // the writer is mad
    Says(8, 8, Speak(HERO_LABEL, 26, SHOWN_LONG)),            // not again
};

// The red crystal is the shield's next stone: chapter 6 and the shield screen.
void ToTheShield(const ScriptRun& run) {
    gameStatus.chapter = CHAPTER_RED_CRYSTAL;
    StoryJump(run, SCREEN_SHIELD);
}

constexpr Reply CHEST_LOOKS[] = {LineBack(27, SHOWN_SHORT, 1, 1), Line(27, SHOWN_SHORT), Line(28, SHOWN_LONG), NO_REPLY,
                                 Line(29, SHOWN_BRIEF)};
constexpr Step CHEST_USES[] = {
    Asks(0, 1, {30, {31, 32, 33}, 3, {Line(34, SHOWN_MEDIUM), Line(35, SHOWN_LONG), Line(36, SHOWN_LONG)}}),
    Says(2, 2, LineThen(37, SHOWN_LONG, 3, 3)),   // the crystal found
    Says(3, 3, Then(Silently(4), ToTheShield)),
    Says(4, 4, Line(38, SHOWN_MEDIUM)),
};

constexpr Reply BED_LOOKS[] = {LineBack(39, SHOWN_LONG, 1, 1), Line(39, SHOWN_LONG), NO_REPLY, Line(40, SHOWN_SHORT)};
constexpr Step BED_USES[] = {
    Asks(0, 1, {41, {42, 43, 44, 45}, 4,
                {Speak(HERO_LABEL, 46, SHOWN_LONG), Line(47, SHOWN_MEDIUM), LineThen(48, SHOWN_LONGER, 2, 2),
                 Line(49, SHOWN_LONG)}}),
    HandsOver(2, 2, 3, ITEM_SHEET),
    // Once the sheet is gone its answer is left out.
    Asks(3, 3,
         {41, {42, 43, 45}, 3, {Speak(HERO_LABEL, 46, SHOWN_LONG), Line(47, SHOWN_MEDIUM), Line(49, SHOWN_LONG)}}),
};

constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_MANSION_INSIDE, 6, RUG, 50, SHOWN_SHORT, 51, SHOWN_SHORT},   // rolling on the rug
};

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_MANSION_OUTSIDE},
    {2, Object<TUB, TUB_LOOKS, TUB_USES>, 0},
    {3, Object<TABLE, TABLE_LOOKS, TABLE_USES>, 0},
    {4, Object<CHEST, CHEST_LOOKS, CHEST_USES>, 0},
    {5, Object<BED, BED_LOOKS, BED_USES>, 0},
    {6, Plain<PLAIN_OBJECTS>, 0},
};

// ---------------------------------------------------------------- mode 1

// None of the items asks after the object's entry.
constexpr ItemStepRow BOWL_IN_THE_TUB[] = {
    Shows(LineThen(52, SHOWN_LONG, 1, 1)),     // the tub emptied
    Shows(LineThen(53, SHOWN_SHORT, 2, 1)),    // the bowl thrown away
    Shows(LineThen(54, SHOWN_MEDIUM, 3, 1)),   // the key at the bottom
};

constexpr ItemStepRow KEY_ON_THE_CHEST[] = {Shows(Line(55, SHOWN_SHORT))};

constexpr ItemStepRow KEY_IN_THE_TABLE[] = {Shows(LineThen(56, SHOWN_LONG, 1, 2))};

constexpr ItemStepRow HORSESHOE_IN_THE_CHEST[] = {
    Shows(LineThen(57, SHOWN_LONG, 1, 1)),   // tried on the lock
    Shows(LineThen(58, SHOWN_LONG, 2, 1)),   // it fits
};

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_EMPTY_BOWL, ItemSteps<BOWL_IN_THE_TUB, Sets<TUB, 2, ITEM_SMALL_KEY>>},
    {4, ITEM_SMALL_KEY, ItemSteps<KEY_ON_THE_CHEST>},
    {3, ITEM_SMALL_KEY, ItemSteps<KEY_IN_THE_TABLE, Sets<TABLE, 2>>},
    {4, ITEM_HORSESHOE, ItemSteps<HORSESHOE_IN_THE_CHEST, Sets<CHEST, 2>>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_BRIEF>, HOTSPOTS, ITEM_ROWS);

}  // namespace mansion

// ================================================================ screen 24: the library

namespace library {

// The value 1 does not mean the same everywhere here: for PAINTING it records that the cut-scene
// was shown, for BOOKS that the pile is in place. Crowbar and Books depend on these two readings,
// so they must not be folded into a general "looked at" value.
enum Entry : int {
    QUILL = 99,       // 2: to be given; 3: taken; 4: inked
    PAPER = 100,      // 2: the tile on it; 3: outlined; 4: to be given; 5: taken; 6: given to the librarian
    INK = 101,        // 2, 3: his reply pending
    CROWBAR = 102,    // 2..4: the price being agreed; 5: traded; 6: taken
    LIBRARIAN = 103,  // 2..6: a second line pending
    PAINTING = 104,   // 2: the close look just taken; 1: the cut-scene shown
    BOOKS = 105,      // 1: put under the painting
    SHELF = 106,      // 2..6: the books being chosen; 7: chosen; 8: taken
};

constexpr int HERO_LABEL = 24;
constexpr int LIBRARIAN_LABEL = 25;
constexpr int16_t SKETCH_GIVEN = 6;
constexpr int CLOSE_LOOK_POINTS = 12;

// Where the hero stands (Position): on the floor or on the pile of books.
constexpr int16_t ON_FLOOR = 0, ON_BOOKS = 1;
constexpr Point FLOOR_PLACE = {96, 137};
constexpr Point BOOKS_PLACE = {167, 91};

constexpr Reply HERO_LOOKS[] = {Line(0, SHOWN_LONG), Line(1, SHOWN_LONG)};   // on the floor, on the books

void Hero(const ScriptRun& run, int) {
    if (Looking())
        SayByPlace(run, 0, HERO_LOOKS);
    else
        LookOrUseHero(run, 0, SHOWN_LONG);
}

// ---------------------------------------------------------------- mode 0

constexpr Reply QUILL_LOOKS[] = {LineBack(2, SHOWN_SHORT, 1, 1), Line(2, SHOWN_SHORT)};
constexpr Step QUILL_USES[] = {
    Asks(0, 1, {3, {4, 5}, 2, {LineThen(6, SHOWN_LONG, 2, 2), Line(7, SHOWN_SHORT)}}),
    HandsOver(2, 2, 3, ITEM_QUILL),
};

// Taking the paper: answer 1 by what is on it, answer 2 leaves it.
constexpr Question TakeThePaper(Reply taken) { return {11, {12, 13}, 2, {taken, Line(17, SHOWN_MEDIUM)}}; }

constexpr Reply PAPER_LOOKS[] = {LineBack(8, SHOWN_BRIEF, 1, 1), Line(8, SHOWN_BRIEF), Line(9, SHOWN_MEDIUM),
                                 Line(10, SHOWN_LONG)};
constexpr Step PAPER_USES[] = {
    Asks(0, 1, TakeThePaper(Line(14, SHOWN_LONG))),              // draw something first
    Asks(2, 2, TakeThePaper(Line(15, SHOWN_MEDIUM))),            // draw around the tile first
    Asks(3, 3, TakeThePaper(LineThen(16, SHOWN_LONGER, 4, 2))),  // the masterpiece
    HandsOver(4, 4, 5, ITEM_TILE_SKETCH),
};

constexpr Reply INK_LOOKS[] = {LineBack(18, SHOWN_SHORT, 1, 1), Line(18, SHOWN_SHORT)};
constexpr Step INK_USES[] = {
    Asks(0, 1, {19, {20, 21, 22, 23}, 4,
                {Speak(HERO_LABEL, 26, SHOWN_LONGER), SpeakThen(HERO_LABEL, 27, SHOWN_LONGER, 2),
                 Speak(HERO_LABEL, 29, SHOWN_MEDIUM), LineThen(30, SHOWN_SHORT, 3)}}),
    Says(2, 2, SpeakBack(LIBRARIAN_LABEL, 28, SHOWN_MEDIUM, 1)),   // very mature
    Says(3, 3, SpeakBack(LIBRARIAN_LABEL, 31, SHOWN_MEDIUM, 1)),   // put it down
};

// The price of the crowbar: the outline of a roof tile, and the portrait
// seen. Before the sketch is his he only names a price; after it, by the
// painting's entry.
constexpr Reply ONLY_IN_EXCHANGE = SpeakThen(LIBRARIAN_LABEL, 36, SHOWN_LONGER, 2);
constexpr RangeReply FOR_THE_SKETCH[] = {
    {0, 0, Speak(LIBRARIAN_LABEL, 37, SHOWN_LONG)},            // look at the portrait first
    {1, 1, SpeakThen(LIBRARIAN_LABEL, 38, SHOWN_LONG, 5, 3)},   // traded
};
void CrowbarPrice(const ScriptRun& run) {
    if (State(run, PAPER) < SKETCH_GIVEN)
        Say(run, CROWBAR, ONLY_IN_EXCHANGE);
    else
        ReplyWhile(run, CROWBAR, PAINTING, FOR_THE_SKETCH);
}

constexpr Reply CROWBAR_LOOKS[] = {LineBack(32, SHOWN_SHORT, 1, 1), Line(32, SHOWN_SHORT)};
constexpr Step CROWBAR_USES[] = {
    Asks(0, 1, {33, {34, 35}, 2, {Then(Silently(), CrowbarPrice), Speak(HERO_LABEL, 39, SHOWN_MEDIUM)}}),
    Says(2, 2, SpeakThen(HERO_LABEL, 40, SHOWN_LONG, 3)),
    Says(3, 3, SpeakThen(LIBRARIAN_LABEL, 41, SHOWN_MEDIUM, 4)),
    Says(4, 4, SpeakBack(HERO_LABEL, 42, SHOWN_LONG, 1)),
    HandsOver(5, 5, 6, ITEM_LIBRARIAN_CROWBAR),
};

constexpr Reply LIBRARIAN_LOOKS[] = {LineBack(43, SHOWN_MEDIUM, 1, 1), Line(43, SHOWN_MEDIUM)};
constexpr Step LIBRARIAN_USES[] = {
    Asks(0, 1, {44, {45, 46, 47, 48}, 4,
                {SpeakThen(LIBRARIAN_LABEL, 49, SHOWN_LONGEST, 2), Speak(LIBRARIAN_LABEL, 50, SHOWN_LONG),
                 SpeakThen(LIBRARIAN_LABEL, 51, SHOWN_MEDIUM, 4), SpeakThen(LIBRARIAN_LABEL, 52, SHOWN_LONG, 5)}}),
    Says(2, 2, SpeakThen(HERO_LABEL, 53, SHOWN_LONG, 3)),
    Says(3, 3, SpeakBack(LIBRARIAN_LABEL, 54, SHOWN_SHORT, 1)),
    Says(4, 4, SpeakBack(HERO_LABEL, 55, SHOWN_SHORT, 1)),
    Says(5, 5, SpeakThen(HERO_LABEL, 56, SHOWN_MEDIUM, 6)),
    Says(6, 6, SpeakBack(LIBRARIAN_LABEL, 57, SHOWN_SHORT, 1)),
};

// From the floor the painting is too far away; from the books the close look
// leads to the cut-scene, which scores only the first time.
void ToTheCloseUp(const ScriptRun& run) { StoryJump(run, SCREEN_PAINTING); }

constexpr Step PAINTING_FROM_THE_FLOOR[] = {
    Says(0, 0, Line(58, SHOWN_LONGER)),
    Says(1, 1, Line(59, SHOWN_LONG)),
};
constexpr Step PAINTING_FROM_THE_BOOKS[] = {
    Says(0, 0, LineThen(60, SHOWN_SHORT, 2, CLOSE_LOOK_POINTS)),
    Says(1, 1, LineThen(60, SHOWN_SHORT, 2)),
    Says(2, 2, Then(Silently(1), ToTheCloseUp)),
};
constexpr Reply PAINTING_USES[] = {Speak(HERO_LABEL, 61, SHOWN_LONG), Line(62, SHOWN_MEDIUM)};   // by the place

void Painting(const ScriptRun& run, int) {
    if (!Looking())
        SayByPlace(run, PAINTING, PAINTING_USES);
    else if (Position() == ON_FLOOR)
        Act(run, PAINTING, PAINTING_FROM_THE_FLOOR);
    else if (Position() == ON_BOOKS)
        Act(run, PAINTING, PAINTING_FROM_THE_BOOKS);
}

void OntoTheBooks(const ScriptRun&) {
    MoveHero(BOOKS_PLACE);
    Position() = ON_BOOKS;
}
void DownFromTheBooks(const ScriptRun&) {
    MoveHero(FLOOR_PLACE);
    Position() = ON_FLOOR;
}

constexpr Reply BOOKS_LOOKS[] = {NO_REPLY, Line(63, SHOWN_MEDIUM)};
constexpr Reply CLIMB[] = {Then(Line(64, SHOWN_SHORT), OntoTheBooks), Then(Line(65, SHOWN_SHORT), DownFromTheBooks)};

// The pile is climbed only once it is there.
void Books(const ScriptRun& run, int) {
    if (Looking())
        LookBy(run, BOOKS, BOOKS_LOOKS);
    else if (State(run, BOOKS) != 1)
        ShowRemark(run, REMARK_USELESS_ACTION);
    else
        SayByPlace(run, BOOKS, CLIMB);
}

constexpr Reply SHELF_LOOKS[] = {
    LineBack(66, SHOWN_LONG, 1, 1), Line(66, SHOWN_LONG),
    NO_REPLY, NO_REPLY, NO_REPLY, NO_REPLY, NO_REPLY, NO_REPLY,   // the books being chosen
    Line(66, SHOWN_LONG),                                         // taken
};
// Four titles chosen, a line a run, then the books handed over.
constexpr Step SHELF_USES[] = {
    Asks(0, 1, {67, {68, 69}, 2, {LineThen(71, SHOWN_SHORT, 2, 1), Line(70, SHOWN_MEDIUM)}}),
    Says(2, 2, LineThen(72, SHOWN_LONG, 3, 1)),
    Says(3, 3, LineThen(73, SHOWN_LONG, 4, 1)),
    Says(4, 4, LineThen(74, SHOWN_LONG, 5, 1)),
    Says(5, 5, LineThen(75, SHOWN_LONG, 6, 1)),
    Says(6, 6, SpeakThen(HERO_LABEL, 76, SHOWN_SHORT, 7)),   // great choices
    HandsOver(7, 7, 8, ITEM_BOOKS),
    Says(8, 8, Speak(HERO_LABEL, 77, SHOWN_MEDIUM)),         // no more books
};

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, Object<QUILL, QUILL_LOOKS, QUILL_USES>, 0},
    {3, Object<PAPER, PAPER_LOOKS, PAPER_USES>, 0},
    {4, Object<INK, INK_LOOKS, INK_USES>, 0},
    {5, Object<CROWBAR, CROWBAR_LOOKS, CROWBAR_USES>, 0},
    {6, Object<LIBRARIAN, LIBRARIAN_LOOKS, LIBRARIAN_USES>, 0},
    {7, Painting, 0},
    {8, Books, 0},
    {9, Object<SHELF, SHELF_LOOKS, SHELF_USES>, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr ItemStepRow DRY_QUILL_ON_THE_PAPER[] = {Shows(Line(78, SHOWN_BRIEF))};

constexpr ItemStepRow OUTLINE_ON_THE_PAPER[] = {Shows(LineThen(80, SHOWN_LONG, 1, 3))};

// Drawing needs the tile on the paper; after the outline the quill does
// nothing there.
void InkedQuillOnThePaper(const ScriptRun& run, int hotspot) {
    if (ItemStep() == 0 && State(run, PAPER) < 2)
        ShowScreenLineAndEnd(run, 79, SHOWN_LONG);
    else if (ItemStep() == 0 && State(run, PAPER) > 2)
        NothingWithTheItem();
    else
        ItemSteps<OUTLINE_ON_THE_PAPER, Sets<PAPER, 3>>(run, hotspot);
}

// The tile may be laid on the paper whatever is on it.
constexpr ItemStepRow TILE_ON_THE_PAPER[] = {Shows(LineThen(81, SHOWN_LONG, 1, 3))};

constexpr ItemStepRow QUILL_IN_THE_INK[] = {Shows(LineThen(82, SHOWN_MEDIUM, 1, 2))};

constexpr ItemStepRow INKED_QUILL_IN_THE_INK[] = {Shows(Line(83, SHOWN_SHORT))};

constexpr ItemStepRow SKETCH_FOR_THE_LIBRARIAN[] = {
    Shows(SpeakThen(HERO_LABEL, 84, SHOWN_LONG, 1, 2)),
    Shows(SpeakThen(LIBRARIAN_LABEL, 85, SHOWN_LONG, 2, 1)),   // his blessing
    Shows(SpeakThen(HERO_LABEL, 86, SHOWN_SHORT, 3, 1)),
};

constexpr ItemStepRow CROWBAR_ON_THE_LIBRARIAN[] = {Shows(Line(87, SHOWN_LONG))};

// The brother's shield shown to the librarian: three lines, then the end;
// the shield stays with the hero.
constexpr ItemStepRow SHIELD_FOR_THE_LIBRARIAN[] = {
    Shows(SpeakThen(LIBRARIAN_LABEL, 88, SHOWN_LONG, 1)),
    Shows(SpeakThen(HERO_LABEL, 89, SHOWN_MEDIUM, 2)),
    Shows(SpeakBack(LIBRARIAN_LABEL, 90, SHOWN_LONG, 0)),
};

constexpr ItemStepRow BOOKS_UNDER_THE_PAINTING[] = {
    Shows(LineThen(91, SHOWN_LONGER, 1, 1)),
    Shows(LineThen(92, SHOWN_MEDIUM, 2, 1)),   // not worth reading
};

constexpr LocationItemRow ITEM_ROWS[] = {
    {3, ITEM_QUILL, ItemSteps<DRY_QUILL_ON_THE_PAPER>},
    {3, ITEM_INKED_QUILL, InkedQuillOnThePaper},
    {3, ITEM_ROOF_TILE, ItemSteps<TILE_ON_THE_PAPER, Sets<PAPER, 2>>},
    {4, ITEM_QUILL, ItemSteps<QUILL_IN_THE_INK, Sets<QUILL, 4, ITEM_INKED_QUILL>>},
    {4, ITEM_INKED_QUILL, ItemSteps<INKED_QUILL_IN_THE_INK>},
    {6, ITEM_TILE_SKETCH, ItemSteps<SKETCH_FOR_THE_LIBRARIAN, Sets<PAPER, SKETCH_GIVEN>>},
    {6, ITEM_LIBRARIAN_CROWBAR, ItemSteps<CROWBAR_ON_THE_LIBRARIAN>},
    {6, ITEM_SHIELD, ItemSteps<SHIELD_FOR_THE_LIBRARIAN>},
    {7, ITEM_BOOKS, ItemSteps<BOOKS_UNDER_THE_PAINTING, Sets<BOOKS, 1>>},
    {8, ITEM_BOOKS, ItemSteps<BOOKS_UNDER_THE_PAINTING, Sets<BOOKS, 1>>},
};

constexpr LocationScript SCRIPT = Location(Hero, HOTSPOTS, ITEM_ROWS);

}  // namespace library

// ================================================================ screen 25: inside the temple

namespace temple {

// BOWL, CANDLES and BELT pass through short-lived values that wait for a second line or a
// hand-over; WINDOW and SEATS just count looks up to 2.
enum Entry : int {
    BOWL = 76,      // 2: "take" answered; 3: grabbed (given at the next run); 4: taken
    WINDOW = 77,    // 2: looked at twice
    SEATS = 78,     // 2: looked at twice
    CANDLES = 79,   // 2: blown out
    BELT = 80,      // 2: tightened; 3: unbuckled; 4: to be given; 5: given
    SLEEPER = 81,
};

constexpr int HERO_LABEL = 34;

// ---------------------------------------------------------------- mode 0

constexpr Reply BOWL_LOOKS[] = {LineBack(1, SHOWN_MEDIUM, 1, 1), Line(1, SHOWN_MEDIUM)};
constexpr Step BOWL_USES[] = {
    Asks(0, 1, {2, {3, 4, 5}, 3, {Line(6, SHOWN_LONG), Line(7, SHOWN_LONGER), LineThen(8, SHOWN_MEDIUM, 2)}}),
    Says(2, 2, LineThen(9, SHOWN_MEDIUM, 3)),   // the bowl grabbed
    HandsOver(3, 3, 4, ITEM_HOLY_WATER),
};

// The window and the seats: each of the first two looks scores.
constexpr Reply WINDOW_LOOKS[] = {LineBack(10, SHOWN_MEDIUM, 1, 1), LineBack(11, SHOWN_SHORT, 2, 1),
                                  Line(11, SHOWN_SHORT)};
constexpr Step WINDOW_USES[] = {Says(0, 2, Line(12, SHOWN_LONGER))};

constexpr Reply SEATS_LOOKS[] = {LineBack(13, SHOWN_SHORT, 1, 1), LineBack(14, SHOWN_LONG, 2, 1), Line(14, SHOWN_LONG)};
constexpr Step SEATS_USES[] = {Says(0, 2, Line(15, SHOWN_MEDIUM))};

constexpr Reply CANDLES_LOOKS[] = {LineBack(16, SHOWN_SHORT, 1, 1), Line(16, SHOWN_SHORT)};
constexpr Step CANDLES_USES[] = {
    Asks(0, 1, {17, {18, 19, 20, 21}, 4,
                {Line(22, SHOWN_LONG), Line(23, SHOWN_LONG), LineThen(24, SHOWN_LONGER, 2), Line(26, SHOWN_LONG)}}),
    Says(2, 2, LineBack(25, SHOWN_BRIEF, 1)),   // all but one blown out
};

constexpr Reply BELT_LOOKS[] = {LineBack(27, SHOWN_SHORT, 1, 1), Line(27, SHOWN_SHORT), NO_REPLY, NO_REPLY, NO_REPLY,
                                Line(28, SHOWN_MEDIUM)};
constexpr Step BELT_USES[] = {
    Asks(0, 1, {29, {30, 31}, 2, {LineThen(32, SHOWN_MEDIUM, 3), LineThen(33, SHOWN_SHORT, 2)}}),
    Says(2, 2, SpeakBack(HERO_LABEL, 35, SHOWN_LONGER, 1)),   // loosen it
    Says(3, 3, SpeakThen(HERO_LABEL, 36, SHOWN_LONG, 4)),
    HandsOver(4, 4, 5, ITEM_BELT),
    Says(5, 5, Line(37, SHOWN_MEDIUM)),
};

// Use at a value of none of the rows does nothing.
void Belt(const ScriptRun& run, int) {
    if (Looking())
        LookBy(run, BELT, BELT_LOOKS);
    else
        Act(run, BELT, BELT_USES);
}

constexpr Reply SLEEPER_LOOKS[] = {LineBack(38, SHOWN_LONG, 1, 1), Line(38, SHOWN_LONG)};
constexpr Step SLEEPER_USES[] = {
    Asks(0, 1, {39, {40, 41, 42, 43}, 4,
                {Line(44, SHOWN_LONG), Line(45, SHOWN_SHORT), Line(46, SHOWN_MEDIUM), Line(47, SHOWN_MEDIUM)}}),
};

// The belt lies inside the sleeper's rectangle and is tested first.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, nullptr, SCREEN_TEMPLE_FRONT},
    {3, Object<BOWL, BOWL_LOOKS, BOWL_USES>, 0},
    {4, Object<WINDOW, WINDOW_LOOKS, WINDOW_USES>, 0},
    {5, Object<SEATS, SEATS_LOOKS, SEATS_USES>, 0},
    {6, Object<CANDLES, CANDLES_LOOKS, CANDLES_USES>, 0},
    {7, Belt, 0},
    {8, Object<SLEEPER, SLEEPER_LOOKS, SLEEPER_USES>, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr ItemStepRow BELT_FOR_THE_SLEEPER[] = {Shows(Line(48, SHOWN_LONG))};
constexpr ItemStepRow HOLY_WATER_ON_THE_SLEEPER[] = {Shows(Line(49, SHOWN_LONG))};
constexpr ItemStepRow HOLY_WATER_OVER_THE_FLAMES[] = {Shows(Line(50, SHOWN_SHORT))};
constexpr ItemStepRow ACID_OVER_THE_FLAMES[] = {Shows(Line(53, SHOWN_MEDIUM))};

constexpr ItemStepRow SOLUTION_OVER_THE_FLAMES[] = {
    Shows(LineThen(51, SHOWN_LONGER, 1, 1)),
    Shows(LineThen(52, SHOWN_LONG, 2, 1)),   // it boils into acid
};
// The last step scores without a line.
void AcidBoiled(const ScriptRun& run) {
    scriptHost.addScore(1);
    EndItemSequence(run);
    GiveItem(ITEM_ACID);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {7, ITEM_BELT, ItemSteps<BELT_FOR_THE_SLEEPER>},
    {8, ITEM_BELT, ItemSteps<BELT_FOR_THE_SLEEPER>},
    {7, ITEM_HOLY_WATER, ItemSteps<HOLY_WATER_ON_THE_SLEEPER>},
    {8, ITEM_HOLY_WATER, ItemSteps<HOLY_WATER_ON_THE_SLEEPER>},
    {6, ITEM_HOLY_WATER, ItemSteps<HOLY_WATER_OVER_THE_FLAMES>},
    {6, ITEM_VINEGAR_SOLUTION, ItemSteps<SOLUTION_OVER_THE_FLAMES, AcidBoiled>},
    {6, ITEM_ACID, ItemSteps<ACID_OVER_THE_FLAMES>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_BRIEF>, HOTSPOTS, ITEM_ROWS);

}  // namespace temple

// ================================================================ screen 26: in front of the temple

namespace temple_front {

// PRIEST at 4 is read by Box as well as by Priest, so its values cannot be renumbered for the
// priest alone.
enum Entry : int {
    PRIEST = 82,   // 2, 3: the hero's answer pending; 4: tied up
    LUNCH = 83,    // 2: her threat just made; 3: swapped for the sheet
    LADY = 84,     // 2: the hero's remark pending
    BOX = 85,      // 2: the warning given; 3: being opened; 4: open; 5: the wine looked at
    CANDLE_STICK = 86,
    SECOND_CANDLE_STICK = 87,
    WINDOW = 88,
};

constexpr int PRIEST_LABEL = 8;
constexpr int HERO_LABEL = 9;
constexpr int LADY_LABEL = 22;
// The highest value PRIEST takes. Box relies on that when it tests for less than TIED_UP to mean
// that the priest is still free, including the moments when the hero's answer is pending at 2 or
// 3.
constexpr int16_t TIED_UP = 4;

// ---------------------------------------------------------------- mode 0

constexpr Reply PRIEST_LOOKS[] = {LineBack(1, SHOWN_LONGER, 1, 1), Line(1, SHOWN_LONGER), NO_REPLY, NO_REPLY,
                                  Line(2, SHOWN_SHORT)};
constexpr Step PRIEST_USES[] = {
    Asks(0, 1, {3, {4, 5, 6, 7}, 4,
                {SpeakThen(PRIEST_LABEL, 10, SHOWN_MEDIUM, 2), Speak(PRIEST_LABEL, 12, SHOWN_LONG),
                 Speak(PRIEST_LABEL, 13, SHOWN_LONG), SpeakThen(PRIEST_LABEL, 14, SHOWN_LONG, 3)}}),
    Says(2, 2, SpeakBack(HERO_LABEL, 11, SHOWN_SHORT, 1)),         // what a job
    Says(3, 3, SpeakBack(HERO_LABEL, 15, SHOWN_LONGER, 1)),        // you must shout
    Says(TIED_UP, TIED_UP, Speak(PRIEST_LABEL, 16, SHOWN_LONGER)),   // untie me
};

constexpr Reply LUNCH_LOOKS[] = {LineBack(17, SHOWN_LONG, 1, 1), Line(17, SHOWN_LONG), NO_REPLY,
                                 Line(18, SHOWN_LONGEST)};
constexpr Step LUNCH_USES[] = {
    Asks(0, 1, {19, {20, 21}, 2, {SpeakThen(LADY_LABEL, 23, SHOWN_LONG, 2), Speak(LADY_LABEL, 24, SHOWN_LONG)}}),
    Says(2, 2, LineBack(25, SHOWN_SHORT, 1)),   // a tough old lady
    Says(3, 3, Line(26, SHOWN_SHORT)),          // the sheet no longer needed
};

constexpr Reply LADY_LOOKS[] = {LineBack(27, SHOWN_LONG, 1, 1), Line(27, SHOWN_LONG)};
constexpr Step LADY_USES[] = {
    Asks(0, 1, {28, {29, 30, 31, 32}, 4,
                {Speak(LADY_LABEL, 33, SHOWN_MEDIUM), Speak(LADY_LABEL, 34, SHOWN_SHORT),
                 SpeakThen(LADY_LABEL, 35, SHOWN_LONG, 2), SpeakThen(LADY_LABEL, 36, SHOWN_LONGER, 2)}}),
    Says(2, 2, SpeakBack(HERO_LABEL, 37, SHOWN_SHORT, 1)),   // she hears what she wants
};

// The priest keeps the box shut until he is tied up: both answers by his
// entry (at a value past tied up, nothing).
constexpr RangeReply OPEN_THE_BOX[] = {
    {LOWEST_VALUE, TIED_UP - 1, Speak(PRIEST_LABEL, 43, SHOWN_LONG)},      // hands off
    {TIED_UP, TIED_UP, SpeakThen(PRIEST_LABEL, 44, SHOWN_MEDIUM, 2)},   // you will be damned
};
constexpr RangeReply LEAVE_THE_BOX[] = {
    {LOWEST_VALUE, TIED_UP - 1, Speak(HERO_LABEL, 45, SHOWN_LONG)},
    {TIED_UP, TIED_UP, Speak(HERO_LABEL, 46, SHOWN_LONG)},
};
template <const auto& ROWS>
void ByThePriest(const ScriptRun& run) {
    ReplyWhile(run, BOX, PRIEST, ROWS);
}

constexpr Reply BOX_LOOKS[] = {LineBack(38, SHOWN_LONG, 1, 1), Line(38, SHOWN_LONG), NO_REPLY, NO_REPLY,
                               LineBack(39, SHOWN_LONG, 5, 1), Line(39, SHOWN_LONG)};
constexpr Step BOX_USES[] = {
    Asks(0, 1, {40, {41, 42}, 2,
                {Then(Silently(), ByThePriest<OPEN_THE_BOX>), Then(Silently(), ByThePriest<LEAVE_THE_BOX>)}}),
    Says(2, 2, SpeakThen(HERO_LABEL, 47, SHOWN_SHORT, 3, 1)),   // just watch me
    Says(3, 3, Then(Silently(4, 2), RedrawLocation)),   // opened: nothing shown, the bottle in the picture
    Asks(4, 5, {48, {49, 50}, 2, {Speak(HERO_LABEL, 51, SHOWN_LONGER), Speak(HERO_LABEL, 52, SHOWN_LONG)}}),
};

// The candle sticks and the window: looked at once, and one answer to Use.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_TEMPLE_FRONT, 6, CANDLE_STICK, 53, SHOWN_SHORT, 54, SHOWN_MEDIUM, true, HERO_LABEL},
    {SCREEN_TEMPLE_FRONT, 7, SECOND_CANDLE_STICK, 55, SHOWN_MEDIUM, 56, SHOWN_MEDIUM, true, HERO_LABEL},
    {SCREEN_TEMPLE_FRONT, 8, WINDOW, 57, SHOWN_LONG, 58, SHOWN_LONG, true},
};

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_TEMPLE_INSIDE},
    {2, Object<PRIEST, PRIEST_LOOKS, PRIEST_USES>, 0},
    {3, Object<LUNCH, LUNCH_LOOKS, LUNCH_USES>, 0},
    {4, Object<LADY, LADY_LOOKS, LADY_USES>, 0},
    {5, Object<BOX, BOX_LOOKS, BOX_USES>, 0},
    {6, Plain<PLAIN_OBJECTS>, 0},
    {7, Plain<PLAIN_OBJECTS>, 0},
    {8, Plain<PLAIN_OBJECTS>, 0},
};

// ---------------------------------------------------------------- mode 1

// None of the items asks after the box's, the priest's or the lunch's entry.
constexpr ItemStepRow BOWL_FOR_THE_LADY[] = {Shows(Line(59, SHOWN_MEDIUM))};
constexpr ItemStepRow SOLUTION_IN_THE_BOX[] = {Shows(Line(62, SHOWN_SHORT))};
constexpr ItemStepRow BELT_FOR_THE_LADY[] = {Shows(Line(63, SHOWN_SHORT))};

constexpr ItemStepRow HOLY_WATER_IN_THE_BOX[] = {
    Shows(SpeakThen(HERO_LABEL, 60, SHOWN_LONG, 1, 1)),
    Shows(LineThen(61, SHOWN_LONG, 2, 1)),   // a purple solution
};
// The last step scores without a line.
void SolutionMixed(const ScriptRun& run) {
    scriptHost.addScore(1);
    EndItemSequence(run);
    GiveItem(ITEM_VINEGAR_SOLUTION);
}

constexpr ItemStepRow BELT_ON_THE_PRIEST[] = {Shows(SpeakThen(HERO_LABEL, 64, SHOWN_SHORT, 1, 1))};
void PriestTiedUp(const ScriptRun& run) {
    scriptHost.addScore(4);
    SetState(run, PRIEST, TIED_UP);
    EndItemSequence(run);
}

constexpr ItemStepRow SHEET_FOR_THE_LUNCH[] = {
    Shows(SpeakThen(HERO_LABEL, 65, SHOWN_LONGER, 1, 1)),
    Shows(LineThen(66, SHOWN_MEDIUM, 2, 1)),                 // the swap
    Shows(SpeakThen(LADY_LABEL, 67, SHOWN_MEDIUM, 3, 1)),    // where is my lunch
    Shows(SpeakThen(LADY_LABEL, 68, SHOWN_MEDIUM, 4, 1)),    // the bundle found
    Shows(SpeakThen(HERO_LABEL, 69, SHOWN_MEDIUM, 5, 1)),    // only an apple
};

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_HOLY_WATER, ItemSteps<BOWL_FOR_THE_LADY>},
    {4, ITEM_VINEGAR_SOLUTION, ItemSteps<BOWL_FOR_THE_LADY>},
    {4, ITEM_ACID, ItemSteps<BOWL_FOR_THE_LADY>},
    {4, ITEM_EMPTY_BOWL, ItemSteps<BOWL_FOR_THE_LADY>},
    {5, ITEM_HOLY_WATER, ItemSteps<HOLY_WATER_IN_THE_BOX, SolutionMixed>},
    {5, ITEM_VINEGAR_SOLUTION, ItemSteps<SOLUTION_IN_THE_BOX>},
    {4, ITEM_BELT, ItemSteps<BELT_FOR_THE_LADY>},
    {2, ITEM_BELT, ItemSteps<BELT_ON_THE_PRIEST, PriestTiedUp>},
    {3, ITEM_SHEET, ItemSteps<SHEET_FOR_THE_LUNCH, Sets<LUNCH, 3, ITEM_GREEN_APPLE>>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);

}  // namespace temple_front

}  // namespace

// The four entry points differ only in the SCRIPT they pass. RunOf packs the arguments into the
// ScriptRun that the template hands on to the handlers, so these functions keep nothing between
// calls; progress lives in the entries, gameStatus and the item step.
void MansionInsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(mansion::SCRIPT, RunOf(screen, arg, window, dc));
}

void LibraryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(library::SCRIPT, RunOf(screen, arg, window, dc));
}

void TempleInsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(temple::SCRIPT, RunOf(screen, arg, window, dc));
}

void TempleFrontScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(temple_front::SCRIPT, RunOf(screen, arg, window, dc));
}
