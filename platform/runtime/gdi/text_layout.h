// A line of text as glyphs at pixel positions along the baseline.
#pragma once

#include <ce/gdi.h>

#include "gdi/font_face.h"

#include <memory>
#include <vector>

namespace ce::gdi {

struct PlacedGlyph {
  const Glyph* glyph;
  int x;  // from the line's start
};

class TextLayout {
 public:
  explicit TextLayout(FontFace* face) : face_(face) {}

  // Lays out text[0, n) (UTF-16; a surrogate pair is one character) and returns its width.
  // `extents`, when not null, receives for each code unit the width up to and including it;
  // `dx`, when not null, gives the distance from each code unit to the next instead of the
  // glyphs' own advances.
  int Lay(const WCHAR* text, int n, std::vector<PlacedGlyph>* out, int* extents = nullptr,
          const int* dx = nullptr);

 private:
  FontFace* face_;
  Glyph spare_;                // what the face renders into when its cache is off
  std::vector<std::unique_ptr<Glyph>> scratch_;  // the glyphs so rendered, for the rest of this call
};

}  // namespace ce::gdi
