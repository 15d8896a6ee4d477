// Questions answered through the game page's own input: the keys and taps
// post answer actions, the game timer's queue performs them.
#include "engine/game_input.h"
#include "engine/game_page.h"
#include "ui_fixture.h"

// Defined in test_choices.cpp, where the replacement of the invalidation counts its calls; both
// files must be linked into the same program.
extern int wholeScreenInvalidations;

namespace {

class AnswerByInput : public UiTest {
protected:
    WindowHandle window = 0;

    // Hides the base Start and adds a window. Tests call it several times, so the queue and the
    // counter are reset here, or actions and counts of one round would reach the next. A failed
    // ASSERT leaves this function but not the calling test.
    void Start(int w, int h) {
        UiTest::Start(w, h);
        wholeScreenInvalidations = 0;
        actionQueue = ActionQueue{};
        appState.appPage = PAGE_GAME;
        WindowClass windowClass = {0, DefaultWindowProc, 0, 0, CLASS_BRUSH_NONE, u"AnswerByInput"};
        RegisterWindowClass(windowClass);
        window = CreateAppWindow(0, u"AnswerByInput", u"AnswerByInput", WINDOW_VISIBLE, 0, 0, w, h, 0, 0, 0);
        ASSERT_NE(window, 0u);
        appState.mainWindow = window;
    }

    void Ask(int answers) {
        switch (answers) {
            case 2:
                ShowChoice2(screen, u"Which way?", u"Left", u"Right");
                break;
            case 3:
                ShowChoice3(screen, u"Which way?", u"Left", u"Right", u"Back");
                break;
            default:
                ShowChoice4(screen, u"Which way?", u"Left", u"Right", u"Back", u"Stay");
        }
    }

    // Performs what the input queued, one action per game paint.
    void RunQueue() {
        // The loop ends only because RunQueuedAction takes actions off the queue. No paint runs in
        // this test, so the busy flag is cleared by hand between two actions.
        while (actionQueue.actionCount > 0) {
            RunQueuedAction(window);
            actionQueue.actionBusy = 0;  // the game paint that follows each action
        }
    }
    void Key(uint32_t key) {
        OnGameKeyDown(key, window);
        RunQueue();
    }
    void TapAnswer(int n) {
        const int32_t* bullet = choiceState.choiceBulletPos[n - 1];
        // The offset of (120, 10) from the bullet's corner lands to the right of the bullet,
        // halfway down the first 20 pixel line of the answer.
        OnGameStylusDown(window, bullet[0] + 120, bullet[1] + 10);
        RunQueue();
    }

    void ExpectPicked(int answer) {
        EXPECT_EQ(choiceState.choiceAnswer, answer);
        EXPECT_EQ(choiceState.choiceCount, 0);
        EXPECT_EQ(interactionState.runScriptRequest, 1u);
        // Moving the marker must not invalidate the whole screen; the single count belongs to the
        // pick.
        EXPECT_EQ(wholeScreenInvalidations, 1);
    }
};

TEST_F(AnswerByInput, EverySizeByKeysByTapsAndByTheDigitKeysAtThePointer) {
    for (int n = 2; n <= 4; ++n) {
        for (int answer = 1; answer <= n; ++answer) {
            SCOPED_TRACE(testing::Message() << n << " answers, answer " << answer);

            Start(240, 320);
            gameScreenState.locationViewShown = 1;
            Ask(n);
            for (int i = 1; i < answer; ++i) Key(VKEY_DOWN);
            Key(VKEY_DOWN);  // past the last answer: nothing more
            // For a middle answer the extra Down went one too far and Up takes it back: with three
            // answers and answer 2 the marker goes 1, 2, 3, 2. On the last answer the extra Down
            // had no effect, so no Up is needed.
            if (answer < n) Key(VKEY_UP);
            EXPECT_EQ(choiceState.choiceMarker, answer < n ? answer : n);
            Key(VKEY_ENTER);
            ExpectPicked(answer);
            // Ends the round so that the next Start begins afresh. GoogleTest calls TearDown once
            // more after the test body, so the fixture has to bear the repeat.
            TearDown();

            Start(320, 320);
            gameScreenState.locationViewShown = 1;
            Ask(n);
            TapAnswer(answer);
            // Answer 1 is marked when the question opens, so its first tap already picks it. The
            // others need one tap to move the marker and one to pick.
            if (answer != 1) {
                EXPECT_EQ(choiceState.choiceAnswer, CHOICE_WAITING) << "the first tap only moves the marker";
                TapAnswer(answer);
            }
            ExpectPicked(answer);
            TearDown();

            // '1' (and F1, 'W') taps at the key pointer, which may stand on a row.
            Start(240, 320);
            gameScreenState.locationViewShown = 1;
            Ask(n);
            const int32_t* bullet = choiceState.choiceBulletPos[answer - 1];
            gameStatus.keyPointerX = bullet[0] + 60;
            gameStatus.keyPointerY = bullet[1] + 5;
            Key('1');
            // The first key moves the marker to the row under the pointer, and the second, at the
            // same place, picks it. For answer 1 the first key is enough.
            if (answer != 1) Key('W');
            ExpectPicked(answer);
            TearDown();
        }
    }
}

TEST_F(AnswerByInput, CellDigitsDoNothingWhileAQuestionIsOpen) {
    Start(240, 320);
    gameScreenState.locationViewShown = 1;
    Ask(3);
    const ChoiceState before = choiceState;
    // With three answers open, '3' must not be taken as the number of an answer either.
    for (uint32_t key : {uint32_t('3'), uint32_t('5'), uint32_t('0'), VKEY_ALT_0}) Key(key);
    EXPECT_EQ(std::memcmp(&before, &choiceState, sizeof before), 0);
    EXPECT_EQ(actionQueue.actionCount, 0);
}

}  // namespace
