// Stand-ins for the routines the story screens, game over and the endings
// call beyond those of recorders.cpp: each writes one line into the same
// call log. The name entry is a page of the shell, not a script: its timer
// and its invalidations are still linked to the stand-ins below by --wrap
// (story_tests.cmake).
#include <string>

#include "engine/script_host.h"
#include "story_fixture.h"

namespace story_test {
int nextRandom = 0;
}

namespace {
void Log(const std::string& line) { script_test::calls.push_back(line); }
}  // namespace

namespace {

// A blow on a story screen: one point less, and at none left the death
// screen is entered.
void RecordHurt(DcHandle, int amount) {
    Log("hurt " + std::to_string(amount));
    gameStatus.health = static_cast<int16_t>(gameStatus.health - amount);
    if (gameStatus.health <= 0) {
        gameStatus.health = 0;
        Log("enter 4");
        timerState.autoRunRequest = 1;
    }
}
void RecordTake() { Log("take"); }
void RecordQueue(uint16_t code) { Log("queue " + std::to_string(code)); }
void RecordContinue(WindowHandle) { Log("continue"); }
void RecordStoryPicture(DcHandle) { Log("story picture"); }
bool RecordStopTimer(WindowHandle, uintptr_t id) {
    Log("stop timer " + std::to_string(id));
    return true;
}
int NextRandom() { return story_test::nextRandom; }

}  // namespace

extern "C" {

uintptr_t __wrap__Z10StartTimerjmj(WindowHandle, uintptr_t id, uint32_t) {
    Log("start timer " + std::to_string(id));
    return id;
}
void __wrap__Z21InvalidateWholeWindowj(WindowHandle) { Log("invalidate all"); }
int __wrap__Z14InvalidateAreajiiii(WindowHandle, int left, int top, int right, int bottom) {
    Log("invalidate " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
        std::to_string(bottom));
    return 1;
}

}  // extern "C"

namespace {

void InstallStoryRecorders(ScriptHost& host) {
    host.damagePlayerInStory = RecordHurt;
    host.removeHeldItem = RecordTake;
    host.queueAction = RecordQueue;
    host.continueGame = RecordContinue;
    host.drawStoryPicture = RecordStoryPicture;
    host.stopTimer = RecordStopTimer;
    host.random15 = NextRandom;
    host.invalidateWholeWindow = __wrap__Z21InvalidateWholeWindowj;
}
// In place before the first test, beside those of recorders.cpp.
const bool installed = (InstallStoryRecorders(scriptHost), true);

}  // namespace
