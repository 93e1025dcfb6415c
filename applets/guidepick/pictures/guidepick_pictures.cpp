// Draws the navigation picker's pictures into the folder its resource script is compiled
// from: the program's icon (32 x 32 and 16 x 16, 16 colours) and the browser's folder and
// program pictures (50 x 50, 24 bits) on the list's grey.
#include "content/canvas.h"
#include "content/picture_files.h"
#include "content/picture_folder.h"
#include "content/pictograms.h"
#include "content/skin_palette.h"

namespace {

using image::Canvas;

constexpr int kListPicture = 50;

Canvas DrawIcon(int size) {
  Canvas canvas(size, size, image::palette::kWhite);
  const double s = size;
  canvas.Fill(image::RoundRect(0, 0, s, s, s * 0.2), image::palette::kTitleBottom);
  canvas.Fill(image::PictogramShape(image::layout::Pictogram::NaviSetting, image::Box{s * 0.1, s * 0.1, s * 0.9, s * 0.9}),
              image::palette::kWhite);
  return canvas;
}

Canvas DrawFolder() {
  Canvas canvas(kListPicture, kListPicture, image::palette::kListGrey);
  canvas.Fill(image::PictogramShape(image::layout::Pictogram::Folder, image::Box{2, 2, 48, 48}),
              image::palette::kPressedFace);
  return canvas;
}

// A program: a window with its title bar.
Canvas DrawProgram() {
  Canvas canvas(kListPicture, kListPicture, image::palette::kListGrey);
  canvas.Fill(image::RoundRect(5, 8, 45, 42, 4), image::palette::kTitleBottom);
  canvas.Fill(image::Rectangle(9, 17, 41, 38), image::palette::kWhite);
  canvas.Fill(image::Circle(38, 12.5, 2), image::palette::kPressedFace);
  return canvas;
}

}  // namespace

int main(int argc, char** argv) {
  const Canvas large = DrawIcon(32);
  const Canvas small = DrawIcon(16);
  return image::WritePictureFolder(argc, argv, "guidepick_pictures",
                                   {{"guidepick.ico", image::EncodeIcon16({&large, &small})},
                                    {"folder.bmp", image::EncodeBmp24(DrawFolder())},
                                    {"program.bmp", image::EncodeBmp24(DrawProgram())}});
}
