// The story screens, game over and the endings run against the recorders of
// script_fixture.h and story_recorders.cpp. A test plays a script run after
// run, the way each closing line runs it again, answering its questions from
// a list, until the script leaves its screen or stops showing anything.
#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/records.h"
#include "engine/engine_state.h"
#include "script_fixture.h"
#include "scripts/screen_scripts.h"
#include "shell/name_entry.h"
#include "shell/start_page.h"

namespace story_test {
// What the stand-in of Random15 hands out.
extern int nextRandom;
}  // namespace story_test

class StoryTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        script_test::soundsRecorded = true;
        ConnectGameLayers();
        std::memset(&appState, 0, sizeof appState);
        std::memset(&highScoreTable, 0, sizeof highScoreTable);
        nameEntryState = NameEntryState{};
        gameScreenState = GameScreenState{};
        redrawRequests = RedrawRequests{};
        story_test::nextRandom = 0;
        gameStatus.health = FULL_HEALTH;
        appState.appPage = PAGE_GAME;
    }

    // One run of the script, as the dispatcher opens it.
    std::vector<std::string> RunOnce(ScreenScript script, uint32_t screen) {
        const size_t before = Calls().size();
        BeginScriptRun();
        script(screen, 0, 7, 9);
        return {Calls().begin() + static_cast<long>(before), Calls().end()};
    }

    // Runs the script until a run enters another screen, leaves the game
    // page, hands over to the name entry or the credits, or shows nothing.
    // A waiting question takes the next answer of the list (and ends the
    // play when the list is used up). Returns everything logged.
    std::vector<std::string> Play(ScreenScript script, uint32_t screen, std::vector<int> answers = {},
                                  int maxRuns = 80) {
        const size_t start = Calls().size();
        size_t nextAnswer = 0;
        for (int i = 0; i < maxRuns; ++i) {
            if (choiceState.choiceAnswer == CHOICE_WAITING) {
                if (nextAnswer >= answers.size()) break;
                choiceState.choiceAnswer = static_cast<int16_t>(answers[nextAnswer++]);
            }
            const std::vector<std::string> run = RunOnce(script, screen);
            if (run.empty() || LeftTheScreen(run)) break;
        }
        return {Calls().begin() + static_cast<long>(start), Calls().end()};
    }

    static bool LeftTheScreen(const std::vector<std::string>& run) {
        for (const std::string& line : run) {
            if (line.rfind("enter ", 0) == 0 || line.rfind("stop timer", 0) == 0 || line == "continue" ||
                line.rfind("queue ", 0) == 0)
                return true;
        }
        return false;
    }

    // Only the lines shown (texts, speaker lines and questions), in order.
    static std::vector<std::string> Shown(const std::vector<std::string>& log) {
        std::vector<std::string> shown;
        for (const std::string& line : log) {
            if (line.rfind("text ", 0) == 0 || line.rfind("speaker ", 0) == 0 || line.rfind("ask ", 0) == 0)
                shown.push_back(line);
        }
        return shown;
    }

    static int Count(const std::vector<std::string>& log, const std::string& line) {
        int n = 0;
        for (const std::string& entry : log) n += entry == line ? 1 : 0;
        return n;
    }
    static bool Has(const std::vector<std::string>& log, const std::string& line) { return Count(log, line) > 0; }

    // The five entries of the table with the fifth at `fifth`.
    static void SetHighScores(int32_t fifth) {
        for (int i = 0; i < HIGH_SCORE_ENTRIES; ++i) {
            HighScoreEntry& entry = highScoreTable.entries[i];
            const char16_t name[] = {static_cast<char16_t>(u'A' + i), 0};
            std::memcpy(entry.name, name, sizeof name);
            entry.score = fifth + 10 * (HIGH_SCORE_ENTRIES - 1 - i);
        }
        highScoreTable.lastInsertedRank = 2;
    }
};
