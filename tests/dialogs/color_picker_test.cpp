// The colour picker, driven by scripted slider drags and button clicks.
#include <cmath>
#include <limits>
#include <string>

#include "dialogs/dialog_script.h"
#include "support/tavix_test.h"
#include "tavix/dialogs/dialogs.h"

namespace {

// Red sits in the low byte, green in the next and blue in the third: 153 + 102·256 + 51·65536 =
// 3368601.
constexpr int kOchre = 153 + 102 * 256 + 51 * 65536;  // red 153, green 102, blue 51

class ColorPicker : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        // With this base dialog below it, the picker opens at stack depth 2, the depth
        // DialogScript acts at by default; closing it should bring the stack back to 1.
        Tavix_pushdialog(0, 0, 320, 240, 0);  // the application's dialog beneath
    }
    // Joins the red, green, blue and brightness fields in that order, so one string comparison
    // checks all four.
    static std::string fields() {
        return Tavix_get_Str("tx_R", "TEXT") + "," + Tavix_get_Str("tx_G", "TEXT") + "," +
               Tavix_get_Str("tx_B", "TEXT") + "," + Tavix_get_Str("tx_H", "TEXT");
    }
};

TEST_F(ColorPicker, StartsFromTheGivenColourAndOkKeepsIt) {
    DialogScript s;
    std::string sliders, start_fields, swatch, caption;
    double x = -1, y = -1, swatch_readonly = -1, field_readonly = -1;
    // Runs once, when the picker is on top, before OK is clicked.
    s.then([&] {
         sliders = Tavix_get_Str("sl_R", "TEXT") + "," + Tavix_get_Str("sl_G", "TEXT") + "," +
                   Tavix_get_Str("sl_B", "TEXT") + "," + Tavix_get_Str("sl_H", "TEXT");
         start_fields = fields();
         swatch = Tavix_get_Str("bt_col", "TEXT");
         caption = Tavix_get_Str("", "TEXT");
         x = Tavix_get("", "XPOS");
         y = Tavix_get("", "YPOS");
         swatch_readonly = Tavix_get("bt_col", "READONLY");
         field_readonly = Tavix_get("tx_R", "READONLY");
     })
        .click("bt_ok");
    // The script must be installed before the call, because the picker's modal loop runs inside
    // Tavix_pickcolor and is driven only by the frame hook.
    s.install();

    EXPECT_EQ(Tavix_pickcolor(kOchre), kOchre);
    // Each slider holds its channel over 255: 153/255 = 0.6, 102/255 = 0.4, 51/255 = 0.2.
    EXPECT_EQ(sliders, "0.6,0.4,0.2,0.5");
    EXPECT_EQ(start_fields, "153,102,51,50");
    EXPECT_EQ(swatch, "SPR_C" + std::to_string(kOchre));
    EXPECT_EQ(caption, "Color Picker");
    EXPECT_EQ(x, 0);  // at the top-left corner, not centred
    EXPECT_EQ(y, 0);
    EXPECT_EQ(swatch_readonly, 1);
    EXPECT_EQ(field_readonly, 1);
    EXPECT_EQ(list_size(tavix_stack), 1);
}

TEST_F(ColorPicker, BrightnessEndsGiveBlackAndWhite) {
    struct Case {
        double to;
        int colour;
        const char* fields;
    };
    // Both drags go past an end of the brightness slider, at -0.2 and 1.2 of its width, and are
    // expected to give black (0) and white (0xFFFFFF).
    for (const Case& c : {Case{-0.2, 0, "0,0,0,0"}, Case{1.2, 0xFFFFFF, "255,255,255,100"}}) {
        SCOPED_TRACE(c.to);
        DialogScript s;
        std::string shown, swatch;
        s.drag("sl_H", 0.5, c.to)
            .then([&] {
                shown = fields();
                swatch = Tavix_get_Str("bt_col", "TEXT");
            })
            .click("bt_ok");
        s.install();
        EXPECT_EQ(Tavix_pickcolor(kOchre), c.colour);
        EXPECT_EQ(shown, c.fields);
        EXPECT_EQ(swatch, "SPR_C" + std::to_string(c.colour));
    }
}

TEST_F(ColorPicker, CancelReturnsTheGivenColourWhateverTheSliders) {
    DialogScript s;
    std::string swatch;
    // The drag turns the swatch black, yet Cancel must still return the colour that was passed in.
    s.drag("sl_H", 0.5, -0.2).then([&] { swatch = Tavix_get_Str("bt_col", "TEXT"); }).click("bt_cancel");
    s.install();
    EXPECT_EQ(Tavix_pickcolor(kOchre), kOchre);
    EXPECT_EQ(swatch, "SPR_C0");  // the sliders had made it black
}

TEST_F(ColorPicker, AChannelKeepsItsByteWhenAnotherSliderMoves) {
    // Red 100 and blue 200 come back from their sliders' ten-digit texts.
    const int start = 100 + 200 * 65536;
    DialogScript s;
    std::string shown;
    s.drag("sl_G", 0.1, 0.5).then([&] { shown = fields(); }).click("bt_ok");
    s.install();
    const int r = Tavix_pickcolor(start);
    EXPECT_EQ(r & 0xFF, 100);
    EXPECT_EQ((r >> 16) & 0xFF, 200);
    // Green is expected to be nonzero only because its slider was dragged up from 0.1 of its
    // width.
    EXPECT_GT((r >> 8) & 0xFF, 0);  // green moved
    EXPECT_EQ(shown.substr(0, 4), "100,");
}

TEST_F(ColorPicker, SwatchOpensNoSecondPicker) {
    DialogScript s;
    int depth_after_click = -1;
    // Two frames give the swatch click time to act; a stack depth still of 2 shows that no further
    // dialog was pushed.
    s.click("bt_col").wait(2).then([&] { depth_after_click = list_size(tavix_stack); }).click("bt_ok");
    s.install();
    EXPECT_EQ(Tavix_pickcolor(255), 255);
    EXPECT_EQ(depth_after_click, 2);
}

TEST(ColorPickerChannel, ByteOfAChannel) {
    // Every byte survives the trip through a slider's text.
    for (int b = 0; b <= 255; ++b)
        EXPECT_EQ(tavix_channel_byte(string_to_double(string_from_double(b / 255.0))), b) << b;
    struct Case {
        double c;
        int byte;
    };
    // Values below 0, including -1e300, give 0, and so does NaN; values of 1 or above, including
    // 1e300 and infinity, give 255.
    for (const Case& c : {Case{-0.5, 0}, Case{1.0, 255}, Case{2.0, 255}, Case{1e300, 255}, Case{-1e300, 0},
                          Case{std::numeric_limits<double>::quiet_NaN(), 0},
                          Case{std::numeric_limits<double>::infinity(), 255}}) {
        EXPECT_EQ(tavix_channel_byte(c.c), c.byte) << c.c;
    }
}

}  // namespace
