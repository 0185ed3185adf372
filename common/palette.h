#pragma once
#include <cstdint>

namespace common {

// Colours written &H00BBGGRR: red in the low byte, blue in the high byte.
// Values from &H80000000 name a system colour by its index.
using Colour = std::uint32_t;

namespace palette {
inline constexpr Colour black = 0x000000;
inline constexpr Colour red = 0x0000FF;
inline constexpr Colour green = 0x00FF00;
inline constexpr Colour yellow = 0x00FFFF;
inline constexpr Colour blue = 0xFF0000;
inline constexpr Colour cyan = 0xFFFF00;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour light_grey = 0xC0C0C0;
inline constexpr Colour grey = 0x808080;
inline constexpr Colour dark_grey = 0x404040;
inline constexpr Colour dark_yellow = 0x00C0C0;
inline constexpr Colour dark_green = 0x008000;

inline constexpr Colour window_background = 0x80000005;
inline constexpr Colour menu_text = 0x80000007;
inline constexpr Colour active_title_text = 0x80000009;
inline constexpr Colour app_workspace = 0x8000000C;
inline constexpr Colour highlight_text = 0x8000000E;
inline constexpr Colour button_face = 0x8000000F;
inline constexpr Colour button_shadow = 0x80000010;
inline constexpr Colour button_text = 0x80000012;
inline constexpr Colour button_highlight = 0x80000014;

// Not a colour: "the window's foreground colour" for a primitive given none.
inline constexpr Colour foreground = 0xFFFFFFFF;
}  // namespace palette

inline constexpr bool is_system_colour(Colour c) { return c != palette::foreground && (c & 0x80000000u) != 0; }

// The desktop's standard scheme for the system colours.
Colour system_colour(Colour c);
inline Colour resolve_system_colour(Colour c) { return is_system_colour(c) ? system_colour(c) : c; }

}  // namespace common
