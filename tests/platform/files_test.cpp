#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/current_folder.h"
#include "support/platform_facts.h"

#ifdef _WIN32
#include <windows.h>
#endif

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

// A symbolic link in the current folder; false where the system makes none.
// Windows makes them for a user in developer mode or with the right to; Wine 8
// reports success and makes none, so the link is looked for afterwards.
bool make_symlink(const std::string& target, const std::string& link, bool to_dir) {
#ifdef _WIN32
    const std::wstring t = platform_facts::native_path(target).wstring();
    const std::wstring l = platform_facts::native_path(link).wstring();
    const DWORD kind = to_dir ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
    if (!CreateSymbolicLinkW(l.c_str(), t.c_str(), kind | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
        !CreateSymbolicLinkW(l.c_str(), t.c_str(), kind))
        return false;
    const DWORD a = GetFileAttributesW(l.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
    return platform_facts::make_link(target, link, to_dir);
#endif
}

// A fresh temporary directory made current for each test; the old current
// directory comes back afterwards.
class TempDir : public testing::Test {
protected:
    void SetUp() override {
        dir_ = platform_facts::make_temp_dir("corvane_files_");
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(set_current_dir(dir_), 1);
    }
    void TearDown() override {
        kept_.restore();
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
    KeptCurrentFolder kept_;
    std::string dir_;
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

// A link counts as what it leads to: one to a file is a file, one to a folder
// is listed as a folder, and one leading nowhere is neither, so the file
// chooser's save check can't hand it back (nothing new can be made there).
TEST_F(TempDir, LinksCountAsWhatTheyLeadTo) {
    write_file("target.txt", "x");
    make_dir("folder");
    struct Case {
        const char* link;
        const char* target;
        bool to_dir;
        bool is_file;
        int listed;  // 1 as a folder, 0 as a file, -1 not at all
    };
    const Case cases[] = {
        {"to_file", "target.txt", false, true, 0},
        {"to_folder", "folder", true, false, 1},
        {"dangling", "nowhere.txt", false, false, -1},
    };
    for (const Case& c : cases)
        if (!make_symlink(c.target, c.link, c.to_dir))
            GTEST_SKIP() << "the system made no link (Windows without developer mode or the right; Wine 8 reports "
                            "one made and makes none)";

    int dirs = 0, files = 0;
    const std::vector<std::string> names = listing("*", dirs, files);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(file_exists(c.link), c.is_file);
        const auto at = std::find(names.begin(), names.end(), c.link);
        const int listed = at == names.end() ? -1 : (at - names.begin() < dirs ? 1 : 0);
        EXPECT_EQ(listed, c.listed);
    }
    EXPECT_FALSE(file_create_new("dangling"));
    EXPECT_FALSE(std::filesystem::exists("nowhere.txt"));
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
