#pragma once
// Key codes of the runtime. Letters and digits use their upper-case ASCII
// codes; the device keys of a phone have codes of their own.

namespace rt::Keyboard {

constexpr unsigned BACKSPACE = 8;
constexpr unsigned TAB = 9;
constexpr unsigned ENTER = 13;
constexpr unsigned SHIFT = 16;
constexpr unsigned CONTROL = 17;
constexpr unsigned ALTERNATE = 18;
constexpr unsigned ESCAPE = 27;
constexpr unsigned SPACE = 32;
constexpr unsigned PAGE_UP = 33;
constexpr unsigned PAGE_DOWN = 34;
constexpr unsigned END = 35;
constexpr unsigned HOME = 36;
constexpr unsigned LEFT = 37;
constexpr unsigned UP = 38;
constexpr unsigned RIGHT = 39;
constexpr unsigned DOWN = 40;
constexpr unsigned INSERT = 45;
constexpr unsigned DELETE = 46;
constexpr unsigned NUMBER_0 = 48; // to 57
constexpr unsigned A = 65;        // to 90
constexpr unsigned NUMPAD_0 = 96; // to 105
constexpr unsigned F1 = 112;      // to F12 = 123

// Device keys.
constexpr unsigned MENU = 16777234;
constexpr unsigned BACK = 16777238;
constexpr unsigned SEARCH = 16777247;

// Whether the key means "back": the device's back key, or Escape on a
// desktop keyboard. Whatever answers one must answer the other.
constexpr bool isBack(unsigned code) { return code == BACK || code == ESCAPE; }

} // namespace rt::Keyboard
