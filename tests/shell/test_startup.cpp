// Start-up through InitInstance on a headless display: the first run, the
// resumed start, the refusals, and the records' round trip through the registry.
#include <filesystem>
#include <random>

#include "platform/registry_internal.h"
#include "shell/main_window.h"
#include "shell_fixture.h"

namespace {

using Startup = ShellRun;

TEST_F(Startup, FirstRunOpensTheLanguagePageWithTheDefaults) {
    StartPlatform();
    // A return of 1 means the start succeeded and the program may run its message loop; a refused
    // start returns 0.
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    EXPECT_EQ(appState.appPage, PAGE_LANGUAGE_CHOICE);
    EXPECT_EQ(appState.pagePrepared, 0u);
    EXPECT_EQ(appState.layoutMode, LAYOUT_240X320);
    EXPECT_NE(appState.mainWindow, 0u);
    // The window must be found by its class and title, since a second start looks for the running
    // program that way.
    EXPECT_EQ(FindAppWindow(u"Tarnhold", u"Tarnhold"), appState.mainWindow);
    EXPECT_EQ(gameStatus.setupDone, 0);
    EXPECT_EQ(gameStatus.soundVolume, 100);
    EXPECT_EQ(gameStatus.musicVolume, 40);
    EXPECT_EQ(gameStatus.audioOn, 1);
    EXPECT_EQ(gameStatus.useKeys, 1);
    EXPECT_EQ(gameStatus.language, 0);
    EXPECT_EQ(highScoreTable.entries[0].score, 62);
    EXPECT_EQ(std::u16string(highScoreTable.entries[0].name), u"Suzar");
    EXPECT_EQ(highScoreTable.lastInsertedRank, 4);
    EXPECT_EQ(appState.langCount, 5);
    // Nothing reaches the registry before a save.
    EXPECT_TRUE(ReadSaved(VALUE_GAME_STATUS).empty());
    EXPECT_TRUE(ReadSaved(VALUE_HIGH_SCORES).empty());
}

TEST_F(Startup, LoadsEveryTrackAndSampleThenOpensAndSetsTheVolumes) {
    StartPlatform();
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    // Slot n holds track n, so counting starts at 1 and slot 0 stays empty, as checked after the
    // loop.
    for (int n = 1; n <= MUSIC_TRACK_COUNT; ++n) {
        EXPECT_EQ(audio.musics[n].resourceId, AudioResourceId(n)) << n;
        EXPECT_TRUE(audio.musics[n].looping) << n;
    }
    EXPECT_EQ(audio.musics[0].resourceId, 0);
    // Numbers that are not sounds leave their slot at resource 0, so the array has gaps and can
    // still be indexed directly by number.
    for (int n = 0; n < SOUND_SLOTS; ++n) EXPECT_EQ(audio.sounds[n].resourceId, IsSoundId(n) ? AudioResourceId(n) : 0);
    EXPECT_TRUE(audio.speaker.isOpen);
    const std::vector<AudioCall> calls = Calls();
    ASSERT_GE(calls.size(), 3u);
    // The log begins with the open and is followed by the two volumes, so the order is fixed:
    // first the device, then its settings.
    EXPECT_STREQ(calls[0].name, "open");
    EXPECT_EQ(calls[0].a, 22050);
    EXPECT_EQ(calls[0].b, 8);
    EXPECT_STREQ(calls[1].name, "volumeSounds");
    // The first-run settings 100 and 40 arrive converted to the library's scale as 64 and 25.
    EXPECT_EQ(calls[1].a, 64);
    EXPECT_STREQ(calls[2].name, "volumeMusics");
    EXPECT_EQ(calls[2].a, 25);
}

TEST_F(Startup, CreatesTheFontsInTheirOrderAndKeepsTheProgramFolder) {
    StartPlatform();
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    // A missing font has handle 0 and would spoil the order check below, so the test stops here if
    // one is missing.
    for (int slot = 0; slot < FONT_COUNT; ++slot) ASSERT_NE(graphics.fonts[slot], 0u) << slot;
    // Handles grow with each object made: slot 1, 2, 0, 3, ..., 16.
    for (int i = 1; i < FONT_COUNT; ++i)
        EXPECT_LT(graphics.fonts[FONT_CREATION_ORDER[i - 1]], graphics.fonts[FONT_CREATION_ORDER[i]]);
    char16_t path[PROGRAM_PATH_UNITS];
    GetProgramFilePath(path, PROGRAM_PATH_UNITS);
    std::u16string full = path, folder = graphics.programFolder;
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), u'/');
    // The folder keeps its closing slash, so a file name can be appended directly. Its length is
    // the position of the last slash plus one.
    EXPECT_EQ(full.rfind(u'/') + 1, folder.size());
    EXPECT_EQ(full.substr(0, folder.size()), folder);
    // Every bitmap among the resources is loaded under its id.
    for (int id = BITMAP_ID_FIRST; id <= BITMAP_ID_LAST; ++id) {
        const unsigned char* data = nullptr;
        size_t size = 0;
        // An id within the range may have no bitmap among the resources, so a handle is demanded
        // only where the data is really found.
        bool present = IsResourceBitmapId(id) && FindResourceData(1, "BITMAP", id, &data, &size);
        if (present) {
            EXPECT_NE(graphics.bitmaps[id], 0u) << id;
        }
        // Ids that are not bitmaps must keep a zero handle, so nothing is loaded under them by
        // mistake.
        if (!IsResourceBitmapId(id)) {
            EXPECT_EQ(graphics.bitmaps[id], 0u) << id;
        }
    }
}

TEST_F(Startup, DensityFactorsFromTheDisplay) {
    struct Case {
        int dpi;
        double factor;
    } cases[] = {{96, 1.0}, {131, 1.0}, {192, 2.0}, {128, 1.3333333333333333}};
    for (const Case& c : cases) {
        // The display's density is fixed when the platform starts, so each case starts it anew and
        // stops it at the end of the pass.
        StartPlatform(240, 320, c.dpi);
        ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
        // The factors are compared exactly: 131 gives 1.0 by a fixed rule, and 128 / 96 gives
        // 1.333.
        EXPECT_EQ(appState.dpiScaleX, c.factor) << c.dpi;
        EXPECT_EQ(appState.dpiScaleY, c.factor) << c.dpi;
        PlatformStop();
    }
}

TEST_F(Startup, UnsupportedDisplayWarnsAndEndsBeforeLoadingAnything) {
    StartPlatform(480, 640);
    // The answer is given in advance, because the box opens inside InitInstance and would
    // otherwise wait for a player.
    AnswerMessageBox(ANSWER_OK);
    EXPECT_EQ(InitInstance(1, SHOW_NORMAL), 0);
    EXPECT_EQ(appState.layoutMode, LAYOUT_UNSUPPORTED);
    EXPECT_EQ(appState.mainWindow, 0u);
    EXPECT_EQ(FindAppWindow(u"Tarnhold", u"Tarnhold"), 0u);
    // No audio call, no font and no registry folder: the display is checked before any of these
    // steps.
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(graphics.fonts[0], 0u);
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/registry"));
}

TEST_F(Startup, RunningInstanceComesToTheFrontAndNothingIsLoaded) {
    StartPlatform();
    // The window made here stands for a program already running, so InitInstance finds it and
    // creates none of its own.
    WindowHandle running = CreateOtherInstanceWindow();
    ASSERT_NE(running, 0u);
    EXPECT_EQ(InitInstance(1, SHOW_NORMAL), 0);
    EXPECT_EQ(appState.mainWindow, 0u);
    // The start is refused, but the window found has become the active one.
    EXPECT_EQ(GetActiveAppWindow(), running);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(audio.speaker.isOpen);
    EXPECT_EQ(graphics.fonts[1], 0u);
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/registry"));
}

TEST_F(Startup, ResumedStartGoesToTheMapAndKeepsTheSavedFlag) {
    StartPlatform();
    // Saved on screen 5 in chapter 3, a game comes back on map 12.
    GameStatus saved = ResumingStatus(5, 3);
    HighScoreTable prefs = {};
    WriteSaved(prefs, saved);
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    EXPECT_EQ(appState.appPage, PAGE_GAME);
    EXPECT_EQ(gameStatus.currentScreen, 12);
    EXPECT_EQ(gameStatus.resumeOnStart, 0);
    // The first paint has already re-entered the saved screen.
    EXPECT_EQ(redrawRequests.resumeRequest, RESUME_NONE);
    EXPECT_EQ(gameScreenState.locationViewShown, 1);
    // The saved record still asks for a resume until the next save.
    std::vector<uint8_t> stored = ReadSaved(VALUE_GAME_STATUS);
    // The size is checked first because memcmp reads sizeof saved bytes from the stored value.
    ASSERT_EQ(stored.size(), sizeof saved);
    // Memory has the resume mark at 0 while the record still has it at 1: starting reads the
    // registry and does not write to it.
    EXPECT_EQ(std::memcmp(stored.data(), &saved, sizeof saved), 0);
}

TEST_F(Startup, SetUpRecordWithoutResumeOpensTheMainMenu) {
    StartPlatform();
    GameStatus saved = ResumingStatus(42, 5);
    // Set-up done but no resume mark, which is the state a player leaves behind by quitting from
    // the menu.
    saved.resumeOnStart = 0;
    HighScoreTable prefs = {};
    prefs.entries[0].score = 99;
    WriteSaved(prefs, saved);
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    EXPECT_EQ(appState.appPage, PAGE_MAIN_MENU);
    EXPECT_EQ(highScoreTable.entries[0].score, 99);   // no defaults over a set-up record
}

TEST_F(Startup, SavedRecordsReadAndWriteBackByteForByte) {
    StartPlatform();
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::vector<uint8_t> status(sizeof(GameStatus)), prefs(sizeof(HighScoreTable));
    // Random bytes also fill padding and put fields out of their range. Loading must therefore
    // copy the record as it is, without checking or correcting values.
    for (uint8_t& b : status) b = static_cast<uint8_t>(random());
    for (uint8_t& b : prefs) b = static_cast<uint8_t>(random());
    WriteSaved(prefs.data(), prefs.size(), status.data(), status.size());
    LoadSavedState();
    EXPECT_EQ(std::memcmp(&gameStatus, status.data(), status.size()), 0);
    EXPECT_EQ(std::memcmp(&highScoreTable, prefs.data(), prefs.size()), 0);
    // Written back over other values, the bytes come back the same.
    WriteSaved(prefs.data(), 3, status.data(), 5);
    // The stored values were just cut to 3 and 5 bytes, so the save has to replace their lengths
    // as well as their content.
    SaveState();
    EXPECT_EQ(ReadSaved(VALUE_GAME_STATUS), status);
    EXPECT_EQ(ReadSaved(VALUE_HIGH_SCORES), prefs);
}

TEST_F(Startup, ShortValuesFillTheBeginningAndLongOnesNoMoreThanTheRecord) {
    StartPlatform();
    // Two different fills show which bytes a load has left alone, and in which record.
    std::memset(&gameStatus, 0x11, sizeof gameStatus);
    std::memset(&highScoreTable, 0x22, sizeof highScoreTable);
    std::vector<uint8_t> shortStatus(10, 0xAA);
    // 400 bytes are more than the table holds; the surplus has to be dropped and not written past
    // its end.
    std::vector<uint8_t> longPrefs(400, 0xBB);
    WriteSaved(longPrefs.data(), longPrefs.size(), shortStatus.data(), shortStatus.size());
    LoadSavedState();
    const uint8_t* s = reinterpret_cast<const uint8_t*>(&gameStatus);
    // The first ten bytes come from the stored value and the rest keep the fill, so a short value
    // does not clear what it fails to cover.
    for (size_t i = 0; i < sizeof gameStatus; ++i) ASSERT_EQ(s[i], i < 10 ? 0xAA : 0x11) << i;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&highScoreTable);
    for (size_t i = 0; i < sizeof highScoreTable; ++i) ASSERT_EQ(p[i], 0xBB) << i;
    SaveState();
    // Saving writes whole records, so both values return to full size whatever length was loaded.
    EXPECT_EQ(ReadSaved(VALUE_HIGH_SCORES).size(), sizeof(HighScoreTable));
    EXPECT_EQ(ReadSaved(VALUE_GAME_STATUS).size(), sizeof(GameStatus));
}

TEST_F(Startup, KeyThatCannotBeOpenedLeavesTheRecordsAndTheRunGoesOn) {
    StartPlatform();
    // A file where the registry's folder should be.
    std::filesystem::create_directories(dataDir);
    // An empty file under the folder's name is enough to make the key impossible to open.
    FILE* blocker = std::fopen((dataDir + "/registry").c_str(), "w");
    ASSERT_NE(blocker, nullptr);
    std::fclose(blocker);
    // One answer for the box shown while loading; the save further down shows another and needs an
    // answer of its own.
    AnswerMessageBox(ANSWER_OK);
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    EXPECT_EQ(appState.appPage, PAGE_LANGUAGE_CHOICE);
    EXPECT_EQ(gameStatus.soundVolume, 100);   // the first-run defaults over the zero record
    AnswerMessageBox(ANSWER_OK);
    SaveAndQuit();
    Message message = {};
    // A key that cannot be opened does not hold the player in the program: the message loop ends
    // with code 0. A write that fails, tested further down, keeps the game running instead.
    EXPECT_FALSE(GetNextMessage(&message));
    EXPECT_EQ(message.wParam, 0u);
}

TEST_F(Startup, SaveAndQuitWritesBothRecordsClosesTheSpeakerAndQuits) {
    StartPlatform();
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    gameStatus.setupDone = 1;
    gameStatus.soundVolume = 50;
    // InitInstance has already logged its own calls, so the log is emptied to leave just those
    // made while quitting.
    AudioClearCallLog();
    SaveAndQuit();
    std::vector<uint8_t> status = ReadSaved(VALUE_GAME_STATUS);
    ASSERT_EQ(status.size(), sizeof gameStatus);
    EXPECT_EQ(std::memcmp(status.data(), &gameStatus, sizeof gameStatus), 0);
    std::vector<uint8_t> prefs = ReadSaved(VALUE_HIGH_SCORES);
    ASSERT_EQ(prefs.size(), sizeof highScoreTable);
    EXPECT_EQ(std::memcmp(prefs.data(), &highScoreTable, sizeof highScoreTable), 0);
    // The volumes are applied once more before the speaker closes; after the close there would be
    // nothing to set them on.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"volumeSounds", "volumeMusics", "close"}));
    // The setting of 50 becomes 32, half of the library's 64, so the changed value is used and not
    // the one from the start.
    EXPECT_EQ(Calls()[0].a, 32);
    Message message = {};
    EXPECT_FALSE(GetNextMessage(&message));
    EXPECT_EQ(message.wParam, 0u);
}

// A full disk (the write fails): nothing is saved, nothing quits, the speaker
// stays open, and the same call saves once the disk has room again.
TEST_F(Startup, ASaveThatCannotBeWrittenKeepsTheGameRunning) {
    StartPlatform();
    GameStatus old = ResumingStatus(17, 4);
    old.resumeOnStart = 0;
    HighScoreTable oldPrefs = {};
    oldPrefs.entries[0].score = 5;
    WriteSaved(oldPrefs, old);
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    // Both records now differ from the stored pair, so a partial save of either would be noticed.
    gameStatus.score = 321;
    highScoreTable.entries[0].score = 99;
    AudioClearCallLog();
    // Each step of writing the file fails in turn, from the check of the folder to the final
    // rename. The result must be the same wherever the save breaks off.
    for (RegistryStep step : {RegistryStep::FolderWritable, RegistryStep::Create, RegistryStep::Write,
                              RegistryStep::Flush, RegistryStep::Rename}) {
        SetRegistryFault(step, ENOSPC);
        AnswerMessageBox(ANSWER_OK);   // the box that tells the failure
        EXPECT_FALSE(SaveAndQuit());
        // The fault stays in force until it is removed, so it is lifted before the stored values
        // are read back.
        SetRegistryFault(RegistryStep::None, 0);
        EXPECT_EQ(CountCalls("close"), 0);
        EXPECT_TRUE(audio.speaker.isOpen);
        std::vector<uint8_t> status = ReadSaved(VALUE_GAME_STATUS), prefs = ReadSaved(VALUE_HIGH_SCORES);
        ASSERT_EQ(status.size(), sizeof old);
        ASSERT_EQ(prefs.size(), sizeof oldPrefs);
        // Both values must be the old ones together; a new status beside old scores would be a
        // mixed record.
        EXPECT_EQ(std::memcmp(status.data(), &old, sizeof old), 0);   // the old pair, whole
        EXPECT_EQ(std::memcmp(prefs.data(), &oldPrefs, sizeof oldPrefs), 0);
    }
    // The same call succeeds without a restart, so the earlier failures have left nothing behind
    // that blocks a later save.
    EXPECT_TRUE(SaveAndQuit());
    std::vector<uint8_t> status = ReadSaved(VALUE_GAME_STATUS), prefs = ReadSaved(VALUE_HIGH_SCORES);
    ASSERT_EQ(status.size(), sizeof gameStatus);
    EXPECT_EQ(std::memcmp(status.data(), &gameStatus, sizeof gameStatus), 0);
    EXPECT_EQ(std::memcmp(prefs.data(), &highScoreTable, sizeof highScoreTable), 0);
    EXPECT_EQ(CountCalls("close"), 1);
}

// Zero-byte values load as nothing (the records keep what they held).
TEST_F(Startup, ZeroByteValuesLoadAsNothing) {
    StartPlatform();
    // Gives the call a valid address although the length of zero means there is no byte to store.
    uint8_t unused = 0;
    WriteSaved(&unused, 0, &unused, 0);
    std::memset(&gameStatus, 0x5A, sizeof gameStatus);
    LoadSavedState();
    // Both bytes of the field still hold the fill, so an empty value neither clears nor shortens
    // the record.
    EXPECT_EQ(gameStatus.setupDone, 0x5A5A);
    // An empty value reads back the same as one that was never stored.
    EXPECT_TRUE(ReadSaved(VALUE_GAME_STATUS).empty());
}

// A data folder that cannot be written still loads what it holds.
TEST_F(Startup, AFolderThatCannotBeWrittenStillLoadsTheRecords) {
    StartPlatform();
    GameStatus saved = ResumingStatus(42, 5);
    saved.resumeOnStart = 0;
    HighScoreTable prefs = {};
    prefs.entries[0].score = 99;
    WriteSaved(prefs, saved);
    // Set after the records are written, because writing them needs a folder that passes this
    // check.
    SetRegistryFault(RegistryStep::FolderWritable, EROFS);
    // No answer is prepared for a message box here: loading is expected to go through without a
    // complaint.
    ASSERT_EQ(InitInstance(1, SHOW_NORMAL), 1);
    SetRegistryFault(RegistryStep::None, 0);
    EXPECT_EQ(appState.appPage, PAGE_MAIN_MENU);
    // The saved screen and score are back, so the start did not fall back on the first-run
    // defaults.
    EXPECT_EQ(gameStatus.currentScreen, 42);
    EXPECT_EQ(highScoreTable.entries[0].score, 99);
}

}  // namespace
