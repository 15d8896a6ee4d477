// The game page: the action codes and their queue, the painter's small
// presentation routines, screen entry with the hotspots of the current
// screen, and the composition of screen pictures with their music.
#pragma once

#include <cstdint>

#include "engine/screen_ids.h"
#include "platform/platform.h"

// ---------------------------------------------------------------- actions

enum ActionCode : uint16_t {
    ACTION_NONE = 0,
    ACTION_TEXT_EXPIRED = 1,
    ACTION_AUTO_RUN = 2,
    ACTION_ITEMS_REMOVED = 3,
    ACTION_ITEM_ADDED = 4,
    ACTION_HEALTH_CHANGED = 5,
    ACTION_SCORE_CHANGED = 6,
    ACTION_CHOICE_1 = 7,
    ACTION_CHOICE_2 = 8,
    ACTION_CHOICE_3 = 9,
    ACTION_CHOICE_4 = 10,
    ACTION_DISMISS_TEXT = 11,
    ACTION_SELECT_LOOK_USE = 12,
    ACTION_ASK_BACK_TO_MENU = 13,
    ACTION_ASK_ABORT_GAME = 14,
    ACTION_TOGGLE_MUSIC = 15,
    ACTION_SELECT_CELL_1 = 16,   // cell k: 16 + 2(k-1)
    ACTION_COMBINE_CELL_1 = 17,  // cell k: 17 + 2(k-1)
    ACTION_SELECT_CELL_8 = 30,
    ACTION_COMBINE_CELL_8 = 31,
    ACTION_HIDE_PANEL = 32,
    ACTION_LOOK = 33,
    ACTION_SHOW_PANEL = 34,
    ACTION_USE = 35,
    ACTION_CANCEL_ICONS = 36,
    ACTION_SHOW_ICONS = 37,
    ACTION_USE_ITEM_ON_SCENE = 38,
    ACTION_START_CREDITS = 39,
    ACTION_REPAINT_STORY_PICTURE = 40,
    ACTION_REDRAW_LOCATION = 41,
};
constexpr int ACTION_CODE_COUNT = 42;

// Appends a code; a full queue drops it.
void QueueAction(uint16_t code);
// Takes and performs at most one action (none while actionBusy is set).
void RunQueuedAction(WindowHandle window);

// ---------------------------------------------------------------- presentation

constexpr int LOCATION_PICTURE_SIZE = 240;
constexpr int STORY_PICTURE_WIDTH = 240;
constexpr int STORY_PICTURE_HEIGHT = 140;
constexpr int PANEL_PICTURE_SIZE = 240;
constexpr int CREDITS_FRAME_COUNT = 476;
constexpr int CREDITS_FONT_SLOT = 6;   // Tahoma 15 bold

// Every colour-keyed drawing of the game page keys out this colour.
constexpr int COLOUR_KEY_R = 255, COLOUR_KEY_G = 204, COLOUR_KEY_B = 255;

enum : int {
    BMP_HERO_MARKER = 168,
    BMP_CORNER_MARK = 199,
    BMP_SIDE_BORDER = 330,
    BMP_ACTION_ICONS_Q2 = 338,
    BMP_ACTION_ICONS_Q1 = 339,
    BMP_ACTION_ICONS_Q4 = 340,
    BMP_ACTION_ICONS_Q3 = 341,
    BMP_EXIT_UP = 345,
    BMP_EXIT_DOWN = 346,
    BMP_EXIT_RIGHT = 347,
    BMP_EXIT_LEFT = 348,
    BMP_HERO_MARKER_ARMOR = 349,
};

// x of the location picture on the display: 40 on 320x320, else 0.
int PictureOffsetX();
void DrawStoryPicture(DcHandle dc);
void DrawLocationView(DcHandle dc);
void InvalidatePictureArea(WindowHandle window);
void InvalidateWholeScreen(WindowHandle window);
// Fills black everything around the story picture.
void FillStoryFrame(DcHandle dc);
// The text rows of the credits roll: y offset from the roll's top, the text,
// and whether it is a heading.
struct CreditsRow {
    int offset;
    const char16_t* text;
    bool heading;
};
extern const CreditsRow CREDITS_ROWS[];
extern const int CREDITS_ROW_COUNT;

// ---------------------------------------------------------------- screens

constexpr int FIRST_LOCATION = 10;
constexpr int LAST_LOCATION = 42;
constexpr int LOCATION_COUNT = LAST_LOCATION - FIRST_LOCATION + 1;
constexpr int HOTSPOT_COUNT = 100;
constexpr int HOTSPOT_HERO = 0;

struct Hotspot {
    int16_t width, height, x, y;
};
struct HotspotTable {
    Hotspot hotspots[HOTSPOT_COUNT];
};
extern HotspotTable hotspotTable;

bool IsStoryScreen(int32_t screen);
// A game saved on a story screen (0..9, 101..130) resumes on the map of its
// part of the story.
bool ResumesOnMap(int32_t screen);
bool IsLocation(int32_t screen);

void EnterScreen(DcHandle dc, int32_t screen);
// 1 when the last tap point lies on hotspot k (0 is the hero's box).
int HitTestHotspot(int k);
