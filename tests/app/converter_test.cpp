// The converter end to end on the headless backend: widgets are clicked and
// typed into as a user would, through the boxes the layout gave them, and error
// boxes are read and closed from the per-frame hook while their loop runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/converter.h"
#include "calendar/calendar.h"
#include "platform/keys.h"
#include "platform/program.h"
#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

namespace {

class ConverterTest : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        headless::set_time("2026-03-05 07:04:09");
        ASSERT_TRUE(startConverter());
        turns(2);
        // Every message box that opens is read and closed with "OK", as a user would.
        headless::set_frame_hook([this](int) { closeMessageBox(); });
    }
    void TearDown() override {
        headless::set_frame_hook(nullptr);
        TavixTest::TearDown();
    }

    // One turn of the program's main loop.
    static void turn() {
        frame();
        handleConverterClicks();
    }
    static void turns(int n) {
        for (int i = 0; i < n; ++i) turn();
    }
    static void clickAt(int x, int y) {
        headless::mouse(x, y, true);
        turn();
        headless::mouse(x, y, false);
        turn();
    }
    static void clickWidget(const std::string& id) {
        clickAt(int_from_double(Tavix_get(id, "XPOS") + Tavix_get(id, "WIDTH") / 2),
                int_from_double(Tavix_get(id, "YPOS") + Tavix_get(id, "HEIGHT") / 2));
    }
    // Replaces a one-line field's text as a user would: a click at the field's
    // right end (the caret goes behind the last character), Backspace until it
    // is empty, then the new text, at most 16 typed characters waiting at once.
    static void typeInto(const std::string& id, const std::string& text) {
        clickAt(int_from_double(Tavix_get(id, "XPOS") + Tavix_get(id, "WIDTH") - 3),
                int_from_double(Tavix_get(id, "YPOS") + Tavix_get(id, "HEIGHT") / 2));
        type(std::string(Tavix_get_Str(id, "TEXT").size(), '\b') + text);
    }
    static void type(const std::string& bytes) {
        for (size_t i = 0; i < bytes.size(); i += 16) {
            const std::string chunk = bytes.substr(i, 16);
            headless::type_text(chunk);
            turns(static_cast<int>(chunk.size()) + 1);
        }
    }
    static void showPage(int page) {
        const int x = int_from_double(Tavix_get("tab", "XPOS")) +
                      (page == 0 ? 10 : tavix_text_width("Julian To Value") + 30);
        clickAt(x, int_from_double(Tavix_get("tab", "YPOS") + Tavix_get("tab", "HEIGHT") / 2));
        turns(2);
    }
    static std::string text(const std::string& id) { return Tavix_get_Str(id, "TEXT"); }
    // A key pressed with left Ctrl held, both down for one turn, as Ctrl+C and
    // Ctrl+V are pressed.
    static void ctrlWith(int key) {
        headless::set_key(kKeyLeftCtrl, true);
        headless::set_key(key, true);
        headless::press_key(key);
        turn();
        headless::set_key(key, false);
        headless::set_key(kKeyLeftCtrl, false);
        turns(2);
    }

    // Called at the end of every frame: while a message box is the top dialog,
    // remembers its text and caption and clicks its "OK".
    void closeMessageBox() {
        if (tavix_stack.size() < 2 || tavix_index(tavix_top(), "bt_yes", 0) < 0) return;
        // 0: press (and note the box), 1: release, 2: the box takes the click
        // in the next turn and closes.
        if (boxPhase_ == 0) {
            boxes_.push_back(Tavix_get_Str("tx_text", "TEXT"));
            captions_.push_back(Tavix_get_Str("", "TEXT"));
        }
        if (boxPhase_ < 2) {
            headless::mouse(int_from_double(Tavix_get("bt_yes", "XPOS") + 10),
                            int_from_double(Tavix_get("bt_yes", "YPOS") + 10), boxPhase_ == 0);
        }
        boxPhase_ = (boxPhase_ + 1) % 3;
    }

    std::vector<std::string> boxes_;
    std::vector<std::string> captions_;
    int boxPhase_ = 0;
};

TEST_F(ConverterTest, StartsWithTheCurrentDateOnTheFirstPage) {
    const std::pair<const char*, const char*> fields[] = {{"day1", "05"},  {"month1", "03"}, {"year1", "2026"},
                                                          {"hour1", "07"}, {"min1", "04"},   {"sec1", "09"}};
    for (const auto& [id, want] : fields) EXPECT_EQ(text(id), want) << id;
    EXPECT_EQ(Tavix_get("tab", "SELECT"), 0);
    EXPECT_EQ(Tavix_get("f1", "HIDE"), 0);
    EXPECT_NE(Tavix_get("f2", "HIDE"), 0);
    EXPECT_EQ(Tavix_get("usnavy1", "SELECT"), 0);
    EXPECT_EQ(Tavix_get("type1", "SELECT"), 0);
    for (const char* id : {"type1", "min1", "sec1", "result1"}) EXPECT_EQ(Tavix_get(id, "READONLY"), 1) << id;
    for (const char* id : {"day1", "month1", "year1", "hour1"}) EXPECT_EQ(Tavix_get(id, "READONLY"), 0) << id;
}

TEST_F(ConverterTest, ModifiedJulianDateOfADateAndHour) {
    typeInto("day1", "1");
    typeInto("month1", "1");
    typeInto("year1", "2000");
    typeInto("hour1", "12");
    clickWidget("convert1");
    EXPECT_EQ(text("result1"), "51544.5");
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ConverterTest, TheCheckBoxSwitchesTheNavyFieldsAndTheRoutine) {
    clickWidget("usnavy1");
    for (const char* id : {"type1", "min1", "sec1"}) EXPECT_EQ(Tavix_get(id, "READONLY"), 0) << id;
    typeInto("day1", "24");
    typeInto("month1", "5");
    typeInto("year1", "2012");
    typeInto("hour1", "18");
    typeInto("min1", "30");
    typeInto("sec1", "15");
    headless::clear_debug_lines();
    clickWidget("convert1");
    EXPECT_EQ(text("result1"), "  2456072.271010");
    // The routine's diagnostic line reaches the debugger's output.
    EXPECT_NE(headless::debug_text().find("Here : 2.456072271e+11\n"), std::string::npos) << headless::debug_text();

    headless::clear_debug_lines();
    clickWidget("usnavy1");
    for (const char* id : {"type1", "min1", "sec1"}) EXPECT_EQ(Tavix_get(id, "READONLY"), 1) << id;
    EXPECT_NE(headless::debug_text().find("Here2\n"), std::string::npos);
    EXPECT_EQ(text("min1"), "30");
}

TEST_F(ConverterTest, RefusedConversionsShowTheirBoxAndKeepTheResult) {
    typeInto("year1", "2000");
    typeInto("month1", "1");
    typeInto("day1", "1");
    typeInto("hour1", "0");
    clickWidget("convert1");
    ASSERT_EQ(text("result1"), "51544");

    typeInto("year1", "1582");
    typeInto("month1", "10");
    typeInto("day1", "10");
    clickWidget("convert1");
    typeInto("year1", "0.5");
    clickWidget("convert1");
    typeInto("year1", "abc");
    clickWidget("convert1");

    const std::vector<std::string> want = {"Error 5/10/1582 to 14/10/1582", "There is no year 0 !",
                                           "There is no year 0 !"};
    EXPECT_EQ(boxes_, want);
    for (const auto& c : captions_) EXPECT_EQ(c, "* Error *");
    EXPECT_EQ(text("result1"), "51544");
    EXPECT_EQ(tavix_stack.size(), 1);
}

TEST_F(ConverterTest, NavyRoutineConvertsTheGapOnlyBeforeChrist) {
    clickWidget("usnavy1");
    typeInto("year1", "1582");
    typeInto("month1", "10");
    typeInto("day1", "10");
    typeInto("hour1", "12");
    typeInto("min1", "0");
    typeInto("sec1", "0");
    clickWidget("convert1");
    EXPECT_EQ(boxes_.size(), 1u);
    // BC: the second radio row.
    clickAt(int_from_double(Tavix_get("type1", "XPOS") + 10),
            int_from_double(Tavix_get("type1", "YPOS") + Tavix_get("type1", "HEIGHT") * 3 / 4));
    ASSERT_EQ(Tavix_get("type1", "SELECT"), 1);
    clickWidget("convert1");
    EXPECT_EQ(boxes_.size(), 1u);
    // 10 October 1582 BC (the astronomical year -1581), Julian calendar, noon.
    EXPECT_EQ(text("result1"), "  1143880.000000");
}

TEST_F(ConverterTest, SecondPageReadsAValueBack) {
    showPage(1);
    EXPECT_NE(Tavix_get("f1", "HIDE"), 0);
    EXPECT_EQ(Tavix_get("f2", "HIDE"), 0);
    typeInto("value", "51544");
    clickWidget("convert2");
    const std::pair<const char*, const char*> want[] = {{"day2", "01"}, {"month2", "01"}, {"year2", "2000"},
                                                        {"hour2", "00"}, {"min2", "N/A"}, {"sec2", "N/A"}};
    for (const auto& [id, w] : want) EXPECT_EQ(text(id), w) << id;
    EXPECT_EQ(Tavix_get("type2", "SELECT"), 0);

    clickWidget("usnavy2");
    typeInto("value", "2451545.0034722");
    clickWidget("convert2");
    const std::pair<const char*, const char*> navy[] = {{"day2", "01"}, {"month2", "01"}, {"year2", "2000"},
                                                        {"hour2", "12"}, {"min2", "05"},  {"sec2", "00"}};
    for (const auto& [id, w] : navy) EXPECT_EQ(text(id), w) << id;
    EXPECT_TRUE(boxes_.empty());
}

// The Modified Julian Date routine counts years astronomically; the page shows
// them without a year 0, as the Julian Date routine does.
TEST_F(ConverterTest, SecondPageShowsYearsBeforeChristWithoutAYearZero) {
    showPage(1);
    struct Case {
        int astronomicalYear;
        const char* year;
        int bc;
    };
    const Case cases[] = {{0, "1", 1}, {-1, "2", 1}, {1, "1", 0}, {-4712, "4713", 1}};
    for (const Case& c : cases) {
        typeInto("value", string_from_double(dateToMjd(1, 1, c.astronomicalYear, 0)));
        clickWidget("convert2");
        EXPECT_EQ(text("year2"), c.year) << c.astronomicalYear;
        EXPECT_EQ(Tavix_get("type2", "SELECT"), c.bc) << c.astronomicalYear;
        EXPECT_EQ(text("day2"), "01") << c.astronomicalYear;
        EXPECT_EQ(text("month2"), "01") << c.astronomicalYear;
    }
}

// What a user does with the answer: click the result field (which selects it
// all), copy it, paste it into the second page's value field and convert it
// back. Both routines give the date that went in; the Julian Date's leading
// blanks stay behind the number filter.
TEST_F(ConverterTest, ACopiedResultPastedIntoTheValueConvertsBack) {
    for (const bool navy : {false, true}) {
        showPage(0);
        if (navy) clickWidget("usnavy1");
        typeInto("day1", "24");
        typeInto("month1", "2");
        typeInto("year1", "1999");
        typeInto("hour1", "18");
        if (navy) {
            typeInto("min1", "30");
            typeInto("sec1", "15");
        }
        clickWidget("convert1");
        clickWidget("result1");
        ASSERT_EQ(Tavix_get_Str("", "FOCUS"), "result1");
        ctrlWith(kKeyC);
        const std::string result = text("result1");
        EXPECT_EQ(clipboard_text(), result) << navy;
        EXPECT_EQ(result.front() == ' ', navy) << "the Julian Date is written 16 wide: '" << result << "'";

        showPage(1);
        if (navy) clickWidget("usnavy2");
        clickWidget("value");
        ctrlWith(kKeyV);
        EXPECT_EQ(text("value"), result.substr(result.find_first_not_of(' '))) << navy;
        clickWidget("convert2");
        const std::pair<const char*, const char*> want[] = {
            {"day2", "24"},  {"month2", "02"}, {"year2", "1999"}, {"hour2", "18"},
            {"min2", navy ? "30" : "N/A"}, {"sec2", navy ? "15" : "N/A"}};
        for (const auto& [id, w] : want) EXPECT_EQ(text(id), w) << id << " " << navy;
        EXPECT_EQ(Tavix_get("type2", "SELECT"), 0) << navy;
    }
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ConverterTest, AnEmptyValueIsRefused) {
    showPage(1);
    clickWidget("convert2");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0], "No date value entered");
    EXPECT_EQ(text("day2"), "");
}

// Keys typed after the page with the focused field was hidden do not land in
// that field when its page comes back.
TEST_F(ConverterTest, TypingAfterAPageSwitchLeavesTheHiddenFieldAlone) {
    clickWidget("day1");
    ASSERT_EQ(Tavix_get_Str("", "FOCUS"), "day1");
    showPage(1);
    type("77");
    showPage(0);
    turns(4);
    EXPECT_EQ(text("day1"), "05");
}

TEST_F(ConverterTest, HostileInputNeverCrashes) {
    const char* values[] = {"abc", "1e999", "-1e999", "3e9", "-3e9", "99999999999999999999"};
    for (const char* v : values) {
        typeInto("year1", v);
        typeInto("month1", "13");
        typeInto("day1", "45");
        typeInto("hour1", v);
        clickWidget("convert1");
    }
    clickWidget("usnavy1");
    for (const char* v : values) {
        typeInto("year1", v);
        typeInto("sec1", v);
        clickWidget("convert1");
    }
    showPage(1);
    for (int navy = 0; navy < 2; ++navy) {
        for (const char* v : values) {
            typeInto("value", v);
            clickWidget("convert2");
        }
        clickWidget("usnavy2");
    }
    typeInto("value", std::string(2000, '7'));
    clickWidget("convert2");
    EXPECT_EQ(tavix_stack.size(), 1);

    // Every field holds a text the program could have written: digits, a
    // point, an exponent, a sign, blanks of the fixed-width value or "N/A".
    for (const char* id : {"day1", "month1", "year1", "hour1", "min1", "sec1", "result1", "value", "day2", "month2",
                           "year2", "hour2", "min2", "sec2"}) {
        const std::string t = text(id);
        EXPECT_TRUE(t == "N/A" || t.find_first_not_of("0123456789.e- ") == std::string::npos) << id << ": " << t;
        EXPECT_LE(t.size(), 2000u) << id;
    }
    // And a plain conversion afterwards is right in both directions (both
    // check boxes were clicked an odd number of times: the first is checked).
    // The long value is selected whole with Home and Shift+End, then replaced.
    clickWidget("value");
    headless::press_key(kKeyHome);
    headless::set_key(kKeyLeftShift, true);
    headless::press_key(kKeyEnd);
    headless::set_key(kKeyLeftShift, false);
    type("51544.5");
    clickWidget("convert2");
    const std::pair<const char*, const char*> want[] = {{"day2", "01"}, {"month2", "01"}, {"year2", "2000"},
                                                        {"hour2", "12"}, {"min2", "N/A"}, {"sec2", "N/A"}};
    for (const auto& [id, w] : want) EXPECT_EQ(text(id), w) << id;
    showPage(0);
    clickWidget("usnavy1");
    typeInto("year1", "2000");
    typeInto("month1", "1");
    typeInto("day1", "1");
    typeInto("hour1", "12");
    clickWidget("convert1");
    EXPECT_EQ(text("result1"), "51544.5");
}

// Bytes typed while a message box is open were meant for the box, which takes
// none: they do not land in the field that has the focus once it closes.
TEST_F(ConverterTest, TypingUnderAMessageBoxLandsNowhere) {
    typeInto("year1", "0");
    headless::set_frame_hook([this](int) {
        if (tavix_stack.size() >= 2 && boxPhase_ == 0) headless::type_text("1999");
        closeMessageBox();
    });
    clickWidget("convert1");
    turns(6);
    ASSERT_EQ(boxes_, std::vector<std::string>{"There is no year 0 !"});
    EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "year1");
    EXPECT_EQ(text("year1"), "0");
    type("5");  // the field still takes what is typed for it
    EXPECT_EQ(text("year1"), "05");
}

// Clicks reported by the last show, set directly: only the first of the
// check box, "convert1" and "convert2" is acted on in a turn.
TEST_F(ConverterTest, OneClickATurnInItsOrder) {
    Tavix_set("year1", "TEXT", "2000");
    Tavix_set("month1", "TEXT", "1");
    Tavix_set("day1", "TEXT", "1");
    Tavix_set("hour1", "TEXT", "0");
    Tavix_set("value", "TEXT", " ");
    Tavix_set("usnavy1", "SELECT", "1");
    Tavix_set("usnavy1", "CLICKED", "1");
    Tavix_set("convert1", "CLICKED", "1");
    Tavix_set("convert2", "CLICKED", "1");
    handleConverterClicks();
    EXPECT_EQ(Tavix_get("type1", "READONLY"), 0);
    EXPECT_EQ(text("result1"), "") << "the conversion's click is not seen in the check box's turn";
    EXPECT_EQ(text("day2"), "");

    // The Modified Julian Date routine takes the year as typed, whatever AD/BC says.
    Tavix_set("usnavy1", "SELECT", "0");
    Tavix_set("usnavy1", "CLICKED", "0");
    Tavix_set("type1", "SELECT", "1");
    Tavix_set("convert1", "CLICKED", "1");
    Tavix_set("convert2", "CLICKED", "1");
    handleConverterClicks();
    EXPECT_EQ(text("result1"), "51544");
    EXPECT_EQ(text("day2"), "");

    // A value of blanks is not empty: it converts as 0.
    Tavix_set("convert1", "CLICKED", "0");
    Tavix_set("convert2", "CLICKED", "1");
    handleConverterClicks();
    const std::pair<const char*, const char*> want[] = {{"day2", "17"}, {"month2", "11"}, {"year2", "1858"},
                                                        {"hour2", "00"}, {"min2", "N/A"}, {"sec2", "N/A"}};
    for (const auto& [id, w] : want) EXPECT_EQ(text(id), w) << id;
    EXPECT_TRUE(boxes_.empty());
}

TEST(TwoDigits, TheLastTwoCharactersOfZeroZeroAndTheNumber) {
    const std::pair<int, const char*> cases[] = {{5, "05"}, {0, "00"}, {24, "24"}, {124, "24"}, {-5, "-5"}, {-123, "23"}};
    for (const auto& [n, want] : cases) EXPECT_EQ(twoDigits(n), want) << n;
}

class ConverterStartTest : public TavixTest {};

// Runs of delimiters count as one and pieces past the second are not looked at.
TEST_F(ConverterStartTest, LooseTimeTextsStillStart) {
    for (const char* time : {"2026-03-05  07:04:09", "2026--03-05 07:04:09 CET", " 2026-03-05 07:04:09"}) {
        SCOPED_TRACE(time);
        tavix_test_reset();
        headless::set_time(time);
        ASSERT_TRUE(startConverter());
        EXPECT_EQ(list_size(tavix_stack), 1);
        const std::pair<const char*, const char*> fields[] = {{"day1", "05"},  {"month1", "03"}, {"year1", "2026"},
                                                              {"hour1", "07"}, {"min1", "04"},   {"sec1", "09"}};
        for (const auto& [id, want] : fields) EXPECT_EQ(Tavix_get_Str(id, "TEXT"), want) << id;
    }
}

TEST_F(ConverterStartTest, StartUpErrorsEndTheProgramWithAFailureCode) {
    struct Case {
        const char* time;
        const char* message;
    };
    const Case cases[] = {{"", "Can't get current date and time"},
                          {"2026-03-05", "Can't get current date and time"},
                          {"2026-03-05 07:04", "Date/Time split is invalid"},
                          {"2026-03 07:04:09", "Date/Time split is invalid"}};
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                headless::set_time(c.time);
                std::string seen;
                int phase = 0;
                headless::set_frame_hook([&](int) {
                    if (tavix_stack.empty()) return;
                    seen = Tavix_get_Str("tx_text", "TEXT");
                    headless::mouse(int_from_double(Tavix_get("bt_yes", "XPOS") + 10),
                                    int_from_double(Tavix_get("bt_yes", "YPOS") + 10), phase++ == 0);
                });
                mainProgram();
                if (seen == c.message) end_program();
                std::_Exit(100);
            },
            ::testing::ExitedWithCode(1), "")
            << c.time;
    }
}

// The program's own main loop, from its start to ESC: mainProgram builds the
// converter from the clock (1 January 2000, 12 o'clock), a click on the convert
// button shows 51544.5, and ESC ends the program with code 0.
TEST_F(ConverterStartTest, MainLoopRunsFromStartToEscape) {
    EXPECT_EXIT(
        {
            headless::set_time("2000-01-01 12:00:00");
            headless::set_frame_limit(300);  // a loop that never ends fails with code 3
            headless::set_frame_hook([](int frame) {
                if (tavix_stack.empty()) return;
                const int x = int_from_double(Tavix_get("convert1", "XPOS") + 20);
                const int y = int_from_double(Tavix_get("convert1", "YPOS") + 5);
                if (frame == 3 || frame == 4) headless::mouse(x, y, frame == 3);
                const std::string result = Tavix_get_Str("result1", "TEXT");
                if (frame > 4 && !result.empty()) {
                    std::fprintf(stderr, "result %s\n", result.c_str());
                    headless::set_key(kKeyEscape, true);  // seen at the end of the next frame
                }
            });
            mainProgram();
            std::_Exit(100);  // the loop has no way out but the platform's end
        },
        ::testing::ExitedWithCode(0), "^result 51544\\.5\n$");
}

}  // namespace
