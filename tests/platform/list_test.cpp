/*
 * Checks the List helpers and StableList: negative indices count back from the end, copies are
 * independent, StableList elements keep their addresses while others are inserted, and an
 * out-of-range read, insert or remove prints a "bounds" line and an "access" line and exits with
 * code 9. The death tests use the "threadsafe" style, in which gtest runs each body in a freshly
 * started child process. The last test checks which exit code each way of ending the program
 * produces.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "platform/list.h"
#include "platform/platform.h"
#include "support/numbered.h"

namespace {

// Traced: {0,0,0} becomes {10,0,30}; appending 40 and removing index 1 leaves {10,30,40}. A
// negative size passed to list_resize gives an empty list, not a bounds failure.
TEST(ListOps, IndexFromEitherEndAndValueSemantics) {
    List<int> l;
    list_reset_size(l, 3);
    EXPECT_EQ(list_size(l), 3);
    EXPECT_EQ(l[0], 0);
    l[0] = 10;
    l[-1] = 30;
    EXPECT_EQ(l[2], 30);
    EXPECT_EQ(l[-3], 10);
    list_append(l, 40);
    list_remove_at(l, 1);  // the later ones move down
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1], 30);
    EXPECT_EQ(l[2], 40);
    list_resize(l, 5);     // the first ones kept, the rest default
    EXPECT_EQ(l[0], 10);
    EXPECT_EQ(l[4], 0);
    list_resize(l, 1);
    EXPECT_EQ(l.size(), 1);
    List<int> copy = l;
    copy[0] = 99;
    EXPECT_EQ(l[0], 10);
    list_reset_size(l, 0);
    EXPECT_EQ(l.size(), 0);
    list_resize(l, -4);
    EXPECT_EQ(l.size(), 0);
}

// The reference to "b" is taken before 1000 inserts at the front. It must still name the last
// element afterwards, so inserts never move existing elements.
TEST(ListOps, StableListKeepsElementsInPlace) {
    StableList<std::string> l;
    l.append("b");
    std::string& held = l[0];
    for (int i = 0; i < 1000; ++i) l.insert_at(0, numbered("a", i));
    EXPECT_EQ(&held, &l[-1]);
    EXPECT_EQ(held, "b");
    StableList<std::string> copy = l;
    copy[-1] = "changed";
    EXPECT_EQ(l[-1], "b");
}

// The fatal lines: "bounds: " with the size and "access: " with the index, each
// right-aligned in four characters inside brackets, then exit code 9.
struct BoundsCase { int size; long long index; const char* lines; };

class ListBoundsDeath : public testing::TestWithParam<BoundsCase> {};

TEST_P(ListBoundsDeath, WritesBothLinesAndExitsWithNine) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    const BoundsCase c = GetParam();
    EXPECT_EXIT(
        {
            List<int> l;
            list_reset_size(l, c.size);
            int x = l[c.index];
            (void)x;
        },
        testing::ExitedWithCode(9), c.lines);
}

// {2,-3}: only -1 and -2 are valid for two elements, and the index is printed as given, not as
// converted. {5,123456}: four characters is a minimum width, so six digits print unpadded.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListBoundsDeath,
    testing::Values(BoundsCase{3, 3, "^bounds: \\[   3\\]\naccess: \\[   3\\]\n$"},
                    BoundsCase{0, 0, "^bounds: \\[   0\\]\naccess: \\[   0\\]\n$"},
                    BoundsCase{2, -3, "^bounds: \\[   2\\]\naccess: \\[  -3\\]\n$"},
                    BoundsCase{5, 123456, "^bounds: \\[   5\\]\naccess: \\[123456\\]\n$"}));

// Index 1 lies beyond the end of an empty list, so insert_at fails with size 0. Removing at -1 on
// an empty list fails the same way.
TEST(ListBoundsDeathOther, RemoveAndInsertAreCheckedToo) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            StableList<int> l;
            l.insert_at(1, 5);
        },
        testing::ExitedWithCode(9), "^bounds: \\[   0\\]\naccess: \\[   1\\]\n$");
    EXPECT_EXIT(
        {
            List<int> l;
            list_remove_at(l, -1);
        },
        testing::ExitedWithCode(9), "access: \\[  -1\\]");
}

TEST(ListBoundsDeathOther, TheLinesAlsoGoToTheDebugOutput) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The capture is checked from an exit-time handler inside the dying child.
    EXPECT_EXIT(
        {
            headless::clear_debug_lines();
            std::atexit([] {
                const std::string t = headless::debug_text();
                if (t.find("bounds: [   1]\n") != std::string::npos && t.find("access: [   7]\n") != std::string::npos)
                    std::fputs("captured\n", stderr);
            });
            List<int> l;
            list_reset_size(l, 1);
            l[7] = 1;
        },
        testing::ExitedWithCode(9), "captured");
}

TEST(ProgramEnd, RecordedCodeIsTheExitCode) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // platform_fatal_memory exits with 7 and writes nothing to stderr. end_program_normally exits
    // with 0 whatever code was recorded, while end_program exits with the recorded code.
    EXPECT_EXIT(platform_fatal_memory(), testing::ExitedWithCode(7), "^$");
    EXPECT_EXIT({ set_error_code(9); end_program_normally(); }, testing::ExitedWithCode(0), "");
    EXPECT_EXIT({ set_error_code(4); end_program(); }, testing::ExitedWithCode(4), "");
}

}  // namespace
