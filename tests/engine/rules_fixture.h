// A headless display with a real main window for the location rules, the
// item rules, the picture taps and the game-page input. The common text
// tables hold their own keys ("M65", "X31"), so a shown line names itself.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "../engine_ui/ui_fixture.h"
#include "core/sounds.h"
#include "engine/game_page.h"
#include "engine/item_rules.h"
#include "engine/location_rules.h"
#include "engine/scene_actions.h"
#include "engine/shown_texts.h"

inline std::string Narrow(const char16_t* text) {
    std::string out;
    if (text == nullptr) return "(null)";
    for (; *text != 0; ++text) out += static_cast<char>(*text);
    return out;
}

inline intptr_t RulesTestWindowProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    return DefaultWindowProc(window, message, wParam, lParam);
}

class RulesTest : public UiTest {
protected:
    WindowHandle window = 0;
    std::array<std::u16string, TEXT_TABLE_SLOTS> mTexts, xTexts, sTexts;

    void StartGame(int w = 240, int h = 320) {
        Start(w, h);
        WindowClass windowClass = {};
        windowClass.proc = RulesTestWindowProc;
        windowClass.className = u"RulesTest";
        windowClass.background = CLASS_BRUSH_NONE;
        RegisterWindowClass(windowClass);
        window = CreateAppWindow(0, u"RulesTest", u"RulesTest", WINDOW_VISIBLE, 0, 0, w, h, 0, 0, 1);
        ASSERT_NE(window, 0u);
        appState.mainWindow = window;
        appState.appPage = PAGE_GAME;
        if (const LayoutEntry* layout = FindLayout(appState.layoutMode)) {
            appState.layoutOrigin = layout->locationOrigin;
            appState.storyOrigin = layout->storyOrigin;
        }
        for (int i = 0; i < TEXT_TABLE_SLOTS; ++i) {
            mTexts[i] = Key('M', i);
            xTexts[i] = Key('X', i);
            sTexts[i] = Key('S', i);
            localizedTexts.textTableM[i] = mTexts[i].c_str();
            localizedTexts.textTableX[i] = xTexts[i].c_str();
            localizedTexts.textTableS[i] = sTexts[i].c_str();
        }
        actionQueue = ActionQueue{};
        timerState = TimerState{};
        hotspotTable = {};
        gameStatus.currentScreen = 38;
        gameStatus.keyPointerStep = 8;
        gameScreenState.locationViewShown = 1;
        LayoutControlPanel(screen);
        ValidateWindowRect(window, nullptr);
        int ids[64];
        TakePlayedSounds(ids, 64);
    }

    static std::u16string Key(char table, int slot) {
        std::string s = table + std::to_string(slot);
        return std::u16string(s.begin(), s.end());
    }

    // The tap point on the hero (the hero stands at 100, 150).
    void TapOnHero() {
        gameStatus.playerX = 100;
        gameStatus.playerY = 150;
        interactionState.tapPoint = {100, 140};
    }

    void SetInventory(std::vector<uint32_t> items) {
        for (uint32_t& slot : gameStatus.inventory) slot = 0;
        for (size_t i = 0; i < items.size() && i < 16; ++i) gameStatus.inventory[i + 1] = items[i];
    }
    std::vector<uint32_t> Inventory() const {
        std::vector<uint32_t> items;
        for (int slot = 1; slot <= 16; ++slot)
            if (gameStatus.inventory[slot] != 0) items.push_back(gameStatus.inventory[slot]);
        return items;
    }
    // True when slots 1..k hold the items and k+1..16 are empty.
    bool Packed() const {
        bool gap = false;
        for (int slot = 1; slot <= 16; ++slot) {
            if (gameStatus.inventory[slot] == 0) gap = true;
            else if (gap) return false;
        }
        return gameStatus.inventory[0] == 0;
    }

    std::vector<uint16_t> Queued() const {
        return std::vector<uint16_t>(actionQueue.actions, actionQueue.actions + actionQueue.actionCount);
    }
    void ClearQueue() { actionQueue = ActionQueue{}; }

    // The centre of an element rectangle {x, y, width, height}, on the display.
    static Point Centre(const int32_t* r, int dx = 0) { return {r[0] + dx + r[2] / 2, r[1] + r[3] / 2}; }

    // What has been invalidated since the last call.
    Rect TakeInvalid() {
        Rect bounds = {0, 0, 0, 0};
        if (!GetInvalidBounds(window, &bounds)) bounds = {0, 0, 0, 0};
        ValidateWindowRect(window, nullptr);
        return bounds;
    }

    std::vector<int> Sounds() {
        int ids[64];
        const size_t n = TakePlayedSounds(ids, 64);
        return std::vector<int>(ids, ids + (n < 64 ? n : 64));
    }

    // The line on show by its slot, as "M65:3", with a '*' before it when the hero says it.
    std::string ShownLine() const {
        std::string line = TextKeyOf(shownTexts.text) + ":" + std::to_string(textBoxState.textCountdown);
        if (shownTexts.label != nullptr) line = (TextKeyOf(shownTexts.label) == "X6" ? "*" : "?") + line;
        return line;
    }
};
