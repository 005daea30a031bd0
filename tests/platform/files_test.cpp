#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/platform_facts.h"

namespace {

using platform_facts::kFacts;
using platform_facts::make_dir;

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream f(path, std::ios::binary);
    f << content;
}

// A fresh temporary directory made current for each test; the old current
// directory comes back afterwards.
class TempDir : public testing::Test {
protected:
    void SetUp() override {
        old_ = current_dir();
        dir_ = platform_facts::make_temp_dir("corvane_files_");
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(set_current_dir(dir_), 1);
    }
    void TearDown() override {
        set_current_dir(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::vector<std::string> listing(const std::string& pattern, int& dirs, int& files) {
        List<std::string> names;
        names.append("stale");
        const int n = read_directory(pattern, names, dirs, files);
        EXPECT_EQ(n, dirs + files);
        std::vector<std::string> v(names.begin(), names.end());
        EXPECT_EQ(static_cast<int>(v.size()), n);
        return v;
    }
    std::string old_, dir_;
};

TEST_F(TempDir, CurrentDirEndsWithSlashAndFollowsChanges) {
    EXPECT_EQ(current_dir(), dir_ + "/");
    make_dir("sub");
    EXPECT_EQ(set_current_dir("sub"), 1);
    EXPECT_EQ(current_dir(), dir_ + "/sub/");
    EXPECT_EQ(set_current_dir(".."), 1);
    EXPECT_EQ(set_current_dir("missing"), 0);
    EXPECT_EQ(set_current_dir(""), 0);
    EXPECT_EQ(current_dir(), dir_ + "/");
    EXPECT_EQ(set_current_dir(kFacts.root), 1);
    EXPECT_EQ(current_dir(), kFacts.root);
}

TEST_F(TempDir, ListingPutsDirectoriesFirstAndSortsWithoutCase) {
    make_dir("zeta");
    make_dir("Alpha");
    for (const char* f : {"b.PNG", "a.png", "C.txt", "readme", "Font.png", ".hidden.png"}) write_file(f, "x");
    // A link counts as what it leads to; one leading nowhere is left out.
    const bool links = !kFacts.no_links;
    if (links) {
        ASSERT_TRUE(platform_facts::make_link("zeta", "link_to_dir", true));
        ASSERT_TRUE(platform_facts::make_link("nowhere", "dangling.png"));
    }
    std::vector<std::string> want_dirs{".", "..", "Alpha", "zeta"};
    if (links) want_dirs.insert(want_dirs.begin() + 3, "link_to_dir");
    std::vector<std::string> want = want_dirs;
    for (const char* f : {".hidden.png", "a.png", "b.PNG", "Font.png"}) want.push_back(f);

    int dirs = -1, files = -1;
    EXPECT_EQ(listing("*.png", dirs, files), want);
    EXPECT_EQ(dirs, static_cast<int>(want_dirs.size()));
    EXPECT_EQ(files, 4);

    // "*.*" lists every file, also names without a dot.
    auto all = listing("*.*", dirs, files);
    EXPECT_EQ(files, 6);
    EXPECT_EQ(all.back(), "readme");

    all = listing("*.txt; read?e", dirs, files);
    EXPECT_EQ(std::vector<std::string>(all.begin() + dirs, all.end()), (std::vector<std::string>{"C.txt", "readme"}));
    listing("*.jpg", dirs, files);
    EXPECT_EQ(files, 0);
    EXPECT_EQ(dirs, static_cast<int>(want_dirs.size()));
    listing("", dirs, files);
    EXPECT_EQ(files, 6);
    listing("r*", dirs, files);
    EXPECT_EQ(files, 1);
}

TEST_F(TempDir, PatternsCannotBlowUp) {
    write_file(std::string(200, 'a') + ".txt", "x");
    int dirs = 0, files = 0;
    listing(std::string(100, '*') + "b", dirs, files);  // greedy matching stays linear per star
    EXPECT_EQ(files, 0);
    listing("*a*a*a*a*a*a*a*a*a*a*.txt", dirs, files);
    EXPECT_EQ(files, 1);
}

TEST_F(TempDir, FileExistsOnlyForNonDirectories) {
    write_file("f.txt", "x");
    make_dir("d");
    EXPECT_TRUE(file_exists("f.txt"));
    EXPECT_TRUE(file_exists(dir_ + "/f.txt"));
    EXPECT_FALSE(file_exists("d"));
    EXPECT_FALSE(file_exists("nope"));
    EXPECT_FALSE(file_exists(""));
}

TEST_F(TempDir, OpenModesAndChannels) {
    write_file("keep.txt", "precious");
    // Mode 2 never touches an existing file.
    EXPECT_FALSE(file_open(1, "keep.txt", 2));
    EXPECT_EQ(slurp("keep.txt"), "precious");
    // ...and creates a missing one, private to the user.
    ASSERT_TRUE(file_open(1, "new.txt", 2));
    file_close(1);
    EXPECT_EQ(std::filesystem::file_size("new.txt"), 0u);
    if (!kFacts.no_file_modes) {
        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::status("new.txt").permissions() & perms::all, perms::owner_read | perms::owner_write);
    }

    // Mode 1 reads; a missing file or a directory fails.
    EXPECT_TRUE(file_open(0, "keep.txt", 1));
    file_close(0);
    EXPECT_FALSE(file_open(0, "missing.txt", 1));
    make_dir("d");
    EXPECT_FALSE(file_open(0, "d", 1));
    EXPECT_FALSE(file_open(0, "d", 0));

    // Mode 0 creates or truncates.
    ASSERT_TRUE(file_open(15, "keep.txt", 0));
    file_close(15);
    EXPECT_EQ(slurp("keep.txt"), "");
    EXPECT_TRUE(file_open(3, "made.txt", 0));
    EXPECT_TRUE(file_exists("made.txt"));
    EXPECT_TRUE(file_open(3, "made2.txt", 0));  // reopening a channel closes the old file first
    file_close(3);
    file_close(3);                              // closing twice is harmless

    // Channels outside 0..15 and unknown modes are refused.
    EXPECT_FALSE(file_open(16, "x.txt", 0));
    EXPECT_FALSE(file_open(-1, "x.txt", 0));
    EXPECT_FALSE(file_open(0, "x.txt", 7));
    EXPECT_FALSE(file_exists("x.txt"));
    file_close(99);
    file_close(-5);
}

TEST_F(TempDir, RemoveDeletesFilesOnly) {
    write_file("gone.txt", "x");
    make_dir("d");
    EXPECT_TRUE(file_remove("gone.txt"));
    EXPECT_FALSE(file_exists("gone.txt"));
    EXPECT_FALSE(file_remove("gone.txt"));
    EXPECT_FALSE(file_remove("d"));
    EXPECT_FALSE(file_remove(""));
}

}  // namespace
