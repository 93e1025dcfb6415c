/*
 * Walks UTF-16 text once, placing a glyph for each character at the running pen position, and
 * returns the final position as the width.
 */
#include "gdi/text_layout.h"

#include "gdi/fill.h"

#include <cstdint>

namespace ce::gdi {

int TextLayout::Lay(const WCHAR* text, int n, std::vector<PlacedGlyph>* out, int* extents,
                    const int* dx) {
  // Advances are the program's: summed wide and kept within the coordinates drawing takes.
  std::int64_t x = 0;
  for (int i = 0; i < n; ++i) {
    char32_t c = text[i];
    int first = i;
    // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    const Glyph* found = &face_->GlyphFor(c, &spare_);
    // The next render would overwrite `spare_`, so this glyph moves to the heap, where its address
    // holds as `scratch_` grows.
    if (found == &spare_) {
      scratch_.push_back(std::make_unique<Glyph>(std::move(spare_)));
      spare_ = Glyph{};
      found = scratch_.back().get();
    }
    const Glyph& g = *found;
    if (out) out->push_back({&g, static_cast<int>(x)});
    std::int64_t step = g.advance;
    if (dx) {
      step = 0;
      for (int k = first; k <= i; ++k) step += dx[k];
    }
    if (extents) {
      // A pair's first unit gets the width before the character, its second the width after it.
      for (int k = first; k < i; ++k) extents[k] = static_cast<int>(x);
      extents[i] = ClampCoordinate(x + step);
    }
    x = ClampCoordinate(x + step);
  }
  return static_cast<int>(x);
}

}  // namespace ce::gdi
