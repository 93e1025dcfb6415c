// Draws the game's pictures into the folder its resource scripts are compiled from: the card
// back (140 x 200), the title strips of both builds (800 x 30), all 24 bits, and the icon.
#include "content/picture_files.h"
#include "content/picture_folder.h"
#include "pictures/game_pictures.h"

int main(int argc, char** argv) {
  using namespace cardcalc_pictures;
  const image::Canvas large = DrawGameIcon(32);
  const image::Canvas small = DrawGameIcon(16);
  return image::WritePictureFolder(argc, argv, "cardcalc_pictures",
                                   {{"card_back.bmp", image::EncodeBmp24(DrawCardBack())},
                                    {"title_strip_en.bmp", image::EncodeBmp24(DrawTitleStrip(u"24 Points"))},
                                    {"title_strip_zh.bmp", image::EncodeBmp24(DrawTitleStrip(u"24点"))},
                                    {"cardcalc.ico", image::EncodeIcon({&large, &small})}});
}
