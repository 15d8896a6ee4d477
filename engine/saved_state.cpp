#include "engine/saved_state.h"

#include <string>

#include "core/app_state.h"
#include "core/audio.h"
#include "core/graphics.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "platform/platform.h"

const char16_t REGISTRY_KEY_PATH[] = u"Software\\Hollowmere\\Zentrova\\Tarnhold";
const char16_t VALUE_HIGH_SCORES[] = u"Prefs";
const char16_t VALUE_GAME_STATUS[] = u"GameStatus";

namespace {

constexpr int FAILURE_UNITS = 600;

// Tells the player that the key cannot be read, under the program's path.
void TellCannotRead() {
    char16_t programPath[PROGRAM_PATH_UNITS];
    GetProgramFilePath(programPath, PROGRAM_PATH_UNITS);
    ShowMessageBox(appState.mainWindow, u"Cannot read values", programPath, BOX_OK | BOX_ICON_EXCLAMATION);
}

// Tells the player what could not be saved and where, under the program's path.
void TellCannotSave() {
    char16_t programPath[PROGRAM_PATH_UNITS];
    GetProgramFilePath(programPath, PROGRAM_PATH_UNITS);
    std::u16string text = u"Cannot save values.";
    char16_t failure[FAILURE_UNITS];
    if (RegistryLastFailure(failure, FAILURE_UNITS) > 0) text += std::u16string(u" ") + failure + u".";
    ShowMessageBox(appState.mainWindow, text.c_str(), programPath, BOX_OK | BOX_ICON_EXCLAMATION);
}

void ReadValue(RegistryKey key, const char16_t* name, void* record, uint32_t size) {
    uint32_t type = 0;
    RegistryQueryValue(key, name, &type, static_cast<uint8_t*>(record), &size);
}

bool WriteValue(RegistryKey key, const char16_t* name, const void* record, uint32_t size) {
    return RegistrySetValue(key, name, REGISTRY_BINARY, static_cast<const uint8_t*>(record), size) == REGISTRY_OK;
}

}  // namespace

void LoadSavedState() {
    // Only reading: a data folder that cannot be written still loads.
    RegistryKey key = 0;
    if (RegistryCreateKey(REGISTRY_CURRENT_USER, REGISTRY_KEY_PATH, REGISTRY_READ, &key) != REGISTRY_OK) {
        TellCannotRead();
        return;
    }
    ReadValue(key, VALUE_HIGH_SCORES, &highScoreTable, sizeof highScoreTable);
    ReadValue(key, VALUE_GAME_STATUS, &gameStatus, sizeof gameStatus);
    RegistryCloseKey(key);
}

bool SaveState() {
    // Both records are set on the open key and reach the file together, when
    // it is closed: a save is the old pair or the new pair.
    RegistryKey key = 0;
    bool saved = RegistryCreateKey(REGISTRY_CURRENT_USER, REGISTRY_KEY_PATH, REGISTRY_ALL_ACCESS, &key) == REGISTRY_OK;
    if (saved) {
        saved = WriteValue(key, VALUE_HIGH_SCORES, &highScoreTable, sizeof highScoreTable);
        saved = WriteValue(key, VALUE_GAME_STATUS, &gameStatus, sizeof gameStatus) && saved;
        saved = RegistryCloseKey(key) == REGISTRY_OK && saved;
    }
    if (!saved) TellCannotSave();
    return saved;
}

bool SaveAndQuit() {
    if (!SaveState()) return false;
    ApplySavedVolumes();
    audio.speaker.close();
    PostQuit(0);
    return true;
}

bool SaveForClose() {
    // A game open on the game page (or its options page) is saved with the
    // resume mark, as the abort question does, so the next start goes back in.
    const bool gameOpen = (appState.appPage == PAGE_GAME || (appState.appPage == PAGE_OPTIONS && appState.optionsFromGame == 1)) &&
                          gameScreenState.creditsState == 0;
    const uint8_t mark = gameStatus.resumeOnStart;
    if (gameOpen) gameStatus.resumeOnStart = 1;
    if (SaveState()) return true;
    gameStatus.resumeOnStart = mark;
    return false;
}
