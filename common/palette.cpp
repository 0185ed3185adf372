#include "common/palette.h"

namespace common {

Colour system_colour(Colour c) {
    switch (c & 0xFF) {
        case 0x00: return 0xC0C0C0;  // scroll bar
        case 0x01: return 0x808000;  // desktop
        case 0x02: return 0x800000;  // active title bar
        case 0x03: return 0x808080;  // inactive title bar
        case 0x04: return 0xC0C0C0;  // menu bar
        case 0x05: return 0xFFFFFF;  // window background
        case 0x06: return 0x000000;  // window frame
        case 0x07: return 0x000000;  // menu text
        case 0x08: return 0x000000;  // window text
        case 0x09: return 0xFFFFFF;  // active title text
        case 0x0A: return 0xC0C0C0;  // active border
        case 0x0B: return 0xC0C0C0;  // inactive border
        case 0x0C: return 0x808080;  // application workspace
        case 0x0D: return 0x800000;  // highlight
        case 0x0E: return 0xFFFFFF;  // highlight text
        case 0x0F: return 0xC0C0C0;  // button face
        case 0x10: return 0x808080;  // button shadow
        case 0x11: return 0x808080;  // grey text
        case 0x12: return 0x000000;  // button text
        case 0x13: return 0xC0C0C0;  // inactive title text
        case 0x14: return 0xFFFFFF;  // button highlight
        default: return 0x000000;
    }
}

}  // namespace common
