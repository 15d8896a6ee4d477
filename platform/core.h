// Inside the device layer: what the window manager offers the backends, the
// replay driver and the layer's own tests.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform.h"
#include "platform/utf8.h"
#include "surface.h"

// ---- the run

// Starts the layer without the executable's option parsing (tests use it).
// Returns false when the backend cannot start.
bool PlatformStart(const PlatformOptions& options);
void PlatformStop();
const PlatformOptions& CurrentOptions();
bool IsHeadless();
std::string DataFolder();   // the data folder, created when missing

// The display's pixels (one surface for every window).
Surface* DisplaySurface();
void ResizeDisplay(int width, int height);

// ---- input from the backends (display coordinates)

enum class StylusEvent { Down, Move, Up };
void InjectKey(bool down, uint32_t virtualKey);
void InjectStylus(StylusEvent kind, int x, int y);
void InjectFocus(bool in);       // the host gave or took the focus
void InjectClose();              // the host closes the main window
bool InputPending();

// ---- message boxes

// The open box's title and text, for the replay's state line. False when none.
bool OpenMessageBox(std::u16string* title, std::u16string* text);
// Closes the open box with this answer (ANSWER_OK, ANSWER_YES, ANSWER_NO).
// Returns false when no box is open.
bool AnswerMessageBox(int answer);
// The box's buttons: true for Yes/No.
bool OpenMessageBoxIsYesNo();

// ---- clock

uint32_t NowMs();
// Advances the virtual clock (headless only).
void AdvanceVirtualClock(uint32_t ms);
// The earliest moment a timer is due, if any.
bool NextTimerDue(uint32_t* due);

// ---- state line

std::string BuildStateLine();

// ---- second instance

// A window of another process, which can only be brought to the front.
constexpr WindowHandle REMOTE_WINDOW = 0xFFFFFFF0u;
void InstanceClaim(const char16_t* className, const char16_t* title);   // this process owns the name
bool InstanceIsRunningElsewhere(const char16_t* className, const char16_t* title);
bool InstanceRaiseOther(const char16_t* className, const char16_t* title);
// Polls the claim's socket; returns true when another process asked us to come forward.
bool InstancePollRaise();
void InstanceRelease();

// ---- files

// Reads a regular file whole, at most limit bytes. Anything else (a folder, a
// FIFO, a device) fails with errno EINVAL without waiting on it; a longer
// file fails with EFBIG.
// `opened`, when given, receives what the file was when it was opened.
bool ReadRegularFile(const std::string& path, size_t limit, std::vector<uint8_t>* bytes,
                     struct stat* opened = nullptr);

// Bytes that a resize leaves as they are rather than zeroing them: a buffer
// read into again and again (the picture files) costs neither a fill nor new
// pages once it has grown.
template <typename T>
struct UnfilledAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnfilledAllocator<U>;
    };
    UnfilledAllocator() = default;
    template <typename U>
    UnfilledAllocator(const UnfilledAllocator<U>&) {}
    template <typename U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using FileBytes = std::vector<uint8_t, UnfilledAllocator<uint8_t>>;
bool ReadRegularFile(const std::string& path, size_t limit, FileBytes* bytes, struct stat* opened = nullptr);

// ---- text helpers

// platform/utf8.h: Utf16ToUtf8, Utf8ToUtf16, AppendJsonString.
