// Draws the gallery's pictures into the folder its resource script is compiled from: the
// picture static's (60 x 40, blue with a yellow band across) and the icon list's folder and
// program (50 x 50, yellow and blue, each with a band of another colour).
#include "content/canvas.h"
#include "content/picture_files.h"
#include "content/picture_folder.h"
#include "content/shapes.h"

namespace {

image::Bytes Banded(int w, int h, image::Rgb back, image::Rgb band) {
  image::Canvas canvas(w, h, back);
  canvas.Fill(image::Rectangle(0, h / 3, w, 2 * h / 3), band);
  return image::EncodeBmp24(canvas);
}

}  // namespace

int main(int argc, char** argv) {
  return image::WritePictureFolder(argc, argv, "control_gallery_pictures",
                                   {{"gallery_picture.bmp", Banded(60, 40, {0, 0, 255}, {255, 255, 0})},
                                    {"gallery_folder.bmp", Banded(50, 50, {240, 200, 40}, {160, 120, 0})},
                                    {"gallery_program.bmp", Banded(50, 50, {40, 80, 200}, {255, 255, 255})}});
}
