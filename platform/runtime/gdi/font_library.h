// The font files the raster engine draws with: FreeType faces opened once per process, chosen
// through fontconfig, and the fallback faces for characters a face lacks.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <unordered_map>
#include <vector>

namespace ce::gdi {

class FontLibrary {
 public:
  static FontLibrary& Get();

  // The best installed face for the families in order of preference (UTF-8 names), the
  // fontconfig weight and, when not null, a language such as "zh-cn"; -1 when none opens.
  int Match(const std::vector<std::string>& families, int fc_weight, const char* lang);
  // A face that has the character, other than the ones in `skip`; -1 when none has it.
  int FaceFor(char32_t c, const std::vector<int>& skip);
  // Faces tried, in order, for a character that the chosen face lacks.
  const std::vector<int>& Fallbacks();

  FT_Face face(int id) const { return faces_[id].face; }
  // The face's own weight is bold (no synthetic emboldening needed).
  bool bold(int id) const { return faces_[id].bold; }

 private:
  FontLibrary();
  struct Face {
    std::string path;
    int index;
    FT_Face face;
    bool bold;
  };
  int Open(const std::string& path, int index, int fc_weight);

  FT_Library ft_ = nullptr;
  bool fontconfig_ = false;
  std::vector<Face> faces_;
  std::vector<int> fallbacks_;
  bool fallbacks_ready_ = false;
  std::unordered_map<char32_t, int> face_for_;
};

}  // namespace ce::gdi
