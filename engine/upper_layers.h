// What the engine and the scripts call in the layers above them. The engine
// links against neither the scripts nor the shell, so the shell fills this
// record once at start-up (ConnectGameLayers, shell/start_page.cpp). An empty
// slot does nothing.
#pragma once

#include <cstdint>

#include "platform/platform.h"

struct UpperLayerCalls {
    // One step of a screen's script (scripts/dispatcher.cpp).
    void (*runScreenScript)(uint32_t screen, uint32_t arg, WindowHandle window, DcHandle dc);
    // The options page; fromGame 1 when it opens over the game page.
    void (*openOptionsPage)(WindowHandle window, uint8_t fromGame);
    // The page where a new high score's name is entered.
    void (*openNameEntry)(WindowHandle window);
    // A tap on the main window, as the stylus gives it (shell/input.cpp).
    void (*stylusDown)(WindowHandle window, int x, int y);
};

extern UpperLayerCalls upperLayerCalls;
