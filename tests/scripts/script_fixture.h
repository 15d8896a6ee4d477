// The scripts' tests run the dispatcher and the step helpers against
// recorders: every engine routine a script calls is linked to a stand-in
// below (see CMakeLists.txt, --wrap) that writes one line into the call log.
// The text tables hold their own slot names ("S5", "M60"), so a log line
// says which slot was shown.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/records.h"
#include "engine/choices.h"
#include "engine/engine_state.h"
#include "engine/screen_texts.h"
#include "scripts/script_protocol.h"

namespace script_test {

extern std::vector<std::string> calls;
extern std::set<int> hitHotspots;
// When set, DamagePlayer behaves like a fatal blow: the screen's table is
// refilled with the death screen's lines ("D0", "D1", ...).
extern bool damageIsFatal;
// When set, the sounds a script plays are among its calls ("sound 12").
extern bool soundsRecorded;
// resumeOnStart as SaveAndQuit found it.
extern int resumeOnStartAtSave;

void FillTextTables();
std::string Name(const char16_t* text);

}  // namespace script_test

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&gameStatus, 0, sizeof gameStatus);
        interactionState = InteractionState{};
        choiceState = ChoiceState{};
        timerState = TimerState{};
        script_test::calls.clear();
        script_test::hitHotspots.clear();
        script_test::damageIsFatal = false;
        script_test::soundsRecorded = false;
        script_test::resumeOnStartAtSave = -1;
        script_test::FillTextTables();
        BeginScriptRun();
    }

    static ScriptRun Run(uint32_t screen, uint32_t arg = 0) { return ScriptRun{screen, arg, 7, 9}; }
    static std::vector<std::string>& Calls() { return script_test::calls; }
    static void Hit(std::initializer_list<int> hotspots) { script_test::hitHotspots = hotspots; }
};
