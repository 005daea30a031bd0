// The file chooser in a temporary directory tree, driven by scripted clicks.
//
//   root/
//     alpha/inner.txt
//     beta|gamma/deep.txt
//     a|b.txt   K\xE4se.txt   notes.txt ("keep me")   readme.md
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "dialogs/dialog_script.h"
#include "support/current_folder.h"
#include "support/golden.h"
#include "support/platform_facts.h"
#include "support/tavix_test.h"
#include "tavix/dialogs/dialogs.h"
#include "tavix/widgets/widgets.h"

namespace fs = std::filesystem;
using platform_facts::kFacts;

namespace {

// Names with the list's item separator "|", which the lists show as "\xA6";
// where "|" is no legal name character, "&" stands in.
const bool kBar = kFacts.illegal_name == nullptr;
const std::string kAB = kBar ? "a|b.txt" : "a&b.txt";
const std::string kABShown = kBar ? "a\xA6" "b.txt" : "a&b.txt";
const std::string kBeta = kBar ? "beta|gamma" : "beta&gamma";
const std::string kBetaShown = kBar ? "beta\xA6gamma" : "beta&gamma";

void write_file(const std::string& path, const std::string& content) {
    std::ofstream(platform_facts::native_path(path), std::ios::binary) << content;
}

std::string read_file(const std::string& path) {
    std::ifstream in(platform_facts::native_path(path), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every name under the directory, recursively, links included.
std::set<std::string> tree(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(e.path().string());
    return names;
}

class FileChooser : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        made_ = platform_facts::make_temp_dir("corvane_chooser_");
        ASSERT_FALSE(made_.empty());
        fs::create_directory(made_ + "/alpha");
        fs::create_directory(made_ + "/" + kBeta);
        write_file(made_ + "/alpha/inner.txt", "");
        write_file(made_ + "/" + kBeta + "/deep.txt", "");
        write_file(made_ + "/" + kAB, "");
        write_file(made_ + "/K\xE4se.txt", "");
        write_file(made_ + "/notes.txt", "keep me");
        write_file(made_ + "/readme.md", "");
        ASSERT_EQ(set_current_dir(made_), 1);
        root_ = current_dir();  // as the platform spells it, with the trailing "/"
        Tavix_pushdialog(0, 0, 320, 240, 0);  // the application's dialog beneath
    }
    void TearDown() override {
        kept_.restore();
        if (!made_.empty()) fs::remove_all(made_);
        TavixTest::TearDown();
    }

    // Opens the directory box and picks the entry shown as `item`.
    static void choose_dir(DialogScript& s, const std::string& item) {
        s.click("ls_dir").at_depth(3).click_item("lst", item).at_depth(2);
    }

    KeptCurrentFolder kept_;
    std::string made_;
    std::string root_;
};

TEST_F(FileChooser, OpensTheFileChosenInTheListByItsIndex) {
    // Names with the item separator and a Latin-1 byte map to their own entries.
    const std::string names[] = {kAB, "K\xE4se.txt", "notes.txt", "readme.md"};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        DialogScript s;
        std::string field, files, dirs;
        double file_count = -1;
        s.then([&] {
             files = Tavix_get_Str("ls_file", "TEXT");
             file_count = Tavix_get("ls_file", "COUNT");
             dirs = Tavix_get_Str("ls_dir", "TEXT");
         })
            .click_row("ls_file", row)
            .then([&] { field = Tavix_get_Str("tx_file", "TEXT"); })
            .click("bt_ok");
        s.install();

        const std::string r = Tavix_pickfile_Str(1, "*.*", 0);

        EXPECT_EQ(files, kABShown + "|K\xE4se.txt|notes.txt|readme.md");
        EXPECT_EQ(file_count, 4);
        EXPECT_EQ(dirs, "..|alpha|" + kBetaShown);  // no "."
        EXPECT_EQ(field, names[row]);
        EXPECT_EQ(r, root_ + names[row]);
        EXPECT_EQ(current_dir(), root_);
        EXPECT_EQ(list_size(tavix_stack), 1);
    }
}

TEST_F(FileChooser, AClickBelowTheLastFileEmptiesTheName) {
    DialogScript s;
    std::string chosen, below;
    s.click_row("ls_file", 3)
        .then([&] { chosen = Tavix_get_Str("tx_file", "TEXT"); })
        .click_row("ls_file", 5)
        .then([&] { below = Tavix_get_Str("tx_file", "TEXT"); })
        .click("bt_ok");
    s.install();
    EXPECT_EQ(Tavix_pickfile_Str(1, "*.*", 0), "");
    EXPECT_EQ(chosen, "readme.md");
    EXPECT_EQ(below, "");
}

TEST_F(FileChooser, NavigatesIntoFoldersAndOutAgain) {
    DialogScript s;
    std::string alpha_files, beta_dirs, cwd_in_alpha;
    choose_dir(s, "alpha");
    s.until([&] { return current_dir() == root_ + "alpha/"; })
        .then([&] { alpha_files = Tavix_get_Str("ls_file", "TEXT"); });
    choose_dir(s, "..");
    s.until([&] { return current_dir() == root_; });
    choose_dir(s, kBetaShown);
    s.until([&] { return current_dir() == root_ + kBeta + "/"; })
        .then([&] { beta_dirs = Tavix_get_Str("ls_dir", "TEXT"); })
        .click_row("ls_file", 0)
        .click("bt_ok");
    s.install();

    const std::string r = Tavix_pickfile_Str(1, "*.txt", 0);

    EXPECT_TRUE(s.finished());
    EXPECT_EQ(alpha_files, "inner.txt");
    EXPECT_EQ(beta_dirs, "..");
    EXPECT_EQ(r, root_ + kBeta + "/deep.txt");
    EXPECT_EQ(current_dir(), root_);
}

TEST_F(FileChooser, CancelAfterNavigatingRestoresTheStartDirectory) {
    DialogScript s;
    choose_dir(s, "alpha");
    s.until([&] { return current_dir() == root_ + "alpha/"; }).click("bt_cancel");
    s.install();

    EXPECT_EQ(Tavix_pickfile_Str(1, "*.*", 0), "");
    EXPECT_EQ(current_dir(), root_);
    EXPECT_EQ(list_size(tavix_stack), 1);
}

TEST_F(FileChooser, ParentOfAFolderRightUnderTheRootIsTheRoot) {
    ASSERT_EQ(set_current_dir(kFacts.folder_under_root), 1);
    const std::string start = current_dir();
    DialogScript s;
    std::string at_root_twice;
    choose_dir(s, "..");
    s.until([] { return current_dir() == kFacts.root; });
    // ".." at the root stays there.
    choose_dir(s, "..");
    s.wait(2).then([&] { at_root_twice = current_dir(); }).click("bt_cancel");
    s.install();

    EXPECT_EQ(Tavix_pickfile_Str(1, "*.*", 0), "");
    EXPECT_TRUE(s.finished());
    EXPECT_EQ(at_root_twice, kFacts.root);
    EXPECT_EQ(current_dir(), start);
}

TEST_F(FileChooser, OpenChecksTheTypedName) {
    struct Case {
        const char* typed;
        bool found;
    };
    for (const Case& c : {Case{"missing.txt", false}, Case{"notes.txt", true}, Case{"alpha", false},
                          Case{"alpha/inner.txt", true}}) {
        SCOPED_TRACE(c.typed);
        const std::string typed = c.typed;
        DialogScript s;
        s.click("tx_file")
            .then([&] { headless::type_text(typed); })
            .until([&] { return Tavix_get_Str("tx_file", "TEXT") == typed; })
            .click("bt_ok");
        s.install();

        const std::string r = Tavix_pickfile_Str(1, "*.*", 0);

        EXPECT_EQ(r, c.found ? root_ + typed : "");
        EXPECT_EQ(list_size(tavix_stack), 1);  // closed either way
        EXPECT_EQ(current_dir(), root_);
    }
}

TEST_F(FileChooser, SaveChecksLeaveTheDiskAsTheyFoundIt) {
    // A link that leads nowhere: saving there must not create its target.
    const bool links = !kFacts.no_links;
    if (links) {
        ASSERT_TRUE(platform_facts::make_link(made_ + "/target.txt", made_ + "/ghost.txt"));
    }
    struct Case {
        const char* pattern;
        const char* typed;
        const char* result;  // relative to the root, "" for none
    };
    const Case cases[] = {
        {"*.txt", "notes", "notes.txt"},         // exists: returned, untouched
        {"*.txt", "fresh", "fresh.txt"},         // new: proved creatable, not left behind
        {"*.txt", "fresh.TXT", "fresh.TXT"},     // the extension in any case
        {"*.txt", "fresh.doc", "fresh.doc.txt"},
        {"*.txt", "mytxt", "mytxt"},             // ends in the extension's letters
        {"*.TXT", "fresh", "fresh.TXT"},
        {"*.*", "fresh", "fresh"},
        {"*.txt;*.md", "fresh", "fresh"},        // not one plain pattern: nothing added
        {"txt", "fresh", "fresh"},
        {"*.t?t", "fresh", "fresh"},
        {"*.txt", "alpha/inner", "alpha/inner.txt"},
        {"*.txt", "new|name", "new|name.txt"},
        {"*.txt", "ghost", ""},
        {"*.*", "alpha", ""},                    // a directory is no file to save to
        {"*.txt", "no/such/dir/x", ""},
    };
    const std::set<std::string> before = tree(made_);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.typed);
        const std::string typed = c.typed;
        // Cases of what this system can't hold: a link, a "|" in a name.
        if ((!links && typed == "ghost") || (!kBar && typed.find('|') != std::string::npos)) continue;
        DialogScript s;
        s.then([&] { Tavix_set("tx_file", "TEXT", typed); }).click("bt_ok");
        s.install();

        const std::string r = Tavix_pickfile_Str(0, c.pattern, 0);

        EXPECT_EQ(r, *c.result ? root_ + c.result : "");
        EXPECT_EQ(tree(made_), before);
        EXPECT_EQ(read_file(made_ + "/notes.txt"), "keep me");
        EXPECT_EQ(current_dir(), root_);
    }
}

// Whether the process holds the file open (its descriptors on Linux).
bool held_open(const std::string& path) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc/self/fd", ec)) {
        std::error_code ec2;
        if (fs::read_symlink(e.path(), ec2) == fs::path(path)) return true;
    }
    return false;
}

// Every file channel is the application's: the save check probes through none,
// so a file the application holds open on any channel stays open.
TEST_F(FileChooser, SaveCheckLeavesTheApplicationsChannelsOpen) {
    if (kFacts.no_fd_listing) GTEST_SKIP() << kFacts.no_fd_listing;
    if (!fs::is_directory("/proc/self/fd")) GTEST_SKIP() << "no /proc/self/fd to see open files";
    const std::string log = made_ + "/app.log";
    for (const int channel : {1, 15}) {
        ASSERT_TRUE(file_open(channel, log, 0));
        ASSERT_TRUE(held_open(log));
        DialogScript s;
        s.then([] { Tavix_set("tx_file", "TEXT", "fresh"); }).click("bt_ok");
        s.install();
        EXPECT_EQ(Tavix_pickfile_Str(0, "*.txt", 0), root_ + "fresh.txt");
        EXPECT_TRUE(held_open(log)) << "channel " << channel;
        file_close(channel);
        EXPECT_FALSE(held_open(log));
    }
}

// Started in a removed folder, the chooser works from the folder above it: a
// typed name is taken from there and never becomes a path under the root.
TEST_F(FileChooser, NoCurrentDirectoryMeansNoPath) {
    if (kFacts.cwd_pinned) GTEST_SKIP() << kFacts.cwd_pinned;
    fs::create_directory(made_ + "/gone");
    ASSERT_EQ(set_current_dir(made_ + "/gone"), 1);
    fs::remove(made_ + "/gone");
    ASSERT_EQ(current_dir(), "");
    const std::string typed = "tmp/corvane_no_cwd_" + fs::path(made_).filename().string();
    for (const int open : {0, 1}) {
        SCOPED_TRACE(open);
        DialogScript s;
        // Open: a name that, taken from the root, names an existing file.
        s.then([&] { Tavix_set("tx_file", "TEXT", open ? made_.substr(1) + "/notes.txt" : typed); }).click("bt_ok");
        s.install();
        EXPECT_EQ(Tavix_pickfile_Str(open, "*.*", 0), "");
        EXPECT_TRUE(s.finished());
    }
    EXPECT_FALSE(fs::exists("/" + typed));
}

// The folder shown removed while the chooser is open: a typed name is relative
// to nothing, so OK returns nothing in either mode. The names, taken from the
// root, lead to the tree's notes.txt and to a new file that could be made there.
TEST_F(FileChooser, ATypedNameInAFolderRemovedWhileShownIsNoPath) {
    if (kFacts.cwd_pinned) GTEST_SKIP() << kFacts.cwd_pinned;
    struct Case {
        int open;
        const char* pattern;
        std::string typed;
    };
    const std::string from_root = made_.substr(1);
    const Case cases[] = {{1, "*.*", from_root + "/notes.txt"}, {0, "*.txt", from_root + "/fresh"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        ASSERT_TRUE(platform_facts::make_dir(made_ + "/shown"));
        const std::set<std::string> before = tree(made_);
        DialogScript s;
        std::string shown_after_removal = "not seen";
        choose_dir(s, "shown");
        s.until([&] { return current_dir() == root_ + "shown/"; })
            .then([&] {
                fs::remove(made_ + "/shown");
                shown_after_removal = current_dir();
            })
            // Set, not typed: longer than the field takes from the keyboard.
            .then([&] { Tavix_set("tx_file", "TEXT", c.typed); })
            .click("bt_ok");
        s.install();

        EXPECT_EQ(Tavix_pickfile_Str(c.open, c.pattern, 0), "");
        EXPECT_TRUE(s.finished());
        EXPECT_EQ(shown_after_removal, "");
        EXPECT_EQ(current_dir(), root_);
        std::set<std::string> after = tree(made_);
        after.insert(fs::path(made_ + "/shown").string());
        EXPECT_EQ(after, before);
    }
}

#ifndef _WIN32
// Every descriptor the process may still open taken, under a limit lowered for
// the purpose; give_back() (or the end of the scope) closes them and restores
// the limit.
class NoDescriptorLeft {
public:
    NoDescriptorLeft() {
        if (getrlimit(RLIMIT_NOFILE, &saved_) != 0) return;
        rlimit low = saved_;
        if (low.rlim_cur == RLIM_INFINITY || low.rlim_cur > 256) low.rlim_cur = 256;
        lowered_ = setrlimit(RLIMIT_NOFILE, &low) == 0;
        if (!lowered_) return;
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                full_ = errno == EMFILE;
                break;
            }
            fds_.push_back(fd);
        }
    }
    NoDescriptorLeft(const NoDescriptorLeft&) = delete;
    NoDescriptorLeft& operator=(const NoDescriptorLeft&) = delete;
    ~NoDescriptorLeft() { give_back(); }

    bool full() const { return full_; }
    void give_back() {
        for (const int fd : fds_) ::close(fd);
        fds_.clear();
        if (lowered_) setrlimit(RLIMIT_NOFILE, &saved_);
        lowered_ = false;
    }

private:
    rlimit saved_{};
    bool lowered_ = false;
    bool full_ = false;
    std::vector<int> fds_;
};
#endif

// The chooser opened with no descriptor left holds no folder of entry; given
// descriptors back, the user goes elsewhere. On the way out (OK or Cancel) the
// folder of entry is current again all the same, found by its path.
TEST_F(FileChooser, WithoutAHoldTheFolderOfEntryIsFoundByItsPath) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows holds the folder of entry by its path, and has no descriptor limit to run out of";
#else
    // The path buttons, to list the folder again once descriptors are back.
    tavix_test_reset(1024, 768);
    Tavix_pushdialog(0, 0, 1024, 768, 0);
    List<std::string> parts;
    const int n = string_split(root_, parts, "/", 1);
    ASSERT_GE(n, 1);
    const std::string root_button = "bt_br" + string_from_int(n - 1);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        NoDescriptorLeft none;
        ASSERT_TRUE(none.full());
        DialogScript s;
        std::string listed_first = "not seen";
        s.then([&] {
             none.give_back();
             listed_first = Tavix_get_Str("ls_file", "TEXT");
         })
            .click(root_button);
        choose_dir(s, "alpha");
        s.until([&] { return current_dir() == root_ + "alpha/"; });
        if (ok) s.click_item("ls_file", "inner.txt");
        s.click(ok ? "bt_ok" : "bt_cancel");
        s.install();

        const std::string r = Tavix_pickfile_Str(1, "*.*", 0);

        none.give_back();
        EXPECT_TRUE(s.finished());
        EXPECT_EQ(listed_first, "");  // nothing could be read without a descriptor
        EXPECT_EQ(r, ok ? root_ + "alpha/inner.txt" : "");
        EXPECT_EQ(current_dir(), root_);
    }
#endif
}

// A current folder that has no path in our texts can't be shown: a chosen name
// would join into no path and a sub-folder's path would lead elsewhere. The
// chooser shows the nearest folder above that has one, here the tree's root,
// and works from there; on the way out the folder of entry is current again.
// Starts the chooser where the process is and opens notes.txt in the folder it
// shows first, which must be the tree's root with its usual listing.
void expect_root_shown_and_notes_opened(const std::string& root) {
    DialogScript s;
    std::string shown, dirs, files;
    s.then([&] {
         shown = current_dir();
         dirs = Tavix_get_Str("ls_dir", "TEXT");
         files = Tavix_get_Str("ls_file", "TEXT");
     })
        .click_item("ls_file", "notes.txt")
        .click("bt_ok");
    s.install();
    EXPECT_EQ(Tavix_pickfile_Str(1, "*.*", 0), root + "notes.txt");
    EXPECT_EQ(shown, root);
    EXPECT_EQ(dirs, "..|alpha|" + kBetaShown);  // no folder named beyond Latin-1
    EXPECT_EQ(files, kABShown + "|K\xE4se.txt|notes.txt|readme.md");
}

// On Windows, a folder named beyond Latin-1 and the one in it.
TEST_F(FileChooser, AFolderWithoutAPathShowsTheNearestFolderAbove) {
    const fs::path far = platform_facts::native_path(made_) / fs::path(u8"\u0141\u00F3d\u017A") / "sub";
    fs::create_directories(far);
    std::ofstream(far / "notes.txt") << "out of reach";
    fs::current_path(far);
    if (!current_dir().empty()) GTEST_SKIP() << "every folder name is a path of ours here";
    expect_root_shown_and_notes_opened(root_);
    EXPECT_EQ(fs::current_path(), far);
}

// A folder removed while current, and the one it was in removed too.
TEST_F(FileChooser, ARemovedFolderShowsTheNearestFolderAbove) {
    if (kFacts.cwd_pinned) GTEST_SKIP() << kFacts.cwd_pinned;
    fs::create_directories(made_ + "/gone/deeper");
    ASSERT_EQ(set_current_dir(made_ + "/gone/deeper"), 1);
    fs::remove_all(made_ + "/gone");
    ASSERT_EQ(current_dir(), "");
    expect_root_shown_and_notes_opened(root_);
    // Back in the removed folder, two below the tree's root.
    EXPECT_EQ(current_dir(), "");
    ASSERT_EQ(set_current_dir("../.."), 1);
    EXPECT_EQ(current_dir(), root_);
}

TEST_F(FileChooser, EmptyNameReturnsNothing) {
    DialogScript s;
    s.click("bt_ok");
    s.install();
    EXPECT_EQ(Tavix_pickfile_Str(0, "*.txt", 0), "");
}

TEST_F(FileChooser, SmallScreenHasNoPathButtons) {
    DialogScript s;
    double w = -1, h = -1, dir_w = -1, name_w = -1;
    bool crumbs = true;
    std::string caption;
    headless::set_locale("de");
    s.then([&] {
         w = Tavix_get("", "WIDTH");
         h = Tavix_get("", "HEIGHT");
         dir_w = Tavix_get("ls_dir", "WIDTH");
         name_w = Tavix_get("tx_file", "WIDTH");
         crumbs = DialogScript::top_has("bt_br0");
         caption = Tavix_get_Str("", "TEXT");
     })
        .click("bt_cancel");
    s.install();
    Tavix_pickfile_Str(1, "*.*", 0);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    EXPECT_EQ(dir_w, 300);
    EXPECT_EQ(name_w, 300);
    EXPECT_FALSE(crumbs);
    EXPECT_EQ(caption, "Datei ausw\xE4hlen:");
}

TEST_F(FileChooser, PathButtonsLeadToTheirDirectory) {
    tavix_test_reset(1024, 768);
    Tavix_pushdialog(0, 0, 1024, 768, 0);
    List<std::string> parts;
    const int n = string_split(root_, parts, "/", 1);
    ASSERT_GE(n, 2);
    const std::string parent = root_.substr(0, root_.size() - parts[n - 1].size() - 1);
    // A drive ("C:") leads the path but has no button of its own.
    const int first = parts[0].back() == ':' ? 1 : 0;
    const std::string last_button = "bt_br" + string_from_int(n - 1 - first);
    const std::string parent_button = "bt_br" + string_from_int(n - 2 - first);

    DialogScript s;
    double w = -1, list_w = -1;
    std::string last_caption;
    s.then([&] {
         w = Tavix_get("", "WIDTH");
         list_w = Tavix_get("ls_file", "WIDTH");
         last_caption = Tavix_get_Str(last_button, "TEXT");
     })
        .click(parent_button)
        .until([&] { return current_dir() == parent; })
        .click("bt_cancel");
    s.install();

    EXPECT_EQ(Tavix_pickfile_Str(1, "*.*", 0), "");
    EXPECT_TRUE(s.finished());
    EXPECT_EQ(w, 480);
    EXPECT_EQ(list_w, 460);
    EXPECT_EQ(last_caption, parts[n - 1]);
    EXPECT_EQ(current_dir(), root_);
}

TEST_F(FileChooser, GoldenImage) {
    // The built-in font, so that the image does not change with the font file.
    load_font("/nonexistent/no-font.png", 0);
    set_font(0);
    DialogScript s;
    std::string failure = "not shown";
    // Where "|" can't be in a name, the first file is the "&" stand-in.
    const std::string image = kBar ? "file_chooser" : "file_chooser_amp";
    s.click_row("ls_file", 2).wait(1).then([&] { failure = golden::mismatch("dialogs", image, golden::Source::presented); }).click(
        "bt_cancel");
    s.install();
    Tavix_pickfile_Str(1, "*.*", 0);
    EXPECT_EQ(failure, "");
}

TEST(FileChooserPieces, SplitsDirectoriesIntoPrefixAndComponents) {
    struct Case {
        const char* dir;
        const char* pre;
        const char* parts;
    };
    for (const Case& c : {Case{"C:/Users/me/", "C:", "Users,me"}, Case{"/home/me/", "", "home,me"},
                          Case{"//server/share/", "/", "server,share"}, Case{"~/docs/", "~", "docs"},
                          Case{"/", "", ""}, Case{"C:/", "C:", ""}, Case{"d:/x/", "d:", "x"},
                          // Folder names from the disk, not drives.
                          Case{"/:x/y/", "", ":x,y"}, Case{"/::/", "", "::"}}) {
        SCOPED_TRACE(c.dir);
        std::string pre;
        List<std::string> parts;
        tavix_split_dir(c.dir, pre, parts);
        std::string joined;
        for (int i = 0; i < list_size(parts); ++i) joined += (i ? "," : "") + parts[i];
        EXPECT_EQ(pre, c.pre);
        EXPECT_EQ(joined, c.parts);
    }
}

TEST(FileChooserPieces, NamesBecomeOneItemOfPlainText) {
    EXPECT_EQ(tavix_item_from_name_Str("a|b||c"), "a\xA6" "b\xA6\xA6" "c");
    EXPECT_EQ(tavix_item_from_name_Str("|"), "\xA6");
    EXPECT_EQ(tavix_item_from_name_Str("SPR_B3"), " SPR_B3");
    EXPECT_EQ(tavix_item_from_name_Str("SPR_C255"), " SPR_C255");
    EXPECT_EQ(tavix_item_from_name_Str("K\xE4se"), "K\xE4se");
}

}  // namespace
