// The text input dialog and its keypad, driven by scripted clicks on the keys.
#include <algorithm>
#include <string>

#include "dialogs/dialog_script.h"
#include "support/golden.h"
#include "support/tavix_test.h"
#include "tavix/dialogs/dialogs.h"
#include "tavix/widgets/widgets.h"

namespace {

class InputDialog : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        // The application's dialog leaves one dialog on the stack, so after the input dialog
        // closes the stack size must be back to 1.
        Tavix_pushdialog(0, 0, 320, 240, 0);  // the application's dialog beneath
    }
    // Reports the selected tab of the keypad's bar as a string: "0" is the "123" page, "1" the
    // capitals and "2" the "abc" page, as the tests below check.
    static std::string tab() { return Tavix_get_Str("tab", "SELECT"); }
    static std::string field() { return Tavix_get_Str("tx_text", "TEXT"); }
};

// An x inside tab `index` of the bar, measured as the bar measures its tabs.
int tab_x(int index) {
    // The same four captions, in the same order, that the tab widget reports as its TEXT in the
    // accented-page test.
    const char* captions[] = {"123", "ABC", "abc", "\xC4\xD6\xDC"};
    int fx = 0, fy = 0;
    font_size(fx, fy);
    int x = 0;
    // Each earlier tab is as wide as its caption plus one font cell, but no narrower than
    // gTavixMinControlDimension. If fx is 8 and "123" is 24 wide, tab 0 spans 32, so tab_x(1) is
    // 32 + 4 = 36, four pixels inside the second tab.
    for (int i = 0; i < index; ++i) x += std::max(gTavixMinControlDimension, tavix_text_width(captions[i]) + fx);
    return x + 4;
}

TEST_F(InputDialog, TypedKeysReplaceTheSelectedTextAndOkReturnsIt) {
    DialogScript s;
    double min_dim_inside = -1, in_dlg_inside = -1;
    std::string kind_inside, inkey_after_click;
    // The first step runs while the input dialog is open, so the globals it reads show the
    // dialog's own settings, not the caller's.
    s.then([&] {
         min_dim_inside = gTavixMinControlDimension;
         in_dlg_inside = TAVIX_IN_INPUT_DLG;
         kind_inside = Tavix_get_Str("tx_text", "TYPE");
         // A short text opens wholly selected.
         EXPECT_EQ(Tavix_get("tx_text", "SELSTART"), 0);
         // "old" has three bytes, so the whole starting text is selected and the first typed key
         // replaces it.
         EXPECT_EQ(Tavix_get("tx_text", "SELEND"), 3);
         // With these arguments the keypad opens on the "abc" page.
         EXPECT_EQ(tab(), "2");
     })
        .keys("hi")
        .then([&] { inkey_after_click = Tavix_get_Str("", "INKEY"); })
        .click("btOK");
    // The script must be installed before the blocking call, because the frame hook drives the
    // modal dialog from inside it.
    s.install();
    // Set after the fixture pushed its dialog; the dialog raises it to 16 while open and must put
    // back exactly the value it found.
    gTavixMinControlDimension = 0;  // pushing made it 16; 0 must come back

    // Returns only after the script clicks btOK; the result is the field's text, here "hi" in
    // place of the selected "old".
    const std::string r = Tavix_inputdlg_Str("old", 0, 0, 0, 0);

    EXPECT_EQ(r, "hi");
    EXPECT_TRUE(s.finished());
    EXPECT_EQ(min_dim_inside, 16);
    EXPECT_EQ(in_dlg_inside, 1);
    EXPECT_EQ(kind_inside, "TEXT");
    // The last key's byte waits in INKEY after its click; the field takes it next turn.
    EXPECT_EQ(inkey_after_click, "i");
    // Closed: its dialog popped, the flags as they were (the minimum was 0).
    EXPECT_EQ(list_size(tavix_stack), 1);
    EXPECT_EQ(TAVIX_IN_INPUT_DLG, 0);
    EXPECT_EQ(gTavixMinControlDimension, 0);
}

TEST_F(InputDialog, CancelReturnsTheGivenTextAfterEditsAndPageChanges) {
    gTavixMinControlDimension = 7;  // an application's own minimum survives
    // The German locale turns the Cancel caption into "Abbrechen".
    headless::set_locale("de");
    DialogScript s;
    std::string cancel_caption;
    s.then([&] { cancel_caption = Tavix_get_Str("btCancel", "TEXT"); })
        .keys("xy")
        .click("tab", tab_x(0), 5)  // the "123" tab
        .until([] { return tab() == "0"; })
        .keys("42")
        .until([] { return field() == "xy42"; })
        .click("btCancel");
    s.install();

    // Both typed keys and a page change edit the field to "xy42", yet Cancel returns the starting
    // text.
    const std::string r = Tavix_inputdlg_Str("Ursprung", 0, 0, 1, 0);

    EXPECT_EQ(r, "Ursprung");
    EXPECT_EQ(cancel_caption, "Abbrechen");
    EXPECT_EQ(gTavixMinControlDimension, 7);
    EXPECT_EQ(TAVIX_IN_INPUT_DLG, 0);
}

TEST_F(InputDialog, PagesSwitchByTabShiftAndCapitals) {
    DialogScript s;
    std::string shift_tip, space_tip;
    // "abc": shift, then one capital, and the keypad is back on "abc".
    s.then([&] {
         // Key ids are "b" plus the character they type, so "bq" shows the lower-case page and
         // "bQ" the capitals.
         EXPECT_TRUE(DialogScript::top_has("bq"));
         EXPECT_FALSE(DialogScript::top_has("bQ"));
     })
        .click("bShift")
        .until([] { return DialogScript::top_has("bQ"); })
        .then([] { EXPECT_EQ(tab(), "1"); })
        .keys("Q")
        .until([] { return DialogScript::top_has("bq"); })
        .then([] { EXPECT_EQ(tab(), "2"); })
        // Shift twice: back on "abc" without typing.
        .click("bShift")
        .until([] { return DialogScript::top_has("bQ"); })
        .click("bShift")
        .until([] { return DialogScript::top_has("bq"); })
        // The "123" page keeps its page while typing.
        .click("tab", tab_x(0), 5)
        .until([] { return DialogScript::top_has("b#"); })
        .keys("#7")
        .then([&] {
            EXPECT_EQ(tab(), "0");
            // The "123" page has no shift key.
            EXPECT_FALSE(DialogScript::top_has("bShift"));
            space_tip = Tavix_get_Str("b ", "TIPTEXT");
            shift_tip = Tavix_get_Str("b7", "TIPTEXT");
        })
        .click("btOK");
    s.install();

    const std::string r = Tavix_inputdlg_Str("", 0, 0, 1, 0);

    // The keys were typed into an empty start text, so the result is just their characters in
    // order.
    EXPECT_EQ(r, "Q#7");
    EXPECT_EQ(space_tip, "");  // the space key has no tooltip
    EXPECT_EQ(shift_tip, "7");
}

TEST_F(InputDialog, AccentedPageTypesLatin1Bytes) {
    DialogScript s;
    std::string captions, enter_caption, enter_tip;
    // The fourth tab lies right of "123", "ABC" and "abc".
    s.then([&] { captions = Tavix_get_Str("tab", "TEXT"); })
        .click("tab", tab_x(3), 5)
        .until([] { return DialogScript::top_has("b\xE4"); })
        .then([&] {
            // The Enter key's id holds the newline it types.
            enter_caption = Tavix_get_Str("b\n", "TEXT");
            enter_tip = Tavix_get_Str("b\n", "TIPTEXT");
        })
        .keys("\xE4\xDF\xB0\xB4`\xC9")
        .click("btOK");
    s.install();

    const std::string r = Tavix_inputdlg_Str("", 1, 0, 1, 0);

    EXPECT_EQ(captions, "123|ABC|abc|\xC4\xD6\xDC");
    EXPECT_EQ(enter_caption, "Enter");
    EXPECT_EQ(enter_tip, "Enter");
    // Each key types one byte, so the six bytes come back unchanged.
    EXPECT_EQ(r, "\xE4\xDF\xB0\xB4`\xC9");
}

TEST_F(InputDialog, NumericPadEditsANumberField) {
    DialogScript s;
    std::string kind, captions;
    s.then([&] {
         kind = Tavix_get_Str("tx_text", "TYPE");
         captions = Tavix_get_Str("tab", "TEXT");
         EXPECT_FALSE(DialogScript::top_has("bShift"));
         EXPECT_FALSE(DialogScript::top_has("bq"));
         // The wide keys: 0 and backspace are 2s + 2.
         EXPECT_EQ(Tavix_get("b0", "WIDTH"), 42);
         EXPECT_EQ(Tavix_get("b\x08", "WIDTH"), 42);
     })
        .keys("12\x08.5e-3")
        .click("btOK");
    s.install();

    // The only call here whose last argument is 1, and the only one whose field is NUMBERTEXT with
    // just the "123" tab.
    const std::string r = Tavix_inputdlg_Str("99", 0, 0, 1, 1);

    EXPECT_EQ(kind, "NUMBERTEXT");
    EXPECT_EQ(captions, "123");
    // "12", backspace removes the 2, then ".5e-3" follows the 1.
    EXPECT_EQ(r, "1.5e-3");
}

TEST_F(InputDialog, MultiLineTextKeepsTheCaretAtTheStartAndTakesNewlines) {
    DialogScript s;
    double ssel = -1, esel = -1;
    s.then([&] {
         ssel = Tavix_get("tx_text", "SELSTART");
         esel = Tavix_get("tx_text", "SELEND");
     })
        .keys("a\n")
        .click("btOK");
    s.install();

    // The start text holds a newline: the caret sits at 0 with nothing selected, unlike the wholly
    // selected "old".
    const std::string r = Tavix_inputdlg_Str("line one\nline two", 0, 0, 0, 0);

    EXPECT_EQ(ssel, 0);
    EXPECT_EQ(esel, 0);
    // The typed "a" and newline are inserted before the old text rather than replacing it.
    EXPECT_EQ(r, "a\nline one\nline two");
}

TEST_F(InputDialog, SizesOnASmallScreen) {
    struct Case {
        double fullscreen;
        int x, y, w, h, key;
    };
    // Windowed, the box is 240 wide and centred, (320 - 240) / 2 = 40, with 20-pixel keys;
    // fullscreen it takes the whole 320 x 240 screen with 28-pixel keys.
    for (const Case& c : {Case{0, 40, 0, 240, 240, 20}, Case{1, 0, 0, 320, 240, 28}}) {
        SCOPED_TRACE(c.fullscreen);
        DialogScript s;
        double x = -1, y = -1, w = -1, h = -1, key = -1, field_h = -1;
        s.then([&] {
             x = Tavix_get("", "XPOS");
             y = Tavix_get("", "YPOS");
             w = Tavix_get("", "WIDTH");
             h = Tavix_get("", "HEIGHT");
             key = Tavix_get("bq", "HEIGHT");
             field_h = Tavix_get("tx_text", "HEIGHT");
         })
            .click("btCancel");
        s.install();
        Tavix_inputdlg_Str("", 0, c.fullscreen, 0, 0);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(key, c.key);
        // Six key rows and 44 pixels are taken from the height: 240 - 120 - 44 = 76 windowed, 240
        // - 168 - 44 = 28 fullscreen.
        EXPECT_EQ(field_h, c.h - 6 * c.key - 44);
    }
}

TEST_F(InputDialog, GoldenImage) {
    load_font("/nonexistent/no-font.png", 0);
    set_font(0);
    DialogScript s;
    std::string failure = "not shown";
    // The wait lets one frame present the typed "ke" before comparing. failure starts non-empty,
    // so a step that never runs still fails the test.
    s.keys("ke").wait(1).then([&] { failure = golden::mismatch("dialogs", "keypad_abc", golden::Source::presented); }).click("btCancel");
    s.install();
    Tavix_inputdlg_Str("Text", 0, 0, 0, 0);
    EXPECT_EQ(failure, "");
}

}  // namespace
