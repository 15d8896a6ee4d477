// The stand-ins for the engine routines the scripts call, put into the
// scripts' host record before any test runs.
#include <string>

#include "script_fixture.h"
#include "engine/script_host.h"

namespace script_test {

// One log for the whole program, in call order, shared with story_recorders.cpp. ScriptTest::SetUp
// empties it, so a test reads just what ran since then.
std::vector<std::string> calls;
std::set<int> hitHotspots;
bool damageIsFatal = false;
bool soundsRecorded = false;
int resumeOnStartAtSave = -1;

// The text tables point into these strings, so they have to outlive every run. The fourth row lets
// a fatal blow refill the S table while pointers already taken from the second row still read
// "S20".
std::u16string tableTexts[4][TEXT_TABLE_SLOTS];   // M, S, X, and the death screen's S

void FillTable(const char16_t** table, std::u16string* texts, char16_t prefix) {
    for (int i = 0; i < TEXT_TABLE_SLOTS; ++i) {
        texts[i] = std::u16string(1, prefix);
        for (char c : std::to_string(i)) texts[i] += static_cast<char16_t>(c);
        // Taken after the last append, because a growing string may move its buffer and leave an
        // earlier pointer dangling.
        table[i] = texts[i].c_str();
    }
}

void Log(const std::string& line) { calls.push_back(line); }

void FillTextTables() {
    FillTable(localizedTexts.textTableM, tableTexts[0], u'M');
    FillTable(localizedTexts.textTableS, tableTexts[1], u'S');
    FillTable(localizedTexts.textTableX, tableTexts[2], u'X');
}

// Keeps a null pointer and an empty string apart in the log. The narrowing cast suits the slot
// names, which are plain ASCII.
std::string Name(const char16_t* text) {
    if (text == nullptr) return "null";
    std::string out;
    for (; *text != 0; ++text) out += static_cast<char>(*text);
    return out.empty() ? "empty" : out;
}

}  // namespace script_test

using script_test::Log;
using script_test::Name;

namespace {

void RecordText(DcHandle, const char16_t* text, int time) {
    Log("text " + Name(text) + " " + std::to_string(time));
}
void RecordSpeakerText(DcHandle, const char16_t* label, const char16_t* text, int time) {
    Log("speaker " + Name(label) + " " + Name(text) + " " + std::to_string(time));
}
// The questions keep their contract: drawn only while no answer is waiting.
void RecordChoice2(DcHandle, const char16_t* p, const char16_t* a1, const char16_t* a2) {
    // Asking twice leaves one line: the first call sets CHOICE_WAITING, and the second returns
    // here.
    if (choiceState.choiceAnswer != CHOICE_NONE) return;
    choiceState.choiceAnswer = CHOICE_WAITING;
    Log("ask " + Name(p) + " " + Name(a1) + " " + Name(a2));
}
void RecordChoice3(DcHandle, const char16_t* p, const char16_t* a1, const char16_t* a2,
                                          const char16_t* a3) {
    if (choiceState.choiceAnswer != CHOICE_NONE) return;
    choiceState.choiceAnswer = CHOICE_WAITING;
    Log("ask " + Name(p) + " " + Name(a1) + " " + Name(a2) + " " + Name(a3));
}
void RecordChoice4(DcHandle, const char16_t* p, const char16_t* a1, const char16_t* a2,
                                             const char16_t* a3, const char16_t* a4) {
    if (choiceState.choiceAnswer != CHOICE_NONE) return;
    choiceState.choiceAnswer = CHOICE_WAITING;
    Log("ask " + Name(p) + " " + Name(a1) + " " + Name(a2) + " " + Name(a3) + " " + Name(a4));
}
// Changes state as well as logging: the new screen starts at step 0. timerState is left alone, so
// a test that finds autoRunRequest set knows it was not set here.
void RecordEnterScreen(DcHandle, int32_t screen) {
    gameStatus.currentScreen = screen;
    gameStatus.screenStep = 0;
    interactionState.scriptScreen = static_cast<uint32_t>(screen);
    Log("enter " + std::to_string(screen));
}
void RecordLoadScreenTexts(int screen) { Log("texts " + std::to_string(screen)); }
void RecordComposeScreenPicture(int32_t screen) { Log("compose " + std::to_string(screen)); }
void RecordDrawLocationView(DcHandle) { Log("view"); }
// Several hotspots may be hit at once; which one wins is then up to the script's own order of
// questions.
int HitRecordedHotspot(int k) { return script_test::hitHotspots.count(k) ? 1 : 0; }
void RecordScore(int32_t points) { Log("score " + std::to_string(points)); }
void RecordEndInteraction() { Log("end"); }
// Leaves gameStatus.health as it is; the flag alone decides whether the blow is fatal.
void RecordDamage(DcHandle, int amount) {
    Log("damage " + std::to_string(amount));
    if (script_test::damageIsFatal) {
        // Repoints the S table to the fourth row: a script that reads slot 31 after the blow logs
        // "D31", one that took the pointer before it logs "S31".
        script_test::FillTable(localizedTexts.textTableS, script_test::tableTexts[3], u'D');
        Log("texts 4");
    }
}
void RecordGive(uint32_t item) { Log("give " + std::to_string(item)); }
void RecordStrip() { Log("strip"); }
void (*playSoundAsBuilt)(int32_t) = nullptr;
// With the flag off the sound goes to the routine the host held before, and no line is logged, so
// the expected calls must leave sounds out.
void RecordSound(int32_t sound) {
    if (script_test::soundsRecorded)
        Log("sound " + std::to_string(sound));
    else
        playSoundAsBuilt(sound);
}
void RecordRemark(DcHandle, int kind) { Log("remark " + std::to_string(kind)); }
void RecordUseOnSelf(uint32_t item, WindowHandle, DcHandle) { Log("self " + std::to_string(item)); }
void RecordCombine(uint32_t item, WindowHandle, DcHandle) { Log("combine " + std::to_string(item)); }
bool RecordSaveAndQuit() {
    // Copied at the moment of the call, so a later change of the flag does not show.
    script_test::resumeOnStartAtSave = gameStatus.resumeOnStart;
    Log("save and quit");
    return true;
}

}  // namespace

namespace script_test {

namespace {
// Replaces just the entries named here; story_recorders.cpp fills in others of the same record.
void InstallRecorders(ScriptHost& host) {
    host.showText = RecordText;
    host.showSpeakerText = RecordSpeakerText;
    host.showChoice2 = RecordChoice2;
    host.showChoice3 = RecordChoice3;
    host.showChoice4 = RecordChoice4;
    host.enterScreen = RecordEnterScreen;
    host.loadScreenTexts = RecordLoadScreenTexts;
    host.composeScreenPicture = RecordComposeScreenPicture;
    host.drawLocationView = RecordDrawLocationView;
    host.hitTestHotspot = HitRecordedHotspot;
    host.addScore = RecordScore;
    host.endInteraction = RecordEndInteraction;
    host.damagePlayer = RecordDamage;
    host.addInventoryItem = RecordGive;
    host.drawInventoryPage = RecordStrip;
    // Saved before the entry is replaced. The other way round, RecordSound would be its own
    // fallback and call itself without end.
    playSoundAsBuilt = host.playSound;
    host.playSound = RecordSound;
    host.showRandomRemark = RecordRemark;
    host.useItemOnSelf = RecordUseOnSelf;
    host.combineItems = RecordCombine;
    host.saveAndQuit = RecordSaveAndQuit;
}
// In place before the first test, as for the whole program.
const bool installed = (InstallRecorders(scriptHost), true);
}  // namespace

}  // namespace script_test
