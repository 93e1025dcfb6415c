// Lines of text as they are drawn: laid out in a face, and their glyphs composed into one
// coverage picture. The lines drawn lately are kept, so that a caption drawn on every paint in
// the same face is laid out and composed once.
#pragma once

#include <ce/gdi.h>

#include "gdi/font_face.h"
#include "gdi/text_layout.h"

#include <cstdint>
#include <vector>

namespace ce::gdi {

struct LaidLine {
  int width = 0;
  std::vector<PlacedGlyph> glyphs;
  RECT ink{0, 0, 0, 0};  // the glyphs' boxes together, from the line's start on its baseline
  enum class Picture : std::uint8_t { kNotYet, kComposed, kNone } state = Picture::kNotYet;
  Glyph picture;  // over `ink`, once composed
};

// text[0, n) laid out in `face`, each code unit `dx[i]` from the next when dx is not null. The
// line stays as it is until the next call.
LaidLine& LineOf(FontFace* face, const WCHAR* text, int n, const int* dx);

// The line's glyphs as one coverage picture over its ink, when no two of them cover one pixel:
// blending it is blending each glyph in turn (an uncovered pixel is left as it is), with one
// pass over each row instead of one for each glyph on it. Null when two glyphs meet on a pixel,
// whose blends one after the other no single coverage gives, or the line is too large.
const Glyph* PictureOf(LaidLine& line);

}  // namespace ce::gdi
