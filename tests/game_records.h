// What the game's tests start from: every record of the game as before
// start-up, a headless device in a fresh data folder, and the game's fonts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "engine/game_page.h"
#include "engine/panel.h"
#include "engine/screen_texts.h"
#include "engine/text_box.h"
#include "platform/platform.h"

// Every record of the game back to zero or its default.
inline void ResetGameRecords() {
    std::memset(&appState, 0, sizeof appState);
    std::memset(&gameStatus, 0, sizeof gameStatus);
    std::memset(&highScoreTable, 0, sizeof highScoreTable);
    std::memset(&graphics, 0, sizeof graphics);
    std::memset(&textBoxState, 0, sizeof textBoxState);
    std::memset(&localizedTexts, 0, sizeof localizedTexts);
    redrawRequests = RedrawRequests{};
    gameScreenState = GameScreenState{};
    choiceState = ChoiceState{};
    interactionState = InteractionState{};
    panelState = PanelState{};
    timerState = TimerState{};
    actionQueue = ActionQueue{};
    hotspotTable = HotspotTable{};
    audio.currentMusic = 0;
}

// A fresh data folder made from `pattern` ("/tmp/name_XXXXXX") into
// `dataDir`, unless it holds one already, and the headless device started on
// it with a display of width x height. Fails the test when either fails.
inline void StartHeadlessDevice(std::string& dataDir, const char* pattern, int width, int height, int dpi = 96) {
    if (dataDir.empty()) {
        std::string name = pattern;
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dataDir = name;
    }
    PlatformOptions options;
    options.displayWidth = width;
    options.displayHeight = height;
    options.dpi = dpi;
    options.headless = true;
    options.dataDir = dataDir.c_str();
    ASSERT_TRUE(PlatformStart(options));
}

// The game's fonts, as start-up makes them.
inline void CreateGameFonts() {
    for (int i = 0; i < FONT_COUNT; ++i)
        graphics.fonts[i] = CreateTextFont(u"Tahoma", FONT_SPECS[i].height, FONT_SPECS[i].weight);
}
