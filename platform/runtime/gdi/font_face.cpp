/*
 * Measures and rasterises one requested font at one pixel size with FreeType. The constructor
 * derives the text metrics; GlyphFor then serves characters from a cache, and on a miss Render
 * finds a face with the character, activates this object's size on it and copies the coverage out.
 * The FT_Face objects come from the shared FontLibrary, while the sizes and cached glyphs are this
 * object's own.
 */
#include "gdi/font_face.h"

#include "gdi/font_library.h"

#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ce::gdi {
namespace {

bool cache_enabled = true;
std::uint64_t faces_made = 0;

int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void SetGlyphCacheEnabled(bool enabled) { cache_enabled = enabled; }
bool GlyphCacheEnabled() { return cache_enabled; }

FontFace::FontFace(int primary, int pixels_per_em, bool embolden, const LOGFONTW& request)
    : serial_(++faces_made), primary_(primary), ppem_(pixels_per_em), embolden_(embolden) {
  FT_Face f = FontLibrary::Get().face(primary);
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
  auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(f, FT_SFNT_HHEA));
  const double upem = f->units_per_EM ? f->units_per_EM : 2048;
  // The Windows metrics of the face give the cell, as the platform measures it.
  double win_ascent = os2 && os2->usWinAscent ? os2->usWinAscent : f->ascender;
  // FreeType's descender is negative below the baseline, hence the sign change. Testing
  // usWinAscent on both lines takes the two values from the same source.
  double win_descent = os2 && os2->usWinAscent ? os2->usWinDescent : -f->descender;
  if (win_ascent + win_descent <= 0) win_ascent = upem, win_descent = 0;
  const double scale = ppem_ / upem;

  int ascent, descent;
  if (request.lfHeight > 0) {
    // A positive lfHeight is the whole cell, split in proportion: 20 with metrics of 1800 and 400
    // gives ascent 16 and, by subtraction, descent 4, so the sum stays exact.
    ascent = Round(request.lfHeight * win_ascent / (win_ascent + win_descent));
    descent = request.lfHeight - ascent;
  } else {
    ascent = Round(win_ascent * scale);
    descent = Round(win_descent * scale);
  }
  TEXTMETRICW& tm = metrics_;
  tm.tmHeight = ascent + descent;
  tm.tmAscent = ascent;
  tm.tmDescent = descent;
  tm.tmInternalLeading = std::max(0, tm.tmHeight - ppem_);
  if (hhea) {
    double line = hhea->Ascender - hhea->Descender + hhea->Line_Gap;
    tm.tmExternalLeading = std::max(0, Round((line - win_ascent - win_descent) * scale));
  }
  tm.tmAveCharWidth = std::max(1, Round((os2 ? os2->xAvgCharWidth : upem / 2) * scale));
  tm.tmMaxCharWidth = std::max(1, Round((f->bbox.xMax - f->bbox.xMin) * scale));
  tm.tmWeight = request.lfWeight;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFFFC;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = request.lfItalic;
  tm.tmUnderlined = request.lfUnderline;
  tm.tmStruckOut = request.lfStrikeOut;
  // The platform's flag named "fixed pitch" means the opposite: set for proportional faces.
  BYTE family = request.lfPitchAndFamily & 0xF0;
  tm.tmPitchAndFamily = static_cast<BYTE>(TMPF_TRUETYPE | TMPF_VECTOR |
                                          (FT_IS_FIXED_WIDTH(f) ? 0 : TMPF_FIXED_PITCH) |
                                          (family ? family : FF_SWISS));
  tm.tmCharSet = request.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : request.lfCharSet;
}

const char* FontFace::family() const { return FontLibrary::Get().face(primary_)->family_name; }

FontFace::~FontFace() {
  for (auto& [id, size] : sizes_) FT_Done_Size(size);
}

// An FT_Face has one active size at a time and other FontFace objects may share it, so a size
// found in the map is activated again. Null means that no size could be made.
FT_Size FontFace::SizeFor(int face_id) {
  auto it = sizes_.find(face_id);
  if (it != sizes_.end()) {
    FT_Activate_Size(it->second);
    return it->second;
  }
  FT_Face f = FontLibrary::Get().face(face_id);
  FT_Size size = nullptr;
  if (FT_New_Size(f, &size) != 0) return nullptr;
  // FT_Set_Pixel_Sizes changes the active size, so the new one must be activated first.
  FT_Activate_Size(size);
  FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(ppem_));
  sizes_.emplace(face_id, size);
  return size;
}

// Index 0 is FreeType's missing glyph, so the search goes on past it: the primary face, the
// library's fallbacks, then FaceFor, which is told the faces already tried.
void FontFace::Find(char32_t c, int* face_id, FT_UInt* index) {
  FontLibrary& library = FontLibrary::Get();
  *face_id = primary_;
  *index = FT_Get_Char_Index(library.face(primary_), c);
  if (*index) return;
  std::vector<int> tried{primary_};
  for (int id : library.Fallbacks()) {
    if (id == primary_) continue;
    tried.push_back(id);
    if (FT_UInt i = FT_Get_Char_Index(library.face(id), c)) {
      *face_id = id;
      *index = i;
      return;
    }
  }
  int id = library.FaceFor(c, tried);
  if (id >= 0) {
    *face_id = id;
    *index = FT_Get_Char_Index(library.face(id), c);
    return;
  }
  *face_id = primary_;
  *index = 0;  // the face's missing-character box
}

void FontFace::Render(char32_t c, Glyph* out) {
  *out = Glyph{};
  // Control characters take no room.
  if (c < 0x20) return;
  int face_id;
  FT_UInt index;
  Find(c, &face_id, &index);
  FontLibrary& library = FontLibrary::Get();
  FT_Face f = library.face(face_id);
  if (!SizeFor(face_id) || FT_Load_Glyph(f, index, FT_LOAD_NO_BITMAP) != 0) return;
  FT_GlyphSlot slot = f->glyph;
  if (embolden_ && !library.bold(face_id)) FT_GlyphSlot_Embolden(slot);
  // Advances are in 1/64 pixel and 32 rounds to nearest: 480 (7.5 pixels) becomes 8. Read after
  // emboldening, which can widen it, and before rendering, so a glyph that fails to render keeps
  // its advance.
  out->advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bm = slot->bitmap;
  out->left = slot->bitmap_left;
  out->top = slot->bitmap_top;
  out->width = static_cast<int>(bm.width);
  out->rows = static_cast<int>(bm.rows);
  out->coverage.resize(static_cast<std::size_t>(out->width) * out->rows);
  for (int y = 0; y < out->rows; ++y) {
    // FreeType's rows are pitch bytes apart, which may differ from the width; the copy is packed,
    // as BlendGlyph expects.
    std::memcpy(out->coverage.data() + static_cast<std::size_t>(y) * out->width,
                bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch, out->width);
  }
}

// With the cache off the result lives in scratch until the next call reuses it. With it on, blank
// results are kept too, so a character that failed is not tried again.
const Glyph& FontFace::GlyphFor(char32_t c, Glyph* scratch) {
  if (!cache_enabled) {
    Render(c, scratch);
    return *scratch;
  }
  auto it = glyphs_.find(c);
  if (it != glyphs_.end()) return it->second;
  Glyph& g = glyphs_[c];
  Render(c, &g);
  return g;
}

}  // namespace ce::gdi
