// Picture file encodings of a canvas: JPEG for the skins, 24-bit BMP for the card pictures,
// 16-bit BMP for pictures of the screen's depth,
// icon files for programs' icons.
#pragma once

#include <string>

#include "content/canvas.h"
#include "content/image_files.h"

namespace image {

// Baseline JPEG, full colour resolution (no chroma subsampling) so that icon edges stay clean.
Bytes EncodeJpeg(const Canvas& canvas, int quality);

// Uncompressed 24-bit bottom-up BMP.
Bytes EncodeBmp24(const Canvas& canvas);
// The same with 32 bits a pixel (blue, green, red, then a zero byte).
Bytes EncodeBmp32(const Canvas& canvas);
// The same with 4 bits a pixel: each pixel the nearest colour of the platform's standard
// 16-colour palette, which the file carries.
Bytes EncodeBmp4(const Canvas& canvas);
// The same at 16 bits a pixel, 5 bits each of red, green and blue.
Bytes EncodeBmp16(const Canvas& canvas);

// An icon file (.ico) of 24-bit images, every pixel opaque; images up to 256 pixels a side.
Bytes EncodeIcon(const std::vector<const Canvas*>& images);

// The same with 16-colour images (4 bits a pixel): each pixel becomes the nearest colour of the
// platform's standard 16-colour palette.
Bytes EncodeIcon16(const std::vector<const Canvas*>& images);

}  // namespace image
