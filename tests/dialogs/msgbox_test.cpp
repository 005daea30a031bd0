// The message box: its buttons by language, its result, and its size and place.
#include <string>

#include "dialogs/dialog_script.h"
#include "support/tavix_test.h"
#include "tavix/dialogs/dialogs.h"

namespace {

class MessageBox : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);  // the application's dialog beneath
    }
};

// What the open box showed, read while it runs.
struct Seen {
    std::string yes, no, caption, text;
    // -1 until look() runs, so a box that never opened cannot pass as showing the No button.
    int no_hidden = -1;
    int width = 0, height = 0, xpos = 0, ypos = 0;
    int yes_x = 0, yes_y = 0, yes_w = 0, text_bottom = 0;
};

// Reads everything from the open box; the empty id names the box's dialog itself.
void look(Seen& s) {
    s.yes = Tavix_get_Str("bt_yes", "TEXT");
    s.no = Tavix_get_Str("bt_no", "TEXT");
    s.no_hidden = static_cast<int>(Tavix_get("bt_no", "HIDE"));
    s.caption = Tavix_get_Str("", "TEXT");
    s.text = Tavix_get_Str("tx_text", "TEXT");
    s.width = static_cast<int>(Tavix_get("", "WIDTH"));
    s.height = static_cast<int>(Tavix_get("", "HEIGHT"));
    s.xpos = static_cast<int>(Tavix_get("", "XPOS"));
    s.ypos = static_cast<int>(Tavix_get("", "YPOS"));
    s.yes_x = static_cast<int>(Tavix_get("bt_yes", "XPOS"));
    s.yes_y = static_cast<int>(Tavix_get("bt_yes", "YPOS"));
    s.yes_w = static_cast<int>(Tavix_get("bt_yes", "WIDTH"));
    // The text's lower edge, compared with the button's top to check the button sits below the
    // text.
    s.text_bottom = static_cast<int>(Tavix_get("tx_text", "YPOS") + Tavix_get("tx_text", "HEIGHT"));
}

TEST_F(MessageBox, YesAndNoFollowTheLanguageAndGiveTheirResult) {
    struct Case {
        const char* locale;
        const char* yes;
        const char* no;
    };
    // "DE", "us" and the empty locale all fall back to English, so a locale is only translated
    // when it matches exactly.
    const Case cases[] = {{"de", "Ja", "Nein"}, {"es", "Si", "No"},   {"it", "Si", "No"}, {"fr", "Oui", "Non"},
                          {"DE", "Yes", "No"},  {"us", "Yes", "No"}, {"", "Yes", "No"}};
    for (const Case& c : cases) {
        for (const char* button : {"bt_yes", "bt_no"}) {
            SCOPED_TRACE(std::string(c.locale) + " " + button);
            // Each case starts from a reset toolkit, so neither locale nor stack carries over from
            // the case before.
            tavix_test_reset();
            Tavix_pushdialog(0, 0, 320, 240, 0);
            headless::set_locale(c.locale);
            Seen seen;
            DialogScript s;
            s.then([&] { look(seen); }).click(button);
            s.install();
            // With 1 the box shows Yes and No, and the result is 1 for Yes and 0 for No.
            const int r = Tavix_msgbox("Go on?", 1, "Question");
            EXPECT_TRUE(s.finished());
            EXPECT_EQ(r, std::string(button) == "bt_yes" ? 1 : 0);
            EXPECT_EQ(seen.yes, c.yes);
            EXPECT_EQ(seen.no, c.no);
            EXPECT_EQ(seen.no_hidden, 0);
            EXPECT_EQ(seen.caption, "Question");
            EXPECT_EQ(list_size(tavix_stack), 1) << "the box pops its own dialog";
        }
    }
}

TEST_F(MessageBox, OneOkButtonCentredUnderTheText) {
    headless::set_locale("de");  // "OK" is never translated
    Seen seen;
    DialogScript s;
    s.then([&] { look(seen); }).click("bt_yes");
    s.install();
    // With 0 only one button, captioned "OK", is shown; it returns 1.
    EXPECT_EQ(Tavix_msgbox("No date value entered", 0, "* Error *"), 1);
    EXPECT_EQ(seen.yes, "OK");
    EXPECT_NE(seen.no_hidden, 0);
    EXPECT_EQ(seen.caption, "* Error *");
    EXPECT_EQ(seen.text, "No date value entered");
    const int box_centre = seen.xpos + seen.width / 2;
    const int button_centre = seen.yes_x + seen.yes_w / 2;
    // Up to 2 pixels apart, to allow for the halving of odd widths.
    EXPECT_LE(std::abs(button_centre - box_centre), 2) << seen.yes_x << " in " << seen.xpos << "+" << seen.width;
    EXPECT_GT(seen.yes_y, seen.text_bottom) << "the button sits below the text";
}

TEST_F(MessageBox, WithoutACaptionItIsInformation) {
    Seen seen;
    DialogScript s;
    s.then([&] { look(seen); }).click("bt_yes");
    s.install();
    Tavix_msgbox("Done", 0);
    // Without a caption argument the box is captioned "Information".
    EXPECT_EQ(seen.caption, "Information");
}

// A third of the screen, at least 220; as high as its content (never higher
// than wide); centred on the screen.
TEST_F(MessageBox, SizedByTheScreenAndItsContent) {
    struct Case {
        int screen_w, screen_h, width;
    };
    // A third of the screen in whole pixels: 320 / 3 = 106 rises to 220, 900 / 3 = 300 and 665 / 3
    // = 221.
    for (const Case& c : {Case{320, 240, 220}, Case{900, 700, 300}, Case{665, 500, 221}}) {
        SCOPED_TRACE(c.screen_w);
        tavix_test_reset(c.screen_w, c.screen_h);
        Tavix_pushdialog(0, 0, c.screen_w, c.screen_h, 0);
        Seen seen;
        DialogScript s;
        s.then([&] { look(seen); }).click("bt_yes");
        s.install();
        Tavix_msgbox("There is no year 0 !", 0, "* Error *");
        EXPECT_EQ(seen.width, c.width);
        EXPECT_LT(seen.height, c.width / 2) << "one line of text makes a low box";
        // The box ends 32 pixels below the top of its button.
        EXPECT_EQ(seen.height, seen.yes_y - seen.ypos + 32);
        EXPECT_EQ(seen.xpos, (c.screen_w - seen.width) / 2);
        EXPECT_EQ(seen.ypos, (c.screen_h - seen.height) / 2);
    }
}

TEST_F(MessageBox, GrowsWithItsTextUpToItsWidth) {
    Seen one, three, endless;
    DialogScript s;
    // Each click is taken in the frame after its release; the wait lets that box close.
    s.then([&] { look(one); }).click("bt_yes").wait(1);
    s.then([&] { look(three); }).click("bt_yes").wait(1);
    // Its button lies below the client area: scrolled into view, as the user
    // would with the dialog's scrollbar.
    s.then([&] {
        look(endless);
        // Scrolling to scrollmax brings the button into the client area so the scripted click can
        // reach it.
        tavix_top().main.scroll = tavix_top().main.scrollmax;
    });
    // Two frames let the new scroll position take effect before the click.
    s.wait(2).click("bt_yes");
    s.install();
    Tavix_msgbox("one line", 0, "x");
    Tavix_msgbox("first\nsecond\nthird", 0, "x");
    std::string lots;
    for (int i = 0; i < 60; ++i) lots += "many words ";
    Tavix_msgbox(lots, 0, "x");
    EXPECT_TRUE(s.finished());
    EXPECT_GT(three.height, one.height);
    EXPECT_GT(three.yes_y, three.text_bottom);
    // 220 is the box's width on the 320-pixel screen, so the box is capped as high as it is wide.
    EXPECT_EQ(endless.height, 220) << "a long text leaves the box as high as wide";
}

}  // namespace
