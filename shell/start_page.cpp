/*
 * Sets the defaults of a new record, picks the page a run opens on, and connects the engine to
 * script and shell routines through upperLayerCalls. ChooseStartPage decides from setupDone and
 * resumeOnStart in gameStatus, so that record has to be loaded or filled first.
 */
#include "shell/start_page.h"

#include "core/app_state.h"
#include "core/records.h"
#include "core/story_ids.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/screen_ids.h"
#include "engine/upper_layers.h"
#include "scripts/screen_scripts.h"
#include "shell/name_entry.h"
#include "shell/pages.h"

void ApplyFirstRunDefaults() {
    gameStatus.gamesPlayed = 0;
    gameStatus.soundVolume = 100;
    gameStatus.musicVolume = 40;
    gameStatus.spareOption = 0;
    gameStatus.audioOn = 1;
    gameStatus.language = 0;
    gameStatus.useKeys = 1;
    gameStatus.currentScreen = 0;
    gameStatus.chapter = 0;
    gameStatus.resumeOnStart = 0;
    ResetHighScores();
    gameStatus.screenStep = 0;
    for (int16_t& state : gameStatus.objectStates) state = 0;
    for (uint32_t& item : gameStatus.inventory) item = 0;
    gameStatus.keyPointerX = KEY_POINTER_START;
    gameStatus.keyPointerY = KEY_POINTER_START;
}

void ChooseStartPage() {
    if (gameStatus.setupDone == 1 && gameStatus.resumeOnStart == 1) {
        // Cleared as soon as it is used, so one request resumes the game only once.
        gameStatus.resumeOnStart = 0;
        gameStatus.keyPointerX = KEY_POINTER_START;
        gameStatus.keyPointerY = KEY_POINTER_START;
        redrawRequests.relayoutRequest = 1;
        ResetPlayState();
        redrawRequests.resumeRequest = RESUME_CURRENT;
        gameScreenState.locationViewShown = 1;
        redrawRequests.panelRelayout = 1;
        if (ResumesOnMap(gameStatus.currentScreen)) {
            // A chapter equal to CHAPTER_GATE_OPEN already gives the kingdom map; only lower ones
            // give the castle map.
            gameStatus.currentScreen = gameStatus.chapter < CHAPTER_GATE_OPEN ? SCREEN_CASTLE_MAP : SCREEN_KINGDOM_MAP;
        }
        appState.appPage = PAGE_GAME;
    } else if (gameStatus.setupDone == 1) {
        appState.appPage = PAGE_MAIN_MENU;
    } else {
        appState.appPage = PAGE_LANGUAGE_CHOICE;
    }
    // Applies to all three outcomes, so whichever page was chosen starts out marked as not yet
    // prepared.
    appState.pagePrepared = 0;
}

void ConnectGameLayers() {
    upperLayerCalls.runScreenScript = &RunScreenScript;
    upperLayerCalls.openOptionsPage = &OpenOptionsPage;
    upperLayerCalls.openNameEntry = &OpenNameEntry;
    upperLayerCalls.stylusDown = &OnStylusDown;
}
