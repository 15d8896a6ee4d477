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
// Most rows are one line and a change of the object's entry; they are kept
// as tables of replies by the entry's value. The hotspot rectangles and the
// player starts come from content/hotspots.h through EnterScreen; the
// picture layers are in engine/screen_picture_table.cpp.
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
using steps::LookOnce;
using steps::NothingWithTheItem;
using steps::PlainObject;
using steps::RunOf;
using steps::SetState;
using steps::State;
using steps::TryPlainObject;
using steps::WithSound;
using steps::AlsoSetting;

bool UpToOne(int value) { return value == 0 || value == 1; }

// A question asked while the entry has a given value.
struct StateQuestion {
    int16_t state;
    Question question;
};

template <int N>
bool AskByState(const ScriptRun& run, int entry, const StateQuestion (&rows)[N]) {
    const int16_t state = State(run, entry);
    for (const StateQuestion& row : rows) {
        if (row.state == state) {
            AskAndReply(run, entry, row.question);
            return true;
        }
    }
    return false;
}

// For an object without replies or without a question: no entry holds -1.
constexpr StateReply NO_REPLIES[] = {{KEEP, Line(0, 0)}};
constexpr StateQuestion NO_QUESTIONS[] = {{KEEP, {0, {0, 0}, 2, {Line(0, 0), Line(0, 0)}}}};

// The first-look pattern, else a reply by the entry's value, else the
// nothing-there remark.
template <int N>
void LookAt(const ScriptRun& run, int entry, int slot, int time, const StateReply (&looks)[N]) {
    if (!FirstLook(run, entry, slot, time) && !ReplyByState(run, entry, looks)) ShowRemark(run, REMARK_NOTHING_THERE);
}

// An object that is only looked at and tried: the first look scores, and Use
// answers with one line while the object is untouched.
constexpr PlainObject PLAIN_OBJECTS[] = {
    {SCREEN_WIZARD_HOUSE, 8, 198, 66, SHOWN_LONG, 67, SHOWN_LONG},    // desk in the background
    {SCREEN_PALACE_GARDEN, 2, 208, 1, SHOWN_LONG, 2, SHOWN_SHORT},     // shady tree
    {SCREEN_PALACE_GARDEN, 9, 215, 48, SHOWN_LONG, 49, SHOWN_LONG},   // house beyond the maze
    {SCREEN_PALACE_GARDEN, 10, 216, 50, SHOWN_MEDIUM, 51, SHOWN_LONG},  // maze
    {SCREEN_TOOL_SHED, 8, 224, 48, SHOWN_LONG, 49, SHOWN_MEDIUM},       // bear's head
    {SCREEN_TOOL_SHED, 9, 225, 50, SHOWN_LONGER, 51, SHOWN_LONG},       // tools on the wall
    {SCREEN_TOOL_SHED, 10, 226, 52, SHOWN_LONGER, 53, SHOWN_LONG},      // rake and strange tools
};

void Plain(const ScriptRun& run, int hotspot) {
    TryPlainObject(run, hotspot, PLAIN_OBJECTS, static_cast<int>(std::size(PLAIN_OBJECTS)));
}

// An object looked at with the first-look pattern and replies by state, and
// used with a question while untouched (when it has one) and replies by
// state; any other value gets the stock remarks.
template <int L, int Q, int U>
void Object(const ScriptRun& run, int entry, int lookSlot, int lookTime, const StateReply (&looks)[L],
            const StateQuestion (&questions)[Q], const StateReply (&uses)[U]) {
    if (Looking())
        LookAt(run, entry, lookSlot, lookTime, looks);
    else if (!AskByState(run, entry, questions) && !ReplyByState(run, entry, uses))
        ShowRemark(run, REMARK_USELESS_ACTION);
}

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

constexpr StateReply BOTTLE_LOOKS[] = {{4, Line(0, SHOWN_LONGER)}, {7, Line(0, SHOWN_LONGER)}};
constexpr StateQuestion BOTTLE_QUESTIONS[] = {
    {0, {1, {2, 3}, 2, {LineThen(4, SHOWN_LONG, 2), Line(5, SHOWN_SHORT)}}},
    {1, {1, {2, 3}, 2, {LineThen(4, SHOWN_LONG, 2), Line(5, SHOWN_SHORT)}}},
    {4, {7, {8, 3}, 2, {LineThen(9, SHOWN_LONG, 5), Line(5, SHOWN_SHORT)}}},
};
constexpr StateReply BOTTLE_USES[] = {{2, LineThen(6, SHOWN_LONG, 3)}, {5, LineThen(6, SHOWN_LONG, 6)}, {7, Line(10, SHOWN_MEDIUM)}};

void Bottles(const ScriptRun& run, int) {
    const int16_t state = State(run, BOTTLES);
    if (!Looking() && state == 3)
        FirstSet(run);
    else if (!Looking() && state == 6)
        FreshSet(run);
    else
        Object(run, BOTTLES, 0, 7, BOTTLE_LOOKS, BOTTLE_QUESTIONS, BOTTLE_USES);
}

constexpr StateQuestion SCROLL_QUESTIONS[] = {
    {0, {12, {13, 14}, 2, {LineThen(15, SHOWN_LONG, 2), Line(16, SHOWN_MEDIUM)}}},
    {1, {12, {13, 14}, 2, {LineThen(15, SHOWN_LONG, 2), Line(16, SHOWN_MEDIUM)}}},
};

void Scroll(const ScriptRun& run, int) {
    if (!Looking() && State(run, SCROLL) == 2)
        HandOver(run, SCROLL, 3, ITEM_SCROLL);
    else
        Object(run, SCROLL, 11, 4, NO_REPLIES, SCROLL_QUESTIONS, NO_REPLIES);
}

constexpr StateReply BLENDER_LOOKS[] = {{3, Line(18, SHOWN_LONG)}, {5, Line(19, SHOWN_MEDIUM)}, {7, Line(20, SHOWN_MEDIUM)}};
constexpr StateQuestion BLENDER_QUESTIONS[] = {
    {0, {21, {22, 23}, 2, {WithSound(LineThen(24, SHOWN_LONG, 2), SOUND_BLENDER), Line(25, SHOWN_MEDIUM)}}},
    {1, {21, {22, 23}, 2, {WithSound(LineThen(24, SHOWN_LONG, 2), SOUND_BLENDER), Line(25, SHOWN_MEDIUM)}}},
    {3, {27, {22, 23}, 2, {WithSound(LineThen(24, SHOWN_LONG, 4, 2), SOUND_BLENDER), Line(28, SHOWN_MEDIUM)}}},
    {5, {27, {22, 23}, 2, {Line(30, SHOWN_MEDIUM), LineThen(31, SHOWN_MEDIUM, 6, 2)}}},
};
constexpr StateReply BLENDER_USES[] = {{2, LineBack(26, SHOWN_SHORT, 1)}, {4, LineBack(29, SHOWN_SHORT, 5)}, {7, Line(32, SHOWN_SHORT)}};

void Blender(const ScriptRun& run, int) {
    if (!Looking() && State(run, BLENDER) == 6)
        HandOver(run, BLENDER, 7, ITEM_PARALYSIS_POTION);
    else
        Object(run, BLENDER, 17, 6, BLENDER_LOOKS, BLENDER_QUESTIONS, BLENDER_USES);
}

constexpr StateReply HAND_LOOKS[] = {{3, Line(34, SHOWN_LONG)}, {6, Line(34, SHOWN_LONG)}};
constexpr StateQuestion HAND_QUESTIONS[] = {
    {0, {35, {36, 37, 38}, 3, {Line(39, SHOWN_MEDIUM), Line(40, SHOWN_LONG), LineThen(41, SHOWN_LONG, 2)}}},
    {1, {35, {36, 37, 38}, 3, {Line(39, SHOWN_MEDIUM), Line(40, SHOWN_LONG), LineThen(41, SHOWN_LONG, 2)}}},
};
constexpr StateReply HAND_USES[] = {
    {3, LineThen(43, SHOWN_LONG, 4, 1)}, {4, SpeakThen(WIZARD_LABEL, 45, SHOWN_LONG, 5, 1)}, {6, Line(46, SHOWN_LONG)}};

// The bite is answered by the other hand's slap.
void Hand(const ScriptRun& run, int) {
    const int16_t state = State(run, HAND);
    if (!Looking() && state == 2) {
        SetState(run, HAND, 1);
        DamageWithLine(run, 42, SHOWN_SHORT);
    } else if (!Looking() && state == 5) {
        HandOver(run, HAND, 6, ITEM_WIZARD_WAND);
    } else {
        Object(run, HAND, 33, 6, HAND_LOOKS, HAND_QUESTIONS, HAND_USES);
    }
}

constexpr StateReply HAT_LOOKS[] = {{4, Line(48, SHOWN_MEDIUM)}};
constexpr StateReply HAT_USES[] = {
    {0, LineThen(49, SHOWN_LONG, 2)},
    {1, LineThen(49, SHOWN_LONG, 2)},
    {2, SpeakThen(WIZARD_LABEL, 50, SHOWN_LONG, 3)},
    {3, SpeakBack(HERO_LABEL, 52, SHOWN_LONG, 1)},
    {4, Line(53, SHOWN_MEDIUM)},
};

void Hat(const ScriptRun& run, int) { Object(run, HAT, 47, 6, HAT_LOOKS, NO_QUESTIONS, HAT_USES); }

constexpr Question WIZARD_QUESTION = {
    55,
    {56, 57, 58, 59},
    4,
    {SpeakThen(WIZARD_LABEL, 60, SHOWN_MEDIUM, 2), Speak(WIZARD_LABEL, 63, SHOWN_MEDIUM), Speak(WIZARD_LABEL, 64, SHOWN_MEDIUM),
     Speak(WIZARD_LABEL, 65, SHOWN_LONG)},
};
constexpr StateQuestion WIZARD_QUESTIONS[] = {{0, WIZARD_QUESTION}, {1, WIZARD_QUESTION}};
constexpr StateReply WIZARD_USES[] = {{2, SpeakThen(HERO_LABEL, 61, SHOWN_MEDIUM, 3)}, {3, LineBack(62, SHOWN_SHORT, 1)}};

void Wizard(const ScriptRun& run, int) { Object(run, WIZARD, 54, 5, NO_REPLIES, WIZARD_QUESTIONS, WIZARD_USES); }

// No hero on this screen; the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_KINGDOM_MAP}, {2, Bottles, 0}, {3, Scroll, 0}, {4, Blender, 0},
    {5, Hand, 0},  {6, Hat, 0},  {7, Wizard, 0},  {8, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

void ShieldForTheWizard(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WIZARD_LABEL, 68, SHOWN_LONG); }
void BottleOnTheWizard(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WIZARD_LABEL, 69, SHOWN_LONG); }
void ScrollForTheWizard(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WIZARD_LABEL, 70, SHOWN_LONG); }
void PotionOnTheWizard(const ScriptRun& run, int) { AnswerTheItem(run, 75, SHOWN_LONG); }
void PotionOnTheHat(const ScriptRun& run, int) { AnswerTheItem(run, 76, SHOWN_MEDIUM); }
void WandBackToTheHand(const ScriptRun& run, int) { AnswerTheItem(run, 80, SHOWN_MEDIUM); }
void WandOnTheWizard(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WIZARD_LABEL, 81, SHOWN_LONG); }
void SwordOnTheWizard(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, WIZARD_LABEL, 82, SHOWN_LONG); }

// Any other bottle or mixture: no potion without the recipe, and not the one
// the recipe wants.
void OtherBottleInTheBlender(const ScriptRun& run, int) {
    AnswerTheItem(run, State(run, SCROLL) < SCROLL_READ ? 71 : 72, SHOWN_LONG);
}

constexpr SequenceLine PURPLE_LINES[] = {{HERO_LABEL, 73, SHOWN_LONG, 2}, {HERO_LABEL, 74, SHOWN_LONG, 2}};
constexpr SequenceLine POTION_LINES[] = {{-1, 77, SHOWN_LONG, 1}, {-1, 78, SHOWN_LONG, 1}, {WIZARD_LABEL, 79, SHOWN_LONG, 1}};
// After the question's second answer: the hat lifted, the crystal found and
// snatched.
constexpr SequenceLine HAT_LINES[] = {{-1, 88, SHOWN_LONGER, 1}, {HERO_LABEL, 91, SHOWN_SHORT, 1}, {-1, 92, SHOWN_LONG, 1}};

// The purple liquid stays in the blender, and the case gives no more bottles.
void PurpleInTheBlender(const ScriptRun& run) {
    SetState(run, BLENDER, 3);
    SetState(run, BOTTLES, 7);
    EndItemSequence(run);
}

void HandParalysed(const ScriptRun& run) {
    SetState(run, HAND, 3);
    EndItemSequence(run);
}

// The sword stays with the hero; the shield screen's scene of chapter 9 puts
// the interaction back when it returns here.
void BlackCrystal(const ScriptRun& run) {
    SetState(run, HAT, 4);
    gameStatus.chapter = CHAPTER_BLACK_CRYSTAL;
    StoryJump(run, SCREEN_SHIELD);
}

void PurpleMixtureInTheBlender(const ScriptRun& run, int) { ItemSequence(run, PURPLE_LINES, PurpleInTheBlender); }
void PotionOnTheHand(const ScriptRun& run, int) { ItemSequence(run, POTION_LINES, HandParalysed); }

void SwordOnTheHat(const ScriptRun& run, int) {
    if (ItemStep() != 0) {
        ItemSequence(run, HAT_LINES, BlackCrystal);
    } else if (State(run, HAT) >= 4) {
        AnswerTheItem(run, 90, SHOWN_MEDIUM);
    } else {
        switch (AskScreenQuestion3(run, 83, 84, 85, 86)) {
            case 1: ShowSpeakerLineAndEnd(run, HERO_LABEL, 87, SHOWN_LONG); break;
            case 2: NextItemLine(run, HAT_LINES, static_cast<int>(std::size(HAT_LINES))); break;
            case 3: ShowScreenLineAndEnd(run, 89, SHOWN_LONG); break;
            default: break;
        }
    }
}

#define WIZARD_BOTTLE_ROWS(hotspot, act)                                                          \
    {hotspot, ITEM_ORANGE_BOTTLE, act}, {hotspot, ITEM_PINK_BOTTLE, act}, {hotspot, ITEM_BLUE_BOTTLE, act}, \
        {hotspot, ITEM_GREY_BOTTLE, act}, {hotspot, ITEM_RED_MIXTURE, act}, {hotspot, ITEM_BLUE_MIXTURE, act}

constexpr LocationItemRow ITEM_ROWS[] = {
    {7, ITEM_SHIELD, ShieldForTheWizard},
    // Any bottle or mixture on the wizard, his hand or his hat.
    WIZARD_BOTTLE_ROWS(7, BottleOnTheWizard),
    {7, ITEM_PURPLE_MIXTURE, BottleOnTheWizard},
    {7, ITEM_BLACK_MIXTURE, BottleOnTheWizard},
    WIZARD_BOTTLE_ROWS(5, BottleOnTheWizard),
    {5, ITEM_PURPLE_MIXTURE, BottleOnTheWizard},
    {5, ITEM_BLACK_MIXTURE, BottleOnTheWizard},
    WIZARD_BOTTLE_ROWS(6, BottleOnTheWizard),
    {6, ITEM_PURPLE_MIXTURE, BottleOnTheWizard},
    {6, ITEM_BLACK_MIXTURE, BottleOnTheWizard},
    {7, ITEM_SCROLL, ScrollForTheWizard},
    // Every bottle but the purple mixture in the blender.
    WIZARD_BOTTLE_ROWS(4, OtherBottleInTheBlender),
    {4, ITEM_BLACK_MIXTURE, OtherBottleInTheBlender},
    {4, ITEM_PURPLE_MIXTURE, PurpleMixtureInTheBlender},
    {7, ITEM_PARALYSIS_POTION, PotionOnTheWizard},
    {6, ITEM_PARALYSIS_POTION, PotionOnTheHat},
    {5, ITEM_PARALYSIS_POTION, PotionOnTheHand},
    {5, ITEM_WIZARD_WAND, WandBackToTheHand},
    {5, ITEM_WIZARD_WAND, WandOnTheWizard},
    {7, ITEM_WIZARD_WAND, WandOnTheWizard},
    {5, ITEM_SWORD, SwordOnTheWizard},
    {5, ITEM_SHARP_SWORD, SwordOnTheWizard},
    {7, ITEM_SWORD, SwordOnTheWizard},
    {7, ITEM_SHARP_SWORD, SwordOnTheWizard},
    {6, ITEM_SWORD, SwordOnTheHat},
    {6, ITEM_SHARP_SWORD, SwordOnTheHat},
};

#undef WIZARD_BOTTLE_ROWS

// No hero: the item-on-the-hero step is never reached here.
constexpr LocationScript SCRIPT = {
    nullptr, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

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

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_SHORT); }

bool MazeKnown(const ScriptRun& run) { return State(run, MAZE_KNOWN) > 0; }
bool SwordInTheRock(const ScriptRun& run) { return State(run, SWORD) >= 1 && State(run, SWORD) <= 6; }
bool SwordAppeared(const ScriptRun& run) { return State(run, SWORD) > 0; }

constexpr StateReply BEETROOT_LOOKS[] = {{3, Line(3, SHOWN_MEDIUM)}};
constexpr StateQuestion BEETROOT_QUESTIONS[] = {
    {0, {4, {5, 6, 7}, 3, {Line(8, SHOWN_MEDIUM), LineThen(9, SHOWN_MEDIUM, 2, 1), Line(10, SHOWN_LONG)}}},
    {1, {4, {5, 6, 7}, 3, {Line(8, SHOWN_MEDIUM), LineThen(9, SHOWN_MEDIUM, 2, 1), Line(10, SHOWN_LONG)}}},
    {3, {4, {5, 7}, 2, {Line(8, SHOWN_MEDIUM), Line(10, SHOWN_LONG)}}},
};

void Beetroots(const ScriptRun& run, int) {
    if (!Looking() && State(run, BEETROOTS) == 2)
        HandOver(run, BEETROOTS, 3, ITEM_BEETROOT);
    else
        Object(run, BEETROOTS, 3, 5, BEETROOT_LOOKS, BEETROOT_QUESTIONS, NO_REPLIES);
}

// The rabbit's answers: why no carrots (then: plant one), his house, the map
// of the maze, his famous cousin.
constexpr Reply NoCarrots(int next) { return SpeakThen(RABBIT_LABEL, 15, SHOWN_LONG, next, 1); }
constexpr Reply HIS_HOUSE = Speak(RABBIT_LABEL, 18, SHOWN_LONG);
constexpr Reply TheMap(int next) {
    return AlsoSetting(SpeakBack(RABBIT_LABEL, 20, SHOWN_LONGER, next, 1), SELLER_OFFER, 4);
}
constexpr Reply HIS_COUSIN = Speak(RABBIT_LABEL, 22, SHOWN_LONG);
constexpr Reply PlantOne(int next) { return AlsoSetting(SpeakBack(RABBIT_LABEL, 16, SHOWN_MEDIUM, next), TOURIST_SEEDS, 2); }

constexpr StateQuestion RABBIT_QUESTIONS[] = {
    {0, {12, {13, 17, 19, 21}, 4, {NoCarrots(2), HIS_HOUSE, TheMap(4), HIS_COUSIN}}},
    {1, {12, {13, 17, 19, 21}, 4, {NoCarrots(2), HIS_HOUSE, TheMap(4), HIS_COUSIN}}},
    {3, {12, {17, 19, 21}, 3, {HIS_HOUSE, TheMap(6), HIS_COUSIN}}},
    {4, {12, {13, 17, 21}, 3, {NoCarrots(5), HIS_HOUSE, HIS_COUSIN}}},
    {6, {12, {17, 21}, 2, {HIS_HOUSE, HIS_COUSIN}}},
};
constexpr StateReply RABBIT_LOOKS[] = {{3, Line(11, SHOWN_MEDIUM)}, {4, Line(11, SHOWN_MEDIUM)}, {6, Line(11, SHOWN_MEDIUM)}};
constexpr StateReply RABBIT_USES[] = {{2, PlantOne(3)}, {5, PlantOne(6)}};

void Rabbit(const ScriptRun& run, int) {
    Object(run, RABBIT, 11, 5, RABBIT_LOOKS, RABBIT_QUESTIONS, RABBIT_USES);
}

constexpr StateReply SOIL_LOOKS[] = {{2, Line(24, SHOWN_SHORT)}};
constexpr StateReply SOIL_USES[] = {{0, Line(25, SHOWN_MEDIUM)}, {1, Line(25, SHOWN_MEDIUM)}, {2, Line(26, SHOWN_SHORT)}};

void Soil(const ScriptRun& run, int) { Object(run, SOIL, 23, 4, SOIL_LOOKS, NO_QUESTIONS, SOIL_USES); }

constexpr StateReply SWORD_LOOKS[] = {
    {1, LineBack(27, SHOWN_MEDIUM, 2, 1)}, {2, Line(27, SHOWN_MEDIUM)}, {3, Line(28, SHOWN_LONG)}, {4, Line(28, SHOWN_LONG)}};
constexpr StateReply SWORD_USES[] = {
    {1, WithSound(Line(29, SHOWN_LONG), SOUND_STRAIN)},
    {2, WithSound(Line(29, SHOWN_LONG), SOUND_STRAIN)},
    {3, WithSound(LineBack(30, SHOWN_LONG, 4, 1), SOUND_STRAIN)},
    {4, WithSound(LineThen(31, SHOWN_MEDIUM, 5, 1), SOUND_STRAIN)},
    {5, LineThen(32, SHOWN_LONG, 6, 1)},
};

// Taken: the sword leaves a hole in the rock.
void SwordTaken(const ScriptRun& run) {
    SetState(run, ROCK, 2);
    SetState(run, SWORD_HELD, 1);
    HandOver(run, SWORD, 7, ITEM_SWORD);
}

void Sword(const ScriptRun& run, int) {
    if (Looking()) {
        if (!ReplyByState(run, SWORD, SWORD_LOOKS)) ShowRemark(run, REMARK_NOTHING_THERE);
    } else if (State(run, SWORD) == 6) {
        SwordTaken(run);
    } else if (!ReplyByState(run, SWORD, SWORD_USES)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

constexpr StateReply ROCK_LOOKS[] = {{2, Line(34, SHOWN_LONG)}};
constexpr StateReply ROCK_USES[] = {{0, Line(35, SHOWN_LONG)}, {1, Line(35, SHOWN_LONG)}, {2, Line(36, SHOWN_MEDIUM)}};

void Rock(const ScriptRun& run, int) { Object(run, ROCK, 33, 5, ROCK_LOOKS, NO_QUESTIONS, ROCK_USES); }

constexpr Question PATCH_QUESTION = {
    38, {39, 40, 41, 42}, 4, {Speak(HERO_LABEL, 44, SHOWN_LONG), Line(45, SHOWN_LONG), Line(46, SHOWN_LONG), Line(47, SHOWN_LONG)}};
constexpr StateQuestion PATCH_QUESTIONS[] = {{0, PATCH_QUESTION}, {1, PATCH_QUESTION}};

void Patch(const ScriptRun& run, int) { Object(run, PATCH, 37, 6, NO_REPLIES, PATCH_QUESTIONS, NO_REPLIES); }

// The hero, then 1, the way through the maze once it is known, 2 to 10 (the
// sword only while it is in the rock).
constexpr GatedHotspot HOTSPOTS[] = {
    {{1, nullptr, SCREEN_KINGDOM_MAP}, nullptr},
    {{11, nullptr, SCREEN_TOOL_SHED}, MazeKnown},
    {{2, Plain, 0}, nullptr},
    {{3, Beetroots, 0}, nullptr},
    {{4, Rabbit, 0}, nullptr},
    {{5, Soil, 0}, nullptr},
    {{6, Sword, 0}, SwordInTheRock},
    {{7, Rock, 0}, nullptr},
    {{8, Patch, 0}, nullptr},
    {{9, Plain, 0}, nullptr},
    {{10, Plain, 0}, nullptr},
};

// ---------------------------------------------------------------- mode 1

void BeetrootForTheRabbit(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, RABBIT_LABEL, 52, SHOWN_MEDIUM); }
void PotForTheRabbit(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, RABBIT_LABEL, 53, SHOWN_MEDIUM); }
void CanInTheSoil(const ScriptRun& run, int) { AnswerTheItem(run, 54, SHOWN_MEDIUM); }
void FullPotInTheSoil(const ScriptRun& run, int) { AnswerTheItem(run, 56, SHOWN_SHORT); }
void WandOnTheRabbit(const ScriptRun& run, int) { AnswerTheItemBySpeaker(run, RABBIT_LABEL, 57, SHOWN_LONG); }
void WandOnThePatch(const ScriptRun& run, int) { AnswerTheItem(run, 58, SHOWN_MEDIUM); }
void EmptyOilcanOnTheSword(const ScriptRun& run, int) { AnswerTheItem(run, 64, SHOWN_MEDIUM); }
void SeedsInTheSoil(const ScriptRun& run, int) { AnswerTheItem(run, 67, SHOWN_LONG); }
void PesticideInTheSoil(const ScriptRun& run, int) { AnswerTheItem(run, 68, SHOWN_MEDIUM); }

constexpr SequenceLine SOIL_LINES[] = {{-1, 55, SHOWN_MEDIUM, 1}};
constexpr SequenceLine MAP_LINES[] = {{-1, 59, SHOWN_MEDIUM, 1}, {-1, 60, SHOWN_LONGER, 1}};
constexpr SequenceLine FROG_LINES[] = {{-1, 61, SHOWN_LONG, 1}, {-1, 62, SHOWN_SHORT, 1}, {-1, 63, SHOWN_MEDIUM, 1}};
constexpr SequenceLine GREASE_LINES[] = {{-1, 65, SHOWN_LONG, 1}, {-1, 66, SHOWN_LONG, 1}};
constexpr SequenceLine CARROT_LINES[] = {{RABBIT_LABEL, 69, SHOWN_LONG, 1}, {HERO_LABEL, 70, SHOWN_LONG, 1}, {RABBIT_LABEL, 71, SHOWN_LONGEST, 1}};

void PotFilled(const ScriptRun& run) {
    SetState(run, SOIL, 2);
    EndItemSequence(run);
    GiveItem(ITEM_POT_WITH_SOIL);
}

void MapMemorised(const ScriptRun& run) {
    SetState(run, MAZE_KNOWN, 1);
    EndItemSequence(run);
}

void SwordAppears(const ScriptRun& run) {
    SetState(run, SWORD, 1);
    EndItemSequence(run);
}

void SwordGreased(const ScriptRun& run) {
    SetState(run, SWORD, 3);
    EndItemSequence(run);
}

void CanOpenerGiven(const ScriptRun& run) {
    EndItemSequence(run);
    GiveItem(ITEM_CAN_OPENER);
}

void FlowerPotInTheSoil(const ScriptRun& run, int) { ItemSequence(run, SOIL_LINES, PotFilled); }
void MapOnTheMaze(const ScriptRun& run, int) { ItemSequence(run, MAP_LINES, MapMemorised); }
void OilcanOnTheSword(const ScriptRun& run, int) { ItemSequence(run, GREASE_LINES, SwordGreased); }
void CarrotsForTheRabbit(const ScriptRun& run, int) { ItemSequence(run, CARROT_LINES, CanOpenerGiven); }

// The magic words come with the frog's spell.
void WandOnTheFrog(const ScriptRun& run, int) {
    if (ItemStep() == 1) scriptHost.playSound(SOUND_SPELL_FROG);
    ItemSequence(run, FROG_LINES, SwordAppears);
}

constexpr GatedItemRow ITEM_ROWS[] = {
    {{4, ITEM_BEETROOT, BeetrootForTheRabbit}, nullptr},
    {{4, ITEM_FLOWER_POT, PotForTheRabbit}, nullptr},
    {{4, ITEM_POT_WITH_SOIL, PotForTheRabbit}, nullptr},
    {{4, ITEM_POT_WITH_PESTICIDE, PotForTheRabbit}, nullptr},
    {{4, ITEM_POT_WITH_SEEDS, PotForTheRabbit}, nullptr},
    {{5, ITEM_EMPTY_CAN, CanInTheSoil}, nullptr},
    {{5, ITEM_FLOWER_POT, FlowerPotInTheSoil}, nullptr},
    {{5, ITEM_POT_WITH_SOIL, FullPotInTheSoil}, nullptr},
    {{4, ITEM_WIZARD_WAND, WandOnTheRabbit}, nullptr},
    {{8, ITEM_WIZARD_WAND, WandOnThePatch}, nullptr},
    {{10, ITEM_MAZE_MAP, MapOnTheMaze}, nullptr},
    {{7, ITEM_WIZARD_WAND, WandOnTheFrog}, nullptr},
    {{6, ITEM_EMPTY_OILCAN, EmptyOilcanOnTheSword}, SwordAppeared},
    {{6, ITEM_FULL_OILCAN, OilcanOnTheSword}, SwordAppeared},
    {{5, ITEM_CARROT_SEEDS, SeedsInTheSoil}, nullptr},
    {{5, ITEM_PESTICIDE_POT, PesticideInTheSoil}, nullptr},
    {{4, ITEM_POT_OF_CARROTS, CarrotsForTheRabbit}, nullptr},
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

void Hero(const ScriptRun& run, int) { LookOrUseHero(run, 0, SHOWN_MEDIUM); }

constexpr StateReply SUN_LOOKS[] = {{2, Line(2, SHOWN_MEDIUM)}};
constexpr StateReply SUN_USES[] = {{0, Line(3, SHOWN_MEDIUM)}, {1, Line(3, SHOWN_MEDIUM)}, {2, LineThen(4, SHOWN_LONG, 3, 1)}};

// Taking the grown carrots leaves the spot as looked at.
void SunlightFromTheCrack(const ScriptRun& run, int) {
    if (!Looking() && State(run, SUNNY_SPOT) == 3)
        HandOver(run, SUNNY_SPOT, 1, ITEM_POT_OF_CARROTS);
    else
        Object(run, SUNNY_SPOT, 1, 5, SUN_LOOKS, NO_QUESTIONS, SUN_USES);
}

constexpr StateReply OILCAN_USES[] = {{0, LineThen(6, SHOWN_MEDIUM, 2, 2)}, {1, LineThen(6, SHOWN_MEDIUM, 2, 2)}};

void Oilcan(const ScriptRun& run, int) {
    if (!Looking() && State(run, OILCAN) == 2)
        HandOver(run, OILCAN, 3, ITEM_EMPTY_OILCAN);
    else
        Object(run, OILCAN, 5, 4, NO_REPLIES, NO_QUESTIONS, OILCAN_USES);
}

constexpr StateReply FLOWER_POT_LOOKS[] = {{3, Line(7, SHOWN_SHORT)}};
constexpr StateQuestion FLOWER_POT_QUESTIONS[] = {
    {0, {8, {9, 10, 11}, 3, {Line(12, SHOWN_MEDIUM), Line(13, SHOWN_LONG), LineThen(14, SHOWN_LONG, 2, 2)}}},
    {1, {8, {9, 10, 11}, 3, {Line(12, SHOWN_MEDIUM), Line(13, SHOWN_LONG), LineThen(14, SHOWN_LONG, 2, 2)}}},
    {3, {8, {9, 10}, 2, {Line(12, SHOWN_MEDIUM), Line(13, SHOWN_LONG)}}},
};

void FlowerPots(const ScriptRun& run, int) {
    if (!Looking() && State(run, FLOWER_POTS) == 2)
        HandOver(run, FLOWER_POTS, 3, ITEM_FLOWER_POT);
    else
        Object(run, FLOWER_POTS, 7, 4, FLOWER_POT_LOOKS, FLOWER_POT_QUESTIONS, NO_REPLIES);
}

constexpr StateReply HATCH_LOOKS[] = {{2, Line(16, SHOWN_LONG)}, {5, Line(17, SHOWN_MEDIUM)}};
constexpr Question HATCH_QUESTION = {18, {19, 20, 21}, 3, {Line(22, SHOWN_LONG), Line(23, SHOWN_LONG), Line(24, SHOWN_LONG)}};
constexpr StateQuestion HATCH_QUESTIONS[] = {{0, HATCH_QUESTION}, {1, HATCH_QUESTION}};
constexpr StateReply HATCH_USES[] = {{2, LineThen(25, SHOWN_LONG, 3, 1)}, {3, LineThen(26, SHOWN_LONG, 4, 1)}, {5, Line(27, SHOWN_MEDIUM)}};

void Hatch(const ScriptRun& run, int) {
    if (Looking()) {
        LookAt(run, HATCH, 15, 6, HATCH_LOOKS);
    } else if (State(run, HATCH) == 4) {
        HandOver(run, HATCH, 5, ITEM_IMMOBILITY_POTION);
    } else if (!AskByState(run, HATCH, HATCH_QUESTIONS)) {
        ReplyByState(run, HATCH, HATCH_USES);   // no other value is ever written
    }
}

constexpr StateReply CERAMIC_LOOKS[] = {{4, Line(29, SHOWN_MEDIUM)}};
constexpr Question CERAMIC_QUESTION = {
    30, {31, 32, 33, 34}, 4, {Speak(HERO_LABEL, 36, SHOWN_LONGER), LineThen(37, SHOWN_SHORT, 2), LineThen(39, SHOWN_LONG, 3, 2), Line(40, SHOWN_LONG)}};
constexpr StateQuestion CERAMIC_QUESTIONS[] = {{0, CERAMIC_QUESTION}, {1, CERAMIC_QUESTION}};
constexpr StateReply CERAMIC_USES[] = {{4, Line(41, SHOWN_SHORT)}};

// A sip of the blue liquid: it is poison.
void CeramicPots(const ScriptRun& run, int) {
    const int16_t state = State(run, CERAMIC_POTS);
    if (!Looking() && state == 2) {
        SetState(run, CERAMIC_POTS, 1);
        DamageWithSpeakerLine(run, HERO_LABEL, 38, SHOWN_LONGER);
    } else if (!Looking() && state == 3) {
        HandOver(run, CERAMIC_POTS, 4, ITEM_PESTICIDE_POT);
    } else {
        Object(run, CERAMIC_POTS, 28, 7, CERAMIC_LOOKS, CERAMIC_QUESTIONS, CERAMIC_USES);
    }
}

constexpr StateReply SEED_LOOKS[] = {{4, Line(42, SHOWN_LONG)}};
constexpr StateReply SEED_USES[] = {{2, LineThen(46, SHOWN_LONG, 3, 1)}, {4, Line(47, SHOWN_SHORT)}};

// The seeds answer by what the hero has learnt: which seed the rabbit wants,
// then what it looks like.
void Seeds(const ScriptRun& run, int) {
    const int16_t state = State(run, SEEDS);
    if (Looking()) {
        LookAt(run, SEEDS, 42, 6, SEED_LOOKS);
    } else if (UpToOne(state)) {
        const int16_t rabbit = State(run, RABBIT);
        if (rabbit != 3 && rabbit != 6)
            ShowScreenLineAndEnd(run, 45, SHOWN_LONG);
        else if (State(run, TOURIST_SEEDS) != 4)
            ShowScreenLineAndEnd(run, 44, SHOWN_LONGER);
        else
            Say(run, SEEDS, LineThen(43, SHOWN_LONG, 2, 1));
    } else if (state == 3) {
        HandOver(run, SEEDS, 4, ITEM_CARROT_SEEDS);
    } else if (!ReplyByState(run, SEEDS, SEED_USES)) {
        ShowRemark(run, REMARK_USELESS_ACTION);
    }
}

// The hero, then the hotspots in ascending order.
constexpr LocationHotspot HOTSPOTS[] = {
    {1, nullptr, SCREEN_PALACE_GARDEN}, {2, SunlightFromTheCrack, 0}, {3, Oilcan, 0}, {4, FlowerPots, 0},
    {5, Hatch, 0}, {6, CeramicPots, 0}, {7, Seeds, 0}, {8, Plain, 0}, {9, Plain, 0}, {10, Plain, 0},
};

// ---------------------------------------------------------------- mode 1

void EmptyPotInTheSun(const ScriptRun& run, int) { AnswerTheItem(run, 54, SHOWN_MEDIUM); }
void SeedsInTheSun(const ScriptRun& run, int) { AnswerTheItem(run, 55, SHOWN_SHORT); }
void SoilInTheSun(const ScriptRun& run, int) { AnswerTheItem(run, 56, SHOWN_LONG); }
void SeedsPotInTheSun(const ScriptRun& run, int) { AnswerTheItem(run, 57, SHOWN_LONGER); }

constexpr SequenceLine GROWING_LINES[] = {{-1, 58, SHOWN_LONG, 1}, {-1, 59, SHOWN_LONG, 1}};
constexpr SequenceLine OPENER_LINES[] = {{-1, 60, SHOWN_LONG, 1}, {-1, 61, SHOWN_LONG, 1}};

void CarrotsGrowing(const ScriptRun& run) {
    SetState(run, SUNNY_SPOT, 2);
    EndItemSequence(run);
}

void HatchOpened(const ScriptRun& run) {
    SetState(run, HATCH, 2);
    EndItemSequence(run);
}

void PesticidePotInTheSun(const ScriptRun& run, int) { ItemSequence(run, GROWING_LINES, CarrotsGrowing); }
void CanOpenerOnTheHatch(const ScriptRun& run, int) { ItemSequence(run, OPENER_LINES, HatchOpened); }

constexpr LocationItemRow ITEM_ROWS[] = {
    {2, ITEM_FLOWER_POT, EmptyPotInTheSun},
    {2, ITEM_CARROT_SEEDS, SeedsInTheSun},
    {2, ITEM_POT_WITH_SOIL, SoilInTheSun},
    {2, ITEM_POT_WITH_SEEDS, SeedsPotInTheSun},
    {2, ITEM_POT_WITH_PESTICIDE, PesticidePotInTheSun},
    {5, ITEM_CAN_OPENER, CanOpenerOnTheHatch},
};

constexpr LocationScript SCRIPT = {
    Hero, HOTSPOTS, static_cast<int>(std::size(HOTSPOTS)), ITEM_ROWS, static_cast<int>(std::size(ITEM_ROWS)),
};

}  // namespace shed

}  // namespace

void WizardHouseScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(wizard::SCRIPT, RunOf(screen, arg, window, dc));
}

void PalaceGardenScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunGatedLocation(RunOf(screen, arg, window, dc), garden::Hero, garden::HOTSPOTS, garden::ITEM_ROWS);
}

void ToolShedScript(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc) {
    RunLocationTemplate(shed::SCRIPT, RunOf(screen, arg, window, dc));
}
