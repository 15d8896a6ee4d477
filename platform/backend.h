// Inside the device layer: the two backends (an SDL2 window, or headless on a
// virtual clock) behind one set of calls.
#pragma once

#include <cstdint>

#include "platform.h"

bool BackendStart(const PlatformOptions& options);
const char* BackendStartError();   // why BackendStart failed, in words
void BackendStop();
uint32_t BackendNow();
void BackendSleep(uint32_t ms);
// Takes whatever the host has ready, without waiting.
void BackendPoll();
// The queue is idle: wait for input, or until `due` when hasDue; `wokeAt` is
// the clock when the wait ended. Returns false when the run is over (the
// replay has ended, or the host is gone).
bool BackendWait(bool hasDue, uint32_t due, uint32_t* wokeAt);
// Something was drawn on the display.
void BackendDisplayChanged();
void BackendRaiseWindow();
