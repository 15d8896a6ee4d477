// Key presses reach the key handler once: Escape, F1 and F2 arrive as a key
// down and a key up, and only one of the two may act. The release of Enter on
// the About row opens the about box. The key handler and the menu command are
// replaced at link time (--wrap) by the recorders below.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "core/app_state.h"
#include "core/records.h"
#include "core/sounds.h"
#include "shell/main_window.h"

namespace {
std::vector<uint32_t> keysHandled;
std::vector<int> menuCommands;
}  // namespace

extern "C" void __wrap__Z9OnKeyDownjj(uint32_t virtualKey, WindowHandle window) { keysHandled.push_back(virtualKey); }
extern "C" void __wrap__Z17DoMainMenuCommandji(WindowHandle window, int command) { menuCommands.push_back(command); }

namespace {

constexpr WindowHandle WINDOW = 7;

class KeyRelease : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&appState, 0, sizeof appState);
        std::memset(&gameStatus, 0, sizeof gameStatus);
        gameStatus.audioOn = 1;
        gameStatus.useKeys = 1;
        keysHandled.clear();
        menuCommands.clear();
        Played();
    }
    void Press(uint32_t key) {
        MainWndProc(WINDOW, MSG_KEY_DOWN, key, 0);
        MainWndProc(WINDOW, MSG_KEY_UP, key, 0);
    }
    // The sounds played since the last look.
    std::vector<int> Played() {
        int ids[16];
        size_t count = TakePlayedSounds(ids, 16);
        return std::vector<int>(ids, ids + count);
    }
};

TEST_F(KeyRelease, EscapeAndTheSoftKeysActOncePerPressOnEveryPage) {
    for (uint32_t page : {PAGE_MAIN_MENU, PAGE_GAME, PAGE_HIGH_SCORES, PAGE_OPTIONS, PAGE_LANGUAGE_CHOICE}) {
        for (uint32_t key : {VKEY_ESCAPE, VKEY_F1, VKEY_F2}) {
            keysHandled.clear();
            appState.appPage = page;
            Press(key);
            EXPECT_EQ(keysHandled, std::vector<uint32_t>{key}) << page << " " << key;
        }
    }
}

TEST_F(KeyRelease, OtherKeysActOnTheirPressOnly) {
    for (uint32_t key : {uint32_t(VKEY_ENTER), uint32_t(VKEY_UP), uint32_t(VKEY_LEFT), uint32_t('5'), uint32_t('W')}) {
        keysHandled.clear();
        Press(key);
        EXPECT_EQ(keysHandled, std::vector<uint32_t>{key}) << key;
    }
    EXPECT_TRUE(menuCommands.empty());
}

TEST_F(KeyRelease, ARepeatedKeyDownActsEachTime) {
    MainWndProc(WINDOW, MSG_KEY_DOWN, VKEY_ESCAPE, 0);
    MainWndProc(WINDOW, MSG_KEY_DOWN, VKEY_ESCAPE, 0);
    MainWndProc(WINDOW, MSG_KEY_UP, VKEY_ESCAPE, 0);
    EXPECT_EQ(keysHandled, (std::vector<uint32_t>{VKEY_ESCAPE, VKEY_ESCAPE}));
}

TEST_F(KeyRelease, ReleasingEnterOnTheAboutRowOpensTheAboutBox) {
    appState.appPage = PAGE_MAIN_MENU;
    appState.menuCursor = 5;
    MainWndProc(WINDOW, MSG_KEY_UP, VKEY_ENTER, 0);
    EXPECT_EQ(menuCommands, std::vector<int>{6});
    EXPECT_EQ(Played(), std::vector<int>{SOUND_CLICK});
    EXPECT_TRUE(keysHandled.empty());
}

TEST_F(KeyRelease, ReleasingEnterElsewhereDoesNothing) {
    struct Case {
        uint32_t page, cursor;
        uint8_t useKeys;
        uint32_t key;
    } cases[] = {
        {PAGE_MAIN_MENU, 4, 1, VKEY_ENTER}, {PAGE_MAIN_MENU, 5, 0, VKEY_ENTER}, {PAGE_MAIN_MENU, 5, 2, VKEY_ENTER},
        {PAGE_OPTIONS, 5, 1, VKEY_ENTER},   {PAGE_GAME, 5, 1, VKEY_ENTER},      {PAGE_MAIN_MENU, 5, 1, VKEY_ESCAPE},
    };
    for (const Case& c : cases) {
        appState.appPage = c.page;
        appState.menuCursor = c.cursor;
        gameStatus.useKeys = c.useKeys;
        MainWndProc(WINDOW, MSG_KEY_UP, c.key, 0);
    }
    EXPECT_TRUE(menuCommands.empty());
    EXPECT_TRUE(keysHandled.empty());
    EXPECT_TRUE(Played().empty());
}

}  // namespace
