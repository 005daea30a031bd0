// Finding and creating widgets by id: byte order, draw order and its indexes,
// value semantics of records and stability of held records.
#include <algorithm>
#include <random>

#include "model_fixture.h"
#include "platform/text.h"

namespace {

class LookupTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);
    }
    TAVIX_DIALOG& dlg() { return tavix_top(); }

    // Sorted ids, one draw-order entry per widget, each naming its widget.
    void expect_consistent() {
        TAVIX_DIALOG& d = dlg();
        ASSERT_EQ(d.order.size(), d.widgets.size());
        for (int i = 1; i < d.widgets.size(); ++i)
            ASSERT_LT(d.widgets[i - 1].id_Str, d.widgets[i].id_Str);  // char_traits<char> compares unsigned
        for (const TAVIX_ORDER& e : d.order) ASSERT_EQ(d.widgets[e.index].id_Str, e.id_Str);
    }
};

TEST_F(LookupTest, EmptyDialog) {
    EXPECT_EQ(tavix_index(dlg(), "a", 0), -1);
    EXPECT_EQ(tavix_index(dlg(), "", 0), -1);
    EXPECT_EQ(dlg().widgets.size(), 0);
    EXPECT_EQ(dlg().order.size(), 0);
    EXPECT_EQ(tavix_index(dlg(), "a", 1), 0);
    ASSERT_EQ(dlg().order.size(), 1);
    EXPECT_EQ(dlg().order[0].index, 0);
    EXPECT_EQ(headless::debug_text(), "");
}

TEST_F(LookupTest, CreationKeepsDrawOrderAndIndexes) {
    EXPECT_EQ(tavix_index(dlg(), "b", 1), 0);
    EXPECT_EQ(tavix_index(dlg(), "a", 1), 0);
    EXPECT_EQ(tavix_index(dlg(), "c", 1), 2);
    EXPECT_EQ(widget_ids(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(order_ids(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(dlg().order[0].index, 1);
    EXPECT_EQ(dlg().order[1].index, 0);
    EXPECT_EQ(dlg().order[2].index, 2);

    // Existing id: found, nothing added, nothing renumbered.
    EXPECT_EQ(tavix_index(dlg(), "b", 1), 1);
    EXPECT_EQ(order_ids(), (std::vector<std::string>{"b", "a", "c"}));
    // An id between two others: not found, nothing changes.
    EXPECT_EQ(tavix_index(dlg(), "bb", 0), -1);
    EXPECT_EQ(dlg().widgets.size(), 3);

    // A smallest id moves every widget up and every earlier index with it.
    EXPECT_EQ(tavix_index(dlg(), "", 1), 0);
    EXPECT_EQ(order_ids(), (std::vector<std::string>{"b", "a", "c", ""}));
    EXPECT_EQ(dlg().order[0].index, 2);
    EXPECT_EQ(dlg().order[1].index, 1);
    EXPECT_EQ(dlg().order[2].index, 3);
    EXPECT_EQ(dlg().order[3].index, 0);
    expect_consistent();
}

// Ids compare on every byte as unsigned values: case, Latin-1 and zero bytes
// make distinct ids, each found again.
TEST_F(LookupTest, IdsSortByUnsignedBytes) {
    const std::vector<std::string> ids = {
        "a", "B", "ab", "\xE4", "z", "A", "", std::string("a\0b", 3), std::string("a\0a", 3),
        std::string("\0", 1), "a\x7F", "a\x80", "\xFF"};
    for (const std::string& id : ids) tavix_index(dlg(), id, 1);
    const std::vector<std::string> sorted = {"", std::string("\0", 1), "A", "B", "a", std::string("a\0a", 3),
                                             std::string("a\0b", 3), "ab", "a\x7F", "a\x80", "z", "\xE4", "\xFF"};
    EXPECT_EQ(widget_ids(), sorted);
    EXPECT_EQ(order_ids(), ids);
    for (int i = 0; i < static_cast<int>(sorted.size()); ++i) EXPECT_EQ(tavix_index(dlg(), sorted[i], 0), i);
    EXPECT_EQ(tavix_index(dlg(), std::string("a\0c", 3), 0), -1);
    EXPECT_EQ(tavix_index(dlg(), std::string("a\0", 2), 0), -1);

    // Through the property operations too: "a\0b" is its own widget.
    Tavix_set(std::string("a\0b", 3), "TEXT", "zero");
    EXPECT_EQ(Tavix_get_Str("a", "TEXT"), "");
    EXPECT_EQ(Tavix_get_Str(std::string("a\0b", 3), "TEXT"), "zero");
    expect_consistent();
}

// Many creations in shuffled order, checked after each one; lookups of every
// id, present or not, agree with a plain search.
TEST_F(LookupTest, RandomCreationsKeepTheInvariants) {
    std::mt19937 rng(4711);
    std::vector<std::string> made;
    for (int n = 0; n < 300; ++n) {
        std::string id;
        int len = static_cast<int>(rng() % 4);
        for (int k = 0; k < len; ++k) id += static_cast<char>("\0aAz\xE4\xFF"[rng() % 6]);
        bool is_new = std::find(made.begin(), made.end(), id) == made.end();
        int before = dlg().widgets.size();
        int at = tavix_index(dlg(), id, 1);
        ASSERT_GE(at, 0);
        ASSERT_EQ(dlg().widgets[at].id_Str, id);
        ASSERT_EQ(dlg().widgets.size(), before + (is_new ? 1 : 0));
        if (is_new) made.push_back(id);
        expect_consistent();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(order_ids(), made);
    std::sort(made.begin(), made.end());
    EXPECT_EQ(widget_ids(), made);
}

TEST_F(LookupTest, AssignedDialogSharesNothingWithItsSource) {
    Tavix_set("w", "TEXT", "source");
    Tavix_automate("w", "TEXT", "v", "TEXT");
    TAVIX_DIALOG copy = dlg();
    copy.widgets[0].text_Str = "copy";
    tavix_index(copy, "a", 1);
    copy.autos[0].idto_Str = "x";
    copy.main.text_Str = "caption";

    EXPECT_EQ(Tavix_get_Str("w", "TEXT"), "source");
    EXPECT_EQ(widget_ids(), std::vector<std::string>{"w"});
    EXPECT_EQ(order_ids(), std::vector<std::string>{"w"});
    EXPECT_EQ(dlg().autos[0].idto_Str, "v");
    EXPECT_EQ(dlg().main.text_Str, "");

    // And the other way round: assigning over a dialog replaces every list.
    dlg() = copy;
    EXPECT_EQ(order_ids(), (std::vector<std::string>{"w", "a"}));
    EXPECT_EQ(Tavix_get_Str("w", "TEXT"), "copy");
    copy.widgets[1].text_Str = "later";
    EXPECT_EQ(Tavix_get_Str("w", "TEXT"), "copy");
}

// A handler holds its widget while the same call creates widgets that sort
// before it and pushes a dialog: the held record stays the same widget (run
// under the sanitizer preset to see that nothing dangles).
TEST_F(LookupTest, HeldRecordsSurviveCreationsAndPushes) {
    TAVIX_DIALOG& held_dialog = dlg();
    TAVIX_WIDGET& held = held_dialog.widgets[tavix_index(held_dialog, "zzz", 1)];
    held.text_Str = "kept";
    for (int i = 0; i < 100; ++i) Tavix_set("id" + string_from_int(100 + i), "TYPE", "BUTTON");
    EXPECT_EQ(held.id_Str, "zzz");
    EXPECT_EQ(held.text_Str, "kept");
    EXPECT_EQ(tavix_index(held_dialog, "zzz", 0), 100);

    for (int i = 0; i < 20; ++i) Tavix_pushdialog(0, 0, 100, 100, 0);
    Tavix_set("other", "TEXT", "in a modal dialog");
    held.text_Str = "written while covered";
    for (int i = 0; i < 20; ++i) Tavix_popdialog();

    ASSERT_EQ(tavix_stack.size(), 1);
    EXPECT_EQ(&tavix_top(), &held_dialog);
    EXPECT_EQ(Tavix_get_Str("zzz", "TEXT"), "written while covered");
    Tavix_set("zzz", "TEXT", "through the name");
    EXPECT_EQ(held.text_Str, "through the name");
    expect_consistent();
}

}  // namespace
