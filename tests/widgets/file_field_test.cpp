// File fields in a headless dialog: the creator, the default pattern, the
// shown last path component, and the file chooser request with a stand-in
// chooser: a chosen path becomes TEXT, a cancelled chooser keeps it.
#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/frame/registry.h"
#include "tavix/widgets/widgets.h"

namespace {

// The stand-in chooser: records the patterns it was opened with and answers
// the prepared path ("" is what the real one answers for Cancel).
std::vector<std::string> chooser_patterns;
std::string chooser_answer;
std::string fake_pickfile(int bOpen, std::string filter_Str, int /*Initialise*/) {
    chooser_patterns.push_back(string_from_int(bOpen) + " " + filter_Str);
    return chooser_answer;
}

class FileFieldTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        saved_services_ = tavix_request_services;
        tavix_request_services.pickfile = fake_pickfile;
        chooser_patterns.clear();
        chooser_answer.clear();
        Tavix_pushdialog(0, 0, 320, 240, 0);  // minimum control size 16
        font_size(fx, fy);
    }
    void TearDown() override {
        tavix_request_services = saved_services_;
        TavixTest::TearDown();
    }
    static int at(const std::string& id, const char* what) { return int_from_double(Tavix_get(id, what)); }

    int fx = 0, fy = 0;

private:
    TAVIX_REQUEST_SERVICES saved_services_;
};

TEST_F(FileFieldTest, CreatorAndDefaultPattern) {
    Tavix_file("f", "C:/data/report.txt", "", 0, 0);
    Tavix_file("g", "a-caption-much-wider-than-twelve-cells.txt", "*.txt", 0, 0);
    Tavix_file("ro", "", "", 50, 30);
    Tavix_set("ro", "READONLY", "1");
    EXPECT_EQ(Tavix_get_Str("f", "TYPE"), "FILE");
    EXPECT_EQ(Tavix_get_Str("f", "TEXT"), "C:/data/report.txt");
    EXPECT_EQ(at("f", "WIDTH"), 12 * fx);
    EXPECT_EQ(at("g", "WIDTH"), 12 * fx);  // a width asked for is not grown
    EXPECT_EQ(at("f", "HEIGHT"), std::max(16, fy + 6));
    EXPECT_EQ(at("ro", "WIDTH"), 50);
    EXPECT_EQ(at("ro", "HEIGHT"), 30);

    // The handler's first run gives an empty pattern its default; a read-only
    // field is never handled that far.
    EXPECT_EQ(Tavix_get_Str("f", "FILTER"), "");
    frame();
    EXPECT_EQ(Tavix_get_Str("f", "FILTER"), "*.*");
    EXPECT_EQ(Tavix_get_Str("g", "FILTER"), "*.txt");
    EXPECT_EQ(Tavix_get_Str("ro", "FILTER"), "");
}

TEST_F(FileFieldTest, ChosenPathBecomesTextAndCancelKeepsIt) {
    Tavix_file("f", "C:/data/report.txt", "*.txt", 0, 0);
    frames(2);
    Tavix_set("f", "CLICKED", "1");

    chooser_answer = "/home/u/notes.txt";
    click_widget("f");
    EXPECT_EQ(chooser_patterns, std::vector<std::string>{"1 *.txt"});
    EXPECT_EQ(Tavix_get_Str("f", "TEXT"), "/home/u/notes.txt");
    EXPECT_EQ(at("f", "CLICKED"), 0);  // a file field never reports a click

    chooser_answer = "";  // Cancel
    click_widget("f");
    EXPECT_EQ(chooser_patterns.size(), 2u);
    EXPECT_EQ(Tavix_get_Str("f", "TEXT"), "/home/u/notes.txt");

    // Read-only: no chooser, CLICKED left as it was.
    Tavix_set("f", "READONLY", "1");
    Tavix_set("f", "CLICKED", "1");
    click_widget("f");
    EXPECT_EQ(chooser_patterns.size(), 2u);
    EXPECT_EQ(at("f", "CLICKED"), 1);

    // A press elsewhere released over the field still opens the chooser.
    Tavix_set("f", "READONLY", "0");
    headless::mouse(300, 230, true);
    frame();
    headless::mouse(at("f", "XPOS") + 5, at("f", "YPOS") + 5, false);
    frame();
    EXPECT_EQ(chooser_patterns.size(), 3u);
}

// Only the part after the last "/" is shown beside the icon.
TEST_F(FileFieldTest, ShowsTheLastPathComponent) {
    struct Case {
        std::string path, shown;
    };
    const std::vector<Case> cases = {
        {"C:/data/report.txt", "report.txt"},
        {"report.txt", "report.txt"},
        {"C:/data/", ""},
        {"/", ""},
    };
    for (const Case& c : cases) {
        Tavix_cleardialog();
        Tavix_file("path", c.path, "", 0, 0);
        Tavix_file("name", c.shown, "", 0, 0);
        Tavix_file("other", "other.txt", "", 0, 0);
        frames(2);
        headless::set_mouse(300, 230);
        draw();
        auto differing = [&](const std::string& p, const std::string& q) {
            int n = 0;
            for (int y = 0; y < at(p, "HEIGHT"); ++y)
                for (int x = 0; x < at(p, "WIDTH"); ++x)
                    if (headless::pixel(at(p, "XPOS") + x, at(p, "YPOS") + y) !=
                        headless::pixel(at(q, "XPOS") + x, at(q, "YPOS") + y))
                        ++n;
            return n;
        };
        EXPECT_EQ(differing("path", "name"), 0) << c.path;
        EXPECT_NE(differing("path", "other"), 0) << c.path;
    }
    // A backslash does not separate: the whole text is shown.
    Tavix_cleardialog();
    Tavix_file("path", "C:\\data\\report.txt", "", 0, 0);
    Tavix_file("name", "report.txt", "", 0, 0);
    frames(2);
    draw();
    save("file_field.png");
    int n = 0;
    for (int x = 0; x < at("name", "WIDTH"); ++x)
        if (headless::pixel(at("path", "XPOS") + x, at("path", "YPOS") + fy / 2 + 3) !=
            headless::pixel(at("name", "XPOS") + x, at("name", "YPOS") + fy / 2 + 3))
            ++n;
    EXPECT_NE(n, 0);
}

TEST_F(FileFieldTest, IconPartsAtTheirPlaces) {
    Tavix_file("f", "", "", 0, 0);
    frames(2);
    headless::set_mouse(300, 230);
    draw();
    const int d = int_from_double(fy * 1.2);
    const int x0 = at("f", "XPOS"), y0 = at("f", "YPOS");
    EXPECT_EQ(headless::pixel(x0 + 1, y0 + 1), 0xFE6B47u);                                 // body corner
    EXPECT_EQ(headless::pixel(x0 + d, y0 + d), 0xFE6B47u);
    EXPECT_EQ(headless::pixel(x0 + int_from_double(1 + d * 0.2), y0 + 1), 0xFFFFFFu);      // upper panel
    EXPECT_EQ(headless::pixel(x0 + int_from_double(1 + d * 0.2), y0 + int_from_double(1 + d * 0.7)), 0xCCCCCCu);
}

}  // namespace
