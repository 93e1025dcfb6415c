// The pieces every skin picture is drawn from: page background, tiles, buttons, panels.
#pragma once

#include "content/canvas.h"
#include "content/skin_layout.h"

namespace image {

struct SkinTheme {
  Rgb top, bottom;            // page background gradient
  Rgb titleTop, titleBottom;  // title band
  Rgb buttonFace;
};

SkinTheme BlueTheme();
SkinTheme GreenTheme();

Box ToBox(const layout::Rect& rect);

// A full-screen canvas with the background and the title band.
Canvas PageBackground(const SkinTheme& theme);

// A large menu tile: coloured with a white pictogram; pressed, it turns light with the
// pictogram in the tile's colour.
void DrawTile(Canvas& canvas, const layout::Rect& rect, layout::Pictogram icon, Rgb face,
              bool pressed);

// A push button's face alone, for a caption the program writes on it; pressed, it turns amber.
void DrawButtonFace(Canvas& canvas, const layout::Rect& rect, const SkinTheme& theme, bool pressed);

// A small push button; pressed, it turns amber with a dark pictogram.
void DrawButton(Canvas& canvas, const layout::Rect& rect, layout::Pictogram icon,
                const SkinTheme& theme, bool pressed);

// A dark inset panel behind a text the program draws.
void DrawPanel(Canvas& canvas, const layout::Rect& rect);

// A bar of equal steps; lit, every step glows.
void DrawStepBar(Canvas& canvas, const layout::Rect& rect, int steps, bool lit);

// An on/off switch; on, the knob sits right on a lit track.
void DrawSwitch(Canvas& canvas, const layout::Rect& rect, bool on);

}  // namespace image
