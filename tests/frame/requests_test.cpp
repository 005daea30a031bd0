// The request service: each kind served by its modal routine with the asking
// widget's values, the result written back by id, the request taken out before
// the modal dialog runs its own shows.
#include <string>
#include <vector>

#include "frame/frame_test_util.h"
#include "tavix/frame/registry.h"
#include "tavix/frame/show_internal.h"

namespace {

// What the stand-in modal routines were called with, and what they answer.
struct Calls {
    std::vector<std::string> log;
    int colour_answer = -1;  // -1: give back the colour it was given (Cancel)
    std::string text_answer;
    int popup_answer = -1;
    std::string file_answer;
} calls;

int fake_pickcolor(int color) {
    calls.log.push_back("pickcolor " + std::to_string(color));
    return calls.colour_answer < 0 ? color : calls.colour_answer;
}
std::string fake_inputdlg(std::string text, int special, double fullscreen, int single, int number) {
    calls.log.push_back("inputdlg " + text + " " + std::to_string(special) + " " + std::to_string(static_cast<int>(fullscreen)) +
                        " " + std::to_string(single) + " " + std::to_string(number));
    return calls.text_answer;
}
int fake_popup(int x, int y, int w, int h, std::string items, int cursel) {
    calls.log.push_back("popup " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
                        std::to_string(h) + " " + items + " " + std::to_string(cursel));
    return calls.popup_answer;
}
std::string fake_pickfile(int open, std::string filter, int init) {
    calls.log.push_back("pickfile " + std::to_string(open) + " " + filter + " " + std::to_string(init));
    return calls.file_answer;
}

class RequestTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        saved_ = tavix_request_services;
        tavix_request_services = TAVIX_REQUEST_SERVICES{fake_pickcolor, fake_inputdlg, fake_popup, fake_pickfile};
        calls = Calls{};
        Tavix_pushdialog(0, 0, 320, 240, 0);
    }
    void TearDown() override {
        tavix_request_services = saved_;
        TavixTest::TearDown();
    }
    // A widget of the given kind (no routines of that kind are linked here;
    // the service only reads and writes its properties).
    static void asker(const std::string& id, const std::string& type, const std::string& text) {
        Tavix_widget(id, text, 40, 20);
        Tavix_set(id, "TYPE", type);
    }
    static void serve(const std::string& id, int kind) {
        tavix_top().kick = kind;
        tavix_top().kickid_Str = id;
        tavix_serve_request(tavix_top());
        EXPECT_EQ(tavix_top().kick, 0) << "taken out of the dialog";
    }

private:
    TAVIX_REQUEST_SERVICES saved_;
};

TEST_F(RequestTest, ColourButtonTakesThePickedColourAndIsClickedEvenOnCancel) {
    asker("col", "BUTTON", "SPR_C255");
    serve("col", 1);
    EXPECT_EQ(calls.log, std::vector<std::string>{"pickcolor 255"});
    EXPECT_EQ(Tavix_get_Str("col", "TEXT"), "SPR_C255");
    EXPECT_EQ(Tavix_get("col", "CLICKED"), 1);

    calls = Calls{};
    calls.colour_answer = 0xFF0000;
    asker("plain", "BUTTON", "SPR_C");
    serve("plain", 1);
    EXPECT_EQ(calls.log, std::vector<std::string>{"pickcolor 0"}) << "no number: colour 0";
    EXPECT_EQ(Tavix_get_Str("plain", "TEXT"), "SPR_C16711680");
}

TEST_F(RequestTest, TextInputByTheFieldKind) {
    struct Case {
        const char* type;
        const char* want_flags;
    };
    for (Case c : {Case{"SINGLETEXT", "1 0"}, Case{"NUMBERTEXT", "1 1"}, Case{"TEXT", "0 0"},
                   Case{"numbertext", "0 0"}}) {
        calls = Calls{};
        calls.text_answer = "edited";
        asker("f", c.type, "old");
        serve("f", 2);
        // text, special characters 0, not full screen, single line, number.
        ASSERT_EQ(calls.log.size(), 1u);
        EXPECT_EQ(calls.log[0], std::string("inputdlg old 0 0 ") + c.want_flags) << c.type;
        EXPECT_EQ(Tavix_get_Str("f", "TEXT"), "edited");
        EXPECT_EQ(Tavix_get("f", "CLICKED"), 0) << "text fields are never clicked";
    }
}

TEST_F(RequestTest, PopupListOpensWithinTheScreenAndWritesOnlyAChoice) {
    asker("cb", "COMBO", "one|two|three");
    Tavix_set("cb", "SELECT", "1");
    Tavix_set("cb", "WIDTH", "50");
    TAVIX_WIDGET& w = tavix_top().widgets[tavix_index(tavix_top(), "cb", 0)];
    w.xpos = 310;  // as a layout near the bottom-right corner leaves it
    w.ypos = 230;
    serve("cb", 3);
    EXPECT_EQ(calls.log, std::vector<std::string>{"popup 304 230 50 16 one|two|three 1"});
    EXPECT_EQ(Tavix_get("cb", "SELECT"), 1) << "dismissed: nothing written";
    EXPECT_EQ(Tavix_get("cb", "CLICKED"), 0);

    calls = Calls{};
    calls.popup_answer = 2;
    w.xpos = 20;
    w.ypos = 40;
    serve("cb", 3);
    EXPECT_EQ(calls.log, std::vector<std::string>{"popup 20 40 50 200 one|two|three 1"});
    EXPECT_EQ(Tavix_get("cb", "SELECT"), 2);
    EXPECT_EQ(Tavix_get("cb", "CLICKED"), 1);
}

TEST_F(RequestTest, FileChooserWithTheFieldsPatternAndCancelKeepsTheField) {
    asker("ff", "FILE", "/old/path.txt");
    Tavix_set("ff", "FILTER", "*.txt");
    calls.file_answer = "";
    serve("ff", 4);
    EXPECT_EQ(calls.log, std::vector<std::string>{"pickfile 1 *.txt 0"});
    EXPECT_EQ(Tavix_get_Str("ff", "TEXT"), "/old/path.txt") << "Cancel loses nothing";

    calls = Calls{};
    calls.file_answer = "/new/file.dat";
    Tavix_set("ff", "FILTER", "");
    serve("ff", 4);
    EXPECT_EQ(calls.log, std::vector<std::string>{"pickfile 1 *.* 0"});
    EXPECT_EQ(Tavix_get_Str("ff", "TEXT"), "/new/file.dat");
}

TEST_F(RequestTest, UnknownKindsMissingServicesAndVanishedWidgets) {
    asker("b", "BUTTON", "SPR_C7");
    serve("b", 7);
    EXPECT_TRUE(calls.log.empty());

    tavix_request_services.pickcolor = nullptr;
    serve("b", 1);
    EXPECT_TRUE(calls.log.empty());
    EXPECT_EQ(Tavix_get("b", "CLICKED"), 0);

    // The asking widget is gone by the time the picker returns: nothing is
    // written, so no stray widget of no kind appears.
    tavix_request_services.pickcolor = fake_pickcolor;
    const int before = tavix_top().widgets.size();
    serve("ghost", 1);
    EXPECT_EQ(calls.log, std::vector<std::string>{"pickcolor 0"});
    EXPECT_EQ(tavix_top().widgets.size(), before);
}

// A kind of the test's own that posts a pop-up request when clicked, and a
// pop-up that runs a modal loop of its own like the real one.
void asking_handle(TAVIX_DIALOG& dlg, TAVIX_WIDGET& wdg, int, int, int b1, int) {
    wdg.clicked = 0;
    if (b1 == 1) {
        dlg.kick = 3;
        dlg.kickid_Str = wdg.id_Str;
    }
}
const bool asking_registered = tavix_register_kind("TESTASK", nullptr, asking_handle, nullptr);

int modal_popup(int x, int y, int w, int h, std::string items, int cursel) {
    fake_popup(x, y, w, h, items, cursel);
    Tavix_pushdialog(x - 1, y - 1, w, 40, 0);
    Tavix_widget("item", "item", 0, 0);
    for (int i = 0; i < 3; ++i) {
        Tavix_show(0);
        show_frame();
    }
    Tavix_popdialog();
    return 1;
}

TEST_F(RequestTest, ServedAtTheEndOfTheShowAndNotAgainByTheModalsOwnShows) {
    ASSERT_TRUE(asking_registered);
    tavix_request_services.combo_popup = modal_popup;
    asker("ask", "TESTASK", "a|b|c");
    Tavix_set("ask", "TYPE", "TESTASK");
    frames(2);
    press(xpos_of("ask") + 5, ypos_of("ask") + 5);
    headless::mouse(xpos_of("ask") + 5, ypos_of("ask") + 5, false);
    Tavix_show(0);
    // Within the same turn the application sees the result.
    EXPECT_EQ(calls.log.size(), 1u);
    EXPECT_EQ(Tavix_get("ask", "SELECT"), 1);
    EXPECT_EQ(Tavix_get("ask", "CLICKED"), 1);
    EXPECT_EQ(tavix_stack.size(), 1);
    show_frame();
    frame();
    EXPECT_EQ(Tavix_get("ask", "CLICKED"), 0) << "its handler clears it at its next call";
    EXPECT_EQ(calls.log.size(), 1u);
}

}  // namespace
