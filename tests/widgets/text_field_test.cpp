// Text fields: creators and sizes, what the draw routine shows (read-only fill,
// centred line, caret, scrolled text), one-line fields that never wrap, and a
// golden image of a multi-line field with a selection.
#include <string>

#include "text_test_support.h"

namespace {

class TextFieldTest : public TextWidgetTest {
protected:
    // Pixels darker than mid grey (glyphs, caret) in the box, screen coordinates.
    static int dark_pixels(int x, int y, int w, int h) {
        int n = 0;
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                if ((headless::pixel(xx, yy) & 0xFF) < 0x80) ++n;
        return n;
    }
    // The pixels of a box, row by row.
    static std::vector<uint32_t> pixels(int x, int y, int w, int h) {
        std::vector<uint32_t> out;
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx) out.push_back(headless::pixel(xx, yy));
        return out;
    }
};

TEST_F(TextFieldTest, CreatorsSizesAndKinds) {
    const int fy = cell_h();
    Tavix_numbertext("day1", "13", 0);
    Tavix_numbertext("wide", "13", 45);
    Tavix_singletext("s", "", 0);
    Tavix_text("t", "x", 100, 0);
    Tavix_text("tall", "x", 100, 80);
    EXPECT_EQ(at("day1", "WIDTH"), std::max(16, tavix_text_width("13") + cell_w()));
    EXPECT_EQ(at("day1", "HEIGHT"), std::max(16, fy + 6));
    EXPECT_EQ(at("wide", "WIDTH"), 45);
    EXPECT_EQ(at("s", "WIDTH"), std::max(16, cell_w()));
    EXPECT_EQ(at("t", "HEIGHT"), std::max(16, fy + 6));  // one line high
    EXPECT_EQ(at("tall", "HEIGHT"), 80);
    EXPECT_EQ(Tavix_get_Str("day1", "TYPE"), "NUMBERTEXT");
    EXPECT_EQ(Tavix_get_Str("s", "TYPE"), "SINGLETEXT");
    EXPECT_EQ(Tavix_get_Str("t", "TYPE"), "TEXT");
    EXPECT_EQ(Tavix_get_Str("day1", "TEXT"), "13");
    EXPECT_EQ(at("day1", "CLICKED"), 0);

    // Created again: text, size and kind are new, the rest is kept.
    Tavix_set("day1", "READONLY", "1");
    Tavix_set("day1", "SCROLL", "3");
    Tavix_singletext("day1", "7", 50);
    EXPECT_EQ(Tavix_get_Str("day1", "TYPE"), "SINGLETEXT");
    EXPECT_EQ(text("day1"), "7");
    EXPECT_EQ(at("day1", "WIDTH"), 50);
    EXPECT_EQ(at("day1", "READONLY"), 1);
    EXPECT_EQ(at("day1", "SCROLL"), 3);

    // Without an id the field gets the automatic id and still its kind.
    const int before = list_size(tavix_top().widgets);
    Tavix_numbertext("", "5", 0);
    const std::string auto_id = "iwdg%" + std::to_string(before + 1);
    EXPECT_EQ(Tavix_get_Str(auto_id, "TYPE"), "NUMBERTEXT");
    EXPECT_EQ(Tavix_get_Str("", "TYPE"), "");
}

// SELSTART and SELEND read 0 after creation and -1 once an unfocused field has
// been shown.
TEST_F(TextFieldTest, UnfocusedFieldLosesSelectionWhenShown) {
    Tavix_singletext("s", "abc", 60);
    EXPECT_EQ(at("s", "SELSTART"), 0);
    EXPECT_EQ(at("s", "SELEND"), 0);
    frame();
    EXPECT_EQ(at("s", "SELSTART"), -1);
    EXPECT_EQ(at("s", "SELEND"), -1);
}

// Read-only fields get a flat COL_NORM fill inside the outline; editable ones
// show the dialog's background. An empty focused one-line field shows only the
// caret, one line high and centred.
TEST_F(TextFieldTest, FillOutlineAndCaret) {
    Tavix_singletext("ro", "", 60);
    Tavix_set("ro", "READONLY", "1");
    Tavix_singletext("ed", "", 60);
    frames(2);
    Tavix_setfocus("ed");
    draw();
    const TAVIX_DIALOG& d = tavix_top();
    const uint32_t norm = static_cast<uint32_t>(d.col_norm), bright = static_cast<uint32_t>(d.col_bright);

    const int rx = at("ro", "XPOS"), ry = at("ro", "YPOS");
    EXPECT_EQ(headless::pixel(rx + 1, ry + 1), norm);
    EXPECT_EQ(headless::pixel(rx + 30, ry + 10), norm);
    EXPECT_EQ(headless::pixel(rx, ry + 5), norm);  // outline

    const int ex = at("ed", "XPOS"), ey = at("ed", "YPOS"), eh = at("ed", "HEIGHT");
    EXPECT_EQ(headless::pixel(ex + 30, ey + 10), bright);
    EXPECT_EQ(headless::pixel(ex, ey + 5), norm);
    // The caret: two columns ending at tx / 2, over the centred line. The clock
    // is early in its 1024 ms period, so the caret is opaque.
    const int top = ey + (eh - cell_h()) / 2;
    const int cx = ex + cell_w() / 2 - 1;
    const uint32_t caret = static_cast<uint32_t>(gTavixCaretColour);
    EXPECT_EQ(headless::pixel(cx, top), caret);
    EXPECT_EQ(headless::pixel(cx + 1, top + cell_h() - 1), caret);
    EXPECT_EQ(headless::pixel(cx, top - 1), bright);
    EXPECT_EQ(headless::pixel(cx, top + cell_h()), bright);
    EXPECT_EQ(headless::pixel(cx + 2, top + 2), bright);
    EXPECT_EQ(dark_pixels(ex + 1, ey + 1, 58, eh - 2), 2 * cell_h());
}

// One-line fields keep their text on their one line, clipped at the edge: a
// value with leading blanks that would wrap in a multi-line field is shown.
TEST_F(TextFieldTest, OneLineFieldsNeverWrap) {
    const std::string value = "  2451545.000000";
    Tavix_numbertext("result1", value, 100);
    Tavix_set("result1", "READONLY", "1");
    Tavix_singletext("words", "aa bb cc dd ee ff", 40);
    Tavix_numbertext("ref", "2451545", 200);  // the same digits with room to spare
    frames(3);
    draw();
    save("one_line_fields.png");
    const int rx = at("result1", "XPOS"), ry = at("result1", "YPOS"), rh = at("result1", "HEIGHT");
    const int refx = at("ref", "XPOS"), refy = at("ref", "YPOS");
    const int tx = cell_w() / 2;
    const int lead = tavix_text_width("  ");
    const int digits = tavix_text_width("2451545");
    // The digits stand on the field's line after the two blanks, exactly as in
    // the wide field.
    EXPECT_GT(dark_pixels(rx + tx + lead, ry + 1, digits, rh - 2), 0);
    EXPECT_EQ(dark_pixels(rx + tx + lead, ry + 1, digits, rh - 2), dark_pixels(refx + tx, refy + 1, digits, rh - 2));
    EXPECT_EQ(at("result1", "SCROLL"), 0);

    // The first word of the short field is on its line too; nothing leaks below.
    const int wx = at("words", "XPOS"), wy = at("words", "YPOS"), wh = at("words", "HEIGHT");
    EXPECT_GT(dark_pixels(wx + 1, wy + 1, 38, wh - 2), 0);
    EXPECT_EQ(dark_pixels(wx, wy + wh, 40, 10), 0);
}

// A multi-line field with SCROLL 2 shows its third line at the top.
TEST_F(TextFieldTest, ScrolledTextStartsTwoLinesUp) {
    const int ty = cell_h();
    Tavix_text("a", "l0\nl1\nl2\nl3", 80, 2 * ty + 2);
    Tavix_text("b", "l2\nl3", 80, 2 * ty + 2);
    frames(2);
    Tavix_set("a", "SCROLL", "2");
    frame();
    draw();
    const int h = 2 * ty;
    EXPECT_EQ(pixels(at("a", "XPOS") + 1, at("a", "YPOS") + 1, 30, h),
              pixels(at("b", "XPOS") + 1, at("b", "YPOS") + 1, 30, h));
    EXPECT_GT(dark_pixels(at("a", "XPOS") + 1, at("a", "YPOS") + 1, 30, h), 0);
}

// Golden image: a multi-line field with the focus, a selection over a line
// break and a text that overflows by less than a line, so the scrollbar shows.
TEST_F(TextFieldTest, GoldenMultiLineWithSelection) {
    load_font("/nonexistent/no-font.png", 0);  // the built-in font: the image does not follow the font file
    set_font(0);
    const int ty = cell_h();
    Tavix_widget("lbl", "Notes:", 0, 0);
    Tavix_text("notes",
               "Julian dates count days from noon.\nThe selection runs over a line break and wraps at "
               "word boundaries.",
               180, 4 * ty + 6);
    frames(2);
    Tavix_setfocus("notes");
    Tavix_set("notes", "SELSTART", "20");
    Tavix_set("notes", "SELEND", "49");
    frames(2);
    draw();
    EXPECT_TRUE(matches_golden("text_field_selection"));
}

}  // namespace
