// The two backends behind one set of calls. Headless runs have no window and
// no sound device: a virtual clock moves only when the replay waits, and every
// timer tick and paint that falls due is delivered in order, as fast as the
// machine allows. The window backend lives in backend_sdl.cpp.
#include "backend.h"

#include <time.h>

#include "core.h"
#include "replay.h"

bool SdlStart(const PlatformOptions& options);
const char* SdlStartError();
void SdlStop();
uint32_t SdlNow();
void SdlSleep(uint32_t ms);
void SdlPoll();
bool SdlWait(bool hasDue, uint32_t due);
void SdlDisplayChanged();
void SdlRaise();

namespace {

bool headless = true;
uint32_t virtualNow = 0;

bool HeadlessWait(bool hasDue, uint32_t due) {
    uint32_t until = 0;
    switch (ReplayAdvance(virtualNow, &until)) {
        case ReplayStatus::Input:
            return true;
        case ReplayStatus::Finished:
            return false;
        case ReplayStatus::Waiting:
            // Jump to whatever comes first: the next tick, or the end of the wait.
            if (hasDue && static_cast<int32_t>(due - until) < 0) until = due;
            if (static_cast<int32_t>(until - virtualNow) > 0) virtualNow = until;
            return true;
    }
    return false;
}

}  // namespace

bool BackendStart(const PlatformOptions& options) {
    headless = options.headless;
    // The clock starts away from zero so that "no time" and "time 0" differ.
    virtualNow = 1000;
    if (headless) return true;
    return SdlStart(options);
}

const char* BackendStartError() {
    return headless ? "cannot start" : SdlStartError();
}

void BackendStop() {
    if (!headless) SdlStop();
}

uint32_t BackendNow() {
    return headless ? virtualNow : SdlNow();
}

void AdvanceVirtualClock(uint32_t ms) {
    if (headless) virtualNow += ms;
}

void BackendSleep(uint32_t ms) {
    if (headless) virtualNow += ms;
    else SdlSleep(ms);
}

void BackendPoll() {
    // Another start asking us to come forward is rare: look ten times a second
    // of real time (a headless run's virtual clock may race far ahead of it).
    // A headless loop turns many thousand times a second, so it reads the
    // clock only every 64th turn.
    static int64_t lastLook = -1000;   // the first look is due at once
    static uint32_t turns = 0;
    if (!headless || turns++ % 64 == 0) {
        timespec ts;
        clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
        const int64_t now = static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
        if (now - lastLook >= 100) {
            lastLook = now;
            if (InstancePollRaise()) BackendRaiseWindow();
        }
    }
    if (!headless) SdlPoll();
}

bool BackendWait(bool hasDue, uint32_t due, uint32_t* wokeAt) {
    const bool more = headless ? HeadlessWait(hasDue, due) : SdlWait(hasDue, due);
    *wokeAt = headless ? virtualNow : SdlNow();
    return more;
}

void BackendDisplayChanged() {
    if (!headless) SdlDisplayChanged();
}

void BackendRaiseWindow() {
    if (!headless) SdlRaise();
}
