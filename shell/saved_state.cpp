/*
 * Copies the two global records to and from binary registry values as raw memory, which makes
 * their packed layout the saved format. Loading and saving each open and close the key for
 * themselves. If the key cannot be opened, both return after a message box and leave the records
 * untouched.
 */
#include "shell/saved_state.h"

#include "platform/platform.h"
#include "shell/app_state.h"
#include "shell/audio.h"
#include "shell/graphics.h"
#include "shell/records.h"

// The path and value names are part of the saved format: under a changed name, earlier saves are
// no longer found.
const char16_t REGISTRY_KEY_PATH[] = u"Software\\Hollowmere\\Zentrova\\Tarnhold";
const char16_t VALUE_HIGH_SCORES[] = u"Prefs";
const char16_t VALUE_GAME_STATUS[] = u"GameStatus";

namespace {

// Opens the key, or tells the player it cannot be read and returns false.
bool OpenKey(RegistryKey* key) {
    // Creating opens a key that exists and makes a missing one, so a first run gets through as
    // well.
    if (RegistryCreateKey(REGISTRY_CURRENT_USER, REGISTRY_KEY_PATH, REGISTRY_ALL_ACCESS, key) == REGISTRY_OK)
        return true;
    char16_t programPath[PROGRAM_PATH_UNITS];
    GetProgramFilePath(programPath, PROGRAM_PATH_UNITS);
    ShowMessageBox(appState.mainWindow, u"Cannot read values", programPath, BOX_OK | BOX_ICON_EXCLAMATION);
    return false;
}

void ReadValue(RegistryKey key, const char16_t* name, void* record, uint32_t size) {
    // The size goes in as the record's capacity, which limits how much is written to it.
    uint32_t type = 0;
    RegistryQueryValue(key, name, &type, static_cast<uint8_t*>(record), &size);
}

}  // namespace

void LoadSavedState() {
    RegistryKey key = 0;
    if (!OpenKey(&key)) return;
    ReadValue(key, VALUE_HIGH_SCORES, &highScoreTable, sizeof highScoreTable);
    ReadValue(key, VALUE_GAME_STATUS, &gameStatus, sizeof gameStatus);
    RegistryCloseKey(key);
}

void SaveState() {
    RegistryKey key = 0;
    if (!OpenKey(&key)) return;
    RegistrySetValue(key, VALUE_HIGH_SCORES, REGISTRY_BINARY, reinterpret_cast<const uint8_t*>(&highScoreTable),
                     sizeof highScoreTable);
    RegistrySetValue(key, VALUE_GAME_STATUS, REGISTRY_BINARY, reinterpret_cast<const uint8_t*>(&gameStatus),
                     sizeof gameStatus);
    RegistryCloseKey(key);
}

void SaveAndQuit() {
    SaveState();
    ApplySavedVolumes();
    audio.speaker.close();
    PostQuit(0);
}
