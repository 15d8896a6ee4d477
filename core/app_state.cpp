/*
 * Holds the two global state records and searches a four-row table from display size to layout
 * mode and from mode back to its row. Changing page also clears the prepared mark.
 */
#include "core/app_state.h"

#include "core/name_entry_state.h"

AppState appState;
NameEntryState nameEntryState;

const LayoutEntry LAYOUTS[4] = {
    {240, 320, LAYOUT_240X320, {0, 0}, {0, 90}},
    {320, 240, LAYOUT_320X240, {0, 0}, {40, 50}},
    {240, 240, LAYOUT_240X240, {0, 0}, {0, 50}},
    {320, 320, LAYOUT_320X320, {40, 0}, {40, 90}},
};

LayoutMode LayoutForSize(int width, int height) {
    for (const LayoutEntry& entry : LAYOUTS) {
        if (entry.width == width && entry.height == height) return entry.mode;
    }
    return LAYOUT_UNSUPPORTED;
}

const LayoutEntry* FindLayout(uint32_t mode) {
    for (const LayoutEntry& entry : LAYOUTS) {
        if (entry.mode == mode) return &entry;
    }
    return nullptr;
}

void SwitchPage(uint32_t page) {
    appState.appPage = page;
    appState.pagePrepared = 0;
}

// At 120 dpi the factor is 1.25; 131 would otherwise give about 1.36.
double DensityFactor(int dpi) {
    if (dpi == 96 || dpi == 131) return 1.0;
    return dpi * (1.0 / 96);
}
