// The platform's virtual-key numbers the game's key handlers are written against.
#pragma once

#include <cstdint>

// The virtual-key number of a Qt key (Qt::Key); `keypad` when the key came from the keypad.
// Keypad digits (Num Lock on) are 96-105, the arrows 37-40; keys the game has no number for
// give 0.
int16_t VirtualKeyCode(int qtKey, bool keypad);
