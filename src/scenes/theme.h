#pragma once

#include <array>

#include "engine/core/color.h"

/// The game's look. Sizes are units of the 1080 × 1920 layout unless they say otherwise.
namespace scenes::theme {

using engine::Color;

constexpr Color SKY_TOP = Color::Rgb(0xE6F3FF);
constexpr Color SKY_BOTTOM = Color::Rgb(0xC5DCF7);
constexpr Color INK = Color::Rgb(0x26355D);
constexpr Color SOFT_INK = Color::Rgb(0x6B7FAE);
constexpr Color WHITE = Color::Rgb(0xFFFFFF);
/// A recess in a white slab.
constexpr Color WELL = Color::Rgb(0xEAF1FD);
/// The empty part of a bar.
constexpr Color TRACK = Color::Rgb(0xDEE8F8);
constexpr Color CLEAR = WHITE.WithAlpha(0);
/// Dims the game behind a dialog.
constexpr Color BACKDROP = Color::Rgb(0x141D38).WithAlpha(0.72f);
/// A quiet button on the backdrop.
constexpr Color SMOKE = Color::Rgb(0x6A758F);
constexpr Color GOLD = Color::Rgb(0xFFC933);
constexpr Color PALE_GOLD = Color::Rgb(0xFFF3D1);
/// The panel with which a tutorial step may darken the screen.
constexpr Color HINT_SHADE = Color::Rgb(0x000000).WithAlpha(0.6f);

/// The colours of a slab: its face, and the lip that shows beneath it.
struct Finish {
    Color face;
    Color lip;
};

constexpr Finish PAPER{WHITE, Color::Rgb(0xB9CDE8)};
constexpr Finish NAVY{INK, Color::Rgb(0x151F3D)};
constexpr Finish BLUE{Color::Rgb(0x29B2FF), Color::Rgb(0x1284CF)};
constexpr Finish GREEN{Color::Rgb(0x3DC15C), Color::Rgb(0x258F3E)};
constexpr Finish ORANGE{Color::Rgb(0xFFA23E), Color::Rgb(0xCF6E12)};
constexpr Finish RED{Color::Rgb(0xF3235F), Color::Rgb(0xB50D3F)};
constexpr Finish GREY{Color::Rgb(0xAEB8CC), Color::Rgb(0x8E9AB3)};
constexpr float LIP = 12;
/// The tint of a disabled button that must stay opaque.
constexpr Color DIMMED = Color::Rgb(0x7F8AA6);

constexpr std::array<Color, 5> CONFETTI_COLORS{BLUE.face, GREEN.face, RED.face, GOLD,
                                               Color::Rgb(0xB57BFF)};

/// Between the display and the sides of the screen.
constexpr float MARGIN = 40;
/// The row of the coins, the title and the gear: from the screen's top to its middle.
constexpr float TOP_ROW_DEPTH = 118;
constexpr float TOP_ROW_HEIGHT = 96;

constexpr float TEXT_CAPTION = 32;
constexpr float TEXT_SMALL = 40;
constexpr float TEXT_NOTE = 46;
constexpr float TEXT_HINT = 48;
constexpr float TEXT_CLOCK = 50;
constexpr float TEXT_BODY = 56;
constexpr float TEXT_BUTTON = 68;
constexpr float TEXT_TITLE = 92;
constexpr float TEXT_FIGURE = 116;
constexpr float TEXT_LOGO = 190;

constexpr Color CELL_LIGHT = Color::Rgb(0xFFF8EC);
constexpr Color CELL_DARK = Color::Rgb(0xF9EDD7);
/// The face of a breakable wall's bar, as its picture paints it.
constexpr Color WALL_FACE = ORANGE.face;
/// On water of nearly the bars' own colour, each breakable wall stands in a rim of the floor's
/// cream, this many cells wide. Where the widest boards show their cells smallest that is 2.7
/// pixels, which the bar's own pale edge makes two whole pixels of cream wherever it falls.
constexpr Color WALL_RIM = CELL_LIGHT;
constexpr float WALL_RIM_WIDTH = 0.07f;
constexpr Color BOARD_SHADOW = Color::Rgb(0xAFC3E4);
constexpr Color GLINT = WHITE.WithAlpha(0.35f);
constexpr Color FOAM = WHITE.WithAlpha(0.8f);
/// One for each portal mark. They stand on white, so they need not differ from the water.
constexpr std::array<Color, 6> PORTAL_COLORS{Color::Rgb(0x7D16FD), Color::Rgb(0xE0195A),
                                             Color::Rgb(0x0B9A6D), Color::Rgb(0x1667E0),
                                             Color::Rgb(0xC96A00), INK};

/// The sorting orders of what stands in the world, back to front.
namespace board_order {
enum : int {
    SHADOW,
    FLOOR,
    WATER,
    GLINT,
    PORTAL,
    SPIRAL,
    WALL_RIM,
    WALL,
    UNBREAKABLE_WALL,
    BADGE,
    SPLASH,
    HINT
};
}

/// The sorting orders of the canvases, back to front.
namespace canvas_order {
enum : int { DISPLAY, HINTS, WIN_BACKDROP, CONFETTI, DIALOGS, COINS, BLOCKER, SETTINGS, LOADING };
}

}  // namespace scenes::theme
