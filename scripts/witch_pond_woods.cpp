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
// entrance. The hotspot rectangles and the player starts are set by
// EnterScreen from content/hotspots.h; the picture layers are in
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

using steps::HandOver;
using steps::TryPlainObject;
using steps::PlainObject;
using steps::ItemSequence;
using steps::RangeReply;
using steps::ReplyInRange;
using steps::ItemStep;
using steps::LookOnce;
using steps::NothingWithTheItem;
using steps::RunOf;
using steps::SetState;
using steps::State;

int16_t& Position() { return gameStatus.screenStep; }
// Not yet touched beyond a look (the entry is 0 or 1).
bool Untouched(int state) { return state == 0 || state == 1; }

// The hero's place on the screen and in the picture.
void MoveHero(int16_t position, int x, int y) {
    Position() = position;
    steps::MoveHero({x, y});
}

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line while the object is untouched.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_WITCH_HOUSE, 3, 165, 14, SHOWN_MEDIUM, 15, SHOWN_LONG, false, 7},       // tarot cards
    {SCREEN_WITCH_HOUSE, 4, 166, 16, SHOWN_MEDIUM, 17, SHOWN_LONGER, false, 7},       // lucky charms
    {SCREEN_WITCH_HOUSE, 10, 172, 69, SHOWN_LONG, 70, SHOWN_MEDIUM, false, -1},     // carpet
    {SCREEN_WOODS_ENTRANCE, 6, 176, 45, SHOWN_SHORT, 46, SHOWN_MEDIUM, false, -1},   // huge rock
    {SCREEN_WOODS_ENTRANCE, 7, 177, 47, SHOWN_SHORT, 48, SHOWN_MEDIUM, false, -1},   // trees
    {SCREEN_WOODS_MIDDLE, 6, 189, 45, SHOWN_LONG, 46, SHOWN_MEDIUM, false, -1},     // plane tree
    {SCREEN_WOODS_MIDDLE, 7, 190, 47, SHOWN_SHORT, 48, SHOWN_MEDIUM, false, -1},     // thick woods
};

void Plain(const ScriptRun& run, int hotspot) {
    TryPlainObject(run, hotspot, PLAIN_OBJECTS, static_cast<int>(std::size(PLAIN_OBJECTS)));
}

// ================================================================ screen 34: the witch's house

namespace witch {

enum Entry : int {
    BALL = 164,        // 2: caught reaching; 3: the snake back; 4, 5: granted; 6: taken
    WITCH = 167,       // 2..4: the fortune
    MAGIC_BOX = 168,   // 2: the wood eaten away; 3: the saw comes out; 4: taken
    WANDS = 169,       // 3: a wand given
    ASSISTANT = 170,   // 2: looked at twice; 3, 4: a reply under way
    PAINTING = 171,    // 2, 3: the talk
};

constexpr int WITCH_LABEL = 7, HERO_LABEL = 20, ASSISTANT_LABEL = 39, DUCK_LABEL = 90;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

void Ball(const ScriptRun& run, int) {
    const int16_t state = State(run, BALL);
    if (Looking()) {
        if (Untouched(state))
            LookOnce(run, BALL, 1, SHOWN_SHORT);
        else if (state == 3)
            ShowScreenLineAndEnd(run, 1, SHOWN_SHORT);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
        return;
    }
    switch (state) {
        case 0:
        case 1:
        case 3:
            switch (AskScreenQuestion4(run, 2, 3, 4, 5, 6)) {
                case 1: ShowScreenLineAndEnd(run, 8, SHOWN_LONG); break;
                case 2:
                    // Before the snake is back she catches him; after it, she lets him.
                    ShowScreenLine(run, 9, SHOWN_LONG);
                    if (state == 3) scriptHost.addScore(1);
                    SetState(run, BALL, state == 3 ? 4 : 2);
                    break;
                case 3: ShowScreenLineAndEnd(run, 10, SHOWN_MEDIUM); break;
                case 4: ShowScreenLineAndEnd(run, 11, SHOWN_LONG); break;
                default: break;
            }
            break;
        case 2:
            ShowSpeakerLine(run, WITCH_LABEL, 12, SHOWN_MEDIUM);
            SetState(run, BALL, 1);
            scriptHost.endInteraction();
            break;
        case 4:
            ShowSpeakerLine(run, WITCH_LABEL, 13, SHOWN_LONG);
            scriptHost.addScore(1);
            SetState(run, BALL, 5);
            break;
        case 5: HandOver(run, BALL, 6, ITEM_GLASS_BOWL); break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

// The free fortune, in three lines.
constexpr RangeReply FORTUNE[] = {
    {2, 2, {WITCH_LABEL, 29, SHOWN_LONG, 0, 3, false}},
    {3, 3, {WITCH_LABEL, 30, SHOWN_MEDIUM, 0, 4, false}},
    {4, 4, {HERO_LABEL, 31, SHOWN_SHORT, 0, 1, true}},
};
// The witch's answers to the four things the hero may say.
constexpr int WITCH_ANSWERS[4][2] = {{25, 6}, {26, 6}, {27, 6}, {28, 6}};

void Witch(const ScriptRun& run, int) {
    if (Looking()) {
        LookOnce(run, WITCH, 18, SHOWN_LONG);
    } else if (Untouched(State(run, WITCH))) {
        const int answer = AskScreenQuestion4(run, 19, 21, 22, 23, 24);
        if (answer < 1 || answer > 4) return;
        if (answer == 1) {
            ShowSpeakerLine(run, WITCH_LABEL, WITCH_ANSWERS[0][0], WITCH_ANSWERS[0][1]);
            SetState(run, WITCH, 2);
        } else {
            ShowSpeakerLineAndEnd(run, WITCH_LABEL, WITCH_ANSWERS[answer - 1][0], WITCH_ANSWERS[answer - 1][1]);
        }
    } else if (!ReplyInRange(run, WITCH, FORTUNE)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void MagicBox(const ScriptRun& run, int) {
    const int16_t state = State(run, MAGIC_BOX);
    if (Looking()) {
        if (Untouched(state))
            LookOnce(run, MAGIC_BOX, 32, SHOWN_LONG);
        else if (state == 2)
            ShowScreenLineAndEnd(run, 33, SHOWN_MEDIUM);
        else if (state == 4)
            ShowScreenLineAndEnd(run, 34, SHOWN_LONGER);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
        return;
    }
    switch (state) {
        case 0:
        case 1:
            switch (AskScreenQuestion3(run, 35, 36, 37, 38)) {
                case 1: ShowScreenLineAndEnd(run, 40, SHOWN_LONG); break;
                case 2: ShowSpeakerLineAndEnd(run, ASSISTANT_LABEL, 41, SHOWN_LONG); break;
                case 3: ShowSpeakerLineAndEnd(run, ASSISTANT_LABEL, 42, SHOWN_LONG); break;
                default: break;
            }
            break;
        case 2:
            ShowScreenLine(run, 43, SHOWN_LONG);
            scriptHost.addScore(2);
            SetState(run, MAGIC_BOX, 3);
            break;
        case 3: HandOver(run, MAGIC_BOX, 4, ITEM_MAGIC_BOX_SAW); break;
        case 4: ShowScreenLineAndEnd(run, 44, SHOWN_MEDIUM); break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

void Wands(const ScriptRun& run, int) {
    const int16_t state = State(run, WANDS);
    if (Looking()) {
        if (state == 3)
            ShowScreenLineAndEnd(run, 45, SHOWN_MEDIUM);
        else
            LookOnce(run, WANDS, 45, SHOWN_MEDIUM);
    } else if (Untouched(state)) {
        switch (AskScreenQuestion(run, 46, 47, 48)) {
            case 1: ShowSpeakerLineAndEnd(run, WITCH_LABEL, 49, SHOWN_MEDIUM); break;
            case 2: ShowScreenLineAndEnd(run, 50, SHOWN_SHORT); break;
            default: break;
        }
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 51, SHOWN_LONG);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// The two looks at the assistant: 0 → the first line, 1 → the second, both
// scoring; 2 → the second again.
constexpr RangeReply ASSISTANT_LOOKS[] = {
    {0, 0, {-1, 52, SHOWN_MEDIUM, 1, 1, true}},
    {1, 1, {-1, 53, SHOWN_LONG, 1, 2, true}},
    {2, 2, {-1, 53, SHOWN_LONG, 0, -1, true}},
};
constexpr RangeReply ASSISTANT_REPLIES[] = {
    {3, 3, {WITCH_LABEL, 60, SHOWN_SHORT, 0, 2, true}},
    {4, 4, {ASSISTANT_LABEL, 64, SHOWN_LONG, 0, 2, true}},
};

void Assistant(const ScriptRun& run, int) {
    const int16_t state = State(run, ASSISTANT);
    if (Looking()) {
        if (!ReplyInRange(run, ASSISTANT, ASSISTANT_LOOKS)) ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state >= 0 && state <= 2) {
        switch (AskScreenQuestion4(run, 54, 55, 56, 57, 58)) {
            case 1:
                ShowSpeakerLine(run, ASSISTANT_LABEL, 59, SHOWN_LONG);
                SetState(run, ASSISTANT, 3);
                break;
            case 2: ShowSpeakerLineAndEnd(run, ASSISTANT_LABEL, 61, SHOWN_LONGER); break;
            case 3:
                ShowSpeakerLine(run, ASSISTANT_LABEL, 62, SHOWN_LONG);
                SetState(run, ASSISTANT, 4);
                break;
            case 4: ShowSpeakerLineAndEnd(run, ASSISTANT_LABEL, 63, SHOWN_LONG); break;
            default: break;
        }
    } else if (!ReplyInRange(run, ASSISTANT, ASSISTANT_REPLIES)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr RangeReply PAINTING_TALK[] = {
    {0, 1, {WITCH_LABEL, 66, SHOWN_SHORT, 0, 2, false}},
    {2, 2, {HERO_LABEL, 67, SHOWN_LONG, 0, 3, false}},
    {3, 3, {WITCH_LABEL, 68, SHOWN_LONG, 0, 1, true}},
};

void Painting(const ScriptRun& run, int) {
    if (Looking())
        LookOnce(run, PAINTING, 65, SHOWN_MEDIUM);
    else if (!ReplyInRange(run, PAINTING, PAINTING_TALK))
        ShowRemark(run, REMARK_USELESS_ACTION);
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, Ball, 0},      {3, Plain, 0},     {4, Plain, 0},
    {5, Witch, 0},                    {6, MagicBox, 0},  {7, Wands, 0},     {8, Assistant, 0},
    {9, Painting, 0},                 {10, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

void WandOnTheBall(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WITCH_LABEL, 71, SHOWN_MEDIUM); }
void WandOnTheWitch(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WITCH_LABEL, 72, SHOWN_SHORT); }
void WandOnTheBox(const ScriptRun& run, int) { AnswerTheItem(run, 73, SHOWN_MEDIUM); }
void WandOnTheAssistant(const ScriptRun& run, int) { AnswerTheItem(run, 74, SHOWN_LONGER); }
void WandOnTheCarpet(const ScriptRun& run, int) { AnswerTheItem(run, 75, SHOWN_SHORT); }
void CombOnTheWitch(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WITCH_LABEL, 76, SHOWN_LONG); }
void CombOnTheAssistant(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, ASSISTANT_LABEL, 77, SHOWN_SHORT); }
void MouseOnTheWitch(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WITCH_LABEL, 80, SHOWN_SHORT); }
void MouseOnTheAssistant(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, ASSISTANT_LABEL, 81, SHOWN_MEDIUM); }
void CobraOnTheAssistant(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, ASSISTANT_LABEL, 82, SHOWN_SHORT); }
void PiranhaOnTheWitch(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WITCH_LABEL, 85, SHOWN_SHORT); }

constexpr SequenceLine COMB_LINES[] = {{-1, 78, SHOWN_SHORT, 1}, {-1, 79, SHOWN_LONG, 1}};
constexpr SequenceLine COBRA_LINES[] = {{WITCH_LABEL, 83, SHOWN_LONG, 1}, {WITCH_LABEL, 84, SHOWN_LONG, 1}};
constexpr SequenceLine PIRANHA_LINES[] = {{-1, 86, SHOWN_LONG, 1}, {-1, 87, SHOWN_LONG, 1}, {WITCH_LABEL, 88, SHOWN_LONG, 1}};
constexpr SequenceLine DUCK_LINES[] = {
    {WITCH_LABEL, 89, SHOWN_LONGER, 1}, {DUCK_LABEL, 91, SHOWN_MEDIUM, 1}, {HERO_LABEL, 92, SHOWN_LONG, 1}, {WITCH_LABEL, 93, SHOWN_MEDIUM, 1}};

// The carpet keeps no state: the comb goes, the mouse comes.
void MouseCombedOut(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_MOUSE);
}
void SnakeReturned(const ScriptRun& run) {
    SetState(run, BALL, 3);
    EndItemSequence(run);
}
void SawFreed(const ScriptRun& run) {
    SetState(run, MAGIC_BOX, 2);
    EndItemSequence(run);
}
void WandForTheDuck(const ScriptRun& run) {
    SetState(run, WANDS, 3);
    EndItemSequence(run);
    GiveItem(ITEM_WITCH_WAND);
}

void CombOnTheCarpet(const ScriptRun& run, int) { ItemSequence(run, COMB_LINES, MouseCombedOut); }
void CobraForTheWitch(const ScriptRun& run, int) { ItemSequence(run, COBRA_LINES, SnakeReturned); }
void PiranhaOnTheBox(const ScriptRun& run, int) { ItemSequence(run, PIRANHA_LINES, SawFreed); }
void DuckForTheWitch(const ScriptRun& run, int) { ItemSequence(run, DUCK_LINES, WandForTheDuck); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_WITCH_WAND, WandOnTheBall},
    {5, ITEM_WITCH_WAND, WandOnTheWitch},
    {6, ITEM_WITCH_WAND, WandOnTheBox},
    {8, ITEM_WITCH_WAND, WandOnTheAssistant},
    {10, ITEM_WITCH_WAND, WandOnTheCarpet},
    {5, ITEM_COMB, CombOnTheWitch},
    {8, ITEM_COMB, CombOnTheAssistant},
    {10, ITEM_COMB, CombOnTheCarpet},
    {5, ITEM_MOUSE, MouseOnTheWitch},
    {8, ITEM_MOUSE, MouseOnTheAssistant},
    {8, ITEM_COBRA, CobraOnTheAssistant},
    {5, ITEM_COBRA, CobraForTheWitch},
    {5, ITEM_PIRANHA, PiranhaOnTheWitch},
    {8, ITEM_PIRANHA, PiranhaOnTheBox},
    {6, ITEM_PIRANHA, PiranhaOnTheBox},
    {5, ITEM_DUCK, DuckForTheWitch},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace witch

// ================================================================ screen 35: the pond dock

namespace pond {

enum Entry : int {
    DUCK = 178,       // 2: the cartoon-duck talk; 3: taken
    STONES = 179,     // 2: the contraption on them; 3: jumping onto it
    COBRA = 180,      // 2, 3: the talk; 4: in a trance; 5, 6: being caught; 7: taken
    PLATFORM = 181,   // 2: jumping back onto it
    PIRANHAS = 182,   // 2: one caught
    REEDS = 183,      // 2: one cut; 3: taken
    TRAP = 184,       // 3: unscrewed; 5: the squirrel agreed; 6: taken; 2, 4, 7: jumping to the shore
};

// Where the hero is (screenStep).
constexpr int16_t ON_THE_DOCK = 0, ON_THE_CONTRAPTION = 1, ON_THE_SHORE = 2;
constexpr int DUCK_LABEL = 8, HERO_LABEL = 9, COBRA_LABEL = 22, SQUIRREL_LABEL = 51, PIRANHA_LABEL = 68;

bool Near() { return Position() == ON_THE_CONTRAPTION || Position() == ON_THE_SHORE; }

// The hero's look, by where he stands.
constexpr int HERO_LOOKS[3][2] = {{0, 5}, {1, 6}, {2, 4}};

void Hero(const ScriptRun& run, int) {
    const int16_t position = Position();
    if (position < ON_THE_DOCK || position > ON_THE_SHORE) {
        if (Looking())
            scriptHost.endInteraction();
        else
            LookOrUseHero(run, 0, SHOWN_MEDIUM);
        return;
    }
    LookOrUseHero(run, HERO_LOOKS[position][0], HERO_LOOKS[position][1]);
}

void Duck(const ScriptRun& run, int) {
    const int16_t state = State(run, DUCK);
    if (Looking()) {
        LookOnce(run, DUCK, 3, SHOWN_MEDIUM);
    } else if (Untouched(state)) {
        switch (AskScreenQuestion3(run, 4, 5, 6, 7)) {
            case 1: ShowSpeakerLineAndEnd(run, DUCK_LABEL, 10, SHOWN_LONG); break;
            case 2: ShowSpeakerLineAndEnd(run, DUCK_LABEL, 11, SHOWN_MEDIUM); break;
            case 3:
                ShowSpeakerLine(run, DUCK_LABEL, 12, SHOWN_LONG);
                SetState(run, DUCK, 2);
                break;
            default: break;
        }
    } else if (state == 2) {
        ShowSpeakerLine(run, HERO_LABEL, 13, SHOWN_SHORT);
        SetState(run, DUCK, 1);
        scriptHost.endInteraction();
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void Stones(const ScriptRun& run, int) {
    const int16_t state = State(run, STONES);
    if (Looking()) {
        if (Untouched(state))
            LookOnce(run, STONES, 14, SHOWN_MEDIUM);
        else if (state == 2)
            ShowScreenLineAndEnd(run, 15, SHOWN_LONG);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (Untouched(state)) {
        ShowSpeakerLineAndEnd(run, HERO_LABEL, 16, SHOWN_LONG);
    } else if (state == 2 && Position() == ON_THE_CONTRAPTION) {
        ShowScreenLineAndEnd(run, 18, SHOWN_LONG);
    } else if (state == 2 && (Position() == ON_THE_DOCK || Position() == ON_THE_SHORE)) {
        ShowScreenLine(run, 17, SHOWN_LONG);
        SetState(run, STONES, 3);
    } else if (state == 3) {
        MoveHero(ON_THE_CONTRAPTION, 80, 112);
        SetState(run, STONES, 2);
        RedrawLocation(run);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr RangeReply COBRA_TALK[] = {
    {0, 1, {HERO_LABEL, 23, SHOWN_SHORT, 0, 2, false}},
    {2, 2, {COBRA_LABEL, 24, SHOWN_LONG, 0, 3, false}},
    {3, 3, {HERO_LABEL, 25, SHOWN_MEDIUM, 0, 1, true}},
    {4, 4, {-1, 26, SHOWN_LONG, 1, 5, false}},   // seized by the head
    {5, 5, {-1, 27, SHOWN_LONG, 1, 6, false}},   // knocked out and pocketed
    {7, 7, {-1, 28, SHOWN_LONG, 0, -1, true}},
};

void Cobra(const ScriptRun& run, int) {
    const int16_t state = State(run, COBRA);
    if (Looking()) {
        if (Untouched(state))
            LookOnce(run, COBRA, 19, SHOWN_MEDIUM);
        else if (state == 4)
            ShowScreenLineAndEnd(run, 20, SHOWN_SHORT);
        else if (state == 7)
            ShowScreenLineAndEnd(run, 21, SHOWN_SHORT);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state == 6) {
        HandOver(run, COBRA, 7, ITEM_COBRA);
    } else if (!ReplyInRange(run, COBRA, COBRA_TALK)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// Looked at from the dock, or from across the pond; the first look scores.
void LookFromWhereHeStands(const ScriptRun& run, int entry, int lastSeen, int dockSlot, int dockTime, int nearSlot,
                           int nearTime) {
    const int16_t state = State(run, entry);
    const bool onTheDock = Position() == ON_THE_DOCK;
    if (state < 0 || state > lastSeen) {
        ShowRemark(run, REMARK_NOTHING_THERE);
        return;
    }
    if (!onTheDock && !Near()) {
        scriptHost.endInteraction();
        return;
    }
    ShowScreenLine(run, onTheDock ? dockSlot : nearSlot, onTheDock ? dockTime : nearTime);
    if (state == 0) {
        scriptHost.addScore(1);
        SetState(run, entry, 1);
    }
    scriptHost.endInteraction();
}

void Platform(const ScriptRun& run, int) {
    const int16_t state = State(run, PLATFORM);
    if (Looking()) {
        LookFromWhereHeStands(run, PLATFORM, 1, 29, SHOWN_MEDIUM, 30, SHOWN_LONG);
    } else if (Untouched(state)) {
        switch (Position()) {
            case ON_THE_DOCK: ShowScreenLineAndEnd(run, 31, SHOWN_SHORT); break;
            case ON_THE_CONTRAPTION:
                ShowScreenLine(run, 32, SHOWN_MEDIUM);
                SetState(run, PLATFORM, 2);
                break;
            case ON_THE_SHORE: ShowScreenLineAndEnd(run, 33, SHOWN_LONG); break;
            default: scriptHost.endInteraction(); break;
        }
    } else if (state == 2) {
        MoveHero(ON_THE_DOCK, 160, 60);
        SetState(run, PLATFORM, 1);
        RedrawLocation(run);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void Piranhas(const ScriptRun& run, int) {
    const int16_t state = State(run, PIRANHAS);
    if (Looking())
        LookFromWhereHeStands(run, PIRANHAS, 2, 34, SHOWN_MEDIUM, 35, SHOWN_LONG);
    else if (Untouched(state))
        ShowScreenLineAndEnd(run, 36, SHOWN_LONG);
    else if (state == 2)
        ShowScreenLineAndEnd(run, 37, SHOWN_MEDIUM);
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

void Reeds(const ScriptRun& run, int) {
    const int16_t state = State(run, REEDS);
    if (Looking()) {
        if (state == 3)
            ShowScreenLineAndEnd(run, 38, SHOWN_SHORT);
        else
            LookOnce(run, REEDS, 38, SHOWN_SHORT);
    } else if (Untouched(state)) {
        ShowScreenLine(run, 39, SHOWN_MEDIUM);
        scriptHost.addScore(2);
        SetState(run, REEDS, 2);
    } else if (state == 2) {
        HandOver(run, REEDS, 3, ITEM_REED);
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 40, SHOWN_SHORT);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// The jump from the contraption to the shore keeps the trap's progress: the
// trap's value while the jump is on, and the value it goes back to.
struct TrapJump {
    int16_t resting, jumping;
};
constexpr TrapJump TRAP_JUMPS[] = {{1, 2}, {3, 4}, {6, 7}};

void LookAtTheTrap(const ScriptRun& run, int16_t state) {
    const bool onTheShore = Position() == ON_THE_SHORE;
    const bool farAway = Position() == ON_THE_DOCK || Position() == ON_THE_CONTRAPTION;
    if ((farAway || onTheShore) && Untouched(state)) {
        const int slot = onTheShore ? 44 : 41, time = onTheShore ? 7 : 6;
        ShowScreenLine(run, slot, time);
        if (state == 0) {
            scriptHost.addScore(1);
            SetState(run, TRAP, 1);
        }
        scriptHost.endInteraction();
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 42, SHOWN_SHORT);
    } else if (state == 6) {
        ShowScreenLineAndEnd(run, 43, SHOWN_SHORT);
    } else {
        ShowRemark(run, REMARK_NOTHING_THERE);
    }
}

void JumpToTheShore(const ScriptRun& run, int16_t state) {
    for (const TrapJump& jump : TRAP_JUMPS) {
        if (Position() == ON_THE_CONTRAPTION && (state == jump.resting || (jump.resting == 1 && state == 0))) {
            ShowScreenLine(run, 46, SHOWN_MEDIUM);
            SetState(run, TRAP, jump.jumping);
            return;
        }
        if (state == jump.jumping) {
            MoveHero(ON_THE_SHORE, 66, 230);
            SetState(run, TRAP, jump.resting);
            RedrawLocation(run);
            return;
        }
    }
    if (Position() == ON_THE_DOCK && (Untouched(state) || state == 3 || state == 6))
        ShowScreenLineAndEnd(run, 45, SHOWN_LONG);   // the stones first
    else
        ShowRemark(run, REMARK_USELESS_ACTION);
}

void TalkToTheSquirrel(const ScriptRun& run, int16_t state) {
    if (state >= 0 && state <= 2) {
        switch (AskScreenQuestion3(run, 47, 48, 49, 50)) {
            case 1: ShowSpeakerLineAndEnd(run, SQUIRREL_LABEL, 52, SHOWN_LONG); break;
            case 2: ShowSpeakerLineAndEnd(run, SQUIRREL_LABEL, 53, SHOWN_MEDIUM); break;
            case 3: ShowSpeakerLineAndEnd(run, SQUIRREL_LABEL, 54, SHOWN_SHORT); break;
            default: break;
        }
    } else if (state == 3) {
        switch (AskScreenQuestion(run, 47, 49, 50)) {
            case 1:
                ShowSpeakerLine(run, SQUIRREL_LABEL, 55, SHOWN_MEDIUM);
                scriptHost.addScore(2);
                SetState(run, TRAP, 5);
                break;
            case 2: ShowSpeakerLineAndEnd(run, SQUIRREL_LABEL, 54, SHOWN_SHORT); break;
            default: break;
        }
    } else if (state == 5) {
        HandOver(run, TRAP, 6, ITEM_SQUIRREL);
    } else if (state == 6) {
        ShowScreenLineAndEnd(run, 56, SHOWN_SHORT);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void Trap(const ScriptRun& run, int) {
    const int16_t state = State(run, TRAP);
    if (Looking())
        LookAtTheTrap(run, state);
    else if (Position() == ON_THE_SHORE)
        TalkToTheSquirrel(run, state);
    else if (Position() == ON_THE_DOCK || Position() == ON_THE_CONTRAPTION)
        JumpToTheShore(run, state);
    else
        scriptHost.endInteraction();
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, Duck, 0},     {3, Stones, 0}, {4, Cobra, 0},
    {5, Platform, 0},                 {6, Piranhas, 0}, {7, Reeds, 0},  {8, Trap, 0},
};

// ---------------------------------------------------------------- mode 1

void KnifeOnTheCobra(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, COBRA) >= 7)
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    else
        AnswerTheItem(run, 57, SHOWN_MEDIUM);
}
void KnifeOnThePiranhas(const ScriptRun& run, int) { AnswerTheItem(run, 58, SHOWN_LONG); }
void ReedOnTheCobra(const ScriptRun& run, int) { AnswerTheItem(run, 59, SHOWN_LONG); }
void JungleKnifeOnTheTrap(const ScriptRun& run, int) { AnswerTheItem(run, 63, SHOWN_LONG); }
void FluteForThePiranhas(const ScriptRun& run, int) {
    if (ItemStep() == 0) scriptHost.playSound(SOUND_FLUTE);
    AnswerTheItemBySpeaker(run, PIRANHA_LABEL, 69, SHOWN_LONG);
}

constexpr SequenceLine DUCK_LINES[] = {{-1, 60, SHOWN_LONG, 1}, {-1, 61, SHOWN_LONG, 1}};
constexpr SequenceLine CONTRAPTION_LINES[] = {{-1, 62, SHOWN_LONGER, 2}};
constexpr SequenceLine UNSCREW_LINES[] = {{-1, 65, SHOWN_LONG, 1}, {-1, 66, SHOWN_LONG, 1}};
constexpr SequenceLine FLUTE_LINES[] = {{-1, 67, SHOWN_LONG, 2}};
constexpr SequenceLine BOWL_LINES[] = {{-1, 70, SHOWN_LONG, 2}};

// The reed stays with the hero.
void DuckKnockedOut(const ScriptRun& run) {
    SetState(run, DUCK, 3);
    RedrawLocation(run);
    EndSilentStep();
    GiveItem(ITEM_DUCK);
}
void ContraptionLaid(const ScriptRun& run) {
    SetState(run, STONES, 2);
    EndItemSequence(run);
}
void TrapUnscrewed(const ScriptRun& run) {
    SetState(run, TRAP, 3);
    EndItemSequence(run);
}
void CobraInATrance(const ScriptRun& run) {
    SetState(run, COBRA, 4);
    EndItemSequence(run);
}
void PiranhaCaught(const ScriptRun& run) {
    SetState(run, PIRANHAS, 2);
    EndItemSequence(run);
    GiveItem(ITEM_PIRANHA);
}

// Only while the duck is there.
void ReedOnTheDuck(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, DUCK) >= 3)
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    else
        ItemSequence(run, DUCK_LINES, DuckKnockedOut);
}
void ContraptionOnTheStones(const ScriptRun& run, int) { ItemSequence(run, CONTRAPTION_LINES, ContraptionLaid); }
// Only from the left shore.
void BrokenKnifeOnTheTrap(const ScriptRun& run, int) {
    if (ItemStep() == 0 && Position() != ON_THE_SHORE)
        AnswerTheItem(run, 64, SHOWN_SHORT);
    else
        ItemSequence(run, UNSCREW_LINES, TrapUnscrewed);
}
void FluteForTheCobra(const ScriptRun& run, int) {
    if (ItemStep() == 0) scriptHost.playSound(SOUND_FLUTE);
    ItemSequence(run, FLUTE_LINES, CobraInATrance);
}
void BowlInThePond(const ScriptRun& run, int) { ItemSequence(run, BOWL_LINES, PiranhaCaught); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_JUNGLE_KNIFE, KnifeOnTheCobra},
    {4, ITEM_BROKEN_KNIFE, KnifeOnTheCobra},
    {6, ITEM_JUNGLE_KNIFE, KnifeOnThePiranhas},
    {6, ITEM_BROKEN_KNIFE, KnifeOnThePiranhas},
    {4, ITEM_REED, ReedOnTheCobra},
    {2, ITEM_REED, ReedOnTheDuck},
    {3, ITEM_WOODEN_CONTRAPTION, ContraptionOnTheStones},
    {8, ITEM_JUNGLE_KNIFE, JungleKnifeOnTheTrap},
    {8, ITEM_BROKEN_KNIFE, BrokenKnifeOnTheTrap},
    {4, ITEM_FLUTE, FluteForTheCobra},
    {6, ITEM_FLUTE, FluteForThePiranhas},
    {6, ITEM_GLASS_BOWL, BowlInThePond},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace pond

// ================================================================ screen 36: the woods entrance

namespace entrance {

enum Entry : int {
    SHEATH = 173,     // 2: caught reaching; 3: a lollipop; 4, 5: handed over; 6: taken
    MAN = 174,        // 2, 3 and 5, 6: showing off; 4: the lollipop; 7: hailed king; 8, 9: the gift; 10: given
    ELEPHANT = 175,   // 4: the bow cut; 6: refused; 10: granted; 11: fled
};

constexpr int MAN_LABEL = 5, HERO_LABEL = 6, ELEPHANT_LABEL = 20;
constexpr int ELEPHANT_FLED = 11;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

constexpr RangeReply SHEATH_TALK[] = {
    {0, 1, {-1, 4, SHOWN_LONG, 0, 2, false}},
    {2, 2, {MAN_LABEL, 7, SHOWN_LONG, 0, 1, true}},
    {3, 3, {HERO_LABEL, 8, SHOWN_LONG, 1, 4, false}},
    {4, 4, {MAN_LABEL, 9, SHOWN_LONG, 1, 5, false}},
    {6, 6, {-1, 10, SHOWN_SHORT, 0, -1, true}},
};

void Sheath(const ScriptRun& run, int) {
    const int16_t state = State(run, SHEATH);
    if (Looking()) {
        if (Untouched(state))
            LookOnce(run, SHEATH, 1, SHOWN_LONG);
        else if (state == 3)
            ShowScreenLineAndEnd(run, 2, SHOWN_MEDIUM);
        else if (state == 6)
            ShowScreenLineAndEnd(run, 3, SHOWN_SHORT);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state == 5) {
        HandOver(run, SHEATH, 6, ITEM_LOLLIPOP);
    } else if (!ReplyInRange(run, SHEATH, SHEATH_TALK)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// The man's boast, and what the elephant answers when he asks who is king.
constexpr RangeReply MAN_TALK[] = {
    {2, 2, {MAN_LABEL, 19, SHOWN_MEDIUM, 0, 3, false}},
    {3, 3, {ELEPHANT_LABEL, 21, SHOWN_SHORT, 0, 1, true}},
    {5, 5, {MAN_LABEL, 19, SHOWN_MEDIUM, 0, 6, false}},
    {7, 7, {HERO_LABEL, 24, SHOWN_LONGER, 1, 8, false}},
    {8, 8, {MAN_LABEL, 25, SHOWN_MEDIUM, 1, 9, false}},
    {10, 10, {MAN_LABEL, 26, SHOWN_LONG, 0, -1, true}},
};

void WhoIsKing(const ScriptRun& run) {
    const int16_t elephant = State(run, ELEPHANT);
    if (elephant >= 10) {
        ShowSpeakerLine(run, ELEPHANT_LABEL, 23, SHOWN_MEDIUM);
        scriptHost.addScore(1);
        SetState(run, MAN, 7);
    } else {
        ShowSpeakerLine(run, ELEPHANT_LABEL, elephant < 2 ? 21 : 22, elephant < 2 ? SHOWN_SHORT : SHOWN_MEDIUM);
        SetState(run, MAN, 4);
    }
    scriptHost.endInteraction();
}

void AskTheMan(const ScriptRun& run, int16_t state) {
    if (Untouched(state)) {
        switch (AskScreenQuestion4(run, 13, 14, 15, 16, 17)) {
            case 1:
                ShowSpeakerLine(run, MAN_LABEL, 18, SHOWN_LONG);
                SetState(run, MAN, 2);
                break;
            case 2: ShowSpeakerLineAndEnd(run, MAN_LABEL, 27, SHOWN_MEDIUM); break;
            case 3: ShowSpeakerLineAndEnd(run, MAN_LABEL, 28, SHOWN_MEDIUM); break;
            case 4: ShowSpeakerLineAndEnd(run, MAN_LABEL, 29, SHOWN_MEDIUM); break;
            default: break;
        }
    } else {   // the knife is a lollipop: no more asking about his weapon
        switch (AskScreenQuestion3(run, 13, 14, 16, 17)) {
            case 1:
                ShowSpeakerLine(run, MAN_LABEL, 18, SHOWN_LONG);
                SetState(run, MAN, 5);
                break;
            case 2: ShowSpeakerLineAndEnd(run, MAN_LABEL, 28, SHOWN_MEDIUM); break;
            case 3: ShowSpeakerLineAndEnd(run, MAN_LABEL, 29, SHOWN_MEDIUM); break;
            default: break;
        }
    }
}

void Man(const ScriptRun& run, int) {
    const int16_t state = State(run, MAN);
    if (Looking()) {
        if (Untouched(state))
            LookOnce(run, MAN, 11, SHOWN_LONG);
        else if (state == 4)
            ShowScreenLineAndEnd(run, 11, SHOWN_LONG);
        else if (state == 7 || state == 10)
            ShowScreenLineAndEnd(run, 12, SHOWN_MEDIUM);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (Untouched(state) || state == 4) {
        AskTheMan(run, state);
    } else if (state == 6) {
        WhoIsKing(run);
    } else if (state == 9) {
        HandOver(run, MAN, 10, ITEM_COMB);
    } else if (!ReplyInRange(run, MAN, MAN_TALK)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr RangeReply ELEPHANT_TALK[] = {
    {0, 1, {HERO_LABEL, 32, SHOWN_MEDIUM, 0, 2, false}},
    {2, 2, {ELEPHANT_LABEL, 21, SHOWN_SHORT, 0, 3, false}},
    {3, 3, {HERO_LABEL, 33, SHOWN_MEDIUM, 0, 1, true}},
    {5, 5, {ELEPHANT_LABEL, 41, SHOWN_MEDIUM, 1, 6, true}},
    {7, 7, {ELEPHANT_LABEL, 42, SHOWN_SHORT, 1, 8, false}},
    {8, 8, {HERO_LABEL, 43, SHOWN_LONG, 1, 9, false}},
    {9, 9, {ELEPHANT_LABEL, 44, SHOWN_SHORT, 1, 10, true}},
};

// The talk once its trunk is free: the monkey, the man, and (until it has
// given in) the favour.
void AskTheElephant(const ScriptRun& run, int16_t state) {
    const int answer = state == 10 ? AskScreenQuestion(run, 34, 35, 36) : AskScreenQuestion3(run, 34, 35, 36, 37);
    switch (answer) {
        case 1: ShowSpeakerLineAndEnd(run, ELEPHANT_LABEL, 38, SHOWN_LONG); break;
        case 2: ShowSpeakerLineAndEnd(run, ELEPHANT_LABEL, 39, SHOWN_MEDIUM); break;
        case 3:
            ShowSpeakerLine(run, HERO_LABEL, 40, SHOWN_LONG);
            scriptHost.addScore(1);
            SetState(run, ELEPHANT, state == 4 ? 5 : 7);
            break;
        default: break;
    }
}

void Elephant(const ScriptRun& run, int) {
    const int16_t state = State(run, ELEPHANT);
    if (Looking()) {
        if (Untouched(state))
            LookOnce(run, ELEPHANT, 30, SHOWN_MEDIUM);
        else if (state == 4 || state == 6 || state == 10)
            ShowScreenLineAndEnd(run, 31, SHOWN_MEDIUM);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state == 4 || state == 6 || state == 10) {
        AskTheElephant(run, state);
    } else if (!ReplyInRange(run, ELEPHANT, ELEPHANT_TALK)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// The way in (hotspot 2, inside the elephant's rectangle) is there only once
// the elephant has fled; before that a tap there is the elephant's.
constexpr LocationHotspot HOTSPOTS_ELEPHANT_THERE[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {3, Sheath, 0}, {4, Man, 0}, {5, Elephant, 0}, {6, Plain, 0}, {7, Plain, 0},
};
constexpr LocationHotspot HOTSPOTS_WAY_OPEN[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, nullptr, SCREEN_WOODS_MIDDLE}, {3, Sheath, 0}, {4, Man, 0},
    {5, Elephant, 0},                 {6, Plain, 0},                      {7, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

void WandOnTheMan(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, MAN_LABEL, 53, SHOWN_MEDIUM); }
void WandOnTheElephant(const ScriptRun& run, int) { AnswerTheItem(run, 54, SHOWN_MEDIUM); }
void BrokenKnifeOnTheRock(const ScriptRun& run, int) { AnswerTheItem(run, 56, SHOWN_SHORT); }
void FlintsOnTheTrees(const ScriptRun& run, int) { AnswerTheItem(run, 61, SHOWN_LONG); }

constexpr SequenceLine SPELL_LINES[] = {{-1, 49, SHOWN_MEDIUM, 1}, {-1, 51, SHOWN_SHORT, 1}, {-1, 52, SHOWN_MEDIUM, 1}};
constexpr SequenceLine ROCK_LINES[] = {{-1, 55, SHOWN_LONGER, 1}};
constexpr SequenceLine BOW_LINES[] = {{-1, 57, SHOWN_MEDIUM, 1}};
constexpr SequenceLine MOUSE_LINES[] = {{-1, 58, SHOWN_LONG, 1}, {ELEPHANT_LABEL, 59, SHOWN_SHORT, 1}, {-1, 60, SHOWN_MEDIUM, 1}};

// The wand stays with the hero.
void KnifeBewitched(const ScriptRun& run) {
    SetState(run, SHEATH, 3);
    SetState(run, MAN, 4);
    RedrawLocation(run);
    EndSilentStep();
}
void KnifeBroken(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_BROKEN_KNIFE);
}
// The knife stays with the hero.
void BowCut(const ScriptRun& run) {
    SetState(run, ELEPHANT, 4);
    RedrawLocation(run);
    EndSilentStep();
}
void ElephantFled(const ScriptRun& run) {
    SetState(run, ENTRY_ELEPHANT_GONE, 1);
    SetState(run, ELEPHANT, ELEPHANT_FLED);
    EndItemSequence(run);
}

// Once is enough: after the lollipop the wand is only refused.
void WandOnTheSheath(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, SHEATH) >= 3) {
        AnswerTheItem(run, 50, SHOWN_LONG);
        return;
    }
    if (ItemStep() == 1) scriptHost.playSound(SOUND_SPELL_KNIFE);
    ItemSequence(run, SPELL_LINES, KnifeBewitched);
}
void JungleKnifeOnTheRock(const ScriptRun& run, int) { ItemSequence(run, ROCK_LINES, KnifeBroken); }
// Only while the bow is on its trunk.
void KnifeOnTheElephant(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, ELEPHANT) >= 4)
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    else
        ItemSequence(run, BOW_LINES, BowCut);
}
void MouseOnTheElephant(const ScriptRun& run, int) { ItemSequence(run, MOUSE_LINES, ElephantFled); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {3, ITEM_WITCH_WAND, WandOnTheSheath},
    {4, ITEM_WITCH_WAND, WandOnTheMan},
    {5, ITEM_WITCH_WAND, WandOnTheElephant},
    {6, ITEM_JUNGLE_KNIFE, JungleKnifeOnTheRock},
    {6, ITEM_BROKEN_KNIFE, BrokenKnifeOnTheRock},
    {5, ITEM_JUNGLE_KNIFE, KnifeOnTheElephant},
    {5, ITEM_BROKEN_KNIFE, KnifeOnTheElephant},
    {5, ITEM_MOUSE, MouseOnTheElephant},
    {7, ITEM_FLINTS, FlintsOnTheTrees},
};

constexpr LocationScript SCRIPT_ELEPHANT_THERE = {
    Hero,      HOTSPOTS_ELEPHANT_THERE, static_cast<int>(std::size(HOTSPOTS_ELEPHANT_THERE)),
    ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};
constexpr LocationScript SCRIPT_WAY_OPEN = {
    Hero, HOTSPOTS_WAY_OPEN, static_cast<int>(std::size(HOTSPOTS_WAY_OPEN)), ITEM_ROWS,
    static_cast<int>(std::size(ITEM_ROWS)),
};

const LocationScript& Script(const ScriptRun& run) {
    return State(run, ELEPHANT) >= ELEPHANT_FLED ? SCRIPT_WAY_OPEN : SCRIPT_ELEPHANT_THERE;
}

}  // namespace entrance

// ================================================================ screen 37: the middle of the woods

namespace middle {

enum Entry : int {
    WELL = 185,         // 2: pulling; 3: the knot; 4: untied; 5: the rope taken
    WOOD = 186,         // 2: about to take some; 3: cut and taken
    TREE_HOUSE = 187,   // 2: about to butt the hatch; 3: opened by the squirrel
    LADDER = 188,
};

constexpr int16_t ON_THE_GROUND = 0, ON_THE_LADDER = 1;
constexpr int HERO_LABEL = 54, SQUIRREL_LABEL = 56;

void Hero(const ScriptRun& run, int) {
    if (Looking() && Position() != ON_THE_GROUND && Position() != ON_THE_LADDER)
        scriptHost.endInteraction();
    else if (Position() == ON_THE_LADDER)
        LookOrUseHero(run, 1, SHOWN_MEDIUM);
    else
        LookOrUseHero(run, 0, SHOWN_SHORT);
}

void AskAtTheWell(const ScriptRun& run, int16_t state) {
    if (Untouched(state)) {
        switch (AskScreenQuestion3(run, 4, 5, 6, 7)) {
            case 1: ShowScreenLineAndEnd(run, 8, SHOWN_SHORT); break;
            case 2:
                ShowScreenLine(run, 9, SHOWN_SHORT);
                SetState(run, WELL, 2);
                break;
            case 3: ShowScreenLineAndEnd(run, 10, SHOWN_MEDIUM); break;
            default: break;
        }
    } else if (state == 2) {
        switch (AskScreenQuestion3(run, 11, 12, 13, 7)) {
            case 1:
                ShowScreenLineAndEnd(run, 14, SHOWN_MEDIUM);
                SetState(run, WELL, 1);
                break;
            case 2:
                ShowScreenLineAndEnd(run, 15, SHOWN_SHORT);
                SetState(run, WELL, 1);
                break;
            case 3:
                ShowScreenLine(run, 16, SHOWN_MEDIUM);
                SetState(run, WELL, 3);
                break;
            default: break;
        }
    } else {
        switch (AskScreenQuestion3(run, 17, 18, 19, 20)) {
            case 1:
                ShowScreenLineAndEnd(run, 21, SHOWN_MEDIUM);
                SetState(run, WELL, 1);
                break;
            case 2:
                ShowScreenLine(run, 22, SHOWN_LONG);
                scriptHost.addScore(3);
                SetState(run, WELL, 4);
                break;
            case 3:
                ShowScreenLineAndEnd(run, 23, SHOWN_LONG);
                SetState(run, WELL, 1);
                break;
            default: break;
        }
    }
}

void Well(const ScriptRun& run, int) {
    const int16_t state = State(run, WELL);
    if (Looking()) {
        if (Untouched(state))
            LookOnce(run, WELL, 2, SHOWN_LONG);
        else if (state == 5)
            ShowScreenLineAndEnd(run, 3, SHOWN_SHORT);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state >= 0 && state <= 3) {
        AskAtTheWell(run, state);
    } else if (state == 4) {
        HandOver(run, WELL, 5, ITEM_ROPE);
    } else if (state == 5) {
        ShowScreenLineAndEnd(run, 24, SHOWN_LONG);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr RangeReply WOOD_TRIES[] = {
    {0, 1, {-1, 27, SHOWN_MEDIUM, 0, 2, false}},
    {2, 2, {-1, 28, SHOWN_LONG, 0, 1, true}},
    {3, 3, {-1, 29, SHOWN_SHORT, 0, -1, true}},
};

void Wood(const ScriptRun& run, int) {
    const int16_t state = State(run, WOOD);
    if (Looking()) {
        if (state == 3)
            ShowScreenLineAndEnd(run, 26, SHOWN_SHORT);
        else
            LookOnce(run, WOOD, 25, SHOWN_LONGER);
    } else if (!ReplyInRange(run, WOOD, WOOD_TRIES)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void TreeHouse(const ScriptRun& run, int) {
    const int16_t state = State(run, TREE_HOUSE);
    if (Looking()) {
        if (state == 3)
            ShowScreenLineAndEnd(run, 31, SHOWN_LONGER);
        else
            LookOnce(run, TREE_HOUSE, 30, SHOWN_LONGER);
        return;
    }
    if (Untouched(state) && Position() == ON_THE_GROUND) {
        ShowScreenLineAndEnd(run, 32, SHOWN_MEDIUM);   // climb the ladder first
    } else if (Untouched(state) && Position() == ON_THE_LADDER) {
        switch (AskScreenQuestion3(run, 33, 34, 35, 36)) {
            case 1: ShowScreenLineAndEnd(run, 37, SHOWN_LONG); break;
            case 2: ShowScreenLineAndEnd(run, 38, SHOWN_LONG); break;
            case 3:
                ShowScreenLine(run, 39, SHOWN_SHORT);
                SetState(run, TREE_HOUSE, 2);
                break;
            default: break;
        }
    } else if (Untouched(state)) {
        scriptHost.endInteraction();
    } else if (state == 2) {
        SetState(run, TREE_HOUSE, 1);
        DamageWithLine(run, 40, SHOWN_LONG);
        scriptHost.playSound(SOUND_PAIN);
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 41, SHOWN_LONG);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void Ladder(const ScriptRun& run, int) {
    if (Looking()) {
        LookOnce(run, LADDER, 42, SHOWN_LONG);
    } else if (!Untouched(State(run, LADDER))) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    } else if (Position() == ON_THE_GROUND) {
        ShowScreenLineAndEnd(run, 43, SHOWN_LONG);
        MoveHero(ON_THE_LADDER, 61, 101);
    } else if (Position() == ON_THE_LADDER) {
        ShowScreenLineAndEnd(run, 44, SHOWN_SHORT);
        MoveHero(ON_THE_GROUND, 112, 198);
    } else {
        scriptHost.endInteraction();
    }
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_WOODS_ENTRANCE}, {2, Well, 0},   {3, Wood, 0},  {4, TreeHouse, 0},
    {5, Ladder, 0},                      {6, Plain, 0},  {7, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

void KnifeOnTheWell(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, WELL) >= 5)
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    else
        AnswerTheItem(run, 49, SHOWN_LONG);
}
void KnifeOnTheWood(const ScriptRun& run, int) { AnswerTheItem(run, 50, SHOWN_LONG); }
void KnifeOnTheTreeHouse(const ScriptRun& run, int) {
    if (Position() == ON_THE_LADDER)
        AnswerTheItem(run, 53, SHOWN_LONG);
    else
        AnswerTheItem(run, 52, SHOWN_MEDIUM);
}

constexpr SequenceLine SAW_LINES[] = {{-1, 51, SHOWN_LONG, 2}};
constexpr SequenceLine SQUIRREL_LINES[] = {
    {HERO_LABEL, 55, SHOWN_MEDIUM, 1}, {SQUIRREL_LABEL, 57, SHOWN_LONG, 1}, {-1, 58, SHOWN_LONG, 1},
    {-1, 59, SHOWN_LONG, 1},         {-1, 60, SHOWN_LONG, 1},             {-1, 61, SHOWN_MEDIUM, 1},
};
constexpr int LAUGHTER_STEP = 4;

void SticksCut(const ScriptRun& run) {
    SetState(run, WOOD, 3);
    EndItemSequence(run);
    GiveItem(ITEM_STICKS);
}

// The green crystal: the squirrel leaves quietly, and the story screen
// carries on; its chain brings the hero back here and ends the item use.
void HatchOpened(const ScriptRun& run) {
    scriptHost.removeHeldItemQuiet();
    SetState(run, TREE_HOUSE, 3);
    gameStatus.chapter = CHAPTER_GREEN_CRYSTAL;
    StoryJump(run, SCREEN_SQUIRREL_VIEW);
}

void SawOnTheWood(const ScriptRun& run, int) { ItemSequence(run, SAW_LINES, SticksCut); }
// Only from the rope ladder.
void SquirrelAtTheHatch(const ScriptRun& run, int) {
    if (ItemStep() == 0 && Position() != ON_THE_LADDER) {
        AnswerTheItem(run, 52, SHOWN_MEDIUM);
        return;
    }
    if (ItemStep() == LAUGHTER_STEP) scriptHost.playSound(SOUND_LAUGHTER);
    ItemSequence(run, SQUIRREL_LINES, HatchOpened);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_JUNGLE_KNIFE, KnifeOnTheWell},
    {2, ITEM_BROKEN_KNIFE, KnifeOnTheWell},
    {3, ITEM_JUNGLE_KNIFE, KnifeOnTheWood},
    {3, ITEM_BROKEN_KNIFE, KnifeOnTheWood},
    {3, ITEM_MAGIC_BOX_SAW, SawOnTheWood},
    {4, ITEM_JUNGLE_KNIFE, KnifeOnTheTreeHouse},
    {4, ITEM_BROKEN_KNIFE, KnifeOnTheTreeHouse},
    {4, ITEM_SQUIRREL, SquirrelAtTheHatch},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace middle

}  // namespace

void WitchHouseScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(witch::SCRIPT, RunOf(screen, arg, window, dc));
}

void PondDockScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(pond::SCRIPT, RunOf(screen, arg, window, dc));
}

void WoodsEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    RunLocationTemplate(entrance::Script(run), run);
}

void WoodsMiddleScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(middle::SCRIPT, RunOf(screen, arg, window, dc));
}
