// Tables the picture generator works from.
#pragma once

enum ScreenFileKind {
    FILE_BACKGROUND,   // a location background or one of its parts
    FILE_OVERLAY,      // a location overlay
    FILE_STORY,        // a story picture or one of its parts
    FILE_STORY_MARK,   // a crystal mark of the shield picture
};

struct ScreenFile {
    const char* name;
    int screen;
    ScreenFileKind kind;
    int width, height;
    int x, y;          // where it is drawn; -1, -1 when the script places it
    bool keyed;        // drawn colour-keyed
    int hotspot;       // overlays drawn in a hotspot's rectangle: that hotspot, else 0
    const char* depicts;
};

extern const ScreenFile kScreenFiles[];
extern const int kScreenFileCount;
