// The test executables' main. The system ends the program from deep inside
// (fatal checks, ESC, a user widget without callback) with std::exit, which a
// test runner would otherwise take for a clean pass whenever the code is 0. A
// program end while a test is running is a failure here, except in the child
// process of a death test, where ending the program is what is being tested.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "support/temp_folder.h"

namespace {

bool g_test_running = false;
pid_t g_main_pid = 0;

class RunningTestListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { g_test_running = true; }
    void OnTestEnd(const ::testing::TestInfo&) override { g_test_running = false; }
};

void failIfATestWasCutShort() {
    // A forked death-test child inherits the flag; its exit is the test's subject.
    if (!g_test_running || getpid() != g_main_pid) return;
    std::fputs("\nA test ended the program before it finished: counted as a failure.\n", stderr);
    std::fflush(nullptr);
    _exit(125);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    g_main_pid = getpid();
    if (GTEST_FLAG_GET(internal_run_death_test).empty()) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new RunningTestListener);
        std::atexit(failIfATestWasCutShort);
    }
    const int result = RUN_ALL_TESTS();
    // A death test's child process shares nothing of its parent's run.
    if (GTEST_FLAG_GET(internal_run_death_test).empty()) temp_folder::finish(result == 0);
    return result;
}
