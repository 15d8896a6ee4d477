// The replay's state line: the page, the layout, every field of the two saved
// records, the music asked for last and the sounds played since the last line.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/audio.h"
#include "core/records.h"
#include "engine/shown_texts.h"
#include "platform/utf8.h"
#include "shell/main_window.h"

namespace {

// Appends to a fixed buffer; stops writing (but stays terminated) when full.
struct Writer {
    char* buffer;
    size_t capacity;
    // Characters written so far, without the terminator. It stays below capacity, and
    // buffer[length] is 0 between calls, so the text can be read at any point.
    size_t length;

    void Text(const char* text) {
        for (; *text != 0; ++text) Char(*text);
    }
    void Char(char c) {
        if (length + 1 < capacity) {
            buffer[length++] = c;
            buffer[length] = 0;
        }
    }
    void Number(long long value) {
        char digits[24];
        std::snprintf(digits, sizeof digits, "%lld", value);
        Text(digits);
    }
    void Key(const char* name, bool first = false) {
        if (!first) Char(',');
        Char('"');
        Text(name);
        Text("\":");
    }
    void Field(const char* name, long long value, bool first = false) {
        Key(name, first);
        Number(value);
    }
    // A saved name as a JSON string: at most the field's 12 units, up to the
    // first 0; anything that is no valid UTF-16 comes out as \u escapes.
    void Name(const char16_t* name, int units) {
        int count = 0;
        while (count < units && name[count] != 0) ++count;
        std::string json;
        AppendJsonString(&json, std::u16string_view(name, static_cast<size_t>(count)));
        Text(json.c_str());
    }
};

// Each field starts with a comma, so this must follow a member already written, as the page is in
// ReportState.
void ReportGameStatus(Writer& out) {
    const GameStatus& s = gameStatus;
    out.Field("setupDone", s.setupDone);
    out.Field("gamesPlayed", s.gamesPlayed);
    out.Key("reservedArea");
    out.Char('[');
    // The area consists of single bytes, so its size is also its element count.
    for (size_t i = 0; i < sizeof s.reservedArea; ++i) {
        if (i > 0) out.Char(',');
        out.Number(s.reservedArea[i]);
    }
    out.Char(']');
    out.Field("soundVolume", s.soundVolume);
    out.Field("musicVolume", s.musicVolume);
    out.Field("spareOption", s.spareOption);
    out.Field("useKeys", s.useKeys);
    out.Field("audioOn", s.audioOn);
    out.Field("language", s.language);
    out.Field("score", s.score);
    out.Field("health", s.health);
    out.Field("currentScreen", s.currentScreen);
    out.Field("playerX", s.playerX);
    out.Field("playerY", s.playerY);
    out.Key("inventory");
    out.Char('[');
    for (int i = 0; i < INVENTORY_ENTRIES; ++i) {
        if (i > 0) out.Char(',');
        out.Number(s.inventory[i]);
    }
    out.Char(']');
    out.Field("chapter", s.chapter);
    out.Field("screenStep", s.screenStep);
    out.Key("objectStates");
    out.Char('{');
    bool first = true;
    for (int i = 0; i < OBJECT_STATE_COUNT; ++i) {
        // Only non-zero states are written, under their index: state 1 at index 3 and state 2 at
        // index 7 give {"3":1,"7":2}. An index that is absent stands for 0.
        if (s.objectStates[i] == 0) continue;
        if (!first) out.Char(',');
        // A flag marks the first entry because skipped states make the index useless for placing
        // commas.
        first = false;
        out.Char('"');
        out.Number(i);
        out.Text("\":");
        out.Number(s.objectStates[i]);
    }
    out.Char('}');
    out.Field("resumeOnStart", s.resumeOnStart);
    out.Field("keyPointerX", s.keyPointerX);
    out.Field("keyPointerY", s.keyPointerY);
    out.Field("keyPointerStep", s.keyPointerStep);
}

void ReportHighScores(Writer& out) {
    out.Key("highScores");
    out.Char('[');
    for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
        if (i > 0) out.Char(',');
        out.Char('[');
        // Each entry is a pair of name and score, such as ["Suzar",62], in table order. The unit
        // limit matters because a loaded name need not be terminated.
        out.Name(highScoreTable.entries[i].name, HIGH_SCORE_NAME_UNITS);
        out.Char(',');
        out.Number(highScoreTable.entries[i].score);
        out.Char(']');
    }
    out.Char(']');
    out.Field("lastInsertedRank", highScoreTable.lastInsertedRank);
}

void ReportSounds(Writer& out) {
    int ids[256];
    size_t count = TakePlayedSounds(ids, 256);
    // Keeps the loop inside the array should the count come back larger than its 256 places.
    if (count > 256) count = 256;
    out.Key("sounds");
    out.Char('[');
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) out.Char(',');
        out.Number(ids[i]);
    }
    out.Char(']');
}

// The popup (its kind, and where its window stands while it exists), the
// export code last built, and the options page's own state.
void ReportFrontEnd(Writer& out) {
    out.Field("popupKind", appState.popupKind);
    out.Key("popup");
    Rect rect = {};
    // Closing a popup clears popupKind but leaves the handle in popupWindow, so the handle alone
    // does not prove that a window exists. The tests run from left to right, and the rectangle is
    // used only when the last one has filled it.
    if (appState.popupWindow != 0 && IsAppWindow(appState.popupWindow) &&
        GetAppWindowRect(appState.popupWindow, &rect)) {
        out.Char('{');
        out.Field("x", rect.left, true);
        out.Field("y", rect.top);
        out.Field("width", rect.right - rect.left);
        out.Field("height", rect.bottom - rect.top);
        out.Char('}');
    } else {
        // The key is already written, so it needs a value here too for the line to stay well
        // formed.
        out.Text("null");
    }
    out.Field("dialogHeight", appState.dialogHeight);
    out.Key("exportCode");
    // Written through Name for its escaping and its limit to the field's size; before a code is
    // built, an empty text gives an empty string.
    out.Name(appState.composedText, COMPOSED_TEXT_UNITS);
    out.Field("menuCursor", appState.menuCursor);
    out.Field("optionsFromGame", appState.optionsFromGame);
    out.Field("optionsOkPressed", appState.optionsOkPressed);
    out.Field("langListOpen", appState.langListOpen);
    out.Field("langListSelection", appState.langListSelection);
}

}  // namespace

// Writes the members without enclosing braces. The order is fixed by the calls below, and the page
// must stay first because it alone is written without a leading comma.
void ReportState(char* buffer, size_t capacity) {
    if (buffer == nullptr || capacity == 0) return;
    Writer out = {buffer, capacity, 0};
    // Terminated before anything is written, so even a capacity of 1 yields a valid, empty text.
    buffer[0] = 0;
    out.Field("page", appState.appPage, true);
    out.Field("overlay", appState.overlay);
    out.Field("layout", appState.layoutMode);
    out.Field("screenWidth", appState.screenWidth);
    out.Field("screenHeight", appState.screenHeight);
    ReportGameStatus(out);
    ReportHighScores(out);
    out.Field("currentMusic", audio.currentMusic);
    ReportFrontEnd(out);
    ReportSounds(out);
    // The texts of the game page on show: text box, speaker label, question.
    std::string shown;
    AppendShownTextKeys(shown);
    // The comma is added here, so the appended text has to begin with a key. It is copied
    // unescaped and must already be finished JSON; like the rest, it is cut when the buffer is
    // full.
    out.Char(',');
    out.Text(shown.c_str());
}
