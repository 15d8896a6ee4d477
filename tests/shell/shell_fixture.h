// A headless device layer with a fresh data folder, and the shell's records
// back at their start-of-process values, for each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "engine/saved_state.h"
#include "platform/core.h"
#include "platform/hss.h"
#include "platform/platform.h"
#include "tests/game_records.h"

inline void ResetShellRecords() {
    ResetGameRecords();
    int ignored[1];
    TakePlayedSounds(ignored, 0);
    AudioClearCallLog();
}

class ShellRun : public ::testing::Test {
protected:
    // Empty until StartPlatform makes the folder; both StartPlatform and TearDown test for that.
    std::string dataDir;

    void TearDown() override {
        PlatformStop();
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }

    void StartPlatform(int width = 240, int height = 320, int dpi = 96) {
        StartHeadlessDevice(dataDir, "/tmp/shell_test_XXXXXX", width, height, dpi);
        ResetShellRecords();
    }

    // Writes the two values as a saved run would have left them.
    void WriteSaved(const void* prefs, size_t prefsSize, const void* status, size_t statusSize) {
        RegistryKey key = 0;
        ASSERT_EQ(RegistryCreateKey(REGISTRY_CURRENT_USER, REGISTRY_KEY_PATH, REGISTRY_ALL_ACCESS, &key), REGISTRY_OK);
        // A null pointer skips that value and leaves what is stored under its name. The sizes are
        // separate arguments, so a test can also store a record of the wrong length.
        if (prefs) RegistrySetValue(key, VALUE_HIGH_SCORES, REGISTRY_BINARY, static_cast<const uint8_t*>(prefs), prefsSize);
        if (status)
            RegistrySetValue(key, VALUE_GAME_STATUS, REGISTRY_BINARY, static_cast<const uint8_t*>(status), statusSize);
        RegistryCloseKey(key);
    }
    void WriteSaved(const HighScoreTable& prefs, const GameStatus& status) {
        WriteSaved(&prefs, sizeof prefs, &status, sizeof status);
    }

    // The stored bytes of a value; empty when it is missing.
    std::vector<uint8_t> ReadSaved(const char16_t* name) {
        RegistryKey key = 0;
        // The size goes in as the buffer's capacity and comes back as the stored length: a 12-byte
        // value turns 4096 into 12, and the resize trims the rest.
        std::vector<uint8_t> bytes(4096);
        uint32_t size = static_cast<uint32_t>(bytes.size());
        uint32_t type = 0;
        // ASSERT macros need a void function, so failure is reported as an empty vector, the same
        // as a missing value.
        if (RegistryCreateKey(REGISTRY_CURRENT_USER, REGISTRY_KEY_PATH, REGISTRY_ALL_ACCESS, &key) != REGISTRY_OK)
            return {};
        int32_t result = RegistryQueryValue(key, name, &type, bytes.data(), &size);
        // Closing before the result is checked releases the key on both paths.
        RegistryCloseKey(key);
        if (result != REGISTRY_OK) return {};
        bytes.resize(size);
        return bytes;
    }

    // A window of class and title "Tarnhold" that is not the game's: what a
    // second start finds.
    static intptr_t OtherInstanceProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
        return DefaultWindowProc(window, message, wParam, lParam);
    }
    static WindowHandle CreateOtherInstanceWindow() {
        WindowClass windowClass = {};
        windowClass.proc = OtherInstanceProc;
        windowClass.className = u"Tarnhold";
        windowClass.background = CLASS_BRUSH_WHITE;
        // The class must be registered before a window can be created under its name.
        RegisterWindowClass(windowClass);
        return CreateAppWindow(0, u"Tarnhold", u"Tarnhold", WINDOW_VISIBLE, 0, 0, 240, 320, 0, 0, 1);
    }

    static std::vector<AudioCall> Calls() {
        size_t count = 0;
        const AudioCall* log = AudioCallLog(&count);
        return std::vector<AudioCall>(log, log + count);
    }
    // These two read the log in place: a copy made and dropped here sets off
    // a false free-nonheap-object warning of GCC 12 in Release builds.
    static int CountCalls(const char* name) {
        size_t count = 0;
        const AudioCall* log = AudioCallLog(&count);
        int n = 0;
        for (size_t i = 0; i < count; ++i) n += std::strcmp(log[i].name, name) == 0;
        return n;
    }
    static std::vector<std::string> CallNames() {
        size_t count = 0;
        const AudioCall* log = AudioCallLog(&count);
        std::vector<std::string> names;
        for (size_t i = 0; i < count; ++i) names.push_back(log[i].name);
        return names;
    }
};

// A record that resumes the game on a location.
inline GameStatus ResumingStatus(int32_t screen, int16_t chapter) {
    // Fields not set below stay zero, including useKeys and gamesPlayed, which MenuStartStatus
    // then fills in.
    GameStatus status = {};
    status.setupDone = 1;
    status.resumeOnStart = 1;
    status.audioOn = 1;
    status.soundVolume = 100;
    status.musicVolume = 40;
    status.currentScreen = screen;
    status.chapter = chapter;
    return status;
}
