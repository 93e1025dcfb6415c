#include "gdi/text_lines.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace ce::gdi {
namespace {

// What a line is known by: the face that lays it out, its text and its advances.
struct Entry {
  std::uint64_t face = 0;  // 0: found by nobody
  std::u16string text;
  bool has_dx = false;
  std::vector<int> dx;
  std::uint64_t used = 0;
  // Holds the glyphs rendered outside the face's cache (the cache switched off) while the line
  // lives; the face's own glyphs live as long as the face.
  std::optional<TextLayout> layout;
  LaidLine line;

  bool Is(std::uint64_t f, const WCHAR* t, int n, const int* d) const {
    if (face != f || text.size() != static_cast<std::size_t>(n) || has_dx != (d != nullptr)) return false;
    if (n == 0) return true;
    if (std::memcmp(text.data(), t, sizeof(WCHAR) * static_cast<std::size_t>(n)) != 0) return false;
    return !d || std::memcmp(dx.data(), d, sizeof(int) * static_cast<std::size_t>(n)) == 0;
  }
};

// Bounds of what is kept: a screenful of captions, each at most a line's worth of characters
// over a picture of at most kMostKeptPixels.
constexpr int kKept = 16;
constexpr std::size_t kMostKeptUnits = 128;
constexpr std::int64_t kMostKeptPixels = 1 << 15;
// The largest line composed at all.
constexpr std::int64_t kMostPixels = 1 << 18;

struct Lines {
  Entry kept[kKept];
  Entry passing;  // the line being laid out, and one too large to keep until the next
  Entry* last = nullptr;
  std::uint64_t clock = 0;
};

Lines& lines() {
  static Lines* l = new Lines;  // drawing may go on while statics are destroyed at exit
  return *l;
}

std::int64_t Pixels(const RECT& r) { return std::int64_t{r.right - r.left} * (r.bottom - r.top); }

RECT UnionOf(const RECT& a, const RECT& b) {
  if (b.left >= b.right || b.top >= b.bottom) return a;
  if (a.left >= a.right || a.top >= a.bottom) return b;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void Lay(Entry* e, FontFace* face, const WCHAR* text, int n, const int* dx) {
  e->layout.emplace(face);
  LaidLine& line = e->line;
  line.glyphs.clear();
  line.width = e->layout->Lay(text, n, &line.glyphs, nullptr, dx);
  line.ink = RECT{0, 0, 0, 0};
  for (const PlacedGlyph& g : line.glyphs) {
    const int gx = g.x + g.glyph->left;
    line.ink = UnionOf(line.ink, RECT{gx, -g.glyph->top, gx + g.glyph->width, g.glyph->rows - g.glyph->top});
  }
  line.state = LaidLine::Picture::kNotYet;
}

// What a line too large to keep left behind is given back before the next.
void Trim(Entry* e) {
  if (e->text.capacity() > kMostKeptUnits || e->dx.capacity() > kMostKeptUnits ||
      e->line.glyphs.capacity() > kMostKeptUnits ||
      e->line.picture.coverage.capacity() > static_cast<std::size_t>(kMostKeptPixels)) {
    *e = Entry{};
  }
}

bool Compose(const LaidLine& line, Glyph* out) {
  const RECT& ink = line.ink;
  const int w = ink.right - ink.left, h = ink.bottom - ink.top;
  if (line.glyphs.size() < 2 || w <= 0 || h <= 0 || Pixels(ink) > kMostPixels) return false;
  out->left = 0;
  out->top = 0;
  out->width = w;
  out->rows = h;
  out->coverage.assign(static_cast<std::size_t>(w) * h, 0);
  int covered_right = 0;  // no glyph before reaches this column of the picture
  for (const PlacedGlyph& g : line.glyphs) {
    const Glyph& glyph = *g.glyph;
    if (glyph.width <= 0 || glyph.rows <= 0) continue;
    const int gx = g.x + glyph.left - ink.left, gy = -glyph.top - ink.top;
    const bool alone = gx >= covered_right;
    for (int r = 0; r < glyph.rows; ++r) {
      const std::uint8_t* from = glyph.coverage.data() + static_cast<std::size_t>(r) * glyph.width;
      std::uint8_t* to = out->coverage.data() + static_cast<std::size_t>(gy + r) * w + gx;
      if (alone) {
        std::memcpy(to, from, static_cast<std::size_t>(glyph.width));
        continue;
      }
      for (int i = 0; i < glyph.width; ++i) {
        if (!from[i]) continue;
        if (to[i]) return false;
        to[i] = from[i];
      }
    }
    covered_right = std::max(covered_right, gx + glyph.width);
  }
  return true;
}

}  // namespace

LaidLine& LineOf(FontFace* face, const WCHAR* text, int n, const int* dx) {
  Lines& l = lines();
  Trim(&l.passing);
  // With the glyph cache off every line is laid out again, each glyph through FreeType.
  const bool keep = GlyphCacheEnabled() && static_cast<std::size_t>(n) <= kMostKeptUnits;
  if (keep) {
    if (l.last && l.last->Is(face->serial(), text, n, dx)) {
      l.last->used = ++l.clock;
      return l.last->line;
    }
    for (Entry& e : l.kept) {
      if (!e.Is(face->serial(), text, n, dx)) continue;
      e.used = ++l.clock;
      l.last = &e;
      return e.line;
    }
  }
  Entry& laid = l.passing;
  laid.face = 0;
  Lay(&laid, face, text, n, dx);
  if (!keep || Pixels(laid.line.ink) > kMostKeptPixels) return laid.line;
  // Into the place of the line used longest ago; what that one held is reused by the next.
  Entry* oldest = std::min_element(std::begin(l.kept), std::end(l.kept),
                                   [](const Entry& a, const Entry& b) { return a.used < b.used; });
  std::swap(*oldest, laid);
  oldest->face = face->serial();
  oldest->text.assign(text, static_cast<std::size_t>(n));
  oldest->has_dx = dx != nullptr;
  if (dx) {
    oldest->dx.assign(dx, dx + n);
  } else {
    oldest->dx.clear();
  }
  oldest->used = ++l.clock;
  l.last = oldest;
  return oldest->line;
}

const Glyph* PictureOf(LaidLine& line) {
  if (line.state == LaidLine::Picture::kNotYet) {
    line.state = Compose(line, &line.picture) ? LaidLine::Picture::kComposed : LaidLine::Picture::kNone;
  }
  return line.state == LaidLine::Picture::kComposed ? &line.picture : nullptr;
}

}  // namespace ce::gdi
