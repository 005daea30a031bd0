// Keys by name. The numbers are the PC keyboard's set-1 scan codes, with the
// extended keys (E0 prefix) at 128 + code: the numbering of key_down, of the
// presses in the input stream and of the headless backend's keys. The window
// backends turn their system's key codes into these.
#pragma once

constexpr int kKeyEscape = 1;
constexpr int kKey1 = 2;
constexpr int kKey2 = 3;
constexpr int kKey3 = 4;
constexpr int kKey4 = 5;
constexpr int kKey5 = 6;
constexpr int kKey6 = 7;
constexpr int kKey7 = 8;
constexpr int kKey8 = 9;
constexpr int kKey9 = 10;
constexpr int kKey0 = 11;
constexpr int kKeyMinus = 12;
constexpr int kKeyEquals = 13;
constexpr int kKeyBackspace = 14;
constexpr int kKeyTab = 15;
constexpr int kKeyQ = 16;
constexpr int kKeyW = 17;
constexpr int kKeyE = 18;
constexpr int kKeyR = 19;
constexpr int kKeyT = 20;
constexpr int kKeyY = 21;
constexpr int kKeyU = 22;
constexpr int kKeyI = 23;
constexpr int kKeyO = 24;
constexpr int kKeyP = 25;
constexpr int kKeyLeftBracket = 26;
constexpr int kKeyRightBracket = 27;
constexpr int kKeyReturn = 28;
constexpr int kKeyLeftCtrl = 29;
constexpr int kKeyA = 30;
constexpr int kKeyS = 31;
constexpr int kKeyD = 32;
constexpr int kKeyF = 33;
constexpr int kKeyG = 34;
constexpr int kKeyH = 35;
constexpr int kKeyJ = 36;
constexpr int kKeyK = 37;
constexpr int kKeyL = 38;
constexpr int kKeySemicolon = 39;
constexpr int kKeyApostrophe = 40;
constexpr int kKeyGrave = 41;
constexpr int kKeyLeftShift = 42;
constexpr int kKeyBackslash = 43;
constexpr int kKeyZ = 44;
constexpr int kKeyX = 45;
constexpr int kKeyC = 46;
constexpr int kKeyV = 47;
constexpr int kKeyB = 48;
constexpr int kKeyN = 49;
constexpr int kKeyM = 50;
constexpr int kKeyComma = 51;
constexpr int kKeyPeriod = 52;
constexpr int kKeySlash = 53;
constexpr int kKeyRightShift = 54;
constexpr int kKeyPadMultiply = 55;
constexpr int kKeyLeftAlt = 56;
constexpr int kKeySpace = 57;
constexpr int kKeyCapsLock = 58;
constexpr int kKeyF1 = 59;
constexpr int kKeyF2 = 60;
constexpr int kKeyF3 = 61;
constexpr int kKeyF4 = 62;
constexpr int kKeyF5 = 63;
constexpr int kKeyF6 = 64;
constexpr int kKeyF7 = 65;
constexpr int kKeyF8 = 66;
constexpr int kKeyF9 = 67;
constexpr int kKeyF10 = 68;
constexpr int kKeyNumLock = 69;
constexpr int kKeyScrollLock = 70;
constexpr int kKeyPad7 = 71;
constexpr int kKeyPad8 = 72;
constexpr int kKeyPad9 = 73;
constexpr int kKeyPadMinus = 74;
constexpr int kKeyPad4 = 75;
constexpr int kKeyPad5 = 76;
constexpr int kKeyPad6 = 77;
constexpr int kKeyPadPlus = 78;
constexpr int kKeyPad1 = 79;
constexpr int kKeyPad2 = 80;
constexpr int kKeyPad3 = 81;
constexpr int kKeyPad0 = 82;
constexpr int kKeyPadPeriod = 83;
constexpr int kKeyNonUsBackslash = 86;
constexpr int kKeyF11 = 87;
constexpr int kKeyF12 = 88;
constexpr int kKeyPadEnter = 156;
constexpr int kKeyRightCtrl = 157;
constexpr int kKeyPadDivide = 181;
constexpr int kKeyPrintScreen = 183;
constexpr int kKeyRightAlt = 184;
constexpr int kKeyPause = 197;
constexpr int kKeyHome = 199;
constexpr int kKeyUp = 200;
constexpr int kKeyPageUp = 201;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyEnd = 207;
constexpr int kKeyDown = 208;
constexpr int kKeyPageDown = 209;
constexpr int kKeyInsert = 210;
constexpr int kKeyDelete = 211;
constexpr int kKeyLeftGui = 219;
constexpr int kKeyRightGui = 220;
constexpr int kKeyMenu = 221;

// The presses a text field edits with: Up, Down, Left, Right, Home, End,
// Delete, Backspace, Tab, and C or V with the left Ctrl key held (copy and
// paste). The platform queues just these presses among the typed characters;
// the text fields act on just these. A new editing key is added here, and
// what it does in the text fields.
constexpr bool editing_key_press(int scancode, bool left_ctrl) {
    switch (scancode) {
    case kKeyBackspace:
    case kKeyTab:
    case kKeyHome:
    case kKeyUp:
    case kKeyLeft:
    case kKeyRight:
    case kKeyEnd:
    case kKeyDown:
    case kKeyDelete: return true;
    case kKeyC:
    case kKeyV: return left_ctrl;
    default: return false;
    }
}
