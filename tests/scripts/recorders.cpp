// The stand-ins for the engine routines the scripts call.
#include <string>

#include "script_fixture.h"

namespace script_test {

std::vector<std::string> calls;
std::set<int> hitHotspots;
bool damageIsFatal = false;
int resumeOnStartAtSave = -1;

std::u16string tableTexts[4][TEXT_TABLE_SLOTS];   // M, S, X, and the death screen's S

void FillTable(const char16_t** table, std::u16string* texts, char16_t prefix) {
    for (int i = 0; i < TEXT_TABLE_SLOTS; ++i) {
        texts[i] = std::u16string(1, prefix);
        for (char c : std::to_string(i)) texts[i] += static_cast<char16_t>(c);
        table[i] = texts[i].c_str();
    }
}

void Log(const std::string& line) { calls.push_back(line); }

void FillTextTables() {
    FillTable(localizedTexts.textTableM, tableTexts[0], u'M');
    FillTable(localizedTexts.textTableS, tableTexts[1], u'S');
    FillTable(localizedTexts.textTableX, tableTexts[2], u'X');
}

std::string Name(const char16_t* text) {
    if (text == nullptr) return "null";
    std::string out;
    for (; *text != 0; ++text) out += static_cast<char>(*text);
    return out.empty() ? "empty" : out;
}

}  // namespace script_test

using script_test::Log;
using script_test::Name;

extern "C" {

void __wrap__Z11ShowTextBoxjPKDsi(DcHandle, const char16_t* text, int time) {
    Log("text " + Name(text) + " " + std::to_string(time));
}
void __wrap__Z15ShowSpeakerTextjPKDsS0_i(DcHandle, const char16_t* label, const char16_t* text, int time) {
    Log("speaker " + Name(label) + " " + Name(text) + " " + std::to_string(time));
}
// The questions keep their contract: drawn only while no answer is waiting.
void __wrap__Z11ShowChoice2jPKDsS0_S0_(DcHandle, const char16_t* p, const char16_t* a1, const char16_t* a2) {
    if (choiceState.choiceAnswer != CHOICE_NONE) return;
    choiceState.choiceAnswer = CHOICE_WAITING;
    Log("ask " + Name(p) + " " + Name(a1) + " " + Name(a2));
}
void __wrap__Z11ShowChoice3jPKDsS0_S0_S0_(DcHandle, const char16_t* p, const char16_t* a1, const char16_t* a2,
                                          const char16_t* a3) {
    if (choiceState.choiceAnswer != CHOICE_NONE) return;
    choiceState.choiceAnswer = CHOICE_WAITING;
    Log("ask " + Name(p) + " " + Name(a1) + " " + Name(a2) + " " + Name(a3));
}
void __wrap__Z11ShowChoice4jPKDsS0_S0_S0_S0_(DcHandle, const char16_t* p, const char16_t* a1, const char16_t* a2,
                                             const char16_t* a3, const char16_t* a4) {
    if (choiceState.choiceAnswer != CHOICE_NONE) return;
    choiceState.choiceAnswer = CHOICE_WAITING;
    Log("ask " + Name(p) + " " + Name(a1) + " " + Name(a2) + " " + Name(a3) + " " + Name(a4));
}
void __wrap__Z11EnterScreenji(DcHandle, int32_t screen) {
    gameStatus.currentScreen = screen;
    gameStatus.screenStep = 0;
    interactionState.scriptScreen = static_cast<uint32_t>(screen);
    Log("enter " + std::to_string(screen));
}
void __wrap__Z15LoadScreenTextsi(int screen) { Log("texts " + std::to_string(screen)); }
void __wrap__Z20ComposeScreenPicturei(int32_t screen) { Log("compose " + std::to_string(screen)); }
void __wrap__Z16DrawLocationViewj(DcHandle) { Log("view"); }
int __wrap__Z14HitTestHotspoti(int k) { return script_test::hitHotspots.count(k) ? 1 : 0; }
void __wrap__Z8AddScorei(int32_t points) { Log("score " + std::to_string(points)); }
void __wrap__Z14EndInteractionv() { Log("end"); }
void __wrap__Z12DamagePlayerji(DcHandle, int amount) {
    Log("damage " + std::to_string(amount));
    if (script_test::damageIsFatal) {
        script_test::FillTable(localizedTexts.textTableS, script_test::tableTexts[3], u'D');
        Log("texts 4");
    }
}
void __wrap__Z16AddInventoryItemj(uint32_t item) { Log("give " + std::to_string(item)); }
void __wrap__Z17DrawInventoryPagev() { Log("strip"); }
void __wrap__Z16ShowRandomRemarkji(DcHandle, int kind) { Log("remark " + std::to_string(kind)); }
void __wrap__Z13UseItemOnSelfjjj(uint32_t item, WindowHandle, DcHandle) { Log("self " + std::to_string(item)); }
void __wrap__Z12CombineItemsjjj(uint32_t item, WindowHandle, DcHandle) { Log("combine " + std::to_string(item)); }
bool __wrap__Z11SaveAndQuitv() {
    script_test::resumeOnStartAtSave = gameStatus.resumeOnStart;
    Log("save and quit");
    return true;
}

}  // extern "C"
