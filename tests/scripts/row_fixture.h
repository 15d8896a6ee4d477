// The location row tests: the short names of the verbs and modes a row is
// written with, the calls that a change of screen and a given item leave in
// the recorders, and the one runner that plays a row and checks what it
// leaves.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/sounds.h"
#include "engine/engine_state.h"
#include "engine/panel.h"
#include "script_fixture.h"
#include "scripts/screen_scripts.h"

inline constexpr int HERO = 0;
inline constexpr uint32_t LOOK = VERB_LOOK, USE = VERB_USE;
inline constexpr uint32_t VERB = INTERACTION_VERB, ITEM = INTERACTION_USE_ITEM, COMBINE = INTERACTION_COMBINE;
inline constexpr int UNCHANGED = -1;
// A row that names no chapter plays in its location's.
inline constexpr int16_t LOCATION_CHAPTER = -1;

// GoToScreen: the screen entered, its texts loaded, composed and shown.
inline std::vector<std::string> GoTo(int screen) {
    const std::string n = std::to_string(screen);
    return {"enter " + n, "texts " + n, "compose " + n, "view"};
}

// An object into the inventory: the picture without it, then the item and the
// strip.
inline std::vector<std::string> Give(int screen, uint32_t item) {
    return {"compose " + std::to_string(screen), "view", "give " + std::to_string(item), "strip"};
}

// A sound played, as the recorders write it.
inline std::string Sound(int sound) { return "sound " + std::to_string(sound); }

// One run: the situation before it (a Look or Use, or a held item, at the
// hotspots under the tap), what it calls, and what it leaves.
struct Row {
    const char* what;
    uint32_t screen;
    uint32_t mode = VERB;
    uint32_t verb = USE;
    uint32_t item = 0;
    std::vector<int> hits;
    std::map<int, int> entries = {};
    int16_t screenStep = 0;
    int16_t itemStep = 0;
    int16_t answer = CHOICE_NONE;
    int16_t chapter = LOCATION_CHAPTER;
    Point tap = {120, 120};   // where the location reads the tap point
    std::vector<std::string> calls = {};
    std::map<int, int> after = {};
    int screenStepAfter = UNCHANGED;
    int itemStepAfter = UNCHANGED;
    int chapterAfter = UNCHANGED;
    Point placeAfter = {-1, -1};   // the hero's place after the run (-1: the location decides)
    bool verbModeAfter = false;    // the interaction back in the verb mode
    bool heldTaken = false;        // the held item used up (with the stick behind it)
};

// Where the hero's place is checked after a row.
enum class PlaceCheck {
    WHEN_GIVEN,       // only for a row that gives placeAfter
    ALWAYS,           // placeAfter, else where the hero started
    UNLESS_ENTERED,   // the same, unless the run entered a screen
};

// What every row of a location starts from besides its own fields, and which
// checks hold for all of them.
struct RowLocation {
    int16_t chapter;                // for rows that name none
    Point heroAt = {-1, -1};        // the hero's place before the run (-1: left at 0)
    bool itemInSlot1 = false;       // the row's item in inventory slot 1
    bool stickBehind = false;       // ... held from slot 1 with the stick in slot 2
    bool tapFromRow = false;        // the tap point from the row (else left at 0)
    bool stepAlwaysChecked = false; // screenStep: the row's, unless screenStepAfter says otherwise
    bool chapterChecked = true;     // the chapter: the row's, unless chapterAfter says otherwise
    bool noAutoRun = false;         // no row asks for a script run at once
    bool soundsChecked = true;      // the sounds played are among the calls
    PlaceCheck place = PlaceCheck::WHEN_GIVEN;
};

class RowTest : public ScriptTest {
protected:
    void CheckRow(const RowLocation& at, const Row& c) {
        SetUp();
        script_test::soundsRecorded = at.soundsChecked;
        const int16_t chapter = c.chapter == LOCATION_CHAPTER ? at.chapter : c.chapter;
        gameStatus.currentScreen = static_cast<int32_t>(c.screen);
        gameStatus.chapter = chapter;
        gameStatus.screenStep = c.screenStep;
        gameStatus.health = 3;
        if (at.heroAt.x >= 0) {
            gameStatus.playerX = at.heroAt.x;
            gameStatus.playerY = at.heroAt.y;
        }
        if (at.itemInSlot1) gameStatus.inventory[1] = c.item;
        if (at.stickBehind) {
            gameStatus.inventory[2] = ITEM_STICK;
            interactionState.heldItemSlot = 1;
        }
        for (const auto& [entry, value] : c.entries) gameStatus.objectStates[entry] = static_cast<int16_t>(value);
        interactionState.interactionMode = c.mode;
        interactionState.verb = c.verb;
        interactionState.interactionStep = c.itemStep;
        if (at.tapFromRow) interactionState.tapPoint = c.tap;
        choiceState.choiceAnswer = c.answer;
        script_test::hitHotspots = std::set<int>(c.hits.begin(), c.hits.end());
        RunScreenScript(c.screen, c.mode == VERB ? 0 : c.item, 7, 9);

        EXPECT_EQ(Calls(), c.calls) << c.what;
        for (const auto& [entry, value] : c.after) EXPECT_EQ(gameStatus.objectStates[entry], value) << c.what;
        if (c.screenStepAfter != UNCHANGED) {
            EXPECT_EQ(gameStatus.screenStep, c.screenStepAfter) << c.what;
        } else if (at.stepAlwaysChecked) {
            EXPECT_EQ(gameStatus.screenStep, c.screenStep) << c.what;
        }
        if (c.itemStepAfter != UNCHANGED) {
            EXPECT_EQ(interactionState.interactionStep, c.itemStepAfter) << c.what;
        }
        if (at.chapterChecked || c.chapterAfter != UNCHANGED) {
            EXPECT_EQ(gameStatus.chapter, c.chapterAfter != UNCHANGED ? c.chapterAfter : chapter) << c.what;
        }
        if (at.noAutoRun) {
            EXPECT_EQ(timerState.autoRunRequest, 0) << c.what;
        }
        const bool entered = !c.calls.empty() && c.calls[0].rfind("enter", 0) == 0;
        const bool placeChecked = c.placeAfter.x >= 0 || at.place == PlaceCheck::ALWAYS ||
                                  (at.place == PlaceCheck::UNLESS_ENTERED && !entered);
        if (placeChecked) {
            const Point place = c.placeAfter.x >= 0 ? c.placeAfter : at.heroAt;
            EXPECT_EQ(gameStatus.playerX, place.x) << c.what;
            EXPECT_EQ(gameStatus.playerY, place.y) << c.what;
        }
        if (c.verbModeAfter) {
            EXPECT_EQ(interactionState.interactionMode, INTERACTION_VERB) << c.what;
        }
        if (at.stickBehind && c.mode == ITEM && c.item != 0) {
            // The packed strip: the held item gone moves the stick up.
            EXPECT_EQ(gameStatus.inventory[1], c.heldTaken ? ITEM_STICK : c.item) << c.what;
        }
        if (c.answer != CHOICE_NONE) {
            EXPECT_EQ(choiceState.choiceAnswer, CHOICE_NONE) << c.what;
        }
    }
};
