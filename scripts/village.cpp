// The quarry, the village inn and the outside of the mansion.
//
// In the quarry the lazy worker sleeps until the trumpet wakes him; talked
// into the innkeeper's job and fed the knight's chicken, he comes along. At
// the inn the innkeeper trades the shield on the wall for an assistant and
// cooks the fish, the knight swaps his chicken for it, and a hero in armour
// may sit at the knight's table (screenStep 1) to hear who he is: the blue
// crystal and chapter 5. Outside the mansion the horse trades its shoe for
// an apple, the barred door gives way to acid and the librarian's crowbar,
// and two rocks bring down a roof tile: the first hits the roof and cracks
// the tiles, the second knocks them down. screenStep stays 0 in the quarry
// and outside the mansion.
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
using steps::Reply;
using steps::Say;
using steps::SayAnswer;
using steps::SayByState;
using steps::ItemStep;
using steps::MoveHero;
using steps::LookOnce;
using steps::NothingWithTheItem;
using steps::OneOf;
using steps::PlainObject;
using steps::RunOf;
using steps::SetState;
using steps::State;
using steps::TryPlainObject;

// A look that scores once: at `first` the line, +1, entry := `next`; at any
// of `again` (up to three, -1 unused) the line alone. End either way; false
// for any other value.
bool LookScoresOnce(const ScriptRun& run, int entry, int first, int next, const int (&again)[3], int slot, int time) {
    const int16_t state = State(run, entry);
    if (state == first) {
        ShowScreenLine(run, slot, time);
        scriptHost.addScore(1);
        SetState(run, entry, next);
        scriptHost.endInteraction();
        return true;
    }
    for (int value : again) {
        if (value >= 0 && state == value) {
            ShowScreenLineAndEnd(run, slot, time);
            return true;
        }
    }
    return false;
}

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line, always or only while the object is untouched.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_QUARRY, 5, 57, 47, SHOWN_SHORT, 48, SHOWN_LONGER, true},            // scaffold
    {SCREEN_QUARRY, 6, 58, 49, SHOWN_MEDIUM, 50, SHOWN_LONG, true},            // rails
    {SCREEN_QUARRY, 7, 59, 51, SHOWN_MEDIUM, 52, SHOWN_LONG, true},            // huge rock
    {SCREEN_MANSION_OUTSIDE, 10, 97, 74, SHOWN_LONG, 75, SHOWN_SHORT, false}, // mountains
};

void Plain(const ScriptRun& run, int hotspot) {
    TryPlainObject(run, hotspot, PLAIN_OBJECTS, static_cast<int>(std::size(PLAIN_OBJECTS)));
}

// ================================================================ screen 20: the quarry

namespace quarry {

enum Entry : int {
    PILE = 54,     // 2: rocks taken; 3: handed over next; 4: thrown at the sleeper
    WORKER = 55,   // 1: asleep; 2: woken in vain; 3: awake; 4-6: an answer; 7-9: the job; 10: joined
    MINER = 56,
};
constexpr int INNKEEPER = 60;   // the inn's innkeeper: 2 and up, the assistant wanted

constexpr int HERO_LABEL = 17, WORKER_LABEL = 27, MINER_LABEL = 42, STARTLED_LABEL = 64;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

void Pile(const ScriptRun& run, int) {
    const int16_t state = State(run, PILE);
    if (Looking()) {
        if (!LookScoresOnce(run, PILE, 0, 1, {1, 2, 4}, 1, 4)) ShowRemark(run, REMARK_NOTHING_THERE);
        return;
    }
    if (state == 3) {
        SetState(run, PILE, 2);
        RedrawLocation(run);
        GiveItem(ITEM_SMALL_ROCKS);
    } else if (state == 2) {
        ShowScreenLineAndEnd(run, 7, SHOWN_SHORT);
    } else if (state == 0 || state == 1 || state == 4) {
        switch (AskScreenQuestion(run, 2, 3, 4)) {
            case 1:
                ShowScreenLine(run, 5, SHOWN_MEDIUM);
                if (state != 4) scriptHost.addScore(2);
                SetState(run, PILE, 3);
                break;
            case 2: ShowScreenLineAndEnd(run, 6, SHOWN_SHORT); break;
            default: break;
        }
    }
}

void LookAtTheWorker(const ScriptRun& run) {
    switch (State(run, WORKER)) {
        case 0:
            ShowScreenLine(run, 8, SHOWN_MEDIUM);
            scriptHost.addScore(1);
            SetState(run, WORKER, 1);
            scriptHost.endInteraction();
            break;
        case 1: ShowScreenLineAndEnd(run, 9, SHOWN_SHORT); break;
        case 3: ShowScreenLineAndEnd(run, 10, SHOWN_MEDIUM); break;
        case 9: ShowScreenLineAndEnd(run, 11, SHOWN_MEDIUM); break;
        default: ShowRemark(run, REMARK_NOTHING_THERE); break;
    }
}

// Yell, push or kick: each wakes him for a moment only.
constexpr Reply WAKE_ATTEMPTS[] = {
    {HERO_LABEL, 18, SHOWN_SHORT, 0, 2, false}, {-1, 19, SHOWN_SHORT, 0, 2, false}, {-1, 20, SHOWN_MEDIUM, 0, 2, false},
};
// Who he is, his work, a job: the answer, and the value that follows it.
constexpr Reply AWAKE_ANSWERS[] = {
    {WORKER_LABEL, 28, SHOWN_LONG, 0, 4, false}, {WORKER_LABEL, 29, SHOWN_LONGER, 0, 5, false}, {WORKER_LABEL, 30, SHOWN_LONG, 0, 6, false},
};
// The hero's comeback to each answer, back to the question.
constexpr Reply COMEBACKS[] = {
    {HERO_LABEL, 31, SHOWN_MEDIUM, 0, 3, false}, {HERO_LABEL, 32, SHOWN_LONG, 0, 3, false}, {HERO_LABEL, 33, SHOWN_LONGER, 0, 3, false},
};

void WakeTheWorker(const ScriptRun& run) {
    const int answer = AskScreenQuestion4(run, 12, 13, 14, 15, 16);
    if (answer == 4) {
        ShowScreenLineAndEnd(run, 21, SHOWN_MEDIUM);   // sleeps like a log
        return;
    }
    SayAnswer(run, WORKER, answer, WAKE_ATTEMPTS);
}

void AskTheAwakeWorker(const ScriptRun& run) {
    const int answer = AskScreenQuestion3(run, 23, 24, 25, 26);
    if (answer < 1 || answer > 3) return;
    Reply reply = AWAKE_ANSWERS[answer - 1];
    // The job is only offered once the innkeeper wants an assistant.
    if (answer == 3 && State(run, INNKEEPER) >= 2) reply.next = 7;
    Say(run, WORKER, reply);
}

void UseTheWorker(const ScriptRun& run) {
    const int16_t state = State(run, WORKER);
    switch (state) {
        case 0:
        case 1: WakeTheWorker(run); break;
        case 2:
            ShowScreenLineAndEnd(run, 22, SHOWN_LONG);   // no response
            SetState(run, WORKER, 1);
            break;
        case 3: AskTheAwakeWorker(run); break;
        case 4:
        case 5:
        case 6:
            SayByState(run, WORKER, COMEBACKS, 4);
            scriptHost.endInteraction();
            break;
        case 7:
            ShowSpeakerLine(run, HERO_LABEL, 34, SHOWN_LONG);   // the innkeeper needs help
            SetState(run, WORKER, 8);
            break;
        case 8:
            ShowSpeakerLineAndEnd(run, WORKER_LABEL, 35, SHOWN_LONG);   // feed me first
            SetState(run, WORKER, 9);
            break;
        case 9: ShowSpeakerLineAndEnd(run, WORKER_LABEL, 35, SHOWN_LONG); break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

void Worker(const ScriptRun& run, int) {
    if (Looking())
        LookAtTheWorker(run);
    else
        UseTheWorker(run);
}

// His answers to the four questions.
constexpr int MINER_ANSWERS[4][2] = {{43, SHOWN_MEDIUM}, {44, SHOWN_LONG}, {45, SHOWN_SHORT}, {46, SHOWN_LONGER}};

void Miner(const ScriptRun& run, int) {
    if (Looking()) {
        LookOnce(run, MINER, 36, SHOWN_LONG);
    } else if (OneOf(State(run, MINER), 0, 1)) {
        const int answer = AskScreenQuestion4(run, 37, 38, 39, 40, 41);
        if (answer >= 1 && answer <= 4)
            ShowSpeakerLineAndEnd(run, MINER_LABEL, MINER_ANSWERS[answer - 1][0], MINER_ANSWERS[answer - 1][1]);
    }
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_WORKSITE}, {2, Pile, 0},  {3, Worker, 0}, {4, Miner, 0},
    {5, Plain, 0},                 {6, Plain, 0}, {7, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

bool WorkerAsleepOrGone(const ScriptRun& run) {
    const int16_t state = State(run, WORKER);
    return state > 9 || state < 3;
}

constexpr SequenceLine ROCK_LINES[] = {{-1, 53, SHOWN_LONG, 0}, {-1, 22, SHOWN_LONG, 0}};
constexpr SequenceLine TRUMPET_LINES[] = {{-1, 54, SHOWN_LONGER, 0}, {STARTLED_LABEL, 55, SHOWN_LONGER, 0}};
constexpr SequenceLine CHICKEN_LINES[] = {{WORKER_LABEL, 59, SHOWN_MEDIUM, 0}, {HERO_LABEL, 61, SHOWN_LONG, 0}};

// The rocks lie back on the pile.
void RocksThrown(const ScriptRun& run) {
    SetState(run, PILE, 4);
    EndItemSequence(run);
}

void WorkerWoken(const ScriptRun& run) {
    SetState(run, WORKER, 3);
    EndItemSequence(run);
}

void WorkerFed(const ScriptRun& run) {
    SetState(run, WORKER, 10);
    EndItemSequence(run);
    GiveItem(ITEM_LAZY_WORKER);
}

void RocksAtTheWorker(const ScriptRun& run, int) {
    if (ItemStep() == 0 && !OneOf(State(run, WORKER), 0, 1))
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    else
        ItemSequence(run, ROCK_LINES, RocksThrown);
}

// The trumpet wakes him whatever he was doing.
void TrumpetAtTheWorker(const ScriptRun& run, int) {
    const bool blowing = ItemStep() == 0;
    ItemSequence(run, TRUMPET_LINES, WorkerWoken);
    if (blowing) scriptHost.playSound(SOUND_TRUMPET);
}

void FishForTheWorker(const ScriptRun& run, int) {
    if (ItemStep() == 1) {
        ItemStep() = 0;
        ShowSpeakerLineAndEnd(run, HERO_LABEL, 58, SHOWN_LONGER);   // a spoilt brat
    } else if (ItemStep() != 0) {
        NothingWithTheItem();
    } else if (State(run, WORKER) == 9) {
        ShowSpeakerLine(run, WORKER_LABEL, 56, SHOWN_LONG);   // hates fish
        ItemStep() = 1;
    } else if (WorkerAsleepOrGone(run)) {
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    } else {
        ShowSpeakerLineAndEnd(run, WORKER_LABEL, 57, SHOWN_MEDIUM);
    }
}

void ChickenForTheWorker(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, WORKER) != 9) {
        if (WorkerAsleepOrGone(run))
            ShowRemark(run, REMARK_WRONG_ITEM_USE);
        else
            ShowSpeakerLineAndEnd(run, WORKER_LABEL, 60, SHOWN_MEDIUM);
        return;
    }
    const bool eating = ItemStep() == 1;
    ItemSequence(run, CHICKEN_LINES, WorkerFed);
    if (eating) scriptHost.playSound(SOUND_EATING);
}

void WorkerForTheMiner(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, MINER_LABEL, 63, SHOWN_MEDIUM); }
void FoodForTheMiner(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, MINER_LABEL, 62, SHOWN_MEDIUM); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {3, ITEM_SMALL_ROCKS, RocksAtTheWorker},
    {3, ITEM_TRUMPET, TrumpetAtTheWorker},
    {3, ITEM_FISH, FishForTheWorker},
    {3, ITEM_COOKED_FISH, FishForTheWorker},
    {3, ITEM_ROAST_CHICKEN, ChickenForTheWorker},
    {4, ITEM_LAZY_WORKER, WorkerForTheMiner},
    {4, ITEM_FISH, FoodForTheMiner},
    {4, ITEM_COOKED_FISH, FoodForTheMiner},
    {4, ITEM_ROAST_CHICKEN, FoodForTheMiner},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace quarry

// ================================================================ screen 21: the village inn

namespace inn {

enum Entry : int {
    INNKEEPER = 60,   // 2: the shield promised; 3-6: that talk; 7: the assistant delivered
    MEAL = 61,        // 1: bottles looked at; 2: the chicken traded
    SHIELD = 62,      // 2, 3: the innkeeper objects; 4: the shield given
    KNIGHT = 63,      // 2-11: his story; 12: told
    CHAIR = 64,       // 2: seat refused; 3: seat granted
    LEFT_PLAYER = 65,
    RIGHT_PLAYER = 66,
    CARD_TABLE = 67,  // 2: the game wrecked
    COUPLE = 68,      // 2: the second line seen
};

constexpr int INNKEEPER_LABEL = 6, HERO_LABEL = 7, KNIGHT_LABEL = 27, LEFT_LABEL = 57, RIGHT_LABEL = 68;
constexpr Point STANDING = {172, 148}, SEATED = {12, 103};

int16_t& Seat() { return gameStatus.screenStep; }   // 1: at the knight's table

void Hero(const ScriptRun& run, int) {
    if (Seat() == 1)
        LookOrUseHero(run, 1, SHOWN_SHORT);
    else
        LookOrUseHero(run, 0, SHOWN_LONG);
}

void Bottles(const ScriptRun& run, int) {
    if (!Looking())
        ShowScreenLineAndEnd(run, 3, SHOWN_LONG);
    else if (!LookScoresOnce(run, MEAL, 0, 1, {1, 2, -1}, 2, 4))
        ShowRemark(run, REMARK_NOTHING_THERE);
}

void Shield(const ScriptRun& run, int) {
    if (Looking()) {
        LookOnce(run, SHIELD, 4, SHOWN_MEDIUM);
        return;
    }
    switch (State(run, SHIELD)) {
        case 0:
        case 1:
            ShowScreenLine(run, 5, SHOWN_LONG);   // you reach for it
            SetState(run, SHIELD, 2);
            break;
        case 2:
            ShowSpeakerLine(run, INNKEEPER_LABEL, 8, SHOWN_LONG);
            SetState(run, SHIELD, 3);
            break;
        case 3:
            ShowSpeakerLineAndEnd(run, HERO_LABEL, 9, SHOWN_SHORT);
            SetState(run, SHIELD, 1);
            break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

// The shield promised for an assistant, one line a run (values 3 to 6).
constexpr Reply ASSISTANT_TALK[] = {
    {HERO_LABEL, 17, SHOWN_MEDIUM, 1, 4, false},
    {INNKEEPER_LABEL, 18, SHOWN_LONGER, 1, 5, false},
    {HERO_LABEL, 19, SHOWN_SHORT, 2, 6, false},
    {INNKEEPER_LABEL, 20, SHOWN_LONG, 1, 2, false},
};
// His answers about the knight, the card players and the shield.
constexpr int INNKEEPER_ANSWERS[3][2] = {{21, 7}, {22, 7}, {23, 6}};

void AskTheInnkeeper(const ScriptRun& run) {
    const int answer = AskScreenQuestion4(run, 11, 12, 13, 14, 15);
    if (answer == 1) {
        ShowSpeakerLine(run, INNKEEPER_LABEL, 16, SHOWN_LONGER);   // he needs an assistant
        SetState(run, INNKEEPER, 3);
    } else if (answer >= 2 && answer <= 4) {
        const int* line = INNKEEPER_ANSWERS[answer - 2];
        ShowSpeakerLineAndEnd(run, INNKEEPER_LABEL, line[0], line[1]);
    }
}

// The same without the business question once the deal is made.
void AskTheInnkeeperAgain(const ScriptRun& run) {
    const int answer = AskScreenQuestion3(run, 11, 13, 14, 15);
    if (answer == 3)
        ShowSpeakerLineAndEnd(run, INNKEEPER_LABEL, 23, SHOWN_MEDIUM);
    else if (answer == 1 || answer == 2)
        ShowSpeakerLineAndEnd(run, INNKEEPER_LABEL, INNKEEPER_ANSWERS[answer - 1][0], INNKEEPER_ANSWERS[answer - 1][1]);
}

void Innkeeper(const ScriptRun& run, int) {
    const int16_t state = State(run, INNKEEPER);
    if (Looking()) {
        if (!LookScoresOnce(run, INNKEEPER, 0, 1, {1, 2, 7}, 10, 5)) ShowRemark(run, REMARK_NOTHING_THERE);
        return;
    }
    switch (state) {
        case 0:
        case 1: AskTheInnkeeper(run); break;
        case 2: AskTheInnkeeperAgain(run); break;
        case 6:
            SayByState(run, INNKEEPER, ASSISTANT_TALK, 3);
            scriptHost.endInteraction();
            break;
        case 7: ShowSpeakerLineAndEnd(run, INNKEEPER_LABEL, 24, SHOWN_MEDIUM); break;
        default: SayByState(run, INNKEEPER, ASSISTANT_TALK, 3); break;
    }
}

// The knight's story at his table, one line a run (values 2 to 10): he is a
// knight and the king's twin, the king took his girl and jailed him, war is
// vowed, and the blue crystal is the hero's.
constexpr Reply KNIGHT_STORY[] = {
    {KNIGHT_LABEL, 31, SHOWN_LONGEST, 0, 3, false}, {HERO_LABEL, 32, SHOWN_LONGER, 0, 4, false},  {KNIGHT_LABEL, 33, SHOWN_LONG, 0, 5, false},
    {HERO_LABEL, 34, SHOWN_LONGER, 0, 6, false},   {KNIGHT_LABEL, 35, SHOWN_LONGEST, 0, 7, false}, {HERO_LABEL, 36, SHOWN_MEDIUM, 0, 8, false},
    {KNIGHT_LABEL, 37, SHOWN_MEDIUM, 0, 9, false}, {HERO_LABEL, 38, SHOWN_MEDIUM, 0, 10, false},  {KNIGHT_LABEL, 39, SHOWN_LONGER, 0, 11, false},
};

void LookAtTheKnight(const ScriptRun& run) {
    if (State(run, KNIGHT) == 12)
        ShowScreenLineAndEnd(run, 26, SHOWN_MEDIUM);
    else if (!LookScoresOnce(run, KNIGHT, 0, 1, {1, -1, -1}, 25, 7))
        ShowRemark(run, REMARK_NOTHING_THERE);
}

void TalkAtTheTable(const ScriptRun& run) {
    const int16_t state = State(run, KNIGHT);
    if (OneOf(state, 0, 1)) {
        ShowSpeakerLine(run, HERO_LABEL, 30, SHOWN_LONG);   // not a knight, me?
        SetState(run, KNIGHT, 2);
    } else if (state == 11) {
        SetState(run, KNIGHT, 12);
        gameStatus.chapter = CHAPTER_BLUE_CRYSTAL;
        StoryJump(run, SCREEN_SHIELD);
    } else if (state == 12) {
        ShowSpeakerLineAndEnd(run, KNIGHT_LABEL, 40, SHOWN_LONG);
    } else {
        SayByState(run, KNIGHT, KNIGHT_STORY, 2);
    }
}

void Knight(const ScriptRun& run, int) {
    if (Looking())
        LookAtTheKnight(run);
    else if (Seat() == 1)
        TalkAtTheTable(run);
    else if (Seat() == 0 && State(run, MEAL) >= 2)
        ShowSpeakerLineAndEnd(run, KNIGHT_LABEL, 29, SHOWN_SHORT);   // the fish was excellent
    else if (Seat() == 0)
        ShowSpeakerLineAndEnd(run, KNIGHT_LABEL, 28, SHOWN_LONG);   // the chicken is hard as rock
}

void LookAtTheChair(const ScriptRun& run) {
    if (Seat() == 1)
        ShowScreenLineAndEnd(run, 42, SHOWN_SHORT);
    else if (Seat() != 0 || !LookScoresOnce(run, CHAIR, 0, 1, {1, -1, -1}, 41, 6))
        ShowRemark(run, REMARK_NOTHING_THERE);
}

void LeaveTheTable(const ScriptRun& run) {
    switch (AskScreenQuestion(run, 51, 52, 53)) {
        case 1:
            ShowSpeakerLineAndEnd(run, KNIGHT_LABEL, 54, SHOWN_SHORT);
            Seat() = 0;
            MoveHero(STANDING);
            break;
        case 2: ShowSpeakerLineAndEnd(run, HERO_LABEL, 55, SHOWN_SHORT); break;
        default: break;
    }
}

// Only a knight in armour may sit with him.
void AskForTheSeat(const ScriptRun& run) {
    switch (AskScreenQuestion(run, 43, 44, 45)) {
        case 1:
            if (State(run, ENTRY_ARMOR_WORN) == 1) {
                ShowSpeakerLine(run, KNIGHT_LABEL, 46, SHOWN_MEDIUM);
                SetState(run, CHAIR, 3);
            } else {
                ShowSpeakerLine(run, KNIGHT_LABEL, 47, SHOWN_MEDIUM);
                SetState(run, CHAIR, 2);
            }
            break;
        case 2: ShowSpeakerLineAndEnd(run, HERO_LABEL, 48, SHOWN_MEDIUM); break;
        default: break;
    }
}

void UseTheChair(const ScriptRun& run) {
    if (Seat() == 1) {
        LeaveTheTable(run);
        return;
    }
    if (Seat() != 0) return;
    switch (State(run, CHAIR)) {
        case 0:
        case 1: AskForTheSeat(run); break;
        case 2:
            ShowSpeakerLineAndEnd(run, HERO_LABEL, 49, SHOWN_BRIEF);   // an insult
            SetState(run, CHAIR, 1);
            break;
        case 3:
            ShowSpeakerLineAndEnd(run, HERO_LABEL, 50, SHOWN_SHORT);
            Seat() = 1;
            SetState(run, CHAIR, 1);
            MoveHero(SEATED);
            break;
        default: break;
    }
}

void Chair(const ScriptRun& run, int) {
    if (Looking())
        LookAtTheChair(run);
    else
        UseTheChair(run);
}

// The two card players: who they are, their questions and their rude
// answers.
struct CardPlayer {
    int16_t hotspot;
    int entry;
    int lookSlot, lookTime;
    int label;
    int prompt;
    int answerCount;            // 3 or 4; the answers follow the prompt
    int replies[4][2];          // slot, display time
};
constexpr CardPlayer CARD_PLAYERS[] = {
    {7, LEFT_PLAYER, 56, SHOWN_LONG, LEFT_LABEL, 58, 4, {{63, SHOWN_LONG}, {64, SHOWN_LONG}, {65, SHOWN_MEDIUM}, {66, SHOWN_LONG}}},
    {8, RIGHT_PLAYER, 67, SHOWN_LONG, RIGHT_LABEL, 69, 3, {{73, SHOWN_LONG}, {74, SHOWN_LONG}, {75, SHOWN_LONG}, {0, 0}}},
};

void Player(const ScriptRun& run, int hotspot) {
    for (const CardPlayer& player : CARD_PLAYERS) {
        if (player.hotspot != hotspot) continue;
        if (Looking()) {
            LookOnce(run, player.entry, player.lookSlot, player.lookTime);
            return;
        }
        if (!OneOf(State(run, player.entry), 0, 1)) return;
        const int p = player.prompt;
        const int answer = player.answerCount == 4 ? AskScreenQuestion4(run, p, p + 1, p + 2, p + 3, p + 4)
                                                   : AskScreenQuestion3(run, p, p + 1, p + 2, p + 3);
        if (answer >= 1 && answer <= player.answerCount)
            ShowSpeakerLineAndEnd(run, player.label, player.replies[answer - 1][0], player.replies[answer - 1][1]);
        return;
    }
}

void CardTable(const ScriptRun& run, int) {
    const int16_t state = State(run, CARD_TABLE);
    if (Looking()) {
        LookOnce(run, CARD_TABLE, 76, SHOWN_LONG);
    } else if (state == 2) {
        DamageWithLine(run, 83, SHOWN_SHORT);   // a black eye
        scriptHost.playSound(SOUND_PAIN);
        SetState(run, CARD_TABLE, 1);
    } else if (OneOf(state, 0, 1)) {
        switch (AskScreenQuestion3(run, 77, 78, 79, 80)) {
            case 1:
                DamageWithSpeakerLine(run, RIGHT_LABEL, 81, SHOWN_LONGER);   // punished for the wine
                scriptHost.playSound(SOUND_PAIN);
                break;
            case 2:
                ShowSpeakerLine(run, RIGHT_LABEL, 82, SHOWN_LONGER);   // the game wrecked
                SetState(run, CARD_TABLE, 2);
                break;
            case 3: ShowSpeakerLineAndEnd(run, HERO_LABEL, 84, SHOWN_MEDIUM); break;
            default: break;
        }
    }
}

void Couple(const ScriptRun& run, int) {
    if (!Looking()) {
        ShowScreenLineAndEnd(run, 88, SHOWN_MEDIUM);
        return;
    }
    switch (State(run, COUPLE)) {
        case 0:
            ShowScreenLine(run, 85, SHOWN_MEDIUM);
            scriptHost.addScore(1);
            SetState(run, COUPLE, 1);
            scriptHost.endInteraction();
            break;
        case 1:
            ShowScreenLine(run, 86, SHOWN_SHORT);
            scriptHost.addScore(1);
            SetState(run, COUPLE, 2);
            scriptHost.endInteraction();
            break;
        case 2: ShowScreenLineAndEnd(run, 87, SHOWN_SHORT); break;
        default: ShowRemark(run, REMARK_NOTHING_THERE); break;
    }
}

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, Bottles, 0}, {3, Shield, 0}, {4, Innkeeper, 0}, {5, Knight, 0},
    {6, Chair, 0},                    {7, Player, 0},  {8, Player, 0}, {9, CardTable, 0}, {10, Couple, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine COOKING_LINES[] = {
    {HERO_LABEL, 90, SHOWN_LONG, 0}, {INNKEEPER_LABEL, 91, SHOWN_LONG, 0}, {INNKEEPER_LABEL, 92, SHOWN_BRIEF, 0},
};
constexpr SequenceLine ASSISTANT_LINES[] = {
    {HERO_LABEL, 93, SHOWN_LONGER, 1}, {INNKEEPER_LABEL, 94, SHOWN_SHORT, 1}, {HERO_LABEL, 95, SHOWN_MEDIUM, 1}, {INNKEEPER_LABEL, 97, SHOWN_MEDIUM, 3},
};
constexpr SequenceLine SWAP_LINES[] = {{HERO_LABEL, 100, SHOWN_MEDIUM, 0}, {KNIGHT_LABEL, 101, SHOWN_SHORT, 0}};

void FishCooked(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_COOKED_FISH);
}

// The worker stays held: the shield's story screen takes him and gives the
// shield.
void AssistantDelivered(const ScriptRun& run) { StoryJump(run, SCREEN_SHIELD); }

void ChickenSwapped(const ScriptRun& run) {
    SetState(run, MEAL, 2);
    EndItemSequence(run);
    GiveItem(ITEM_ROAST_CHICKEN);
}

void RawFishForTheKnight(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, KNIGHT_LABEL, 89, SHOWN_MEDIUM); }
void FishForTheInnkeeper(const ScriptRun& run, int) { ItemSequence(run, COOKING_LINES, FishCooked); }
void WorkerForTheInnkeeper(const ScriptRun& run, int) { ItemSequence(run, ASSISTANT_LINES, AssistantDelivered); }
void CookedFishForTheInnkeeper(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, INNKEEPER_LABEL, 98, SHOWN_SHORT); }
void ShieldForTheInnkeeper(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, HERO_LABEL, 99, SHOWN_LONG); }
void CookedFishForTheKnight(const ScriptRun& run, int) { ItemSequence(run, SWAP_LINES, ChickenSwapped); }

// The knight looks the shield over and takes it for a fake.
void ShieldForTheKnight(const ScriptRun& run, int) {
    if (ItemStep() == 0) {
        ShowSpeakerLine(run, KNIGHT_LABEL, 102, SHOWN_LONG);
        ItemStep() = 1;
    } else if (ItemStep() == 1) {
        ItemStep() = 0;
        ShowSpeakerLineAndEnd(run, KNIGHT_LABEL, 103, SHOWN_SHORT);
    } else {
        NothingWithTheItem();
    }
}

void ArmourForTheKnight(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, KNIGHT_LABEL, 104, SHOWN_SHORT); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {5, ITEM_FISH, RawFishForTheKnight},
    {4, ITEM_FISH, FishForTheInnkeeper},
    {4, ITEM_LAZY_WORKER, WorkerForTheInnkeeper},
    {4, ITEM_COOKED_FISH, CookedFishForTheInnkeeper},
    {4, ITEM_SHIELD, ShieldForTheInnkeeper},
    {5, ITEM_COOKED_FISH, CookedFishForTheKnight},
    {5, ITEM_SHIELD, ShieldForTheKnight},
    {5, ITEM_ARMOR, ArmourForTheKnight},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace inn

// ================================================================ screen 22: outside the mansion

namespace mansion {

enum Entry : int {
    ROCKS = 89,       // 2: handed over next; 3: a rock held; 4: no more rocks
    MAILBOX = 90,     // 2-5: the letters
    HORSESHOE = 91,   // 2: about to kick; 3: calmed; 4, 5: being taken; 6: taken
    HORSE = 92,       // 2-6: the first talk; 7: questions open; 8: a second line
    DOOR = 93,        // 2: a failed pull; 3: the bars melted; 4: smashed open
    TILES = 94,       // 1: cracked; 2: looked at; 3: knocked down
    ROOF = 95,        // 2: hit by the first rock
    FALLEN_TILE = 96, // 1: on the ground; 2: looked at; 3: handed over next; 4: taken
    WAY_IN = 98,      // 1: the door leads in
};

constexpr int HERO_LABEL = 18, HORSE_LABEL = 27;
constexpr int16_t WAY_IN_SIGN = 11;

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_BRIEF); }

void Rocks(const ScriptRun& run, int) {
    if (Looking()) {
        if (!LookScoresOnce(run, ROCKS, 0, 1, {1, 3, 4}, 1, 3)) ShowRemark(run, REMARK_NOTHING_THERE);
        return;
    }
    switch (State(run, ROCKS)) {
        case 0:
        case 1:
            switch (AskScreenQuestion(run, 2, 3, 4)) {
                case 1:
                    ShowScreenLine(run, 5, SHOWN_LONG);
                    SetState(run, ROCKS, 2);
                    break;
                case 2: ShowScreenLineAndEnd(run, 6, SHOWN_LONG); break;
                default: break;
            }
            break;
        case 2:
            SetState(run, ROCKS, 3);
            RedrawLocation(run);
            GiveItem(ITEM_ROCK);
            break;
        case 3: ShowScreenLineAndEnd(run, 7, SHOWN_MEDIUM); break;
        case 4: ShowScreenLineAndEnd(run, 8, SHOWN_SHORT); break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

// Three pieces of mail, one a run (values 2 to 4).
constexpr Reply MAIL[] = {{-1, 15, SHOWN_MEDIUM, 0, 3, false}, {-1, 16, SHOWN_LONGER, 0, 4, false}, {-1, 17, SHOWN_LONGER, 0, 5, false}};

void Mailbox(const ScriptRun& run, int) {
    if (Looking()) {
        LookOnce(run, MAILBOX, 9, SHOWN_MEDIUM);
        return;
    }
    const int16_t state = State(run, MAILBOX);
    if (OneOf(state, 0, 1)) {
        switch (AskScreenQuestion(run, 10, 11, 12)) {
            case 1:
                ShowScreenLine(run, 14, SHOWN_LONG);
                SetState(run, MAILBOX, 2);
                break;
            case 2: ShowScreenLineAndEnd(run, 13, SHOWN_LONGER); break;
            default: break;
        }
    } else if (state == 5) {
        ShowSpeakerLineAndEnd(run, HERO_LABEL, 19, SHOWN_MEDIUM);   // rubbish, as expected
        SetState(run, MAILBOX, 1);
    } else if (!SayByState(run, MAILBOX, MAIL, 2)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void LookAtTheShoe(const ScriptRun& run) {
    if (State(run, HORSESHOE) == 6)
        ShowScreenLineAndEnd(run, 21, SHOWN_LONGER);
    else if (!LookScoresOnce(run, HORSESHOE, 0, 1, {1, 3, -1}, 20, 5))
        ShowRemark(run, REMARK_NOTHING_THERE);
}

void Horseshoe(const ScriptRun& run, int) {
    if (Looking()) {
        LookAtTheShoe(run);
        return;
    }
    switch (State(run, HORSESHOE)) {
        case 0:
        case 1:
            switch (AskScreenQuestion(run, 22, 23, 24)) {
                case 1:
                    ShowScreenLine(run, 25, SHOWN_LONGER);   // the horse lashes out
                    SetState(run, HORSESHOE, 2);
                    break;
                case 2: ShowScreenLineAndEnd(run, 26, SHOWN_SHORT); break;
                default: break;
            }
            break;
        case 2:
            DamageWithSpeakerLine(run, HORSE_LABEL, 28, SHOWN_LONGER);
            scriptHost.playSound(SOUND_HORSE);
            SetState(run, HORSESHOE, 1);
            break;
        case 3:
            switch (AskScreenQuestion(run, 22, 23, 24)) {
                case 1:
                    ShowSpeakerLine(run, HORSE_LABEL, 29, SHOWN_LONGER);   // for the apple you may
                    scriptHost.addScore(2);
                    SetState(run, HORSESHOE, 4);
                    break;
                case 2: ShowScreenLineAndEnd(run, 30, SHOWN_SHORT); break;
                default: break;
            }
            break;
        case 4:
            ShowScreenLine(run, 31, SHOWN_MEDIUM);
            scriptHost.addScore(1);
            SetState(run, HORSESHOE, 5);
            break;
        case 5:
            SetState(run, HORSESHOE, 6);
            RedrawLocation(run);
            GiveItem(ITEM_HORSESHOE);
            break;
        case 6: ShowScreenLineAndEnd(run, 32, SHOWN_SHORT); break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

// The horse's first talk, one line a run (values 1 to 5, 0 as 1).
constexpr Reply FIRST_TALK[] = {
    {HORSE_LABEL, 35, SHOWN_MEDIUM, 1, 2, false}, {HERO_LABEL, 36, SHOWN_LONG, 1, 3, false}, {HORSE_LABEL, 37, SHOWN_LONGER, 1, 4, false},
    {HERO_LABEL, 38, SHOWN_MEDIUM, 1, 5, false},  {HORSE_LABEL, 39, SHOWN_LONG, 1, 6, false},
};
// Its answers to the four questions; answer 2 has a second line.
constexpr Reply HORSE_ANSWERS[] = {
    {HORSE_LABEL, 46, SHOWN_LONGEST, 0, 7, false}, {HORSE_LABEL, 47, SHOWN_LONG, 0, 8, false}, {HORSE_LABEL, 48, SHOWN_MEDIUM, 0, 7, false}, {HORSE_LABEL, 49, SHOWN_LONGER, 0, 7, false},
};

void LookAtTheHorse(const ScriptRun& run) {
    if (State(run, HORSE) == 7)
        ShowScreenLineAndEnd(run, 34, SHOWN_SHORT);
    else if (!LookScoresOnce(run, HORSE, 0, 1, {1, -1, -1}, 33, 7))
        ShowRemark(run, REMARK_NOTHING_THERE);
}

void AskTheHorse(const ScriptRun& run) {
    const int answer = AskScreenQuestion4(run, 41, 42, 43, 44, 45);
    if (answer < 1 || answer > 4) return;
    const Reply& line = HORSE_ANSWERS[answer - 1];
    if (line.next == 8) {
        ShowSpeakerLine(run, line.label, line.slot, line.time);
        SetState(run, HORSE, 8);
    } else {
        ShowSpeakerLineAndEnd(run, line.label, line.slot, line.time);
    }
}

void Horse(const ScriptRun& run, int) {
    if (Looking()) {
        LookAtTheHorse(run);
        return;
    }
    switch (State(run, HORSE)) {
        case 0: SetState(run, HORSE, 1); [[fallthrough]];
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: SayByState(run, HORSE, FIRST_TALK, 1); break;
        case 6:
            ShowSpeakerLine(run, HORSE_LABEL, 40, SHOWN_LONG);   // a serious question, please
            scriptHost.addScore(1);
            SetState(run, HORSE, 7);
            scriptHost.endInteraction();
            break;
        case 7: AskTheHorse(run); break;
        case 8:
            ShowSpeakerLineAndEnd(run, HORSE_LABEL, 50, SHOWN_LONG);   // a poor knight
            SetState(run, HORSE, 7);
            break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

bool OnTheWayIn(const ScriptRun& run) { return scriptHost.hitTestHotspot(WAY_IN_SIGN) && State(run, WAY_IN) == 1; }

void LookAtTheDoor(const ScriptRun& run) {
    switch (State(run, DOOR)) {
        case 0:
            ShowScreenLine(run, 51, SHOWN_LONG);
            scriptHost.addScore(1);
            SetState(run, DOOR, 1);
            scriptHost.endInteraction();
            break;
        case 1: ShowScreenLineAndEnd(run, 51, SHOWN_LONG); break;
        case 3: ShowScreenLineAndEnd(run, 52, SHOWN_LONG); break;
        case 4: ShowScreenLineAndEnd(run, 53, SHOWN_LONG); break;
        default: ShowRemark(run, REMARK_NOTHING_THERE); break;
    }
}

// Pull or push: the bars hold either way.
constexpr int DOOR_TRIES[2][2] = {{57, 6}, {58, 6}};

void UseTheDoor(const ScriptRun& run) {
    switch (State(run, DOOR)) {
        case 0:
        case 1: {
            const int answer = AskScreenQuestion(run, 54, 55, 56);
            if (answer == 1 || answer == 2) {
                ShowScreenLine(run, DOOR_TRIES[answer - 1][0], DOOR_TRIES[answer - 1][1]);
                SetState(run, DOOR, 2);
            }
            break;
        }
        case 2:
            ShowSpeakerLineAndEnd(run, HERO_LABEL, 59, SHOWN_LONG);   // locked out of your own house
            SetState(run, DOOR, 1);
            break;
        case 3:
            switch (AskScreenQuestion(run, 60, 61, 62)) {
                case 1: ShowScreenLineAndEnd(run, 63, SHOWN_MEDIUM); break;
                case 2: ShowScreenLineAndEnd(run, 64, SHOWN_SHORT); break;
                default: break;
            }
            break;
        case 4: ShowScreenLineAndEnd(run, 65, SHOWN_LONG); break;
        default: ShowRemark(run, REMARK_USELESS_ACTION); break;
    }
}

// The sign on the open doorway leads in; the rest of the door is the door.
void Door(const ScriptRun& run, int) {
    const bool wayIn = OnTheWayIn(run);
    if (Looking()) {
        if (wayIn)
            LookAtExit(run);
        else
            LookAtTheDoor(run);
    } else if (wayIn) {
        SetState(run, DOOR, 4);
        GoToScreen(run, SCREEN_MANSION_INSIDE);
    } else {
        UseTheDoor(run);
    }
}

void Tiles(const ScriptRun& run, int) {
    const int16_t state = State(run, TILES);
    if (Looking()) {
        if (state == 1) {
            ShowScreenLine(run, 66, SHOWN_LONG);
            scriptHost.addScore(1);
            SetState(run, TILES, 2);
            scriptHost.endInteraction();
        } else if (state == 2) {
            ShowScreenLineAndEnd(run, 66, SHOWN_LONG);
        } else if (state == 3) {
            ShowScreenLineAndEnd(run, 67, SHOWN_LONG);
        } else {
            ShowRemark(run, REMARK_NOTHING_THERE);
        }
    } else if (OneOf(state, 1, 2)) {
        ShowScreenLineAndEnd(run, 68, SHOWN_SHORT);
    } else if (state == 3) {
        ShowScreenLineAndEnd(run, 69, SHOWN_SHORT);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void Roof(const ScriptRun& run, int) {
    if (Looking()) {
        if (!LookScoresOnce(run, ROOF, 0, 1, {1, 2, -1}, 70, 4)) ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (State(run, ROOF) >= 0 && State(run, ROOF) <= 2) {
        ShowScreenLineAndEnd(run, 71, SHOWN_SHORT);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

void FallenTile(const ScriptRun& run, int) {
    const int16_t state = State(run, FALLEN_TILE);
    if (Looking()) {
        if (!LookScoresOnce(run, FALLEN_TILE, 1, 2, {2, -1, -1}, 72, 6)) ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (OneOf(state, 1, 2)) {
        ShowScreenLine(run, 73, SHOWN_LONG);
        scriptHost.addScore(2);
        SetState(run, FALLEN_TILE, 3);
    } else if (state == 3) {
        SetState(run, FALLEN_TILE, 4);
        RedrawLocation(run);
        GiveItem(ITEM_ROOF_TILE);
    } else {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// Hotspot 11 (the way in) is part of the door; 7 lies inside 8 and comes
// first.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, Rocks, 0}, {3, Mailbox, 0}, {4, Horseshoe, 0}, {5, Horse, 0},
    {6, Door, 0},  {7, Tiles, 0},  {8, Roof, 0},  {9, FallenTile, 0}, {10, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine ACID_LINES[] = {{-1, 76, SHOWN_MEDIUM, 1}, {-1, 77, SHOWN_LONG, 1}};
constexpr SequenceLine TILE_ROCK_LINES[] = {{-1, 80, SHOWN_LONG, 1}, {-1, 81, SHOWN_LONGER, 1}};
constexpr SequenceLine ROOF_ROCK_LINES[] = {{-1, 83, SHOWN_LONG, 1}, {-1, 84, SHOWN_LONG, 1}};
constexpr SequenceLine APPLE_LINES[] = {{HERO_LABEL, 86, SHOWN_MEDIUM, 1}, {HORSE_LABEL, 87, SHOWN_LONGER, 2}};
constexpr SequenceLine CROWBAR_LINES[] = {{-1, 89, SHOWN_MEDIUM, 1}, {-1, 90, SHOWN_LONGER, 2}};

void BarsMelted(const ScriptRun& run) {
    SetState(run, DOOR, 3);
    EndItemSequence(run);
    GiveItem(ITEM_EMPTY_BOWL);
}

// The second rock: one tile down, and no rocks left.
void TilesKnockedDown(const ScriptRun& run) {
    SetState(run, ROCKS, 4);
    SetState(run, TILES, 3);
    SetState(run, FALLEN_TILE, 1);
    EndItemSequence(run);
}

// The first rock: the tiles cracked, and one more rock may be taken.
void RoofHit(const ScriptRun& run) {
    SetState(run, ROCKS, 1);
    SetState(run, TILES, 1);
    SetState(run, ROOF, 2);
    EndItemSequence(run);
}

void HorseCalmed(const ScriptRun& run) {
    SetState(run, HORSESHOE, 3);
    EndItemSequence(run);
}

void DoorSmashed(const ScriptRun& run) {
    SetState(run, DOOR, 4);
    SetState(run, WAY_IN, 1);
    EndItemSequence(run);
}

// The acid melts the bars whatever was done to the door before.
void AcidOnTheDoor(const ScriptRun& run, int) { ItemSequence(run, ACID_LINES, BarsMelted); }
void VinegarOnTheDoor(const ScriptRun& run, int) { AnswerTheItem(run, 78, SHOWN_MEDIUM); }
void HolyWaterOnTheDoor(const ScriptRun& run, int) { AnswerTheItem(run, 79, SHOWN_LONG); }

// A rock thrown with a sound, then its lines and its effect.
template <int N>
void ThrowTheRock(const ScriptRun& run, const SequenceLine (&lines)[N], void (*lastStep)(const ScriptRun&)) {
    if (ItemStep() == 0) scriptHost.playSound(SOUND_ROCK_THROW);
    ItemSequence(run, lines, lastStep);
}

// The tiles only crack once the roof has been hit.
void RockAtTheTiles(const ScriptRun& run, int) {
    if (State(run, ROOF) < 2)
        ShowScreenLineAndEnd(run, 82, SHOWN_SHORT);
    else
        ThrowTheRock(run, TILE_ROCK_LINES, TilesKnockedDown);
}

void RockAtTheRoof(const ScriptRun& run, int) {
    if (State(run, ROOF) >= 2)
        ShowScreenLineAndEnd(run, 85, SHOWN_LONG);
    else
        ThrowTheRock(run, ROOF_ROCK_LINES, RoofHit);
}

void AppleForTheHorse(const ScriptRun& run, int) { ItemSequence(run, APPLE_LINES, HorseCalmed); }

// The crowbar only works once the bars are gone.
void CrowbarOnTheDoor(const ScriptRun& run, int) {
    const int16_t door = State(run, DOOR);
    if (ItemStep() == 0 && OneOf(door, 0, 1))
        ShowScreenLineAndEnd(run, 88, SHOWN_LONG);
    else if (ItemStep() == 0 && door != 3)
        NothingWithTheItem();
    else
        ItemSequence(run, CROWBAR_LINES, DoorSmashed);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {6, ITEM_ACID, AcidOnTheDoor},
    {6, ITEM_VINEGAR_SOLUTION, VinegarOnTheDoor},
    {6, ITEM_HOLY_WATER, HolyWaterOnTheDoor},
    {7, ITEM_ROCK, RockAtTheTiles},
    {8, ITEM_ROCK, RockAtTheRoof},
    {5, ITEM_GREEN_APPLE, AppleForTheHorse},
    {6, ITEM_LIBRARIAN_CROWBAR, CrowbarOnTheDoor},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace mansion

}  // namespace

void QuarryScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(quarry::SCRIPT, RunOf(screen, arg, window, dc));
}

void VillageInnScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(inn::SCRIPT, RunOf(screen, arg, window, dc));
}

void MansionOutsideScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(mansion::SCRIPT, RunOf(screen, arg, window, dc));
}
