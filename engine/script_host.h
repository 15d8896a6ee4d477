// The game as the screen scripts see it: every routine of the engine (and
// of the pages above it) that a script calls goes through this one record of
// routines. The engine fills it (engine/script_host.cpp); the scripts' tests
// put recorders in its entries, so a changed signature fails to compile
// instead of silently escaping the recorder.
#pragma once

#include <cstdint>

#include "platform/platform.h"

struct ScriptHost {
    // ------------------------------------------------ texts and questions
    void (*showText)(DcHandle dc, const char16_t* text, int displayTime);
    void (*showSpeakerText)(DcHandle dc, const char16_t* speaker, const char16_t* text, int displayTime);
    void (*showChoice2)(DcHandle dc, const char16_t* prompt, const char16_t* answer1, const char16_t* answer2);
    void (*showChoice3)(DcHandle dc, const char16_t* prompt, const char16_t* answer1, const char16_t* answer2,
                        const char16_t* answer3);
    void (*showChoice4)(DcHandle dc, const char16_t* prompt, const char16_t* answer1, const char16_t* answer2,
                        const char16_t* answer3, const char16_t* answer4);
    // A stock remark of a RemarkKind; it ends the interaction itself.
    void (*showRandomRemark)(DcHandle dc, int kind);
    // The interaction back to the verb mode.
    void (*endInteraction)();

    // ------------------------------------------------ screens and pictures
    void (*enterScreen)(DcHandle dc, int32_t screen);
    void (*loadScreenTexts)(int screen);
    void (*composeScreenPicture)(int32_t screen);
    void (*drawLocationView)(DcHandle dc);
    void (*drawStoryPicture)(DcHandle dc);
    // Whether the tap point lies in hotspot k of the current screen.
    int (*hitTestHotspot)(int k);

    // ------------------------------------------------ score, health, items
    void (*addScore)(int32_t points);
    void (*damagePlayer)(DcHandle dc, int amount);
    void (*damagePlayerInStory)(DcHandle dc, int amount);
    void (*addInventoryItem)(uint32_t item);
    void (*drawInventoryPage)();
    void (*removeHeldItem)();
    void (*removeHeldItemQuiet)();
    void (*removeCellTools)();
    void (*removeBottles)();
    void (*useItemOnSelf)(uint32_t item, WindowHandle window, DcHandle dc);
    void (*combineItems)(uint32_t item, WindowHandle window, DcHandle dc);

    // ------------------------------------------------ sound, time, chance
    void (*playSound)(int32_t sound);
    void (*queueAction)(uint16_t code);
    bool (*stopTimer)(WindowHandle window, uintptr_t id);
    int (*random15)();   // 0..32767

    // ------------------------------------------------ leaving the game page
    void (*invalidateWholeWindow)(WindowHandle window);
    void (*continueGame)(WindowHandle window);
    void (*switchPage)(uint32_t page);
    void (*openNameEntry)(WindowHandle window);
    bool (*saveAndQuit)();
};

// The routines the scripts call, filled before the first script runs.
extern ScriptHost scriptHost;
