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
// Each object is its tables: what Look says by the object's entry, and what
// Use does by the entry's range (a line, a question with a line for each
// answer, or the object handed over). A held item used on an object is its
// sequence, one row a run by the item step.
//
// The hotspot rectangles and the player starts are set by EnterScreen from
// the hotspot table the picture generator also draws from
// (content/hotspots.h); the picture layers are in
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
using steps::Always;
using steps::AskAndReply;
using steps::Asks;
using steps::Effect;
using steps::HandsOver;
using steps::HIGHEST_VALUE;
using steps::Hurting;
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
using steps::ObjectWithoutElse;
using steps::OneOf;
using steps::PlainObject;
using steps::Question;
using steps::RangeReply;
using steps::Reply;
using steps::RunOf;
using steps::Say;
using steps::Says;
using steps::Sets;
using steps::SetState;
using steps::Shows;
using steps::SoundAfter;
using steps::Speak;
using steps::SpeakBack;
using steps::SpeakHurt;
using steps::SpeakThen;
using steps::State;
using steps::Step;
using steps::Then;
using steps::TradedFor;
using steps::UsualHero;
using steps::WithSound;

// ---------------------------------------------------------------- the rows' own words

// A held item that a row of the entry's value refuses at any step; else its
// sequence.
template <int ENTRY, const auto& REFUSED, const auto& ROWS, Effect CHANGE>
void UnlessRefused(const ScriptRun& run, int hotspot) {
    if (!Act(run, ENTRY, REFUSED)) ItemSteps<ROWS, CHANGE>(run, hotspot);
}

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line, always or only while the object is untouched.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_QUARRY, 5, 57, 47, SHOWN_SHORT, 48, SHOWN_LONGER, true},            // scaffold
    {SCREEN_QUARRY, 6, 58, 49, SHOWN_MEDIUM, 50, SHOWN_LONG, true},            // rails
    {SCREEN_QUARRY, 7, 59, 51, SHOWN_MEDIUM, 52, SHOWN_LONG, true},            // huge rock
    {SCREEN_MANSION_OUTSIDE, 10, 97, 74, SHOWN_LONG, 75, SHOWN_SHORT, false}, // mountains
};

constexpr HotspotAction Plain = steps::Plain<PLAIN_OBJECTS>;

// ================================================================ screen 20: the quarry

namespace quarry {

enum Entry : int {
    PILE = 54,     // 2: rocks taken; 3: handed over next; 4: thrown at the sleeper
    WORKER = 55,   // 1: asleep; 2: woken in vain; 3: awake; 4-6: an answer; 7-9: the job; 10: joined
    MINER = 56,
};
constexpr int INNKEEPER = 60;   // the inn's innkeeper: 2 and up, the assistant wanted
constexpr int HUNGRY = 9;       // the worker's value while he wants food

constexpr int HERO_LABEL = 17, WORKER_LABEL = 27, MINER_LABEL = 42, STARTLED_LABEL = 64;

// ---------------------------------------------------------------- mode 0

constexpr Reply PILE_LOOKS[] = {LineBack(1, SHOWN_SHORT, 1, 1), Line(1, SHOWN_SHORT), Line(1, SHOWN_SHORT), NO_REPLY,
                                Line(1, SHOWN_SHORT)};
constexpr Step PILE_USES[] = {
    HandsOver(3, 3, 2, ITEM_SMALL_ROCKS),
    Says(2, 2, Line(7, SHOWN_SHORT)),   // enough rocks taken
    Asks(0, 1, {2, {3, 4}, 2, {LineThen(5, SHOWN_MEDIUM, 3, 2), Line(6, SHOWN_SHORT)}}),
    Asks(4, 4, {2, {3, 4}, 2, {LineThen(5, SHOWN_MEDIUM, 3), Line(6, SHOWN_SHORT)}}),   // thrown: no points again
};

// The job at the inn is only offered once the innkeeper wants an assistant.
void JobAtTheInn(const ScriptRun& run) {
    if (State(run, INNKEEPER) >= 2) SetState(run, WORKER, 7);
}

constexpr RangeReply WORKER_LOOKS[] = {
    {0, 0, LineBack(8, SHOWN_MEDIUM, 1, 1)},   // fast asleep
    {1, 1, Line(9, SHOWN_SHORT)},              // he snores
    {3, 3, Line(10, SHOWN_MEDIUM)},            // the worker you woke
    {9, 9, Line(11, SHOWN_MEDIUM)},            // he wants to go to the innkeeper
};
constexpr Step WORKER_USES[] = {
    // Yell, push or kick: each wakes him for a moment only.
    Asks(0, 1, {12, {13, 14, 15, 16}, 4,
                {SpeakThen(HERO_LABEL, 18, SHOWN_SHORT, 2), LineThen(19, SHOWN_SHORT, 2), LineThen(20, SHOWN_MEDIUM, 2),
                 Line(21, SHOWN_MEDIUM)}}),
    Says(2, 2, LineBack(22, SHOWN_LONG, 1)),   // no response
    // Who he is, his work, a job.
    Asks(3, 3, {23, {24, 25, 26}, 3,
                {SpeakThen(WORKER_LABEL, 28, SHOWN_LONG, 4), SpeakThen(WORKER_LABEL, 29, SHOWN_LONGER, 5),
                 Then(SpeakThen(WORKER_LABEL, 30, SHOWN_LONG, 6), JobAtTheInn)}}),
    // The hero's comeback to each answer, back to the question.
    Says(4, 4, SpeakBack(HERO_LABEL, 31, SHOWN_MEDIUM, 3)),
    Says(5, 5, SpeakBack(HERO_LABEL, 32, SHOWN_LONG, 3)),
    Says(6, 6, SpeakBack(HERO_LABEL, 33, SHOWN_LONGER, 3)),
    Says(7, 7, SpeakThen(HERO_LABEL, 34, SHOWN_LONG, 8)),     // the innkeeper needs help
    Says(8, 8, SpeakBack(WORKER_LABEL, 35, SHOWN_LONG, 9)),   // feed me first
    Says(9, 9, Speak(WORKER_LABEL, 35, SHOWN_LONG)),
};

constexpr Reply MINER_LOOKS[] = {LineBack(36, SHOWN_LONG, 1, 1), Line(36, SHOWN_LONG)};
constexpr Step MINER_USES[] = {
    Asks(0, 1, {37, {38, 39, 40, 41}, 4,
                {Speak(MINER_LABEL, 43, SHOWN_MEDIUM), Speak(MINER_LABEL, 44, SHOWN_LONG),
                 Speak(MINER_LABEL, 45, SHOWN_SHORT), Speak(MINER_LABEL, 46, SHOWN_LONGER)}}),
};

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_WORKSITE},
    {2, ObjectWithoutElse<PILE, PILE_LOOKS, PILE_USES>, 0},
    {3, Object<WORKER, WORKER_LOOKS, WORKER_USES>, 0},
    {4, ObjectWithoutElse<MINER, MINER_LOOKS, MINER_USES>, 0},
    {5, Plain, 0},
    {6, Plain, 0},
    {7, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr ItemStepRow ROCKS_AT_THE_SLEEPER[] = {
    Shows(LineThen(53, SHOWN_LONG, 1)),
    Shows(LineThen(22, SHOWN_LONG, 2)),   // no response
};

// The trumpet wakes him whatever he was doing.
constexpr ItemStepRow TRUMPET_AT_THE_WORKER[] = {
    Shows(SoundAfter(LineThen(54, SHOWN_LONGER, 1), SOUND_TRUMPET)),
    Shows(SpeakThen(STARTLED_LABEL, 55, SHOWN_LONGER, 2)),
};

constexpr ItemStepRow FISH_FOR_THE_HUNGRY_WORKER[] = {
    Shows(SpeakThen(WORKER_LABEL, 56, SHOWN_LONG, 1)),   // hates fish
    Shows(SpeakBack(HERO_LABEL, 58, SHOWN_LONGER, 0)),   // a spoilt brat
};
constexpr ItemStepRow CHICKEN_FOR_THE_HUNGRY_WORKER[] = {
    Shows(SpeakThen(WORKER_LABEL, 59, SHOWN_MEDIUM, 1)),
    Shows(SoundAfter(SpeakThen(HERO_LABEL, 61, SHOWN_LONG, 2), SOUND_EATING)),   // mind the bones
};

// The rocks only go at the sleeper.
void RocksAtTheWorker(const ScriptRun& run, int hotspot) {
    if (ItemStep() == 0 && !OneOf(State(run, WORKER), 0, 1))
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
    else
        ItemSteps<ROCKS_AT_THE_SLEEPER, Sets<PILE, 4>>(run, hotspot);   // the rocks lie back on the pile
}

// Food offered while he wants none.
constexpr Step FISH_NOT_WANTED[] = {Says(3, 8, Speak(WORKER_LABEL, 57, SHOWN_MEDIUM))};
constexpr Step CHICKEN_NOT_WANTED[] = {Says(3, 8, Speak(WORKER_LABEL, 60, SHOWN_MEDIUM))};

// Food for the worker: only the hungry one takes it up; one awake but not
// hungry wants none, one asleep or gone is the wrong use.
template <const auto& NOT_WANTED, const auto& ROWS, Effect CHANGE = nullptr>
void FoodForTheWorker(const ScriptRun& run, int hotspot) {
    if (ItemStep() != 0 || State(run, WORKER) == HUNGRY)
        ItemSteps<ROWS, CHANGE>(run, hotspot);
    else if (!Act(run, WORKER, NOT_WANTED))
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
}

constexpr ItemStepRow WORKER_FOR_THE_MINER[] = {Shows(Speak(MINER_LABEL, 63, SHOWN_MEDIUM))};
constexpr ItemStepRow FOOD_FOR_THE_MINER[] = {Shows(Speak(MINER_LABEL, 62, SHOWN_MEDIUM))};   // not a beggar

constexpr LocationItemRow ITEM_ROWS[] = {
    {3, ITEM_SMALL_ROCKS, RocksAtTheWorker},
    {3, ITEM_TRUMPET, ItemSteps<TRUMPET_AT_THE_WORKER, Sets<WORKER, 3>>},
    {3, ITEM_FISH, FoodForTheWorker<FISH_NOT_WANTED, FISH_FOR_THE_HUNGRY_WORKER>},
    {3, ITEM_COOKED_FISH, FoodForTheWorker<FISH_NOT_WANTED, FISH_FOR_THE_HUNGRY_WORKER>},
    {3, ITEM_ROAST_CHICKEN,
     FoodForTheWorker<CHICKEN_NOT_WANTED, CHICKEN_FOR_THE_HUNGRY_WORKER, Sets<WORKER, 10, ITEM_LAZY_WORKER>>},
    {4, ITEM_LAZY_WORKER, ItemSteps<WORKER_FOR_THE_MINER>},
    {4, ITEM_FISH, ItemSteps<FOOD_FOR_THE_MINER>},
    {4, ITEM_COOKED_FISH, ItemSteps<FOOD_FOR_THE_MINER>},
    {4, ITEM_ROAST_CHICKEN, ItemSteps<FOOD_FOR_THE_MINER>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);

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
constexpr int STORY_TOLD = 11;   // the knight's last line said: the crystal is the hero's

constexpr int INNKEEPER_LABEL = 6, HERO_LABEL = 7, KNIGHT_LABEL = 27, LEFT_LABEL = 57, RIGHT_LABEL = 68;
constexpr Point STANDING_PLACE = {172, 148}, SEATED_PLACE = {12, 103};

int16_t& Seat() { return gameStatus.screenStep; }
constexpr int16_t STANDING = 0, SEATED = 1;   // SEATED: at the knight's table

void Hero(const ScriptRun& run, int) {
    if (Seat() == SEATED)
        LookOrUseHero(run, 1, SHOWN_SHORT);
    else
        LookOrUseHero(run, 0, SHOWN_LONG);
}

// ---------------------------------------------------------------- mode 0

constexpr Reply BOTTLE_LOOKS[] = {LineBack(2, SHOWN_SHORT, 1, 1), Line(2, SHOWN_SHORT), Line(2, SHOWN_SHORT)};
constexpr Step BOTTLE_USES[] = {Always(Line(3, SHOWN_LONG))};   // too old to touch

constexpr Reply SHIELD_LOOKS[] = {LineBack(4, SHOWN_MEDIUM, 1, 1), Line(4, SHOWN_MEDIUM)};
constexpr Step SHIELD_USES[] = {
    Says(0, 1, LineThen(5, SHOWN_LONG, 2)),                    // you reach for it
    Says(2, 2, SpeakThen(INNKEEPER_LABEL, 8, SHOWN_LONG, 3)),   // it is mine
    Says(3, 3, SpeakBack(HERO_LABEL, 9, SHOWN_SHORT, 1)),
};

constexpr RangeReply INNKEEPER_LOOKS[] = {
    {0, 0, LineBack(10, SHOWN_MEDIUM, 1, 1)},
    {1, 2, Line(10, SHOWN_MEDIUM)},
    {7, 7, Line(10, SHOWN_MEDIUM)},
};
constexpr Step INNKEEPER_USES[] = {
    // Business, the knight, the card players, the shield.
    Asks(0, 1, {11, {12, 13, 14, 15}, 4,
                {SpeakThen(INNKEEPER_LABEL, 16, SHOWN_LONGER, 3),   // he needs an assistant
                 Speak(INNKEEPER_LABEL, 21, SHOWN_LONGER), Speak(INNKEEPER_LABEL, 22, SHOWN_LONGER),
                 Speak(INNKEEPER_LABEL, 23, SHOWN_LONG)}}),
    // The shield promised for an assistant, one line a run.
    Says(3, 3, SpeakThen(HERO_LABEL, 17, SHOWN_MEDIUM, 4, 1)),
    Says(4, 4, SpeakThen(INNKEEPER_LABEL, 18, SHOWN_LONGER, 5, 1)),
    Says(5, 5, SpeakThen(HERO_LABEL, 19, SHOWN_SHORT, 6, 2)),
    Says(6, 6, SpeakBack(INNKEEPER_LABEL, 20, SHOWN_LONG, 2, 1)),
    // The same questions without the business once the deal is made.
    Asks(2, 2, {11, {13, 14, 15}, 3,
                {Speak(INNKEEPER_LABEL, 21, SHOWN_LONGER), Speak(INNKEEPER_LABEL, 22, SHOWN_LONGER),
                 Speak(INNKEEPER_LABEL, 23, SHOWN_MEDIUM)}}),
    Says(7, 7, Speak(INNKEEPER_LABEL, 24, SHOWN_MEDIUM)),   // thanks for the assistant
};

constexpr RangeReply KNIGHT_LOOKS[] = {
    {0, 0, LineBack(25, SHOWN_LONGER, 1, 1)},   // eating in armour
    {1, 1, Line(25, SHOWN_LONGER)},
    {12, 12, Line(26, SHOWN_MEDIUM)},           // the knight who told you who you are
};
// Standing, by his meal.
constexpr Step KNIGHT_AT_HIS_MEAL[] = {
    Says(2, HIGHEST_VALUE, Speak(KNIGHT_LABEL, 29, SHOWN_SHORT)),   // the fish was excellent
    Says(LOWEST_VALUE, 1, Speak(KNIGHT_LABEL, 28, SHOWN_LONG)),    // the chicken is hard as rock
};
// At his table: the knight's story, one line a run. He is a knight and the
// king's twin, the king took his girl and jailed him, war is vowed, and the
// blue crystal is the hero's.
constexpr Step KNIGHT_AT_THE_TABLE[] = {
    Says(0, 1, SpeakThen(HERO_LABEL, 30, SHOWN_LONG, 2)),   // not a knight, me?
    Says(2, 2, SpeakThen(KNIGHT_LABEL, 31, SHOWN_LONGEST, 3)),
    Says(3, 3, SpeakThen(HERO_LABEL, 32, SHOWN_LONGER, 4)),
    Says(4, 4, SpeakThen(KNIGHT_LABEL, 33, SHOWN_LONG, 5)),
    Says(5, 5, SpeakThen(HERO_LABEL, 34, SHOWN_LONGER, 6)),
    Says(6, 6, SpeakThen(KNIGHT_LABEL, 35, SHOWN_LONGEST, 7)),
    Says(7, 7, SpeakThen(HERO_LABEL, 36, SHOWN_MEDIUM, 8)),
    Says(8, 8, SpeakThen(KNIGHT_LABEL, 37, SHOWN_MEDIUM, 9)),
    Says(9, 9, SpeakThen(HERO_LABEL, 38, SHOWN_MEDIUM, 10)),
    Says(10, 10, SpeakThen(KNIGHT_LABEL, 39, SHOWN_LONGER, STORY_TOLD)),
    Says(12, 12, Speak(KNIGHT_LABEL, 40, SHOWN_LONG)),   // nothing more to tell
};

// After the story: chapter 5 and the shield's story screen.
void TheBlueCrystal(const ScriptRun& run) {
    SetState(run, KNIGHT, 12);
    gameStatus.chapter = CHAPTER_BLUE_CRYSTAL;
    StoryJump(run, SCREEN_SHIELD);
}

void Knight(const ScriptRun& run, int) {
    if (Looking())
        LookBy(run, KNIGHT, KNIGHT_LOOKS);
    else if (Seat() == SEATED && State(run, KNIGHT) == STORY_TOLD)
        TheBlueCrystal(run);
    else if (Seat() == SEATED)
        Act(run, KNIGHT, KNIGHT_AT_THE_TABLE);
    else if (Seat() == STANDING)
        Act(run, MEAL, KNIGHT_AT_HIS_MEAL);
}

void SitDown(const ScriptRun&) {
    Seat() = SEATED;
    MoveHero(SEATED_PLACE);
}
void StandUp(const ScriptRun&) {
    Seat() = STANDING;
    MoveHero(STANDING_PLACE);
}

constexpr Reply CHAIR_LOOK_SEATED = Line(42, SHOWN_SHORT);   // the chair you sit on
constexpr Reply CHAIR_LOOKS[] = {LineBack(41, SHOWN_LONG, 1, 1), Line(41, SHOWN_LONG)};
constexpr Question LEAVE_THE_TABLE = {
    51, {52, 53}, 2, {Then(Speak(KNIGHT_LABEL, 54, SHOWN_SHORT), StandUp), Speak(HERO_LABEL, 55, SHOWN_SHORT)},
};
// Only a knight in armour may sit with him.
constexpr Question SIT_DOWN_IN_ARMOUR = {
    43, {44, 45}, 2, {SpeakThen(KNIGHT_LABEL, 46, SHOWN_MEDIUM, 3), Speak(HERO_LABEL, 48, SHOWN_MEDIUM)},
};
constexpr Question SIT_DOWN_UNARMOURED = {
    43, {44, 45}, 2, {SpeakThen(KNIGHT_LABEL, 47, SHOWN_MEDIUM, 2), Speak(HERO_LABEL, 48, SHOWN_MEDIUM)},
};
// Standing, once asked.
constexpr Step CHAIR_USES[] = {
    Says(2, 2, SpeakBack(HERO_LABEL, 49, SHOWN_BRIEF, 1)),                  // an insult
    Says(3, 3, Then(SpeakBack(HERO_LABEL, 50, SHOWN_SHORT, 1), SitDown)),   // thanks, with a laugh
};

void Chair(const ScriptRun& run, int) {
    if (Looking()) {
        if (Seat() == SEATED)
            Say(run, CHAIR, CHAIR_LOOK_SEATED);
        else if (Seat() == STANDING)
            LookBy(run, CHAIR, CHAIR_LOOKS);
        else
            ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (Seat() == SEATED) {
        AskAndReply(run, CHAIR, LEAVE_THE_TABLE);
    } else if (Seat() != STANDING) {
        return;
    } else if (OneOf(State(run, CHAIR), 0, 1)) {
        AskAndReply(run, CHAIR, State(run, ENTRY_ARMOR_WORN) == 1 ? SIT_DOWN_IN_ARMOUR : SIT_DOWN_UNARMOURED);
    } else {
        Act(run, CHAIR, CHAIR_USES);
    }
}

// The two card players: who they are, their questions and their rude
// answers.
constexpr Reply LEFT_PLAYER_LOOKS[] = {LineBack(56, SHOWN_LONG, 1, 1), Line(56, SHOWN_LONG)};
constexpr Step LEFT_PLAYER_USES[] = {
    Asks(0, 1, {58, {59, 60, 61, 62}, 4,
                {Speak(LEFT_LABEL, 63, SHOWN_LONG), Speak(LEFT_LABEL, 64, SHOWN_LONG),
                 Speak(LEFT_LABEL, 65, SHOWN_MEDIUM), Speak(LEFT_LABEL, 66, SHOWN_LONG)}}),
};
constexpr Reply RIGHT_PLAYER_LOOKS[] = {LineBack(67, SHOWN_LONG, 1, 1), Line(67, SHOWN_LONG)};
constexpr Step RIGHT_PLAYER_USES[] = {
    Asks(0, 1, {69, {70, 71, 72}, 3,
                {Speak(RIGHT_LABEL, 73, SHOWN_LONG), Speak(RIGHT_LABEL, 74, SHOWN_LONG),
                 Speak(RIGHT_LABEL, 75, SHOWN_LONG)}}),
};

// Take the wine, hit the table, or nothing.
constexpr Reply CARD_TABLE_LOOKS[] = {LineBack(76, SHOWN_LONG, 1, 1), Line(76, SHOWN_LONG)};
constexpr Step CARD_TABLE_USES[] = {
    Says(2, 2, SoundAfter(Hurting(LineBack(83, SHOWN_SHORT, 1)), SOUND_PAIN)),   // a black eye
    Asks(0, 1, {77, {78, 79, 80}, 3,
                {SoundAfter(SpeakHurt(RIGHT_LABEL, 81, SHOWN_LONGER), SOUND_PAIN),   // punished for the wine
                 SpeakThen(RIGHT_LABEL, 82, SHOWN_LONGER, 2),                      // the game wrecked
                 Speak(HERO_LABEL, 84, SHOWN_MEDIUM)}}),
};

constexpr Reply COUPLE_LOOKS[] = {LineBack(85, SHOWN_MEDIUM, 1, 1), LineBack(86, SHOWN_SHORT, 2, 1),
                                  Line(87, SHOWN_SHORT)};
constexpr Step COUPLE_USES[] = {Always(Line(88, SHOWN_MEDIUM))};   // leave them alone

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, Object<MEAL, BOTTLE_LOOKS, BOTTLE_USES>, 0},
    {3, Object<SHIELD, SHIELD_LOOKS, SHIELD_USES>, 0},
    {4, ObjectWithoutElse<INNKEEPER, INNKEEPER_LOOKS, INNKEEPER_USES>, 0},
    {5, Knight, 0},
    {6, Chair, 0},
    {7, ObjectWithoutElse<LEFT_PLAYER, LEFT_PLAYER_LOOKS, LEFT_PLAYER_USES>, 0},
    {8, ObjectWithoutElse<RIGHT_PLAYER, RIGHT_PLAYER_LOOKS, RIGHT_PLAYER_USES>, 0},
    {9, ObjectWithoutElse<CARD_TABLE, CARD_TABLE_LOOKS, CARD_TABLE_USES>, 0},
    {10, Object<COUPLE, COUPLE_LOOKS, COUPLE_USES>, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr ItemStepRow RAW_FISH_FOR_THE_KNIGHT[] = {Shows(Speak(KNIGHT_LABEL, 89, SHOWN_MEDIUM))};

constexpr ItemStepRow FISH_FOR_THE_INNKEEPER[] = {
    Shows(SpeakThen(HERO_LABEL, 90, SHOWN_LONG, 1)),        // cook this fish?
    Shows(SpeakThen(INNKEEPER_LABEL, 91, SHOWN_LONG, 2)),
    Shows(SpeakThen(INNKEEPER_LABEL, 92, SHOWN_BRIEF, 3)),   // ready
};

constexpr ItemStepRow WORKER_FOR_THE_INNKEEPER[] = {
    Shows(SpeakThen(HERO_LABEL, 93, SHOWN_LONGER, 1, 1)),   // a tireless assistant
    Shows(SpeakThen(INNKEEPER_LABEL, 94, SHOWN_SHORT, 2, 1)),
    Shows(SpeakThen(HERO_LABEL, 95, SHOWN_MEDIUM, 3, 1)),   // the shield, as agreed
    Shows(SpeakThen(INNKEEPER_LABEL, 97, SHOWN_MEDIUM, 4, 3)),
};
// The worker stays held: the shield's story screen takes him and gives the
// shield.
void AssistantDelivered(const ScriptRun& run) { StoryJump(run, SCREEN_SHIELD); }

constexpr ItemStepRow COOKED_FISH_FOR_THE_INNKEEPER[] = {Shows(Speak(INNKEEPER_LABEL, 98, SHOWN_SHORT))};
constexpr ItemStepRow SHIELD_FOR_THE_INNKEEPER[] = {Shows(Speak(HERO_LABEL, 99, SHOWN_LONG))};

constexpr ItemStepRow COOKED_FISH_FOR_THE_KNIGHT[] = {
    Shows(SpeakThen(HERO_LABEL, 100, SHOWN_MEDIUM, 1)),   // fish for your chicken?
    Shows(SpeakThen(KNIGHT_LABEL, 101, SHOWN_SHORT, 2)),
};

// The knight looks the shield over and takes it for a fake.
constexpr ItemStepRow SHIELD_FOR_THE_KNIGHT[] = {
    Shows(SpeakThen(KNIGHT_LABEL, 102, SHOWN_LONG, 1)),
    Shows(SpeakBack(KNIGHT_LABEL, 103, SHOWN_SHORT, 0)),
};
constexpr ItemStepRow ARMOUR_FOR_THE_KNIGHT[] = {Shows(Speak(KNIGHT_LABEL, 104, SHOWN_SHORT))};

constexpr LocationItemRow ITEM_ROWS[] = {
    {5, ITEM_FISH, ItemSteps<RAW_FISH_FOR_THE_KNIGHT>},
    {4, ITEM_FISH, ItemSteps<FISH_FOR_THE_INNKEEPER, TradedFor<ITEM_COOKED_FISH>>},
    {4, ITEM_LAZY_WORKER, ItemSteps<WORKER_FOR_THE_INNKEEPER, AssistantDelivered>},
    {4, ITEM_COOKED_FISH, ItemSteps<COOKED_FISH_FOR_THE_INNKEEPER>},
    {4, ITEM_SHIELD, ItemSteps<SHIELD_FOR_THE_INNKEEPER>},
    {5, ITEM_COOKED_FISH, ItemSteps<COOKED_FISH_FOR_THE_KNIGHT, Sets<MEAL, 2, ITEM_ROAST_CHICKEN>>},
    {5, ITEM_SHIELD, ItemSteps<SHIELD_FOR_THE_KNIGHT>},
    {5, ITEM_ARMOR, ItemSteps<ARMOUR_FOR_THE_KNIGHT>},
};

constexpr LocationScript SCRIPT = Location(Hero, HOTSPOTS, ITEM_ROWS);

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
constexpr int BARS_MELTED = 3, ROOF_HIT = 2;

constexpr int HERO_LABEL = 18, HORSE_LABEL = 27;
constexpr int16_t WAY_IN_SIGN = 11;

// ---------------------------------------------------------------- mode 0

constexpr Reply ROCK_LOOKS[] = {LineBack(1, SHOWN_BRIEF, 1, 1), Line(1, SHOWN_BRIEF), NO_REPLY, Line(1, SHOWN_BRIEF),
                                Line(1, SHOWN_BRIEF)};
constexpr Step ROCK_USES[] = {
    Asks(0, 1, {2, {3, 4}, 2, {LineThen(5, SHOWN_LONG, 2), Line(6, SHOWN_LONG)}}),   // collect a rock?
    HandsOver(2, 2, 3, ITEM_ROCK),
    Says(3, 3, Line(7, SHOWN_MEDIUM)),   // you already have one
    Says(4, 4, Line(8, SHOWN_SHORT)),    // enough damage done
};

constexpr Reply MAILBOX_LOOKS[] = {LineBack(9, SHOWN_MEDIUM, 1, 1), Line(9, SHOWN_MEDIUM)};
constexpr Step MAILBOX_USES[] = {
    Asks(0, 1, {10, {11, 12}, 2, {LineThen(14, SHOWN_LONG, 2), Line(13, SHOWN_LONGER)}}),   // open it?
    // Three pieces of mail, one a run.
    Says(2, 2, LineThen(15, SHOWN_MEDIUM, 3)),
    Says(3, 3, LineThen(16, SHOWN_LONGER, 4)),
    Says(4, 4, LineThen(17, SHOWN_LONGER, 5)),
    Says(5, 5, SpeakBack(HERO_LABEL, 19, SHOWN_MEDIUM, 1)),   // rubbish, as expected
};

constexpr RangeReply HORSESHOE_LOOKS[] = {
    {0, 0, LineBack(20, SHOWN_MEDIUM, 1, 1)},   // the horse's only shoe
    {1, 1, Line(20, SHOWN_MEDIUM)},
    {3, 3, Line(20, SHOWN_MEDIUM)},
    {6, 6, Line(21, SHOWN_LONGER)},             // no shoe now
};
constexpr Step HORSESHOE_USES[] = {
    Asks(0, 1, {22, {23, 24}, 2, {LineThen(25, SHOWN_LONGER, 2), Line(26, SHOWN_SHORT)}}),   // the horse lashes out
    Says(2, 2, SoundAfter(Hurting(SpeakBack(HORSE_LABEL, 28, SHOWN_LONGER, 1)), SOUND_HORSE)),   // thief!
    Asks(3, 3, {22, {23, 24}, 2, {SpeakThen(HORSE_LABEL, 29, SHOWN_LONGER, 4, 2), Line(30, SHOWN_SHORT)}}),
    Says(4, 4, LineThen(31, SHOWN_MEDIUM, 5, 1)),   // you take the shoe off
    HandsOver(5, 5, 6, ITEM_HORSESHOE),
    Says(6, 6, Line(32, SHOWN_SHORT)),   // what next, the leg?
};

constexpr RangeReply HORSE_LOOKS[] = {
    {0, 0, LineBack(33, SHOWN_LONGER, 1, 1)},
    {1, 1, Line(33, SHOWN_LONGER)},
    {7, 7, Line(34, SHOWN_SHORT)},   // the talking horse
};
constexpr Step HORSE_USES[] = {
    // The first talk, one line a run.
    Says(0, 1, SpeakThen(HORSE_LABEL, 35, SHOWN_MEDIUM, 2, 1)),
    Says(2, 2, SpeakThen(HERO_LABEL, 36, SHOWN_LONG, 3, 1)),
    Says(3, 3, SpeakThen(HORSE_LABEL, 37, SHOWN_LONGER, 4, 1)),
    Says(4, 4, SpeakThen(HERO_LABEL, 38, SHOWN_MEDIUM, 5, 1)),
    Says(5, 5, SpeakThen(HORSE_LABEL, 39, SHOWN_LONG, 6, 1)),
    Says(6, 6, SpeakBack(HORSE_LABEL, 40, SHOWN_LONG, 7, 1)),   // a serious question, please
    // How long, wars fought together, its breed, getting into the house.
    Asks(7, 7, {41, {42, 43, 44, 45}, 4,
                {Speak(HORSE_LABEL, 46, SHOWN_LONGEST), SpeakThen(HORSE_LABEL, 47, SHOWN_LONG, 8),
                 Speak(HORSE_LABEL, 48, SHOWN_MEDIUM), Speak(HORSE_LABEL, 49, SHOWN_LONGER)}}),
    Says(8, 8, SpeakBack(HORSE_LABEL, 50, SHOWN_LONG, 7)),   // a poor knight
};

constexpr Reply DOOR_LOOKS[] = {LineBack(51, SHOWN_LONG, 1, 1), Line(51, SHOWN_LONG), NO_REPLY, Line(52, SHOWN_LONG),
                                Line(53, SHOWN_LONG)};
constexpr Step DOOR_USES[] = {
    // Pull or push: the bars hold either way.
    Asks(0, 1, {54, {55, 56}, 2, {LineThen(57, SHOWN_LONG, 2), LineThen(58, SHOWN_LONG, 2)}}),
    Says(2, 2, SpeakBack(HERO_LABEL, 59, SHOWN_LONG, 1)),   // locked out of your own house
    Asks(3, 3, {60, {61, 62}, 2, {Line(63, SHOWN_MEDIUM), Line(64, SHOWN_SHORT)}}),
    Says(4, 4, Line(65, SHOWN_LONG)),   // walk right in
};

bool OnTheWayIn(const ScriptRun& run) { return scriptHost.hitTestHotspot(WAY_IN_SIGN) && State(run, WAY_IN) == 1; }

// The sign on the open doorway leads in; the rest of the door is the door.
void Door(const ScriptRun& run, int hotspot) {
    if (!OnTheWayIn(run)) {
        Object<DOOR, DOOR_LOOKS, DOOR_USES>(run, hotspot);
    } else if (ThroughTheExit(run, true)) {
        SetState(run, DOOR, 4);
        GoToScreen(run, SCREEN_MANSION_INSIDE);
    }
}

constexpr Reply TILE_LOOKS[] = {NO_REPLY, LineBack(66, SHOWN_LONG, 2, 1), Line(66, SHOWN_LONG), Line(67, SHOWN_LONG)};
constexpr Step TILE_USES[] = {
    Says(1, 2, Line(68, SHOWN_SHORT)),   // out of reach
    Says(3, 3, Line(69, SHOWN_SHORT)),   // enough damage
};

constexpr Reply ROOF_LOOKS[] = {LineBack(70, SHOWN_SHORT, 1, 1), Line(70, SHOWN_SHORT), Line(70, SHOWN_SHORT)};
constexpr Step ROOF_USES[] = {Says(0, 2, Line(71, SHOWN_SHORT))};   // too short to reach

constexpr Reply FALLEN_TILE_LOOKS[] = {NO_REPLY, LineBack(72, SHOWN_LONG, 2, 1), Line(72, SHOWN_LONG)};
constexpr Step FALLEN_TILE_USES[] = {
    Says(1, 2, LineThen(73, SHOWN_LONG, 3, 2)),   // you pick the tile up
    HandsOver(3, 3, 4, ITEM_ROOF_TILE),
};

// Hotspot 11 (the way in) is part of the door; 7 lies inside 8 and comes
// first.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, Object<ROCKS, ROCK_LOOKS, ROCK_USES>, 0},
    {3, Object<MAILBOX, MAILBOX_LOOKS, MAILBOX_USES>, 0},
    {4, Object<HORSESHOE, HORSESHOE_LOOKS, HORSESHOE_USES>, 0},
    {5, Object<HORSE, HORSE_LOOKS, HORSE_USES>, 0},
    {6, Door, 0},
    {7, Object<TILES, TILE_LOOKS, TILE_USES>, 0},
    {8, Object<ROOF, ROOF_LOOKS, ROOF_USES>, 0},
    {9, Object<FALLEN_TILE, FALLEN_TILE_LOOKS, FALLEN_TILE_USES>, 0},
    {10, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

// The acid melts the bars whatever was done to the door before.
constexpr ItemStepRow ACID_ON_THE_DOOR[] = {
    Shows(LineThen(76, SHOWN_MEDIUM, 1, 1)),
    Shows(LineThen(77, SHOWN_LONG, 2, 1)),   // the bars melt and are thrown away
};

constexpr ItemStepRow VINEGAR_ON_THE_DOOR[] = {Shows(Line(78, SHOWN_MEDIUM))};   // not strong enough
constexpr ItemStepRow HOLY_WATER_ON_THE_DOOR[] = {Shows(Line(79, SHOWN_LONG))};   // it would take ages

// The tiles only crack once the roof has been hit.
constexpr Step TILES_NOT_READY[] = {Says(LOWEST_VALUE, ROOF_HIT - 1, Line(82, SHOWN_SHORT))};
constexpr ItemStepRow ROCK_AT_THE_TILES[] = {
    Shows(WithSound(LineThen(80, SHOWN_LONG, 1, 1), SOUND_ROCK_THROW)),
    Shows(LineThen(81, SHOWN_LONGER, 2, 1)),   // one whole tile falls
};
// The second rock: one tile down, and no rocks left.
void TilesKnockedDown(const ScriptRun& run) {
    SetState(run, ROCKS, 4);
    SetState(run, TILES, 3);
    SetState(run, FALLEN_TILE, 1);
    EndItemSequence(run);
}

constexpr Step ROOF_HIT_ALREADY[] = {Says(ROOF_HIT, HIGHEST_VALUE, Line(85, SHOWN_LONG))};   // stop wrecking the roof
constexpr ItemStepRow ROCK_AT_THE_ROOF[] = {
    Shows(WithSound(LineThen(83, SHOWN_LONG, 1, 1), SOUND_ROCK_THROW)),
    Shows(LineThen(84, SHOWN_LONG, 2, 1)),   // something cracked, nothing fell
};
// The first rock: the tiles cracked, and one more rock may be taken.
void RoofHit(const ScriptRun& run) {
    SetState(run, ROCKS, 1);
    SetState(run, TILES, 1);
    SetState(run, ROOF, ROOF_HIT);
    EndItemSequence(run);
}

constexpr ItemStepRow APPLE_FOR_THE_HORSE[] = {
    Shows(SpeakThen(HERO_LABEL, 86, SHOWN_MEDIUM, 1, 1)),
    Shows(SpeakThen(HORSE_LABEL, 87, SHOWN_LONGER, 2, 2)),   // its favourite
};

constexpr ItemStepRow CROWBAR_ON_THE_DOOR[] = {
    Shows(LineThen(89, SHOWN_MEDIUM, 1, 1)),
    Shows(LineThen(90, SHOWN_LONGER, 2, 2)),   // door and furniture smashed
};
void DoorSmashed(const ScriptRun& run) {
    SetState(run, DOOR, 4);
    SetState(run, WAY_IN, 1);
    EndItemSequence(run);
}

// The crowbar only works once the bars are gone: while they stand it is
// refused with a line, and on a door already open it does nothing.
constexpr Step CROWBAR_REFUSED[] = {Says(0, 1, Line(88, SHOWN_LONG))};   // the five bars do not budge
void CrowbarOnTheDoor(const ScriptRun& run, int hotspot) {
    if (ItemStep() != 0 || State(run, DOOR) == BARS_MELTED)
        ItemSteps<CROWBAR_ON_THE_DOOR, DoorSmashed>(run, hotspot);
    else if (!Act(run, DOOR, CROWBAR_REFUSED))
        NothingWithTheItem();
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {6, ITEM_ACID, ItemSteps<ACID_ON_THE_DOOR, Sets<DOOR, BARS_MELTED, ITEM_EMPTY_BOWL>>},
    {6, ITEM_VINEGAR_SOLUTION, ItemSteps<VINEGAR_ON_THE_DOOR>},
    {6, ITEM_HOLY_WATER, ItemSteps<HOLY_WATER_ON_THE_DOOR>},
    {7, ITEM_ROCK, UnlessRefused<ROOF, TILES_NOT_READY, ROCK_AT_THE_TILES, TilesKnockedDown>},
    {8, ITEM_ROCK, UnlessRefused<ROOF, ROOF_HIT_ALREADY, ROCK_AT_THE_ROOF, RoofHit>},
    {5, ITEM_GREEN_APPLE, ItemSteps<APPLE_FOR_THE_HORSE, Sets<HORSESHOE, 3>>},
    {6, ITEM_LIBRARIAN_CROWBAR, CrowbarOnTheDoor},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_BRIEF>, HOTSPOTS, ITEM_ROWS);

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
