#include "gdi/text_layout.h"

namespace ce::gdi {

int TextLayout::Lay(const WCHAR* text, int n, std::vector<PlacedGlyph>* out, int* extents,
                    const int* dx) {
  int x = 0;
  for (int i = 0; i < n; ++i) {
    char32_t c = text[i];
    int first = i;
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    scratch_.emplace_back();
    const Glyph& g = face_->GlyphFor(c, &scratch_.back());
    if (&g != &scratch_.back()) scratch_.pop_back();
    if (out) out->push_back({&g, x});
    int step = g.advance;
    if (dx) {
      step = 0;
      for (int k = first; k <= i; ++k) step += dx[k];
    }
    if (extents) {
      for (int k = first; k < i; ++k) extents[k] = x;
      extents[i] = x + step;
    }
    x += step;
  }
  return x;
}

}  // namespace ce::gdi
