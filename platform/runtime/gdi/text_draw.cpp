// DrawTextW and ExtTextOutW: lines laid out, placed in their rectangle, their background
// filled in OPAQUE mode, and their glyphs blended in the text colour.
#include <ce/gdi.h>

#include "gdi/dc.h"
#include "gdi/fill.h"
#include "gdi/font_object.h"
#include "gdi/text_layout.h"
#include "gdi/text_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace ce::gdi {
namespace {

int Length(const WCHAR* text, int length) {
  if (length >= 0) return length;
  int n = 0;
  while (text[n]) ++n;
  return n;
}

// The text as shown: without DT_NOPREFIX, "&&" is one "&" and any other "&" is dropped (the
// platform underlines the next character; this engine does not).
void ShownText(const WCHAR* text, int n, UINT format, std::u16string* out) {
  if (format & DT_NOPREFIX) {
    out->assign(text, n);
    return;
  }
  out->clear();
  for (int i = 0; i < n; ++i) {
    if (text[i] != u'&') {
      *out += text[i];
    } else if (i + 1 < n && text[i + 1] == u'&') {
      *out += u'&';
      ++i;
    }
  }
}

int Width(TextLayout* layout, const std::u16string& text, std::size_t from, std::size_t to) {
  return layout->Lay(text.data() + from, static_cast<int>(to - from), nullptr);
}

// A line cut at spaces into lines no wider than `width`; a word wider than that stands alone.
void Wrap(TextLayout* layout, const std::u16string& line, int width, std::vector<std::u16string>* out) {
  std::size_t pos = 0;
  do {
    std::size_t end = line.find(u' ', pos);
    if (end == std::u16string::npos) end = line.size();
    while (end < line.size()) {
      std::size_t next = line.find(u' ', end + 1);
      if (next == std::u16string::npos) next = line.size();
      if (Width(layout, line, pos, next) > width) break;
      end = next;
    }
    out->push_back(line.substr(pos, end - pos));
    pos = end;
    while (pos < line.size() && line[pos] == u' ') ++pos;
  } while (pos < line.size());
}

// The lines to draw: one for DT_SINGLELINE; else split at CR, LF and CR LF, and with
// DT_WORDBREAK also wrapped to the rectangle's width.
void Lines(TextLayout* layout, const std::u16string& text, UINT format, int width, std::vector<std::u16string>* out) {
  if (text.empty()) {
    out->clear();
    return;
  }
  if (format & DT_SINGLELINE) {
    out->resize(1);
    out->front().assign(text);
    return;
  }
  std::vector<std::u16string>& lines = *out;
  lines.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
    std::u16string line = text.substr(start, i - start);
    if (format & DT_WORDBREAK) {
      Wrap(layout, line, width, &lines);
    } else {
      lines.push_back(line);
    }
    if (i < text.size() && text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
}

void DrawLine(const DrawTarget& t, DcObject* d, LaidLine& line, int x, int y, const RECT* clip,
              const TEXTMETRICW& tm) {
  if (d->bk_mode == OPAQUE) {
    RECT box{x, y, x + line.width, y + tm.tmHeight};
    if (clip) {
      box.left = std::max(box.left, clip->left);
      box.top = std::max(box.top, clip->top);
      box.right = std::min(box.right, clip->right);
      box.bottom = std::min(box.bottom, clip->bottom);
    }
    FillSurfaceRect(t, box, XrgbFromColorref(d->bk_colour));
  }
  const std::uint32_t colour = XrgbFromColorref(d->text_colour);
  const int baseline = y + tm.tmAscent;
  RECT ink = line.ink;
  if (ink.left < ink.right) ink = RECT{x + ink.left, baseline + ink.top, x + ink.right, baseline + ink.bottom};
  // A line that lies wholly on the window's own pixels is blended without asking the owner map
  // about each row of each glyph.
  DrawTarget own = t;
  if (t.window && OwnsAll(t, ink)) own.window = 0;
  if (own.deferred) {
    // The tiles under the line go into memory once, not at every row of every glyph.
    RECT under = ink;
    if (clip) under = RECT{std::max(under.left, clip->left), std::max(under.top, clip->top),
                           std::min(under.right, clip->right), std::min(under.bottom, clip->bottom)};
    own.deferred->Materialize(under);
    own.deferred = nullptr;
  }
  if (const Glyph* picture = PictureOf(line)) {
    BlendGlyph(own, clip, *picture, ink.left, ink.top, colour);
    return;
  }
  for (const PlacedGlyph& g : line.glyphs) BlendGlyph(own, clip, *g.glyph, x + g.x, baseline, colour);
}

}  // namespace
}  // namespace ce::gdi

using namespace ce::gdi;

int DrawTextW(HDC dc, LPCWSTR text, int length, LPRECT rect, UINT format) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d || !text || !rect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int n = Length(text, length);
  FontFace* face = FaceOf(d);
  if (!face) return 0;
  const TEXTMETRICW& tm = face->metrics();
  const bool single = format & DT_SINGLELINE;
  TextLayout layout(face);
  // Kept from call to call: a caption is drawn on every paint.
  static std::u16string shown;
  static std::vector<std::u16string> texts;
  static std::vector<int> widths;
  ShownText(text, n, format, &shown);
  // A rectangle's values are anyone's: every sum and difference of them is worked out wide.
  using Wide = std::int64_t;
  Lines(&layout, shown, format, ClampCoordinate(Wide{rect->right} - rect->left), &texts);
  widths.assign(texts.size(), 0);
  int widest = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    widths[i] = LineOf(face, texts[i].data(), static_cast<int>(texts[i].size()), nullptr).width;
    widest = std::max(widest, widths[i]);
  }
  const int height = static_cast<int>(texts.size()) * tm.tmHeight;
  if (format & DT_CALCRECT) {
    // The measured rectangle saturates at the end of the range instead of wrapping.
    rect->right = static_cast<LONG>(std::min<Wide>(Wide{rect->left} + widest, INT32_MAX));
    rect->bottom = static_cast<LONG>(std::min<Wide>(Wide{rect->top} + height, INT32_MAX));
    return height;
  }
  if (texts.empty()) return 0;

  Wide top = rect->top;
  if (single && (format & DT_VCENTER)) {
    top = rect->top + (Wide{rect->bottom} - rect->top - tm.tmHeight) / 2;
  } else if (single && (format & DT_BOTTOM)) {
    top = Wide{rect->bottom} - tm.tmHeight;
  }
  DrawTarget t;
  if (!GetDrawTarget(d, &t)) return 0;
  const RECT clip = ToSurface(t, *rect);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    Wide x = rect->left;
    if (format & DT_CENTER) {
      x = rect->left + (Wide{rect->right} - rect->left - widths[i]) / 2;
    } else if (format & DT_RIGHT) {
      x = Wide{rect->right} - widths[i];
    }
    // Found again where it was kept; laid out again if more lines than are kept came between.
    LaidLine& line = LineOf(face, texts[i].data(), static_cast<int>(texts[i].size()), nullptr);
    DrawLine(t, d, line, ClampCoordinate(x + t.origin.x),
             ClampCoordinate(top + static_cast<Wide>(i) * tm.tmHeight + t.origin.y),
             (format & DT_NOCLIP) ? nullptr : &clip, tm);
  }
  // With vertical placement the result reaches from the rectangle's top to the text's bottom.
  if (single && (format & (DT_VCENTER | DT_BOTTOM))) return ClampCoordinate(top + tm.tmHeight - rect->top);
  return height;
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT length,
                 const int* dx) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (!d) return FALSE;
  DrawTarget t;
  if (!GetDrawTarget(d, &t)) return FALSE;
  RECT clip{};
  if (rect) clip = ToSurface(t, *rect);
  if ((options & ETO_OPAQUE) && rect) FillSurfaceRect(t, clip, XrgbFromColorref(d->bk_colour));
  if (length == 0) return TRUE;
  if (!text || length > 0x7FFFFFFF) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  FontFace* face = FaceOf(d);
  if (!face) return FALSE;
  DrawLine(t, d, LineOf(face, text, static_cast<int>(length), dx), ClampCoordinate(std::int64_t{x} + t.origin.x),
           ClampCoordinate(std::int64_t{y} + t.origin.y),
           (options & ETO_CLIPPED) && rect ? &clip : nullptr, face->metrics());
  return TRUE;
}
