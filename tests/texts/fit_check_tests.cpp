// The build's fit check, run as the build runs it, on small catalogues of
// real lines: it passes lines that fit and names the key, the language and
// the layouts of a line made too long for its box.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct FitRun {
    int exitCode = -1;
    std::string err;
};

FitRun FitCheck(const std::string& catalogue) {
    // Files of their own per test, as ctest runs the tests side by side.
    const std::string name = testing::TempDir() + "/fit_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string file = name + ".txt", err = name + ".err";
    std::ofstream(file) << catalogue;
    const std::string cmd = std::string("'") + TEXT_FIT_CHECK + "' --roles '" + TEXTS_ROLES + "' english='" + file +
                            "' 2>'" + err + "'";
    const int status = std::system(cmd.c_str());
    FitRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// Lines of the English catalogue: a text of five rows, a speaker label and a
// question's prompt with its answers.
const std::string TEXT = "S1.4 Because our hero has no idea. He can\u2019t remember a thing: not his name, not his "
                         "home, not even what he had for breakfast.\n";
const std::string QUESTION = "S1.8 What do you do?\nS1.9 Open your eyes.\nS1.13 Hero:\n";

TEST(FitCheck, PassesLinesThatFit) {
    const FitRun run = FitCheck(TEXT + QUESTION);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

TEST(FitCheck, NamesTheKeyLanguageAndLayoutsOfALineTooLong) {
    // The five-row text with a sentence more needs a sixth row.
    std::string tooLong = TEXT;
    tooLong.insert(tooLong.size() - 1, " And his shoes are on the wrong feet.");
    const FitRun run = FitCheck(tooLong + QUESTION);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(".txt:1: S1.4: text needs 6 rows, the text box shows 5 (english, layout "
                           "240x320 story view"),
              std::string::npos)
        << run.err;
    for (const char* layout : {"320x240 story view", "240x240 location view", "320x320 story view"})
        EXPECT_NE(run.err.find(layout), std::string::npos) << layout << "\n" << run.err;
    EXPECT_EQ(run.err.find("S1.8"), std::string::npos) << "the lines that fit are not named";
}

TEST(FitCheck, NamesALabelWiderThanItsRowAndAnAnswerOfTooManyRows) {
    const FitRun run = FitCheck(TEXT +
                             "S1.8 What do you do?\n"
                             "S1.9 Open your eyes, sit up, look around the dark cell and shout for the guard.\n"
                             "S1.13 The guard of the castle's deepest dungeon, on night watch:\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("S1.9: answer needs 3 rows, a question gives it 2 (english, layout"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("S1.13: speaker label"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("its row 240 (english, layout 240x320 story view"), std::string::npos) << run.err;
}

}  // namespace
