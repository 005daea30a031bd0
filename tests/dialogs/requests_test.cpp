// Requests served end to end: a click in the application's dialog posts the
// request, the show runs the modal dialog (scripted through the frame hook)
// and writes its result back into the asking widget.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dialogs/dialog_script.h"
#include "support/current_folder.h"
#include "support/platform_facts.h"
#include "support/tavix_test.h"
#include "tavix/dialogs/dialogs.h"
#include "tavix/widgets/widgets.h"

namespace {

class Requests : public TavixTest {
protected:
    void SetUp() override {
        TavixTest::SetUp();
        Tavix_pushdialog(0, 0, 320, 240, 0);
        Tavix_button("col", "SPR_C255", 0, 0);
        Tavix_button("nocol", "SPR_C", 0, 0);
        Tavix_spacer(10000, 0);
        Tavix_singletext("single", "abc", 100);
        Tavix_numbertext("number", "12", 60);
        Tavix_text("multi", "x", 100, 40);
        Tavix_spacer(10000, 0);
        Tavix_file("ff", "", "*.txt", 200, 0);
        frames(2);
    }
};

TEST_F(Requests, ColourButtonTakesThePickersColourAfterOkAndCancel) {
    {
        DialogScript s;
        s.click("bt_cancel");
        s.install();
        click_widget("col");
        EXPECT_TRUE(s.finished());
        EXPECT_EQ(Tavix_get_Str("col", "TEXT"), "SPR_C255");
        EXPECT_EQ(Tavix_get("col", "CLICKED"), 1);  // after Cancel too
    }
    {
        DialogScript s;
        s.drag("sl_H", 0.5, -0.2).click("bt_ok");
        s.install();
        click_widget("col");
        EXPECT_EQ(Tavix_get_Str("col", "TEXT"), "SPR_C0");
        EXPECT_EQ(Tavix_get("col", "CLICKED"), 1);
    }
    {
        // No number after the prefix: the picker opens with 0.
        DialogScript s;
        std::string start;
        s.then([&] { start = Tavix_get_Str("bt_col", "TEXT"); }).click("bt_ok");
        s.install();
        click_widget("nocol");
        EXPECT_EQ(start, "SPR_C0");
        EXPECT_EQ(Tavix_get_Str("nocol", "TEXT"), "SPR_C0");
    }
    EXPECT_EQ(list_size(tavix_stack), 1);
}

TEST_F(Requests, TextFieldsOpenTheInputDialogForTheirKind) {
    TAVIX_AUTO_INPUT_DLG = 1;
    struct Case {
        const char* id;
        const char* kind;   // of the dialog's own field
        bool letters;       // the letter pages, not the numeric pad
        const char* keys;
        const char* result;
    };
    for (const Case& c : {Case{"single", "SINGLETEXT", true, "xy", "xy"}, Case{"number", "NUMBERTEXT", false, "7", "7"},
                          Case{"multi", "TEXT", true, "z", "z"}}) {
        SCOPED_TRACE(c.id);
        DialogScript s;
        std::string kind;
        bool letters = false;
        unsigned beside = 1;
        s.then([&] {
             kind = Tavix_get_Str("tx_text", "TYPE");
             letters = DialogScript::top_has("bq");
         })
            .wait(1)
            .then([&] { beside = headless::presented_pixel(5, 120); })
            .keys(c.keys)
            .click("btOK");
        s.install();
        click_widget(c.id);

        EXPECT_TRUE(s.finished());
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(letters, c.letters);
        EXPECT_EQ(beside, 0u);  // the input dialog shows only itself
        EXPECT_EQ(Tavix_get_Str(c.id, "TEXT"), c.result);
        EXPECT_EQ(Tavix_get_Str("", "FOCUS"), "");  // the click gave the focus back
        EXPECT_EQ(TAVIX_IN_INPUT_DLG, 0);
        EXPECT_EQ(gTavixMinControlDimension, 16);
    }
}

TEST_F(Requests, FileFieldTakesTheChosenPathAndKeepsItOnCancel) {
    const KeptCurrentFolder kept;
    const std::string dir = platform_facts::make_temp_dir("corvane_request_");
    ASSERT_FALSE(dir.empty());
    // By the system's path: a narrow name would be read in the code page (UTF-8).
    std::ofstream(platform_facts::native_path(dir + "/notes.txt")) << "n";
    std::ofstream(platform_facts::native_path(dir + "/readme.md")) << "r";
    ASSERT_EQ(set_current_dir(dir), 1);
    const std::string root = current_dir();

    DialogScript s;
    std::string listed;
    s.then([&] { listed = Tavix_get_Str("ls_file", "TEXT"); }).click_row("ls_file", 0).click("bt_ok");
    s.install();
    click_widget("ff");
    EXPECT_EQ(listed, "notes.txt");  // the field's pattern
    EXPECT_EQ(Tavix_get_Str("ff", "TEXT"), root + "notes.txt");

    DialogScript t;
    t.click("bt_cancel");
    t.install();
    click_widget("ff");
    EXPECT_TRUE(t.finished());
    EXPECT_EQ(Tavix_get_Str("ff", "TEXT"), root + "notes.txt");
    EXPECT_EQ(current_dir(), root);

    kept.restore();
    std::filesystem::remove_all(platform_facts::native_path(dir));
}

}  // namespace
