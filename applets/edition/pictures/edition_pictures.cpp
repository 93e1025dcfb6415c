// Draws the device information page's pictures into the folder its resource script is compiled
// from: the normal and pressed looks (800 x 480, 24 bits) and the icon (32 x 32 and 16 x 16,
// 16 colours).
#include "content/picture_files.h"
#include "content/picture_folder.h"
#include "content/skins.h"

int main(int argc, char** argv) {
  const image::Canvas large = image::DrawEditionIcon(32);
  const image::Canvas small = image::DrawEditionIcon(16);
  return image::WritePictureFolder(argc, argv, "edition_pictures",
                                   {{"edition_normal.bmp", image::EncodeBmp24(image::DrawEditionPage(false))},
                                    {"edition_pressed.bmp", image::EncodeBmp24(image::DrawEditionPage(true))},
                                    {"edition.ico", image::EncodeIcon16({&large, &small})}});
}
