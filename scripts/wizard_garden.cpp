// The wizard's house, the palace garden and the tool shed.
//
// The wizard's house: four bottles from the case, mixed by the scroll's
// recipe into the purple liquid, blended into the potion that paralyses the
// wizard's hand, so that his wand can be taken; the sword lifts his hat from
// the last, black crystal (chapter 9 and the shield screen). There is no hero
// on this screen: the player start lies outside the picture. The palace
// garden: the rabbit's talk sends the hero to the souvenir seller for the
// maze map and to the tourist about carrot seeds; the map opens the way
// through the maze, the wand turns the frog on the rock into a sword stuck
// in it, and the oilcan of suntan lotion loosens it. The tool shed: the
// flower pot, the pesticide, the seeds, the oilcan, the carrots grown in the
// sunny spot, and the immobility potion behind the hatch the rabbit's can
// opener opens. screenStep stays 0 on all three screens.
//
// Each object is its tables: the looks by the entry's value and the uses by
// its range. The hotspot rectangles and the player starts come from
// content/hotspots.h through EnterScreen; the picture layers are in
// engine/screen_picture_table.cpp.
#include <initializer_list>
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
using steps::AnswerTheItemWith;
using steps::AnswerWith;
using steps::AskAndReply;
using steps::Asks;
using steps::HandOver;
using steps::HandsOver;
using steps::Hurting;
using steps::ItemLines;
using steps::ItemSequence;
using steps::ItemStep;
using steps::Line;
using steps::LineBack;
using steps::LineThen;
using steps::Location;
using steps::LookBy;
using steps::NO_REPLY;
using steps::Object;
using steps::OneOf;
using steps::PLAIN;
using steps::PlainObject;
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
using steps::Step;
using steps::Then;
using steps::TradedFor;
using steps::UsualHero;
using steps::WithSound;

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line while the object is untouched. Row: screen, hotspot,
// entry, look, Use.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_WIZARD_HOUSE, 8, 198, 66, SHOWN_LONG, 67, SHOWN_LONG},      // desk in the background
    {SCREEN_PALACE_GARDEN, 2, 208, 1, SHOWN_LONG, 2, SHOWN_SHORT},      // shady tree
    {SCREEN_PALACE_GARDEN, 9, 215, 48, SHOWN_LONG, 49, SHOWN_LONG},     // house beyond the maze
    {SCREEN_PALACE_GARDEN, 10, 216, 50, SHOWN_MEDIUM, 51, SHOWN_LONG},  // maze
    {SCREEN_TOOL_SHED, 8, 224, 48, SHOWN_LONG, 49, SHOWN_MEDIUM},       // bear's head
    {SCREEN_TOOL_SHED, 9, 225, 50, SHOWN_LONGER, 51, SHOWN_LONG},       // tools on the wall
    {SCREEN_TOOL_SHED, 10, 226, 52, SHOWN_LONGER, 53, SHOWN_LONG},      // rake and strange tools
};

constexpr HotspotAction Plain = steps::Plain<PLAIN_OBJECTS>;

// The hotspots of a location with some of them tested only while a gate
// holds: the open ones make the location's script of the run.
struct GatedHotspot {
    LocationHotspot spot;
    bool (*open)(const ScriptRun& run);   // nullptr: always tested
};
struct GatedItemRow {
    LocationItemRow row;
    bool (*open)(const ScriptRun& run);
};

constexpr int MAX_ROWS = 24;

template <int H, int R>
void RunGatedLocation(const ScriptRun& run, HotspotAction hero, const GatedHotspot (&spots)[H],
                      const GatedItemRow (&rows)[R]) {
    static_assert(H <= MAX_ROWS && R <= MAX_ROWS);
    LocationHotspot openSpots[MAX_ROWS];
    LocationItemRow openRows[MAX_ROWS];
    int spotCount = 0, rowCount = 0;
    for (const GatedHotspot& spot : spots)
        if (spot.open == nullptr || spot.open(run)) openSpots[spotCount++] = spot.spot;
    for (const GatedItemRow& row : rows)
        if (row.open == nullptr || row.open(run)) openRows[rowCount++] = row.row;
    const LocationScript location = {hero, openSpots, spotCount, openRows, rowCount};
    RunLocationTemplate(location, run);
}

// ================================================================ screen 38: the wizard's house

namespace wizard {

enum Entry : int {
    BOTTLES = 192,   // 2, 3: the first set being taken; 4: taken; 5, 6: a fresh set; 7: no more
    SCROLL = 193,    // 2: being taken; 3: taken; 4: read (on the hero)
    BLENDER = 194,   // 2: the button pressed; 3: purple liquid in it; 4: blending; 5: blended; 6, 7: taken
    HAND = 195,      // 2: bitten; 3: paralysed; 4, 5: the wand being taken; 6: taken
    HAT = 196,       // 2, 3: warned of the spell; 4: the crystal taken
    WIZARD = 197,    // 2, 3: the talk about the brother
};

constexpr int WIZARD_LABEL = 44, HERO_LABEL = 51;
constexpr int SCROLL_READ = 4;

// ---------------------------------------------------------------- mode 0

void AddBottles(std::initializer_list<uint32_t> first, uint32_t last) {
    for (uint32_t bottle : first) scriptHost.addInventoryItem(bottle);
    GiveItem(last);
}

// The first set: orange, pink, blue, grey; a fresh set takes every bottle
// and mixture out first and comes grey, orange, pink, blue.
void FirstSet(const ScriptRun& run) {
    SetState(run, BOTTLES, 4);
    RedrawLocation(run);
    AddBottles({ITEM_ORANGE_BOTTLE, ITEM_PINK_BOTTLE, ITEM_BLUE_BOTTLE}, ITEM_GREY_BOTTLE);
}

void FreshSet(const ScriptRun& run) {
    scriptHost.removeBottles();
    SetState(run, BOTTLES, 4);
    RedrawLocation(run);
    AddBottles({ITEM_GREY_BOTTLE, ITEM_ORANGE_BOTTLE, ITEM_PINK_BOTTLE}, ITEM_BLUE_BOTTLE);
}

// Look by the entry's value, Use by its range.
constexpr Reply BOTTLE_LOOKS[] = {
    LineBack(0, SHOWN_LONGER, 1, 1), Line(0, SHOWN_LONGER), NO_REPLY, NO_REPLY, Line(0, SHOWN_LONGER),
    NO_REPLY, NO_REPLY, Line(0, SHOWN_LONGER),
};
constexpr Step BOTTLE_USES[] = {
    Asks(0, 1, {1, {2, 3}, 2, {LineThen(4, SHOWN_LONG, 2), Line(5, SHOWN_SHORT)}}),   // four bottles float up
    Says(2, 2, LineThen(6, SHOWN_LONG, 3)),                                          // orange, pink, blue, grey
    Says(3, 3, Then(NO_REPLY, FirstSet)),
    Asks(4, 4, {7, {8, 3}, 2, {LineThen(9, SHOWN_LONG, 5), Line(5, SHOWN_SHORT)}}),   // the same four again
    Says(5, 5, LineThen(6, SHOWN_LONG, 6)),
    Says(6, 6, Then(NO_REPLY, FreshSet)),
    Says(7, 7, Line(10, SHOWN_MEDIUM)),   // no more bottles
};

constexpr Reply SCROLL_LOOKS[] = {LineBack(11, SHOWN_SHORT, 1, 1), Line(11, SHOWN_SHORT)};
constexpr Step SCROLL_USES[] = {
    Asks(0, 1, {12, {13, 14}, 2, {LineThen(15, SHOWN_LONG, 2), Line(16, SHOWN_MEDIUM)}}),
    HandsOver(2, 2, 3, ITEM_SCROLL),
};

constexpr Reply BLENDER_LOOKS[] = {
    LineBack(17, SHOWN_LONG, 1, 1), Line(17, SHOWN_LONG), NO_REPLY,
    Line(18, SHOWN_LONG),     // purple liquid, not yet blended
    NO_REPLY,
    Line(19, SHOWN_MEDIUM),   // blended
    NO_REPLY,
    Line(20, SHOWN_MEDIUM),   // the container taken
};
constexpr Step BLENDER_USES[] = {
    Asks(0, 1, {21, {22, 23}, 2, {WithSound(LineThen(24, SHOWN_LONG, 2), SOUND_BLENDER), Line(25, SHOWN_MEDIUM)}}),
    Says(2, 2, LineBack(26, SHOWN_SHORT, 1)),   // that achieved nothing
    Asks(3, 3, {27, {22, 23}, 2, {WithSound(LineThen(24, SHOWN_LONG, 4, 2), SOUND_BLENDER), Line(28, SHOWN_MEDIUM)}}),
    Says(4, 4, LineBack(29, SHOWN_SHORT, 5)),   // nicely blended
    Asks(5, 5, {27, {22, 23}, 2, {Line(30, SHOWN_MEDIUM), LineThen(31, SHOWN_MEDIUM, 6, 2)}}),
    HandsOver(6, 6, 7, ITEM_PARALYSIS_POTION),
    Says(7, 7, Line(32, SHOWN_SHORT)),
};

constexpr Reply HAND_LOOKS[] = {
    LineBack(33, SHOWN_LONG, 1, 1), Line(33, SHOWN_LONG), NO_REPLY, Line(34, SHOWN_LONG), NO_REPLY, NO_REPLY,
    Line(34, SHOWN_LONG),
};
constexpr Step HAND_USES[] = {
    // Pull, punch or bite.
    Asks(0, 1, {35, {36, 37, 38}, 3, {Line(39, SHOWN_MEDIUM), Line(40, SHOWN_LONG), LineThen(41, SHOWN_LONG, 2)}}),
    Says(2, 2, Hurting(LineBack(42, SHOWN_SHORT, 1))),   // the bite answered by the other hand's slap
    Says(3, 3, LineThen(43, SHOWN_LONG, 4, 1)),
    Says(4, 4, SpeakThen(WIZARD_LABEL, 45, SHOWN_LONG, 5, 1)),
    HandsOver(5, 5, 6, ITEM_WIZARD_WAND),
    Says(6, 6, Line(46, SHOWN_LONG)),
};

constexpr Reply HAT_LOOKS[] = {
    LineBack(47, SHOWN_LONG, 1, 1), Line(47, SHOWN_LONG), NO_REPLY, NO_REPLY, Line(48, SHOWN_MEDIUM),
};
constexpr Step HAT_USES[] = {
    Says(0, 1, LineThen(49, SHOWN_LONG, 2)),
    Says(2, 2, SpeakThen(WIZARD_LABEL, 50, SHOWN_LONG, 3)),   // whoever touches it becomes a worm
    Says(3, 3, SpeakBack(HERO_LABEL, 52, SHOWN_LONG, 1)),
    Says(4, 4, Line(53, SHOWN_MEDIUM)),
};

constexpr Reply WIZARD_LOOKS[] = {LineBack(54, SHOWN_MEDIUM, 1, 1), Line(54, SHOWN_MEDIUM)};
constexpr Step WIZARD_USES[] = {
    Asks(0, 1, {55, {56, 57, 58, 59}, 4,
                {SpeakThen(WIZARD_LABEL, 60, SHOWN_MEDIUM, 2), Speak(WIZARD_LABEL, 63, SHOWN_MEDIUM),
                 Speak(WIZARD_LABEL, 64, SHOWN_MEDIUM), Speak(WIZARD_LABEL, 65, SHOWN_LONG)}}),
    Says(2, 2, SpeakThen(HERO_LABEL, 61, SHOWN_MEDIUM, 3)),   // but the brother is king
    Says(3, 3, LineBack(62, SHOWN_SHORT, 1)),
};

// No hero on this screen; the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP},
    {2, Object<BOTTLES, BOTTLE_LOOKS, BOTTLE_USES>, 0},
    {3, Object<SCROLL, SCROLL_LOOKS, SCROLL_USES>, 0},
    {4, Object<BLENDER, BLENDER_LOOKS, BLENDER_USES>, 0},
    {5, Object<HAND, HAND_LOOKS, HAND_USES>, 0},
    {6, Object<HAT, HAT_LOOKS, HAT_USES>, 0},
    {7, Object<WIZARD, WIZARD_LOOKS, WIZARD_USES>, 0},
    {8, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

// Any other bottle or mixture: no potion without the recipe, and not the one
// the recipe wants.
void OtherBottleInTheBlender(const ScriptRun& run, int) {
    AnswerTheItemWith(run, Line(State(run, SCROLL) < SCROLL_READ ? 71 : 72, SHOWN_LONG));
}

constexpr SequenceLine PURPLE_LINES[] = {{HERO_LABEL, 73, SHOWN_LONG, 2}, {HERO_LABEL, 74, SHOWN_LONG, 2}};
constexpr SequenceLine POTION_LINES[] = {
    {PLAIN, 77, SHOWN_LONG, 1}, {PLAIN, 78, SHOWN_LONG, 1}, {WIZARD_LABEL, 79, SHOWN_LONG, 1}};
// After the question's second answer: the hat lifted, the crystal found and
// snatched.
constexpr SequenceLine HAT_LINES[] = {
    {PLAIN, 88, SHOWN_LONGER, 1}, {HERO_LABEL, 91, SHOWN_SHORT, 1}, {PLAIN, 92, SHOWN_LONG, 1}};

// The purple liquid stays in the blender, and the case gives no more bottles.
void PurpleInTheBlender(const ScriptRun& run) {
    SetState(run, BLENDER, 3);
    SetState(run, BOTTLES, 7);
    EndItemSequence(run);
}

// The sword stays with the hero; the shield screen's scene of chapter 9 puts
// the interaction back when it returns here.
void BlackCrystal(const ScriptRun& run) {
    SetState(run, HAT, 4);
    gameStatus.chapter = CHAPTER_BLACK_CRYSTAL;
    StoryJump(run, SCREEN_SHIELD);
}

// The hat lifted on the sword's tip: the first line of its sequence.
void LiftTheHat(const ScriptRun& run) { NextItemLine(run, HAT_LINES, static_cast<int>(std::size(HAT_LINES))); }

// Not on an old man, lift the hat, something hard under it.
constexpr Question SWORD_AT_THE_HAT = {
    83, {84, 85, 86}, 3, {Speak(HERO_LABEL, 87, SHOWN_LONG), Then(NO_REPLY, LiftTheHat), Line(89, SHOWN_LONG)}};

void SwordOnTheHat(const ScriptRun& run, int) {
    if (ItemStep() != 0)
        ItemSequence(run, HAT_LINES, BlackCrystal);
    else if (State(run, HAT) >= 4)
        AnswerTheItemWith(run, Line(90, SHOWN_MEDIUM));   // nothing else in the hat
    else
        AskAndReply(run, HAT, SWORD_AT_THE_HAT);
}

#define WIZARD_BOTTLE_ROWS(hotspot, act)                                                          \
    {hotspot, ITEM_ORANGE_BOTTLE, act}, {hotspot, ITEM_PINK_BOTTLE, act}, {hotspot, ITEM_BLUE_BOTTLE, act}, \
        {hotspot, ITEM_GREY_BOTTLE, act}, {hotspot, ITEM_RED_MIXTURE, act}, {hotspot, ITEM_BLUE_MIXTURE, act}

constexpr auto BOTTLE_ON_THE_WIZARD = AnswerWith<Speak(WIZARD_LABEL, 69, SHOWN_LONG)>;   // what could that do to him?
constexpr auto WAND_ON_THE_WIZARD = AnswerWith<Speak(WIZARD_LABEL, 81, SHOWN_LONG)>;     // his own wand cannot harm him
constexpr auto SWORD_ON_THE_WIZARD = AnswerWith<Speak(WIZARD_LABEL, 82, SHOWN_LONG)>;    // keep the sword away

constexpr LocationItemRow ITEM_ROWS[] = {
    {7, ITEM_SHIELD, AnswerWith<Speak(WIZARD_LABEL, 68, SHOWN_LONG)>},   // so the shield was found
    // Any bottle or mixture on the wizard, his hand or his hat.
    WIZARD_BOTTLE_ROWS(7, BOTTLE_ON_THE_WIZARD),
    {7, ITEM_PURPLE_MIXTURE, BOTTLE_ON_THE_WIZARD},
    {7, ITEM_BLACK_MIXTURE, BOTTLE_ON_THE_WIZARD},
    WIZARD_BOTTLE_ROWS(5, BOTTLE_ON_THE_WIZARD),
    {5, ITEM_PURPLE_MIXTURE, BOTTLE_ON_THE_WIZARD},
    {5, ITEM_BLACK_MIXTURE, BOTTLE_ON_THE_WIZARD},
    WIZARD_BOTTLE_ROWS(6, BOTTLE_ON_THE_WIZARD),
    {6, ITEM_PURPLE_MIXTURE, BOTTLE_ON_THE_WIZARD},
    {6, ITEM_BLACK_MIXTURE, BOTTLE_ON_THE_WIZARD},
    {7, ITEM_SCROLL, AnswerWith<Speak(WIZARD_LABEL, 70, SHOWN_LONG)>},   // he knows it by heart
    // Every bottle but the purple mixture in the blender.
    WIZARD_BOTTLE_ROWS(4, OtherBottleInTheBlender),
    {4, ITEM_BLACK_MIXTURE, OtherBottleInTheBlender},
    {4, ITEM_PURPLE_MIXTURE, ItemLines<PURPLE_LINES, PurpleInTheBlender>},
    {7, ITEM_PARALYSIS_POTION, AnswerWith<Line(75, SHOWN_LONG)>},     // only the wand is wanted
    {6, ITEM_PARALYSIS_POTION, AnswerWith<Line(76, SHOWN_MEDIUM)>},   // not for washing his hair
    {5, ITEM_PARALYSIS_POTION, ItemLines<POTION_LINES, Sets<HAND, 3>>},
    {5, ITEM_WIZARD_WAND, AnswerWith<Line(80, SHOWN_MEDIUM)>},        // he will not give it back
    {5, ITEM_WIZARD_WAND, WAND_ON_THE_WIZARD},
    {7, ITEM_WIZARD_WAND, WAND_ON_THE_WIZARD},
    {5, ITEM_SWORD, SWORD_ON_THE_WIZARD},
    {5, ITEM_SHARP_SWORD, SWORD_ON_THE_WIZARD},
    {7, ITEM_SWORD, SWORD_ON_THE_WIZARD},
    {7, ITEM_SHARP_SWORD, SWORD_ON_THE_WIZARD},
    {6, ITEM_SWORD, SwordOnTheHat},
    {6, ITEM_SHARP_SWORD, SwordOnTheHat},
};

#undef WIZARD_BOTTLE_ROWS

// No hero: the item-on-the-hero step is never reached here.
constexpr LocationScript SCRIPT = Location(nullptr, HOTSPOTS, ITEM_ROWS);

}  // namespace wizard

// ================================================================ screen 39: the palace garden

namespace garden {

enum Entry : int {
    SWORD_HELD = 207,     // 1: pulled from the rock; 2: sharpened (town entrance)
    BEETROOTS = 209,      // 2: the ripe one pulled; 3: taken
    RABBIT = 210,         // 3: asked for a carrot; 4: told of the map; 6: both
    SOIL = 211,           // 2: the flower pot filled
    SWORD = 212,          // 0: the frog; 1: the sword; 2: looked at; 3: greased; 4: moved; 5, 6: pulled; 7: taken
    ROCK = 213,           // 2: the sword's hole is left
    PATCH = 214,
    MAZE_KNOWN = 217,     // 1: the maze map read
    SELLER_OFFER = 203,   // palace outside: 4, the rabbit sent the hero for the map
    TOURIST_SEEDS = 204,  // palace outside: 2, the rabbit wants a carrot
};

constexpr int RABBIT_LABEL = 14, HERO_LABEL = 43;

bool MazeKnown(const ScriptRun& run) { return State(run, MAZE_KNOWN) > 0; }
bool SwordInTheRock(const ScriptRun& run) { return State(run, SWORD) >= 1 && State(run, SWORD) <= 6; }
bool SwordAppeared(const ScriptRun& run) { return State(run, SWORD) > 0; }

// ---------------------------------------------------------------- mode 0

// Look by the entry's value, Use by its range.
constexpr Reply BEETROOT_LOOKS[] = {
    LineBack(3, SHOWN_MEDIUM, 1, 1), Line(3, SHOWN_MEDIUM), NO_REPLY, Line(3, SHOWN_MEDIUM),
};
constexpr Step BEETROOT_USES[] = {
    // The left one, the right one, a fit of rage.
    Asks(0, 1, {4, {5, 6, 7}, 3, {Line(8, SHOWN_MEDIUM), LineThen(9, SHOWN_MEDIUM, 2, 1), Line(10, SHOWN_LONG)}}),
    HandsOver(2, 2, 3, ITEM_BEETROOT),
    Asks(3, 3, {4, {5, 7}, 2, {Line(8, SHOWN_MEDIUM), Line(10, SHOWN_LONG)}}),
};

// The rabbit's answers: why no carrots (then: plant one), his house, the map
// of the maze, his famous cousin.
constexpr Reply NoCarrots(int next) { return SpeakThen(RABBIT_LABEL, 15, SHOWN_LONG, next, 1); }
constexpr Reply HIS_HOUSE = Speak(RABBIT_LABEL, 18, SHOWN_LONG);
constexpr Reply TheMap(int next) {
    return AlsoSetting(SpeakBack(RABBIT_LABEL, 20, SHOWN_LONGER, next, 1), SELLER_OFFER, 4);
}
constexpr Reply HIS_COUSIN = Speak(RABBIT_LABEL, 22, SHOWN_LONG);
constexpr Reply PlantOne(int next) {
    return AlsoSetting(SpeakBack(RABBIT_LABEL, 16, SHOWN_MEDIUM, next), TOURIST_SEEDS, 2);
}

constexpr Reply RABBIT_LOOKS[] = {
    LineBack(11, SHOWN_MEDIUM, 1, 1), Line(11, SHOWN_MEDIUM), NO_REPLY, Line(11, SHOWN_MEDIUM), Line(11, SHOWN_MEDIUM),
    NO_REPLY, Line(11, SHOWN_MEDIUM),
};
constexpr Step RABBIT_USES[] = {
    Asks(0, 1, {12, {13, 17, 19, 21}, 4, {NoCarrots(2), HIS_HOUSE, TheMap(4), HIS_COUSIN}}),
    Says(2, 2, PlantOne(3)),
    Asks(3, 3, {12, {17, 19, 21}, 3, {HIS_HOUSE, TheMap(6), HIS_COUSIN}}),
    Asks(4, 4, {12, {13, 17, 21}, 3, {NoCarrots(5), HIS_HOUSE, HIS_COUSIN}}),
    Says(5, 5, PlantOne(6)),
    Asks(6, 6, {12, {17, 21}, 2, {HIS_HOUSE, HIS_COUSIN}}),
};

constexpr Reply SOIL_LOOKS[] = {LineBack(23, SHOWN_SHORT, 1, 1), Line(23, SHOWN_SHORT), Line(24, SHOWN_SHORT)};
constexpr Step SOIL_USES[] = {
    Says(0, 1, Line(25, SHOWN_MEDIUM)),   // carry soil in a pocket?
    Says(2, 2, Line(26, SHOWN_SHORT)),    // no more soil needed
};

// Taken: the sword leaves a hole in the rock.
void SwordTaken(const ScriptRun& run) {
    SetState(run, ROCK, 2);
    SetState(run, SWORD_HELD, 1);
    HandOver(run, SWORD, 7, ITEM_SWORD);
}

constexpr Reply SWORD_LOOKS[] = {
    NO_REPLY, LineBack(27, SHOWN_MEDIUM, 2, 1), Line(27, SHOWN_MEDIUM), Line(28, SHOWN_LONG), Line(28, SHOWN_LONG),
};
// The straining sound on every pull.
constexpr Step SWORD_USES[] = {
    Says(1, 2, WithSound(Line(29, SHOWN_LONG), SOUND_STRAIN)),                 // it will not come out
    Says(3, 3, WithSound(LineBack(30, SHOWN_LONG, 4, 1), SOUND_STRAIN)),       // it barely moves
    Says(4, 4, WithSound(LineThen(31, SHOWN_MEDIUM, 5, 1), SOUND_STRAIN)),     // it comes out
    Says(5, 5, LineThen(32, SHOWN_LONG, 6, 1)),
    Says(6, 6, Then(NO_REPLY, SwordTaken)),
};

constexpr Reply ROCK_LOOKS[] = {LineBack(33, SHOWN_MEDIUM, 1, 1), Line(33, SHOWN_MEDIUM), Line(34, SHOWN_LONG)};
constexpr Step ROCK_USES[] = {
    Says(0, 1, Line(35, SHOWN_LONG)),     // it would not fit in a pocket
    Says(2, 2, Line(36, SHOWN_MEDIUM)),   // leave the hole alone
};

constexpr Reply PATCH_LOOKS[] = {LineBack(37, SHOWN_LONG, 1, 1), Line(37, SHOWN_LONG)};
constexpr Step PATCH_USES[] = {
    Asks(0, 1, {38, {39, 40, 41, 42}, 4,
                {Speak(HERO_LABEL, 44, SHOWN_LONG), Line(45, SHOWN_LONG), Line(46, SHOWN_LONG), Line(47, SHOWN_LONG)}}),
};

// The hero, then 1, the way through the maze once it is known, 2 to 10 (the
// sword only while it is in the rock).
constexpr GatedHotspot HOTSPOTS[] = {
    {{1, nullptr, SCREEN_KINGDOM_MAP}, nullptr},
    {{11, nullptr, SCREEN_TOOL_SHED}, MazeKnown},
    {{2, Plain, 0}, nullptr},
    {{3, Object<BEETROOTS, BEETROOT_LOOKS, BEETROOT_USES>, 0}, nullptr},
    {{4, Object<RABBIT, RABBIT_LOOKS, RABBIT_USES>, 0}, nullptr},
    {{5, Object<SOIL, SOIL_LOOKS, SOIL_USES>, 0}, nullptr},
    {{6, Object<SWORD, SWORD_LOOKS, SWORD_USES>, 0}, SwordInTheRock},
    {{7, Object<ROCK, ROCK_LOOKS, ROCK_USES>, 0}, nullptr},
    {{8, Object<PATCH, PATCH_LOOKS, PATCH_USES>, 0}, nullptr},
    {{9, Plain, 0}, nullptr},
    {{10, Plain, 0}, nullptr},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine SOIL_LINES[] = {{PLAIN, 55, SHOWN_MEDIUM, 1}};
constexpr SequenceLine MAP_LINES[] = {{PLAIN, 59, SHOWN_MEDIUM, 1}, {PLAIN, 60, SHOWN_LONGER, 1}};
constexpr SequenceLine FROG_LINES[] = {
    {PLAIN, 61, SHOWN_LONG, 1}, {PLAIN, 62, SHOWN_SHORT, 1}, {PLAIN, 63, SHOWN_MEDIUM, 1}};
constexpr SequenceLine GREASE_LINES[] = {{PLAIN, 65, SHOWN_LONG, 1}, {PLAIN, 66, SHOWN_LONG, 1}};
constexpr SequenceLine CARROT_LINES[] = {
    {RABBIT_LABEL, 69, SHOWN_LONG, 1}, {HERO_LABEL, 70, SHOWN_LONG, 1}, {RABBIT_LABEL, 71, SHOWN_LONGEST, 1}};

// The magic words come with the frog's spell.
void WandOnTheFrog(const ScriptRun& run, int) {
    if (ItemStep() == 1) scriptHost.playSound(SOUND_SPELL_FROG);
    ItemSequence(run, FROG_LINES, Sets<SWORD, 1>);
}

// Bring it back full of carrots.
constexpr auto POT_FOR_THE_RABBIT = AnswerWith<Speak(RABBIT_LABEL, 53, SHOWN_MEDIUM)>;

constexpr GatedItemRow ITEM_ROWS[] = {
    {{4, ITEM_BEETROOT, AnswerWith<Speak(RABBIT_LABEL, 52, SHOWN_MEDIUM)>}, nullptr},   // a carrot, not a beetroot
    {{4, ITEM_FLOWER_POT, POT_FOR_THE_RABBIT}, nullptr},
    {{4, ITEM_POT_WITH_SOIL, POT_FOR_THE_RABBIT}, nullptr},
    {{4, ITEM_POT_WITH_PESTICIDE, POT_FOR_THE_RABBIT}, nullptr},
    {{4, ITEM_POT_WITH_SEEDS, POT_FOR_THE_RABBIT}, nullptr},
    {{5, ITEM_EMPTY_CAN, AnswerWith<Line(54, SHOWN_MEDIUM)>}, nullptr},   // the can is too small
    {{5, ITEM_FLOWER_POT, ItemLines<SOIL_LINES, Sets<SOIL, 2, ITEM_POT_WITH_SOIL>>}, nullptr},
    {{5, ITEM_POT_WITH_SOIL, AnswerWith<Line(56, SHOWN_SHORT)>}, nullptr},   // no more soil needed
    {{4, ITEM_WIZARD_WAND, AnswerWith<Speak(RABBIT_LABEL, 57, SHOWN_LONG)>}, nullptr},   // a hat trick needs a hat
    {{8, ITEM_WIZARD_WAND, AnswerWith<Line(58, SHOWN_MEDIUM)>}, nullptr},   // the wand does nothing here
    {{10, ITEM_MAZE_MAP, ItemLines<MAP_LINES, Sets<MAZE_KNOWN, 1>>}, nullptr},
    {{7, ITEM_WIZARD_WAND, WandOnTheFrog}, nullptr},
    {{6, ITEM_EMPTY_OILCAN, AnswerWith<Line(64, SHOWN_MEDIUM)>}, SwordAppeared},   // the oilcan is empty
    {{6, ITEM_FULL_OILCAN, ItemLines<GREASE_LINES, Sets<SWORD, 3>>}, SwordAppeared},
    {{5, ITEM_CARROT_SEEDS, AnswerWith<Line(67, SHOWN_LONG)>}, nullptr},     // they would grow next year
    {{5, ITEM_PESTICIDE_POT, AnswerWith<Line(68, SHOWN_MEDIUM)>}, nullptr},  // not there
    {{4, ITEM_POT_OF_CARROTS, ItemLines<CARROT_LINES, TradedFor<ITEM_CAN_OPENER>>}, nullptr},
};

}  // namespace garden

// ================================================================ screen 40: the tool shed

namespace shed {

enum Entry : int {
    SUNNY_SPOT = 218,   // 1: looked at, or the carrots taken; 2: carrots growing; 3: ready
    OILCAN = 219,       // 2: being taken; 3: taken
    FLOWER_POTS = 220,  // 2: the front pot being taken; 3: taken
    HATCH = 221,        // 2: opened; 3, 4: the potion being taken; 5: taken
    CERAMIC_POTS = 222, // 2: the hero drank; 3: the blue pot being taken; 4: taken
    SEEDS = 223,        // 2, 3: the carrot seeds being found; 4: taken
    RABBIT = 210,       // garden: 3 or 6, he wants a carrot
    TOURIST_SEEDS = 204, // palace outside: 4, the tourist told what carrot seeds look like
};

constexpr int HERO_LABEL = 35;

// ---------------------------------------------------------------- mode 0

// Look by the entry's value, Use by its range. Taking the grown carrots
// leaves the spot as looked at.
constexpr Reply SUN_LOOKS[] = {LineBack(1, SHOWN_MEDIUM, 1, 1), Line(1, SHOWN_MEDIUM), Line(2, SHOWN_MEDIUM)};
constexpr Step SUN_USES[] = {
    Says(0, 1, Line(3, SHOWN_MEDIUM)),            // light cannot be grabbed
    Says(2, 2, LineThen(4, SHOWN_LONG, 3, 1)),    // the carrots are ready
    HandsOver(3, 3, 1, ITEM_POT_OF_CARROTS),
};

constexpr Reply OILCAN_LOOKS[] = {LineBack(5, SHOWN_SHORT, 1, 1), Line(5, SHOWN_SHORT)};
constexpr Step OILCAN_USES[] = {
    Says(0, 1, LineThen(6, SHOWN_MEDIUM, 2, 2)),
    HandsOver(2, 2, 3, ITEM_EMPTY_OILCAN),
};

constexpr Reply FLOWER_POT_LOOKS[] = {LineBack(7, SHOWN_SHORT, 1, 1), Line(7, SHOWN_SHORT), NO_REPLY,
                                      Line(7, SHOWN_SHORT)};
constexpr Step FLOWER_POT_USES[] = {
    // The one at the back, the cracked one, the front one.
    Asks(0, 1, {8, {9, 10, 11}, 3, {Line(12, SHOWN_MEDIUM), Line(13, SHOWN_LONG), LineThen(14, SHOWN_LONG, 2, 2)}}),
    HandsOver(2, 2, 3, ITEM_FLOWER_POT),
    Asks(3, 3, {8, {9, 10}, 2, {Line(12, SHOWN_MEDIUM), Line(13, SHOWN_LONG)}}),
};

constexpr Reply HATCH_LOOKS[] = {
    LineBack(15, SHOWN_LONG, 1, 1), Line(15, SHOWN_LONG), Line(16, SHOWN_LONG), NO_REPLY, NO_REPLY,
    Line(17, SHOWN_MEDIUM),
};
constexpr Step HATCH_USES[] = {
    // Pull a corner, kick it, jump on it.
    Asks(0, 1, {18, {19, 20, 21}, 3, {Line(22, SHOWN_LONG), Line(23, SHOWN_LONG), Line(24, SHOWN_LONG)}}),
    Says(2, 2, LineThen(25, SHOWN_LONG, 3, 1)),   // the potion taken out
    Says(3, 3, LineThen(26, SHOWN_LONG, 4, 1)),   // its label
    HandsOver(4, 4, 5, ITEM_IMMOBILITY_POTION),
    Says(5, 5, Line(27, SHOWN_MEDIUM)),
};

// No other value is ever written: Use has no stock remark for one.
void Hatch(const ScriptRun& run, int) {
    if (Looking())
        LookBy(run, HATCH, HATCH_LOOKS);
    else
        Act(run, HATCH, HATCH_USES);
}

constexpr Reply CERAMIC_LOOKS[] = {LineBack(28, SHOWN_LONGER, 1, 1), Line(28, SHOWN_LONGER), NO_REPLY, NO_REPLY,
                                   Line(29, SHOWN_MEDIUM)};
constexpr Step CERAMIC_USES[] = {
    // Smell, taste, take the blue one, take the empty ones.
    Asks(0, 1, {30, {31, 32, 33, 34}, 4,
                {Speak(HERO_LABEL, 36, SHOWN_LONGER), LineThen(37, SHOWN_SHORT, 2), LineThen(39, SHOWN_LONG, 3, 2),
                 Line(40, SHOWN_LONG)}}),
    Says(2, 2, Hurting(SpeakBack(HERO_LABEL, 38, SHOWN_LONGER, 1))),   // a sip of the blue liquid: poison
    HandsOver(3, 3, 4, ITEM_PESTICIDE_POT),
    Says(4, 4, Line(41, SHOWN_SHORT)),
};

constexpr Reply SEED_LOOKS[] = {LineBack(42, SHOWN_LONG, 1, 1), Line(42, SHOWN_LONG), NO_REPLY, NO_REPLY,
                                Line(42, SHOWN_LONG)};
constexpr Step SEED_USES[] = {
    Says(2, 2, LineThen(46, SHOWN_LONG, 3, 1)),   // carrot seeds found
    HandsOver(3, 3, 4, ITEM_CARROT_SEEDS),
    Says(4, 4, Line(47, SHOWN_SHORT)),
};

// Before the seeds are found they answer by what the hero has learnt:
// nothing yet, that carrot seeds are wanted, or what they look like.
constexpr Reply SEED_SEARCH[] = {
    Line(45, SHOWN_LONG),               // which seed does he want?
    Line(44, SHOWN_LONGER),             // but what do carrot seeds look like?
    LineThen(43, SHOWN_LONG, 2, 1),     // brown seeds with white stripes
};

int WhatTheHeroKnows(const ScriptRun& run) {
    if (!OneOf(State(run, RABBIT), 3, 6)) return 0;
    return State(run, TOURIST_SEEDS) != 4 ? 1 : 2;
}

void Seeds(const ScriptRun& run, int hotspot) {
    if (!Looking() && OneOf(State(run, SEEDS), 0, 1))
        Say(run, SEEDS, SEED_SEARCH[WhatTheHeroKnows(run)]);
    else
        Object<SEEDS, SEED_LOOKS, SEED_USES>(run, hotspot);
}

// The hero, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_PALACE_GARDEN},
    {2, Object<SUNNY_SPOT, SUN_LOOKS, SUN_USES>, 0},
    {3, Object<OILCAN, OILCAN_LOOKS, OILCAN_USES>, 0},
    {4, Object<FLOWER_POTS, FLOWER_POT_LOOKS, FLOWER_POT_USES>, 0},
    {5, Hatch, 0},
    {6, Object<CERAMIC_POTS, CERAMIC_LOOKS, CERAMIC_USES>, 0},
    {7, Seeds, 0},
    {8, Plain, 0},
    {9, Plain, 0},
    {10, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

constexpr SequenceLine GROWING_LINES[] = {{PLAIN, 58, SHOWN_LONG, 1}, {PLAIN, 59, SHOWN_LONG, 1}};
constexpr SequenceLine OPENER_LINES[] = {{PLAIN, 60, SHOWN_LONG, 1}, {PLAIN, 61, SHOWN_LONG, 1}};

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_FLOWER_POT, AnswerWith<Line(54, SHOWN_MEDIUM)>},       // why put an empty pot in the sun?
    {2, ITEM_CARROT_SEEDS, AnswerWith<Line(55, SHOWN_SHORT)>},      // seeds need soil
    {2, ITEM_POT_WITH_SOIL, AnswerWith<Line(56, SHOWN_LONG)>},      // nothing planted yet
    {2, ITEM_POT_WITH_SEEDS, AnswerWith<Line(57, SHOWN_LONGER)>},   // it needs a pesticide first
    {2, ITEM_POT_WITH_PESTICIDE, ItemLines<GROWING_LINES, Sets<SUNNY_SPOT, 2>>},
    {5, ITEM_CAN_OPENER, ItemLines<OPENER_LINES, Sets<HATCH, 2>>},
};

constexpr LocationScript SCRIPT = Location(UsualHero<SHOWN_MEDIUM>, HOTSPOTS, ITEM_ROWS);

}  // namespace shed

}  // namespace

void WizardHouseScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(wizard::SCRIPT, RunOf(screen, arg, window, dc));
}

void PalaceGardenScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunGatedLocation(RunOf(screen, arg, window, dc), UsualHero<SHOWN_SHORT>, garden::HOTSPOTS, garden::ITEM_ROWS);
}

void ToolShedScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(shed::SCRIPT, RunOf(screen, arg, window, dc));
}
