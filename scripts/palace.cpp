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

using steps::AnswerWith;
using steps::Asks;
using steps::HandsOver;
using steps::Hurting;
using steps::ItemLines;
using steps::ItemStep;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::Location;
using steps::LOWEST_VALUE;
using steps::NO_REPLY;
using steps::Object;
using steps::ObjectWithoutElse;
using steps::PLAIN;
using steps::Question;
using steps::Reply;
using steps::RunOf;
using steps::Say;
using steps::Says;
using steps::Sets;
using steps::SetState;
using steps::Speak;
using steps::SpeakBack;
using steps::SpeakThen;
using steps::State;
using steps::StateReply;
using steps::Step;
using steps::TradedFor;
using steps::UsualHero;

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

// ---------------------------------------------------------------- mode 0

// Look by the entry's value (row k for value k), Use by its range.
constexpr Reply GATE_LOOKS[] = {LineBack(1, SHOWN_LONG, 1, 1), Line(1, SHOWN_LONG), Line(2, SHOWN_SHORT)};
constexpr Step GATE_USES[] = {
    Says(LOWEST_VALUE, 1, Line(3, SHOWN_LONG)),   // far too big to open alone
    Says(2, 2, Line(4, SHOWN_SHORT)),       // go in by the arrow
};

constexpr Reply LEFT_ROCK_LOOKS[] = {LineBack(5, SHOWN_LONG, 1, 1), Line(5, SHOWN_LONG)};
constexpr Step LEFT_ROCK_USES[] = {
    Asks(LOWEST_VALUE, 1, {6, {7, 8}, 2, {LineThen(9, SHOWN_LONG, 2),    // whose palace this is
                                          Line(11, SHOWN_LONG)}}),       // no strongman
    Says(2, 2, LineBack(10, SHOWN_LONG, 1)),                             // open on Friday afternoons
};

constexpr Reply RIGHT_ROCK_LOOKS[] = {LineBack(12, SHOWN_LONG, 1, 1), Line(12, SHOWN_LONG), NO_REPLY,
                                      Line(13, SHOWN_MEDIUM)};
constexpr Step RIGHT_ROCK_USES[] = {
    Asks(LOWEST_VALUE, 1, {14, {15, 16}, 2, {Line(17, SHOWN_LONG),            // a wedge-shaped gap
                                             LineThen(18, SHOWN_LONG, 2)}}),  // silly again
    Says(2, 2, Hurting(LineBack(19, SHOWN_LONG, 1))),                                  // biting the chain costs teeth
    Says(3, 3, Line(20, SHOWN_MEDIUM)),                                       // the gate would shut again
};

// With the can taken the question leaves the can out.
constexpr Reply ROTTEN = Line(27, SHOWN_SHORT), TOO_DISGUSTING = Speak(HERO_LABEL, 30, SHOWN_MEDIUM),
                FOOD_AT_THE_END = Line(31, SHOWN_LONGER);
constexpr Reply RUBBISH_LOOKS[] = {LineBack(21, SHOWN_MEDIUM, 1, 1), Line(21, SHOWN_MEDIUM), NO_REPLY,
                                   Line(21, SHOWN_MEDIUM)};
constexpr Step RUBBISH_USES[] = {
    Asks(LOWEST_VALUE, 1, {22, {23, 24, 25, 26}, 4,
                           {ROTTEN, LineThen(28, SHOWN_MEDIUM, 2, 1),   // the empty can, holding his nose
                            TOO_DISGUSTING, FOOD_AT_THE_END}}),
    HandsOver(2, 2, 3, ITEM_EMPTY_CAN),
    Asks(3, 3, {22, {23, 25, 26}, 3, {ROTTEN, TOO_DISGUSTING, FOOD_AT_THE_END}}),
};

// The souvenir seller. His talk about business runs from a resting value (1,
// or 4 once the garden has sent the hero for a map) through the two values
// after it and back, and sounds otherwise once the wall is stained; the map
// is free only then.
constexpr StateReply SELLER_LOOKS[] = {
    {0, LineBack(32, SHOWN_LONG, 1, 1)}, {1, Line(32, SHOWN_LONG)}, {4, Line(32, SHOWN_LONG)},
    {10, Line(32, SHOWN_LONG)},
};
constexpr Reply JUNK = Speak(SELLER_LABEL, 40, SHOWN_LONG);     // imported junk
constexpr Reply PLENTY = Speak(SELLER_LABEL, 41, SHOWN_LONG);   // just ask
constexpr Reply MAPS = SpeakThen(SELLER_LABEL, 47, SHOWN_LONG, 7);   // want a map?
constexpr Reply NO_MONEY = SpeakThen(HERO_LABEL, 48, SHOWN_LONG, 8);
constexpr Reply BUSY = Speak(SELLER_LABEL, 51, SHOWN_LONG);
// The seller asked, with his answer about business; once the garden has
// sent the hero, also about maps.
constexpr Question SellerAsked(Reply business) { return {33, {34, 35, 36}, 3, {business, JUNK, PLENTY}}; }
constexpr Question SellerAskedForMaps(Reply business) {
    return {33, {34, 35, 46, 36}, 4, {business, JUNK, MAPS, PLENTY}};
}

constexpr Step SELLER_USES_QUIET[] = {
    Asks(0, 1, SellerAsked(SpeakThen(SELLER_LABEL, 38, SHOWN_LONG, 2))),   // dead quiet
    Says(2, 2, SpeakThen(SELLER_LABEL, 42, SHOWN_LONG, 3)),                // the ruler gone soft
    Says(3, 3, SpeakBack(HERO_LABEL, 43, SHOWN_LONG, 1)),                  // the hero's guess
    Asks(4, 4, SellerAskedForMaps(SpeakThen(SELLER_LABEL, 38, SHOWN_LONG, 5))),
    Says(5, 5, SpeakThen(SELLER_LABEL, 42, SHOWN_LONG, 6)),
    Says(6, 6, SpeakBack(HERO_LABEL, 43, SHOWN_LONG, 4)),
    Says(7, 7, NO_MONEY),
    Says(8, 8, SpeakBack(SELLER_LABEL, 49, SHOWN_MEDIUM, 4)),              // no money, no map
    HandsOver(9, 9, 10, ITEM_MAZE_MAP),
    Says(10, 10, BUSY),
};
constexpr Step SELLER_USES_PAINTED[] = {
    Asks(0, 1, SellerAsked(SpeakThen(SELLER_LABEL, 39, SHOWN_LONGER, 2))),   // looking up
    Says(2, 2, SpeakThen(SELLER_LABEL, 44, SHOWN_LONG, 3)),                  // taken for blood
    Says(3, 3, SpeakBack(SELLER_LABEL, 45, SHOWN_LONG, 1)),                  // curious crowds
    Asks(4, 4, SellerAskedForMaps(SpeakThen(SELLER_LABEL, 39, SHOWN_LONGER, 5))),
    Says(5, 5, SpeakThen(SELLER_LABEL, 44, SHOWN_LONG, 6)),
    Says(6, 6, SpeakBack(SELLER_LABEL, 45, SHOWN_LONG, 4)),
    Says(7, 7, NO_MONEY),
    Says(8, 8, SpeakThen(SELLER_LABEL, 50, SHOWN_LONGER, 9, 1)),             // the paint brings plenty
    HandsOver(9, 9, 10, ITEM_MAZE_MAP),
    Says(10, 10, BUSY),
};

void Seller(const ScriptRun& run, int hotspot) {
    if (State(run, WALL) >= 2)
        ObjectWithoutElse<SELLER, SELLER_LOOKS, SELLER_USES_PAINTED>(run, hotspot);
    else
        ObjectWithoutElse<SELLER, SELLER_LOOKS, SELLER_USES_QUIET>(run, hotspot);
}

// The tourist; the seed question only while the rabbit wants a carrot.
constexpr Reply SLOW_TOUR = Speak(TOURIST_LABEL, 58, SHOWN_LONG);
constexpr Reply SMALLER = Speak(TOURIST_LABEL, 59, SHOWN_LONG);
constexpr Reply FARMER = Speak(TOURIST_LABEL, 60, SHOWN_MEDIUM);
constexpr Question TOURIST_ASKED = {53, {54, 55, 56}, 3, {SLOW_TOUR, SMALLER, FARMER}};
constexpr Reply TOURIST_LOOKS[] = {LineBack(52, SHOWN_SHORT, 1, 1), Line(52, SHOWN_SHORT), Line(52, SHOWN_SHORT),
                                   NO_REPLY, Line(52, SHOWN_SHORT)};
constexpr Step TOURIST_USES[] = {
    Asks(LOWEST_VALUE, 1, TOURIST_ASKED),
    Asks(2, 2, {53, {54, 55, 61, 56}, 4,
                {SLOW_TOUR, SMALLER, SpeakThen(TOURIST_LABEL, 62, SHOWN_MEDIUM, 3, 1), FARMER}}),   // the carrot seeds
    Says(3, 3, SpeakBack(HERO_LABEL, 63, SHOWN_SHORT, 4)),   // thanks, he owes one
    Asks(4, 4, TOURIST_ASKED),
};

constexpr Reply GUIDE_LOOKS[] = {LineBack(64, SHOWN_LONG, 1, 1), Line(64, SHOWN_LONG)};
constexpr Step GUIDE_USES[] = {
    Asks(LOWEST_VALUE, 1, {65, {66, 67, 68, 69}, 4,
                           {SpeakThen(GUIDE_LABEL, 71, SHOWN_LONGER, 2),   // the ruler has gone soft
                            SpeakThen(GUIDE_LABEL, 73, SHOWN_LONGER, 3),   // the heroine changed sides
                            SpeakThen(GUIDE_LABEL, 75, SHOWN_LONG, 4),     // a quiet knight like the hero
                            Speak(GUIDE_LABEL, 78, SHOWN_LONG)}}),         // always in the sun
    Says(2, 2, SpeakBack(GUIDE_LABEL, 72, SHOWN_LONG, 1)),   // since the heroine moved in
    Says(3, 3, SpeakBack(HERO_LABEL, 74, SHOWN_LONG, 1)),    // the hero saw as much
    Says(4, 4, SpeakThen(HERO_LABEL, 76, SHOWN_LONG, 5)),    // that knight is fearless
    Says(5, 5, SpeakBack(GUIDE_LABEL, 77, SHOWN_SHORT, 1)),  // whatever
};

constexpr Reply WALL_LOOKS[] = {LineBack(79, SHOWN_SHORT, 1, 1), Line(79, SHOWN_SHORT), Line(80, SHOWN_LONG)};
constexpr Step WALL_USES[] = {Says(LOWEST_VALUE, 2, Line(81, SHOWN_SHORT))};   // too far to reach

// The hero first, then the hotspots in ascending order; the way in right
// after the exit, only once the gate is open.
constexpr LocationHotspot HOTSPOTS_GATE_SHUT[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {GATE_SPOT, Object<GATE, GATE_LOOKS, GATE_USES>, 0},
    {3, Object<LEFT_ROCK, LEFT_ROCK_LOOKS, LEFT_ROCK_USES>, 0},
    {RIGHT_ROCK_SPOT, Object<RIGHT_ROCK, RIGHT_ROCK_LOOKS, RIGHT_ROCK_USES>, 0},
    {5, Object<RUBBISH, RUBBISH_LOOKS, RUBBISH_USES>, 0},
    {SELLER_SPOT, Seller, 0},
    {TOURIST_SPOT, ObjectWithoutElse<TOURIST, TOURIST_LOOKS, TOURIST_USES>, 0},
    {GUIDE_SPOT, ObjectWithoutElse<GUIDE, GUIDE_LOOKS, GUIDE_USES>, 0},
    {WALL_SPOT, ObjectWithoutElse<WALL, WALL_LOOKS, WALL_USES>, 0},
};
constexpr LocationHotspot HOTSPOTS_GATE_OPEN[] = {
    HOTSPOTS_GATE_SHUT[0],
    {WAY_IN_SPOT, nullptr, SCREEN_PALACE_INSIDE},
    HOTSPOTS_GATE_SHUT[1],
    HOTSPOTS_GATE_SHUT[2],
    HOTSPOTS_GATE_SHUT[3],
    HOTSPOTS_GATE_SHUT[4],
    HOTSPOTS_GATE_SHUT[5],
    HOTSPOTS_GATE_SHUT[6],
    HOTSPOTS_GATE_SHUT[7],
    HOTSPOTS_GATE_SHUT[8],
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine JUICE_LINES[] = {
    {PLAIN, 89, SHOWN_LONG, 1},     // shut out, he has a fit
    {PLAIN, 90, SHOWN_LONG, 1},     // the juice thrown
    {PLAIN, 91, SHOWN_MEDIUM, 1},   // the wall a mess
};

// The shield fits the gap only when everything is ready: the last crystal
// first, then the sword, pulled and sharpened; the gate squeaks open.
struct ShieldRefusal {
    bool (*applies)(const ScriptRun& run);
    Reply reply;
};
bool CrystalMissing(const ScriptRun&) { return gameStatus.chapter < CHAPTER_BLACK_CRYSTAL; }
bool NoSword(const ScriptRun& run) { return State(run, SWORD) == 0; }
// The blunt sword, or a value the story never writes.
bool SwordNotSharpened(const ScriptRun& run) { return State(run, SWORD) != 2; }
constexpr ShieldRefusal SHIELD_REFUSALS[] = {
    {CrystalMissing, Line(92, SHOWN_MEDIUM)},
    {NoSword, Line(93, SHOWN_LONGER)},
    {SwordNotSharpened, Line(94, SHOWN_LONGER)},
};
constexpr SequenceLine SHIELD_LINES[] = {
    {PLAIN, 95, SHOWN_LONGER, 3},   // the shield fits
    {PLAIN, 97, SHOWN_MEDIUM, 1},   // a squeak (the gate's sound before it)
    {PLAIN, 98, SHOWN_LONGER, 1},   // the gate opens
};
constexpr int SQUEAK_STEP = 1;

void GateOpened(const ScriptRun& run) {
    SetState(run, GATE, 2);
    SetState(run, RIGHT_ROCK, 3);
    EndItemSequence(run);
}

void ShieldInTheGap(const ScriptRun& run, int hotspot) {
    if (ItemStep() == 0) {
        for (const ShieldRefusal& refusal : SHIELD_REFUSALS) {
            if (!refusal.applies(run)) continue;
            Say(run, 0, refusal.reply);
            return;
        }
    }
    if (ItemStep() == SQUEAK_STEP) scriptHost.playSound(SOUND_GATE);
    ItemLines<SHIELD_LINES, GateOpened>(run, hotspot);
}

constexpr SequenceLine OILCAN_LINES[] = {
    {HERO_LABEL, 99, SHOWN_LONG, 1},      // suntan lotion in the oilcan?
    {GUIDE_LABEL, 100, SHOWN_MEDIUM, 1},  // tons at home
};

constexpr Reply WHY_WASTE_THE_POTION = Line(82, SHOWN_MEDIUM);

constexpr LocationItemRow ITEM_ROWS[] = {
    {SELLER_SPOT, ITEM_IMMOBILITY_POTION, AnswerWith<WHY_WASTE_THE_POTION>},
    {TOURIST_SPOT, ITEM_IMMOBILITY_POTION, AnswerWith<WHY_WASTE_THE_POTION>},
    {GUIDE_SPOT, ITEM_IMMOBILITY_POTION, AnswerWith<WHY_WASTE_THE_POTION>},
    {SELLER_SPOT, ITEM_WIZARD_WAND, AnswerWith<Speak(SELLER_LABEL, 83, SHOWN_MEDIUM)>},   // no magic
    {TOURIST_SPOT, ITEM_WIZARD_WAND, AnswerWith<Speak(TOURIST_LABEL, 84, SHOWN_SHORT)>},  // a fine souvenir
    {GUIDE_SPOT, ITEM_WIZARD_WAND, AnswerWith<Speak(GUIDE_LABEL, 85, SHOWN_MEDIUM)>},     // the wizard's own?
    {GATE_SPOT, ITEM_WIZARD_WAND, AnswerWith<Line(86, SHOWN_SHORT)>},     // magic will not open it
    {WALL_SPOT, ITEM_WIZARD_WAND, AnswerWith<Line(87, SHOWN_MEDIUM)>},    // make the palace vanish?
    {WALL_SPOT, ITEM_EMPTY_CAN, AnswerWith<Line(88, SHOWN_MEDIUM)>},      // why throw an empty can?
    {WALL_SPOT, ITEM_CAN_OF_RED_JUICE, ItemLines<JUICE_LINES, Sets<WALL, 2>>},
    {RIGHT_ROCK_SPOT, ITEM_SHIELD, ShieldInTheGap},
    {GUIDE_SPOT, ITEM_EMPTY_OILCAN, ItemLines<OILCAN_LINES, TradedFor<ITEM_FULL_OILCAN>>},
    {GUIDE_SPOT, ITEM_FULL_OILCAN, AnswerWith<Line(101, SHOWN_SHORT)>},   // already full
    {WALL_SPOT, ITEM_BEETROOT, AnswerWith<Line(102, SHOWN_LONG)>},        // it would fall apart
};

constexpr LocationScript SCRIPT_GATE_SHUT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS_GATE_SHUT, ITEM_ROWS);
constexpr LocationScript SCRIPT_GATE_OPEN = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS_GATE_OPEN, ITEM_ROWS);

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

// The two talks of the hall: an opening exchange of one line a run, each
// scoring, up to the question; each answer's lines lead back to it.
constexpr StateReply BROTHER_LOOKS[] = {
    {0, LineBack(1, SHOWN_MEDIUM, 1, 1)}, {1, Line(1, SHOWN_MEDIUM)}, {QUESTION_OPEN, Line(1, SHOWN_MEDIUM)},
};
constexpr Step BROTHER_USES[] = {
    Says(0, 1, SpeakThen(HERO_LABEL, 4, SHOWN_SHORT, 2, 1)),        // the hero shouts his name
    Says(2, 2, SpeakThen(BROTHER_LABEL, 5, SHOWN_SHORT, 3, 1)),     // so he does not know
    Says(3, 3, SpeakThen(HERO_LABEL, 6, SHOWN_SHORT, 4, 1)),        // know what?
    Says(4, 4, SpeakThen(BROTHER_LABEL, 7, SHOWN_SHORT, 5, 1)),     // it does not matter, brother
    Says(5, 5, SpeakThen(HERO_LABEL, 8, SHOWN_MEDIUM, 6, 1)),       // no brother of his
    Says(6, 6, SpeakThen(BROTHER_LABEL, 9, SHOWN_SHORT, 7, 1)),     // and he regrets it
    Says(7, 7, SpeakThen(HERO_LABEL, 10, SHOWN_LONG, 8, 1)),        // the cruelty
    Says(8, 8, SpeakBack(BROTHER_LABEL, 11, SHOWN_LONG, 9, 1)),     // not what they seem
    Asks(QUESTION_OPEN, QUESTION_OPEN, {12, {13, 14, 15, 16}, 4,
                                        {SpeakThen(BROTHER_LABEL, 17, SHOWN_LONG, 10),     // she loved him
                                         SpeakThen(BROTHER_LABEL, 22, SHOWN_LONG, 14),     // being king is hard
                                         SpeakThen(BROTHER_LABEL, 24, SHOWN_MEDIUM, 15),   // since childhood
                                         SpeakThen(BROTHER_LABEL, 27, SHOWN_LONG, 17)}}),  // the hero hated
    Says(10, 10, SpeakThen(HERO_LABEL, 18, SHOWN_MEDIUM, 11)),      // everyone says otherwise
    Says(11, 11, SpeakThen(BROTHER_LABEL, 19, SHOWN_LONG, 12)),     // she despised the hero
    Says(12, 12, SpeakThen(HERO_LABEL, 20, SHOWN_SHORT, 13)),       // then tell
    Says(13, 13, SpeakBack(BROTHER_LABEL, 21, SHOWN_SHORT, 9)),     // he cannot
    Says(14, 14, SpeakBack(HERO_LABEL, 23, SHOWN_MEDIUM, 9)),       // what has he to do with that?
    Says(15, 15, SpeakThen(HERO_LABEL, 25, SHOWN_LONG, 16)),        // that cannot be
    Says(16, 16, SpeakBack(BROTHER_LABEL, 26, SHOWN_SHORT, 9)),     // the hero is confused
    Says(17, 17, SpeakBack(HERO_LABEL, 28, SHOWN_SHORT, 9)),        // what is that supposed to mean?
};

constexpr StateReply HEROINE_LOOKS[] = {
    {0, LineBack(29, SHOWN_LONG, 1, 1)}, {1, Line(29, SHOWN_LONG)}, {QUESTION_OPEN, Line(29, SHOWN_LONG)},
};
constexpr Step HEROINE_USES[] = {
    Says(0, 1, SpeakThen(HERO_LABEL, 31, SHOWN_SHORT, 2, 1)),       // he calls her tenderly
    Says(2, 2, SpeakThen(HEROINE_LABEL, 32, SHOWN_MEDIUM, 3, 1)),   // she cannot look at him
    Says(3, 3, SpeakThen(HERO_LABEL, 33, SHOWN_MEDIUM, 4, 1)),      // brainwashed?
    Says(4, 4, SpeakThen(HEROINE_LABEL, 34, SHOWN_LONG, 5, 1)),     // he is the problem
    Says(5, 5, SpeakThen(HERO_LABEL, 35, SHOWN_MEDIUM, 6, 1)),      // he is the victim
    Says(6, 6, SpeakThen(HEROINE_LABEL, 36, SHOWN_LONG, 7, 1)),     // their life hell
    Says(7, 7, SpeakThen(HERO_LABEL, 37, SHOWN_LONG, 8, 1)),        // nonsense
    Says(8, 8, SpeakBack(HEROINE_LABEL, 38, SHOWN_MEDIUM, 9, 1)),   // a fit coming
    Asks(QUESTION_OPEN, QUESTION_OPEN, {39, {40, 41, 42, 43}, 4,
                                        {SpeakThen(HEROINE_LABEL, 44, SHOWN_LONG, 10),     // a decent man
                                         SpeakThen(HEROINE_LABEL, 46, SHOWN_LONG, 11),     // never
                                         SpeakThen(HEROINE_LABEL, 50, SHOWN_MEDIUM, 14),   // no affair
                                         SpeakThen(HEROINE_LABEL, 53, SHOWN_SHORT, 16)}}), // in his dreams
    Says(10, 10, SpeakBack(HEROINE_LABEL, 45, SHOWN_MEDIUM, 9)),    // of course she loves him
    Says(11, 11, SpeakThen(HERO_LABEL, 47, SHOWN_MEDIUM, 12)),      // everyone says otherwise
    Says(12, 12, SpeakThen(HEROINE_LABEL, 48, SHOWN_LONG, 13)),     // all as confused as he is
    Says(13, 13, SpeakBack(HERO_LABEL, 49, SHOWN_SHORT, 9)),        // what does she mean?
    Says(14, 14, SpeakThen(BROTHER_LABEL, 51, SHOWN_LONG, 15)),     // their agreement
    Says(15, 15, SpeakBack(HEROINE_LABEL, 52, SHOWN_LONG, 9)),      // she apologises
    Says(16, 16, SpeakBack(HEROINE_LABEL, 54, SHOWN_SHORT, 9)),     // what does he mean?
};

constexpr Reply STAIRCASE_LOOKS[] = {LineBack(55, SHOWN_SHORT, 1, 1), Line(55, SHOWN_SHORT)};
constexpr Step STAIRCASE_USES[] = {Says(LOWEST_VALUE, 1, Line(56, SHOWN_LONG))};   // he only wants his brother

// Beautiful, really cool, awesome: each look scores once, then the third
// repeats.
constexpr Reply HALL_LOOKS[] = {LineBack(57, SHOWN_SHORT, 1, 1), LineBack(58, SHOWN_SHORT, 2, 1),
                                LineBack(59, SHOWN_SHORT, 3, 1), Line(59, SHOWN_SHORT)};
constexpr Step HALL_USES[] = {Says(LOWEST_VALUE, 3, Line(60, SHOWN_LONG))};   // nothing but his brother

constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_PALACE_OUTSIDE},
    {BROTHER_SPOT, ObjectWithoutElse<BROTHER, BROTHER_LOOKS, BROTHER_USES>, 0},
    {HEROINE_SPOT, ObjectWithoutElse<HEROINE, HEROINE_LOOKS, HEROINE_USES>, 0},
    {4, ObjectWithoutElse<STAIRCASE, STAIRCASE_LOOKS, STAIRCASE_USES>, 0},
    {5, ObjectWithoutElse<HALL, HALL_LOOKS, HALL_USES>, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine DUEL_LINES[] = {
    {HERO_LABEL, 62, SHOWN_MEDIUM, 1},    // prepare to die
    {BROTHER_LABEL, 63, SHOWN_LONG, 1},   // fencing lessons
    {HERO_LABEL, 64, SHOWN_LONG, 1},      // so much the better
    {PLAIN, 65, SHOWN_LONGER, 1},         // the attack
};

// The duel screen's own script runs at once; the item use stays as it is.
void DuelBegins(const ScriptRun& run) { StoryJump(run, SCREEN_DUEL); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {HEROINE_SPOT, ITEM_SHARP_SWORD, AnswerWith<Line(61, SHOWN_LONG)>},   // women are not killed
    {BROTHER_SPOT, ITEM_SHARP_SWORD, ItemLines<DUEL_LINES, DuelBegins>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);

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
