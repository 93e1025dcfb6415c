// Draws the updater's pictures into the folder its resource script is compiled from: the page
// background (480 x 272) and the return and up arrows in their normal and
// pressed looks, all at 16 bits a pixel, and the program icon.
#include "content/canvas.h"
#include "content/picture_files.h"
#include "content/picture_folder.h"
#include "content/shapes.h"

namespace {

using image::Canvas;
using image::Rgb;

constexpr Rgb kPage{214, 226, 240};
constexpr Rgb kPageFoot{168, 190, 220};
constexpr Rgb kPanel{246, 248, 252};
constexpr Rgb kFace{60, 110, 180};
constexpr Rgb kFacePressed{30, 60, 120};
constexpr Rgb kArrow{255, 255, 255};

Canvas Background() {
  Canvas page(480, 272, kPage);
  page.FillGradient(image::Rectangle(0, 0, 480, 272), kPage, kPageFoot);
  // The panel behind the title, the progress track and the message line.
  page.Fill(image::RoundRect(10, 4, 470, 130, 8), kPanel);
  return page;
}

// A button face with its arrow: the update button's points up, the return button's turns back.
Canvas Button(int width, bool up, bool pressed) {
  Canvas face(width, 28, kPage);
  face.Fill(image::RoundRect(0, 0, width, 28, 6), pressed ? kFacePressed : kFace);
  const double cx = width / 2.0;
  if (up) {
    face.Fill(image::Polygon({{cx, 4}, {cx + 9, 14}, {cx - 9, 14}}), kArrow);
    face.Fill(image::Rectangle(cx - 3, 14, cx + 3, 24), kArrow);
  } else {
    face.Fill(image::Ring(cx + 2, 15, 9, 5) - image::Rectangle(cx - 9, 15, cx + 2, 25), kArrow);
    face.Fill(image::Polygon({{cx - 10, 15}, {cx - 3, 9}, {cx - 3, 21}}), kArrow);
  }
  return face;
}

Canvas Icon(int side) {
  Canvas icon(side, side, kFace);
  const double s = side / 32.0;
  icon.Fill(image::Polygon({{16 * s, 4 * s}, {27 * s, 16 * s}, {5 * s, 16 * s}}), kArrow);
  icon.Fill(image::Rectangle(12 * s, 16 * s, 20 * s, 28 * s), kArrow);
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  const Canvas large = Icon(32);
  const Canvas small = Icon(16);
  return image::WritePictureFolder(argc, argv, "pkginstall_pictures",
                                   {{"background.bmp", image::EncodeBmp16(Background())},
                                    {"return_normal.bmp", image::EncodeBmp16(Button(54, false, false))},
                                    {"return_pressed.bmp", image::EncodeBmp16(Button(54, false, true))},
                                    {"update_normal.bmp", image::EncodeBmp16(Button(53, true, false))},
                                    {"update_pressed.bmp", image::EncodeBmp16(Button(54, true, true))},
                                    {"pkginstall.ico", image::EncodeIcon({&large, &small})}});
}
