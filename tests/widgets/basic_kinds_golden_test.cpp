// A golden image of a dialog that holds every basic kind: buttons (plain,
// pressed, read-only, hovered, colour, sprite) in a captioned frame, check boxes
// in a frame without caption, and radio groups. Compared pixel for pixel.
//
// After an intended change of the look, regenerate the image with
//   CORVANE_UPDATE_GOLDEN=1 ./widgets_tests --gtest_filter='BasicKindsGolden.*'
// and look at it before committing it.
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

namespace {

const std::string kGolden = std::string(CORVANE_SOURCE_DIR) + "/tests/widgets/golden/basic_kinds.png";

// The image as 0xBBGGRR pixels; false when it cannot be read.
bool read_png(const std::string& path, int& w, int& h, std::vector<uint32_t>& px) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    px.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = rgb[3 * i] | (rgb[3 * i + 1] << 8) | (static_cast<uint32_t>(rgb[3 * i + 2]) << 16);
    return true;
}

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

    const int w = headless::canvas_width(), h = headless::canvas_height();
    if (std::getenv("CORVANE_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(kGolden).parent_path());
        ASSERT_TRUE(headless::save_png(kGolden));
        GTEST_SKIP() << "golden image written: " << kGolden;
    }

    int gw = 0, gh = 0;
    std::vector<uint32_t> golden;
    ASSERT_TRUE(read_png(kGolden, gw, gh, golden)) << "missing golden image " << kGolden
                                                   << "; set CORVANE_UPDATE_GOLDEN=1 to write it";
    ASSERT_EQ(gw, w);
    ASSERT_EQ(gh, h);
    int differing = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (headless::pixel(x, y) != golden[static_cast<size_t>(y) * w + x]) {
                if (differing++ == 0) first_x = x, first_y = y;
            }
    if (differing > 0) headless::save_png("basic_kinds_actual.png");
    EXPECT_EQ(differing, 0) << "first difference at (" << first_x << ", " << first_y
                            << "); what was drawn is in basic_kinds_actual.png";
}

}  // namespace
