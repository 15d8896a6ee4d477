// The window manager: classes, windows and their stacking, invalid regions and
// paint brackets, the message queue, timers, activation and focus, input
// routing and the child push button.
//
// Windows draw straight into the one display surface, clipped to what of them
// is visible; nothing is double-buffered, so what a window drew stays until it
// draws again, just as on the handheld.
#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "backend.h"
#include "core.h"
#include "window_internal.h"

namespace {

struct ClassRecord {
    std::u16string name;
    uint32_t style;
    WindowProc proc;
    // A colour, or a negative value for a class whose background DefaultWindowProc does not erase.
    int64_t background;
};

// One slot of `windows`. A destroyed window leaves its record behind with `alive` false, because
// the next window in the slot derives its generation from it.
struct WindowRecord {
    bool alive = false;
    WindowHandle handle = 0;   // its slot, and how many windows had the slot before it
    uint32_t generation = 0;
    // An index into `classes`, which unlike a pointer stays good when that vector grows.
    int classIndex = -1;
    std::u16string title;
    uint32_t style = 0;
    Rect rect{0, 0, 0, 0};   // display coordinates
    WindowHandle parent = 0;
    uintptr_t controlId = 0;
    bool visible = false;
    Region invalid;          // client coordinates
    // Set together with `invalid` and handed over by the next BeginWindowPaint, which clears both.
    bool erase = false;
    int paintDepth = 0;
    bool buttonPressed = false;
};

// A timer is known by window and id together. `due` is on the clock of NowMs and is compared by
// signed difference, so the order holds when the 32-bit count wraps.
struct TimerRecord {
    WindowHandle window;
    uintptr_t id;
    uint32_t period;
    uint32_t due;
};

// A key event uses `down` and `key`; a stylus event uses `stylus` and the position, which is in
// display coordinates.
struct InputEvent {
    enum Kind { Key, Stylus } kind;
    bool down;
    uint32_t key;
    StylusEvent stylus;
    int x, y;
};

std::vector<ClassRecord> classes;
// A window's record sits in a slot that a later window may take once it is
// destroyed; its handle names the slot and the slot's generation, so an old
// handle never reaches the new window. Slot 0 is never a window.
constexpr WindowHandle SLOT_BITS = 12;
// Slot 5 in generation 2 has the handle 5 | (2 << 12) = 0x2005; the next window in that slot gets
// 0x3005.
constexpr WindowHandle SLOT_MASK = (1u << SLOT_BITS) - 1;
std::vector<WindowRecord> windows(1);
std::vector<uint32_t> freeSlots;
std::vector<WindowHandle> live;         // every window there is, oldest first
std::vector<WindowHandle> zOrder;       // top-level windows, front first
std::deque<Message> posted;
std::deque<InputEvent> input;
std::vector<TimerRecord> timers;
constexpr uint32_t kTimerCatchUpPeriods = 10;
// Ticks that fell due while the loop itself slept (the window sleeps a frame
// or more at a time) are all delivered, up to this long.
constexpr uint32_t kSleptCatchUpMs = 100;
// NextTickDue uses these to tell a tick that fell due during the wait from one held up by a slow
// handler.
uint32_t lastWaitFrom = 0, lastWaitUntil = 0;   // the loop's last wait for something to do
bool quitPosted = false;
int quitCode = 0;
bool runOver = false;
// Makes GetNextMessage return once with an all-zero message, ahead of everything else.
bool modalWake = false;
WindowHandle activeWindow = 0;
WindowHandle lastActiveWindow = 0;
WindowHandle mainWindow = 0;     // the first top-level window
WindowHandle stylusTarget = 0;   // the window that took the last stylus down
bool stylusDown = false;
std::vector<Rect> boxRects;      // open message boxes cover these

// Null for 0, for a destroyed window and for a handle of an earlier generation. The pointer aims
// into `windows`, which CreateAppWindow may reallocate, so look the window up again after sending
// a message, whose handler may create or destroy windows.
WindowRecord* Lookup(WindowHandle handle) {
    const WindowHandle slot = handle & SLOT_MASK;
    if (slot == 0 || slot >= windows.size()) return nullptr;
    WindowRecord* w = &windows[slot];
    return w->alive && w->handle == handle ? w : nullptr;
}

// The record of a window of `live`, which is always there.
WindowRecord& LiveRecord(WindowHandle handle) {
    return windows[handle & SLOT_MASK];
}

const ClassRecord* ClassOf(const WindowRecord* w) {
    if (!w || w->classIndex < 0) return nullptr;
    return &classes[static_cast<size_t>(w->classIndex)];
}

bool IsTopLevel(const WindowRecord* w) {
    return w && w->parent == 0;
}

Rect DisplayRect() {
    Surface* s = DisplaySurface();
    return Rect{0, 0, s->width, s->height};
}

// What of a window shows on the display, in display coordinates.
Region VisibleRegion(WindowHandle handle) {
    Region region;
    WindowRecord* w = Lookup(handle);
    if (!w || !w->visible) return region;
    // A child shows where its parent shows, cut to its own rectangle. Siblings are not taken off,
    // so overlapping children can draw over each other.
    if (w->parent != 0) {
        region = VisibleRegion(w->parent);
        RegionIntersectRect(&region, w->rect);
        return region;
    }
    Rect r = IntersectRects(w->rect, DisplayRect());
    if (RectIsEmpty(r)) return region;
    RegionAddRect(&region, r);
    for (WindowHandle above : zOrder) {
        // The list runs front first, so only the windows met before this one cover it.
        if (above == handle) break;
        WindowRecord* a = Lookup(above);
        if (a && a->visible) RegionSubtractRect(&region, a->rect);
    }
    // Boxes lie above every top-level window; children lose the same area through their parent's
    // region.
    for (const Rect& box : boxRects) RegionSubtractRect(&region, box);
    return region;
}

struct VisibleSnapshot {
    std::vector<std::pair<WindowHandle, Region>> regions;
};

// Take it before a change and hand it to ExposeNewlyVisible afterwards. Regions are stored by
// handle, so windows may come and go in between.
VisibleSnapshot SnapshotVisible() {
    VisibleSnapshot snap;
    snap.regions.reserve(live.size());
    for (WindowHandle h : live) snap.regions.emplace_back(h, VisibleRegion(h));
    return snap;
}

void InvalidateClientRegion(WindowHandle handle, const Region& clientRegion, bool erase);

// After a change of stacking, visibility or geometry: whatever became visible
// is invalidated with erase, as the system does when it uncovers a window.
void ExposeNewlyVisible(const VisibleSnapshot& before) {
    for (WindowHandle h : live) {
        const WindowRecord& w = LiveRecord(h);
        if (!w.visible) continue;
        Region now = VisibleRegion(h);
        // What was visible before is taken off. A window made since the snapshot has no entry, so
        // all it shows counts as new.
        for (const auto& [handle, old] : before.regions)
            if (handle == h)
                for (const Rect& r : old.rects) RegionSubtractRect(&now, r);
        if (RegionIsEmpty(now)) continue;
        // Visible regions are in display coordinates, invalid ones in client coordinates.
        RegionOffset(&now, -w.rect.left, -w.rect.top);
        InvalidateClientRegion(h, now, true);
    }
}

// Clips the region to the client area and adds it to what is already invalid. It only marks: the
// MSG_PAINT comes later, from FindPaint or UpdateAppWindow. The recursion reaches children of
// children, stopping at windows that clip their children.
void InvalidateClientRegion(WindowHandle handle, const Region& clientRegion, bool erase) {
    WindowRecord* w = Lookup(handle);
    if (!w) return;
    Rect client{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    bool any = false;
    for (Rect r : clientRegion.rects) {
        r = IntersectRects(r, client);
        if (RectIsEmpty(r)) continue;
        RegionAddRect(&w->invalid, r);
        any = true;
        // A parent that does not clip its children paints over them, so they
        // must paint again afterwards.
        if (!(w->style & WINDOW_CLIP_CHILDREN)) {
            for (WindowHandle c : live) {
                const WindowRecord& child = LiveRecord(c);
                if (child.parent != handle) continue;
                // From the parent's coordinates to the display and into the child's: with the
                // parent at 10 and a child spanning 40 to 80, an invalid 0 to 50 is 10 to 60 on
                // the display, overlaps at 40 to 60 and becomes 0 to 20 in the child.
                Rect inChild = IntersectRects(Rect{r.left + w->rect.left, r.top + w->rect.top, r.right + w->rect.left,
                                                   r.bottom + w->rect.top},
                                              child.rect);
                if (RectIsEmpty(inChild)) continue;
                Region cr;
                RegionAddRect(&cr, Rect{inChild.left - child.rect.left, inChild.top - child.rect.top,
                                        inChild.right - child.rect.left, inChild.bottom - child.rect.top});
                InvalidateClientRegion(c, cr, erase);
            }
        }
    }
    // A call without erase leaves an erase that is already pending in place.
    if (any && erase) w->erase = true;
}

// Does nothing for a child, which is not in the list, or for the front window. It sends no
// messages; what the move uncovers is only marked invalid.
void RaiseToFront(WindowHandle handle) {
    auto it = std::find(zOrder.begin(), zOrder.end(), handle);
    if (it == zOrder.end() || it == zOrder.begin()) return;
    VisibleSnapshot before = SnapshotVisible();
    zOrder.erase(it);
    zOrder.insert(zOrder.begin(), handle);
    ExposeNewlyVisible(before);
}

// Activation moves between top-level windows: the old one hears that it is
// inactive and loses the focus, then the new one is active and gets it.
void Activate(WindowHandle handle) {
    WindowRecord* w = Lookup(handle);
    // A child is never active itself; its parent is activated in its place.
    if (w && !IsTopLevel(w)) handle = w->parent, w = Lookup(handle);
    if (handle == activeWindow) return;
    WindowHandle old = activeWindow;
    // Set before any message goes out, so handlers already see the new active window, and one that
    // activates it again returns at the test above instead of recursing.
    activeWindow = handle;
    if (Lookup(old)) {
        SendAppMessage(old, MSG_ACTIVATE, 0, static_cast<LParam>(handle));
        SendAppMessage(old, MSG_KILL_FOCUS, handle, 0);
    }
    if (w) {
        // Outlives a loss of focus, so that InjectFocus can come back to this window.
        lastActiveWindow = handle;
        RaiseToFront(handle);
        SendAppMessage(handle, MSG_ACTIVATE, 1, static_cast<LParam>(old));
        SendAppMessage(handle, MSG_SET_FOCUS, old, 0);
    }
}

// The frontmost visible top-level window other than `except`, or 0.
WindowHandle NextTopLevelToActivate(WindowHandle except) {
    for (WindowHandle h : zOrder) {
        WindowRecord* w = Lookup(h);
        if (h != except && w && w->visible) return h;
    }
    return 0;
}

// The window under a display point: the frontmost top-level window, then its
// child under the point.
WindowHandle WindowAt(int x, int y) {
    for (WindowHandle h : zOrder) {
        WindowRecord* w = Lookup(h);
        if (!w || !w->visible) continue;
        // Left and top edges belong to the window, right and bottom edges do not, so windows side
        // by side never share a point.
        if (x < w->rect.left || x >= w->rect.right || y < w->rect.top || y >= w->rect.bottom) continue;
        // Newest first: where siblings overlap, the one made last takes the point. Children of
        // children are not searched.
        for (auto c = live.rbegin(); c != live.rend(); ++c) {
            const WindowRecord& child = LiveRecord(*c);
            if (child.visible && child.parent == h && x >= child.rect.left && x < child.rect.right &&
                y >= child.rect.top && y < child.rect.bottom)
                return *c;
        }
        return h;
    }
    return 0;
}

// The children of a window as they are now, oldest first: a list that stays
// good while messages sent to them make or destroy windows.
std::vector<WindowHandle> ChildrenOf(WindowHandle parent) {
    std::vector<WindowHandle> children;
    for (WindowHandle c : live)
        if (LiveRecord(c).parent == parent) children.push_back(c);
    return children;
}

bool PointInBoxes(int x, int y) {
    for (const Rect& r : boxRects)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

// ---- the child push button

intptr_t ButtonProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    WindowRecord* w = Lookup(window);
    if (!w) return 0;
    switch (message) {
        case MSG_PAINT: {
            PaintInfo paint;
            DcHandle dc = BeginWindowPaint(window, &paint);
            int width = w->rect.right - w->rect.left;
            int height = w->rect.bottom - w->rect.top;
            DrawPushButton(dc, Rect{0, 0, width, height}, w->title.c_str(), w->buttonPressed);
            EndWindowPaint(window, &paint);
            return 0;
        }
        case MSG_STYLUS_DOWN:
            w->buttonPressed = true;
            InvalidateWindowRect(window, nullptr, false);
            return 0;
        case MSG_STYLUS_UP: {
            bool wasPressed = w->buttonPressed;
            w->buttonPressed = false;
            InvalidateWindowRect(window, nullptr, false);
            // The stylus may be lifted left of or above the button. The signed 16-bit cast reads
            // 0xFFFD as -3, where the bare word would be 65533.
            int x = static_cast<int16_t>(LowWord(static_cast<uintptr_t>(lParam)));
            int y = static_cast<int16_t>(HighWord(static_cast<uintptr_t>(lParam)));
            bool inside = x >= 0 && y >= 0 && x < w->rect.right - w->rect.left && y < w->rect.bottom - w->rect.top;
            if (wasPressed && inside)
                SendAppMessage(w->parent, MSG_COMMAND, (w->controlId & 0xFFFF) | (BUTTON_CLICKED << 16),
                               static_cast<LParam>(window));
            return 0;
        }
        default:
            return DefaultWindowProc(window, message, wParam, lParam);
    }
}

// Puts the button class at index 0. Both the lookup and the registration call this first, so the
// class is back after ResetWindowManager has emptied the list.
void EnsureSystemClasses() {
    if (!classes.empty()) return;
    classes.push_back(ClassRecord{u"button", 0, &ButtonProc, CLASS_BRUSH_NONE});
}

int FindClass(const char16_t* name) {
    EnsureSystemClasses();
    if (!name) return -1;
    for (size_t i = 0; i < classes.size(); ++i)
        if (classes[i].name == name) return static_cast<int>(i);
    return -1;
}

// Turns a queued input event into a message for the window that takes it.
// Returns false when nothing takes it (a box swallowed it, or no window).
bool RouteInput(const InputEvent& e, Message* m) {
    std::memset(m, 0, sizeof(*m));
    // The time at which the event is taken from the queue, not the time at which it was injected.
    m->time = NowMs();
    if (e.kind == InputEvent::Key) {
        // While a box is open it gets all keys, presses and releases alike, and no window hears of
        // them.
        if (!boxRects.empty()) {
            MessageBoxKey(e.down, e.key);
            return false;
        }
        WindowHandle target = activeWindow ? activeWindow : mainWindow;
        if (!Lookup(target)) return false;
        m->window = target;
        m->message = e.down ? MSG_KEY_DOWN : MSG_KEY_UP;
        m->wParam = e.key;
        return true;
    }
    WindowHandle target = 0;
    if (e.stylus == StylusEvent::Down) {
        if (!boxRects.empty()) {
            if (PointInBoxes(e.x, e.y)) {
                MessageBoxTap(e.x, e.y);
                return false;
            }
            // The box's owner takes no input; other windows (the popup) do.
            WindowHandle under = WindowAt(e.x, e.y);
            WindowRecord* u = Lookup(under);
            // The top-level window decides: a tap on a child of the main window is refused like
            // one on the main window itself.
            WindowHandle top = u && u->parent ? u->parent : under;
            if (top == mainWindow || top == 0) return false;
        }
        target = WindowAt(e.x, e.y);
        if (!target) return false;
        WindowRecord* t = Lookup(target);
        WindowHandle top = t->parent ? t->parent : target;
        // The window hears of its activation before it gets the stylus message. The handlers run
        // here and may destroy the target, hence the second lookup.
        if (top != activeWindow) Activate(top);
        if (!Lookup(target)) return false;
        // The window that takes the stylus down also gets the moves and the up, even when they lie
        // outside it.
        stylusTarget = target;
        stylusDown = true;
    } else {
        if (!stylusDown) return false;   // a stylus only moves while it touches
        target = stylusTarget;
        // Cleared before the lookup, so the touch ends even if its window is gone.
        if (e.stylus == StylusEvent::Up) stylusDown = false;
        if (!Lookup(target)) return false;
    }
    WindowRecord* t = Lookup(target);
    m->window = target;
    m->message = e.stylus == StylusEvent::Down ? MSG_STYLUS_DOWN
                 : e.stylus == StylusEvent::Move ? MSG_STYLUS_MOVE
                                                 : MSG_STYLUS_UP;
    // Relative to the target's own corner, so a captured stylus can give negative values: at x 5
    // with the window at 20 it is -15.
    m->lParam = PackPoint(e.x - t->rect.left, e.y - t->rect.top);
    return true;
}

// Paint messages are never queued but made from the invalid regions, so many invalidations end in
// one message. The same window is returned again until BeginWindowPaint or ValidateWindowRect
// clears its region. Oldest first means that a parent paints before its children.
bool FindPaint(Message* m) {
    for (WindowHandle h : live) {
        const WindowRecord& w = LiveRecord(h);
        if (!w.visible || RegionIsEmpty(w.invalid)) continue;
        std::memset(m, 0, sizeof(*m));
        m->window = h;
        m->message = MSG_PAINT;
        m->time = NowMs();
        return true;
    }
    return false;
}

}  // namespace

uint32_t NextTickDue(uint32_t due, uint32_t period, uint32_t now, uint32_t waitFrom, uint32_t waitUntil) {
    // Ticks keep to their schedule, so a late wake-up delivers the few ticks
    // it missed one after another (each after the paint the one before asked
    // for); after a longer stall (a handler that ran long) the schedule
    // starts afresh instead of making up for it.
    const int32_t late = static_cast<int32_t>(now - due);
    // A tick of a short period may be later than ten periods and still be made up for. With period
    // 5, due 1000 and a wait from 990 to 1060, a call at 1060 is 60 ms late, past the 50 allowed
    // but under 100, so the next due is 1005.
    const bool duringWait = static_cast<int32_t>(due - waitFrom) >= 0 && static_cast<int32_t>(waitUntil - due) >= 0;
    // With period 20 and due 1000, a call at 1050 gives 1020, which is already past and is
    // delivered next; a call at 1300 is beyond the 200 ms allowed and gives 1320.
    if (late < static_cast<int32_t>(kTimerCatchUpPeriods * period) ||
        (duringWait && late < static_cast<int32_t>(kSleptCatchUpMs)))
        return due + period;
    return now + period;
}

namespace {

// Delivers one tick per call and moves the timer on before its handler runs. Where several are
// due, the one that comes first in the list wins.
bool FindTimer(Message* m) {
    uint32_t now = NowMs();
    for (TimerRecord& t : timers) {
        // Signed, so that it works across the wrap: due 0xFFFFFFF0 and now 0x10 differ by 32, and
        // the timer is due.
        if (static_cast<int32_t>(now - t.due) < 0) continue;
        t.due = NextTickDue(t.due, t.period, now, lastWaitFrom, lastWaitUntil);
        std::memset(m, 0, sizeof(*m));
        m->window = t.window;
        m->message = MSG_TIMER;
        m->wParam = t.id;
        m->time = now;
        return true;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------- internal

void ResetWindowManager() {
    classes.clear();
    // Slot 0 has to exist: a new slot takes its number from the size of the vector, and without
    // this entry the first window would get slot 0, which Lookup refuses.
    windows.assign(1, WindowRecord{});
    freeSlots.clear();
    live.clear();
    zOrder.clear();
    posted.clear();
    input.clear();
    timers.clear();
    quitPosted = false;
    quitCode = 0;
    runOver = false;
    modalWake = false;
    activeWindow = lastActiveWindow = mainWindow = stylusTarget = 0;
    stylusDown = false;
    boxRects.clear();
}

// GetNextMessage then returns MSG_QUIT on every call once the posted messages are used up, until
// ResumeRun.
void EndRun() {
    runOver = true;
}

void ResumeRun() {
    runOver = false;
}

void WakeModalLoop() {
    modalWake = true;
}

bool RunIsOver() {
    return runOver;
}

WindowHandle MainAppWindow() {
    return mainWindow;
}

void PushBoxRect(const Rect& r) {
    VisibleSnapshot before = SnapshotVisible();
    boxRects.push_back(r);
    (void)before;
}

// Boxes close in the reverse order of their opening. The windows under the closed one are
// invalidated with erase where they show again.
void PopBoxRect() {
    if (boxRects.empty()) return;
    VisibleSnapshot before = SnapshotVisible();
    boxRects.pop_back();
    ExposeNewlyVisible(before);
}

void DeactivateForBox(WindowHandle* previous) {
    *previous = activeWindow;
    WindowHandle old = activeWindow;
    if (!Lookup(old)) return;
    // Cleared first, so the handlers find no active window and ReactivateAfterBox can tell whether
    // another one took over meanwhile.
    activeWindow = 0;
    SendAppMessage(old, MSG_ACTIVATE, 0, 0);
    SendAppMessage(old, MSG_KILL_FOCUS, 0, 0);
}

void ReactivateAfterBox(WindowHandle previous) {
    // Left alone if the window has been destroyed, or if another became active while the box was
    // open.
    if (Lookup(previous) && activeWindow == 0) Activate(previous);
}

void InjectKey(bool down, uint32_t virtualKey) {
    // The stylus kind is only a filler here; RouteInput does not read it for keys.
    input.push_back(InputEvent{InputEvent::Key, down, virtualKey, StylusEvent::Down, 0, 0});
}

void InjectStylus(StylusEvent kind, int x, int y) {
    Surface* s = DisplaySurface();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow, when the surface has no width.
    x = std::clamp(x, 0, std::max(0, s->width - 1));
    y = std::clamp(y, 0, std::max(0, s->height - 1));
    // Moves come in bursts; only the latest position of a burst matters.
    if (kind == StylusEvent::Move && !input.empty() && input.back().kind == InputEvent::Stylus &&
        input.back().stylus == StylusEvent::Move) {
        input.back().x = x;
        input.back().y = y;
        return;
    }
    input.push_back(InputEvent{InputEvent::Stylus, kind == StylusEvent::Down, 0, kind, x, y});
}

void InjectFocus(bool in) {
    if (!in) {
        WindowHandle old = activeWindow;
        if (!Lookup(old)) return;
        activeWindow = 0;
        SendAppMessage(old, MSG_ACTIVATE, 0, 0);
        SendAppMessage(old, MSG_KILL_FOCUS, 0, 0);
        return;
    }
    if (activeWindow) return;
    // Back to the window that was active last, or to the frontmost visible one if that is gone.
    WindowHandle target = Lookup(lastActiveWindow) ? lastActiveWindow : NextTopLevelToActivate(0);
    if (target) Activate(target);
}

// Sent straight to the window procedure, ahead of anything queued; by default it destroys the
// window.
void InjectClose() {
    if (Lookup(mainWindow)) SendAppMessage(mainWindow, MSG_CLOSE, 0, 0);
}

// Counts only queued events and posted messages, not windows that wait for a paint or timers that
// are due.
bool InputPending() {
    return !input.empty() || !posted.empty();
}

namespace {

// The next due of any timer, no earlier than `now`.
bool NextTimerDueFrom(uint32_t now, uint32_t* due) {
    bool any = false;
    for (const TimerRecord& t : timers) {
        if (!any || static_cast<int32_t>(t.due - *due) < 0) *due = t.due;
        any = true;
    }
    // An overdue timer is reported as due now, so a caller never gets a moment in the past.
    if (any && static_cast<int32_t>(*due - now) < 0) *due = now;
    return any;
}

}  // namespace

bool NextTimerDue(uint32_t* due) {
    return NextTimerDueFrom(NowMs(), due);
}

// ---------------------------------------------------------------- classes and windows

uint16_t RegisterWindowClass(const WindowClass& windowClass) {
    EnsureSystemClasses();
    if (!windowClass.className || !windowClass.proc) return 0;
    if (FindClass(windowClass.className) >= 0) return 0;
    classes.push_back(ClassRecord{windowClass.className, windowClass.style, windowClass.proc, windowClass.background});
    return static_cast<uint16_t>(classes.size());
}

// Returns 0 for an unknown class, a child without a living parent, no free slot, or a window that
// a handler destroyed while it was being created. A child's position is relative to its parent,
// and is stored in display coordinates.
WindowHandle CreateAppWindow(uint32_t exStyle, const char16_t* className, const char16_t* title, uint32_t style,
                             int x, int y, int width, int height, WindowHandle parent, uintptr_t controlId,
                             InstanceHandle instance) {
    int cls = FindClass(className);
    if (cls < 0) return 0;
    WindowRecord* p = nullptr;
    if (style & WINDOW_CHILD) {
        p = Lookup(parent);
        if (!p) return 0;
    } else {
        parent = 0;
    }
    Rect display = DisplayRect();
    // A default x also replaces y, and a default width replaces the height; y and height are not
    // tested on their own.
    if (x == WINDOW_DEFAULT_POSITION) x = 0, y = 0;
    if (width == WINDOW_DEFAULT_POSITION) width = display.right, height = display.bottom;
    width = std::max(0, width);
    height = std::max(0, height);

    WindowRecord w;
    w.alive = true;
    w.classIndex = cls;
    w.title = title ? title : u"";
    w.style = style;
    int ox = p ? p->rect.left : 0;
    int oy = p ? p->rect.top : 0;
    w.rect = Rect{ox + x, oy + y, ox + x + width, oy + y + height};
    w.parent = parent;
    w.controlId = controlId;
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
        // One more than the last window here had, so that window's handle no longer matches.
        w.generation = windows[slot].generation + 1;
    } else {
        // Slots 1 to 4095 can be in use at the same time.
        if (windows.size() > SLOT_MASK) return 0;
        slot = static_cast<uint32_t>(windows.size());
        // This may move all records, so `p` must not be used from here on.
        windows.emplace_back();
    }
    w.handle = slot | (w.generation << SLOT_BITS);
    // REMOTE_WINDOW stands for a window of another instance, so no real window may have that
    // handle; the next generation is taken instead.
    if (w.handle == REMOTE_WINDOW) w.handle = slot | (++w.generation << SLOT_BITS);
    const WindowHandle handle = w.handle;
    windows[slot] = std::move(w);
    live.push_back(handle);
    if (!parent) {
        zOrder.push_back(handle);
        if (!mainWindow) mainWindow = handle;
        if (title && className && std::u16string(className) != u"button") InstanceClaim(className, title);
    }
    // The record, `live` and `zOrder` are complete by now, so the handler can already use the
    // handle. Any of the messages from here on may destroy the window, hence the lookup after
    // each.
    SendAppMessage(handle, MSG_CREATE, 0, 0);
    if (!Lookup(handle)) return 0;
    if (style & WINDOW_VISIBLE) ShowAppWindow(handle, SHOW_NORMAL);
    if (!Lookup(handle)) return 0;
    SendAppMessage(handle, MSG_WINDOW_POS_CHANGED, 0, 0);
    return Lookup(handle) ? handle : 0;
}

bool IsAppWindow(WindowHandle window) {
    return Lookup(window) != nullptr;
}

// The window hears MSG_DESTROY while its children still exist; then the children go, each in the
// same way, and its own record last. Returns false only if there was no such window.
bool DestroyAppWindow(WindowHandle window) {
    WindowRecord* w = Lookup(window);
    if (!w) return false;
    VisibleSnapshot before = SnapshotVisible();
    bool wasActive = window == activeWindow;
    SendAppMessage(window, MSG_DESTROY, 0, 0);
    for (WindowHandle c : ChildrenOf(window)) DestroyAppWindow(c);
    // The handlers may have destroyed this window already; the nested call has then done the rest,
    // and freeing the slot twice would give it to two windows.
    w = Lookup(window);
    if (!w) return true;
    w->alive = false;
    w->invalid.rects.clear();
    w->title.clear();
    live.erase(std::remove(live.begin(), live.end(), window), live.end());
    freeSlots.push_back(window & SLOT_MASK);
    zOrder.erase(std::remove(zOrder.begin(), zOrder.end(), window), zOrder.end());
    // No MSG_TIMER is made for a window that is gone. Messages already posted to it stay queued,
    // and SendAppMessage drops them.
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const TimerRecord& t) { return t.window == window; }),
                 timers.end());
    if (stylusTarget == window) stylusTarget = 0, stylusDown = false;
    if (lastActiveWindow == window) lastActiveWindow = 0;
    ExposeNewlyVisible(before);
    if (wasActive) {
        activeWindow = 0;
        WindowHandle next = NextTopLevelToActivate(window);
        if (next) Activate(next);
    }
    return true;
}

// Returns whether the window was visible before, not whether the call worked.
bool ShowAppWindow(WindowHandle window, int showCommand) {
    WindowRecord* w = Lookup(window);
    if (!w) return false;
    bool wasVisible = w->visible;
    if (showCommand == SHOW_HIDE) {
        if (!wasVisible) return false;
        VisibleSnapshot before = SnapshotVisible();
        w->visible = false;
        ExposeNewlyVisible(before);
        if (window == activeWindow) {
            // Cleared first, so the hidden window is not told that it lost activation; the next
            // one in front takes over.
            activeWindow = 0;
            WindowHandle next = NextTopLevelToActivate(window);
            if (next) Activate(next);
        }
        return true;
    }
    VisibleSnapshot before = SnapshotVisible();
    w->visible = true;
    // A window shown for the first time or again paints all of itself; one that was visible
    // already only what the raise uncovers.
    if (!wasVisible) {
        InvalidateWindowRect(window, nullptr, true);
    }
    ExposeNewlyVisible(before);
    if (IsTopLevel(w)) {
        RaiseToFront(window);
        // An open box keeps activation away from windows shown under it.
        if (boxRects.empty()) Activate(window);
    }
    return wasVisible;
}

// Paints at once instead of waiting for the message loop to run dry: the window first, then its
// direct children.
bool UpdateAppWindow(WindowHandle window) {
    WindowRecord* w = Lookup(window);
    if (!w) return false;
    if (w->visible && !RegionIsEmpty(w->invalid)) SendAppMessage(window, MSG_PAINT, 0, 0);
    for (WindowHandle c : ChildrenOf(window)) {
        // Looked up again for each child, since the paint handlers before it may have destroyed it
        // or hidden it.
        const WindowRecord* child = Lookup(c);
        if (child && child->parent == window && child->visible && !RegionIsEmpty(child->invalid))
            SendAppMessage(c, MSG_PAINT, 0, 0);
    }
    return true;
}

bool MoveAppWindow(WindowHandle window, int x, int y, int width, int height, bool repaint) {
    WindowRecord* w = Lookup(window);
    if (!w) return false;
    WindowRecord* p = Lookup(w->parent);
    int ox = p ? p->rect.left : 0;
    int oy = p ? p->rect.top : 0;
    Rect next{ox + x, oy + y, ox + x + std::max(0, width), oy + y + std::max(0, height)};
    Rect old = w->rect;
    bool sizeChanged = (next.right - next.left) != (old.right - old.left) || (next.bottom - next.top) != (old.bottom - old.top);
    bool moved = next.left != old.left || next.top != old.top || sizeChanged;
    if (moved) {
        VisibleSnapshot before = SnapshotVisible();
        w->rect = next;
        int dx = next.left - old.left, dy = next.top - old.top;
        // Children are stored in display coordinates and must move along: a window going from x 10
        // to 30 takes a child at 15 to 35.
        for (WindowHandle c : live) {
            WindowRecord& child = LiveRecord(c);
            if (child.parent == window) {
                child.rect.left += dx, child.rect.right += dx, child.rect.top += dy, child.rect.bottom += dy;
            }
        }
        const ClassRecord* cls = ClassOf(w);
        if (sizeChanged && cls && (cls->style & CLASS_REDRAW_ON_RESIZE)) InvalidateWindowRect(window, nullptr, true);
        else if (repaint) ExposeNewlyVisible(before);
    }
    // The move is announced even when nothing moved.
    SendAppMessage(window, MSG_WINDOW_POS_CHANGED, 0, 0);
    return true;
}

bool GetAppWindowRect(WindowHandle window, Rect* rect) {
    WindowRecord* w = Lookup(window);
    if (!w || !rect) return false;
    *rect = w->rect;
    return true;
}

bool GetAppClientRect(WindowHandle window, Rect* rect) {
    WindowRecord* w = Lookup(window);
    if (!w || !rect) return false;
    *rect = Rect{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return true;
}

bool MakeWindowFullScreen(WindowHandle window, uint32_t flags) {
    // There is no task bar to hide: the window covers the display once moved.
    return Lookup(window) != nullptr;
}

// Looks among this process's top-level windows first; a null title matches any. Only then is
// another instance asked for, and a hit is remembered so that BringWindowToFront can raise it
// through REMOTE_WINDOW.
WindowHandle FindAppWindow(const char16_t* className, const char16_t* title) {
    int cls = FindClass(className);
    for (WindowHandle h : live) {
        const WindowRecord& w = LiveRecord(h);
        if (cls >= 0 && w.parent == 0 && w.classIndex == cls && (!title || w.title == title))
            return h;
    }
    if (className && title && InstanceIsRunningElsewhere(className, title)) {
        RememberRemote(className, title);
        return REMOTE_WINDOW;
    }
    return 0;
}

bool BringWindowToFront(WindowHandle window) {
    if (window == REMOTE_WINDOW) return RaiseRemembered();
    if (!Lookup(window)) return false;
    Activate(window);
    BackendRaiseWindow();
    return true;
}

// Returns the window that was active before, also when `window` does not exist and nothing
// changes.
WindowHandle SetActiveAppWindow(WindowHandle window) {
    WindowHandle old = activeWindow;
    if (Lookup(window)) Activate(window);
    return old;
}

WindowHandle GetActiveAppWindow() {
    return activeWindow;
}

int GetSystemMetric(int which) {
    Surface* s = DisplaySurface();
    if (which == METRIC_SCREEN_WIDTH) return s->width;
    if (which == METRIC_SCREEN_HEIGHT) return s->height;
    return 0;
}

intptr_t DefaultWindowProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    WindowRecord* w = Lookup(window);
    if (!w) return 0;
    switch (message) {
        // An empty paint bracket: it erases if asked to and clears the invalid region. Without it
        // FindPaint would return the same window forever and timers would never get their turn.
        case MSG_PAINT: {
            PaintInfo paint;
            BeginWindowPaint(window, &paint);
            EndWindowPaint(window, &paint);
            return 0;
        }
        case MSG_ERASE_BACKGROUND: {
            const ClassRecord* cls = ClassOf(w);
            if (!cls || cls->background < 0) return 0;
            DcHandle dc = static_cast<DcHandle>(wParam);
            GdiHandle brush = CreateSolidBrush(static_cast<Rgb>(cls->background));
            GdiHandle oldBrush = SelectIntoDc(dc, brush);
            // The null pen leaves the rectangle without an outline.
            GdiHandle oldPen = SelectIntoDc(dc, GetNullPen());
            DrawRectangleShape(dc, 0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top);
            // The old objects go back first, because a brush must not be deleted while it is
            // selected.
            SelectIntoDc(dc, oldPen);
            SelectIntoDc(dc, oldBrush);
            DeleteGdiObject(brush);
            return 1;
        }
        case MSG_CLOSE:
            DestroyAppWindow(window);
            return 0;
        default:
            return 0;
    }
}

// Calls the window procedure directly and returns its result. A message for a destroyed window, or
// for window 0, does nothing and gives 0.
intptr_t SendAppMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    WindowRecord* w = Lookup(window);
    const ClassRecord* cls = ClassOf(w);
    if (!cls) return 0;
    return cls->proc(window, message, wParam, lParam);
}

// ---------------------------------------------------------------- message loop

bool GetNextMessage(Message* message) {
    for (;;) {
        if (modalWake) {
            // A message box got its answer: let its loop see that.
            modalWake = false;
            std::memset(message, 0, sizeof(*message));
            return true;
        }
        if (!posted.empty()) {
            *message = posted.front();
            posted.pop_front();
            return true;
        }
        // Checked after the posted messages, so those are still delivered. Neither flag is cleared
        // here, so nested loops see the quit as well.
        if (quitPosted || runOver) {
            std::memset(message, 0, sizeof(*message));
            message->message = MSG_QUIT;
            message->wParam = static_cast<WParam>(quitCode);
            return false;
        }
        BackendPoll();
        // What the host had may have ended the run (the desktop closing the
        // window): no waiting for the next wake-up then.
        if (!posted.empty() || quitPosted || runOver || modalWake) continue;
        if (!input.empty()) {
            InputEvent e = input.front();
            // Taken off before routing, since RouteInput can run handlers that call this function
            // again; they must not meet the same event.
            input.pop_front();
            if (RouteInput(e, message)) return true;
            continue;
        }
        // Painting comes before timers, so what one tick invalidated is drawn before the next tick
        // arrives.
        if (FindPaint(message)) return true;
        if (FindTimer(message)) return true;
        uint32_t due = 0;
        lastWaitFrom = NowMs();
        const bool hasDue = NextTimerDueFrom(lastWaitFrom, &due);
        // False from the wait ends the run; the next pass then returns MSG_QUIT.
        if (!BackendWait(hasDue, due, &lastWaitUntil)) runOver = true;
    }
}

void TranslateAppMessage(const Message* message) {
    // Key presses need no characters in this game.
}

intptr_t DispatchAppMessage(const Message* message) {
    if (!message) return 0;
    return SendAppMessage(message->window, message->message, message->wParam, message->lParam);
}

bool PostAppMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    // Window 0 is accepted: such a message reaches the loop, but dispatching it calls no
    // procedure.
    if (window != 0 && !Lookup(window)) return false;
    posted.push_back(Message{window, message, wParam, lParam, NowMs()});
    return true;
}

void PostQuit(int exitCode) {
    quitPosted = true;
    quitCode = exitCode;
}

// ---------------------------------------------------------------- painting

bool InvalidateWindowRect(WindowHandle window, const Rect* rect, bool erase) {
    if (window == 0) {
        for (WindowHandle h : live)
            if (LiveRecord(h).parent == 0) InvalidateWindowRect(h, rect, erase);
        return true;
    }
    WindowRecord* w = Lookup(window);
    if (!w) return false;
    Region region;
    RegionAddRect(&region, rect ? *rect : Rect{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top});
    InvalidateClientRegion(window, region, erase);
    return true;
}

bool ValidateWindowRect(WindowHandle window, const Rect* rect) {
    WindowRecord* w = Lookup(window);
    if (!w) return false;
    if (!rect) {
        RegionClear(&w->invalid);
        w->erase = false;
    } else {
        // A pending erase stays, as other parts may still be invalid.
        RegionSubtractRect(&w->invalid, *rect);
    }
    return true;
}

bool GetInvalidBounds(WindowHandle window, Rect* bounds) {
    WindowRecord* w = Lookup(window);
    if (!w || RegionIsEmpty(w->invalid)) return false;
    if (bounds) *bounds = RegionBounds(w->invalid);
    return true;
}

// Takes over the invalid region and the erase flag and returns a context clipped to what is both
// invalid and visible. Must be paired with EndWindowPaint, which destroys the context.
DcHandle BeginWindowPaint(WindowHandle window, PaintInfo* paint) {
    PaintInfo dummy;
    if (!paint) paint = &dummy;
    std::memset(paint, 0, sizeof(*paint));
    WindowRecord* w = Lookup(window);
    if (!w) return 0;
    Region update = w->invalid;
    bool erase = w->erase;
    // Cleared before any drawing, so whatever a handler invalidates during the paint is kept for
    // the next one.
    RegionClear(&w->invalid);
    w->erase = false;
    RegionOffset(&update, w->rect.left, w->rect.top);
    Region clip = VisibleRegion(window);
    Region drawn;
    for (const Rect& u : update.rects)
        for (const Rect& v : clip.rects) {
            Rect i = IntersectRects(u, v);
            if (!RectIsEmpty(i)) drawn.rects.push_back(i);
        }
    DcHandle dc = CreateSurfaceDc(DisplaySurface(), Point{w->rect.left, w->rect.top}, drawn);
    paint->dc = dc;
    paint->erase = erase;
    Rect b = RegionBounds(update);
    // Covers all that was invalid, hidden parts included, while the context draws only in the
    // visible ones.
    paint->bounds = Rect{b.left - w->rect.left, b.top - w->rect.top, b.right - w->rect.left, b.bottom - w->rect.top};
    w->paintDepth++;
    // Skipped when nothing of the update shows. The record is not used after the message.
    if (erase && !RegionIsEmpty(drawn)) SendAppMessage(window, MSG_ERASE_BACKGROUND, dc, 0);
    return dc;
}

void EndWindowPaint(WindowHandle window, const PaintInfo* paint) {
    if (paint && paint->dc) DestroySurfaceDc(paint->dc);
    // The window may have been destroyed during the paint; its context is released all the same.
    if (WindowRecord* w = Lookup(window))
        if (w->paintDepth > 0) w->paintDepth--;
    BackendDisplayChanged();
}

// Unlike a paint bracket it leaves the invalid region alone. The clip is what is visible at the
// time of the call; window 0 gives the whole display, over windows and boxes. Hand it back through
// ReleaseWindowDc.
DcHandle GetWindowDc(WindowHandle window) {
    if (window == 0) {
        Region all;
        RegionAddRect(&all, DisplayRect());
        return CreateSurfaceDc(DisplaySurface(), Point{0, 0}, all);
    }
    WindowRecord* w = Lookup(window);
    if (!w) return 0;
    return CreateSurfaceDc(DisplaySurface(), Point{w->rect.left, w->rect.top}, VisibleRegion(window));
}

void ReleaseWindowDc(WindowHandle window, DcHandle dc) {
    DestroySurfaceDc(dc);
    BackendDisplayChanged();
}

// ---------------------------------------------------------------- timers

uintptr_t StartTimer(WindowHandle window, uintptr_t id, uint32_t periodMs) {
    if (!Lookup(window)) return 0;
    // A period of 0 would leave the timer due forever, since NextTickDue moves it on by the
    // period.
    if (periodMs == 0) periodMs = 1;
    uint32_t due = NowMs() + periodMs;
    // A timer with the same window and id is restarted with the new period, not doubled.
    for (TimerRecord& t : timers)
        if (t.window == window && t.id == id) {
            t.period = periodMs;
            t.due = due;
            return id;
        }
    timers.push_back(TimerRecord{window, id, periodMs, due});
    return id;
}

// Returns false if the window had no timer with this id.
bool StopTimer(WindowHandle window, uintptr_t id) {
    auto it = std::remove_if(timers.begin(), timers.end(),
                             [&](const TimerRecord& t) { return t.window == window && t.id == id; });
    bool found = it != timers.end();
    timers.erase(it, timers.end());
    return found;
}
