/*
 * Tracks the texts on display by their place in the text tables and writes them out as JSON
 * members. KeepShownText looks up the key when it is given a text, and AppendShownTextKeys later
 * reads the kept pointer and key.
 */
#include "engine/shown_texts.h"

#include "engine/engine_state.h"
#include "engine/screen_texts.h"
#include "engine/text_box.h"

ShownTexts shownTexts;

namespace {

void AppendKey(std::string& out, const char16_t* text, const char* key) {
    if (text == nullptr) {
        out += "null";
        return;
    }
    out += '"';
    out += key[0] == 0 ? "?" : key;
    out += '"';
}

}  // namespace

// Compares pointers, not wording; S is searched first, so a match in its slot 12 gives S12. Null
// is turned away early because unfilled slots are null too.
std::string TextKeyOf(const char16_t* text) {
    if (text == nullptr) return {};
    struct Table {
        char name;
        const char16_t* const* slots;
    };
    const Table tables[] = {
        {'S', localizedTexts.textTableS},
        {'M', localizedTexts.textTableM},
        {'X', localizedTexts.textTableX},
    };
    for (const Table& table : tables)
        for (int slot = 0; slot < TEXT_TABLE_SLOTS; ++slot)
            if (table.slots[slot] == text) return table.name + std::to_string(slot);
    return {};
}

void KeepShownText(const char16_t*& shown, char (&key)[SHOWN_KEY_UNITS], const char16_t* text) {
    shown = text;
    const std::string found = TextKeyOf(text);
    // A key that leaves no room for the closing zero is dropped whole and later written as a
    // question mark.
    const size_t length = found.size() < SHOWN_KEY_UNITS ? found.size() : 0;
    found.copy(key, length);
    key[length] = 0;
}

void AppendShownTextKeys(std::string& out) {
    const bool textShown = textBoxState.textCountdown > 0;
    out += "\"text\":";
    AppendKey(out, textShown ? shownTexts.text : nullptr, shownTexts.textKey);
    out += ",\"label\":";
    AppendKey(out, textShown ? shownTexts.label : nullptr, shownTexts.labelKey);
    out += ",\"choice\":";
    const int n = choiceState.choiceCount;
    if (n < 1 || n > 4) {
        out += "null";
        return;
    }
    out += "{\"prompt\":";
    AppendKey(out, shownTexts.choice[0], shownTexts.choiceKeys[0]);
    out += ",\"answers\":[";
    // Entry 0 is the prompt, so the answers start at 1.
    for (int k = 1; k <= n; ++k) {
        if (k > 1) out += ',';
        AppendKey(out, shownTexts.choice[k], shownTexts.choiceKeys[k]);
    }
    out += "]}";
}
