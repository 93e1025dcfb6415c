// Draws fivestone's pictures into the folder its resource script is compiled from: the title
// strip (800 x 30, 24 bits), the board (400 x 400, 24 bits), the stones (16 x 17, 32 bits),
// the marker (16 x 16, 32 bits), the mask (16 x 16, 4 bits) and the icon (32 x 32 and 16 x 16).
#include "artwork/gomoku_artwork.h"
#include "content/picture_files.h"
#include "content/picture_folder.h"

int main(int argc, char** argv) {
  namespace art = fivestone::artwork;
  const image::Canvas large = art::DrawIcon(32);
  const image::Canvas small = art::DrawIcon(16);
  return image::WritePictureFolder(argc, argv, "fivestone_pictures",
                                   {{"title_strip.bmp", image::EncodeBmp24(art::DrawTitleStrip())},
                                    {"board.bmp", image::EncodeBmp24(art::DrawBoard())},
                                    {"dark_stone.bmp", image::EncodeBmp32(art::DrawStone(true))},
                                    {"light_stone.bmp", image::EncodeBmp32(art::DrawStone(false))},
                                    {"marker.bmp", image::EncodeBmp32(art::DrawMarker())},
                                    {"stone_mask.bmp", image::EncodeBmp4(art::DrawMask())},
                                    {"fivestone.ico", image::EncodeIcon({&large, &small})}});
}
