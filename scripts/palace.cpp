// Outside and inside the palace.
//
// Outside, the red beetroot juice thrown at the palace wall draws the
// curious crowds, so that the souvenir seller hands over the map of the maze
// for nothing; the tourist tells what carrot seeds look like, the guide fills
// the oilcan with suntan lotion, and the shield with all five crystals, set
// into the gap of the right chain rock, opens the gate, once the sword has
// been pulled from the rock and sharpened. Inside, two long conversations
// tell the brother's and the heroine's side of the story, and the sharpened
// sword on the brother starts the duel. screenStep stays 0 on both screens.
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
using steps::NO_REPLY;
using steps::Reply;
using steps::Say;
using steps::SayAnswer;
using steps::SayByState;
using steps::ItemStep;
using steps::LookOnce;
using steps::NothingWithTheItem;
using steps::OneOf;
using steps::RunOf;
using steps::SetState;
using steps::State;

// ================================================================ screen 41: outside the palace

namespace outside {

enum Entry : int {
    GATE = 199,        // 2: open
    LEFT_ROCK = 200,   // 2: the writing read, its second line pending
    RIGHT_ROCK = 201,  // 2: biting the chain; 3: the shield in the gap
    RUBBISH = 202,     // 2: taking the can; 3: taken
    SELLER = 203,      // 4: sent for a map by the garden; 10: map received
    TOURIST = 204,     // 2: the rabbit wants a carrot; 4: thanked
    GUIDE = 205,       // 2..5: a reply under way
    WALL = 206,        // 2: stained red
    SWORD = 207,       // the garden's block: 1 pulled, 2 sharpened
};

constexpr int HERO_LABEL = 29, SELLER_LABEL = 37, TOURIST_LABEL = 57, GUIDE_LABEL = 70;
constexpr int16_t GATE_SPOT = 2, RIGHT_ROCK_SPOT = 4, SELLER_SPOT = 6, TOURIST_SPOT = 7, GUIDE_SPOT = 8,
                  WALL_SPOT = 9, WAY_IN_SPOT = 10;

bool WallStained(const ScriptRun& run) { return State(run, WALL) >= 2; }

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

void Gate(const ScriptRun& run, int) {
    const int16_t state = State(run, GATE);
    if (Looking()) {
        if (state <= 1)
            LookOnce(run, GATE, 1, SHOWN_LONG);
        else if (state == 2)
            ShowScreenLineAndEnd(run, 2, SHOWN_SHORT);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state <= 1) {
        ShowScreenLineAndEnd(run, 3, SHOWN_LONG);   // far too big to open alone
    } else if (state == 2) {
        ShowScreenLineAndEnd(run, 4, SHOWN_SHORT);   // go in by the arrow
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr Reply LEFT_ROCK_ANSWERS[] = {
    {-1, 9, SHOWN_LONG, 0, 2, false},    // whose palace this is
    {-1, 11, SHOWN_LONG, 0, -1, true},   // no strongman
};

void LeftRock(const ScriptRun& run, int) {
    const int16_t state = State(run, LEFT_ROCK);
    if (Looking()) {
        if (state <= 1)
            LookOnce(run, LEFT_ROCK, 5, SHOWN_LONG);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state <= 1) {
        SayAnswer(run, LEFT_ROCK, AskScreenQuestion(run, 6, 7, 8), LEFT_ROCK_ANSWERS);
    } else if (state == 2) {
        Say(run, LEFT_ROCK, {-1, 10, SHOWN_LONG, 0, 1, true});   // open on Friday afternoons
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr Reply RIGHT_ROCK_ANSWERS[] = {
    {-1, 17, SHOWN_LONG, 0, -1, true},   // a wedge-shaped gap
    {-1, 18, SHOWN_LONG, 0, 2, false},   // silly again
};

void RightRock(const ScriptRun& run, int) {
    const int16_t state = State(run, RIGHT_ROCK);
    if (Looking()) {
        if (state <= 1)
            LookOnce(run, RIGHT_ROCK, 12, SHOWN_LONG);
        else if (state == 3)
            ShowScreenLineAndEnd(run, 13, SHOWN_MEDIUM);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state <= 1) {
        SayAnswer(run, RIGHT_ROCK, AskScreenQuestion(run, 14, 15, 16), RIGHT_ROCK_ANSWERS);
    } else if (state == 2) {
        SetState(run, RIGHT_ROCK, 1);
        DamageWithLine(run, 19, SHOWN_LONG);   // biting the chain costs teeth
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 20, SHOWN_MEDIUM);   // the gate would shut again
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr Reply RUBBISH_ANSWERS[] = {
    {-1, 27, SHOWN_SHORT, 0, -1, true},           // rotten
    {-1, 28, SHOWN_MEDIUM, 1, 2, false},           // the empty can, holding his nose
    {HERO_LABEL, 30, SHOWN_MEDIUM, 0, -1, true},   // too disgusting
    {-1, 31, SHOWN_LONGER, 0, -1, true},           // food at the end of the game
};
// With the can taken the question leaves the can out.
constexpr Reply RUBBISH_ANSWERS_LATER[] = {RUBBISH_ANSWERS[0], RUBBISH_ANSWERS[2], RUBBISH_ANSWERS[3]};

void Rubbish(const ScriptRun& run, int) {
    const int16_t state = State(run, RUBBISH);
    if (Looking()) {
        if (state <= 1)
            LookOnce(run, RUBBISH, 21, SHOWN_MEDIUM);
        else if (state == 3)
            ShowScreenLineAndEnd(run, 21, SHOWN_MEDIUM);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state <= 1) {
        SayAnswer(run, RUBBISH, AskScreenQuestion4(run, 22, 23, 24, 25, 26), RUBBISH_ANSWERS);
    } else if (state == 2) {
        SetState(run, RUBBISH, 3);
        RedrawLocation(run);
        GiveItem(ITEM_EMPTY_CAN);
    } else if (state == 3) {
        SayAnswer(run, RUBBISH, AskScreenQuestion3(run, 22, 23, 25, 26), RUBBISH_ANSWERS_LATER);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// ---------------------------------------------------------------- the souvenir seller

// His talk about business in three lines, as it sounds before and after the
// wall is stained; the chain runs from a resting value (1, or 4 once the
// garden has sent the hero for a map) through the two values after it and
// back.
struct BusinessLine {
    Reply quiet, painted;
};
constexpr BusinessLine BUSINESS_TALK[] = {
    {{SELLER_LABEL, 38, SHOWN_LONG, 0, 1, false}, {SELLER_LABEL, 39, SHOWN_LONGER, 0, 1, false}},   // dead quiet / looking up
    {{SELLER_LABEL, 42, SHOWN_LONG, 0, 2, false}, {SELLER_LABEL, 44, SHOWN_LONG, 0, 2, false}},   // gone soft / taken for blood
    {{HERO_LABEL, 43, SHOWN_LONG, 0, 0, true}, {SELLER_LABEL, 45, SHOWN_LONG, 0, 0, true}},       // the hero's guess / crowds
};

// Line `part` of the talk from the resting value `rest`: the seller's next
// value is rest + the line's offset (1, 2, then back to rest).
void BusinessTalk(const ScriptRun& run, int rest, int part) {
    Reply reply = WallStained(run) ? BUSINESS_TALK[part].painted : BUSINESS_TALK[part].quiet;
    reply.next += rest;
    Say(run, SELLER, reply);
}

constexpr Reply JUNK = {SELLER_LABEL, 40, SHOWN_LONG, 0, -1, true};          // imported junk
constexpr Reply PLENTY = {SELLER_LABEL, 41, SHOWN_LONG, 0, -1, true};        // just ask
constexpr Reply MAPS = {SELLER_LABEL, 47, SHOWN_LONG, 0, 7, false};          // want a map?
constexpr Reply NO_MONEY = {HERO_LABEL, 48, SHOWN_LONG, 0, 8, false};
constexpr Reply FREE_MAP = {SELLER_LABEL, 50, SHOWN_LONGER, 1, 9, false};      // the paint brings plenty
constexpr Reply NO_MAP = {SELLER_LABEL, 49, SHOWN_MEDIUM, 0, 4, true};         // no money, no map
constexpr Reply BUSY = {SELLER_LABEL, 51, SHOWN_LONG, 0, -1, true};

void AskTheSeller(const ScriptRun& run, int rest) {
    if (rest == 1) {
        const int answer = AskScreenQuestion3(run, 33, 34, 35, 36);
        if (answer == 1) BusinessTalk(run, rest, 0);
        if (answer == 2) Say(run, SELLER, JUNK);
        if (answer == 3) Say(run, SELLER, PLENTY);
    } else {
        const int answer = AskScreenQuestion4(run, 33, 34, 35, 46, 36);
        if (answer == 1) BusinessTalk(run, rest, 0);
        if (answer == 2) Say(run, SELLER, JUNK);
        if (answer == 3) Say(run, SELLER, MAPS);
        if (answer == 4) Say(run, SELLER, PLENTY);
    }
}

void SellerUse(const ScriptRun& run) {
    const int16_t state = State(run, SELLER);
    switch (state) {
        case 0:
        case 1: AskTheSeller(run, 1); break;
        case 2:
        case 3: BusinessTalk(run, 1, state - 1); break;
        case 4: AskTheSeller(run, 4); break;
        case 5:
        case 6: BusinessTalk(run, 4, state - 4); break;
        case 7: Say(run, SELLER, NO_MONEY); break;
        case 8: Say(run, SELLER, WallStained(run) ? FREE_MAP : NO_MAP); break;
        case 9:
            SetState(run, SELLER, 10);
            RedrawLocation(run);
            GiveItem(ITEM_MAZE_MAP);
            break;
        case 10: Say(run, SELLER, BUSY); break;
        default: break;
    }
}

void Seller(const ScriptRun& run, int) {
    const int16_t state = State(run, SELLER);
    if (!Looking())
        SellerUse(run);
    else if (state <= 1)
        LookOnce(run, SELLER, 32, SHOWN_LONG);
    else if (OneOf(state, 4, 10))
        ShowScreenLineAndEnd(run, 32, SHOWN_LONG);
    else
        ShowRemark(run, REMARK_NOTHING_THERE);
}

// ---------------------------------------------------------------- the tourist and the guide

constexpr Reply SLOW_TOUR = {TOURIST_LABEL, 58, SHOWN_LONG, 0, -1, true};
constexpr Reply SMALLER = {TOURIST_LABEL, 59, SHOWN_LONG, 0, -1, true};
constexpr Reply FARMER = {TOURIST_LABEL, 60, SHOWN_MEDIUM, 0, -1, true};
constexpr Reply TOURIST_ANSWERS[] = {SLOW_TOUR, SMALLER, FARMER};
constexpr Reply TOURIST_ANSWERS_SEEDS[] = {SLOW_TOUR, SMALLER, {TOURIST_LABEL, 62, SHOWN_MEDIUM, 1, 3, false}, FARMER};

void Tourist(const ScriptRun& run, int) {
    const int16_t state = State(run, TOURIST);
    if (Looking()) {
        if (state <= 1)
            LookOnce(run, TOURIST, 52, SHOWN_SHORT);
        else if (OneOf(state, 2, 4))
            ShowScreenLineAndEnd(run, 52, SHOWN_SHORT);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state <= 1 || state == 4) {
        SayAnswer(run, TOURIST, AskScreenQuestion3(run, 53, 54, 55, 56), TOURIST_ANSWERS);
    } else if (state == 2) {
        SayAnswer(run, TOURIST, AskScreenQuestion4(run, 53, 54, 55, 61, 56), TOURIST_ANSWERS_SEEDS);
    } else if (state == 3) {
        Say(run, TOURIST, {HERO_LABEL, 63, SHOWN_SHORT, 0, 4, true});   // thanks, he owes one
    }
}

constexpr Reply GUIDE_ANSWERS[] = {
    {GUIDE_LABEL, 71, SHOWN_LONGER, 0, 2, false},    // the ruler has gone soft
    {GUIDE_LABEL, 73, SHOWN_LONGER, 0, 3, false},    // the heroine changed sides
    {GUIDE_LABEL, 75, SHOWN_LONG, 0, 4, false},    // a quiet knight like the hero
    {GUIDE_LABEL, 78, SHOWN_LONG, 0, -1, true},    // always in the sun
};
// The second half of each reply, by the guide's value.
constexpr Reply GUIDE_REPLIES[] = {
    NO_REPLY,
    NO_REPLY,
    {GUIDE_LABEL, 72, SHOWN_LONG, 0, 1, true},   // since the heroine moved in
    {HERO_LABEL, 74, SHOWN_LONG, 0, 1, true},    // the hero saw as much
    {HERO_LABEL, 76, SHOWN_LONG, 0, 5, false},   // that knight is fearless
    {GUIDE_LABEL, 77, SHOWN_SHORT, 0, 1, true},   // whatever
};

void Guide(const ScriptRun& run, int) {
    const int16_t state = State(run, GUIDE);
    if (Looking()) {
        if (state <= 1)
            LookOnce(run, GUIDE, 64, SHOWN_LONG);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state <= 1) {
        SayAnswer(run, GUIDE, AskScreenQuestion4(run, 65, 66, 67, 68, 69), GUIDE_ANSWERS);
    } else {
        SayByState(run, GUIDE, GUIDE_REPLIES);
    }
}

void Wall(const ScriptRun& run, int) {
    const int16_t state = State(run, WALL);
    if (Looking()) {
        if (state <= 1)
            LookOnce(run, WALL, 79, SHOWN_SHORT);
        else if (state == 2)
            ShowScreenLineAndEnd(run, 80, SHOWN_LONG);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state <= 2) {
        ShowScreenLineAndEnd(run, 81, SHOWN_SHORT);   // too far to reach
    }
}

// The hero first, then the hotspots in ascending order; the way in right
// after the exit, only once the gate is open.
constexpr LocationHotspot HOTSPOTS_GATE_SHUT[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {GATE_SPOT, Gate, 0},     {3, LeftRock, 0},
    {RIGHT_ROCK_SPOT, RightRock, 0},  {5, Rubbish, 0},          {SELLER_SPOT, Seller, 0},
    {TOURIST_SPOT, Tourist, 0},       {GUIDE_SPOT, Guide, 0},   {WALL_SPOT, Wall, 0},
};
constexpr LocationHotspot HOTSPOTS_GATE_OPEN[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {WAY_IN_SPOT, nullptr, SCREEN_PALACE_INSIDE},
    {GATE_SPOT, Gate, 0},             {3, LeftRock, 0},
    {RIGHT_ROCK_SPOT, RightRock, 0},  {5, Rubbish, 0},
    {SELLER_SPOT, Seller, 0},         {TOURIST_SPOT, Tourist, 0},
    {GUIDE_SPOT, Guide, 0},           {WALL_SPOT, Wall, 0},
};

// ---------------------------------------------------------------- mode 1

void PotionOnAPerson(const ScriptRun& run, int) { AnswerTheItem(run, 82, SHOWN_MEDIUM); }   // why waste it on him?
void WandOnTheSeller(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, SELLER_LABEL, 83, SHOWN_MEDIUM); }
void WandOnTheTourist(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, TOURIST_LABEL, 84, SHOWN_SHORT); }
void WandOnTheGuide(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, GUIDE_LABEL, 85, SHOWN_MEDIUM); }
void WandOnTheGate(const ScriptRun& run, int) { AnswerTheItem(run, 86, SHOWN_SHORT); }
void WandOnTheWall(const ScriptRun& run, int) { AnswerTheItem(run, 87, SHOWN_MEDIUM); }
void EmptyCanAtTheWall(const ScriptRun& run, int) { AnswerTheItem(run, 88, SHOWN_MEDIUM); }
void BeetrootAtTheWall(const ScriptRun& run, int) { AnswerTheItem(run, 102, SHOWN_LONG); }
void FullOilcanForTheGuide(const ScriptRun& run, int) { AnswerTheItem(run, 101, SHOWN_SHORT); }

constexpr SequenceLine JUICE_LINES[] = {{-1, 89, SHOWN_LONG, 1}, {-1, 90, SHOWN_LONG, 1}, {-1, 91, SHOWN_MEDIUM, 1}};

void WallStainedRed(const ScriptRun& run) {
    SetState(run, WALL, 2);
    EndItemSequence(run);
}

void JuiceAtTheWall(const ScriptRun& run, int) { ItemSequence(run, JUICE_LINES, WallStainedRed); }

// The shield fits the gap only when everything is ready: the last crystal
// first, then the sword, pulled and sharpened.
struct ShieldRefusal {
    bool (*applies)(const ScriptRun& run);
    int slot, time;
};
bool CrystalMissing(const ScriptRun&) { return gameStatus.chapter < CHAPTER_BLACK_CRYSTAL; }
bool NoSword(const ScriptRun& run) { return State(run, SWORD) == 0; }
bool BluntSword(const ScriptRun& run) { return State(run, SWORD) == 1; }
constexpr ShieldRefusal SHIELD_REFUSALS[] = {
    {CrystalMissing, 92, SHOWN_MEDIUM},
    {NoSword, 93, SHOWN_LONGER},
    {BluntSword, 94, SHOWN_LONGER},
};

constexpr SequenceLine SHIELD_LINES[] = {{-1, 95, SHOWN_LONGER, 3}, {-1, 97, SHOWN_MEDIUM, 1}, {-1, 98, SHOWN_LONGER, 1}};

void GateOpened(const ScriptRun& run) {
    SetState(run, GATE, 2);
    SetState(run, RIGHT_ROCK, 3);
    EndItemSequence(run);
}

void ShieldInTheGap(const ScriptRun& run, int) {
    if (ItemStep() == 0) {
        for (const ShieldRefusal& refusal : SHIELD_REFUSALS) {
            if (!refusal.applies(run)) continue;
            ShowScreenLineAndEnd(run, refusal.slot, refusal.time);
            return;
        }
        // Only the sharpened sword lets the shield in; a value the story
        // never writes is refused like the blunt sword.
        if (State(run, SWORD) != 2) {
            ShowScreenLineAndEnd(run, 94, SHOWN_LONGER);
            return;
        }
    }
    if (ItemStep() == 1) scriptHost.playSound(SOUND_GATE);
    ItemSequence(run, SHIELD_LINES, GateOpened);
}

constexpr SequenceLine OILCAN_LINES[] = {{HERO_LABEL, 99, SHOWN_LONG, 1}, {GUIDE_LABEL, 100, SHOWN_MEDIUM, 1}};

void OilcanFilled(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_FULL_OILCAN);
}

void EmptyOilcanForTheGuide(const ScriptRun& run, int) { ItemSequence(run, OILCAN_LINES, OilcanFilled); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {SELLER_SPOT, ITEM_IMMOBILITY_POTION, PotionOnAPerson},
    {TOURIST_SPOT, ITEM_IMMOBILITY_POTION, PotionOnAPerson},
    {GUIDE_SPOT, ITEM_IMMOBILITY_POTION, PotionOnAPerson},
    {SELLER_SPOT, ITEM_WIZARD_WAND, WandOnTheSeller},
    {TOURIST_SPOT, ITEM_WIZARD_WAND, WandOnTheTourist},
    {GUIDE_SPOT, ITEM_WIZARD_WAND, WandOnTheGuide},
    {GATE_SPOT, ITEM_WIZARD_WAND, WandOnTheGate},
    {WALL_SPOT, ITEM_WIZARD_WAND, WandOnTheWall},
    {WALL_SPOT, ITEM_EMPTY_CAN, EmptyCanAtTheWall},
    {WALL_SPOT, ITEM_CAN_OF_RED_JUICE, JuiceAtTheWall},
    {RIGHT_ROCK_SPOT, ITEM_SHIELD, ShieldInTheGap},
    {GUIDE_SPOT, ITEM_EMPTY_OILCAN, EmptyOilcanForTheGuide},
    {GUIDE_SPOT, ITEM_FULL_OILCAN, FullOilcanForTheGuide},
    {WALL_SPOT, ITEM_BEETROOT, BeetrootAtTheWall},
};

constexpr LocationScript SCRIPT_GATE_SHUT = {
    Hero,      HOTSPOTS_GATE_SHUT, static_cast<int>(std::size(HOTSPOTS_GATE_SHUT)),
    ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};
constexpr LocationScript SCRIPT_GATE_OPEN = {
    Hero,      HOTSPOTS_GATE_OPEN, static_cast<int>(std::size(HOTSPOTS_GATE_OPEN)),
    ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace outside

// ================================================================ screen 42: inside the palace

namespace inside {

enum Entry : int {
    BROTHER = 227,     // 2..8 the opening exchange; 9 the question; 10..17 a reply
    HEROINE = 228,     // 2..8 the opening exchange; 9 the question; 10..16 a reply
    STAIRCASE = 229,
    HALL = 230,        // 1..3 looked at once, twice, three times
};

constexpr int HERO_LABEL = 2, BROTHER_LABEL = 3, HEROINE_LABEL = 30;
constexpr int QUESTION_OPEN = 9;
constexpr int16_t BROTHER_SPOT = 2, HEROINE_SPOT = 3;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

// The brother's lines by his value: the opening exchange (0 and 1 start it)
// and the second halves of his answers.
constexpr Reply BROTHER_LINES[] = {
    {HERO_LABEL, 4, SHOWN_SHORT, 1, 2, false},      // the hero shouts his name
    {HERO_LABEL, 4, SHOWN_SHORT, 1, 2, false},
    {BROTHER_LABEL, 5, SHOWN_SHORT, 1, 3, false},   // so he does not know
    {HERO_LABEL, 6, SHOWN_SHORT, 1, 4, false},      // know what?
    {BROTHER_LABEL, 7, SHOWN_SHORT, 1, 5, false},   // it does not matter, brother
    {HERO_LABEL, 8, SHOWN_MEDIUM, 1, 6, false},      // no brother of his
    {BROTHER_LABEL, 9, SHOWN_SHORT, 1, 7, false},   // and he regrets it
    {HERO_LABEL, 10, SHOWN_LONG, 1, 8, false},     // the cruelty
    {BROTHER_LABEL, 11, SHOWN_LONG, 1, 9, true},   // not what they seem
    NO_REPLY,                             // 9: the question
    {HERO_LABEL, 18, SHOWN_MEDIUM, 0, 11, false},    // everyone says otherwise
    {BROTHER_LABEL, 19, SHOWN_LONG, 0, 12, false}, // she despised the hero
    {HERO_LABEL, 20, SHOWN_SHORT, 0, 13, false},    // then tell
    {BROTHER_LABEL, 21, SHOWN_SHORT, 0, 9, true},   // he cannot
    {HERO_LABEL, 23, SHOWN_MEDIUM, 0, 9, true},      // what has he to do with that?
    {HERO_LABEL, 25, SHOWN_LONG, 0, 16, false},    // that cannot be
    {BROTHER_LABEL, 26, SHOWN_SHORT, 0, 9, true},   // the hero is confused
    {HERO_LABEL, 28, SHOWN_SHORT, 0, 9, true},      // what is that supposed to mean?
};
constexpr Reply BROTHER_ANSWERS[] = {
    {BROTHER_LABEL, 17, SHOWN_LONG, 0, 10, false},   // she loved him
    {BROTHER_LABEL, 22, SHOWN_LONG, 0, 14, false},   // being king is hard
    {BROTHER_LABEL, 24, SHOWN_MEDIUM, 0, 15, false},   // since childhood
    {BROTHER_LABEL, 27, SHOWN_LONG, 0, 17, false},   // the hero was the one who hated
};

constexpr Reply HEROINE_LINES[] = {
    {HERO_LABEL, 31, SHOWN_SHORT, 1, 2, false},      // he calls her tenderly
    {HERO_LABEL, 31, SHOWN_SHORT, 1, 2, false},
    {HEROINE_LABEL, 32, SHOWN_MEDIUM, 1, 3, false},   // she cannot look at him
    {HERO_LABEL, 33, SHOWN_MEDIUM, 1, 4, false},      // brainwashed?
    {HEROINE_LABEL, 34, SHOWN_LONG, 1, 5, false},   // he is the problem
    {HERO_LABEL, 35, SHOWN_MEDIUM, 1, 6, false},      // he is the victim
    {HEROINE_LABEL, 36, SHOWN_LONG, 1, 7, false},   // their life hell
    {HERO_LABEL, 37, SHOWN_LONG, 1, 8, false},      // nonsense
    {HEROINE_LABEL, 38, SHOWN_MEDIUM, 1, 9, true},    // a fit coming
    NO_REPLY,                              // 9: the question
    {HEROINE_LABEL, 45, SHOWN_MEDIUM, 0, 9, true},    // of course she loves him
    {HERO_LABEL, 47, SHOWN_MEDIUM, 0, 12, false},     // everyone says otherwise
    {HEROINE_LABEL, 48, SHOWN_LONG, 0, 13, false},  // all as confused as he is
    {HERO_LABEL, 49, SHOWN_SHORT, 0, 9, true},       // what does she mean?
    {BROTHER_LABEL, 51, SHOWN_LONG, 0, 15, false},  // their agreement
    {HEROINE_LABEL, 52, SHOWN_LONG, 0, 9, true},    // she apologises
    {HEROINE_LABEL, 54, SHOWN_SHORT, 0, 9, true},    // what does he mean?
};
constexpr Reply HEROINE_ANSWERS[] = {
    {HEROINE_LABEL, 44, SHOWN_LONG, 0, 10, false},   // a decent man
    {HEROINE_LABEL, 46, SHOWN_LONG, 0, 11, false},   // never
    {HEROINE_LABEL, 50, SHOWN_MEDIUM, 0, 14, false},   // no affair
    {HEROINE_LABEL, 53, SHOWN_SHORT, 0, 16, false},   // in his dreams
};

// A talk of the hall: the question in its resting value, else the line of
// the chain (values the story never writes do nothing).
template <int N>
void Talk(const ScriptRun& run, int entry, const Reply (&lines)[N], const Reply (&answers)[4], int prompt) {
    if (State(run, entry) == QUESTION_OPEN)
        SayAnswer(run, entry, AskScreenQuestion4(run, prompt, prompt + 1, prompt + 2, prompt + 3, prompt + 4),
                  answers);
    else
        SayByState(run, entry, lines);
}

void LookAtAPerson(const ScriptRun& run, int entry, int slot, int time) {
    const int16_t state = State(run, entry);
    if (state <= 1)
        LookOnce(run, entry, slot, time);
    else if (state == QUESTION_OPEN)
        ShowScreenLineAndEnd(run, slot, time);
    else
        ShowRemark(run, REMARK_NOTHING_THERE);
}

void Brother(const ScriptRun& run, int) {
    if (Looking())
        LookAtAPerson(run, BROTHER, 1, SHOWN_MEDIUM);
    else if (State(run, BROTHER) >= 0)
        Talk(run, BROTHER, BROTHER_LINES, BROTHER_ANSWERS, 12);
}

void Heroine(const ScriptRun& run, int) {
    if (Looking())
        LookAtAPerson(run, HEROINE, 29, SHOWN_LONG);
    else if (State(run, HEROINE) >= 0)
        Talk(run, HEROINE, HEROINE_LINES, HEROINE_ANSWERS, 39);
}

void Staircase(const ScriptRun& run, int) {
    const int16_t state = State(run, STAIRCASE);
    if (Looking()) {
        if (state <= 1)
            LookOnce(run, STAIRCASE, 55, SHOWN_SHORT);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state <= 1) {
        ShowScreenLineAndEnd(run, 56, SHOWN_LONG);   // he only wants his brother
    }
}

// Beautiful, really cool, awesome: each look scores once, then the third
// repeats.
constexpr Reply HALL_LOOKS[] = {
    {-1, 57, SHOWN_SHORT, 1, 1, true},
    {-1, 58, SHOWN_SHORT, 1, 2, true},
    {-1, 59, SHOWN_SHORT, 1, 3, true},
    {-1, 59, SHOWN_SHORT, 0, -1, true},
};

void Hall(const ScriptRun& run, int) {
    const int16_t state = State(run, HALL);
    if (Looking()) {
        if (!SayByState(run, HALL, HALL_LOOKS)) ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (state <= 3) {
        ShowScreenLineAndEnd(run, 60, SHOWN_LONG);   // nothing but his brother
    }
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_PALACE_OUTSIDE}, {BROTHER_SPOT, Brother, 0}, {HEROINE_SPOT, Heroine, 0},
    {4, Staircase, 0},                   {5, Hall, 0},
};

// ---------------------------------------------------------------- mode 1

void SwordOnTheHeroine(const ScriptRun& run, int) { AnswerTheItem(run, 61, SHOWN_LONG); }   // women are not killed

constexpr SequenceLine DUEL_LINES[] = {
    {HERO_LABEL, 62, SHOWN_MEDIUM, 1}, {BROTHER_LABEL, 63, SHOWN_LONG, 1}, {HERO_LABEL, 64, SHOWN_LONG, 1}, {-1, 65, SHOWN_LONGER, 1},
};

// The duel screen's own script runs at once; the item use stays as it is.
void DuelBegins(const ScriptRun& run) { StoryJump(run, SCREEN_DUEL); }

void SwordOnTheBrother(const ScriptRun& run, int) { ItemSequence(run, DUEL_LINES, DuelBegins); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {HEROINE_SPOT, ITEM_SHARP_SWORD, SwordOnTheHeroine},
    {BROTHER_SPOT, ITEM_SHARP_SWORD, SwordOnTheBrother},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace inside

}  // namespace

void PalaceOutsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    if (ObjectState(screen, outside::GATE) >= 2)
        RunLocationTemplate(outside::SCRIPT_GATE_OPEN, run);
    else
        RunLocationTemplate(outside::SCRIPT_GATE_SHUT, run);
}

void PalaceInsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(inside::SCRIPT, RunOf(screen, arg, window, dc));
}
