/*
 * Turns family names or single characters into small integer ids, which are indexes into faces_.
 * Match, Fallbacks and FaceFor get a file from fontconfig and hand it to Open, the one place that
 * adds an entry, so a file reached by different routes keeps one id. Entries are not removed, so
 * an id stays good once given out. Failure is -1, and face() and bold() index without a check, so
 * callers test the id first.
 */
#include "gdi/font_library.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>

namespace ce::gdi {

// Allocated once and not deleted, so ids and FT_Face pointers still work for static objects torn
// down at exit.
FontLibrary& FontLibrary::Get() {
  static FontLibrary* library = new FontLibrary;
  return *library;
}

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&ft_) != 0) ft_ = nullptr;
  fontconfig_ = FcInit() == FcTrue;
  // fontconfig keeps its configuration where leak checkers cannot see it; give it back.
  if (fontconfig_) std::atexit([] { FcFini(); });
}

// The index is part of the key because one file, such as a collection, can hold several faces.
int FontLibrary::Open(const std::string& path, int index, int fc_weight) {
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].path == path && faces_[i].index == index) return static_cast<int>(i);
  }
  FT_Face face = nullptr;
  if (!ft_ || FT_New_Face(ft_, path.c_str(), index, &face) != 0) return -1;
  // Characters are looked up by Unicode value and drawn at any size, so a face without a Unicode
  // charmap or with bitmap strikes only is refused. It is not in faces_ yet and must be released
  // here.
  if (!FT_IS_SCALABLE(face) || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    FT_Done_Face(face);
    return -1;
  }
  // The weight is that of the file found, not the one requested: a medium file (100) is not bold,
  // a demibold one (180) is.
  faces_.push_back({path, index, face, fc_weight >= FC_WEIGHT_DEMIBOLD});
  return static_cast<int>(faces_.size() - 1);
}

int FontLibrary::Match(const std::vector<std::string>& families, int fc_weight, const char* lang) {
  if (!fontconfig_) return -1;
  FcPattern* pattern = FcPatternCreate();
  for (const std::string& family : families) {
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  }
  FcPatternAddInteger(pattern, FC_WEIGHT, fc_weight);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  if (lang) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  // fontconfig expects both substitutions before a match; they add the configured aliases and fill
  // in unset properties.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return -1;
  FcChar8* file = nullptr;
  int index = 0, weight = FC_WEIGHT_REGULAR;
  int id = -1;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // The file string belongs to the match pattern, so Open has to copy it before the pattern is
    // destroyed.
    id = Open(reinterpret_cast<const char*>(file), index, weight);
  }
  FcPatternDestroy(match);
  return id;
}

const std::vector<int>& FontLibrary::Fallbacks() {
  if (!fallbacks_ready_) {
    // Set before the matching, so an empty result is remembered as well.
    fallbacks_ready_ = true;
    // The CJK face first: the device's texts that a Latin face lacks are Chinese.
    for (int id : {Match({"WenQuanYi Zen Hei"}, FC_WEIGHT_REGULAR, "zh-cn"),
                   Match({"sans-serif"}, FC_WEIGHT_REGULAR, nullptr)}) {
      // Both requests can end at the same file: ids 3 and 3 leave just one 3 in the list.
      if (id >= 0 && std::find(fallbacks_.begin(), fallbacks_.end(), id) == fallbacks_.end()) {
        fallbacks_.push_back(id);
      }
    }
  }
  return fallbacks_;
}

int FontLibrary::FaceFor(char32_t c, const std::vector<int>& skip) {
  auto known = face_for_.find(c);
  if (known != face_for_.end()) return known->second;
  int found = -1;
  if (fontconfig_) {
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    // Fonts that have the character sort first; a few candidates are enough.
    for (int i = 0; fonts && i < fonts->nfont && found < 0 && i < 8; ++i) {
      FcChar8* file = nullptr;
      FcCharSet* has = nullptr;
      int index = 0, weight = FC_WEIGHT_REGULAR;
      // The sort treats the character set as a preference, so fonts without the character are in
      // the list too.
      if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
          !FcCharSetHasChar(has, c) ||
          FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) {
        continue;
      }
      FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
      FcPatternGetInteger(fonts->fonts[i], FC_WEIGHT, 0, &weight);
      int id = Open(reinterpret_cast<const char*>(file), index, weight);
      if (id >= 0 && std::find(skip.begin(), skip.end(), id) == skip.end() &&
          FT_Get_Char_Index(faces_[id].face, c) != 0) {
        found = id;
      }
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcCharSetDestroy(set);
    FcPatternDestroy(pattern);
  }
  // A failed search is stored as -1, sparing a character that no font has another costly sort.
  face_for_[c] = found;
  return found;
}

}  // namespace ce::gdi
