// Item lists: the position rule and the split rule, reading items of a widget,
// and inserting and deleting items with COUNT and SELECT kept in step.
#include <string>
#include <vector>

#include "support/tavix_test.h"
#include "tavix/widgets/widgets.h"

namespace {

class ItemsTest : public TavixTest {
protected:
    static int at(const std::string& id, const char* what) { return int_from_double(Tavix_get(id, what)); }
};

TEST(ItemRules, PositionRuleCountsEveryPieceSplitRuleDropsEmptyOnes) {
    struct Case {
        std::string text;
        int index;
        std::string item;  // by the position rule
    };
    const std::vector<Case> cases = {
        {"a|b|c", 0, "a"}, {"a|b|c", 2, "c"}, {"a|b|c", 3, ""}, {"a|b|c", -1, ""},
        {"", 0, ""},       {"abc", 0, "abc"}, {"abc", 1, ""},   {"a||b", 1, ""},
        {"a||b", 2, "b"},  {"|a", 0, ""},     {"|a", 1, "a"},   {"a|b|", 2, ""},
        {"a|b", 2147483647, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tavix_listitem_Str(c.text, c.index), c.item) << c.text << " [" << c.index << "]";

    const std::vector<std::pair<std::string, int>> counts = {{"", 0}, {"a|b|", 2}, {"|a", 1}, {"a||b", 2}, {"|||", 0}};
    for (const auto& [text, n] : counts) EXPECT_EQ(tavix_itemcount(text), n) << text;
}

TEST_F(ItemsTest, GetItemTextReadsTheWidgetByThePositionRule) {
    headless::clear_debug_lines();
    EXPECT_EQ(Tavix_getitemtext_Str("r", 0), "") << "no dialog open";
    EXPECT_EQ(headless::debug_text(), "Tavix_get: No active dialog!\n");

    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_radio("r", "AD||BC", 0);
    headless::clear_debug_lines();
    EXPECT_EQ(Tavix_getitemtext_Str("r", 0), "AD");
    EXPECT_EQ(Tavix_getitemtext_Str("r", 1), "");
    EXPECT_EQ(Tavix_getitemtext_Str("r", 2), "BC");
    EXPECT_EQ(headless::debug_text(), "");
    EXPECT_EQ(Tavix_getitemtext_Str("nope", 0), "0");
    EXPECT_EQ(headless::debug_text(), "Tavix_get: Widget not found nope\n");
}

// (TEXT, SELECT, operation) -> (TEXT, COUNT, SELECT).
TEST_F(ItemsTest, InsertAndDeleteKeepCountAndSelectionInStep) {
    enum Op { Delete, Insert };
    struct Case {
        std::string text;
        int select;
        Op op;
        int index;
        std::string item;  // inserted
        std::string want_text;
        int want_count;
        int want_select;
    };
    const std::vector<Case> cases = {
        {"a|b|c", 2, Delete, 0, "", "b|c", 2, 1},   // the selection follows its item
        {"a|b|c", 2, Delete, 2, "", "a|b", 2, 1},   // the selected item goes: the one before
        {"a|b|c", 0, Delete, 0, "", "b|c", 2, -1},
        {"a|b|c", 0, Delete, 1, "", "a|c", 2, 0},
        {"a|b|c", 2, Delete, 3, "", "a|b|c", 3, 2},  // at the count: nothing goes
        {"a|b|c", 2, Delete, 5, "", "a|b|c", 3, 2},  // past the count: nothing goes
        {"a|b|c", 2, Delete, -1, "", "", 0, -1},     // negative: every item goes
        {"", 0, Delete, 0, "", "", 0, 0},
        {"a||b|", 0, Delete, 1, "", "a", 1, 0},      // empty pieces are no items
        {"a|b", 1, Insert, 0, "x", "x|a|b", 3, 2},
        {"a|b", 1, Insert, 1, "x", "a|x|b", 3, 2},
        {"a|b", 1, Insert, 2, "x", "a|b|x", 3, 1},   // at the count: appended
        {"a|b", 1, Insert, -1, "x", "a|b|x", 3, 1},
        {"a|b", -1, Insert, 0, "x", "x|a|b", 3, -1},
        {"", -1, Insert, 0, "", "<null>", 1, -1},    // an empty item would be dropped
        {"a||b|", 0, Insert, 1, "x", "a|x|b", 3, 0},
        {"a|b", 2147483647, Insert, 0, "x", "x|a|b", 3, 2147483647},  // saturates
    };
    Tavix_pushdialog(0, 0, 320, 240, 0);
    for (const Case& c : cases) {
        Tavix_radio("w", "", 100);
        Tavix_set("w", "TEXT", c.text);
        Tavix_set("w", "SELECT", std::to_string(c.select));
        if (c.op == Delete) Tavix_deleteitem("w", c.index);
        else Tavix_insertitem("w", c.item, c.index);
        const std::string what = (c.op == Delete ? "delete " : "insert " + c.item + " before ") +
                                 std::to_string(c.index) + " on " + c.text;
        EXPECT_EQ(Tavix_get_Str("w", "TEXT"), c.want_text) << what;
        EXPECT_EQ(at("w", "COUNT"), c.want_count) << what;
        EXPECT_EQ(at("w", "SELECT"), c.want_select) << what;
    }
}

TEST_F(ItemsTest, OperationsRefreshTheDialogsSizes) {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_radio("r", "AD|BC", 100);
    Tavix_insertitem("r", "XX", -1);
    EXPECT_EQ(at("r", "HEIGHT"), 3 * 16) << "the handlers ran once";
    Tavix_deleteitem("r", -1);
    EXPECT_EQ(at("r", "HEIGHT"), 0);
}

// An id that names no widget changes nothing: no widget is created (one of no
// kind would end the program the next time it is handled).
TEST_F(ItemsTest, OperationsOnAMissingWidgetChangeNothing) {
    headless::clear_debug_lines();
    Tavix_insertitem("r", "x", 0);
    Tavix_deleteitem("r", 0);
    EXPECT_EQ(headless::debug_lines().size(), 2u) << "no dialog open";

    Tavix_pushdialog(0, 0, 320, 240, 0);
    Tavix_set("", "TEXT", "Caption");
    Tavix_radio("r", "a|b", 100);
    for (const std::string id : {"nope", ""}) {
        headless::clear_debug_lines();
        Tavix_insertitem(id, "x", 0);
        EXPECT_EQ(headless::debug_text(), "Tavix_get$: Widget not found " + id + "\n");
        headless::clear_debug_lines();
        Tavix_deleteitem(id, 0);
        EXPECT_EQ(headless::debug_text(), "Tavix_get$: Widget not found " + id + "\n");
    }
    EXPECT_EQ(tavix_top().widgets.size(), 1);
    EXPECT_EQ(Tavix_get_Str("", "TEXT"), "Caption");
    EXPECT_EQ(Tavix_get_Str("r", "TEXT"), "a|b");
    frames(2);  // the dialog is still shown and handled
    EXPECT_EQ(at("r", "COUNT"), 2);
}

}  // namespace
