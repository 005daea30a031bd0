// Reading and writing the dialog and its widgets by property name.
#include <gmock/gmock.h>

#include "model_fixture.h"
#include "platform/text.h"
#include "support/numbered.h"

namespace {

// Every property key a widget answers to when read; XPOS and YPOS are among them, but Tavix_set
// refuses both. The defaults test asserts that its table has as many entries, so a new key here
// needs a default there too.
const char* const kWidgetKeys[] = {"CLICKED", "TEXT",  "WIDTH",  "HEIGHT", "SELECT", "COUNT",  "HOVER",
                                   "READONLY", "SELSTART", "SELEND", "HIDE", "TYPE", "FILTER", "TIPTEXT",
                                   "MINVAL", "MAXVAL", "STEP", "SCROLL", "ALIGN", "XPOS", "YPOS"};
// Every key of the dialog itself, addressed with the id ""; MOVING and SCALEING can be read but
// not written.
const char* const kDialogKeys[] = {"FOCUS", "INKEY", "TEXT", "COL_BRIGHT", "COL_NORM", "COL_HOVER_BRIGHT",
                                   "COL_HOVER_NORM", "XPOS", "YPOS", "WIDTH", "HEIGHT", "MOVEABLE",
                                   "SCALEABLE", "MOVING", "SCALEING"};

// One write followed by two reads: the text handed to Tavix_set, the text Tavix_get_Str gives back
// after conversion, and the number Tavix_get gives.
struct SetCase {
    const char* key;
    std::string written;
    std::string read_back;
    double number;  // Tavix_get afterwards
};

// Reads all n keys of one id as text, so a before and after pair shows whether a write touched any
// property besides its own. The id must already exist, or each read would add a not-found line to
// the debug output.
std::vector<std::string> snapshot(const std::string& id_Str, const char* const* keys, int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(Tavix_get_Str(id_Str, keys[i]));
    return v;
}

// Gives every test a top dialog covering the whole 320 x 240 screen; without one, reads only
// report a missing dialog and writes end the program.
class PropertyTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);
        // Drop whatever the push logged, so each test's debug checks see only its own lines.
        headless::clear_debug_lines();
    }
};

TEST_F(PropertyTest, NewWidgetReadsItsDefaults) {
    // Writing to an unknown id creates the widget; an empty TYPE leaves every other property at
    // its starting value.
    Tavix_set("w", "TYPE", "");
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"CLICKED", "0"}, {"TEXT", ""},     {"WIDTH", "0"},     {"HEIGHT", "0"},  {"SELECT", "0"},
        {"COUNT", "0"},   {"HOVER", "0"},   {"READONLY", "0"},  {"SELSTART", "0"}, {"SELEND", "0"},
        {"HIDE", "0"},    {"TYPE", ""},     {"FILTER", ""},     {"TIPTEXT", ""},  {"MINVAL", "0"},
        {"MAXVAL", "1"},  {"STEP", "0.01"}, {"SCROLL", "0"},    {"ALIGN", "-1"},  {"XPOS", "0"},
        {"YPOS", "0"}};
    // Fails if a key is added to kWidgetKeys without a matching default in this table.
    ASSERT_EQ(expected.size(), std::size(kWidgetKeys));
    // Numbers read back as text in their short form: MAXVAL 1 as "1", STEP 0.01 as "0.01".
    for (const auto& [key, value] : expected) EXPECT_EQ(Tavix_get_Str("w", key), value) << key;
    EXPECT_EQ(Tavix_get("w", "MAXVAL"), 1.0);
    EXPECT_EQ(Tavix_get("w", "STEP"), 0.01);
    // Only widgets given a callback receive user verbs such as DESTROY; a new widget has none.
    EXPECT_EQ(tavix_top().widgets[0].callback, nullptr);
    EXPECT_EQ(headless::debug_text(), "");
}

// Every writable widget key with its conversion; each write changes exactly
// its own property.
TEST_F(PropertyTest, WidgetKeysStoreByTheirKind) {
    // Integer fields truncate and saturate: WIDTH "12.7" stores 12, SELEND "99999999999" stops at
    // 2147483647, and text with no leading number stores 0. Leading blanks are skipped and parsing
    // stops at the first character that cannot continue a number, so "  42 items" gives 42. STEP
    // "0.33333333333333" reads back cut to 0.3333333333. TEXT keeps its bytes whole, an embedded
    // NUL included, and its number is its leading number.
    const std::vector<SetCase> cases = {
        {"TEXT", "12 apples \xE4", "12 apples \xE4", 12},
        {"TEXT", std::string("a\0b", 3), std::string("a\0b", 3), 0},
        {"CLICKED", "1", "1", 1},
        {"WIDTH", "12.7", "12", 12},
        {"HEIGHT", "-3", "-3", -3},
        {"SELECT", "12.7", "12", 12},
        {"SELECT", "", "0", 0},
        {"SELECT", "abc", "0", 0},
        {"COUNT", "  42 items", "42", 42},
        {"HOVER", "-1", "-1", -1},
        {"READONLY", "1", "1", 1},
        {"SELSTART", "3", "3", 3},
        {"SELEND", "99999999999", "2147483647", 2147483647.0},
        {"HIDE", "2", "2", 2},
        {"TYPE", "BUTTON", "BUTTON", 0},
        {"FILTER", "*.png;*.jpg", "*.png;*.jpg", 0},
        {"TIPTEXT", "line 1\nline 2", "line 1\nline 2", 0},
        {"MINVAL", "-2.5", "-2.5", -2.5},
        {"MAXVAL", "1e3", "1000", 1000},
        {"MAXVAL", "x", "0", 0},
        {"STEP", "0.33333333333333", "0.3333333333", 0.3333333333},
        {"SCROLL", "7", "7", 7},
        {"ALIGN", "0", "0", 0},
        {"ALIGN", "1", "1", 1},
    };
    const int n = static_cast<int>(std::size(kWidgetKeys));
    int made = 0;
    for (const SetCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- " + c.written);
        // A fresh widget per case keeps earlier writes out of the before snapshot; the size check
        // at the end shows every id was new.
        const std::string id_Str = numbered("w", made++);
        // Create the widget first (third argument 1), so the before snapshot reads an existing
        // record instead of logging not-found lines.
        tavix_index(tavix_top(), id_Str, 1);
        std::vector<std::string> before = snapshot(id_Str, kWidgetKeys, n);

        // A refused write returns 0 as well, so only the debug output tells success from misuse.
        EXPECT_EQ(Tavix_set(id_Str, c.key, c.written), 0);
        EXPECT_EQ(Tavix_get_Str(id_Str, c.key), c.read_back);
        EXPECT_DOUBLE_EQ(Tavix_get(id_Str, c.key), c.number);

        std::vector<std::string> after = snapshot(id_Str, kWidgetKeys, n);
        for (int i = 0; i < n; ++i) {
            // Only the key just written may differ.
            if (!string_eq(kWidgetKeys[i], c.key)) {
                EXPECT_EQ(after[i], before[i]) << kWidgetKeys[i];
            }
        }
    }
    EXPECT_EQ(headless::debug_text(), "");
    // Each case created exactly one widget, and no write created another.
    EXPECT_EQ(tavix_top().widgets.size(), made);
}

TEST_F(PropertyTest, DialogKeysStoreByTheirKind) {
    // COL_HOVER_BRIGHT "1.9" truncates to 1, an empty COL_HOVER_NORM stores 0 and HEIGHT "100px"
    // keeps its leading 100; INKEY and FOCUS stay text whose number is their leading digits, or 0
    // without any.
    const std::vector<SetCase> cases = {
        {"FOCUS", "field1", "field1", 0},
        {"INKEY", "7 \xE4", "7 \xE4", 7},
        {"TEXT", "Caption", "Caption", 0},
        {"COL_BRIGHT", "16777215", "16777215", 16777215},
        {"COL_NORM", "255", "255", 255},
        {"COL_HOVER_BRIGHT", "1.9", "1", 1},
        {"COL_HOVER_NORM", "", "0", 0},
        {"XPOS", "-20", "-20", -20},
        {"YPOS", "30", "30", 30},
        {"WIDTH", "200", "200", 200},
        {"HEIGHT", "100px", "100", 100},
        {"MOVEABLE", "1", "1", 1},
        {"SCALEABLE", "1", "1", 1},
    };
    const int n = static_cast<int>(std::size(kDialogKeys));
    for (const SetCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- " + c.written);
        // The same dialog serves all cases, so each baseline includes the earlier cases' writes.
        std::vector<std::string> before = snapshot("", kDialogKeys, n);
        EXPECT_EQ(Tavix_set("", c.key, c.written), 0);
        EXPECT_EQ(Tavix_get_Str("", c.key), c.read_back);
        EXPECT_DOUBLE_EQ(Tavix_get("", c.key), c.number);
        std::vector<std::string> after = snapshot("", kDialogKeys, n);
        for (int i = 0; i < n; ++i) {
            if (!string_eq(kDialogKeys[i], c.key)) {
                EXPECT_EQ(after[i], before[i]) << kDialogKeys[i];
            }
        }
    }
    // The caption and client size live in the dialog's own widget record.
    EXPECT_EQ(tavix_top().main.text_Str, "Caption");
    EXPECT_EQ(tavix_top().main.width, 200);
    EXPECT_EQ(tavix_top().main.height, 100);
    // Dialog writes create no widgets.
    EXPECT_EQ(tavix_top().widgets.size(), 0);
    EXPECT_EQ(headless::debug_text(), "");
}

TEST_F(PropertyTest, ReadOnlyKeysReadTheFieldAndRefuseWrites) {
    Tavix_set("w", "TYPE", "BUTTON");
    TAVIX_WIDGET& w = tavix_top().widgets[0];
    // Set directly because Tavix_set refuses these keys.
    w.xpos = 17;
    w.ypos = -4;
    tavix_top().moving = 1;
    tavix_top().scaleing = 1;
    // Forget the creation's output so only the four refusals are compared.
    headless::clear_debug_lines();

    Tavix_set("w", "XPOS", "5");
    Tavix_set("w", "YPOS", "5");
    Tavix_set("", "MOVING", "0");
    Tavix_set("", "SCALEING", "0");
    // Widget and dialog refusals use different message forms; both name the key.
    EXPECT_EQ(headless::debug_text(),
              "Tavix_set: Widget property XPOS is unknown\n"
              "Tavix_set: Widget property YPOS is unknown\n"
              "Tavix_set dialog (\"\") property: MOVING is unknown\n"
              "Tavix_set dialog (\"\") property: SCALEING is unknown\n");
    // The refused writes left the directly set values in place.
    EXPECT_EQ(Tavix_get("w", "XPOS"), 17);
    EXPECT_EQ(Tavix_get_Str("w", "YPOS"), "-4");
    EXPECT_EQ(Tavix_get_Str("", "MOVING"), "1");
    EXPECT_EQ(Tavix_get("", "SCALEING"), 1);
}

// Misuse with an open dialog: one line each, a neutral result, no widget made
// by reading.
TEST_F(PropertyTest, MisuseWritesOneLineAndGivesNeutralResults) {
    Tavix_set("btn", "TYPE", "BUTTON");
    headless::clear_debug_lines();
    // run gives its result as text; numeric results go through string_from_double so one table
    // holds both kinds.
    struct Case {
        std::string (*run)();
        std::string result;
        std::string line;
    };
    // Keys match case-sensitively and over their full length, so "text" and "TEXT" with a trailing
    // NUL are unknown; an unknown key read as text gives "0", not "". A missing id is reported and
    // gives "" or 0. TYPE on the dialog cannot be written but reads as "" with no line, and HIDE
    // reads 0 silently.
    const std::vector<Case> cases = {
        {[] { return Tavix_get_Str("btn", "text"); }, "0", "Tavix_get_intern$: Widget property text is unknown\n"},
        {[] { return string_from_double(Tavix_get("btn", "text")); }, "0",
         "Tavix_get_intern$: Widget property text is unknown\n"},
        {[] { return Tavix_get_Str("nope", "TEXT"); }, "", "Tavix_get$: Widget not found nope\n"},
        {[] { return string_from_double(Tavix_get("nope", "CLICKED")); }, "0", "Tavix_get: Widget not found nope\n"},
        {[] { return string_from_double(Tavix_set("btn", "text", "x")); }, "0",
         "Tavix_set: Widget property text is unknown\n"},
        {[] { return string_from_double(Tavix_set("", "TYPE", "x")); }, "0",
         "Tavix_set dialog (\"\") property: TYPE is unknown\n"},
        {[] { return Tavix_get_Str("", "TYPE"); }, "", ""},
        {[] { return string_from_double(Tavix_get("", "HIDE")); }, "0", ""},
        {[] { return Tavix_get_Str("btn", std::string("TEXT\0", 5)); }, "0",
         "Tavix_get_intern$: Widget property " + std::string("TEXT\0", 5) + " is unknown\n"},
    };
    // Clear before each case so its expected line is compared alone.
    for (const Case& c : cases) {
        headless::clear_debug_lines();
        EXPECT_EQ(c.run(), c.result) << c.line;
        EXPECT_EQ(headless::debug_text(), c.line);
    }
    // The reads from "nope" did not create it, and the refused "text" write left TEXT empty.
    EXPECT_EQ(widget_ids(), std::vector<std::string>{"btn"});
    EXPECT_EQ(Tavix_get_Str("btn", "TEXT"), "");
}

TEST_F(PropertyTest, SetOnAnUnknownIdCreatesAnEmptyKindWidget) {
    Tavix_set("a", "TYPE", "BUTTON");
    // Any write to an unknown id creates the widget, even when its key is then refused: "phantom"
    // exists although "bogus" is reported.
    Tavix_set("ghost", "HIDE", "1");
    Tavix_set("phantom", "bogus", "1");
    EXPECT_EQ(headless::debug_text(), "Tavix_set: Widget property bogus is unknown\n");
    // New widgets join the draw order in creation order.
    EXPECT_EQ(order_ids(), (std::vector<std::string>{"a", "ghost", "phantom"}));
    EXPECT_EQ(Tavix_get_Str("ghost", "TYPE"), "");
    EXPECT_EQ(Tavix_get("ghost", "HIDE"), 1);
    EXPECT_EQ(Tavix_get_Str("phantom", "TYPE"), "");
}

// Tavix_get of a text field parses its leading number: blanks skipped, sign and exponent accepted,
// so "  -1.5e2x" gives -150; no number gives 0.
TEST_F(PropertyTest, GetReadsTheLeadingNumberOfTexts) {
    Tavix_set("w", "TEXT", "42 apples");
    EXPECT_EQ(Tavix_get("w", "TEXT"), 42);
    Tavix_set("w", "TEXT", "  -1.5e2x");
    EXPECT_EQ(Tavix_get("w", "TEXT"), -150);
    Tavix_set("w", "TEXT", "apples");
    EXPECT_EQ(Tavix_get("w", "TEXT"), 0);
    Tavix_set("w", "TYPE", "BUTTON");
    EXPECT_EQ(Tavix_get("w", "TYPE"), 0);
    Tavix_set("", "FOCUS", "12abc");
    EXPECT_EQ(Tavix_get("", "FOCUS"), 12);
    EXPECT_EQ(headless::debug_text(), "");
}

// Without the fixture no dialog exists: reads report it and give "" or 0, while writing MOVING to
// the dialog is refused as an unknown key instead of failing on the empty stack.
TEST(PropertyNoDialog, ReadsReportAndGiveNeutralResults) {
    headless::reset();
    tavix_stack.reset_size(0);
    EXPECT_EQ(Tavix_get_Str("w", "TEXT"), "");
    EXPECT_EQ(Tavix_get_Str("", "TEXT"), "");
    EXPECT_EQ(Tavix_get("w", "TEXT"), 0);
    EXPECT_EQ(Tavix_get("", "WIDTH"), 0);
    EXPECT_EQ(Tavix_set("", "MOVING", "1"), 0);
    EXPECT_EQ(headless::debug_text(),
              "Tavix_get$: No active dialog!\n"
              "Tavix_get$: No active dialog!\n"
              "Tavix_get: No active dialog!\n"
              "Tavix_get: No active dialog!\n"
              "Tavix_set dialog (\"\") property: MOVING is unknown\n");
    // None of the calls pushed a dialog.
    EXPECT_TRUE(tavix_stack.empty());
}

// Writing with no dialog open addresses position -1 of the empty stack: the
// fatal list check ends the program with code 9.
TEST(PropertyNoDialogDeathTest, SetEndsTheProgramThroughTheListCheck) {
    // With the threadsafe style the child process re-runs this test from the start before running
    // the statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each body resets the platform and the stack itself, because it runs in the child process.
    auto set_widget = [] {
        headless::reset();
        tavix_stack.reset_size(0);
        Tavix_set("w", "TEXT", "x");
    };
    auto set_caption = [] {
        headless::reset();
        tavix_stack.reset_size(0);
        Tavix_set("", "TEXT", "x");
    };
    // The pattern matches the list check's message: a list of size 0 accessed at -1.
    EXPECT_EXIT(set_widget(), ::testing::ExitedWithCode(9), "bounds: \\[   0\\]\naccess: \\[  -1\\]");
    EXPECT_EXIT(set_caption(), ::testing::ExitedWithCode(9), "bounds: \\[   0\\]\naccess: \\[  -1\\]");
}

}  // namespace
