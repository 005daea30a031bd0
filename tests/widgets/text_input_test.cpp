// Editing text fields from the keyboard and the mouse on the headless backend:
// scripted typing and keys, the number filter, read-only fields, injected text,
// the key repeat on the virtual clock, mouse selection, focus by click, the
// automatic input request and keeping the caret in view.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tavix/frame/registry.h"
#include "tavix/model/runtime.h"
#include "text_test_support.h"
#include "support/numbered.h"

namespace {

// One step of a script: typed bytes, keys held together for one frame, text
// injected through the dialog's INKEY, UTF-8 text put on the system clipboard
// before the keys go down.
struct Step {
    std::string typed;
    std::vector<int> keys;
    std::string inkey;
    std::string clipboard;
};

struct EditCase {
    const char* name;
    const char* kind;
    std::string start;
    int selstart, selend;
    std::vector<Step> steps;
    std::string want;
    int want_selstart, want_selend;
    int readonly = 0;
};

std::ostream& operator<<(std::ostream& os, const EditCase& c) { return os << c.name; }

Step typed(const std::string& t) { return {t, {}, {}, {}}; }
Step keys(std::vector<int> k) { return {"", std::move(k), {}, {}}; }
Step inkey(const std::string& t) { return {"", {}, t, {}}; }
Step paste(const std::string& utf8) { return {"", {kKeyLeftCtrl, kKeyV}, "", utf8}; }

const std::vector<EditCase> kEditCases = {
    {"TypeIntoEmpty", "TEXT", "", 0, 0, {typed("abc")}, "abc", 3, 3},
    {"TypeReplacesWholeSelection", "NUMBERTEXT", "2012", 0, 4, {typed("1")}, "1", 1, 1},
    {"TypeInMiddle", "SINGLETEXT", "hello", 2, 2, {typed("XY")}, "heXYllo", 4, 4},
    {"BackspaceKey", "TEXT", "hello", 3, 3, {keys({kKeyBackspace})}, "helo", 2, 2},
    {"BackspaceTypedByte", "TEXT", "hello", 3, 3, {typed("\x08")}, "helo", 2, 2},
    {"BackspaceKeyWithItsByteDeletesOnce", "TEXT", "hello", 3, 3, {{"\x08", {kKeyBackspace}, "", ""}}, "helo", 2, 2},
    {"BackspaceAtStart", "TEXT", "hello", 0, 0, {keys({kKeyBackspace})}, "hello", 0, 0},
    {"Delete", "TEXT", "hello", 1, 1, {keys({kKeyDelete})}, "hllo", 1, 1},
    {"DeleteAtEnd", "TEXT", "hello", 5, 5, {keys({kKeyDelete})}, "hello", 5, 5},
    {"DeleteRemovesSelection", "TEXT", "hello", 1, 4, {keys({kKeyDelete})}, "ho", 1, 1},
    {"BackspaceRemovesReversedSelection", "TEXT", "hello", 4, 1, {keys({kKeyBackspace})}, "ho", 1, 1},
    {"LeftRight", "SINGLETEXT", "hello", 2, 2, {keys({kKeyLeft}), keys({kKeyRight}), keys({kKeyRight})}, "hello", 3, 3},
    {"LeftAtStartStays", "SINGLETEXT", "hello", 0, 0, {keys({kKeyLeft})}, "hello", 0, 0},
    {"RightCollapsesSelectionFromSelstart", "TEXT", "hello", 4, 1, {keys({kKeyRight})}, "hello", 5, 5},
    {"ShiftRightSelectsThenTypingReplaces", "TEXT", "hello", 1, 1,
     {keys({kKeyLeftShift, kKeyRight}), keys({kKeyLeftShift, kKeyRight}), typed("X")}, "hXlo", 2, 2},
    {"ShiftRightSelects", "TEXT", "hello", 1, 1, {keys({kKeyLeftShift, kKeyRight}), keys({kKeyLeftShift, kKeyRight})},
     "hello", 1, 3},
    {"ShiftLeftAtStart", "TEXT", "hello", 0, 0, {keys({kKeyLeftShift, kKeyLeft})}, "hello", 0, 0},
    {"ShiftRightAtEnd", "TEXT", "hello", 5, 5, {keys({kKeyLeftShift, kKeyRight})}, "hello", 5, 5},
    {"HomeInSecondLine", "TEXT", "ab\ncd", 4, 4, {keys({kKeyHome})}, "ab\ncd", 3, 3},
    {"EndInFirstLine", "TEXT", "ab\ncd", 1, 1, {keys({kKeyEnd})}, "ab\ncd", 2, 2},
    {"EndInLastLine", "TEXT", "ab\ncd", 3, 3, {keys({kKeyEnd})}, "ab\ncd", 5, 5},
    {"UpFromLineStart", "TEXT", "ab\ncd", 3, 3, {keys({kKeyUp})}, "ab\ncd", 0, 0},
    {"DownFromLineStart", "TEXT", "ab\ncd", 0, 0, {keys({kKeyDown})}, "ab\ncd", 3, 3},
    {"UpInFirstLineStays", "TEXT", "ab\ncd", 0, 0, {keys({kKeyUp})}, "ab\ncd", 0, 0},
    {"DownInLastLineGoesToEnd", "TEXT", "ab\ncd", 3, 3, {keys({kKeyDown})}, "ab\ncd", 5, 5},
    {"ShiftDownSelectsALine", "TEXT", "ab\ncd", 0, 0, {keys({kKeyLeftShift, kKeyDown})}, "ab\ncd", 0, 3},
    // Up and Down keep the caret's column: the character above or below, and
    // back to the same place, however often.
    {"UpLandsOnCharacterAbove", "TEXT", "abcd\nefgh", 7, 7, {keys({kKeyUp})}, "abcd\nefgh", 2, 2},
    {"DownLandsOnCharacterBelow", "TEXT", "abcd\nefgh", 2, 2, {keys({kKeyDown})}, "abcd\nefgh", 7, 7},
    {"UpThenDownReturns", "TEXT", "abcd\nefgh", 8, 8, {keys({kKeyUp}), keys({kKeyDown})}, "abcd\nefgh", 8, 8},
    {"UpDownRepeatedKeepsColumn", "TEXT", "abcdef\nghijkl\nmnopqr", 10, 10,
     {keys({kKeyUp}), keys({kKeyDown}), keys({kKeyDown}), keys({kKeyUp}), keys({kKeyUp}), keys({kKeyDown})},
     "abcdef\nghijkl\nmnopqr", 10, 10},
    {"UpInFirstLineKeepsColumn", "TEXT", "abcd\nefgh", 2, 2, {keys({kKeyUp})}, "abcd\nefgh", 2, 2},
    {"DownIntoWrappedLine", "TEXT", "aaaa bbbb cccc dddd eeee ffff gggg hhhh", 2, 2, {keys({kKeyDown})},
     "aaaa bbbb cccc dddd eeee ffff gggg hhhh", 32, 32},
    {"UpAtLineEndStaysAtLineEnd", "TEXT", "abcd\nefgh", 9, 9, {keys({kKeyUp})}, "abcd\nefgh", 4, 4},
    {"ShiftUpSelectsToCharacterAbove", "TEXT", "abcd\nefgh", 7, 7, {keys({kKeyLeftShift, kKeyUp})}, "abcd\nefgh", 7, 2},
    {"HomeAfterUpLandsAtLineStart", "TEXT", "abcd\nefgh", 8, 8, {keys({kKeyUp}), keys({kKeyHome})}, "abcd\nefgh", 0, 0},
    // A line that wraps ends before the blank it wraps at: "aaaa ... ffff "
    // fills the 192-pixel wrap width of the field, "gggg" starts the next line.
    {"EndInWrappedLine", "TEXT", "aaaa bbbb cccc dddd eeee ffff gggg hhhh", 2, 2, {keys({kKeyEnd})},
     "aaaa bbbb cccc dddd eeee ffff gggg hhhh", 29, 29},
    {"ShiftEndInWrappedLine", "TEXT", "aaaa bbbb cccc dddd eeee ffff gggg hhhh", 2, 2, {keys({kKeyLeftShift, kKeyEnd})},
     "aaaa bbbb cccc dddd eeee ffff gggg hhhh", 2, 29},
    {"HomeInWrappedLine", "TEXT", "aaaa bbbb cccc dddd eeee ffff gggg hhhh", 33, 33, {keys({kKeyHome})},
     "aaaa bbbb cccc dddd eeee ffff gggg hhhh", 30, 30},
    {"EndInLastWrappedLine", "TEXT", "aaaa bbbb cccc dddd eeee ffff gggg hhhh", 33, 33, {keys({kKeyEnd})},
     "aaaa bbbb cccc dddd eeee ffff gggg hhhh", 39, 39},
    {"EndInWordLongerThanTheLine", "TEXT", std::string(40, 'a') + " bb", 2, 2, {keys({kKeyEnd})},
     std::string(40, 'a') + " bb", 40, 40},
    {"EndInEmptyLine", "TEXT", "ab\n\ncd", 3, 3, {keys({kKeyEnd})}, "ab\n\ncd", 3, 3},
    {"EndAfterDownLandsAtLineEnd", "TEXT", "abcd\nefgh\nij", 1, 1, {keys({kKeyDown}), keys({kKeyEnd})},
     "abcd\nefgh\nij", 9, 9},
    {"OneLineHome", "SINGLETEXT", "hello", 2, 2, {keys({kKeyHome})}, "hello", 0, 0},
    {"OneLineEnd", "NUMBERTEXT", "2012", 1, 1, {keys({kKeyEnd})}, "2012", 4, 4},
    {"OneLineShiftHome", "SINGLETEXT", "hello", 5, 5, {keys({kKeyLeftShift, kKeyHome})}, "hello", 5, 0},
    {"OneLineUpDownDoNothing", "SINGLETEXT", "hello", 2, 2, {keys({kKeyUp}), keys({kKeyDown})}, "hello", 2, 2},
    {"ReturnBreaksMultiLine", "TEXT", "ab", 1, 1, {typed("\n")}, "a\nb", 2, 2},
    {"ReturnIgnoredInOneLine", "SINGLETEXT", "ab", 1, 1, {typed("\n"), typed("\r")}, "ab", 1, 1},
    {"TabKeyInsertsBlankInMultiLine", "TEXT", "ab", 1, 1, {{"\t", {kKeyTab}, "", ""}}, "a b", 2, 2},
    {"TypedTabByteAloneDropped", "TEXT", "ab", 1, 1, {typed("\t")}, "ab", 1, 1},
    {"NumberFilter", "NUMBERTEXT", "", 0, 0, {typed("2a0")}, "20", 2, 2},
    {"NumberKeepsSignPointExponent", "NUMBERTEXT", "", 0, 0, {typed("-1.5e-3")}, "-1.5e-3", 7, 7},
    {"NumberDropsPlusCommaBlankLetters", "NUMBERTEXT", "7", 1, 1, {typed("+, xE\xE4")}, "7", 1, 1},
    {"ControlBytesNotInserted", "TEXT", "", 0, 0, {typed("a\x01\x03\x16\r\x1f" "b")}, "ab", 2, 2},
    {"CopyThenPasteAtTheEnd", "TEXT", "hello", 3, 1,
     {keys({kKeyLeftCtrl, kKeyC}), keys({kKeyEnd}), keys({kKeyLeftCtrl, kKeyV})},
     "helloel", 7, 7},
    {"PasteReplacesSelection", "TEXT", "hello", 1, 3, {paste("XYZ")}, "hXYZlo", 4, 4},
    {"PasteIntoNumberKeepsWhatItsFilterTakes", "NUMBERTEXT", "", 0, 0, {paste("2451545.5 JD")}, "2451545.5", 9, 9},
    {"PasteIntoOneLineDropsLineBreaksAndControls", "SINGLETEXT", "", 0, 0, {paste("ab\r\ncd\t\x01\n")}, "abcd", 4, 4},
    {"PasteIntoMultiLineKeepsLineBreaks", "TEXT", "", 0, 0, {paste("ab\r\ncd\t\x01\n")}, "ab\ncd\n", 6, 6},
    // DEL and the C1 control bytes (0x80..0x9F) are no text, from anywhere;
    // the Latin-1 characters from 0xA0 on are.
    {"PasteDropsDelAndC1", "SINGLETEXT", "", 0, 0, {paste("a\x7F" "b\xC2\x85" "c")}, "abc", 3, 3},
    {"PasteIntoMultiLineDropsDelAndC1", "TEXT", "", 0, 0, {paste("a\x7F\n\xC2\x80" "b\xC2\x9F\xC2\xA0\xC3\xBF")},
     "a\nb\xA0\xFF", 5, 5},
    {"TypedDelAndC1Dropped", "SINGLETEXT", "", 0, 0, {typed("a\x7F" "b\x80\x85\x9F" "c\xA0\xFF")}, "abc\xA0\xFF", 5, 5},
    {"InkeyDelAndC1Dropped", "TEXT", "", 0, 0, {inkey("a\x7F\x9F\n\xA0")}, "a\n\xA0", 3, 3},
    {"PastedUtf8ArrivesAsLatin1", "SINGLETEXT", "", 0, 0, {paste("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC" "5")},
     "Gr\xFC\xDF" "e 5", 7, 7},
    {"PasteOfNothingKeepsTheSelection", "TEXT", "hello", 1, 3, {keys({kKeyLeftCtrl, kKeyV})}, "hello", 1, 3},
    {"PasteOfLettersIntoANumberKeepsTheSelection", "NUMBERTEXT", "12", 0, 2, {paste("abc")}, "12", 0, 2},
    {"TwoPressesPasteTwice", "SINGLETEXT", "x", 1, 1, {paste("ab"), paste("cd")}, "xabcd", 5, 5},
    {"TypedThenPasted", "SINGLETEXT", "", 0, 0, {{"1", {kKeyLeftCtrl, kKeyV}, "", "23"}}, "123", 3, 3},
    {"Latin1Inserted", "SINGLETEXT", "", 0, 0, {typed("\xE4\xF6")}, "\xE4\xF6", 2, 2},
    {"InkeyDigits", "NUMBERTEXT", "", 0, 0, {inkey("12")}, "12", 2, 2},
    {"InkeyFilteredByteByByte", "NUMBERTEXT", "", 0, 0, {inkey("1a2")}, "12", 2, 2},
    {"InkeyMovesCaretByItsLength", "TEXT", "ab", 1, 1, {inkey("xyz")}, "axyzb", 4, 4},
    {"InkeyControlBytesDropped", "SINGLETEXT", "", 0, 0, {inkey("a\tb\nc")}, "abc", 3, 3},
    {"NegativeSelectionInsertsAtStart", "TEXT", "abc", -1, -1, {typed("x")}, "xabc", 1, 1},
    {"NegativeSelectionBackspace", "TEXT", "abc", -5, -1, {keys({kKeyBackspace})}, "abc", 0, 0},
    {"SelectionBeyondEndClamped", "SINGLETEXT", "abc", 9, 9, {typed("x")}, "abcx", 4, 4},
    {"ReadOnlyTakesNoText", "TEXT", "hello", 2, 2,
     {typed("x"), keys({kKeyBackspace}), keys({kKeyDelete}), {"\t", {kKeyTab}, "", ""}, inkey("y")}, "hello", 2, 2, 1},
    {"ReadOnlyMovesAndSelects", "SINGLETEXT", "hello", 2, 2, {keys({kKeyLeft}), keys({kKeyLeftShift, kKeyRight})},
     "hello", 1, 2, 1},
    {"ReadOnlyOtherValues", "NUMBERTEXT", "12", 2, 2, {typed("3"), keys({kKeyLeft}), keys({kKeyBackspace})}, "12", 1, 1,
     2},
    {"ReadOnlyNegative", "TEXT", "12", 2, 2, {typed("3"), keys({kKeyDelete}), keys({kKeyLeft})}, "12", 1, 1, -1},
    {"ReadOnlyTakesNoPaste", "NUMBERTEXT", "12", 0, 2, {paste("34")}, "12", 0, 2, 1},
};

class EditScript : public TextWidgetTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditScript, EndsWithTextAndSelection) {
    const EditCase& c = GetParam();
    const std::string kind = c.kind;
    if (kind == "TEXT") Tavix_text("f", c.start, 200, 60);
    if (kind == "SINGLETEXT") Tavix_singletext("f", c.start, 200);
    if (kind == "NUMBERTEXT") Tavix_numbertext("f", c.start, 200);
    Tavix_set("f", "READONLY", std::to_string(c.readonly));
    frames(2);
    focus_with_selection("f", c.selstart, c.selend);

    for (const Step& s : c.steps) {
        if (!s.inkey.empty()) {
            Tavix_set("", "INKEY", s.inkey);
            frame();
        }
        if (!s.clipboard.empty()) headless::set_clipboard(s.clipboard);
        if (!s.keys.empty()) {
            // A typed byte queued with the keys arrives in the frame they go down.
            headless::type_text(s.typed);
            for (int k : s.keys) headless::set_key(k, true);
            // With Ctrl the last key is pressed as the window backend reports
            // it, a stroke in the input stream: Ctrl+V pastes on its press.
            if (s.keys.size() > 1 && s.keys.front() == kKeyLeftCtrl) headless::press_key(s.keys.back());
            frame();
            for (int k : s.keys) headless::set_key(k, false);
            frames(static_cast<int>(s.typed.size()) + 1);
        } else if (!s.typed.empty()) {
            type(s.typed);
        }
    }
    EXPECT_EQ(text("f"), c.want);
    EXPECT_EQ(at("f", "SELSTART"), c.want_selstart);
    EXPECT_EQ(at("f", "SELEND"), c.want_selend);
    EXPECT_EQ(focus(), "f");
    EXPECT_EQ(at("f", "CLICKED"), 0);
    EXPECT_EQ(Tavix_get_Str("", "INKEY"), "");
}

INSTANTIATE_TEST_SUITE_P(Scripts, EditScript, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& i) { return std::string(i.param.name); });

// Keystrokes that all reach the platform before one frame (fast typing with
// key rollover, or one slow frame) end in the field as they were typed, one
// stroke a frame in their order. The keys are tapped: already up again when
// the frame comes, as in a burst.
struct Stroke {
    std::string typed;  // or, when empty, a key press
    int key = 0;
    bool shift = false;
};
Stroke ch(const char* t) { return {t, 0, false}; }
Stroke key(int k, bool shift = false) { return {"", k, shift}; }

struct BurstCase {
    const char* name;
    std::vector<Stroke> strokes;
    std::string want;
    int want_caret;
};
std::ostream& operator<<(std::ostream& os, const BurstCase& c) { return os << c.name; }

const std::vector<BurstCase> kBurstCases = {
    {"TypedThenBackspace", {ch("a"), ch("b"), key(kKeyBackspace)}, "xya", 3},
    {"TypedThenLeftThenTyped", {ch("a"), ch("b"), key(kKeyLeft), ch("c")}, "xyacb", 4},
    {"KeysBetweenCharacters", {key(kKeyLeft), ch("a"), key(kKeyDelete), key(kKeyHome), ch("b")}, "bxa", 1},
    {"ShiftAsHeldWithItsKey", {ch("a"), ch("b"), key(kKeyLeft, true), ch("c")}, "xyac", 4},
    {"BackspacesOneEach", {ch("a"), key(kKeyBackspace), key(kKeyBackspace), ch("b")}, "xb", 2},
};

class BurstScript : public TextWidgetTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstScript, EndsAsTyped) {
    const BurstCase& c = GetParam();
    Tavix_singletext("f", "xy", 200);
    frames(2);
    focus_with_selection("f", 2, 2);
    for (const Stroke& s : c.strokes) {
        if (!s.typed.empty()) {
            headless::type_text(s.typed);
            continue;
        }
        headless::set_key(kKeyLeftShift, s.shift);
        headless::press_key(s.key);
        headless::set_key(kKeyLeftShift, false);
    }
    frames(static_cast<int>(c.strokes.size()) + 1);
    EXPECT_EQ(text("f"), c.want);
    EXPECT_EQ(at("f", "SELSTART"), c.want_caret);
    EXPECT_EQ(at("f", "SELEND"), c.want_caret);
}

INSTANTIATE_TEST_SUITE_P(Bursts, BurstScript, ::testing::ValuesIn(kBurstCases),
                         [](const ::testing::TestParamInfo<BurstCase>& i) { return std::string(i.param.name); });

class TextInputTest : public TextWidgetTest {};

// "a" then Tab before a frame: the "a" goes into the field, then Tab moves on.
TEST_F(TextInputTest, TypedCharacterBeforeTabStaysInItsField) {
    Tavix_singletext("a", "", 100);
    Tavix_singletext("b", "", 100);
    frames(2);
    focus_with_selection("a", 0, 0);
    headless::type_text("1");
    headless::press_key(kKeyTab);
    headless::type_text("2");
    frames(4);
    EXPECT_EQ(text("a"), "1");
    EXPECT_EQ(text("b"), "2");
    EXPECT_EQ(focus(), "b");
}

// A held key acts in its first frame and again in the first frame more than
// 150 ms after it last acted; a character typed meanwhile still goes in.
TEST_F(TextInputTest, HeldKeyRepeatsAfter150ms) {
    Tavix_singletext("f", "abcdefghijklmnop", 250);
    frames(2);
    focus_with_selection("f", 0, 0);

    struct Hold {
        int frames;
        int caret;
    };
    // Frames are 16.7 ms apart: frame 0 at 0 ms acts, frames up to 133 ms do
    // not, the one at 150 or 167 ms does, the next near 300 or 333 ms.
    // The same once the clock has run past what an int holds in milliseconds (24 days).
    for (const double start : {0.0, 4.0e9}) {
        headless::advance_clock(start);
        for (const Hold h : {Hold{1, 1}, Hold{8, 1}, Hold{12, 2}, Hold{16, 2}}) {
            // The key repeat is forgotten, and nothing else.
            for (TAVIX_KEY_ACTED& acted : tavix_runtime.keys_acted) acted = TAVIX_KEY_ACTED{};
            Tavix_set("f", "SELSTART", "0");
            Tavix_set("f", "SELEND", "0");
            headless::set_key(kKeyRight, true);
            frames(h.frames);
            headless::set_key(kKeyRight, false);
            frame();
            EXPECT_EQ(at("f", "SELEND"), h.caret) << h.frames << " frames held from " << start << " ms";
        }
    }

    // Typing goes on while the key is held and not yet repeating.
    Tavix_set("f", "SELSTART", "0");
    Tavix_set("f", "SELEND", "0");
    headless::set_key(kKeyRight, true);
    frame();
    headless::type_text("X");
    frame();
    headless::set_key(kKeyRight, false);
    frame();
    EXPECT_EQ(text("f"), "aXbcdefghijklmnop");
}

// A key goes down as the window backend reports it, with its press in the
// input stream; going up, it is only let go.
void hold(int key, bool down) {
    headless::set_key(key, down);
    if (down) headless::press_key(key);
}

// Key rollover: an editing key held while another is tapped. The held key acts
// once, then again only 150 ms after it last acted; the tapped key acts once
// on its press and neither resets that time nor lets the held key act early.
// Both presses reach the field as the window backend reports them, as strokes
// in the input stream.
struct RolloverCase {
    const char* name;
    std::string start;
    int caret;
    int held, held_up;           // pressed before frame 0, released before frame held_up
    int tapped, tap_down, tap_up;  // pressed before frame tap_down, released before tap_up
    std::string want;
    int want_caret;
    const char* want_focus = "f";
};
std::ostream& operator<<(std::ostream& os, const RolloverCase& c) { return os << c.name; }

const std::vector<RolloverCase> kRolloverCases = {
    {"HeldLeftTappedRight", "abcd", 2, kKeyLeft, 4, kKeyRight, 1, 2, "abcd", 2},
    {"HeldLeftTappedRightUpBeforeItsFrame", "abcd", 2, kKeyLeft, 4, kKeyRight, 1, 1, "abcd", 2},
    {"HeldLeftTappedRightForTwoFrames", "abcd", 2, kKeyLeft, 6, kKeyRight, 1, 3, "abcd", 2},
    {"HeldBackspaceTappedLeft", "abcd", 4, kKeyBackspace, 4, kKeyLeft, 1, 2, "abc", 2},
    {"HeldRightTappedDelete", "abcd", 0, kKeyRight, 4, kKeyDelete, 1, 2, "acd", 1},
    // The held key keeps its own pace: again in the first frame past 150 ms.
    {"HeldLeftRepeatsOnItsOwnTime", "abcd", 3, kKeyLeft, 12, kKeyRight, 1, 2, "abcd", 2},
    {"HeldTabTappedLeft", "ab", 2, kKeyTab, 4, kKeyLeft, 1, 2, "ab", 0, "g"},
    // The tapped key let go last is held itself: it does not act again early.
    {"TappedKeyReleasedLast", "abcd", 2, kKeyLeft, 2, kKeyRight, 1, 6, "abcd", 2},
};

class Rollover : public TextWidgetTest, public ::testing::WithParamInterface<RolloverCase> {};

TEST_P(Rollover, EachKeyActsOnceOnItsPress) {
    const RolloverCase& c = GetParam();
    Tavix_singletext("f", c.start, 200);
    Tavix_singletext("g", "", 200);
    frames(2);
    focus_with_selection("f", c.caret, c.caret);
    hold(c.held, true);
    for (int f = 0; f < std::max(c.held_up, c.tap_up) + 1; ++f) {
        if (f == c.held_up) hold(c.held, false);
        if (f == c.tap_down) hold(c.tapped, true);
        if (f == c.tap_up) hold(c.tapped, false);
        frame();
    }
    EXPECT_EQ(focus(), c.want_focus);
    EXPECT_EQ(text("f"), c.want);
    if (focus() == "f") {
        EXPECT_EQ(at("f", "SELSTART"), c.want_caret);
        EXPECT_EQ(at("f", "SELEND"), c.want_caret);
    }
}

INSTANTIATE_TEST_SUITE_P(KeyRollover, Rollover, ::testing::ValuesIn(kRolloverCases),
                         [](const ::testing::TestParamInfo<RolloverCase>& i) { return std::string(i.param.name); });

// Two editing keys held at once: each keeps its own repeat, so a key acts in
// the frames it acts in when held alone, whenever the other goes down and up.
// The first key of a pair moves the caret and is held from frame 0 to 40; the
// second deletes and is held over the span of the case. A frame shows which
// of them acted: a deletion shortens the text, and the caret moves by the sum
// of both keys' steps (Backspace's included).
struct KeyPair {
    const char* name;
    int move, erase;
};
const KeyPair kKeyPairs[] = {{"LeftDelete", kKeyLeft, kKeyDelete},
                             {"LeftBackspace", kKeyLeft, kKeyBackspace},
                             {"RightBackspace", kKeyRight, kKeyBackspace},
                             {"RightDelete", kKeyRight, kKeyDelete}};
std::ostream& operator<<(std::ostream& os, const KeyPair& p) { return os << p.name; }

struct Span {
    int down, up;  // pressed before frame `down`, released before frame `up`
};
std::ostream& operator<<(std::ostream& os, const Span& s) { return os << s.down << ".." << s.up; }
// Held alone, the first key acts in frames 0, 10, 19, 28 and 37: the second
// goes down right after it, in one of its repeat frames, or between them.
const Span kSecondSpans[] = {{1, 2}, {1, 12}, {5, 31}, {10, 11}, {10, 25}, {19, 41}};
constexpr Span kFirstSpan = {0, 40};
constexpr Span kNotHeld = {-1, -1};

class HeldPair : public TextWidgetTest, public ::testing::WithParamInterface<std::tuple<KeyPair, Span>> {
protected:
    struct Acting {
        std::vector<int> move, erase;  // the frames each key acted in
    };

    // A fresh toolkit, so that every run starts on the same clock.
    static Acting run(const KeyPair& keys, Span move, Span erase) {
        tavix_test_reset();
        Tavix_pushdialog(0, 0, 320, 240, 0);
        Tavix_singletext("f", std::string(60, 'x'), 250);
        frames(2);
        focus_with_selection("f", 30, 30);
        const int move_step = keys.move == kKeyLeft ? -1 : 1;
        const int erase_step = keys.erase == kKeyBackspace ? -1 : 0;
        Acting acting;
        for (int f = 0; f <= std::max(move.up, erase.up); ++f) {
            for (const auto& [key, span] : {std::pair{keys.move, move}, std::pair{keys.erase, erase}}) {
                if (f == span.down) {
                    headless::set_key(key, true);
                    headless::press_key(key);
                }
                if (f == span.up) headless::set_key(key, false);
            }
            const int caret = at("f", "SELEND");
            const size_t len = text("f").size();
            frame();
            const bool erased = text("f").size() + 1 == len;
            const int moved = at("f", "SELEND") - caret - (erased ? erase_step : 0);
            EXPECT_TRUE(text("f").size() == len || erased) << "frame " << f;
            EXPECT_TRUE(moved == 0 || moved == move_step) << "frame " << f;
            if (moved != 0) acting.move.push_back(f);
            if (erased) acting.erase.push_back(f);
        }
        return acting;
    }
};

TEST_P(HeldPair, EachKeyActsAsWhenHeldAlone) {
    const auto& [keys, second] = GetParam();
    const Acting move_alone = run(keys, kFirstSpan, kNotHeld);
    ASSERT_EQ(move_alone.move, (std::vector<int>{0, 10, 19, 28, 37}));
    const Acting erase_alone = run(keys, kNotHeld, second);
    const Acting both = run(keys, kFirstSpan, second);
    EXPECT_EQ(both.move, move_alone.move);
    EXPECT_EQ(both.erase, erase_alone.erase);
}

INSTANTIATE_TEST_SUITE_P(TwoKeys, HeldPair,
                         ::testing::Combine(::testing::ValuesIn(kKeyPairs), ::testing::ValuesIn(kSecondSpans)),
                         [](const ::testing::TestParamInfo<std::tuple<KeyPair, Span>>& i) {
                             const Span span = std::get<1>(i.param);
                             return std::string(std::get<0>(i.param).name) + "_" + std::to_string(span.down) + "to" +
                                    std::to_string(span.up);
                         });

// A key tapped while another editing key is held: two keystrokes, two actions.
// In a frame where the held key repeats, the tap's press acts first, and the
// held key then acts on the field as the press left it, as it would alone. So
// the tap's action shows in the end state whatever frame it falls in, and
// where the order of the two actions does not matter the end state is the
// same for every frame. The held key goes down before frame 0 and up before
// frame 21, acting three times (frames 0, 9 or 10, and 18 or 19); the tap,
// pressed and released between two polls, comes before one of frames 1 to 20.
struct HeldTapCase {
    const char* name;
    const char* kind;  // of two fields, f (focused at the start) and g
    std::string start;
    int caret;
    int held, tapped;
    // The field that had the focus when the tap came ends with this text and
    // caret, the other keeps its text; the focus ends in want_focus.
    std::string want;
    int want_caret;
    const char* want_focus = "f";
};
std::ostream& operator<<(std::ostream& os, const HeldTapCase& c) { return os << c.name; }

const std::string kFiveLines = "abcdef\nghijkl\nmnopqr\nstuvwx\nyz0123";  // lines start at 0, 7, 14, 21, 28
const std::vector<HeldTapCase> kHeldTapCases = {
    // Down takes column 3 of line 0 to line 3; the Left shows as column 2.
    {"DownLeft", "TEXT", kFiveLines, 3, kKeyDown, kKeyLeft, kFiveLines, 23},
    {"UpRight", "TEXT", kFiveLines, 31, kKeyUp, kKeyRight, kFiveLines, 11},
    // The other way round: the held key's steps show beside the tapped one.
    {"LeftDown", "TEXT", kFiveLines, 5, kKeyLeft, kKeyDown, kFiveLines, 9},
    // Tab goes to g, f and g again; the field the tap finds has its text
    // selected whole. Which field that is depends on the frame.
    {"TabDelete", "SINGLETEXT", "abcd", 2, kKeyTab, kKeyDelete, "", 0, "g"},
    {"HomeDelete", "TEXT", "abc\ndef", 6, kKeyHome, kKeyDelete, "abc\nef", 4},
    {"EndBackspace", "TEXT", "abc\ndef\nghi", 5, kKeyEnd, kKeyBackspace, "abc\nde\nghi", 6},
    {"OneLineEndBackspace", "SINGLETEXT", "abcd", 1, kKeyEnd, kKeyBackspace, "abc", 3},
};

class HeldAndTapped : public TextWidgetTest, public ::testing::WithParamInterface<HeldTapCase> {};

TEST_P(HeldAndTapped, TheTapActsInWhicheverFrameItFalls) {
    const HeldTapCase& c = GetParam();
    constexpr int kHeldUp = 21;
    // Where the frames lie against the millisecond clock: moved on by whole
    // milliseconds, the held key acts again in the 10th frame, then in the 9th
    // (frames 0, 10, 19); by a fraction, in the 9th both times (0, 9, 18).
    for (const double clock_offset : {0.0, 0.5, 5.0, 11.8}) {
        for (int tap = 1; tap < kHeldUp; ++tap) {
            // A fresh toolkit for every run, its clock moved on by the offset.
            tavix_test_reset();
            headless::advance_clock(clock_offset);
            Tavix_pushdialog(0, 0, 320, 240, 0);
            for (const char* id : {"f", "g"}) {
                if (std::string(c.kind) == "TEXT")
                    Tavix_text(id, c.start, 200, 60);
                else
                    Tavix_singletext(id, c.start, 200);
            }
            frames(2);
            focus_with_selection("f", c.caret, c.caret);
            std::string tapped_in;
            for (int f = 0; f <= kHeldUp + 1; ++f) {
                if (f == 0) hold(c.held, true);
                if (f == kHeldUp) hold(c.held, false);
                if (f == tap) {
                    tapped_in = focus();
                    hold(c.tapped, true);
                    hold(c.tapped, false);
                }
                frame();
            }
            const std::string where =
                "tap before frame " + std::to_string(tap) + ", clock offset " + std::to_string(clock_offset) + " ms";
            EXPECT_EQ(focus(), c.want_focus) << where;
            EXPECT_EQ(text(tapped_in), c.want) << "in " << tapped_in << ", " << where;
            EXPECT_EQ(text(tapped_in == "f" ? "g" : "f"), c.start) << where;
            if (focus() == tapped_in) {
                EXPECT_EQ(at(tapped_in, "SELSTART"), c.want_caret) << where;
                EXPECT_EQ(at(tapped_in, "SELEND"), c.want_caret) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HeldKeyTable, HeldAndTapped, ::testing::ValuesIn(kHeldTapCases),
                         [](const ::testing::TestParamInfo<HeldTapCase>& i) { return std::string(i.param.name); });

// A key press that waits behind typed characters acts in its turn, and once,
// though the key is held down while it waits.
TEST_F(TextInputTest, HeldKeyPressedAfterTypingActsInItsTurn) {
    Tavix_singletext("f", "abcd", 200);
    frames(2);
    focus_with_selection("f", 0, 0);
    headless::type_text("xy");
    headless::set_key(kKeyDelete, true);
    headless::press_key(kKeyDelete);
    frames(4);
    headless::set_key(kKeyDelete, false);
    frame();
    EXPECT_EQ(text("f"), "xybcd");
    EXPECT_EQ(at("f", "SELEND"), 2);
}

// Ctrl+C copies the selection, whichever end it started from and also from a
// read-only field, and leaves the field as it was; without a selection the
// clipboard keeps what it held. Latin-1 reaches the system as UTF-8.
TEST_F(TextInputTest, CtrlCCopiesTheSelection) {
    struct Case {
        int readonly, selstart, selend;
        std::string want_utf8;
    };
    for (const Case& c : {Case{0, 4, 1, "r\xC3\xBC\xC3\x9F"}, Case{1, 0, 7, "Gr\xC3\xBC\xC3\x9F" "e 5"},
                         Case{0, 2, 2, "before"}, Case{1, 2, 2, "before"}}) {
        Tavix_singletext("f", "Gr\xFC\xDF" "e 5", 200);
        Tavix_set("f", "READONLY", std::to_string(c.readonly));
        frames(2);
        focus_with_selection("f", c.selstart, c.selend);
        headless::set_clipboard("before");
        tap({kKeyLeftCtrl, kKeyC});
        EXPECT_EQ(headless::clipboard(), c.want_utf8) << c.readonly << " " << c.selstart << ".." << c.selend;
        EXPECT_EQ(text("f"), "Gr\xFC\xDF" "e 5");
        EXPECT_EQ(at("f", "SELSTART"), c.selstart);
        EXPECT_EQ(at("f", "SELEND"), c.selend);
    }
}

// Held down, Ctrl+V pastes once, however long the key repeat runs; a new press
// of V with Ctrl still held pastes again.
TEST_F(TextInputTest, HeldCtrlVPastesOncePerPress) {
    Tavix_singletext("f", "", 200);
    frames(2);
    focus_with_selection("f", 0, 0);
    headless::set_clipboard("ab");
    headless::set_key(kKeyLeftCtrl, true);
    headless::set_key(kKeyV, true);
    headless::press_key(kKeyV);
    frames(60);
    EXPECT_EQ(text("f"), "ab");
    headless::set_key(kKeyV, false);
    frame();
    headless::set_key(kKeyV, true);
    headless::press_key(kKeyV);
    frames(30);
    headless::set_key(kKeyV, false);
    headless::set_key(kKeyLeftCtrl, false);
    frame();
    EXPECT_EQ(text("f"), "abab");
}

// The repeat belongs to no field: Tab that moved the focus does not act again
// in the next field while the key is still held.
TEST_F(TextInputTest, RepeatIsSharedByAllFields) {
    Tavix_singletext("a", "1", 100);
    Tavix_singletext("b", "2", 100);
    Tavix_singletext("c", "3", 100);
    frames(2);
    focus_with_selection("a", 0, 0);
    headless::set_key(kKeyTab, true);
    frames(3);  // 33 ms: one Tab only
    headless::set_key(kKeyTab, false);
    frame();
    EXPECT_EQ(focus(), "b");
}

// Press, drag and release inside a focused field select from the character
// under the press to the one under the release.
TEST_F(TextInputTest, MouseDragSelects) {
    Tavix_text("f", "abcdefgh", 200, 40);
    frames(2);
    click_widget("f", 100, 5);
    ASSERT_EQ(focus(), "f");
    const int x0 = at("f", "XPOS"), y0 = at("f", "YPOS");
    // A point one glyph right of a character's left edge finds that character.
    const std::string t = "abcdefgh";
    auto x_of = [&](int pos) {
        return x0 + tavix_text_width(t.substr(0, pos)) + tavix_text_width(t.substr(pos, 1));
    };
    drag(x_of(1), y0 + 5, x_of(5), y0 + 5);
    EXPECT_EQ(at("f", "SELSTART"), 1);
    EXPECT_EQ(at("f", "SELEND"), 5);

    // Dragging backwards gives a reversed selection; typing replaces it.
    drag(x_of(6), y0 + 5, x_of(2), y0 + 5);
    EXPECT_EQ(at("f", "SELSTART"), 6);
    EXPECT_EQ(at("f", "SELEND"), 2);
    type("Z");
    EXPECT_EQ(text("f"), "abZgh");
}

TEST_F(TextInputTest, ClickGivesFocusOnRelease) {
    Tavix_numbertext("n", "2012", 80);
    Tavix_text("t", "line", 120, 40);
    frames(2);
    const int nx = at("n", "XPOS") + 10, ny = at("n", "YPOS") + 5;
    press(nx, ny);
    EXPECT_EQ(focus(), "");
    release(nx, ny);
    EXPECT_EQ(focus(), "n");
    EXPECT_EQ(at("n", "SELSTART"), 0);  // a one-line field selects all
    EXPECT_EQ(at("n", "SELEND"), 4);
    type("1");
    EXPECT_EQ(text("n"), "1");

    click_widget("t");
    frame();
    EXPECT_EQ(focus(), "t");
    EXPECT_EQ(at("t", "SELSTART"), 0);
    EXPECT_EQ(at("t", "SELEND"), 0);
    EXPECT_EQ(at("n", "SELSTART"), -1);  // the unfocused field shows no selection
    EXPECT_EQ(at("n", "SELEND"), -1);
}

// A one-line field is one line over its whole height: clicks near its bottom
// edge hit the text line.
TEST_F(TextInputTest, OneLineClickAnywhereInHeight) {
    Tavix_singletext("f", "abcdef", 120);
    frames(2);
    click_widget("f");
    const int x = at("f", "XPOS") + tavix_text_width("abc") + tavix_text_width("d");
    const int y = at("f", "YPOS");
    for (int dy : {1, at("f", "HEIGHT") - 2}) {
        click(x, y + dy);
        EXPECT_EQ(at("f", "SELEND"), 3) << "dy " << dy;
    }
}

// Keys typed while no field listened are not taken by the field clicked next.
TEST_F(TextInputTest, CharactersTypedWithoutFocusAreDropped) {
    Tavix_singletext("f", "keep", 100);
    frames(2);
    headless::type_text("junk");
    frames(2);
    click_widget("f");
    frames(6);
    EXPECT_EQ(text("f"), "keep");
    type("new");
    EXPECT_EQ(text("f"), "new");
}

// A keypad writes INKEY while the field has no focus: it waits for the focus.
TEST_F(TextInputTest, InkeyWaitsForAFocusedField) {
    Tavix_singletext("f", "", 100);
    frames(2);
    Tavix_set("", "INKEY", "7");
    frames(2);
    EXPECT_EQ(Tavix_get_Str("", "INKEY"), "7");
    focus_with_selection("f", 0, 0);
    EXPECT_EQ(text("f"), "7");
    EXPECT_NE(headless::debug_text().find("tavix_inpkey: 7\n"), std::string::npos);
}

std::string g_asked_text;
std::string fake_inputdlg(std::string text_Str, int, double, int bSingleLine, int bIsNumber) {
    g_asked_text = text_Str + "/" + std::to_string(bSingleLine) + std::to_string(bIsNumber);
    return "42";
}

// With automatic input on, a click into an editable field asks for the text
// input dialog and leaves the focus empty; read-only fields and clicks while
// that dialog is open only take the focus.
TEST_F(TextInputTest, AutomaticInputPostsRequest) {
    const TAVIX_REQUEST_SERVICES saved = tavix_request_services;
    tavix_request_services.inputdlg = fake_inputdlg;
    TAVIX_AUTO_INPUT_DLG = 1;
    Tavix_numbertext("n", "5", 60);
    Tavix_numbertext("r", "6", 60);
    Tavix_set("r", "READONLY", "1");
    frames(2);

    g_asked_text.clear();
    click_widget("n");
    EXPECT_EQ(g_asked_text, "5/11");
    EXPECT_EQ(text("n"), "42");
    EXPECT_EQ(focus(), "");

    g_asked_text.clear();
    click_widget("r");
    EXPECT_EQ(g_asked_text, "");
    EXPECT_EQ(focus(), "r");

    TAVIX_IN_INPUT_DLG = 1;
    click_widget("n");
    EXPECT_EQ(g_asked_text, "");
    EXPECT_EQ(focus(), "n");
    tavix_request_services = saved;
}

// Moving the caret below the last shown line scrolls one line per move; moving
// it back above the first shown line scrolls back.
TEST_F(TextInputTest, ScrollFollowsCaret) {
    const int ty = cell_h();
    Tavix_text("f", "l0\nl1\nl2\nl3\nl4\nl5", 150, 3 * ty + 2);
    frames(2);
    focus_with_selection("f", 0, 0);
    std::vector<int> scroll_after_down;
    for (int i = 0; i < 5; ++i) {
        tap({kKeyDown});
        scroll_after_down.push_back(at("f", "SCROLL"));
    }
    EXPECT_EQ(scroll_after_down, (std::vector<int>{0, 0, 1, 2, 3}));
    EXPECT_EQ(at("f", "SELEND"), 15);
    std::vector<int> scroll_after_up;
    for (int i = 0; i < 5; ++i) {
        tap({kKeyUp});
        scroll_after_up.push_back(at("f", "SCROLL"));
    }
    EXPECT_EQ(scroll_after_up, (std::vector<int>{3, 3, 2, 1, 0}));
    EXPECT_EQ(at("f", "SELEND"), 0);
}

// Up and Down move the caret straight up and down from every column, with
// cell-wide glyphs and with kerned ones (lines of the same glyphs there, so the
// columns line up), and Down then Up brings it back.
TEST_F(TextInputTest, UpAndDownKeepTheColumn) {
    struct Mode {
        int kerning;
        std::string text;
    };
    for (const Mode& m : {Mode{0, "abcdefgh\nijklmnop\nqrstuvwx"}, Mode{1, "ab1cd2ef\nab1cd2ef\nab1cd2ef"}}) {
        tavix_font_kerning.kerning = m.kerning;
        Tavix_text("f", m.text, 200, 60);
        frames(2);
        for (int col = 0; col <= 8; ++col) {
            focus_with_selection("f", 9 + col, 9 + col);
            std::vector<int> caret;
            for (int k : {kKeyUp, kKeyDown, kKeyDown, kKeyUp}) {
                tap({k});
                caret.push_back(at("f", "SELEND"));
            }
            EXPECT_EQ(caret, (std::vector<int>{col, 9 + col, 18 + col, 9 + col}))
                << "kerning " << m.kerning << ", column " << col;
        }
    }
}

// A line that ends by wrapping ends before the blank it wraps at: Up and Down
// onto a shorter such line land at its end (with Shift the selection ends
// there), and so does a click past its end.
TEST_F(TextInputTest, UpAndDownOntoALineEndingInAWrap) {
    tavix_font_kerning.kerning = 0;  // every glyph one cell: 14 cells a line
    struct Case {
        std::string text;
        int caret;
        bool shift;
        int key;
        int want_selstart, want_selend;
    };
    // "ab " / "cdefghijklmn"; "abcdefghijklm " / "x " / "nopqrstuvwxyz".
    const std::string two = "ab cdefghijklmn", three = "abcdefghijklm x nopqrstuvwxyz";
    for (const Case& c : {Case{two, 15, false, kKeyUp, 2, 2}, Case{two, 15, true, kKeyUp, 15, 2},
                          Case{three, 10, false, kKeyDown, 15, 15}, Case{three, 10, true, kKeyDown, 10, 15},
                          Case{three, 26, false, kKeyUp, 15, 15}, Case{three, 26, true, kKeyUp, 26, 15}}) {
        Tavix_text("f", c.text, 15 * cell_w(), 4 * cell_h());
        frames(2);
        focus_with_selection("f", c.caret, c.caret);
        if (c.shift)
            tap({kKeyLeftShift, c.key});
        else
            tap({c.key});
        EXPECT_EQ(at("f", "SELSTART"), c.want_selstart) << c.text << " from " << c.caret << " shift " << c.shift;
        EXPECT_EQ(at("f", "SELEND"), c.want_selend) << c.text << " from " << c.caret << " shift " << c.shift;
    }

    // A click right of "ab ", still inside the field.
    Tavix_text("f", two, 15 * cell_w(), 4 * cell_h());
    frames(2);
    focus_with_selection("f", 15, 15);
    click(at("f", "XPOS") + 10 * cell_w(), at("f", "YPOS") + cell_h() / 2);
    EXPECT_EQ(at("f", "SELSTART"), 2);
    EXPECT_EQ(at("f", "SELEND"), 2);

    // Shift+Up from the end, then typing, replaces the lower line.
    focus_with_selection("f", 15, 15);
    tap({kKeyLeftShift, kKeyUp});
    type("X");
    EXPECT_EQ(text("f"), "abX");
}

// The scroll range, seen through SCROLL, which the handler brings down to it.
TEST_F(TextInputTest, ScrollRange) {
    const int ty = cell_h();
    struct RangeCase {
        const char* kind;
        std::string text;
        int height;
        int range;
    };
    const std::vector<RangeCase> cases = {
        {"TEXT", "a\nb", 2 * ty + 4, 0},           // fits
        {"TEXT", "a\nb\nc", 2 * ty + 4, 1},        // overflows by less than a line
        {"TEXT", "a\nb\nc\nd", 2 * ty + 4, 2},     // by one and a bit
        {"TEXT", "a\nb\nc\nd", 2 * ty, 3},         // by exactly two lines
        {"SINGLETEXT", "aa bb cc dd ee ff gg hh", 0, 0},  // never wraps
    };
    int n = 0;
    for (const RangeCase& c : cases) {
        const std::string id = numbered("f", n++);
        if (std::string(c.kind) == "TEXT") Tavix_text(id, c.text, 60, c.height);
        else Tavix_singletext(id, c.text, 60);
        frames(2);
        Tavix_set(id, "SCROLL", "99");
        frame();
        EXPECT_EQ(at(id, "SCROLL"), c.range) << c.text << " in " << c.height;
        Tavix_hide(id, 1);
    }
}

// A field handled with the mouse outside and no edges (as resizing does) keeps
// its text; the focused one still takes typed input.
TEST_F(TextInputTest, ResizePassKeepsFieldsAndTypes) {
    Tavix_singletext("f", "ab", 100);
    frames(2);
    focus_with_selection("f", 2, 2);
    headless::type_text("c");
    Tavix_resizedialog(0, 0, 0, 0);
    EXPECT_EQ(text("f"), "abc");
}

// Whatever arrives, in any mix (bytes of every value, keys, injected text,
// clicks and drags), the fields keep a selection inside their text and a
// number field holds only the characters of a number.
TEST_F(TextInputTest, AnyInputKeepsFieldsConsistent) {
    const int ty = cell_h();
    Tavix_numbertext("n", "12", 80);
    Tavix_text("t", "some text\nover lines", 120, 2 * ty + 4);
    Tavix_singletext("s", "one line", 80);
    frames(2);
    const std::vector<int> all_keys = {kKeyBackspace, kKeyTab, kKeyLeftCtrl, kKeyLeftShift, kKeyC, kKeyV, kKeyHome,
                                       kKeyUp, kKeyLeft, kKeyRight, kKeyEnd, kKeyDown, kKeyDelete};
    unsigned state = 12345;
    auto next = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    const char* ids[] = {"n", "t", "s"};
    for (int turn = 0; turn < 600; ++turn) {
        switch (next(6)) {
        case 0: headless::type_text(std::string(1, static_cast<char>(next(256)))); break;
        case 1: headless::set_key(all_keys[next(static_cast<unsigned>(all_keys.size()))], next(2) == 0); break;
        case 2: Tavix_set("", "INKEY", std::string(1 + next(3), static_cast<char>(next(256)))); break;
        case 3: {
            const char* id = ids[next(3)];
            headless::mouse(at(id, "XPOS") + static_cast<int>(next(140)) - 10,
                            at(id, "YPOS") + static_cast<int>(next(50)) - 10, next(2) == 0);
            break;
        }
        case 4: Tavix_set(ids[next(3)], "SELSTART", std::to_string(static_cast<int>(next(40)) - 20)); break;
        default: Tavix_setfocus(ids[next(3)]); break;
        }
        frame();
        for (const char* id : ids) {
            const int len = static_cast<int>(text(id).size());
            if (focus() != id) continue;
            EXPECT_LE(at(id, "SELEND"), len) << id << " turn " << turn;
            EXPECT_LE(at(id, "SELSTART"), len) << id << " turn " << turn;
        }
        for (char c : text("n")) {
            ASSERT_TRUE((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '-') << "turn " << turn;
        }
        ASSERT_EQ(text("s").find('\n'), std::string::npos);
    }
}

}  // namespace
