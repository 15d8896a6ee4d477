// The game with a prepared record, for whole runs that begin on a story
// screen: the program starts as usual, then the record gets the values
// given below and the game page opens on the story screen with its first
// line, as a new game opens on the intro. The replay then plays on.
//
//   story_start SCREEN SCORE HEALTH CHAPTER FIFTH_SCORE [program options...]
//
// FIFTH_SCORE is the score of the fifth high-score entry (the others keep
// their defaults).
#include <cstdlib>

#include "core/app_state.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "engine/screen_texts.h"
#include "platform/platform.h"
#include "shell/main_window.h"

namespace {

struct Prepared {
    int32_t screen, score, health, chapter, fifth;
};
Prepared prepared;

int StoryWinMain(InstanceHandle instance, InstanceHandle, const char16_t*, int showCommand) {
    SetStateReporter(ReportState);
    if (InitInstance(instance, showCommand) == 0) return 0;
    gameStatus.setupDone = 1;
    gameStatus.score = prepared.score;
    gameStatus.health = static_cast<int16_t>(prepared.health);
    gameStatus.chapter = static_cast<int16_t>(prepared.chapter);
    highScoreTable.entries[HIGH_SCORE_ENTRIES - 1].score = prepared.fifth;

    const WindowHandle window = appState.mainWindow;
    StartNewGame(window);
    redrawRequests.storyEntryRequest = static_cast<uint32_t>(prepared.screen);
    interactionState.scriptScreen = static_cast<uint32_t>(prepared.screen);
    gameStatus.currentScreen = prepared.screen;
    LoadScreenTexts(prepared.screen);

    Message message = {};
    while (GetNextMessage(&message)) {
        TranslateAppMessage(&message);
        DispatchAppMessage(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) return 2;
    prepared = {std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    argv[5] = argv[0];
    return RunProgram(argc - 5, argv + 5, &StoryWinMain);
}
