// Modal message boxes, drawn by the layer over the display. While a box is
// open its owner takes no input, but paints, timers and the other windows'
// messages go on being dispatched by the box's own loop.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "backend.h"
#include "core.h"
#include "window_internal.h"

namespace {

// One box on screen. The record lives in ShowMessageBox's frame, and the wait there goes on while
// result is 0, so an answer has to be nonzero.
struct BoxRecord {
    std::u16string title;
    std::u16string text;
    bool yesNo = false;
    Rect rect{0, 0, 0, 0};
    Rect buttons[2]{};
    int buttonCount = 1;
    int focus = 0;   // the highlighted button
    int result = 0;
};

// Nested boxes, innermost last; keys, taps and answers go to the last one. The pointers are not
// owned.
std::vector<BoxRecord*> openBoxes;
// Answers given while no box was open, used up in the order they came.
std::deque<int> presetAnswers;

GdiHandle titleFont = 0;
GdiHandle textFont = 0;

void EnsureFonts() {
    if (!titleFont) titleFont = CreateTextFont(u"Tahoma", 14, 700);
    if (!textFont) textFont = CreateTextFont(u"Tahoma", 13, 400);
}

// The null pen keeps an outline off. The old objects go back before the brush is deleted, so the
// DC is not left holding a dead handle; FrameBox does the same with its pen.
void FillBox(DcHandle dc, Rgb colour, const Rect& r) {
    GdiHandle brush = CreateSolidBrush(colour);
    GdiHandle oldBrush = SelectIntoDc(dc, brush);
    GdiHandle oldPen = SelectIntoDc(dc, GetNullPen());
    DrawRectangleShape(dc, r.left, r.top, r.right, r.bottom);
    SelectIntoDc(dc, oldPen);
    SelectIntoDc(dc, oldBrush);
    DeleteGdiObject(brush);
}

void FrameBox(DcHandle dc, Rgb colour, const Rect& r, int width) {
    GdiHandle pen = CreateSolidPen(width, colour);
    GdiHandle oldPen = SelectIntoDc(dc, pen);
    GdiHandle oldBrush = SelectIntoDc(dc, GetNullBrush());
    DrawRectangleShape(dc, r.left, r.top, r.right, r.bottom);
    SelectIntoDc(dc, oldBrush);
    SelectIntoDc(dc, oldPen);
    DeleteGdiObject(pen);
}

int TextHeight(DcHandle dc, const std::u16string& text, int width) {
    // Draw nowhere to learn the wrapped height.
    Region none;
    Surface* s = DisplaySurface();
    DcHandle probe = CreateSurfaceDc(s, Point{0, 0}, none);
    GdiHandle old = SelectIntoDc(probe, textFont);
    Rect r{0, 0, width, 1000};
    int h = DrawTextInBox(probe, text.c_str(), -1, &r, TEXT_LEFT | TEXT_WORDBREAK);
    SelectIntoDc(probe, old);
    DestroySurfaceDc(probe);
    (void)dc;
    return h;
}

// Width comes first, because the wrapped text height depends on it. On a 240 by 320 display with
// text no taller than 26, the box is 220 by 100 at (10, 110) and a single button starts at (92,
// 180).
void Layout(BoxRecord* box) {
    Surface* s = DisplaySurface();
    int width = std::min(220, std::max(120, s->width - 20));
    // 52 is the left margin of 44 plus the right margin of 8 that Draw gives the text.
    int textWidth = width - 52;
    // At least 26, the height of the sign drawn beside the text.
    int textHeight = std::max(26, TextHeight(0, box->text, textWidth));
    int height = 22 + 10 + textHeight + 10 + 24 + 8;
    height = std::min(height, std::max(60, s->height - 10));
    int x = (s->width - width) / 2;
    int y = std::max(0, (s->height - height) / 2);
    box->rect = Rect{x, y, x + width, y + height};
    box->buttonCount = box->yesNo ? 2 : 1;
    int bw = 56, bh = 22, gap = 12;
    int total = box->buttonCount * bw + (box->buttonCount - 1) * gap;
    int bx = x + (width - total) / 2;
    int by = y + height - 8 - bh;
    for (int i = 0; i < box->buttonCount; ++i) box->buttons[i] = Rect{bx + i * (bw + gap), by, bx + i * (bw + gap) + bw, by + bh};
}

// Repaints the whole box, so a change of focus needs no erasing of the old frame. Needs the
// rectangles that Layout filled in.
void Draw(const BoxRecord* box) {
    EnsureFonts();
    Region clip;
    RegionAddRect(&clip, box->rect);
    DcHandle dc = CreateSurfaceDc(DisplaySurface(), Point{0, 0}, clip);
    const Rect& r = box->rect;
    FillBox(dc, MakeRgb(255, 255, 255), r);
    FillBox(dc, MakeRgb(20, 60, 140), Rect{r.left, r.top, r.right, r.top + 22});
    FrameBox(dc, MakeRgb(0, 0, 0), r, 1);
    SetBackMode(dc, BACK_TRANSPARENT);
    GdiHandle oldFont = SelectIntoDc(dc, titleFont);
    SetTextColour(dc, MakeRgb(255, 255, 255));
    Rect titleRect{r.left + 6, r.top + 4, r.right - 6, r.top + 22};
    DrawTextInBox(dc, box->title.c_str(), -1, &titleRect, TEXT_LEFT);
    // The exclamation sign: a yellow disc with a mark.
    GdiHandle signBrush = CreateSolidBrush(MakeRgb(250, 200, 0));
    GdiHandle signPen = CreateSolidPen(1, MakeRgb(120, 80, 0));
    GdiHandle oldBrush = SelectIntoDc(dc, signBrush);
    GdiHandle oldPen = SelectIntoDc(dc, signPen);
    // Corners as large as the shape turn the rounded rectangle into a circle.
    DrawRoundRectShape(dc, r.left + 10, r.top + 32, r.left + 36, r.top + 58, 26, 26);
    SelectIntoDc(dc, oldPen);
    SelectIntoDc(dc, oldBrush);
    DeleteGdiObject(signPen);
    DeleteGdiObject(signBrush);
    FillBox(dc, MakeRgb(0, 0, 0), Rect{r.left + 21, r.top + 36, r.left + 25, r.top + 49});
    FillBox(dc, MakeRgb(0, 0, 0), Rect{r.left + 21, r.top + 51, r.left + 25, r.top + 55});
    SelectIntoDc(dc, textFont);
    SetTextColour(dc, MakeRgb(0, 0, 0));
    Rect textRect{r.left + 44, r.top + 32, r.right - 8, box->buttons[0].top - 4};
    DrawTextInBox(dc, box->text.c_str(), -1, &textRect, TEXT_LEFT | TEXT_WORDBREAK);
    static const char16_t* const captions[2][2] = {{u"OK", u""}, {u"Yes", u"No"}};
    for (int i = 0; i < box->buttonCount; ++i) {
        SelectIntoDc(dc, oldFont);
        DrawPushButton(dc, box->buttons[i], captions[box->yesNo ? 1 : 0][i], false);
        if (i == box->focus) {
            Rect f = box->buttons[i];
            FrameBox(dc, MakeRgb(20, 60, 140), Rect{f.left - 2, f.top - 2, f.right + 2, f.bottom + 2}, 1);
        }
    }
    SelectIntoDc(dc, oldFont);
    DestroySurfaceDc(dc);
}

// Shared by keys and taps, so both read button 0 as OK or yes and button 1 as no.
int AnswerOfButton(const BoxRecord* box, int index) {
    if (!box->yesNo) return ANSWER_OK;
    return index == 0 ? ANSWER_YES : ANSWER_NO;
}

}  // namespace

// Restores the caller's font but leaves the transparent mode and black text colour set.
void DrawPushButton(DcHandle dc, const Rect& r, const char16_t* caption, bool pressed) {
    EnsureFonts();
    FillBox(dc, pressed ? MakeRgb(160, 160, 160) : MakeRgb(220, 220, 220), r);
    FrameBox(dc, MakeRgb(0, 0, 0), r, 1);
    GdiHandle oldFont = SelectIntoDc(dc, textFont);
    SetBackMode(dc, BACK_TRANSPARENT);
    SetTextColour(dc, MakeRgb(0, 0, 0));
    Rect t = r;
    DrawTextInBox(dc, caption, -1, &t, TEXT_CENTER | TEXT_VCENTER | TEXT_WORDBREAK);
    SelectIntoDc(dc, oldFont);
}

void MessageBoxKey(bool down, uint32_t virtualKey) {
    if (openBoxes.empty() || !down) return;
    BoxRecord* box = openBoxes.back();
    switch (virtualKey) {
        case VKEY_ENTER:
            // The result is stored before the wake, since ShowMessageBox tests it when its message
            // call returns.
            box->result = AnswerOfButton(box, box->focus);
            WakeModalLoop();
            break;
        case VKEY_ESCAPE:
            // Escape closes only a plain box; a yes/no box needs a choice.
            if (!box->yesNo) box->result = ANSWER_OK, WakeModalLoop();
            break;
        case VKEY_LEFT:
        case VKEY_RIGHT:
        case VKEY_UP:
        case VKEY_DOWN:
            if (box->buttonCount > 1) {
                // With two buttons, each of the four arrow keys switches between 0 and 1.
                box->focus = 1 - box->focus;
                Draw(box);
            }
            break;
        default:
            break;
    }
}

void MessageBoxTap(int x, int y) {
    if (openBoxes.empty()) return;
    BoxRecord* box = openBoxes.back();
    for (int i = 0; i < box->buttonCount; ++i) {
        const Rect& b = box->buttons[i];
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) {
            box->result = AnswerOfButton(box, i);
            WakeModalLoop();
        }
    }
}

bool OpenMessageBox(std::u16string* title, std::u16string* text) {
    if (openBoxes.empty()) return false;
    if (title) *title = openBoxes.back()->title;
    if (text) *text = openBoxes.back()->text;
    return true;
}

bool OpenMessageBoxIsYesNo() {
    return !openBoxes.empty() && openBoxes.back()->yesNo;
}

// Answers the innermost box, or queues the answer when none is open; the return value tells which.
// A plain box yields ANSWER_OK whatever was passed. For a yes/no box the answer must not be 0,
// which would leave it waiting.
bool AnswerMessageBox(int answer) {
    if (openBoxes.empty()) {
        presetAnswers.push_back(answer);
        return false;
    }
    BoxRecord* box = openBoxes.back();
    box->result = box->yesNo ? answer : ANSWER_OK;
    WakeModalLoop();
    return true;
}

// Drops the pointers without freeing anything. With the fonts at 0, EnsureFonts creates new ones
// at the next drawing.
void ResetMessageBoxes() {
    openBoxes.clear();
    presetAnswers.clear();
    titleFont = textFont = 0;   // the drawing objects are gone with the run
}

int ShowMessageBox(WindowHandle owner, const char16_t* text, const char16_t* title, uint32_t flags) {
    BoxRecord box;
    box.title = title ? title : u"";
    box.text = text ? text : u"";
    box.yesNo = (flags & 0x0F) == BOX_YES_NO;
    // A queued answer settles the call without drawing anything, and a plain box uses one up as
    // well.
    if (!presetAnswers.empty()) {
        int answer = presetAnswers.front();
        presetAnswers.pop_front();
        return box.yesNo ? answer : ANSWER_OK;
    }
    if (RunIsOver()) return 0;
    Layout(&box);
    WindowHandle previous = 0;
    DeactivateForBox(&previous);
    // The box must be listed before the loop starts, or keys and taps could not reach it.
    openBoxes.push_back(&box);
    PushBoxRect(box.rect);
    Draw(&box);
    BackendDisplayChanged();
    Message m;
    // Dispatching may open another box, whose ShowMessageBox then runs inside this one and
    // finishes first, so the last entry is this box again when the loop ends.
    while (box.result == 0) {
        if (!GetNextMessage(&m)) {
            // The run is ending: the box goes without an answer and the
            // quit reaches the loop outside.
            if (m.message == MSG_QUIT && !RunIsOver()) PostQuit(static_cast<int>(m.wParam));
            break;
        }
        TranslateAppMessage(&m);
        DispatchAppMessage(&m);
    }
    openBoxes.pop_back();
    PopBoxRect();
    // The closed box was drawn over the one below, so that one is painted again.
    if (!openBoxes.empty()) Draw(openBoxes.back());
    BackendDisplayChanged();
    ReactivateAfterBox(previous);
    // Still 0 when a quit ended the wait.
    return box.result;
}
