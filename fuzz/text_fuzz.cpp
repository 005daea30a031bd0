// Text editing under arbitrary input: typed bytes, keys held and released,
// text injected through the dialog's INKEY, mouse presses and drags, focus
// moves and selections, on a headless dialog of the three text field kinds.
//
// Input: bytes, read as operations (the low three bits of a byte pick one, the
// following bytes are its arguments); every operation is followed by a frame.
// At most 64 operations and 80 frames an input.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "tavix/widgets/widgets.h"

namespace {

constexpr int kMaxOps = 64;
constexpr int kMaxFrames = 80;

const char* const kIds[] = {"txt", "stxt", "ntxt", "ro"};
constexpr int kFields = 4;
// The keys the fields react to, then a few they ignore.
const int kKeys[] = {kKeyBackspace, kKeyTab,  kKeyReturn, kKeyLeftCtrl, kKeyLeftShift, kKeyRightShift, kKeyC,
                     kKeyV,         kKeyHome, kKeyUp,     kKeyLeft,     kKeyRight,     kKeyEnd,        kKeyDown,
                     kKeyDelete,    kKeySpace, kKeyA,     kKey1,        kKeyPadPeriod, kKeyRightCtrl};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];

// ESC and Alt+F4 end the program by design; the harness never holds them.
bool ends_program(int key) { return key == kKeyEscape || key == kKeyLeftAlt || key == kKeyF4; }

int frames_left = 0;
std::string ro_text;

int at(const char* id, const char* what) { return int_from_double(Tavix_get(id, what)); }

void build(fuzz::Reader& in) {
    Tavix_pushdialog(0, 0, 320, 240, 0);
    // Long enough that the multi-line field scrolls and wraps.
    Tavix_text("txt", "some text\nover lines that wrap inside the field\n\n3\n4\n5\n6 last", 60 + in.byte() % 120,
               14 + in.byte() % 60);
    Tavix_singletext("stxt", "one line", 40 + in.byte() % 200);
    Tavix_numbertext("ntxt", "-12.5e3", 30 + in.byte() % 100);
    Tavix_singletext("ro", "read only", 80);
    Tavix_set("ro", "READONLY", "1");
    ro_text = Tavix_get_Str("ro", "TEXT");
}

// What every field keeps whatever arrives: the focused field's selection
// inside its text, a number field holding only the characters of a number, a
// one-line field without line ends, a read-only field unchanged.
void check_fields() {
    const std::string focus = Tavix_get_Str("", "FOCUS");
    for (const char* id : kIds) {
        if (focus != id) continue;
        const int len = static_cast<int>(Tavix_get_Str(id, "TEXT").size());
        FUZZ_CHECK(at(id, "SELEND") <= len && at(id, "SELSTART") <= len, "%s: selection %d..%d past its %d bytes",
                   id, at(id, "SELSTART"), at(id, "SELEND"), len);
    }
    for (char c : Tavix_get_Str("ntxt", "TEXT"))
        FUZZ_CHECK((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '-', "number field holds byte 0x%02x",
                   static_cast<unsigned char>(c));
    FUZZ_CHECK(Tavix_get_Str("stxt", "TEXT").find('\n') == std::string::npos, "one-line field holds a line end");
    FUZZ_CHECK(Tavix_get_Str("ro", "TEXT") == ro_text, "read-only field changed to '%s'",
               Tavix_get_Str("ro", "TEXT").c_str());
    FUZZ_CHECK(tavix_stack.size() == 1, "a text field opened a dialog");
}

void frame() {
    if (frames_left <= 0) return;
    --frames_left;
    Tavix_show(0);
    show_frame();
    check_fields();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::reset_toolkit();
    fuzz::Reader in(data, size);
    build(in);
    frames_left = kMaxFrames;
    frame();

    for (int op = 0; op < kMaxOps && !in.done() && frames_left > 0; ++op) {
        const uint8_t code = in.byte();
        switch (code & 7) {
        case 0: {  // typed bytes (the platform queues at most 16)
            headless::type_text(in.bytes(16));
            break;
        }
        case 1: {  // a key goes down or up; ESC and Alt+F4 end the program by design
            const uint8_t k = in.byte();
            const int sc = (code & 8) ? kKeys[k % kKeyCount] : k;
            if (!ends_program(sc)) headless::set_key(sc, (code & 16) != 0);
            // A press queued among the typed characters, as a window reports it.
            if (code & 32) headless::press_key(sc);
            break;
        }
        case 2:  // text injected the way the keypad types
            Tavix_set("", "INKEY", in.bytes(6));
            break;
        case 3: {  // the pointer near a field, or anywhere; pressed or not
            const int f = (code >> 3) % (kFields + 1);
            const int dx = static_cast<int8_t>(in.byte());
            const int dy = static_cast<int8_t>(in.byte());
            const int x = f < kFields ? at(kIds[f], "XPOS") + dx : static_cast<uint8_t>(dx) + 40;
            const int y = f < kFields ? at(kIds[f], "YPOS") + dy / 4 : static_cast<uint8_t>(dy);
            headless::mouse(x, y, (code & 0x80) != 0);
            break;
        }
        case 4:  // time passes (a held key repeats after 150 ms)
            headless::advance_clock(((code >> 3) & 31) * 10.0);
            break;
        case 5: {  // focus
            const int f = (code >> 3) % (kFields + 3);
            if (f < kFields) Tavix_setfocus(kIds[f]);
            else if (f == kFields) Tavix_setfocus("");
            else Tavix_movefocus(f == kFields + 1 ? 1 : -1);
            break;
        }
        case 6: {  // a selection as the application sets it
            const int f = (code >> 3) % kFields;
            const int v = static_cast<int16_t>(in.raw<uint16_t>());
            Tavix_set(kIds[f], (code & 0x80) ? "SELEND" : "SELSTART", string_from_int(v));
            break;
        }
        case 7: {  // read-only switched on a field other than the guarded one
            const int f = (code >> 3) % (kFields - 1);
            Tavix_set(kIds[f], "READONLY", (code & 0x80) ? "1" : "0");
            break;
        }
        }
        frame();
    }
    // Everything released: the last frames see keys go up.
    for (int k = 0; k < 256; ++k)
        if (!ends_program(k)) headless::set_key(k, false);
    headless::mouse(0, 0, false);
    frames_left = 2;
    frame();
    frame();
    return 0;
}
