// Stand-ins for the routines the story screens, game over and the endings
// call beyond those of recorders.cpp: each writes one line into the same
// call log.
#include <string>

#include "story_fixture.h"

namespace story_test {
int nextRandom = 0;
}

namespace {
void Log(const std::string& line) { script_test::calls.push_back(line); }
}  // namespace

extern "C" {

// A blow on a story screen: one point less, and at none left the death
// screen is entered.
void __wrap__Z19DamagePlayerInStoryji(DcHandle, int amount) {
    Log("hurt " + std::to_string(amount));
    gameStatus.health = static_cast<int16_t>(gameStatus.health - amount);
    if (gameStatus.health <= 0) {
        gameStatus.health = 0;
        Log("enter 4");
        timerState.autoRunRequest = 1;
    }
}
void __wrap__Z15PlaySoundEffecti(int32_t sound) { Log("sound " + std::to_string(sound)); }
void __wrap__Z14RemoveHeldItemv() { Log("take"); }
void __wrap__Z11QueueActiont(uint16_t code) { Log("queue " + std::to_string(code)); }
void __wrap__Z12ContinueGamej(WindowHandle) { Log("continue"); }
void __wrap__Z16DrawStoryPicturej(DcHandle) { Log("story picture"); }
bool __wrap__Z9StopTimerjm(WindowHandle, uintptr_t id) {
    Log("stop timer " + std::to_string(id));
    return true;
}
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
int __wrap__Z8Random15v() { return story_test::nextRandom; }

}  // extern "C"
