// Keys and taps of the main window, routed by overlay and then by page, in
// the order the paint dispatch uses.
#include "core/app_state.h"
#include "engine/game_input.h"
#include "shell/name_entry.h"
#include "shell/pages.h"

namespace {

// Note the differing parameter order: key handlers take the window last, tap handlers take it
// first.
struct PageInput {
    uint32_t page;
    void (*key)(uint32_t virtualKey, WindowHandle window);
    void (*tap)(WindowHandle window, int x, int y);
};
const PageInput PAGE_INPUT[] = {
    {PAGE_MAIN_MENU, OnMainMenuKey, OnMainMenuTap},
    {PAGE_LANGUAGE_CHOICE, OnLanguageChoiceKey, OnLanguageChoiceTap},
    {PAGE_GAME, OnGameKeyDown, OnGameStylusDown},
    {PAGE_HIGH_SCORES, OnHighScoreKey, OnHighScoreTap},
    {PAGE_OPTIONS, OnOptionsKey, OnOptionsTap},
};

// Returns null for a page without a row; both callers then drop the input.
const PageInput* FindPageInput(uint32_t page) {
    for (const PageInput& input : PAGE_INPUT) {
        if (input.page == page) return &input;
    }
    return nullptr;
}

}  // namespace

// An open overlay takes the key and the page never sees it. An overlay with no branch here
// swallows keys altogether.
void OnKeyDown(uint32_t virtualKey, WindowHandle window) {
    if (appState.overlay == OVERLAY_NAME_KEYBOARD) {
        NameKeyboardKeyDown(window, virtualKey);
        return;
    }
    if (appState.overlay == OVERLAY_LANGUAGE_LIST) {
        OnLanguageListKey(virtualKey, window);
        return;
    }
    if (appState.overlay != OVERLAY_NONE) return;
    if (const PageInput* input = FindPageInput(appState.appPage)) input->key(virtualKey, window);
}

void OnStylusDown(WindowHandle window, int x, int y) {
    PaintInfo paint = {};
    BeginWindowPaint(window, &paint);
    // The popup is shown again, but the tap still goes on to the overlay or page below, so a page
    // handler has to check `popupKind` itself, as OnHighScoreTap does.
    if (appState.popupKind > 0) ShowAppWindow(appState.popupWindow, SHOW_NORMAL);
    if (appState.overlay == OVERLAY_NAME_KEYBOARD) {
        NameKeyboardTap(window, x, y);
    } else if (appState.overlay == OVERLAY_LANGUAGE_LIST) {
        OnLanguageListTap(window, x, y);
    } else if (appState.overlay == OVERLAY_NONE) {
        if (const PageInput* input = FindPageInput(appState.appPage)) input->tap(window, x, y);
    }
    // Pairs with BeginWindowPaint, which is why the branches above fall through to here instead of
    // returning early as OnKeyDown does.
    EndWindowPaint(window, &paint);
}
