// Draws the class library probe's pictures into the folder its resource script is compiled
// from: the strip (two halves, red and blue, 120 x 20) and the icon (32 x 32 and 16 x 16).
#include "content/canvas.h"
#include "content/picture_files.h"
#include "content/picture_folder.h"
#include "content/shapes.h"

int main(int argc, char** argv) {
  image::Canvas strip(120, 20, image::Rgb{200, 40, 40});
  strip.Fill(image::Rectangle(60, 0, 120, 20), image::Rgb{40, 40, 200});
  image::Canvas large(32, 32, image::Rgb{240, 200, 0});
  large.Fill(image::Rectangle(8, 8, 24, 24), image::Rgb{0, 120, 0});
  image::Canvas small(16, 16, image::Rgb{240, 200, 0});
  return image::WritePictureFolder(argc, argv, "classlib_probe_pictures",
                                   {{"probe_strip.bmp", image::EncodeBmp24(strip)},
                                    {"probe.ico", image::EncodeIcon({&large, &small})}});
}
