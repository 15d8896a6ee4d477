// Inside the device layer: what the window manager shares with the message
// box, the second-instance check and the run.
#pragma once

#include "platform.h"

void ResetWindowManager();
void EndRun();            // GetNextMessage returns the quit message from now on
bool RunIsOver();
void ResumeRun();        // a test hands the loop more to do
// A timer's next due, its tick that fell due at `due` being delivered at
// `now`, after the loop's last wait for something to do (waitFrom to waitUntil).
uint32_t NextTickDue(uint32_t due, uint32_t period, uint32_t now, uint32_t waitFrom, uint32_t waitUntil);
void WakeModalLoop();   // an open box has its answer
WindowHandle MainAppWindow();

// Message boxes cover part of the display; windows are clipped around them.
void PushBoxRect(const Rect& r);
void PopBoxRect();
void DeactivateForBox(WindowHandle* previous);
void ReactivateAfterBox(WindowHandle previous);
void MessageBoxKey(bool down, uint32_t virtualKey);
void MessageBoxTap(int x, int y);

// The system push button's look.
void DrawPushButton(DcHandle dc, const Rect& r, const char16_t* caption, bool pressed);

// A window of another running instance found by FindAppWindow.
void RememberRemote(const char16_t* className, const char16_t* title);
bool RaiseRemembered();
