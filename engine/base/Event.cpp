/*
 * Range-checks key codes and translates Android key numbers into the engine's own codes. Unbroken
 * runs (letters, digits) are mapped by offset, the rest by a switch, and a number with no mapping
 * returns false.
 */
#include "engine/base/Event.h"

namespace engine {

bool EventKeyboard::isValidKeyCode(KeyCode code) {
    const int v = static_cast<int>(code);
    return v >= 0 && v < static_cast<int>(KeyCode::KEY_COUNT_);
}

bool EventKeyboard::fromAndroidKeyCode(int androidCode, KeyCode& out) {
    using K = KeyCode;
    if (androidCode >= 29 && androidCode <= 54) {  // KEYCODE_A .. KEYCODE_Z
        // The offset works because KEY_A to KEY_Z are consecutive: Android code 31 is 2 past 29,
        // which gives KEY_C.
        out = static_cast<K>(static_cast<int>(K::KEY_A) + (androidCode - 29));
        return true;
    }
    if (androidCode >= 7 && androidCode <= 16) {  // KEYCODE_0 .. KEYCODE_9
        out = static_cast<K>(static_cast<int>(K::KEY_0) + (androidCode - 7));
        return true;
    }
    switch (androidCode) {
        case 4: out = K::KEY_BACK; return true;
        case 82: out = K::KEY_MENU; return true;
        case 66: out = K::KEY_ENTER; return true;
        case 19: out = K::KEY_DPAD_UP; return true;
        case 20: out = K::KEY_DPAD_DOWN; return true;
        case 21: out = K::KEY_DPAD_LEFT; return true;
        case 22: out = K::KEY_DPAD_RIGHT; return true;
        case 23: out = K::KEY_DPAD_CENTER; return true;
        case 61: out = K::KEY_TAB; return true;
        case 62: out = K::KEY_SPACE; return true;
        case 67: out = K::KEY_BACKSPACE; return true;
        case 84: out = K::KEY_SEARCH; return true;
        case 111: out = K::KEY_ESCAPE; return true;
        case 112: out = K::KEY_DELETE; return true;
        case 126: out = K::KEY_PLAY; return true;
        // out is left untouched here, so a caller must test the result before reading it.
        default: return false;
    }
}

}  // namespace engine
