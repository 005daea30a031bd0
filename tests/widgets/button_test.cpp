// Buttons in a headless dialog: clicks, read-only buttons, the sizes that
// captions ask for, the colour request, the look, sprite fitting and sprite rows.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/frame/registry.h"
#include "tavix/widgets/widgets.h"
#include "support/numbered.h"

namespace {

constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00FF00;

// A sprite of w x h pixels in one colour, grabbed from the canvas, which is
// cleared again afterwards.
void make_sprite(int slot, int w, int h, int colour) {
    set_viewport(0, 0, 0, 0);
    set_alpha_mode(0);
    draw_rect(0, 0, w, h, colour);
    grab_sprite(slot, 0, 0, w, h);
    draw_rect(0, 0, headless::canvas_width(), headless::canvas_height(), 0);
}

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Box&) const = default;
};

// The bounding box of the canvas pixels that have the colour (w = 0: none).
Box bounds_of(uint32_t colour) {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    for (int y = 0; y < headless::canvas_height(); ++y)
        for (int x = 0; x < headless::canvas_width(); ++x)
            if (headless::pixel(x, y) == colour) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

class ButtonTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        saved_services_ = tavix_request_services;
        Tavix_pushdialog(0, 0, 320, 240, 0);
    }
    void TearDown() override {
        tavix_request_services = saved_services_;
        TavixTest::TearDown();
    }
    static int at(const std::string& id, const char* what) { return int_from_double(Tavix_get(id, what)); }
    static int fy() {
        int w = 0, h = 0;
        font_size(w, h);
        return h;
    }

    TAVIX_REQUEST_SERVICES saved_services_;
};

// The picker the show calls for request 1: records what it was given and
// answers green.
std::vector<int> picker_calls;
int fake_pickcolor(int colour) {
    picker_calls.push_back(colour);
    return kGreen;
}

TEST_F(ButtonTest, ReleaseOverTheButtonIsAClickForOneTurn) {
    Tavix_button("ok", "OK", 60, 0);
    frames(2);
    const int x = at("ok", "XPOS") + 30, y = at("ok", "YPOS") + 5;

    press(x, y);
    EXPECT_EQ(at("ok", "CLICKED"), 0) << "the press alone is no click";
    release(x, y);
    EXPECT_EQ(at("ok", "CLICKED"), 1);
    frame();
    EXPECT_EQ(at("ok", "CLICKED"), 0) << "the next turn clears it";

    // Where the button went down does not matter, only where it comes up.
    press(300, 200);
    release(x, y);
    EXPECT_EQ(at("ok", "CLICKED"), 1);
    press(x, y);
    release(300, 200);
    EXPECT_EQ(at("ok", "CLICKED"), 0);
}

TEST_F(ButtonTest, ReadOnlyTextAndSpriteButtonsDoNotReact) {
    Tavix_button("txt", "Text", 60, 0);
    Tavix_button("spr", "SPR_B1", 30, 20);
    for (const char* id : {"txt", "spr"}) {
        Tavix_set(id, "READONLY", "1");
        Tavix_set(id, "CLICKED", "0");
    }
    frames(2);
    for (const char* id : {"txt", "spr"}) {
        click_widget(id);
        EXPECT_EQ(at(id, "CLICKED"), 0) << id;
    }
    // A CLICKED set before the button became read-only stays.
    Tavix_set("txt", "CLICKED", "1");
    frame();
    EXPECT_EQ(at("txt", "CLICKED"), 1);
}

TEST_F(ButtonTest, CaptionsAskForTheirSize) {
    make_sprite(3, 40, 10, kRed);
    gTavixMinControlDimension = 16;
    struct Case {
        std::string caption;
        int width, height;
        int want_w, want_h;
    };
    const int text_h = std::max(16, fy() + 4);
    const std::vector<Case> cases = {
        {"SPR_B3", 0, 20, 44, 20},   // sprite size + 4 for the zero side only
        {"SPR_B3", 0, 0, 44, 14},    // may come out below the minimum control size
        {"SPR_B77", 0, 0, 4, 4},     // an empty slot gives 4 x 4
        {"SPR_C255", 0, 0, 32, 32},  // colour swatch
        {"SPR_C255", 50, 0, 50, 32},
        {"Go", 70, 0, 70, text_h},   // a text caption only fixes a zero height
        {" SPR_C255", 0, 0, tavix_text_width(" SPR_C255") + 8, text_h},  // prefix not at the start: text
        {"spr_c255", 0, 0, tavix_text_width("spr_c255") + 8, text_h},    // prefixes are case-sensitive
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string id = numbered("b", i);
        Tavix_button(id, c.caption, c.width, c.height);
        EXPECT_EQ(Tavix_get_Str(id, "TYPE"), "BUTTON");
        EXPECT_EQ(at(id, "WIDTH"), c.want_w) << c.caption << " " << c.width << "x" << c.height;
        EXPECT_EQ(at(id, "HEIGHT"), c.want_h) << c.caption << " " << c.width << "x" << c.height;
    }
}

TEST_F(ButtonTest, ColourButtonAsksForThePickerAndTakesItsColour) {
    picker_calls.clear();
    tavix_request_services.pickcolor = fake_pickcolor;
    Tavix_button("col", "SPR_C255", 0, 0);
    frames(2);

    const int x = at("col", "XPOS") + 16, y = at("col", "YPOS") + 16;
    press(x, y);
    EXPECT_TRUE(picker_calls.empty()) << "pressing alone asks nothing";
    headless::mouse(x, y, false);
    Tavix_show(0);  // the release: the handler posts the request, the show serves it
    EXPECT_EQ(picker_calls, std::vector<int>{255});
    EXPECT_EQ(Tavix_get_Str("col", "TEXT"), "SPR_C" + std::to_string(kGreen));
    EXPECT_EQ(at("col", "CLICKED"), 1);
    EXPECT_EQ(tavix_top().kick, 0) << "the show took the request";
    show_frame();
    frame();
    EXPECT_EQ(at("col", "CLICKED"), 0);
    EXPECT_EQ(picker_calls.size(), 1u);
}

TEST_F(ButtonTest, ColourButtonPostsRequestOneWithoutAPicker) {
    tavix_request_services.pickcolor = nullptr;
    Tavix_button("col", "SPR_C255", 0, 0);
    // Handling it directly shows what the handler leaves for the show.
    TAVIX_DIALOG& dlg = tavix_top();
    TAVIX_WIDGET& w = dlg.widgets[tavix_index(dlg, "col", 0)];
    tavix_handle_button(dlg, w, 5, 5, -1, 0);
    EXPECT_EQ(dlg.kick, 0) << "a press posts nothing";
    tavix_handle_button(dlg, w, 5, 5, 1, 0);
    EXPECT_EQ(dlg.kick, 1);
    EXPECT_EQ(dlg.kickid_Str, "col");
    EXPECT_EQ(w.clicked, 1);
}

TEST_F(ButtonTest, ReadOnlyColourButtonReportsTheClickButOpensNothing) {
    picker_calls.clear();
    tavix_request_services.pickcolor = fake_pickcolor;
    Tavix_button("col", "SPR_C255", 0, 0);
    Tavix_set("col", "READONLY", "1");
    frames(2);
    press(at("col", "XPOS") + 16, at("col", "YPOS") + 16);
    headless::mouse(at("col", "XPOS") + 16, at("col", "YPOS") + 16, false);
    Tavix_show(0);
    EXPECT_EQ(at("col", "CLICKED"), 1);
    EXPECT_TRUE(picker_calls.empty());
    EXPECT_EQ(Tavix_get_Str("col", "TEXT"), "SPR_C255");
    show_frame();
}

TEST_F(ButtonTest, FaceSwatchAndBorderFollowState) {
    Tavix_button("red", "SPR_C255", 0, 0);
    Tavix_button("clear", "SPR_C8388863", 0, 0);  // 0x8000FF: drawn invisible
    Tavix_button("txt", "Text", 60, 0);
    Tavix_set("txt", "SELECT", "1");
    Tavix_button("ro", "Read", 60, 0);
    Tavix_set("ro", "READONLY", "1");
    headless::set_mouse(319, 239);
    frames(2);
    draw();
    const TAVIX_DIALOG& dlg = tavix_top();
    const auto px = widget_pixel;
    EXPECT_EQ(px("red", 16, 16), kRed);
    EXPECT_NE(px("clear", 16, 16), 0x8000FF & 0xFFFFFF);
    EXPECT_EQ(px("clear", 16, 16), px("clear", 16, 30)) << "the face shows through the invisible swatch";
    // A pressed text button changes only its border.
    EXPECT_EQ(px("txt", 30, 0), dlg.col_hover_norm);
    EXPECT_EQ(px("ro", 30, 0), dlg.col_norm);

    // Hovered: the hover gradient, but not for a read-only button.
    const int bottom = at("ro", "HEIGHT") - 2;
    headless::set_mouse(at("ro", "XPOS") + 2, at("ro", "YPOS") + 2);
    frame();
    draw();
    EXPECT_EQ(px("ro", 2, bottom), dlg.col_norm);
    headless::set_mouse(at("txt", "XPOS") + 2, at("txt", "YPOS") + 2);
    frame();
    draw();
    EXPECT_EQ(px("txt", 2, bottom), dlg.col_hover_norm);
}

TEST_F(ButtonTest, SpriteIsDrawnFittedIntoTheButton) {
    make_sprite(3, 40, 10, kRed);
    gTavixMinControlDimension = 16;
    Tavix_button("spr", "SPR_B3", 0, 20);
    headless::set_mouse(319, 239);
    frames(2);
    draw();
    const Box b = bounds_of(kRed);
    EXPECT_EQ(b, (Box{at("spr", "XPOS") + 2, at("spr", "YPOS") + 5, 40, 10}));
}

TEST_F(ButtonTest, SpriteFittedScalesDownOnlyAndKeepsTheAspect) {
    struct Case {
        int spx, spy;
        Box into;
        Box want;  // w = 0: nothing drawn
    };
    const std::vector<Case> cases = {
        {40, 20, {0, 0, 20, 20}, {0, 5, 20, 10}},
        {16, 64, {0, 0, 32, 32}, {12, 0, 8, 32}},
        {10, 10, {0, 0, 20, 15}, {5, 2, 10, 10}},  // never enlarged
        {10, 10, {30, 40, 10, 10}, {30, 40, 10, 10}},
        {10, 10, {0, 0, 0, 15}, {}},
        {10, 10, {0, 0, 20, -1}, {}},
        {0, 0, {0, 0, 20, 20}, {}},  // empty slot
    };
    for (const Case& c : cases) {
        if (c.spx > 0) make_sprite(5, c.spx, c.spy, kRed);
        else grab_sprite(5, 0, 0, 0, 0);
        draw_rect(0, 0, 320, 240, 0);
        tavix_draw_sprite_fitted(5, c.into.x, c.into.y, c.into.w, c.into.h);
        EXPECT_EQ(bounds_of(kRed), c.want) << c.spx << "x" << c.spy << " into " << c.into.w << "x" << c.into.h;
    }
}

TEST_F(ButtonTest, SpriteButtonsShareTheLargestSizeAndEndTheRow) {
    make_sprite(1, 40, 20, kRed);
    make_sprite(2, 24, 30, kGreen);
    List<std::string> ids;
    for (const char* id : {"s1", "s2", "s3"}) ids.append(id);
    List<double> sprites;
    sprites.append(1);
    sprites.append(2.9);  // truncated to slot 2
    Tavix_spritebuttons(ids, sprites);
    Tavix_button("after", "After", 0, 0);

    EXPECT_EQ(Tavix_get_Str("s1", "TEXT"), "SPR_B1");
    EXPECT_EQ(Tavix_get_Str("s2", "TEXT"), "SPR_B2.9");
    for (const char* id : {"s1", "s2"}) {
        EXPECT_EQ(at(id, "WIDTH"), 40) << id;
        EXPECT_EQ(at(id, "HEIGHT"), 30) << id;
    }
    EXPECT_EQ(tavix_index(tavix_top(), "s3", 0), -1) << "no sprite for the third id";
    frames(2);
    EXPECT_EQ(at("s2", "YPOS"), at("s1", "YPOS"));
    EXPECT_GT(at("after", "YPOS"), at("s1", "YPOS")) << "the spacer ends the row";
}

// Every creator of this family gives an empty id the id the base creator would
// make, so its own settings reach the new widget instead of the dialog.
TEST_F(ButtonTest, EmptyIdGetsTheGeneratedId) {
    const std::vector<std::pair<std::string, std::function<void()>>> creators = {
        {"BUTTON", [] { Tavix_button("", "B", 0, 0); }},
        {"CHECKBOX", [] { Tavix_checkbox("", "C", 0, 0); }},
        {"RADIO", [] { Tavix_radio("", "x|y", 0); }},
        {"RADIO", [] { Tavix_radio("", "", 0); }},
    };
    Tavix_set("", "TEXT", "Caption");
    Tavix_widget("first", "", 0, 0);
    for (const auto& [kind, create] : creators) {
        const std::string expected_id = "iwdg%" + std::to_string(tavix_top().widgets.size() + 1);
        headless::clear_debug_lines();
        create();
        EXPECT_EQ(Tavix_get_Str(expected_id, "TYPE"), kind);
        EXPECT_EQ(Tavix_get_Str("", "TEXT"), "Caption");
        EXPECT_EQ(headless::debug_text(), "") << kind;
    }
    EXPECT_EQ(Tavix_get_Str("iwdg%5", "SELECT"), "-1") << "the radio without items selects none";
}

}  // namespace
