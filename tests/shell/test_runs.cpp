// Whole runs of the program: the built executable on a headless display with
// a replay, read through its exit code and its state lines.
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "shell_fixture.h"

#ifndef TARNHOLD_EXECUTABLE
#error "TARNHOLD_EXECUTABLE must name the program under test"
#endif

namespace {

// The exit code stays -1 for a run that did not end normally, such as one killed by a signal, so
// it cannot be taken for a success.
struct RunResult {
    int exitCode = -1;
    std::vector<std::string> states;   // the state lines, in order
    std::string output;
};

class ProgramRun : public ShellRun {
protected:
    // mkdtemp writes the folder's name over the X's, so the pattern has to be a writable array and
    // not a string literal. Each test gets a folder of its own, and records from one cannot reach
    // another.
    void SetUp() override {
        char pattern[] = "/tmp/shell_run_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataDir = pattern;
    }

    // Blocks until the program has ended. The env text stands in front of the command, so it may
    // set a variable or name a wrapper such as "timeout 20". The data folder stays as the run
    // leaves it, and a second call continues from there.
    RunResult Run(const std::string& replay, const std::string& display = "240x320", const std::string& env = "") {
        const std::string replayFile = dataDir + "/replay.txt", outFile = dataDir + "/out.txt";
        // The unnamed stream is closed at the end of this statement, so the replay is completely
        // on disk before the program starts.
        std::ofstream(replayFile) << replay;
        const std::string command = env + std::string(" '") + TARNHOLD_EXECUTABLE + "' --headless --data-dir '" + dataDir +
                                    "' --display " + display + " --replay '" + replayFile + "' > '" + outFile +
                                    "' 2>&1";
        RunResult result;
        int status = std::system(command.c_str());
        // std::system gives back a wait status, not the exit code; the code has to be taken out of
        // it, and is valid only after a normal exit.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(outFile);
        std::stringstream all;
        all << in.rdbuf();
        result.output = all.str();
        std::istringstream lines(result.output);
        for (std::string line; std::getline(lines, line);) {
            // State lines are recognised by their opening brace. Other text, error messages
            // included, stays in output for the failure reports.
            if (!line.empty() && line[0] == '{') result.states.push_back(line);
        }
        return result;
    }

    // Writes the saved values through the device layer, as a finished run would.
    void Seed(const HighScoreTable& prefs, const GameStatus& status) {
        // Saved values go through the platform, which is started just for the write and stopped
        // again, so this process no longer holds it when the program opens the same folder.
        StartPlatform();
        WriteSaved(prefs, status);
        PlatformStop();
    }
};

// A plain text search: the parts must match the field order and spacing of the state line. The
// comma at the end of a part like "page":1, keeps it from matching a longer number.
bool Has(const std::string& state, const std::string& part) { return state.find(part) != std::string::npos; }

TEST_F(ProgramRun, FirstRunShowsTheLanguagePageWithTheDefaults) {
    // The end of the replay also ends the program, with exit code 0.
    RunResult run = Run("state\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.states.size(), 1u) << run.output;
    const std::string& s = run.states[0];
    EXPECT_TRUE(Has(s, "\"page\":9,\"overlay\":0,\"layout\":1,\"screenWidth\":240,\"screenHeight\":320")) << s;
    EXPECT_TRUE(Has(s, "\"soundVolume\":100,\"musicVolume\":40,")) << s;
    EXPECT_TRUE(Has(s, "\"useKeys\":1,\"audioOn\":1,\"language\":0,")) << s;
    EXPECT_TRUE(Has(s, "\"highScores\":[[\"Suzar\",62],[\"Merrow\",54],[\"Tallis\",48],[\"Brannoc\",36],[\"Ilsa\",23]]"))
        << s;
    EXPECT_TRUE(Has(s, "\"lastInsertedRank\":4")) << s;
    // No object state is listed after a first run, in keeping with the zeroed array.
    EXPECT_TRUE(Has(s, "\"objectStates\":{}")) << s;
    EXPECT_TRUE(Has(s, "\"messageBox\":null")) << s;
}

TEST_F(ProgramRun, UnsupportedDisplayWarnsAndEndsWithCodeZero) {
    // The warning waits for its answer, so the first state line is taken while the box is still
    // open.
    RunResult run = Run("state\nanswer ok\nstate\n", "480x640");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The run may end as soon as the box is answered, so the second state line is not required.
    ASSERT_GE(run.states.size(), 1u) << run.output;
    EXPECT_TRUE(Has(run.states[0],
                    "\"messageBox\":{\"title\":\"Warning!\",\"text\":\"This screen is not supported. It supports only "
                    "240x320, 320x240, 240x240, 320x320.\"}"))
        << run.states[0];
    EXPECT_TRUE(Has(run.states[0], "\"layout\":8")) << run.states[0];
    // The refusal comes before the registry is touched; otherwise its folder would exist.
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/registry"));
}

TEST_F(ProgramRun, KeyThatCannotBeOpenedIsReportedUnderTheProgramsPath) {
    // A plain file takes the name the registry's folder needs, so the key below it cannot be
    // opened.
    std::ofstream(dataDir + "/registry") << "not a folder";
    RunResult run = Run("state\nanswer ok\nstate\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.states.size(), 2u) << run.output;
    // The box title is the program's full path, so the configured path is made absolute and its
    // links are resolved before comparing.
    const std::string program = std::filesystem::canonical(TARNHOLD_EXECUTABLE).string();
    EXPECT_TRUE(Has(run.states[0], "\"messageBox\":{\"title\":\"" + program + "\",\"text\":\"Cannot read values\"}"))
        << run.states[0];
    // After the message is answered the start goes on with no record, as on a first run.
    EXPECT_TRUE(Has(run.states[1], "\"page\":9")) << run.states[1];
    EXPECT_TRUE(Has(run.states[1], "\"messageBox\":null")) << run.states[1];
}

// A FIFO where the record should be does not hang the start: it is no record.
TEST_F(ProgramRun, ARecordThatIsAFifoStartsAsAFirstRun) {
    const std::string folder = dataDir + "/registry/HKCU/Software/Hollowmere/Zentrova";
    std::filesystem::create_directories(folder);
    // Opening a FIFO to read normally waits until someone opens it to write, and nobody does here.
    ASSERT_EQ(mkfifo((folder + "/Tarnhold.reg").c_str(), 0600), 0);
    // Should the start hang, timeout ends it after 20 seconds with a non-zero code, and the test
    // fails instead of blocking the whole suite.
    RunResult run = Run("state\n", "240x320", "timeout 20");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.states.size(), 1u) << run.output;
    EXPECT_TRUE(Has(run.states[0], "\"page\":9,")) << run.states[0];
    EXPECT_TRUE(Has(run.states[0], "\"messageBox\":null")) << run.states[0];
}

TEST_F(ProgramRun, ResumedStartAndAFocusLossOnTheGamePage) {
    HighScoreTable prefs = {};
    // Screen 5 is one of those replaced on resuming, and chapter 4 picks map 17, which the first
    // state line must show.
    Seed(prefs, ResumingStatus(5, 4));
    RunResult run = Run("state\nfocus out\nstate\nfocus in\nstate\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.states.size(), 3u) << run.output;
    EXPECT_TRUE(Has(run.states[0], "\"page\":1,")) << run.states[0];
    EXPECT_TRUE(Has(run.states[0], "\"currentScreen\":17,")) << run.states[0];
    EXPECT_TRUE(Has(run.states[0], "\"resumeOnStart\":0,\"keyPointerX\":120,\"keyPointerY\":120")) << run.states[0];
    // Losing the focus turns the audio off and regaining it turns it on again, so the flag follows
    // the focus during a game.
    EXPECT_TRUE(Has(run.states[1], "\"audioOn\":0,")) << run.states[1];
    EXPECT_TRUE(Has(run.states[2], "\"audioOn\":1,")) << run.states[2];
}

// The desktop's close button saves as the menu's exit does: on the menu
// without the resume mark, in a game with it, so the next start goes back in.
TEST_F(ProgramRun, ClosedBySystemOnTheMenuSavesBothRecordsAsTheExitDoes) {
    GameStatus status = ResumingStatus(42, 5);
    // With the mark cleared and the set-up done, the program opens the main menu, page 0.
    status.resumeOnStart = 0;
    HighScoreTable prefs = {};
    // A score that is no default shows that neither the start nor the save replaces the table.
    prefs.entries[0].score = 77;
    Seed(prefs, status);
    const std::string file = dataDir + "/registry/HKCU/Software/Hollowmere/Zentrova/Tarnhold.reg";
    struct stat old;
    ASSERT_EQ(stat(file.c_str(), &old), 0);
    RunResult run = Run("state\nclose\nstate\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The state command after the close must not be reached.
    ASSERT_EQ(run.states.size(), 1u) << run.output;   // the close ends the run
    EXPECT_TRUE(Has(run.states[0], "\"page\":0,")) << run.states[0];
    struct stat now;
    ASSERT_EQ(stat(file.c_str(), &now), 0);
    // A save builds a new file beside the old one and renames it into place, so the inode changes
    // even when the content is the same. That proves a save took place, which equal bytes alone
    // would not.
    EXPECT_NE(now.st_ino, old.st_ino);   // written anew
    // The program has ended by now; the platform is started in this process to read back what it
    // stored.
    StartPlatform();
    std::vector<uint8_t> stored = ReadSaved(VALUE_GAME_STATUS);
    ASSERT_EQ(stored.size(), sizeof status);
    GameStatus saved;
    std::memcpy(&saved, stored.data(), sizeof saved);
    EXPECT_EQ(saved.resumeOnStart, 0);
    EXPECT_EQ(saved.currentScreen, 42);
    EXPECT_EQ(saved.chapter, 5);
    std::vector<uint8_t> storedPrefs = ReadSaved(VALUE_HIGH_SCORES);
    ASSERT_EQ(storedPrefs.size(), sizeof prefs);
    EXPECT_EQ(std::memcmp(storedPrefs.data(), &prefs, sizeof prefs), 0);
}

TEST_F(ProgramRun, ClosedBySystemInAGameSavesItAndTheNextStartReturnsThere) {
    HighScoreTable prefs = {};
    Seed(prefs, ResumingStatus(5, 4));   // resumes on the kingdom map
    // Over to the gate bridge, then the window's close button.
    RunResult run = Run("wait 1500\ntap 144 79\nwait 100\ntap 134 104\nwait 300\nstate\nclose\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.states.size(), 1u) << run.output;
    EXPECT_TRUE(Has(run.states[0], "\"page\":1,")) << run.states[0];
    // The taps have led from map 17 to screen 18, so the saved game differs from the one it was
    // started with.
    EXPECT_TRUE(Has(run.states[0], "\"currentScreen\":18,")) << run.states[0];
    // The mark is still 0 while playing. It is set by the close, as the second run's direct return
    // to the game page shows.
    EXPECT_TRUE(Has(run.states[0], "\"resumeOnStart\":0,")) << run.states[0];
    // Same data folder and no new seed: this run sees just what the close has saved.
    RunResult again = Run("state\n");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    ASSERT_EQ(again.states.size(), 1u) << again.output;
    EXPECT_TRUE(Has(again.states[0], "\"page\":1,")) << again.states[0];
    EXPECT_TRUE(Has(again.states[0], "\"currentScreen\":18,")) << again.states[0];
}

// A save that cannot be written (here a folder in the way of the new file,
// which stops root too) is told to the player, and the game goes on.
class FailingSaveRun : public ProgramRun {
protected:
    // Filled in by Block and used by Report, so Block has to run first.
    std::string file;
    void Block() {
        file = dataDir + "/registry/HKCU/Software/Hollowmere/Zentrova/Tarnhold.reg";
        // The save writes to this name first. With a folder there the file cannot be created, and
        // the real record is never reached.
        ASSERT_TRUE(std::filesystem::create_directory(file + ".new"));
        // With a file inside, the folder cannot be removed by a simple rmdir either.
        std::ofstream(file + ".new/x") << "x";
    }
    std::string Report() {
        const std::string program = std::filesystem::canonical(TARNHOLD_EXECUTABLE).string();
        // The expected box holds the program's full path as its title and the system's text for an
        // existing name.
        return "\"messageBox\":{\"title\":\"" + program + "\",\"text\":\"Cannot save values. Cannot create " + file +
               ".new: File exists.\"}";
    }
};

TEST_F(FailingSaveRun, TheMenusExitTellsTheFailureAndStaysOnTheMenu) {
    GameStatus status = ResumingStatus(42, 5);
    status.resumeOnStart = 0;
    HighScoreTable prefs = {};
    Seed(prefs, status);
    // Has to come after Seed, which saves through the same temporary name and would fail on the
    // blocked path.
    Block();
    // Escape brings up the exit question and the yes starts the save. The three state lines catch
    // the question, the failure message and the menu after it.
    RunResult run = Run("key Escape\nstate\nanswer yes\nstate\nanswer ok\nstate\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.states.size(), 3u) << run.output;
    EXPECT_TRUE(Has(run.states[0], "\"title\":\"Exit the Game?\"")) << run.states[0];
    EXPECT_TRUE(Has(run.states[1], Report())) << run.states[1];
    EXPECT_TRUE(Has(run.states[2], "\"page\":0,")) << run.states[2];
    EXPECT_TRUE(Has(run.states[2], "\"messageBox\":null")) << run.states[2];
}

// In a game, the abort answered Yes and the window's close button: the
// failure told, the game going on without the resume mark.
TEST_F(FailingSaveRun, TheAbortAndTheCloseButtonTellTheFailureAndTheGameGoesOn) {
    // The tap opens the abort question and Enter answers it with Yes; the waits give the program
    // time to react to each.
    const std::string abort = "tap 41 306\nwait 300\nkey Enter\nwait 300\n";
    for (const std::string& quit : {abort, std::string("close\n")}) {
        HighScoreTable prefs = {};
        // Seeded again on each pass, so both ways out begin from the same saved game.
        Seed(prefs, ResumingStatus(5, 4));
        Block();
        RunResult run = Run("wait 1500\n" + quit + "state\nanswer ok\nstate\n");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        ASSERT_EQ(run.states.size(), 2u) << run.output;
        EXPECT_TRUE(Has(run.states[0], Report())) << quit << run.states[0];
        EXPECT_TRUE(Has(run.states[1], "\"page\":1,")) << quit << run.states[1];
        EXPECT_TRUE(Has(run.states[1], "\"currentScreen\":17,")) << quit << run.states[1];
        // The mark is not left behind by the failed save: the game in memory has it at 0 again.
        EXPECT_TRUE(Has(run.states[1], "\"resumeOnStart\":0,")) << quit << run.states[1];
        EXPECT_TRUE(Has(run.states[1], "\"messageBox\":null")) << quit << run.states[1];
        // The next pass needs the path free twice over: Seed must be able to save, and
        // create_directory returns false for a folder that already exists.
        std::filesystem::remove_all(file + ".new");
    }
    // With the way clear the same abort saves and ends.
    RunResult again = Run("wait 1500\n" + abort + "state\n");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    // The abort ends the program before the state command, so no line is printed.
    EXPECT_TRUE(again.states.empty()) << again.output;
    // A save that succeeds leaves no temporary file, since the rename has moved it to the record's
    // name.
    EXPECT_FALSE(std::filesystem::exists(file + ".new"));
}

TEST_F(ProgramRun, SecondStartBringsTheRunningOneForwardAndEnds) {
    // This process plays the running game: it owns the window "Tarnhold".
    // The second start runs with the same runtime folder, with another one
    // (the lock lives in the data folder), and with none.
    StartPlatform();
    ASSERT_NE(CreateOtherInstanceWindow(), 0u);
    const std::string otherRuntime = dataDir + "/other-runtime";
    std::filesystem::create_directory(otherRuntime);
    for (const std::string& env : {std::string(), "XDG_RUNTIME_DIR='" + otherRuntime + "'", std::string("env -u XDG_RUNTIME_DIR")}) {
        // Each environment starts a separate process while this one keeps its window and lock.
        RunResult run = Run("state\n", "240x320", env);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // The second start ends before its replay is played, yet with code 0, since handing over
        // is no error.
        EXPECT_TRUE(run.states.empty()) << env << run.output;
        bool raised = false;
        // The request arrives from another process, so it is polled for, at most 200 times at 10
        // ms, about two seconds. The loop also uses up the request, so each environment has to
        // send its own.
        for (int i = 0; i < 200 && !raised; ++i) {
            raised = InstancePollRaise();
            if (!raised) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(raised) << env;
    }
    // Neither side has created the registry folder, so the second start turns back before it loads
    // records.
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/registry"));
}

}  // namespace
