// The town end, the mine entrance and the mine cave.
//
// At the town end the frog rids the cow of its flies, so that she lets her
// bucket go; the blue flower ground in the stone mill gives the oil that
// soaks the torch's cloth; the wooden wedge goes into the dung heap, and the
// white hen comes along once she has heard there is food. At the mine
// entrance the oiled torch greases the steel screw, the crank and the bucket
// on the rope fish the wet dynamite out of the well, the sunny pothole and
// the blue glass dry it, and the blast and then the burning torch open the
// way into the mine. In the cave hammer and chisel make the stalagmite's
// writing readable, a stone in the pothole lets the cart be levered up for
// the triangular stone, the wood under the rocks becomes a stick, and the
// mended pickax breaks off the gold. screenStep stays 0 on all three.
//
// Every object is its two tables: Look by the object's value, Use by ranges
// of it. The item uses are rows of one line, or item sequences with the
// change their last step makes.
//
// The hotspot rectangles and the player starts are set by EnterScreen from
// content/hotspots.h; the picture layers are in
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

using steps::AnswerWith;
using steps::Asks;
using steps::HandOver;
using steps::HandsOver;
using steps::HIGHEST_VALUE;
using steps::Hurting;
using steps::ItemLines;
using steps::ItemLinesUnless;
using steps::ItemStep;
using steps::KEEP;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::Location;
using steps::LOWEST_VALUE;
using steps::MoveHero;
using steps::NO_REPLY;
using steps::NothingWithTheItem;
using steps::Object;
using steps::PLAIN;
using steps::Question;
using steps::RangeReply;
using steps::Reply;
using steps::ReplyInRange;
using steps::RunOf;
using steps::Say;
using steps::Says;
using steps::Sets;
using steps::SetState;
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
using steps::WithSound;

// ---------------------------------------------------------------- what the rows do

// A held item answered with one line chosen by the value of ENTRY (inside a
// running item sequence only the item use ends); a value without a row gets
// the wrong-use remark.
template <int ENTRY, const auto& ANSWERS>
void AnswerBy(const ScriptRun& run, int) {
    if (ItemStep() != 0)
        NothingWithTheItem();
    else if (!ReplyInRange(run, ENTRY, ANSWERS))
        ShowRemark(run, REMARK_WRONG_ITEM_USE);
}

// ================================================================ screen 31: the town end

namespace town_end {

enum Entry : int {
    BUCKET = 128,    // 2: the cow lets it go; 3: taken
    COW = 129,       // 2: the frog has eaten its flies
    DUNG = 130,
    MILL = 131,      // 2: the flower in it; 3: ground; 4: the oil in the container
    HEN = 132,       // 2: introduced; 3: agreed; 4: answered; 5: taken
    CHICKENS = 133,
    FARM = 134,
};

constexpr int COW_LABEL = 5, HERO_LABEL = 8, HEN_LABEL = 39, CHICKENS_LABEL = 51;

// ---------------------------------------------------------------- mode 0

// The bucket: the first answer is the cow's, which lets it go only once
// the frog has rid her of her flies.
constexpr Reply BUCKET_LOOKS[] = {LineBack(1, SHOWN_MEDIUM, 1, 1), Line(1, SHOWN_MEDIUM)};
constexpr Reply THE_HERO_DECLINES = Speak(HERO_LABEL, 9, SHOWN_SHORT);
constexpr Step BUCKET_USES_WITH_FLIES[] = {
    Asks(LOWEST_VALUE, 1, {2, {3, 4}, 2, {WithSound(Speak(COW_LABEL, 6, SHOWN_LONG), SOUND_COW), THE_HERO_DECLINES}}),
    HandsOver(2, 2, 3, ITEM_COW_BUCKET),
};
constexpr Step BUCKET_USES_WITHOUT_FLIES[] = {
    Asks(LOWEST_VALUE, 1, {2, {3, 4}, 2, {SpeakThen(COW_LABEL, 7, SHOWN_LONG, 2, 2), THE_HERO_DECLINES}}),
    HandsOver(2, 2, 3, ITEM_COW_BUCKET),
};

void Bucket(const ScriptRun& run, int hotspot) {
    if (State(run, COW) >= 2)
        Object<BUCKET, BUCKET_LOOKS, BUCKET_USES_WITHOUT_FLIES>(run, hotspot);
    else
        Object<BUCKET, BUCKET_LOOKS, BUCKET_USES_WITH_FLIES>(run, hotspot);
}

// The cow answers every question with a moo; once rid of her flies she is
// no longer asked about insect repellent.
constexpr Reply COW_BLAMES_ITS_LINES = WithSound(Speak(COW_LABEL, 16, SHOWN_LONG), SOUND_COW);
constexpr Reply ONLY_THE_FARMER = WithSound(Speak(COW_LABEL, 17, SHOWN_LONGER), SOUND_COW);
constexpr Reply INSECT_REPELLENT = WithSound(Speak(COW_LABEL, 18, SHOWN_MEDIUM), SOUND_COW);
constexpr Reply MOCKS_THE_JOKE = WithSound(Speak(COW_LABEL, 19, SHOWN_SHORT), SOUND_COW);
constexpr Reply COW_LOOKS[] = {LineBack(10, SHOWN_SHORT, 1, 1), Line(10, SHOWN_SHORT), Line(10, SHOWN_SHORT)};
constexpr Step COW_USES[] = {
    Asks(LOWEST_VALUE, 1,
         {11, {12, 13, 14, 15}, 4, {COW_BLAMES_ITS_LINES, ONLY_THE_FARMER, INSECT_REPELLENT, MOCKS_THE_JOKE}}),
    Asks(2, 2, {11, {12, 13, 15}, 3, {COW_BLAMES_ITS_LINES, ONLY_THE_FARMER, MOCKS_THE_JOKE}}),
};
constexpr auto Cow = Object<COW, COW_LOOKS, COW_USES>;

constexpr Reply DUNG_LOOKS[] = {LineBack(20, SHOWN_MEDIUM, 1, 1), Line(20, SHOWN_MEDIUM)};
constexpr Step DUNG_USES[] = {Says(LOWEST_VALUE, 1, Line(21, SHOWN_MEDIUM))};   // the stench
constexpr auto DungHeap = Object<DUNG, DUNG_LOOKS, DUNG_USES>;

// The mill grinds the flower; the oil is in its container once the handle
// has stopped.
constexpr Reply THE_HERO_LEAVES_THE_MILL = Line(30, SHOWN_SHORT);
constexpr Reply MILL_LOOKS[] = {LineBack(22, SHOWN_SHORT, 1, 1), Line(22, SHOWN_SHORT), Line(22, SHOWN_SHORT), NO_REPLY,
                                Line(23, SHOWN_MEDIUM)};
constexpr Step MILL_USES[] = {
    Asks(LOWEST_VALUE, 1,
         {24, {25, 26, 27}, 3, {Line(28, SHOWN_MEDIUM), Line(29, SHOWN_MEDIUM), THE_HERO_LEAVES_THE_MILL}}),
    Asks(2, 2, {24, {25, 27}, 2, {LineThen(31, SHOWN_LONGER, 3, 1), THE_HERO_LEAVES_THE_MILL}}),   // ground
    Says(3, 3, Then(Silently(4), RedrawLocation)),   // the oil
    Says(4, 4, Line(32, SHOWN_LONG)),
};
constexpr auto Mill = Object<MILL, MILL_LOOKS, MILL_USES>;

// The hen: the hero introduces himself, she agrees to come where there is
// food, he promises plenty of it, and she comes along.
constexpr Reply ON_HOLIDAY = Speak(HEN_LABEL, 40, SHOWN_LONG);
constexpr Reply TAKES_OFFENCE = Speak(HEN_LABEL, 45, SHOWN_SHORT);
constexpr Reply HEN_LOOKS[] = {LineBack(33, SHOWN_SHORT, 1, 1), Line(33, SHOWN_SHORT)};
constexpr Step HEN_USES[] = {
    Asks(LOWEST_VALUE, 1,
         {34,
          {35, 36, 37, 38},
          4,
          {ON_HOLIDAY, SpeakBack(HEN_LABEL, 41, SHOWN_MEDIUM, 2, 1), Speak(HEN_LABEL, 42, SHOWN_SHORT), TAKES_OFFENCE}}),
    Asks(2, 2, {34, {35, 37, 38}, 3, {ON_HOLIDAY, SpeakThen(HEN_LABEL, 43, SHOWN_LONG, 3, 1), TAKES_OFFENCE}}),
    Says(3, 3, SpeakThen(HERO_LABEL, 44, SHOWN_SHORT, 4, 1)),
    HandsOver(4, 4, 5, ITEM_WHITE_HEN),
};
constexpr auto WhiteHen = Object<HEN, HEN_LOOKS, HEN_USES>;

constexpr Reply CHICKENS_LOOKS[] = {LineBack(46, SHOWN_MEDIUM, 1, 1), Line(46, SHOWN_MEDIUM)};
constexpr Step CHICKENS_USES[] = {
    Asks(LOWEST_VALUE, 1,
         {47,
          {48, 49, 50},
          3,
          {Speak(CHICKENS_LABEL, 52, SHOWN_LONG), WithSound(Speak(CHICKENS_LABEL, 53, SHOWN_MEDIUM), SOUND_CHICKENS),
           WithSound(Speak(CHICKENS_LABEL, 54, SHOWN_LONG), SOUND_CHICKENS)}}),
};
constexpr auto Chickens = Object<CHICKENS, CHICKENS_LOOKS, CHICKENS_USES>;

constexpr Reply FARM_LOOKS[] = {LineBack(55, SHOWN_SHORT, 1, 1), Line(55, SHOWN_SHORT)};
constexpr Step FARM_USES[] = {Says(LOWEST_VALUE, 1, Line(56, SHOWN_MEDIUM))};   // no wish to climb up there
constexpr auto Farm = Object<FARM, FARM_LOOKS, FARM_USES>;

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_TOWN_CENTRE}, {2, nullptr, SCREEN_KINGDOM_MAP}, {3, Bucket, 0},
    {4, Cow, 0},  {5, DungHeap, 0},   {6, Mill, 0},  {7, WhiteHen, 0},  {8, Chickens, 0},  {9, Farm, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine FROG_ON_THE_COW[] = {{PLAIN, 59, SHOWN_LONGER, 1}, {COW_LABEL, 60, SHOWN_LONGER, 1}};
constexpr SequenceLine FLOWER_INTO_THE_MILL[] = {{PLAIN, 63, SHOWN_SHORT, 2}};
constexpr SequenceLine CLOTH_SOAKED_IN_THE_OIL[] = {{PLAIN, 66, SHOWN_LONG, 2}};
constexpr SequenceLine WEDGE_INTO_THE_DUNG[] = {{PLAIN, 71, SHOWN_MEDIUM, 2}};

// What the torches and the cloth meet at the mill, before and after the oil.
constexpr Reply A_TORCH_CANNOT_BE_GROUND = Line(64, SHOWN_SHORT);
constexpr RangeReply TORCH_AT_THE_MILL[] = {
    {LOWEST_VALUE, 3, A_TORCH_CANNOT_BE_GROUND},
    {4, HIGHEST_VALUE, Line(65, SHOWN_LONGER)},   // it needs a cloth to hold the oil
};
constexpr RangeReply NO_OIL_YET[] = {{LOWEST_VALUE, 3, A_TORCH_CANNOT_BE_GROUND}};
constexpr RangeReply CLOTH_AT_THE_MILL[] = {
    {LOWEST_VALUE, 3, Line(68, SHOWN_SHORT)},     // the container is empty
    {4, HIGHEST_VALUE, Line(69, SHOWN_MEDIUM)},   // not with bare hands
};

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_WHITE_HEN, AnswerWith<Line(57, SHOWN_MEDIUM)>},
    {4, ITEM_BLUE_FLOWER, AnswerWith<Line(58, SHOWN_LONG)>},
    {4, ITEM_FROG, ItemLines<FROG_ON_THE_COW, Sets<COW, 2>>},
    {6, ITEM_WHITE_HEN, AnswerWith<Line(61, SHOWN_LONG)>},
    {6, ITEM_FROG, AnswerWith<Line(62, SHOWN_SHORT)>},
    {6, ITEM_BLUE_FLOWER, ItemLines<FLOWER_INTO_THE_MILL, Sets<MILL, 2>>},
    {6, ITEM_TORCH, AnswerBy<MILL, TORCH_AT_THE_MILL>},
    {6, ITEM_TORCH_WITH_CLOTH, ItemLinesUnless<MILL, NO_OIL_YET, CLOTH_SOAKED_IN_THE_OIL, TradedFor<ITEM_OILED_TORCH>>},
    {6, ITEM_OILED_TORCH, AnswerWith<Line(67, SHOWN_MEDIUM)>},
    {6, ITEM_CLOTH, AnswerBy<MILL, CLOTH_AT_THE_MILL>},
    {5, ITEM_WHITE_HEN, AnswerWith<Line(70, SHOWN_LONG)>},
    {5, ITEM_WOODEN_WEDGE, ItemLines<WEDGE_INTO_THE_DUNG, TradedFor<ITEM_DUNG_WEDGE>>},
    {4, ITEM_DUNG_WEDGE, AnswerWith<Speak(COW_LABEL, 72, SHOWN_MEDIUM)>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);

}  // namespace town_end

// ================================================================ screen 32: the mine entrance

namespace mine_entrance {

enum Entry : int {
    SCREW = 135,      // 2: greased; 3: unscrewed; 4: taken
    PLOUGH = 136,
    STONES = 137,     // 3, 5, 7: one, two, three stones taken
    ENTRANCE = 138,   // 2: butting; 3: dynamite placed; 4: blown open; 5: lit
    WELL = 139,       // 2: crank; 3: bucket lowered; 4, 5: coming up; 6: dynamite taken
    POTHOLE = 140,    // 2: wet dynamite; 3: under the glass; 4: dry; 5: taken
    MINE_LIT = 141,   // 1: the way-in sign shows
};

constexpr int HERO_LABEL = 27;
constexpr int16_t WAY_IN = 8;
constexpr Point BEHIND_THE_WELL = {183, 232}, START = {111, 192};

// ---------------------------------------------------------------- mode 0

// The screw comes out only once it is greased.
constexpr Reply SCREW_LEFT_FOR_LATER = Line(9, SHOWN_SHORT);
constexpr Reply SCREW_LOOKS[] = {LineBack(1, SHOWN_SHORT, 1, 1), Line(1, SHOWN_SHORT), Line(2, SHOWN_SHORT), NO_REPLY,
                                 Line(3, SHOWN_MEDIUM)};
constexpr Step SCREW_USES[] = {
    Asks(LOWEST_VALUE, 1, {4, {5, 6}, 2, {Line(7, SHOWN_LONG), SCREW_LEFT_FOR_LATER}}),              // rusty
    Asks(2, 2, {4, {5, 6}, 2, {LineThen(8, SHOWN_LONG, 3, 2), SCREW_LEFT_FOR_LATER}}),         // greased
    HandsOver(3, 3, 4, ITEM_STEEL_SCREW),
    Says(4, 4, Line(10, SHOWN_MEDIUM)),
};
constexpr auto Screw = Object<SCREW, SCREW_LOOKS, SCREW_USES>;

constexpr Reply PLOUGH_LOOKS[] = {LineBack(11, SHOWN_LONG, 1, 1), Line(11, SHOWN_LONG)};
constexpr Step PLOUGH_USES[] = {
    Asks(LOWEST_VALUE, 1,
         {12,
          {13, 14, 15, 16},
          4,
          {Line(17, SHOWN_LONG), Line(18, SHOWN_LONG), Line(19, SHOWN_MEDIUM), Line(20, SHOWN_LONG)}}),
};
constexpr auto Plough = Object<PLOUGH, PLOUGH_LOOKS, PLOUGH_USES>;

// Three stones, one at a time: each asked for, then handed over.
constexpr Question TakeAStone(int taking) {
    return {22, {23, 24}, 2, {LineThen(25, SHOWN_MEDIUM, taking, 1), Line(26, SHOWN_SHORT)}};
}
constexpr Reply STONES_LOOKS[] = {LineBack(21, SHOWN_SHORT, 1, 1), Line(21, SHOWN_SHORT), NO_REPLY,
                                  Line(21, SHOWN_SHORT), NO_REPLY, Line(21, SHOWN_SHORT),
                                  NO_REPLY, Line(21, SHOWN_SHORT)};
constexpr Step STONES_USES[] = {
    Asks(LOWEST_VALUE, 1, TakeAStone(2)),
    HandsOver(2, 2, 3, ITEM_STONES),
    Asks(3, 3, TakeAStone(4)),
    HandsOver(4, 4, 5, ITEM_STONES),
    Asks(5, 5, TakeAStone(6)),
    HandsOver(6, 6, 7, ITEM_STONES),
    Says(7, 7, Speak(HERO_LABEL, 28, SHOWN_MEDIUM)),   // three are enough
};
constexpr auto Stones = Object<STONES, STONES_LOOKS, STONES_USES>;

// The rocks: butting them breaks the hero's head, and the next try asks
// again.
constexpr Reply ENTRANCE_LOOKS[] = {LineBack(29, SHOWN_LONG, 1, 1), Line(29, SHOWN_LONG), NO_REPLY,
                                    Line(30, SHOWN_MEDIUM), Line(31, SHOWN_MEDIUM), Line(32, SHOWN_SHORT)};
constexpr Step ENTRANCE_USES[] = {
    Asks(LOWEST_VALUE, 1,
         {33,
          {34, 35, 36, 37},
          4,
          {Line(38, SHOWN_MEDIUM), Line(39, SHOWN_LONG), LineThen(40, SHOWN_LONG, 2), Line(42, SHOWN_SHORT)}}),
    Says(2, 2, WithSound(Hurting(LineBack(41, SHOWN_LONG, 1)), SOUND_PAIN)),
    Says(3, 3, Line(43, SHOWN_MEDIUM)),
    Says(4, 4, Line(44, SHOWN_LONG)),
    Says(5, 5, Line(45, SHOWN_SHORT)),
};
constexpr auto Entrance = Object<ENTRANCE, ENTRANCE_LOOKS, ENTRANCE_USES>;

constexpr Reply WELL_LOOKS[] = {LineBack(46, SHOWN_SHORT, 1, 1), Line(46, SHOWN_SHORT), Line(47, SHOWN_MEDIUM),
                                Line(48, SHOWN_MEDIUM), NO_REPLY, NO_REPLY, Line(49, SHOWN_SHORT)};
constexpr Step WELL_USES[] = {
    Asks(LOWEST_VALUE, 1,
         {50,
          {51, 52, 53, 54},
          4,
          {Line(55, SHOWN_SHORT), Line(56, SHOWN_LONG), Line(57, SHOWN_MEDIUM), Line(58, SHOWN_MEDIUM)}}),
    Says(2, 2, Line(59, SHOWN_LONG)),               // no rope on the crank
    Says(3, 3, LineThen(60, SHOWN_MEDIUM, 4, 1)),   // the bucket comes up
    Says(4, 4, LineThen(61, SHOWN_LONG, 5, 1)),     // wet dynamite in it
    HandsOver(5, 5, 6, ITEM_WET_DYNAMITE),
    Says(6, 6, Line(62, SHOWN_MEDIUM)),
};
constexpr auto Well = Object<WELL, WELL_LOOKS, WELL_USES>;

constexpr Reply POTHOLE_LOOKS[] = {LineBack(63, SHOWN_LONG, 1, 1), Line(63, SHOWN_LONG), Line(64, SHOWN_MEDIUM),
                                   Line(65, SHOWN_LONG), NO_REPLY, Line(66, SHOWN_MEDIUM)};
constexpr Step POTHOLE_USES[] = {
    Says(LOWEST_VALUE, 1, Line(67, SHOWN_MEDIUM)),
    Says(2, 2, Line(68, SHOWN_LONG)),
    Says(3, 3, LineThen(69, SHOWN_LONGER, 4, 1)),   // dry: taken carefully
    HandsOver(4, 4, 5, ITEM_DRY_DYNAMITE),
    Says(5, 5, Line(70, SHOWN_SHORT)),
};
constexpr auto Pothole = Object<POTHOLE, POTHOLE_LOOKS, POTHOLE_USES>;

// The hero, the way back to the map, the way into the mine (only once it is
// open and lit; before that the entrance takes the tap), then the rest.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, Screw, 0}, {3, Plough, 0},   {4, Stones, 0},
    {5, Entrance, 0},                 {6, Well, 0},  {7, Pothole, 0},
};
constexpr LocationHotspot HOTSPOTS_WITH_THE_WAY_IN[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {WAY_IN, nullptr, SCREEN_MINE_CAVE}, {2, Screw, 0}, {3, Plough, 0},
    {4, Stones, 0},                   {5, Entrance, 0},                    {6, Well, 0},  {7, Pothole, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine GREASE_THE_SCREW[] = {{PLAIN, 71, SHOWN_LONG, 2}};
constexpr SequenceLine CRANK_ON_THE_WELL[] = {{PLAIN, 79, SHOWN_LONG, 2}};
constexpr SequenceLine BUCKET_INTO_THE_WELL[] = {{PLAIN, 81, SHOWN_LONG, 2}};
constexpr SequenceLine WET_DYNAMITE_LAID[] = {{PLAIN, 83, SHOWN_LONG, 1}};
constexpr SequenceLine GLASS_ON_THE_DYNAMITE[] = {{PLAIN, 87, SHOWN_LONG, 1}};
constexpr SequenceLine DYNAMITE_AMONG_THE_ROCKS[] = {{PLAIN, 89, SHOWN_LONG, 2}};

constexpr RangeReply GREASED_ENOUGH[] = {{2, HIGHEST_VALUE, Line(72, SHOWN_SHORT)}};
constexpr RangeReply NO_CRANK_YET[] = {{LOWEST_VALUE, 1, Line(80, SHOWN_LONG)}};   // nothing to tie the rope to
constexpr RangeReply NOTHING_TO_COVER[] = {{LOWEST_VALUE, 1, Line(86, SHOWN_LONG)}};
constexpr RangeReply FIRE_AT_THE_POTHOLE[] = {
    {2, 2, Line(84, SHOWN_MEDIUM)},   // still wet
    {3, 3, Line(85, SHOWN_MEDIUM)},   // not here!
};

// The oiled torch stays with the hero.
void ScrewGreased(const ScriptRun& run) {
    SetState(run, SCREW, 2);
    RedrawLocation(run);
    EndSilentStep();
}

// The fuse lit with the flints or the burning torch (both stay with the
// hero): the hero hides behind the well, the blast, and back to the start.
// The burning torch left in the blown-open mine lights it, and stays there.
// The first step is chosen by the entrance's value; a reply's `next` is
// the step the fire moves on to.
enum FireStep : int16_t { FUSE_BURNING = 1, BLAST = 2, TORCH_LEFT = 3 };

void HideBehindTheWell(const ScriptRun&) { MoveHero(BEHIND_THE_WELL); }
// The blast is heard as its line shows, before its points.
void Explosion(const ScriptRun&) {
    scriptHost.playSound(SOUND_EXPLOSION);
    scriptHost.addScore(2);
}

constexpr Reply FIRE_AT_BARE_ROCKS = Line(91, SHOWN_SHORT);
constexpr Reply THE_FUSE_BURNS = Then(LineThen(92, SHOWN_LONG, FUSE_BURNING, 1), HideBehindTheWell);
constexpr RangeReply FLINTS_AT_THE_ROCKS[] = {
    {LOWEST_VALUE, 2, FIRE_AT_BARE_ROCKS},
    {3, 3, THE_FUSE_BURNS},
    {4, HIGHEST_VALUE, Line(93, SHOWN_SHORT)},   // sparks are not a fire
};
constexpr RangeReply TORCH_AT_THE_ROCKS[] = {
    {LOWEST_VALUE, 2, FIRE_AT_BARE_ROCKS},
    {3, 3, THE_FUSE_BURNS},
    {4, HIGHEST_VALUE, LineThen(94, SHOWN_LONG, TORCH_LEFT, 2)},   // the torch left in the mine lights it
};
constexpr Reply THE_BLAST = Then(LineThen(95, SHOWN_LONG, BLAST), Explosion);

void BackAfterTheBlast(const ScriptRun& run) {
    MoveHero(START);
    SetState(run, ENTRANCE, 4);
    RedrawLocation(run);
    EndSilentStep();
}

void TheMineLit(const ScriptRun& run) {
    SetState(run, ENTRANCE, 5);
    SetState(run, MINE_LIT, 1);
    EndItemSequence(run);
}

// The reply's line, and the fire moves on to the reply's step.
void SayAndMoveOn(const ScriptRun& run, Reply reply) {
    const int16_t next = reply.next;
    reply.next = KEEP;
    Say(run, 0, reply);
    if (next != KEEP) ItemStep() = next;
}

// The row of the entrance's value; the rows cover every value, the last
// one reaching up to the highest.
template <int N>
const Reply& ByTheEntrance(const ScriptRun& run, const RangeReply (&rows)[N]) {
    const int16_t state = State(run, ENTRANCE);
    for (const RangeReply& row : rows) {
        if (state >= row.from && state <= row.to) return row.reply;
    }
    return rows[N - 1].reply;
}

template <const auto& FIRST_STEP>
void FireAtTheRocks(const ScriptRun& run, int) {
    switch (ItemStep()) {
        case 0: SayAndMoveOn(run, ByTheEntrance(run, FIRST_STEP)); break;
        case FUSE_BURNING: SayAndMoveOn(run, THE_BLAST); break;
        case BLAST: BackAfterTheBlast(run); break;
        case TORCH_LEFT: TheMineLit(run); break;
        default: NothingWithTheItem(); break;
    }
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_OILED_TORCH, ItemLinesUnless<SCREW, GREASED_ENOUGH, GREASE_THE_SCREW, ScrewGreased>},
    {2, ITEM_TORCH_WITH_CLOTH, AnswerWith<Line(73, SHOWN_MEDIUM)>},   // the cloth is dry
    {3, ITEM_ROPE, AnswerWith<Line(74, SHOWN_SHORT)>},
    {6, ITEM_ROPE, AnswerWith<Line(75, SHOWN_MEDIUM)>},
    {6, ITEM_COW_BUCKET, AnswerWith<Line(76, SHOWN_LONG)>},
    {6, ITEM_BUCKET_OF_WATER, AnswerWith<Line(77, SHOWN_LONG)>},
    {6, ITEM_IRON_BAR, AnswerWith<Line(78, SHOWN_LONGER)>},
    {6, ITEM_CRANK, ItemLines<CRANK_ON_THE_WELL, Sets<WELL, 2>>},
    {6, ITEM_BUCKET_ON_ROPE, ItemLinesUnless<WELL, NO_CRANK_YET, BUCKET_INTO_THE_WELL, Sets<WELL, 3>>},
    {7, ITEM_DRY_DYNAMITE, AnswerWith<Line(82, SHOWN_LONG)>},
    {7, ITEM_WET_DYNAMITE, ItemLines<WET_DYNAMITE_LAID, Sets<POTHOLE, 2>>},
    {7, ITEM_FLINTS, AnswerBy<POTHOLE, FIRE_AT_THE_POTHOLE>},
    {7, ITEM_LIT_TORCH, AnswerBy<POTHOLE, FIRE_AT_THE_POTHOLE>},
    {7, ITEM_BLUE_GLASS, ItemLinesUnless<POTHOLE, NOTHING_TO_COVER, GLASS_ON_THE_DYNAMITE, Sets<POTHOLE, 3>>},
    {6, ITEM_DRY_DYNAMITE, AnswerWith<Line(88, SHOWN_LONGER)>},
    {5, ITEM_DRY_DYNAMITE, ItemLines<DYNAMITE_AMONG_THE_ROCKS, Sets<ENTRANCE, 3>>},
    {5, ITEM_WET_DYNAMITE, AnswerWith<Line(90, SHOWN_LONG)>},
    {5, ITEM_FLINTS, FireAtTheRocks<FLINTS_AT_THE_ROCKS>},
    {5, ITEM_LIT_TORCH, FireAtTheRocks<TORCH_AT_THE_ROCKS>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);
constexpr LocationScript SCRIPT_WITH_THE_WAY_IN = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS_WITH_THE_WAY_IN, ITEM_ROWS);

}  // namespace mine_entrance

// ================================================================ screen 33: the mine cave

namespace mine_cave {

enum Entry : int {
    STALAGMITE = 142,   // 2: looked at twice; 3: cleaned; 4: read
    POTHOLE = 143,      // 2: a stone in it; 3: the cart lifted on it
    CART = 144,         // 2: wheels turned; 3: lifted, the stone taken
    WOOD = 145,         // 2: loosened; 3: kicked free; 4: pulled out; 5: taken
    GOLD = 146,         // 2: biting; 3: taken
    RAIL = 147,
    CEILING = 148,
};

constexpr int HERO_LABEL = 72;

// ---------------------------------------------------------------- mode 0

// The writing: too faded at the second look, read once cleaned (the
// reading line's close continues).
constexpr Reply STALAGMITE_LOOKS[] = {LineBack(1, SHOWN_LONG, 1, 1), LineBack(2, SHOWN_LONG, 2, 1),
                                      Line(2, SHOWN_LONG), LineThen(3, SHOWN_SHORT, 4, 2), Line(4, SHOWN_LONG)};
constexpr Step STALAGMITE_USES[] = {
    Asks(LOWEST_VALUE, 2,
         {5,
          {6, 7, 8, 9},
          4,
          {Line(10, SHOWN_LONG), Line(11, SHOWN_MEDIUM), Line(12, SHOWN_MEDIUM), Line(13, SHOWN_LONGER)}}),
    Says(3, 3, LineThen(14, SHOWN_SHORT, 4, 2)),
    Says(4, 4, Line(4, SHOWN_LONG)),
};
constexpr auto Stalagmite = Object<STALAGMITE, STALAGMITE_LOOKS, STALAGMITE_USES>;

constexpr Reply POTHOLE_LOOKS[] = {LineBack(15, SHOWN_MEDIUM, 1, 1), Line(15, SHOWN_MEDIUM), Line(16, SHOWN_SHORT),
                                   Line(16, SHOWN_SHORT)};
constexpr Step POTHOLE_USES[] = {
    Says(LOWEST_VALUE, 1, Line(17, SHOWN_LONG)),
    Says(2, 3, Line(18, SHOWN_SHORT)),   // the stone stays there
};
constexpr auto SmallPothole = Object<POTHOLE, POTHOLE_LOOKS, POTHOLE_USES>;

// Turning the cart's wheels earns a mocking remark, and the next try asks
// again.
constexpr Reply CART_LOOKS[] = {LineBack(19, SHOWN_MEDIUM, 1, 1), Line(19, SHOWN_MEDIUM), NO_REPLY,
                                Line(20, SHOWN_SHORT)};
constexpr Step CART_USES[] = {
    Asks(LOWEST_VALUE, 1,
         {21, {22, 23, 24}, 3, {Line(25, SHOWN_LONG), Line(26, SHOWN_LONG), LineThen(27, SHOWN_LONG, 2)}}),
    Says(2, 2, LineBack(28, SHOWN_SHORT, 1)),
    Says(3, 3, Line(29, SHOWN_SHORT)),
};
constexpr auto Cart = Object<CART, CART_LOOKS, CART_USES>;

// Pull it, wiggle it, kick it: the rocks give way in that order.
constexpr Reply LOOSE_ALREADY = Line(38, SHOWN_SHORT);
constexpr Reply STILL_STUCK = Line(39, SHOWN_SHORT);
constexpr Reply WOOD_LOOKS[] = {LineBack(30, SHOWN_MEDIUM, 1, 1), Line(30, SHOWN_MEDIUM), NO_REPLY, NO_REPLY, NO_REPLY,
                                Line(31, SHOWN_SHORT)};
constexpr Step WOOD_USES[] = {
    Asks(LOWEST_VALUE, 1, {32, {33, 34, 35}, 3, {Line(36, SHOWN_LONG), LineBack(37, SHOWN_MEDIUM, 2, 1), STILL_STUCK}}),
    Asks(2, 2, {32, {33, 34, 35}, 3, {LineBack(40, SHOWN_LONG, 3, 1), LOOSE_ALREADY, STILL_STUCK}}),
    Asks(3, 3, {32, {33, 34, 35}, 3, {Line(41, SHOWN_MEDIUM), LOOSE_ALREADY, LineThen(42, SHOWN_LONG, 4, 1)}}),
    HandsOver(4, 4, 5, ITEM_STICK),
    Says(5, 5, Line(43, SHOWN_SHORT)),
};
constexpr auto Wood = Object<WOOD, WOOD_LOOKS, WOOD_USES>;

// Biting the gold costs a couple of teeth, and the next try asks again.
constexpr Reply GOLD_LOOKS[] = {LineBack(44, SHOWN_SHORT, 1, 1), Line(44, SHOWN_SHORT), NO_REPLY,
                                Line(45, SHOWN_MEDIUM)};
constexpr Step GOLD_USES[] = {
    Asks(LOWEST_VALUE, 1,
         {46, {47, 48, 49}, 3, {Line(50, SHOWN_MEDIUM), LineThen(51, SHOWN_MEDIUM, 2), Line(53, SHOWN_MEDIUM)}}),
    Says(2, 2, SoundAfter(Hurting(LineBack(52, SHOWN_SHORT, 1)), SOUND_PAIN)),
    Says(3, 3, Line(54, SHOWN_MEDIUM)),
};
constexpr auto Gold = Object<GOLD, GOLD_LOOKS, GOLD_USES>;

constexpr Reply RAIL_LOOKS[] = {LineBack(55, SHOWN_LONG, 1, 1), Line(55, SHOWN_LONG)};
constexpr Step RAIL_USES[] = {Says(LOWEST_VALUE, 1, Line(56, SHOWN_SHORT))};
constexpr auto Rail = Object<RAIL, RAIL_LOOKS, RAIL_USES>;

constexpr Reply CEILING_LOOKS[] = {LineBack(57, SHOWN_LONG, 1, 1), Line(57, SHOWN_LONG)};
constexpr Step CEILING_USES[] = {Says(LOWEST_VALUE, 1, Line(58, SHOWN_MEDIUM))};
constexpr auto Ceiling = Object<CEILING, CEILING_LOOKS, CEILING_USES>;

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_MINE_ENTRANCE}, {2, Stalagmite, 0}, {3, SmallPothole, 0}, {4, Cart, 0},
    {5, Wood, 0},                       {6, Gold, 0},       {7, Rail, 0},         {8, Ceiling, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine LETTERS_FRESHENED_UP[] = {{PLAIN, 60, SHOWN_LONG, 2}};
constexpr SequenceLine LEVER_THE_CART[] = {{PLAIN, 62, SHOWN_LONG, 1}, {PLAIN, 64, SHOWN_MEDIUM, 1}};
constexpr SequenceLine STONE_INTO_THE_POTHOLE[] = {{PLAIN, 66, SHOWN_SHORT, 1}};
constexpr SequenceLine BREAK_OFF_THE_GOLD[] = {{PLAIN, 69, SHOWN_LONG, 1}, {HERO_LABEL, 71, SHOWN_SHORT, 1}};

// The stick or the pickax as a lever needs the stone in the pothole to rest
// on, and lifts the cart once.
constexpr RangeReply NO_LEVER_HERE[] = {
    {LOWEST_VALUE, 1, Line(61, SHOWN_LONG)},      // nothing to rest on
    {3, HIGHEST_VALUE, Line(63, SHOWN_MEDIUM)},   // lifted already
};
constexpr RangeReply NO_MORE_GOLD[] = {{3, HIGHEST_VALUE, Line(70, SHOWN_LONG)}};

// The lever stays with the hero.
void CartLifted(const ScriptRun& run) {
    SetState(run, POTHOLE, 3);
    SetState(run, CART, 3);
    RedrawLocation(run);
    GiveItem(ITEM_TRIANGULAR_STONE);
    EndSilentStep();
}

// The pickax stays with the hero.
void GoldBrokenOff(const ScriptRun& run) {
    HandOver(run, GOLD, 3, ITEM_GOLD);
    EndSilentStep();
}

constexpr auto LeverTheCart = ItemLinesUnless<POTHOLE, NO_LEVER_HERE, LEVER_THE_CART, CartLifted>;

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_PICKAX_HEAD, AnswerWith<Line(59, SHOWN_LONG)>},   // clean the writing, do not destroy it
    {2, ITEM_HAMMER_CHISEL, ItemLines<LETTERS_FRESHENED_UP, Sets<STALAGMITE, 3>>},
    {3, ITEM_STICK, LeverTheCart},
    {3, ITEM_MENDED_PICKAX, LeverTheCart},
    {4, ITEM_STICK, LeverTheCart},
    {4, ITEM_MENDED_PICKAX, LeverTheCart},
    {3, ITEM_PICKAX_HEAD, AnswerWith<Line(65, SHOWN_SHORT)>},
    {3, ITEM_STONES, ItemLines<STONE_INTO_THE_POTHOLE, Sets<POTHOLE, 2>>},
    {6, ITEM_PICKAX_HEAD, AnswerWith<Line(67, SHOWN_LONG)>},
    {6, ITEM_HAMMER_CHISEL, AnswerWith<Line(68, SHOWN_MEDIUM)>},
    {6, ITEM_MENDED_PICKAX, ItemLinesUnless<GOLD, NO_MORE_GOLD, BREAK_OFF_THE_GOLD, GoldBrokenOff>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_MEDIUM>, HOTSPOTS, ITEM_ROWS);

}  // namespace mine_cave

}  // namespace

void TownEndScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(town_end::SCRIPT, RunOf(screen, arg, window, dc));
}

void MineEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    const ScriptRun run = RunOf(screen, arg, window, dc);
    const bool wayIn = State(run, mine_entrance::ENTRANCE) >= 5;
    RunLocationTemplate(wayIn ? mine_entrance::SCRIPT_WITH_THE_WAY_IN : mine_entrance::SCRIPT, run);
}

void MineCaveScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(mine_cave::SCRIPT, RunOf(screen, arg, window, dc));
}
