// A golden image of a dialog that holds every basic kind: buttons (plain,
// pressed, read-only, hovered, colour, sprite) in a captioned frame, check boxes
// in a frame without caption, and radio groups. Compared pixel for pixel.
//
// After an intended change of the look, regenerate the image with
//   CORVANE_UPDATE_GOLDEN=1 ./widgets_tests --gtest_filter='BasicKindsGolden.*'
// and look at it before committing it.
#include "support/golden.h"
#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

namespace {

class BasicKindsGolden : public TavixTest {};

TEST_F(BasicKindsGolden, DialogWithEveryBasicKind) {
    // The built-in font, so that the image does not change with the font file.
    load_font("/nonexistent/no-font.png", 0);
    set_font(0);

    // Sprite 1: a 16 x 16 blue square with a yellow centre.
    set_alpha_mode(0);
    draw_rect(0, 0, 16, 16, 0xFF0000);
    draw_rect(4, 4, 8, 8, 0x00FFFF);
    grab_sprite(1, 0, 0, 16, 16);

    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_frame("fb", "Buttons", 312);
    Tavix_button("plain", "Plain", 0, 0);
    Tavix_button("pressed", "Pressed", 0, 0);
    Tavix_set("pressed", "SELECT", "1");
    Tavix_button("readonly", "Fixed", 0, 0);
    Tavix_set("readonly", "READONLY", "1");
    Tavix_button("hovered", "Hover", 0, 0);
    Tavix_button("colour", "SPR_C255", 0, 0);
    Tavix_button("sprite", "SPR_B1", 0, 0);
    Tavix_button("wide", "A wide button", 300, 0);
    Tavix_unframe();
    Tavix_frame("fc", "", 0);
    Tavix_checkbox("off", " Unchecked", 0, 0);
    Tavix_checkbox("on", " Checked", 0, 0);
    Tavix_set("on", "SELECT", "1");
    Tavix_unframe();
    Tavix_radio("era", "AD|BC", 100);
    Tavix_radio("fixed", "One|Two|Three", 100);
    Tavix_set("fixed", "SELECT", "2");
    Tavix_set("fixed", "READONLY", "1");

    headless::set_mouse(319, 239);
    frames(2);
    headless::set_mouse(static_cast<int>(Tavix_get("hovered", "XPOS")) + 4,
                        static_cast<int>(Tavix_get("hovered", "YPOS")) + 4);
    frames(2);
    draw();

    EXPECT_TRUE(golden::matches("widgets", "basic_kinds"));
}

}  // namespace
