// The town entrance and the town centre.
//
// At the entrance the blacksmith trades his pickax head for the steel screw,
// bends the iron bar into a crank and sharpens the sword (which the palace
// garden's entry 207 remembers); the torch comes loose after two kicks; a
// stone through the window leaves blue glass below it; and the lazy man's
// dying flowers, dug with the pickax head and watered with the cow's bucket,
// earn his rope, by talking to him or to the flowers, whichever ends first.
// In the town centre the brunette takes the gold into the back room (story
// screen 9), the blond girl gives away a client's flints, the grocer trades
// a contraption (the iron bar) for the apple, the rubbish bin holds a wooden
// wedge, and the fountain fills the bucket while the flowers still need it.
// screenStep stays 0 on both screens.
//
// Every object is its tables: Look by the entry's value, Use by its range
// (a line, a question with a reply to each answer, or the object handed
// over). A held item is one row of ITEM_ROWS: a one-line answer, or a
// sequence of lines and the change at its end, refused at its first step
// while an entry says it is no longer needed.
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

using steps::AnswerWith;
using steps::Asks;
using steps::HandsOver;
using steps::HIGHEST_VALUE;
using steps::ItemLines;
using steps::ItemLinesUnless;
using steps::ItemStep;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::Location;
using steps::LOWEST_VALUE;
using steps::NO_REPLY;
using steps::NothingWithTheItem;
using steps::Object;
using steps::PLAIN;
using steps::PlainObject;
using steps::RangeReply;
using steps::Reply;
using steps::RunOf;
using steps::Say;
using steps::Says;
using steps::SetState;
using steps::Silently;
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

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line while the object is untouched or looked at.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_TOWN_ENTRANCE, 11, 120, 79, SHOWN_SHORT, 80, SHOWN_SHORT},   // running water
    {SCREEN_TOWN_CENTRE, 8, 126, 57, SHOWN_SHORT, 58, SHOWN_LONG},      // fountain
    {SCREEN_TOWN_CENTRE, 9, 127, 59, SHOWN_MEDIUM, 60, SHOWN_LONG},      // the town ahead
};

constexpr HotspotAction Plain = steps::Plain<PLAIN_OBJECTS>;

// ================================================================ screen 29: the town entrance

namespace entrance {

enum Entry : int {
    PICKAX_HEAD = 112,   // 2, 3: the polite request; 4: traded for the screw
    BLACKSMITH = 113,    // 2: the head traded
    ANVIL = 114,
    TORCH = 115,         // 2: kicked once; 3: loose; 4: pulled out; 5: taken
    WINDOW = 116,        // 2: broken
    GLASS = 117,         // 1: fallen; 2: looked at; 3: picked; 4: taken
    LAZY_MAN_STATE = 118,   // 2: the flowers watered; 3..5: his thanks; 6: the rope given
    FLOWERS = 119,       // 2: talked to; 3: dug; 4: watered; 5..8: thanks; 9: the rope given
    SWORD_SHARPENED = 207,   // the palace garden's entry: 2 = sharpened
};

constexpr int SWORD_IS_SHARP = 2;
constexpr int HERO_LABEL = 7, SMITH = 8, LAZY_MAN = 56;   // the speaker labels

// The rope is earned once: whichever of the two thanks ends first sets both
// entries to their last values.
void RopeGiven(const ScriptRun& run) {
    SetState(run, LAZY_MAN_STATE, 6);
    SetState(run, FLOWERS, 9);
    RedrawLocation(run);
    GiveItem(ITEM_ROPE);
}

// ---------------------------------------------------------------- mode 0

// Ask politely, snatch it, grab it unseen, give up; the polite request goes
// on over two more taps.
constexpr Reply PICKAX_HEAD_LOOKS[] = {LineBack(1, SHOWN_LONG, 1, 1), Line(1, SHOWN_LONG)};
constexpr Step PICKAX_HEAD_USES[] = {
    Asks(0, 1, {2, {3, 4, 5, 6}, 4,
                {SpeakThen(HERO_LABEL, 9, SHOWN_LONG, 2), Speak(SMITH, 12, SHOWN_LONG), Speak(SMITH, 13, SHOWN_LONG),
                 Speak(HERO_LABEL, 14, SHOWN_SHORT)}}),
    Says(2, 2, SpeakThen(HERO_LABEL, 10, SHOWN_LONG, 3)),
    Says(3, 3, SpeakBack(SMITH, 11, SHOWN_LONG, 1)),   // certainly not
};

// Tired? The horseshoe? The hammer? Your pickax? (the last only while he
// still has it).
constexpr Reply BUSY_SHOEING = Speak(SMITH, 21, SHOWN_LONGEST);
constexpr Reply JUST_TIRED = Speak(SMITH, 22, SHOWN_LONG);
constexpr Reply HIS_MAIN_TOOL = Speak(SMITH, 23, SHOWN_MEDIUM);
constexpr Reply BLACKSMITH_LOOKS[] = {LineBack(15, SHOWN_SHORT, 1, 1), Line(15, SHOWN_SHORT), Line(15, SHOWN_SHORT)};
constexpr Step BLACKSMITH_USES[] = {
    Asks(0, 1, {16, {17, 18, 19, 20}, 4, {BUSY_SHOEING, JUST_TIRED, HIS_MAIN_TOOL, Speak(SMITH, 24, SHOWN_MEDIUM)}}),
    Asks(2, 2, {16, {17, 18, 19}, 3, {BUSY_SHOEING, JUST_TIRED, HIS_MAIN_TOOL}}),
};

// Take the anvil, grab the hot shoe (the pain before the blow), blow on it.
constexpr Reply ANVIL_LOOKS[] = {LineBack(25, SHOWN_LONG, 1, 1), Line(25, SHOWN_LONG)};
constexpr Step ANVIL_USES[] = {
    Asks(0, 1, {26, {27, 28, 29}, 3,
                {Line(30, SHOWN_MEDIUM), WithSound(SpeakHurt(HERO_LABEL, 31, SHOWN_SHORT), SOUND_PAIN),
                 Line(32, SHOWN_SHORT)}}),
};

// Pull it or kick it: two kicks make it loose, then it pulls out.
constexpr Reply TORCH_LOOKS[] = {LineBack(33, SHOWN_MEDIUM, 1, 1), Line(33, SHOWN_MEDIUM), Line(33, SHOWN_MEDIUM),
                                 Line(33, SHOWN_MEDIUM)};
constexpr Reply WILL_NOT_BUDGE = Line(37, SHOWN_MEDIUM);
constexpr Step TORCH_USES[] = {
    Asks(0, 1, {34, {35, 36}, 2, {WILL_NOT_BUDGE, LineBack(38, SHOWN_MEDIUM, 2, 1)}}),
    Asks(2, 2, {34, {35, 36}, 2, {WILL_NOT_BUDGE, LineBack(39, SHOWN_MEDIUM, 3, 1)}}),
    Asks(3, 3, {34, {35, 36}, 2, {LineThen(40, SHOWN_LONG, 4, 1), Line(41, SHOWN_MEDIUM)}}),
    HandsOver(4, 4, 5, ITEM_TORCH),
};

// The broken window gets the stock remark.
constexpr Reply WINDOW_LOOKS[] = {LineBack(42, SHOWN_MEDIUM, 1, 1), Line(42, SHOWN_MEDIUM)};
constexpr Step WINDOW_USES[] = {Says(0, 1, Line(44, SHOWN_MEDIUM)), Says(2, 2, Line(45, SHOWN_SHORT))};

// Nothing below the window until a stone breaks it.
constexpr Reply GLASS_LOOKS[] = {NO_REPLY, LineBack(46, SHOWN_MEDIUM, 2, 1), Line(46, SHOWN_MEDIUM)};
constexpr Step GLASS_USES[] = {
    Says(1, 2, LineThen(47, SHOWN_SHORT, 3, 1)),
    HandsOver(3, 3, 4, ITEM_BLUE_GLASS),
    Says(4, 4, Line(48, SHOWN_SHORT)),   // enough glass
};

// His flowers, his windows, being tired, anything for the hero; once the
// flowers bloom the first is about them, and his thanks lead to the rope.
constexpr Reply A_WIZARDS_LIQUID = Speak(LAZY_MAN, 61, SHOWN_LONGEST);
constexpr Reply TIRED_OF_IDLING = Speak(LAZY_MAN, 62, SHOWN_SHORT);
constexpr Reply WHY_GIVE_IT = Speak(LAZY_MAN, 63, SHOWN_MEDIUM);
constexpr Reply LAZY_MAN_LOOKS[] = {LineBack(49, SHOWN_MEDIUM, 1, 1), Line(49, SHOWN_MEDIUM), Line(49, SHOWN_MEDIUM),
                                    NO_REPLY, NO_REPLY, NO_REPLY, Line(49, SHOWN_MEDIUM)};
constexpr Step LAZY_MAN_USES[] = {
    Asks(0, 1, {50, {51, 53, 54, 55}, 4,
                {Speak(LAZY_MAN, 57, SHOWN_LONG), A_WIZARDS_LIQUID, TIRED_OF_IDLING, WHY_GIVE_IT}}),
    Asks(2, 2, {50, {52, 53, 54, 55}, 4,
                {SpeakThen(LAZY_MAN, 58, SHOWN_LONG, 3, 1), A_WIZARDS_LIQUID, TIRED_OF_IDLING, WHY_GIVE_IT}}),
    Says(3, 3, SpeakThen(HERO_LABEL, 59, SHOWN_SHORT, 4, 1)),
    Says(4, 4, SpeakThen(LAZY_MAN, 60, SHOWN_MEDIUM, 5, 1)),
    Says(5, 5, Then(Silently(), RopeGiven)),
    Asks(6, 6, {50, {53, 54}, 2, {A_WIZARDS_LIQUID, TIRED_OF_IDLING}}),
};

// Cut one, talk to them, spit, step on them; once watered, the same thanks
// as the lazy man's, each a point, and the rope.
constexpr Reply FLOWERS_LOOKS[] = {LineBack(64, SHOWN_MEDIUM, 1, 1), Line(64, SHOWN_MEDIUM), NO_REPLY,
                                   Line(65, SHOWN_LONG), Line(66, SHOWN_MEDIUM), NO_REPLY, NO_REPLY, NO_REPLY,
                                   NO_REPLY, Line(66, SHOWN_MEDIUM)};
constexpr Step FLOWERS_USES[] = {
    Asks(0, 1, {67, {68, 69, 70, 71}, 4,
                {Speak(LAZY_MAN, 72, SHOWN_LONG), SpeakThen(HERO_LABEL, 73, SHOWN_LONG, 2),
                 Speak(HERO_LABEL, 75, SHOWN_SHORT), Line(76, SHOWN_SHORT)}}),
    Says(2, 2, SpeakBack(HERO_LABEL, 74, SHOWN_MEDIUM, 1)),   // talking makes it worse
    Says(3, 3, Line(77, SHOWN_SHORT)),                        // they need water now
    Says(4, 4, SpeakThen(HERO_LABEL, 52, SHOWN_SHORT, 5, 1)),
    Says(5, 5, SpeakThen(LAZY_MAN, 58, SHOWN_MEDIUM, 6, 1)),
    Says(6, 6, SpeakThen(HERO_LABEL, 59, SHOWN_SHORT, 7, 1)),
    Says(7, 7, SpeakThen(LAZY_MAN, 60, SHOWN_MEDIUM, 8, 1)),
    Says(8, 8, Then(Silently(), RopeGiven)),
    Says(9, 9, Speak(LAZY_MAN, 78, SHOWN_LONG)),
};

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, nullptr, SCREEN_TOWN_CENTRE},
    {3, Object<PICKAX_HEAD, PICKAX_HEAD_LOOKS, PICKAX_HEAD_USES>, 0},
    {4, Object<BLACKSMITH, BLACKSMITH_LOOKS, BLACKSMITH_USES>, 0},
    {5, Object<ANVIL, ANVIL_LOOKS, ANVIL_USES>, 0},
    {6, Object<TORCH, TORCH_LOOKS, TORCH_USES>, 0},
    {7, Object<WINDOW, WINDOW_LOOKS, WINDOW_USES>, 0},
    {8, Object<GLASS, GLASS_LOOKS, GLASS_USES>, 0},
    {9, Object<LAZY_MAN_STATE, LAZY_MAN_LOOKS, LAZY_MAN_USES>, 0},
    {10, Object<FLOWERS, FLOWERS_LOOKS, FLOWERS_USES>, 0},
    {11, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

// The screw for the pickax head, in four lines.
constexpr SequenceLine SCREW_LINES[] = {
    {HERO_LABEL, 81, SHOWN_LONG, 1},
    {SMITH, 82, SHOWN_LONG, 1},
    {HERO_LABEL, 83, SHOWN_LONGEST, 1},
    {SMITH, 84, SHOWN_LONG, 1},
};
constexpr SequenceLine BAR_LINES[] = {{HERO_LABEL, 85, SHOWN_SHORT, 1}, {SMITH, 86, SHOWN_SHORT, 1}};
constexpr SequenceLine DIG_LINES[] = {{PLAIN, 88, SHOWN_LONG, 2}};
constexpr SequenceLine FILL_LINES[] = {{PLAIN, 90, SHOWN_MEDIUM, 1}};
constexpr SequenceLine WATERING_LINES[] = {{PLAIN, 98, SHOWN_SHORT, 1}, {PLAIN, 99, SHOWN_MEDIUM, 1}};
constexpr SequenceLine SWORD_LINES[] = {
    {SMITH, 106, SHOWN_LONG, 1},
    {SMITH, 107, SHOWN_LONG, 1},
    {SMITH, 108, SHOWN_LONG, 2},
};

// By the flowers' entry: no more digging once dug, no more filling once
// watered, no watering before the digging.
constexpr RangeReply DUG_ALREADY[] = {{3, HIGHEST_VALUE, Line(89, SHOWN_SHORT)}};
constexpr RangeReply WATERED_ALREADY[] = {{4, HIGHEST_VALUE, Line(91, SHOWN_MEDIUM)}};
constexpr RangeReply NOT_DUG_YET[] = {{LOWEST_VALUE, 2, Line(97, SHOWN_MEDIUM)}};

void HeadTraded(const ScriptRun& run) {
    SetState(run, PICKAX_HEAD, 4);
    SetState(run, BLACKSMITH, 2);
    TradedFor<ITEM_PICKAX_HEAD>(run);
}

// The pickax head stays held.
void SoilDug(const ScriptRun& run) {
    SetState(run, FLOWERS, 3);
    RedrawLocation(run);
    EndSilentStep();
}

// The empty bucket comes back.
void FlowersWatered(const ScriptRun& run) {
    SetState(run, LAZY_MAN_STATE, 2);
    SetState(run, FLOWERS, 4);
    TradedFor<ITEM_COW_BUCKET>(run);
}

void SwordSharpened(const ScriptRun& run) {
    SetState(run, SWORD_SHARPENED, SWORD_IS_SHARP);
    TradedFor<ITEM_SHARP_SWORD>(run);
}

// The window breaks once, the glass ringing out between the line and its
// point; the stones are thrown.
constexpr Reply BROKEN_ALREADY = Line(101, SHOWN_SHORT);
void StonesAtTheWindow(const ScriptRun& run, int) {
    if (ItemStep() == 0 && State(run, GLASS) != 0) {
        Say(run, GLASS, BROKEN_ALREADY);
    } else if (ItemStep() == 0) {
        ShowScreenLine(run, 100, SHOWN_LONG);
        scriptHost.playSound(SOUND_GLASS);
        scriptHost.addScore(1);
        ItemStep() = 1;
    } else if (ItemStep() == 1) {
        SetState(run, WINDOW, 2);
        SetState(run, GLASS, 1);
        EndItemSequence(run);
    } else {
        NothingWithTheItem();
    }
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {4, ITEM_STEEL_SCREW, ItemLines<SCREW_LINES, HeadTraded>},
    {4, ITEM_IRON_BAR, ItemLines<BAR_LINES, TradedFor<ITEM_CRANK>>},
    {4, ITEM_CRANK, AnswerWith<Speak(SMITH, 87, SHOWN_SHORT)>},   // already fixed it
    {10, ITEM_PICKAX_HEAD, ItemLinesUnless<FLOWERS, DUG_ALREADY, DIG_LINES, SoilDug>},
    {11, ITEM_COW_BUCKET, ItemLinesUnless<FLOWERS, WATERED_ALREADY, FILL_LINES, TradedFor<ITEM_BUCKET_OF_WATER>>},
    {11, ITEM_BUCKET_OF_WATER, AnswerWith<Line(92, SHOWN_SHORT)>},
    {5, ITEM_BUCKET_OF_WATER, AnswerWith<Line(93, SHOWN_MEDIUM)>},
    {4, ITEM_BUCKET_OF_WATER, AnswerWith<Line(94, SHOWN_SHORT)>},
    {11, ITEM_BUCKET_ON_ROPE, AnswerWith<Line(95, SHOWN_SHORT)>},
    {10, ITEM_BUCKET_OF_WATER, ItemLinesUnless<FLOWERS, NOT_DUG_YET, WATERING_LINES, FlowersWatered>},
    {7, ITEM_STONES, StonesAtTheWindow},
    {4, ITEM_DUNG_WEDGE, AnswerWith<Speak(SMITH, 102, SHOWN_MEDIUM)>},
    {9, ITEM_DUNG_WEDGE, AnswerWith<Speak(LAZY_MAN, 103, SHOWN_SHORT)>},
    {4, ITEM_GOLD, AnswerWith<Speak(SMITH, 104, SHOWN_LONG)>},
    {9, ITEM_GOLD, AnswerWith<Speak(LAZY_MAN, 105, SHOWN_MEDIUM)>},
    {4, ITEM_SWORD, ItemLines<SWORD_LINES, SwordSharpened>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);

}  // namespace entrance

// ================================================================ screen 30: the town centre

namespace centre {

enum Entry : int {
    BRUNETTE_STATE = 121,   // 2: she has had the gold
    BLONDE_STATE = 122,     // 2, 3: the flints being given; 4: given
    GROCERY = 123,          // 2: the hero's answer pending
    BIN = 124,              // 2: the wedge taken; 3: given
    SACK = 125,
    ENTRANCE_FLOWERS = 119,   // the town entrance's flowers: above 3 once watered
};

constexpr int BRUNETTE = 8, BLONDE = 20, HERO_LABEL = 21, GROCER = 35;   // the speaker labels

// ---------------------------------------------------------------- mode 0

// A compliment, business, her price, a free one; busy once she has had the
// gold.
constexpr Reply BRUNETTE_LOOKS[] = {LineBack(1, SHOWN_LONG, 1, 1), Line(1, SHOWN_LONG), Line(2, SHOWN_LONG)};
constexpr Step BRUNETTE_USES[] = {
    Asks(0, 1, {3, {4, 5, 6, 7}, 4,
                {Speak(BRUNETTE, 9, SHOWN_MEDIUM), Speak(BRUNETTE, 10, SHOWN_LONG), Speak(BRUNETTE, 11, SHOWN_SHORT),
                 Speak(BRUNETTE, 12, SHOWN_LONG)}}),
    Says(2, 2, Speak(BRUNETTE, 13, SHOWN_LONG)),
};

// Natural blond? Who am I? Clientele? Then a light, or, once the flints are
// given, anything else for free.
constexpr Reply NO_DYES = Speak(BLONDE, 22, SHOWN_LONG);
constexpr Reply THE_KINGS_BROTHER = Speak(BLONDE, 23, SHOWN_LONG);
constexpr Reply MEN_PREFER_BLONDES = Speak(BLONDE, 24, SHOWN_LONG);
constexpr Reply BLONDE_LOOKS[] = {LineBack(14, SHOWN_SHORT, 1, 1), Line(14, SHOWN_SHORT), NO_REPLY, NO_REPLY,
                                  Line(14, SHOWN_SHORT)};
constexpr Step BLONDE_USES[] = {
    Asks(0, 1, {15, {16, 17, 18, 19}, 4,
                {NO_DYES, THE_KINGS_BROTHER, MEN_PREFER_BLONDES, SpeakThen(BLONDE, 25, SHOWN_LONG, 2, 1)}}),
    Says(2, 2, SpeakThen(HERO_LABEL, 26, SHOWN_SHORT, 3, 1)),
    HandsOver(3, 3, 4, ITEM_FLINTS),
    Asks(4, 4, {15, {16, 17, 18, 27}, 4,
                {NO_DYES, THE_KINGS_BROTHER, MEN_PREFER_BLONDES, Speak(BLONDE, 28, SHOWN_SHORT)}}),
};

// Looking good, your goods (want some? the hero answers next), closing
// time, can I fetch you anything.
constexpr Reply GROCERY_LOOKS[] = {LineBack(29, SHOWN_LONG, 1, 1), Line(29, SHOWN_LONG)};
constexpr Step GROCERY_USES[] = {
    Asks(0, 1, {30, {31, 32, 33, 34}, 4,
                {Speak(GROCER, 36, SHOWN_MEDIUM), SpeakThen(GROCER, 37, SHOWN_MEDIUM, 2),
                 Speak(GROCER, 39, SHOWN_MEDIUM), Speak(GROCER, 40, SHOWN_MEDIUM)}}),
    Says(2, 2, SpeakBack(HERO_LABEL, 38, SHOWN_SHORT, 1)),   // broke anyway
};

// A rotten tomato, a wooden wedge, a bag of yellow liquid, curly hairs; the
// wedge is left out once taken.
constexpr Reply IT_STINKS = Line(47, SHOWN_SHORT);
constexpr Reply CANNOT_TOUCH_THAT = Line(49, SHOWN_LONG);
constexpr Reply DISGUSTING = Line(50, SHOWN_SHORT);
constexpr Reply BIN_LOOKS[] = {LineBack(41, SHOWN_SHORT, 1, 1), Line(41, SHOWN_SHORT), NO_REPLY, Line(41, SHOWN_SHORT)};
constexpr Step BIN_USES[] = {
    Asks(0, 1, {42, {43, 44, 45, 46}, 4, {IT_STINKS, LineThen(48, SHOWN_LONGER, 2, 2), CANNOT_TOUCH_THAT, DISGUSTING}}),
    HandsOver(2, 2, 3, ITEM_WOODEN_WEDGE),
    Asks(3, 3, {42, {43, 45, 46}, 3, {IT_STINKS, CANNOT_TOUCH_THAT, DISGUSTING}}),
};

// Take the sack? Too heavy, or a relief.
constexpr Reply SACK_LOOKS[] = {LineBack(51, SHOWN_LONG, 1, 1), Line(51, SHOWN_LONG)};
constexpr Step SACK_USES[] = {
    Asks(0, 1, {52, {53, 54}, 2, {Line(55, SHOWN_MEDIUM), Speak(HERO_LABEL, 56, SHOWN_SHORT)}}),
};

// The hero first, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_TOWN_ENTRANCE},
    {2, nullptr, SCREEN_TOWN_END},
    {3, Object<BRUNETTE_STATE, BRUNETTE_LOOKS, BRUNETTE_USES>, 0},
    {4, Object<BLONDE_STATE, BLONDE_LOOKS, BLONDE_USES>, 0},
    {5, Object<GROCERY, GROCERY_LOOKS, GROCERY_USES>, 0},
    {6, Object<BIN, BIN_LOOKS, BIN_USES>, 0},
    {7, Object<SACK, SACK_LOOKS, SACK_USES>, 0},
    {8, Plain, 0},
    {9, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine FILL_LINES[] = {{PLAIN, 61, SHOWN_MEDIUM, 1}};
// Food at last; fresh, and a contraption in return; thanks, more junk.
constexpr SequenceLine APPLE_LINES[] = {
    {GROCER, 73, SHOWN_LONG, 1},
    {GROCER, 74, SHOWN_LONGER, 1},
    {HERO_LABEL, 75, SHOWN_MEDIUM, 1},
};
constexpr SequenceLine GOLD_LINES[] = {{BRUNETTE, 77, SHOWN_SHORT, 5}};

// The flowers at the town entrance decide: once watered, no more filling.
constexpr RangeReply WATERED_ALREADY[] = {{4, HIGHEST_VALUE, Line(62, SHOWN_MEDIUM)}};

// The gold stays held: the brunette's screen takes it.
void IntoTheBackRoom(const ScriptRun& run) {
    SetState(run, BRUNETTE_STATE, 2);
    EndSilentStep();
    StoryJump(run, SCREEN_BRUNETTE);
}

constexpr LocationItemRow ITEM_ROWS[] = {
    {8, ITEM_COW_BUCKET,
     ItemLinesUnless<ENTRANCE_FLOWERS, WATERED_ALREADY, FILL_LINES, TradedFor<ITEM_BUCKET_OF_WATER>>},
    {8, ITEM_BUCKET_OF_WATER, AnswerWith<Line(63, SHOWN_SHORT)>},
    {3, ITEM_TORCH, AnswerWith<Speak(BRUNETTE, 64, SHOWN_MEDIUM)>},
    {3, ITEM_TORCH_WITH_CLOTH, AnswerWith<Speak(BRUNETTE, 64, SHOWN_MEDIUM)>},
    {3, ITEM_OILED_TORCH, AnswerWith<Speak(BRUNETTE, 64, SHOWN_MEDIUM)>},
    {4, ITEM_TORCH, AnswerWith<Speak(BLONDE, 65, SHOWN_MEDIUM)>},
    {4, ITEM_TORCH_WITH_CLOTH, AnswerWith<Speak(BLONDE, 65, SHOWN_MEDIUM)>},
    {4, ITEM_OILED_TORCH, AnswerWith<Speak(BLONDE, 65, SHOWN_MEDIUM)>},
    {5, ITEM_TORCH, AnswerWith<Speak(GROCER, 66, SHOWN_MEDIUM)>},
    {5, ITEM_TORCH_WITH_CLOTH, AnswerWith<Speak(GROCER, 66, SHOWN_MEDIUM)>},
    {5, ITEM_OILED_TORCH, AnswerWith<Speak(GROCER, 66, SHOWN_MEDIUM)>},
    {6, ITEM_FLINTS, AnswerWith<Line(67, SHOWN_MEDIUM)>},
    {5, ITEM_FLINTS, AnswerWith<Speak(GROCER, 68, SHOWN_LONG)>},
    {4, ITEM_GOLD, AnswerWith<Speak(BLONDE, 69, SHOWN_LONG)>},
    {4, ITEM_RED_APPLE, AnswerWith<Speak(BLONDE, 70, SHOWN_SHORT)>},
    {3, ITEM_RED_APPLE, AnswerWith<Speak(BRUNETTE, 71, SHOWN_MEDIUM)>},
    {5, ITEM_GOLD, AnswerWith<Speak(GROCER, 72, SHOWN_MEDIUM)>},
    {5, ITEM_RED_APPLE, ItemLines<APPLE_LINES, TradedFor<ITEM_IRON_BAR>>},
    {5, ITEM_CRANK, AnswerWith<Speak(GROCER, 76, SHOWN_MEDIUM)>},
    {3, ITEM_GOLD, ItemLines<GOLD_LINES, IntoTheBackRoom>},
    {5, ITEM_STONE_BALL, AnswerWith<Speak(GROCER, 78, SHOWN_SHORT)>},
    {4, ITEM_STONE_BALL, AnswerWith<Speak(BLONDE, 79, SHOWN_MEDIUM)>},
    {3, ITEM_STONE_BALL, AnswerWith<Speak(BRUNETTE, 80, SHOWN_SHORT)>},
    {3, ITEM_BUCKET_OF_WATER, AnswerWith<Speak(BRUNETTE, 81, SHOWN_MEDIUM)>},
    {4, ITEM_BUCKET_OF_WATER, AnswerWith<Speak(BLONDE, 82, SHOWN_SHORT)>},
    {4, ITEM_DUNG_WEDGE, AnswerWith<Speak(BLONDE, 83, SHOWN_MEDIUM)>},
    {3, ITEM_DUNG_WEDGE, AnswerWith<Speak(BRUNETTE, 84, SHOWN_MEDIUM)>},
    {5, ITEM_DUNG_WEDGE, AnswerWith<Speak(GROCER, 85, SHOWN_SHORT)>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_SHORT>, HOTSPOTS, ITEM_ROWS);

}  // namespace centre

}  // namespace

void TownEntranceScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(entrance::SCRIPT, RunOf(screen, arg, window, dc));
}

void TownCentreScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(centre::SCRIPT, RunOf(screen, arg, window, dc));
}
