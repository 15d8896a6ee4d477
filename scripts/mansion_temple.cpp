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
// Most rows are one line and a change of the object's entry; they are kept
// as tables of replies by the entry's value. The hotspot rectangles and the
// player starts come from content/hotspots.h through EnterScreen; the
// picture layers are in engine/screen_picture_table.cpp.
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

using steps::AskAndReply;
using steps::HandOver;
using steps::KEEP;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::PLAIN;
using steps::Question;
using steps::Reply;
using steps::ReplyByState;
using steps::Say;
using steps::Speak;
using steps::SpeakBack;
using steps::SpeakThen;
using steps::StateReply;
using steps::ItemSequence;
using steps::ItemStep;
using steps::MoveHero;
using steps::LookOnce;
using steps::NothingWithTheItem;
using steps::OneOf;
using steps::RunOf;
using steps::SetState;
using steps::State;

int16_t& Position() { return gameStatus.screenStep; }

// ================================================================ screen 23: inside the mansion

namespace mansion {

enum Entry : int {
    TUB = 107,     // 2: emptied, the key taken
    TABLE = 108,   // 2: unlocked; 3..7: the letter being read; 8: read
    CHEST = 109,   // 2: opened; 3: the crystal found; 4: empty
    BED = 110,     // 2: the sheet taken (given at the next run); 3: given
    RUG = 111,
};

constexpr int HERO_LABEL = 24;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_BRIEF); }

constexpr Question TUB_QUESTION = {3, {4, 5}, 2, {Line(6, SHOWN_LONG), Line(7, SHOWN_LONGER)}};

void Tub(const ScriptRun& run, int) {
    const int16_t state = State(run, TUB);
    if (Looking()) {
        if (state == 2)
            ShowScreenLineAndEnd(run, 2, SHOWN_SHORT);
        else
            LookOnce(run, TUB, 1, SHOWN_LONG);
    } else if (OneOf(state, 0, 1)) {
        AskAndReply(run, TUB, TUB_QUESTION);
    } else if (state == 2) {
        ShowScreenLineAndEnd(run, 8, SHOWN_MEDIUM);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr StateReply TABLE_LOOKS[] = {{2, Line(10, SHOWN_SHORT)}, {8, Line(11, SHOWN_MEDIUM)}};
constexpr Question TABLE_QUESTION = {12, {13, 14, 15}, 3, {Line(16, SHOWN_SHORT), Line(17, SHOWN_SHORT), Line(18, SHOWN_LONG)}};
// The letter taken out and read, a line a run, then what the hero makes of it.
constexpr StateReply TABLE_USES[] = {
    {2, LineThen(19, SHOWN_SHORT, 3, 1)},   {3, LineThen(20, SHOWN_MEDIUM, 4, 1)},
    {4, LineThen(21, SHOWN_SHORT, 5, 1)},   {5, LineThen(22, SHOWN_LONGER, 6, 1)},
    {6, LineThen(23, SHOWN_SHORT, 7, 1)},   {7, SpeakBack(HERO_LABEL, 25, SHOWN_MEDIUM, 8)},
    {8, Speak(HERO_LABEL, 26, SHOWN_LONG)},
};

void Table(const ScriptRun& run, int) {
    const int16_t state = State(run, TABLE);
    if (Looking()) {
        if (!FirstLook(run, TABLE, 9, SHOWN_SHORT) && !ReplyByState(run, TABLE, TABLE_LOOKS))
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (OneOf(state, 0, 1)) {
        AskAndReply(run, TABLE, TABLE_QUESTION);
    } else if (!ReplyByState(run, TABLE, TABLE_USES)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr StateReply CHEST_LOOKS[] = {{2, Line(28, SHOWN_LONG)}, {4, Line(29, SHOWN_BRIEF)}};
constexpr Question CHEST_QUESTION = {30, {31, 32, 33}, 3, {Line(34, SHOWN_MEDIUM), Line(35, SHOWN_LONG), Line(36, SHOWN_LONG)}};
constexpr StateReply CHEST_USES[] = {{2, LineThen(37, SHOWN_LONG, 3, 3)}, {4, Line(38, SHOWN_MEDIUM)}};

// The red crystal is the shield's next stone: chapter 6 and the shield screen.
void Chest(const ScriptRun& run, int) {
    const int16_t state = State(run, CHEST);
    if (Looking()) {
        if (!FirstLook(run, CHEST, 27, SHOWN_SHORT) && !ReplyByState(run, CHEST, CHEST_LOOKS))
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (OneOf(state, 0, 1)) {
        AskAndReply(run, CHEST, CHEST_QUESTION);
    } else if (state == 3) {
        SetState(run, CHEST, 4);
        gameStatus.chapter = CHAPTER_RED_CRYSTAL;
        StoryJump(run, SCREEN_SHIELD);
    } else if (!ReplyByState(run, CHEST, CHEST_USES)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr Question BED_QUESTION = {
    41, {42, 43, 44, 45}, 4, {Speak(HERO_LABEL, 46, SHOWN_LONG), Line(47, SHOWN_MEDIUM), LineThen(48, SHOWN_LONGER, 2, 2), Line(49, SHOWN_LONG)}};
// Once the sheet is gone its answer is left out.
constexpr Question BED_WITHOUT_SHEET = {41, {42, 43, 45}, 3, {Speak(HERO_LABEL, 46, SHOWN_LONG), Line(47, SHOWN_MEDIUM), Line(49, SHOWN_LONG)}};

void Bed(const ScriptRun& run, int) {
    const int16_t state = State(run, BED);
    if (Looking()) {
        if (state == 3)
            ShowScreenLineAndEnd(run, 40, SHOWN_SHORT);
        else
            LookOnce(run, BED, 39, SHOWN_LONG);
    } else if (OneOf(state, 0, 1)) {
        AskAndReply(run, BED, BED_QUESTION);
    } else if (state == 2) {
        HandOver(run, BED, 3, ITEM_SHEET);
    } else if (state == 3) {
        AskAndReply(run, BED, BED_WITHOUT_SHEET);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void Rug(const ScriptRun& run, int) {
    if (Looking())
        LookOnce(run, RUG, 50, SHOWN_SHORT);
    else if (OneOf(State(run, RUG), 0, 1))
        ShowScreenLineAndEnd(run, 51, SHOWN_SHORT);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_MANSION_OUTSIDE}, {2, Tub, 0}, {3, Table, 0}, {4, Chest, 0}, {5, Bed, 0}, {6, Rug, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine BOWL_LINES[] = {{-1, 52, SHOWN_LONG, 1}, {-1, 53, SHOWN_SHORT, 1}, {-1, 54, SHOWN_MEDIUM, 1}};
constexpr SequenceLine KEY_LINES[] = {{-1, 56, SHOWN_LONG, 2}};
constexpr SequenceLine HORSESHOE_LINES[] = {{-1, 57, SHOWN_LONG, 1}, {-1, 58, SHOWN_LONG, 1}};

void TubEmptied(const ScriptRun& run) {
    SetState(run, TUB, 2);
    EndItemSequence(run);
    GiveItem(ITEM_SMALL_KEY);
}

void TableUnlocked(const ScriptRun& run) {
    SetState(run, TABLE, 2);
    EndItemSequence(run);
}

void ChestOpened(const ScriptRun& run) {
    SetState(run, CHEST, 2);
    EndItemSequence(run);
}

void BowlInTheTub(const ScriptRun& run, int) { ItemSequence(run, BOWL_LINES, TubEmptied); }
void KeyOnTheChest(const ScriptRun& run, int) { AnswerTheItem(run, 55, SHOWN_SHORT); }
void KeyInTheTable(const ScriptRun& run, int) { ItemSequence(run, KEY_LINES, TableUnlocked); }
void HorseshoeInTheChest(const ScriptRun& run, int) { ItemSequence(run, HORSESHOE_LINES, ChestOpened); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_EMPTY_BOWL, BowlInTheTub},
    {4, ITEM_SMALL_KEY, KeyOnTheChest},
    {3, ITEM_SMALL_KEY, KeyInTheTable},
    {4, ITEM_HORSESHOE, HorseshoeInTheChest},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace mansion

// ================================================================ screen 24: the library

namespace library {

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
constexpr int16_t ON_FLOOR = 0, ON_BOOKS = 1;
constexpr Point FLOOR_PLACE = {96, 137};
constexpr Point BOOKS_PLACE = {167, 91};

void Hero(const ScriptRun& run, int) {
    if (!Looking())
        LookOrUseHero(run, 0, SHOWN_LONG);
    else if (Position() == ON_FLOOR)
        ShowScreenLineAndEnd(run, 0, SHOWN_LONG);
    else if (Position() == ON_BOOKS)
        ShowScreenLineAndEnd(run, 1, SHOWN_LONG);
}

constexpr Question QUILL_QUESTION = {3, {4, 5}, 2, {LineThen(6, SHOWN_LONG, 2, 2), Line(7, SHOWN_SHORT)}};

void Quill(const ScriptRun& run, int) {
    const int16_t state = State(run, QUILL);
    if (Looking())
        LookOnce(run, QUILL, 2, SHOWN_SHORT);
    else if (OneOf(state, 0, 1))
        AskAndReply(run, QUILL, QUILL_QUESTION);
    else if (state == 2)
        HandOver(run, QUILL, 3, ITEM_QUILL);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

constexpr StateReply PAPER_LOOKS[] = {{2, Line(9, SHOWN_MEDIUM)}, {3, Line(10, SHOWN_LONG)}};

// Taking the paper is only worth it once the outline is drawn.
void Paper(const ScriptRun& run, int) {
    const int16_t state = State(run, PAPER);
    if (Looking()) {
        if (!FirstLook(run, PAPER, 8, SHOWN_BRIEF) && !ReplyByState(run, PAPER, PAPER_LOOKS))
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state >= 0 && state <= 3) {
        switch (AskScreenQuestion(run, 11, 12, 13)) {
            case 1:
                if (state < 2)
                    ShowScreenLineAndEnd(run, 14, SHOWN_LONG);
                else if (state == 2)
                    ShowScreenLineAndEnd(run, 15, SHOWN_MEDIUM);
                else
                    Say(run, PAPER, LineThen(16, SHOWN_LONGER, 4, 2));
                break;
            case 2: ShowScreenLineAndEnd(run, 17, SHOWN_MEDIUM); break;
            default: break;
        }
    } else if (state == 4) {
        HandOver(run, PAPER, 5, ITEM_TILE_SKETCH);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr Question INK_QUESTION = {
    19,
    {20, 21, 22, 23},
    4,
    {Speak(HERO_LABEL, 26, SHOWN_LONGER), SpeakThen(HERO_LABEL, 27, SHOWN_LONGER, 2), Speak(HERO_LABEL, 29, SHOWN_MEDIUM), LineThen(30, SHOWN_SHORT, 3)},
};
constexpr StateReply INK_REPLIES[] = {
    {2, SpeakBack(LIBRARIAN_LABEL, 28, SHOWN_MEDIUM, 1)},
    {3, SpeakBack(LIBRARIAN_LABEL, 31, SHOWN_MEDIUM, 1)},
};

void Ink(const ScriptRun& run, int) {
    if (Looking())
        LookOnce(run, INK, 18, SHOWN_SHORT);
    else if (OneOf(State(run, INK), 0, 1))
        AskAndReply(run, INK, INK_QUESTION);
    else if (!ReplyByState(run, INK, INK_REPLIES))
        ShowRemark(run, REMARK_USELESS_ACTION);
}

// The price of the crowbar: the outline of a roof tile, and the portrait seen.
constexpr StateReply CROWBAR_TALK[] = {
    {2, SpeakThen(HERO_LABEL, 40, SHOWN_LONG, 3)},
    {3, SpeakThen(LIBRARIAN_LABEL, 41, SHOWN_MEDIUM, 4)},
    {4, SpeakBack(HERO_LABEL, 42, SHOWN_LONG, 1)},
};

void Crowbar(const ScriptRun& run, int) {
    const int16_t state = State(run, CROWBAR);
    if (Looking()) {
        LookOnce(run, CROWBAR, 32, SHOWN_SHORT);
    } else if (OneOf(state, 0, 1)) {
        const int16_t paper = State(run, PAPER);
        const int16_t painting = State(run, PAINTING);
        switch (AskScreenQuestion(run, 33, 34, 35)) {
            case 1:
                if (paper < 6)
                    Say(run, CROWBAR, SpeakThen(LIBRARIAN_LABEL, 36, SHOWN_LONGER, 2));
                else if (painting == 0)
                    ShowSpeakerLineAndEnd(run, LIBRARIAN_LABEL, 37, SHOWN_LONG);
                else if (painting == 1)
                    Say(run, CROWBAR, SpeakThen(LIBRARIAN_LABEL, 38, SHOWN_LONG, 5, 3));
                break;
            case 2: ShowSpeakerLineAndEnd(run, HERO_LABEL, 39, SHOWN_MEDIUM); break;
            default: break;
        }
    } else if (state == 5) {
        HandOver(run, CROWBAR, 6, ITEM_LIBRARIAN_CROWBAR);
    } else if (!ReplyByState(run, CROWBAR, CROWBAR_TALK)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr Question LIBRARIAN_QUESTION = {
    44,
    {45, 46, 47, 48},
    4,
    {SpeakThen(LIBRARIAN_LABEL, 49, SHOWN_LONGEST, 2), Speak(LIBRARIAN_LABEL, 50, SHOWN_LONG), SpeakThen(LIBRARIAN_LABEL, 51, SHOWN_MEDIUM, 4),
     SpeakThen(LIBRARIAN_LABEL, 52, SHOWN_LONG, 5)},
};
constexpr StateReply LIBRARIAN_TALK[] = {
    {2, SpeakThen(HERO_LABEL, 53, SHOWN_LONG, 3)},       {3, SpeakBack(LIBRARIAN_LABEL, 54, SHOWN_SHORT, 1)},
    {4, SpeakBack(HERO_LABEL, 55, SHOWN_SHORT, 1)},       {5, SpeakThen(HERO_LABEL, 56, SHOWN_MEDIUM, 6)},
    {6, SpeakBack(LIBRARIAN_LABEL, 57, SHOWN_SHORT, 1)},
};

void Librarian(const ScriptRun& run, int) {
    if (Looking())
        LookOnce(run, LIBRARIAN, 43, SHOWN_MEDIUM);
    else if (OneOf(State(run, LIBRARIAN), 0, 1))
        AskAndReply(run, LIBRARIAN, LIBRARIAN_QUESTION);
    else if (!ReplyByState(run, LIBRARIAN, LIBRARIAN_TALK))
        ShowRemark(run, REMARK_USELESS_ACTION);
}

constexpr int CLOSE_LOOK_POINTS = 12;

// From the floor the painting is too far away; from the books the close look
// leads to the cut-scene, which scores only the first time.
void Painting(const ScriptRun& run, int) {
    const int16_t state = State(run, PAINTING);
    if (!Looking()) {
        if (Position() == ON_FLOOR)
            ShowSpeakerLineAndEnd(run, HERO_LABEL, 61, SHOWN_LONG);
        else if (Position() == ON_BOOKS)
            ShowScreenLineAndEnd(run, 62, SHOWN_MEDIUM);
        return;
    }
    if (Position() == ON_FLOOR) {
        if (state == 0)
            ShowScreenLineAndEnd(run, 58, SHOWN_LONGER);
        else if (state == 1)
            ShowScreenLineAndEnd(run, 59, SHOWN_LONG);
    } else if (Position() == ON_BOOKS) {
        if (state == 0)
            Say(run, PAINTING, LineThen(60, SHOWN_SHORT, 2, CLOSE_LOOK_POINTS));
        else if (state == 1)
            Say(run, PAINTING, LineThen(60, SHOWN_SHORT, 2));
        else if (state == 2) {
            SetState(run, PAINTING, 1);
            StoryJump(run, SCREEN_PAINTING);
        }
    }
}

void Books(const ScriptRun& run, int) {
    const bool piled = State(run, BOOKS) == 1;
    if (Looking()) {
        if (piled)
            ShowScreenLineAndEnd(run, 63, SHOWN_MEDIUM);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (!piled) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    } else if (Position() == ON_FLOOR) {
        ShowScreenLine(run, 64, SHOWN_SHORT);
        MoveHero(BOOKS_PLACE);
        Position() = ON_BOOKS;
        scriptHost.endInteraction();
    } else if (Position() == ON_BOOKS) {
        ShowScreenLine(run, 65, SHOWN_SHORT);
        MoveHero(FLOOR_PLACE);
        Position() = ON_FLOOR;
        scriptHost.endInteraction();
    }
}

constexpr StateReply SHELF_LOOKS[] = {{0, {PLAIN, 66, SHOWN_LONG, 1, 1, true}}, {1, Line(66, SHOWN_LONG)}, {8, Line(66, SHOWN_LONG)}};
constexpr Question SHELF_QUESTION = {67, {68, 69}, 2, {LineThen(71, SHOWN_SHORT, 2, 1), Line(70, SHOWN_MEDIUM)}};
// Four titles chosen, a line a run, then the books handed over.
constexpr StateReply SHELF_USES[] = {
    {2, LineThen(72, SHOWN_LONG, 3, 1)}, {3, LineThen(73, SHOWN_LONG, 4, 1)}, {4, LineThen(74, SHOWN_LONG, 5, 1)},
    {5, LineThen(75, SHOWN_LONG, 6, 1)}, {6, SpeakThen(HERO_LABEL, 76, SHOWN_SHORT, 7)}, {8, Speak(HERO_LABEL, 77, SHOWN_MEDIUM)},
};

void Bookshelf(const ScriptRun& run, int) {
    const int16_t state = State(run, SHELF);
    if (Looking()) {
        if (!ReplyByState(run, SHELF, SHELF_LOOKS)) ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (OneOf(state, 0, 1)) {
        AskAndReply(run, SHELF, SHELF_QUESTION);
    } else if (state == 7) {
        HandOver(run, SHELF, 8, ITEM_BOOKS);
    } else if (!ReplyByState(run, SHELF, SHELF_USES)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, Quill, 0},     {3, Paper, 0},    {4, Ink, 0},       {5, Crowbar, 0},
    {6, Librarian, 0},                {7, Painting, 0},  {8, Books, 0},    {9, Bookshelf, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine OUTLINE_LINES[] = {{-1, 80, SHOWN_LONG, 3}};
constexpr SequenceLine TILE_LINES[] = {{-1, 81, SHOWN_LONG, 3}};
constexpr SequenceLine DIP_LINES[] = {{-1, 82, SHOWN_MEDIUM, 2}};
constexpr SequenceLine SKETCH_LINES[] = {
    {HERO_LABEL, 84, SHOWN_LONG, 2}, {LIBRARIAN_LABEL, 85, SHOWN_LONG, 1}, {HERO_LABEL, 86, SHOWN_SHORT, 1}};
constexpr SequenceLine BOOK_PILE_LINES[] = {{-1, 91, SHOWN_LONGER, 1}, {-1, 92, SHOWN_MEDIUM, 1}};

void OutlineDrawn(const ScriptRun& run) {
    SetState(run, PAPER, 3);
    EndItemSequence(run);
}

void TileOnThePaper(const ScriptRun& run) {
    SetState(run, PAPER, 2);
    EndItemSequence(run);
}

void QuillInked(const ScriptRun& run) {
    SetState(run, QUILL, 4);
    EndItemSequence(run);
    GiveItem(ITEM_INKED_QUILL);
}

void SketchGiven(const ScriptRun& run) {
    SetState(run, PAPER, 6);
    EndItemSequence(run);
}

void BooksPiled(const ScriptRun& run) {
    SetState(run, BOOKS, 1);
    EndItemSequence(run);
}

void DryQuillOnThePaper(const ScriptRun& run, int) { AnswerTheItem(run, 78, SHOWN_BRIEF); }

// Drawing needs the tile on the paper; after the outline the quill does
// nothing there.
void InkedQuillOnThePaper(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, PAPER) < 2)
        ShowScreenLineAndEnd(run, 79, SHOWN_LONG);
    else if (ItemStep() == 0 && State(run, PAPER) > 2)
        NothingWithTheItem();
    else
        ItemSequence(run, OUTLINE_LINES, OutlineDrawn);
}

void TileOnPaper(const ScriptRun& run, int) { ItemSequence(run, TILE_LINES, TileOnThePaper); }
void QuillInTheInk(const ScriptRun& run, int) { ItemSequence(run, DIP_LINES, QuillInked); }
void InkedQuillInTheInk(const ScriptRun& run, int) { AnswerTheItem(run, 83, SHOWN_SHORT); }
void SketchForTheLibrarian(const ScriptRun& run, int) { ItemSequence(run, SKETCH_LINES, SketchGiven); }
void CrowbarOnTheLibrarian(const ScriptRun& run, int) { AnswerTheItem(run, 87, SHOWN_LONG); }

// The brother's shield shown to the librarian: three lines, then the end.
void ShieldForTheLibrarian(const ScriptRun& run, int) {
    switch (ItemStep()) {
        case 0:
            ShowSpeakerLine(run, LIBRARIAN_LABEL, 88, SHOWN_LONG);
            ItemStep() = 1;
            break;
        case 1:
            ShowSpeakerLine(run, HERO_LABEL, 89, SHOWN_MEDIUM);
            ItemStep() = 2;
            break;
        case 2:
            ShowSpeakerLine(run, LIBRARIAN_LABEL, 90, SHOWN_LONG);
            ItemStep() = 0;
            scriptHost.endInteraction();
            break;
        default: NothingWithTheItem(); break;
    }
}

void BooksUnderThePainting(const ScriptRun& run, int) { ItemSequence(run, BOOK_PILE_LINES, BooksPiled); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {3, ITEM_QUILL, DryQuillOnThePaper},
    {3, ITEM_INKED_QUILL, InkedQuillOnThePaper},
    {3, ITEM_ROOF_TILE, TileOnPaper},
    {4, ITEM_QUILL, QuillInTheInk},
    {4, ITEM_INKED_QUILL, InkedQuillInTheInk},
    {6, ITEM_TILE_SKETCH, SketchForTheLibrarian},
    {6, ITEM_LIBRARIAN_CROWBAR, CrowbarOnTheLibrarian},
    {6, ITEM_SHIELD, ShieldForTheLibrarian},
    {7, ITEM_BOOKS, BooksUnderThePainting},
    {8, ITEM_BOOKS, BooksUnderThePainting},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace library

// ================================================================ screen 25: inside the temple

namespace temple {

enum Entry : int {
    BOWL = 76,      // 2: "take" answered; 3: grabbed (given at the next run); 4: taken
    WINDOW = 77,    // 2: looked at twice
    SEATS = 78,     // 2: looked at twice
    CANDLES = 79,   // 2: blown out
    BELT = 80,      // 2: tightened; 3: unbuckled; 4: to be given; 5: given
    SLEEPER = 81,
};

constexpr int HERO_LABEL = 34;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_BRIEF); }

constexpr Question BOWL_QUESTION = {2, {3, 4, 5}, 3, {Line(6, SHOWN_LONG), Line(7, SHOWN_LONGER), LineThen(8, SHOWN_MEDIUM, 2)}};

void Bowl(const ScriptRun& run, int) {
    const int16_t state = State(run, BOWL);
    if (Looking())
        LookOnce(run, BOWL, 1, SHOWN_MEDIUM);
    else if (OneOf(state, 0, 1))
        AskAndReply(run, BOWL, BOWL_QUESTION);
    else if (state == 2)
        Say(run, BOWL, LineThen(9, SHOWN_MEDIUM, 3));
    else if (state == 3)
        HandOver(run, BOWL, 4, ITEM_HOLY_WATER);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

// The window and the seats: each of the first two looks scores, and Use has
// one answer.
struct LookedAtTwice {
    int16_t hotspot;
    int entry;
    int firstSlot, firstTime;
    int secondSlot, secondTime;
    int useSlot, useTime;
};
constexpr LookedAtTwice LOOKED_AT_TWICE[] = {
    {4, WINDOW, 10, SHOWN_MEDIUM, 11, SHOWN_SHORT, 12, SHOWN_LONGER},
    {5, SEATS, 13, SHOWN_SHORT, 14, SHOWN_LONG, 15, SHOWN_MEDIUM},
};

void TwiceLooked(const ScriptRun& run, int hotspot) {
    for (const LookedAtTwice& object : LOOKED_AT_TWICE) {
        if (object.hotspot != hotspot) continue;
        const int16_t state = State(run, object.entry);
        if (Looking()) {
            const StateReply looks[] = {
                {0, {PLAIN, int16_t(object.firstSlot), int16_t(object.firstTime), 1, 1, true}},
                {1, {PLAIN, int16_t(object.secondSlot), int16_t(object.secondTime), 1, 2, true}},
                {2, Line(object.secondSlot, object.secondTime)},
            };
            if (!ReplyByState(run, object.entry, looks)) ShowRemark(run, REMARK_NOTHING_THERE);
        } else if (state >= 0 && state <= 2) {
            ShowScreenLineAndEnd(run, object.useSlot, object.useTime);
        } else {
            ShowRemark(run, REMARK_USELESS_ACTION);
        }
        return;
    }
}

constexpr Question CANDLE_QUESTION = {
    17, {18, 19, 20, 21}, 4, {Line(22, SHOWN_LONG), Line(23, SHOWN_LONG), LineThen(24, SHOWN_LONGER, 2), Line(26, SHOWN_LONG)}};

void Candles(const ScriptRun& run, int) {
    const int16_t state = State(run, CANDLES);
    if (Looking())
        LookOnce(run, CANDLES, 16, SHOWN_SHORT);
    else if (OneOf(state, 0, 1))
        AskAndReply(run, CANDLES, CANDLE_QUESTION);
    else if (state == 2)
        Say(run, CANDLES, LineBack(25, SHOWN_BRIEF, 1));
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

constexpr Question BELT_QUESTION = {29, {30, 31}, 2, {LineThen(32, SHOWN_MEDIUM, 3), LineThen(33, SHOWN_SHORT, 2)}};
constexpr StateReply BELT_USES[] = {
    {2, SpeakBack(HERO_LABEL, 35, SHOWN_LONGER, 1)},
    {3, SpeakThen(HERO_LABEL, 36, SHOWN_LONG, 4)},
    {5, Line(37, SHOWN_MEDIUM)},
};

void Belt(const ScriptRun& run, int) {
    const int16_t state = State(run, BELT);
    if (Looking()) {
        if (state == 5)
            ShowScreenLineAndEnd(run, 28, SHOWN_MEDIUM);
        else
            LookOnce(run, BELT, 27, SHOWN_SHORT);
    } else if (OneOf(state, 0, 1)) {
        AskAndReply(run, BELT, BELT_QUESTION);
    } else if (state == 4) {
        HandOver(run, BELT, 5, ITEM_BELT);
    } else {
        ReplyByState(run, BELT, BELT_USES);
    }
}

constexpr Question SLEEPER_QUESTION = {39, {40, 41, 42, 43}, 4, {Line(44, SHOWN_LONG), Line(45, SHOWN_SHORT), Line(46, SHOWN_MEDIUM), Line(47, SHOWN_MEDIUM)}};

void Sleeper(const ScriptRun& run, int) {
    if (Looking())
        LookOnce(run, SLEEPER, 38, SHOWN_LONG);
    else if (OneOf(State(run, SLEEPER), 0, 1))
        AskAndReply(run, SLEEPER, SLEEPER_QUESTION);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

// The belt lies inside the sleeper's rectangle and is tested first.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, nullptr, SCREEN_TEMPLE_FRONT}, {3, Bowl, 0},  {4, TwiceLooked, 0},
    {5, TwiceLooked, 0},              {6, Candles, 0},                   {7, Belt, 0},  {8, Sleeper, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine ACID_LINES[] = {{-1, 51, SHOWN_LONGER, 1}, {-1, 52, SHOWN_LONG, 1}};

// The last step scores without a line.
void AcidBoiled(const ScriptRun& run) {
    scriptHost.addScore(1);
    EndItemSequence(run);
    GiveItem(ITEM_ACID);
}

void BeltForTheSleeper(const ScriptRun& run, int) { AnswerTheItem(run, 48, SHOWN_LONG); }
void HolyWaterOnTheSleeper(const ScriptRun& run, int) { AnswerTheItem(run, 49, SHOWN_LONG); }
void HolyWaterOverTheFlames(const ScriptRun& run, int) { AnswerTheItem(run, 50, SHOWN_SHORT); }
void SolutionOverTheFlames(const ScriptRun& run, int) { ItemSequence(run, ACID_LINES, AcidBoiled); }
void AcidOverTheFlames(const ScriptRun& run, int) { AnswerTheItem(run, 53, SHOWN_MEDIUM); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {7, ITEM_BELT, BeltForTheSleeper},
    {8, ITEM_BELT, BeltForTheSleeper},
    {7, ITEM_HOLY_WATER, HolyWaterOnTheSleeper},
    {8, ITEM_HOLY_WATER, HolyWaterOnTheSleeper},
    {6, ITEM_HOLY_WATER, HolyWaterOverTheFlames},
    {6, ITEM_VINEGAR_SOLUTION, SolutionOverTheFlames},
    {6, ITEM_ACID, AcidOverTheFlames},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace temple

// ================================================================ screen 26: in front of the temple

namespace temple_front {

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
constexpr int16_t TIED_UP = 4;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

constexpr Question PRIEST_QUESTION = {
    3,
    {4, 5, 6, 7},
    4,
    {SpeakThen(PRIEST_LABEL, 10, SHOWN_MEDIUM, 2), Speak(PRIEST_LABEL, 12, SHOWN_LONG), Speak(PRIEST_LABEL, 13, SHOWN_LONG),
     SpeakThen(PRIEST_LABEL, 14, SHOWN_LONG, 3)},
};
constexpr StateReply PRIEST_TALK[] = {
    {2, SpeakBack(HERO_LABEL, 11, SHOWN_SHORT, 1)},
    {3, SpeakBack(HERO_LABEL, 15, SHOWN_LONGER, 1)},
    {TIED_UP, Speak(PRIEST_LABEL, 16, SHOWN_LONGER)},
};

void Priest(const ScriptRun& run, int) {
    const int16_t state = State(run, PRIEST);
    if (Looking()) {
        if (state == TIED_UP)
            ShowScreenLineAndEnd(run, 2, SHOWN_SHORT);
        else
            LookOnce(run, PRIEST, 1, SHOWN_LONGER);
    } else if (OneOf(state, 0, 1)) {
        AskAndReply(run, PRIEST, PRIEST_QUESTION);
    } else if (!ReplyByState(run, PRIEST, PRIEST_TALK)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr Question LUNCH_QUESTION = {19, {20, 21}, 2, {SpeakThen(LADY_LABEL, 23, SHOWN_LONG, 2), Speak(LADY_LABEL, 24, SHOWN_LONG)}};
constexpr StateReply LUNCH_USES[] = {{2, LineBack(25, SHOWN_SHORT, 1)}, {3, Line(26, SHOWN_SHORT)}};

void Lunch(const ScriptRun& run, int) {
    const int16_t state = State(run, LUNCH);
    if (Looking()) {
        if (state == 3)
            ShowScreenLineAndEnd(run, 18, SHOWN_LONGEST);
        else
            LookOnce(run, LUNCH, 17, SHOWN_LONG);
    } else if (OneOf(state, 0, 1)) {
        AskAndReply(run, LUNCH, LUNCH_QUESTION);
    } else if (!ReplyByState(run, LUNCH, LUNCH_USES)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr Question LADY_QUESTION = {
    28,
    {29, 30, 31, 32},
    4,
    {Speak(LADY_LABEL, 33, SHOWN_MEDIUM), Speak(LADY_LABEL, 34, SHOWN_SHORT), SpeakThen(LADY_LABEL, 35, SHOWN_LONG, 2),
     SpeakThen(LADY_LABEL, 36, SHOWN_LONGER, 2)},
};

void OldLady(const ScriptRun& run, int) {
    const int16_t state = State(run, LADY);
    if (Looking())
        LookOnce(run, LADY, 27, SHOWN_LONG);
    else if (OneOf(state, 0, 1))
        AskAndReply(run, LADY, LADY_QUESTION);
    else if (state == 2)
        Say(run, LADY, SpeakBack(HERO_LABEL, 37, SHOWN_SHORT, 1));
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

constexpr StateReply BOX_LOOKS[] = {{4, {PLAIN, 39, SHOWN_LONG, 1, 5, true}}, {5, Line(39, SHOWN_LONG)}};
constexpr Question WINE_QUESTION = {48, {49, 50}, 2, {Speak(HERO_LABEL, 51, SHOWN_LONGER), Speak(HERO_LABEL, 52, SHOWN_LONG)}};

// The priest keeps the box shut until he is tied up; opening it shows
// nothing and leaves the bottle in the picture.
void Box(const ScriptRun& run, int) {
    const int16_t state = State(run, BOX);
    if (Looking()) {
        if (!FirstLook(run, BOX, 38, SHOWN_LONG) && !ReplyByState(run, BOX, BOX_LOOKS)) ShowRemark(run, REMARK_NOTHING_THERE);
        return;
    }
    const int16_t priest = State(run, PRIEST);
    if (OneOf(state, 0, 1)) {
        switch (AskScreenQuestion(run, 40, 41, 42)) {
            case 1:
                if (priest < TIED_UP)
                    ShowSpeakerLineAndEnd(run, PRIEST_LABEL, 43, SHOWN_LONG);
                else if (priest == TIED_UP)
                    Say(run, BOX, SpeakThen(PRIEST_LABEL, 44, SHOWN_MEDIUM, 2));
                break;
            case 2:
                if (priest < TIED_UP)
                    ShowSpeakerLineAndEnd(run, HERO_LABEL, 45, SHOWN_LONG);
                else if (priest == TIED_UP)
                    ShowSpeakerLineAndEnd(run, HERO_LABEL, 46, SHOWN_LONG);
                break;
            default: break;
        }
    } else if (state == 2) {
        Say(run, BOX, SpeakThen(HERO_LABEL, 47, SHOWN_SHORT, 3, 1));
    } else if (state == 3) {
        SetState(run, BOX, 4);
        scriptHost.addScore(2);
        RedrawLocation(run);
    } else if (OneOf(state, 4, 5)) {
        AskAndReply(run, BOX, WINE_QUESTION);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// The candle sticks and the window: looked at once, and one answer to Use.
struct Fixture {
    int16_t hotspot;
    int entry;
    int lookSlot, lookTime;
    int useLabel, useSlot, useTime;   // label PLAIN: a plain line
};
constexpr Fixture FIXTURES[] = {
    {6, CANDLE_STICK, 53, SHOWN_SHORT, HERO_LABEL, 54, SHOWN_MEDIUM},
    {7, SECOND_CANDLE_STICK, 55, SHOWN_MEDIUM, HERO_LABEL, 56, SHOWN_MEDIUM},
    {8, WINDOW, 57, SHOWN_LONG, PLAIN, 58, SHOWN_LONG},
};

void FixedThing(const ScriptRun& run, int hotspot) {
    for (const Fixture& fixture : FIXTURES) {
        if (fixture.hotspot != hotspot) continue;
        if (Looking())
            LookOnce(run, fixture.entry, fixture.lookSlot, fixture.lookTime);
        else
            Say(run, fixture.entry, {int16_t(fixture.useLabel), int16_t(fixture.useSlot), int16_t(fixture.useTime), 0, KEEP, true});
        return;
    }
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_TEMPLE_INSIDE}, {2, Priest, 0},     {3, Lunch, 0},      {4, OldLady, 0},
    {5, Box, 0},                        {6, FixedThing, 0}, {7, FixedThing, 0}, {8, FixedThing, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine WINE_LINES[] = {{HERO_LABEL, 60, SHOWN_LONG, 1}, {-1, 61, SHOWN_LONG, 1}};
constexpr SequenceLine BELT_LINES[] = {{HERO_LABEL, 64, SHOWN_SHORT, 1}};
constexpr SequenceLine SHEET_LINES[] = {
    {HERO_LABEL, 65, SHOWN_LONGER, 1}, {-1, 66, SHOWN_MEDIUM, 1}, {LADY_LABEL, 67, SHOWN_MEDIUM, 1}, {LADY_LABEL, 68, SHOWN_MEDIUM, 1}, {HERO_LABEL, 69, SHOWN_MEDIUM, 1},
};

// The last step scores without a line.
void SolutionMixed(const ScriptRun& run) {
    scriptHost.addScore(1);
    EndItemSequence(run);
    GiveItem(ITEM_VINEGAR_SOLUTION);
}

void PriestTiedUp(const ScriptRun& run) {
    scriptHost.addScore(4);
    SetState(run, PRIEST, TIED_UP);
    EndItemSequence(run);
}

void LunchSwapped(const ScriptRun& run) {
    SetState(run, LUNCH, 3);
    EndItemSequence(run);
    GiveItem(ITEM_GREEN_APPLE);
}

void BowlForTheLady(const ScriptRun& run, int) { AnswerTheItem(run, 59, SHOWN_MEDIUM); }
void HolyWaterInTheBox(const ScriptRun& run, int) { ItemSequence(run, WINE_LINES, SolutionMixed); }
void SolutionInTheBox(const ScriptRun& run, int) { AnswerTheItem(run, 62, SHOWN_SHORT); }
void BeltForTheLady(const ScriptRun& run, int) { AnswerTheItem(run, 63, SHOWN_SHORT); }
void BeltOnThePriest(const ScriptRun& run, int) { ItemSequence(run, BELT_LINES, PriestTiedUp); }
void SheetForTheLunch(const ScriptRun& run, int) { ItemSequence(run, SHEET_LINES, LunchSwapped); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_HOLY_WATER, BowlForTheLady},
    {4, ITEM_VINEGAR_SOLUTION, BowlForTheLady},
    {4, ITEM_ACID, BowlForTheLady},
    {4, ITEM_EMPTY_BOWL, BowlForTheLady},
    {5, ITEM_HOLY_WATER, HolyWaterInTheBox},
    {5, ITEM_VINEGAR_SOLUTION, SolutionInTheBox},
    {4, ITEM_BELT, BeltForTheLady},
    {2, ITEM_BELT, BeltOnThePriest},
    {3, ITEM_SHEET, SheetForTheLunch},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace temple_front

}  // namespace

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
