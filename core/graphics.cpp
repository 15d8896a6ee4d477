/*
 * Creates, holds and frees the fonts and bitmaps, and supplies the drawing helpers built on them.
 * The program folder has to be set before loading, because the menu pictures are read from files
 * beside the program while the others come from resources by id. A handle of 0 stands for a
 * picture that is not there, and the bitmap routines skip it. Drawing helpers that select a pen,
 * brush, font or bitmap put the previous one back before they return. Buttons, badges and dialog
 * frames are composed from the simpler helpers.
 */
#include "core/graphics.h"

#include "core/app_state.h"

GraphicsResources graphics;

const char16_t* const MENU_BITMAP_FILES[MENU_BITMAP_COUNT] = {
    u"MainButtons.bmp", u"MainButtons2.bmp", u"Main1.bmp",    u"Main2.bmp",   u"Main3.bmp",      u"Main4.bmp",
    u"Main5.bmp",       u"MainLeft.bmp",     u"MainRight.bmp", u"MainTop.bmp", u"MainBottom.bmp",
};

const FontSpec FONT_SPECS[FONT_COUNT] = {
    {14, 700}, {12, 700}, {13, 700}, {14, 400}, {14, 700}, {15, 400}, {15, 700}, {15, 900}, {16, 400},
    {16, 700}, {16, 900}, {17, 700}, {18, 700}, {18, 700}, {18, 900}, {20, 400}, {20, 700},
};

// Lists each slot exactly once, so the loop over it fills the whole font array although slots 1
// and 2 are created before 0.
const int FONT_CREATION_ORDER[FONT_COUNT] = {1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

static const char16_t FONT_FACE[] = u"Tahoma";

bool IsResourceBitmapId(int id) {
    return id >= BITMAP_ID_FIRST && id <= BITMAP_ID_LAST && id != PROGRAM_ICON_ID;
}

// The id check also guards the array index, so an unknown id yields 0 and the draw is skipped.
GdiHandle BitmapHandle(int id) {
    return IsResourceBitmapId(id) ? graphics.bitmaps[id] : 0;
}

static int TextLength(const char16_t* text) {
    int n = 0;
    while (text[n] != 0) ++n;
    return n;
}

// Keeps everything up to and including the last slash, so a file name can be appended directly:
// "/app/game" gives "/app/". A path without a slash, or a folder too long for the buffer, leaves
// the folder empty, and file names are then used on their own.
void SetProgramFolder(const char16_t* programPath) {
    int length = TextLength(programPath);
    int keep = 0;
    for (int i = 0; i < length; ++i) {
        if (programPath[i] == u'/') keep = i + 1;
    }
    if (keep > PATH_UNITS - 1) keep = 0;
    for (int i = 0; i < keep; ++i) graphics.programFolder[i] = programPath[i];
    graphics.programFolder[keep] = 0;
}

// Writes into the shared `graphics.bitmapPath`, so each call replaces the previous result. A path
// that does not fit with its closing zero is refused whole instead of being cut, since a cut path
// would name another file.
bool ComposeBitmapPath(const char16_t* fileName) {
    int folderLength = TextLength(graphics.programFolder);
    int nameLength = TextLength(fileName);
    if (folderLength + nameLength > PATH_UNITS - 1) {
        graphics.bitmapPath[0] = 0;
        return false;
    }
    for (int i = 0; i < folderLength; ++i) graphics.bitmapPath[i] = graphics.programFolder[i];
    for (int i = 0; i < nameLength; ++i) graphics.bitmapPath[folderLength + i] = fileName[i];
    graphics.bitmapPath[folderLength + nameLength] = 0;
    return true;
}

GdiHandle CreateGameFont(int slot) {
    if (slot < 0 || slot >= FONT_COUNT) return 0;
    return CreateTextFont(FONT_FACE, FONT_SPECS[slot].height, FONT_SPECS[slot].weight);
}

// Overwrites the handles without deleting what they held, so a second call needs
// `FreeGdiResources` before it.
void CreateFontsAndLoadBitmaps(InstanceHandle instance) {
    for (int slot : FONT_CREATION_ORDER) graphics.fonts[slot] = CreateGameFont(slot);
    for (int id = BITMAP_ID_FIRST; id <= BITMAP_ID_LAST; ++id) {
        if (IsResourceBitmapId(id)) graphics.bitmaps[id] = LoadResourceBitmap(instance, id);
    }
    appState.langCount = 5;
    for (int i = 0; i < MENU_BITMAP_COUNT; ++i) {
        graphics.menuBitmaps[i] = ComposeBitmapPath(MENU_BITMAP_FILES[i]) ? LoadBitmapFile(graphics.bitmapPath) : 0;
    }
}

// Zeroing the handle lets the release run twice without deleting the same object again.
static void DeleteHandle(GdiHandle* handle) {
    if (*handle != 0) DeleteGdiObject(*handle);
    *handle = 0;
}

void FreeGdiResources() {
    for (GdiHandle& font : graphics.fonts) DeleteHandle(&font);
    for (GdiHandle& bitmap : graphics.bitmaps) DeleteHandle(&bitmap);
    for (GdiHandle& bitmap : graphics.menuBitmaps) DeleteHandle(&bitmap);
    for (GdiHandle& bitmap : graphics.screenBitmaps) DeleteHandle(&bitmap);
    // The off-screen pictures: put the original bitmaps back into their
    // contexts first, so the pictures are free to delete.
    DcHandle* dcs[3] = {&graphics.locationDC, &graphics.storyDC, &graphics.panelDC};
    // One index ties together a context, its picture and the bitmap saved from that context, so
    // all three arrays must keep the same order.
    GdiHandle* pictures[3] = {&graphics.locationBitmap, &graphics.storyBitmap, &graphics.panelBitmap};
    for (int i = 0; i < 3; ++i) {
        if (*dcs[i] != 0 && graphics.offscreenOldBitmaps[i] != 0) SelectIntoDc(*dcs[i], graphics.offscreenOldBitmaps[i]);
        graphics.offscreenOldBitmaps[i] = 0;
        DeleteHandle(pictures[i]);
        if (*dcs[i] != 0) DeleteMemoryDc(*dcs[i]);
        *dcs[i] = 0;
    }
    graphics.offscreenReady = 0;
}

// ---------------------------------------------------------------- drawing routines

// Asks again until the system accepts; a window that is gone never will, so
// the asking stops there.
static bool InvalidateUntilAccepted(WindowHandle window, const Rect* rect) {
    // Window 0 is exempt from the existence check, so with it the loop ends only when the request
    // is accepted.
    bool accepted = InvalidateWindowRect(window, rect, false);
    while (!accepted && (window == 0 || IsAppWindow(window))) accepted = InvalidateWindowRect(window, rect, false);
    return accepted;
}

int InvalidateArea(WindowHandle window, int left, int top, int right, int bottom) {
    Rect rect = {left, top, right, bottom};
    return InvalidateUntilAccepted(window, &rect) ? 1 : 0;
}

void InvalidateWholeWindow(WindowHandle window) { InvalidateUntilAccepted(window, nullptr); }

void FillRectRgb(DcHandle dc, Rgb colour, Rect rect) {
    GdiHandle brush = CreateSolidBrush(colour);
    GdiHandle oldBrush = SelectIntoDc(dc, brush);
    // The null pen leaves the shape without an outline, so only the brush colour shows.
    GdiHandle oldPen = SelectIntoDc(dc, GetNullPen());
    DrawRectangleShape(dc, rect.left, rect.top, rect.right, rect.bottom);
    SelectIntoDc(dc, oldPen);
    SelectIntoDc(dc, oldBrush);
    DeleteGdiObject(brush);
}

// Draws a rounded rectangle with a pen of that width and a solid brush.
static void RoundRectWith(DcHandle dc, int penWidth, Rgb penColour, Rgb brushColour, int left, int top, int right,
                          int bottom, int ellipseWidth, int ellipseHeight) {
    GdiHandle pen = CreateSolidPen(penWidth, penColour);
    GdiHandle brush = CreateSolidBrush(brushColour);
    GdiHandle oldPen = SelectIntoDc(dc, pen);
    GdiHandle oldBrush = SelectIntoDc(dc, brush);
    DrawRoundRectShape(dc, left, top, right, bottom, ellipseWidth, ellipseHeight);
    // GDI objects must not be deleted while selected into a context, so the old brush and pen go
    // back first.
    SelectIntoDc(dc, oldBrush);
    SelectIntoDc(dc, oldPen);
    DeleteGdiObject(brush);
    DeleteGdiObject(pen);
}

void DrawRoundRectRgb(DcHandle dc, int penWidth, int x, int y, int width, int height, int ellipseWidth,
                      int ellipseHeight, Rgb pen, Rgb brush) {
    // Only the pen width is scaled here; the box and corner sizes are used as passed. The product
    // is truncated, so a width of 1 stays 1 at factor 1.25, while 2 becomes 3 at 1.5.
    int scaledPen = static_cast<int>(penWidth * appState.dpiScaleX);
    RoundRectWith(dc, scaledPen, pen, brush, x, y, x + width, y + height, ellipseWidth, ellipseHeight);
}

void DrawBitmap(DcHandle dc, GdiHandle bitmap, int width, int height, int x, int y) {
    if (bitmap == 0) return;
    DcHandle memory = CreateMemoryDc(dc);
    GdiHandle old = SelectIntoDc(memory, bitmap);
    BlitCopy(dc, x, y, width, height, memory, 0, 0);
    // Takes the bitmap out of the temporary context before that is destroyed; GDI lets a bitmap be
    // selected into only one memory context at a time, so a later draw depends on this.
    SelectIntoDc(memory, old);
    DeleteMemoryDc(memory);
}

void StretchDrawBitmap(DcHandle dc, GdiHandle bitmap, int sourceWidth, int sourceHeight, int sourceX, int sourceY,
                       int x, int y, int width, int height) {
    if (bitmap == 0) return;
    DcHandle memory = CreateMemoryDc(dc);
    GdiHandle old = SelectIntoDc(memory, bitmap);
    StretchBlitCopy(dc, x, y, width, height, memory, sourceX, sourceY, sourceWidth, sourceHeight);
    SelectIntoDc(memory, old);
    DeleteMemoryDc(memory);
}

void DrawBitmapTransparent(DcHandle dc, GdiHandle bitmap, int width, int height, int x, int y, Rgb key) {
    if (bitmap == 0) return;
    DcHandle memory = CreateMemoryDc(dc);
    GdiHandle old = SelectIntoDc(memory, bitmap);
    BlitTransparent(dc, x, y, width, height, memory, 0, 0, width, height, key);
    SelectIntoDc(memory, old);
    DeleteMemoryDc(memory);
}

// `back` matters only when `transparent` is 0. Word breaking is added to whatever format is
// passed. The text colour and background mode stay set on the context afterwards.
void DrawTextInRect(DcHandle dc, const char16_t* text, Rgb colour, Rgb back, Rect rect, uint8_t transparent,
                    uint16_t format) {
    if (text == nullptr) return;
    SetTextColour(dc, colour);
    if (transparent != 0) {
        SetBackMode(dc, BACK_TRANSPARENT);
    } else {
        SetBackMode(dc, BACK_OPAQUE);
        SetBackColour(dc, back);
    }
    DrawTextInBox(dc, text, -1, &rect, static_cast<uint32_t>(format) | TEXT_WORDBREAK);
}

// Collects digits from the right, then writes them out reversed: -305 is gathered as 5, 0, 3 and
// written as "-305" with result 4. `capacity` must be at least 1 for the closing zero; a short
// buffer keeps the leading characters and loses the last ones.
int FormatNumber(int32_t value, char16_t* buffer, int capacity) {
    char16_t digits[12];
    int count = 0;
    // The wider type lets the lowest 32-bit value be negated without overflow.
    int64_t v = value;
    bool negative = v < 0;
    if (negative) v = -v;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v > 0);
    int length = 0;
    if (negative && length < capacity - 1) buffer[length++] = u'-';
    while (count > 0 && length < capacity - 1) buffer[length++] = digits[--count];
    buffer[length] = 0;
    return length;
}

void DrawNumberInRect(DcHandle dc, int32_t value, Rgb colour, Rgb back, Rect rect, uint8_t transparent,
                      uint16_t format) {
    // The shared text buffer is overwritten by each number drawn; its 16 units hold the longest
    // case, 11 characters plus the closing zero.
    FormatNumber(value, appState.numberText, NUMBER_TEXT_UNITS);
    DrawTextInRect(dc, appState.numberText, colour, back, rect, transparent, format);
}

void DrawLine(DcHandle dc, Rgb colour, int x1, int y1, int x2, int y2) {
    GdiHandle pen = CreateSolidPen(1, colour);
    GdiHandle oldPen = SelectIntoDc(dc, pen);
    Point points[2] = {{x1, y1}, {x2, y2}};
    DrawPolylineShape(dc, points, 2);
    SelectIntoDc(dc, oldPen);
    DeleteGdiObject(pen);
}

void DrawKeyBadge(int number, DcHandle dc, Rgb fill, Rgb text, int x, int y) {
    RoundRectWith(dc, 1, MakeRgb(0, 0, 0), fill, x, y, x + 11, y + 11, 5, 5);
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[1]);
    // The text box starts one pixel above the badge and reaches 8 below it, giving the digits more
    // height than the 11-pixel square. All these sizes are plain pixels, with no density scaling.
    DrawNumberInRect(dc, number, text, MakeRgb(0, 0, 0), {x, y - 1, x + 11, y + 19}, 1, TEXT_CENTER);
    SelectIntoDc(dc, oldFont);
}

void DrawRoundButton(DcHandle dc, const char16_t* caption, int x, int y, int width, int height, int ellipseWidth,
                     int ellipseHeight, Rgb fill, Rgb captionColour) {
    int left = x, top = y, right = x + width, bottom = y + height;
    int penWidth = 2;
    // In the 320x320 layout the coordinates are taken as they are; elsewhere position, size,
    // corners and pen follow the density factors.
    if (appState.layoutMode != LAYOUT_320X320) {
        const double sx = appState.dpiScaleX, sy = appState.dpiScaleY;
        left = static_cast<int>(x * sx);
        top = static_cast<int>(y * sy);
        // Scales the far edge itself instead of adding a scaled width, so neighbours sharing an
        // edge still meet after truncation. With x 10, width 25 and factor 1.25, left is 12 and
        // right is 43.
        right = static_cast<int>((x + width) * sx);
        bottom = static_cast<int>((y + height) * sy);
        ellipseWidth = static_cast<int>(ellipseWidth * sx);
        ellipseHeight = static_cast<int>(ellipseHeight * sy);
        penWidth = static_cast<int>(2 * sx);
    }
    RoundRectWith(dc, penWidth, MakeRgb(0, 0, 0), fill, left, top, right, bottom, ellipseWidth, ellipseHeight);
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[6]);
    DrawTextInRect(dc, caption, captionColour, MakeRgb(0, 0, 0), {left, top, right, bottom}, 1,
                   TEXT_CENTER | TEXT_VCENTER);
    SelectIntoDc(dc, oldFont);
}

// Works in a fixed 240-pixel width, and `appState.dialogHeight` must be set beforehand because it
// places the sides and the bottom.
void DrawDialogFrame(DcHandle dc, const char16_t* title, Rgb colour) {
    FillRectRgb(dc, colour, {0, 0, 240, 320});
    DrawBitmap(dc, BitmapHandle(BMP_DIALOG_TOP), 240, 26, 0, 0);
    // Rounding down leaves no gap, since the sides start at 26 and the bottom strip covers the
    // last 10 rows. A height of 320 gives 10 pieces reaching 326, so the strip is drawn
    // afterwards, at 310, over their ends.
    const int pieces = appState.dialogHeight / 30;
    for (int i = 0; i < pieces; ++i) DrawBitmap(dc, BitmapHandle(BMP_DIALOG_LEFT), 4, 30, 0, 26 + 30 * i);
    for (int i = 0; i < pieces; ++i) DrawBitmap(dc, BitmapHandle(BMP_DIALOG_RIGHT), 4, 30, 236, 26 + 30 * i);
    DrawBitmap(dc, BitmapHandle(BMP_DIALOG_BOTTOM), 240, 10, 0, appState.dialogHeight - 10);
    GdiHandle oldFont = SelectIntoDc(dc, graphics.fonts[7]);
    DrawTextInRect(dc, title, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0), {0, 7, 240, 25}, 1, TEXT_CENTER);
    SelectIntoDc(dc, oldFont);
}
