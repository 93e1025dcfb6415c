// One font at one size, as a LOGFONT resolves: its metrics and its rendered glyphs. Glyphs are
// cached per face, so repeated captions cost a lookup and a blend per character.
#pragma once

#include <ce/gdi.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ce::gdi {

struct Glyph {
  int advance = 0;  // pixels to the next character's origin
  int left = 0;     // coverage position relative to the origin on the baseline
  int top = 0;      // rows above the baseline
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;  // width x rows, 0 transparent .. 255 solid
};

class FontFace {
 public:
  FontFace(int primary, int pixels_per_em, bool embolden, const LOGFONTW& request);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const TEXTMETRICW& metrics() const { return metrics_; }
  // Told apart from every other face this process ever made, also one made later at the same
  // address: what is kept for a face is found by this.
  std::uint64_t serial() const { return serial_; }
  // The family name of the face chosen for the LOGFONT (fallback faces aside).
  const char* family() const;

  // The glyph of a character, from the cache; with the cache off, rendered into `scratch`.
  const Glyph& GlyphFor(char32_t c, Glyph* scratch);

 private:
  FT_Size SizeFor(int face_id);
  // The face and glyph index that draw c (a fallback face when the primary lacks it).
  void Find(char32_t c, int* face_id, FT_UInt* index);
  void Render(char32_t c, Glyph* out);

  std::uint64_t serial_;
  int primary_;
  int ppem_;
  bool embolden_;
  TEXTMETRICW metrics_{};
  std::unordered_map<int, FT_Size> sizes_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

// The face for a LOGFONT, shared by every font object that asks for the same one; null when
// no font file can be opened.
std::shared_ptr<FontFace> ResolveFont(const LOGFONTW& request);

// The benchmark's switch: with the cache off every glyph goes through FreeType again.
void SetGlyphCacheEnabled(bool enabled);
bool GlyphCacheEnabled();

}  // namespace ce::gdi
