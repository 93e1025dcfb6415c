/*
 * Draws the page background and the controls of the skins onto a canvas, working from integer
 * layout rectangles turned into floating-point boxes. Each control is built by painting shapes
 * over one another, so the order of the fills decides what stays visible: shadow or rim first,
 * then the face, then the pictogram or knob. Sizes of corners and icons are shares of the
 * control's shorter side, so the same code serves controls of different proportions. The functions
 * keep no state between calls; colours come from the theme, the palette or the caller.
 */
#include "content/skin_parts.h"

#include <algorithm>

#include "content/pictograms.h"
#include "content/skin_palette.h"

namespace image {

using layout::Rect;

SkinTheme BlueTheme() {
  return {palette::kNightTop, palette::kNightBottom, palette::kTitleTop, palette::kTitleBottom,
          palette::kButtonFace};
}

SkinTheme GreenTheme() {
  return {palette::kGreenTop, palette::kGreenBottom, palette::kGreenTitleTop,
          palette::kGreenTitleBottom, palette::kGreenButtonFace};
}

Box ToBox(const Rect& rect) {
  return {static_cast<double>(rect.left), static_cast<double>(rect.top),
          static_cast<double>(rect.right), static_cast<double>(rect.bottom)};
}

Canvas PageBackground(const SkinTheme& theme) {
  Canvas canvas(layout::kScreenWidth, layout::kScreenHeight, theme.bottom);
  canvas.FillGradient(Rectangle(0, 0, layout::kScreenWidth, layout::kScreenHeight), theme.top,
                      theme.bottom);
  const Box bar = ToBox(layout::kTitleBar);
  canvas.FillGradient(Rectangle(bar.left, bar.top, bar.right, bar.bottom), theme.titleTop,
                      theme.titleBottom);
  // A lighter line over the lowest two pixel rows of the title band, y 48 to 50; it must follow
  // the band's gradient, which would cover it.
  canvas.Fill(Rectangle(bar.left, bar.bottom - 2, bar.right, bar.bottom),
              Shade(theme.titleTop, 1.4));
  return canvas;
}

namespace {

// Nothing is clamped: a box narrower or lower than twice the inset comes out with its edges
// crossed.
Box Inset(const Box& box, double by) {
  return {box.left + by, box.top + by, box.right - by, box.bottom - by};
}

double Radius(const Box& box, double share) {
  return std::min(box.right - box.left, box.bottom - box.top) * share;
}

}  // namespace

void DrawTile(Canvas& canvas, const Rect& rect, layout::Pictogram icon, Rgb face, bool pressed) {
  // The inset of 2 leaves room for the shadow, which is the same shape moved down by 2 and so
  // still ends inside the rectangle. A 140 x 110 cell gives a 136 x 106 tile with a corner radius
  // of about 19 and the icon inset by about 18.
  const Box outer = Inset(ToBox(rect), 2);
  const double radius = Radius(outer, 0.18);
  canvas.Fill(Shifted(RoundRect(outer.left, outer.top, outer.right, outer.bottom, radius), 0, 2),
              {0, 0, 0});
  const Shape tile = RoundRect(outer.left, outer.top, outer.right, outer.bottom, radius);
  const Shape iconShape = PictogramShape(icon, Inset(outer, Radius(outer, 0.17)));
  if (pressed) {
    canvas.Fill(tile, palette::kPressedFace);
    // Leaves a 5-pixel rim of the pressed colour around the light centre.
    const Box inner = Inset(outer, 5);
    canvas.FillGradient(RoundRect(inner.left, inner.top, inner.right, inner.bottom, radius - 4),
                        palette::kWhite, Shade(palette::kPressedFace, 1.5));
    canvas.Fill(iconShape, Shade(face, 0.8));
  } else {
    canvas.FillGradient(tile, Shade(face, 1.25), Shade(face, 0.75));
    canvas.Fill(iconShape, palette::kWhite);
  }
}

void DrawButtonFace(Canvas& canvas, const Rect& rect, const SkinTheme& theme, bool pressed) {
  const Box outer = Inset(ToBox(rect), 2);
  const double radius = Radius(outer, 0.25);
  const Shape face = RoundRect(outer.left, outer.top, outer.right, outer.bottom, radius);
  if (pressed) {
    canvas.FillGradient(face, Shade(palette::kPressedFace, 1.3), Shade(palette::kPressedFace, 0.8));
  } else {
    // The brighter full face stays visible only as a 2-pixel rim around the inner gradient; taking
    // the same 2 off the radius keeps both corners concentric.
    canvas.Fill(face, Shade(theme.buttonFace, 1.5));
    const Box inner = Inset(outer, 2);
    canvas.FillGradient(RoundRect(inner.left, inner.top, inner.right, inner.bottom, radius - 2),
                        Shade(theme.buttonFace, 1.15), Shade(theme.buttonFace, 0.6));
  }
}

void DrawButton(Canvas& canvas, const Rect& rect, layout::Pictogram icon, const SkinTheme& theme,
                bool pressed) {
  DrawButtonFace(canvas, rect, theme, pressed);
  // Repeats the inset of DrawButtonFace so that the icon is centred on the face just drawn.
  const Box outer = Inset(ToBox(rect), 2);
  canvas.Fill(PictogramShape(icon, Inset(outer, Radius(outer, 0.2))),
              pressed ? palette::kButtonDownText : palette::kWhite);
}

void DrawPanel(Canvas& canvas, const Rect& rect) {
  const Box outer = ToBox(rect);
  const double radius = Radius(outer, 0.2);
  canvas.Fill(RoundRect(outer.left, outer.top, outer.right, outer.bottom, radius),
              palette::kPanelEdge);
  const Box inner = Inset(outer, 2);
  canvas.Fill(RoundRect(inner.left, inner.top, inner.right, inner.bottom, radius - 2),
              palette::kPanel);
}

// The width is divided by steps, which must therefore not be zero. Pixels left over by the
// whole-number division stay as bare panel at the right end.
void DrawStepBar(Canvas& canvas, const Rect& rect, int steps, bool lit) {
  const Box box = ToBox(rect);
  canvas.Fill(Rectangle(box.left, box.top, box.right, box.bottom), palette::kPanel);
  // The applet fills the bar in whole steps of (width / steps) pixels from the left.
  const int step = (rect.right - rect.left) / steps;
  // Each block keeps 3 pixels free on either side. In a 360 x 40 bar of 9 steps a step is 40 wide
  // and a block 34; heights grow from about 13.5 to the full 32.
  for (int k = 0; k < steps; ++k) {
    const double left = box.left + k * step + 3;
    const double right = box.left + (k + 1) * step - 3;
    // Later steps stand taller, like a volume wedge.
    const double height = (box.bottom - box.top - 8) * (0.35 + 0.65 * (k + 1) / steps);
    const Shape block = RoundRect(left, box.bottom - 4 - height, right, box.bottom - 4, 3);
    if (lit) {
      canvas.FillGradient(block, Shade(palette::kBarLit, 1.3), Shade(palette::kBarLit, 0.7));
    } else {
      canvas.Fill(block, palette::kBarDark);
    }
  }
}

void DrawSwitch(Canvas& canvas, const Rect& rect, bool on) {
  const Box box = Inset(ToBox(rect), 6);
  const double radius = (box.bottom - box.top) / 2;
  canvas.Fill(RoundRect(box.left - 2, box.top - 2, box.right + 2, box.bottom + 2, radius + 2),
              palette::kPanelEdge);
  const Shape track = RoundRect(box.left, box.top, box.right, box.bottom, radius);
  if (on) {
    canvas.FillGradient(track, Shade(palette::kBarLit, 1.2), Shade(palette::kBarLit, 0.6));
  } else {
    canvas.Fill(track, palette::kPanel);
  }
  // The knob travels the track's width less its height, so the rectangle must be wider than tall
  // for the two states to differ in position. An 80 x 40 rectangle gives a 68 x 28 track and a
  // travel of 40.
  const double cx = on ? box.right - radius : box.left + radius;
  const double cy = (box.top + box.bottom) / 2;
  canvas.FillGradient(Circle(cx, cy, radius - 4), palette::kWhite, Shade(palette::kWhite, 0.75));
}

}  // namespace image
