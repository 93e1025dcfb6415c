// From a LOGFONT to an installed face at a pixel size: the platform's face names mapped to
// fonts this host has, and the LOGFONT height rules.
#include "gdi/font_face.h"
#include "gdi/font_library.h"

#include "base/utf.h"

#include <fontconfig/fontconfig.h>
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace ce::gdi {
namespace {

// With lfHeight 0: a 16-pixel character height (12 points at 96 pixels per inch).
constexpr int kDefaultCharHeight = 16;
constexpr int kMaxPixelsPerEm = 1000;
constexpr const char* kSans = "Liberation Sans";
constexpr const char* kChinese = "WenQuanYi Zen Hei";

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

bool ChineseCharset(BYTE charset) { return charset == GB2312_CHARSET || charset == CHINESEBIG5_CHARSET; }

// Families to ask fontconfig for, in order.
std::vector<std::string> Families(const std::string& face, const std::string& lower, BYTE charset) {
  static const std::map<std::string, const char*> aliases = {
      {"", kSans},
      {"arial", kSans},
      {"microsoft sans serif", kSans},
      {"ms sans serif", kSans},
      {"tahoma", kSans},
      {"system", kSans},
      {"宋体", kChinese},
      {"新宋体", kChinese},
      {"simsun", kChinese},
      {"nsimsun", kChinese},
      {"黑体", kChinese},
      {"simhei", kChinese},
  };
  std::vector<std::string> families;
  if (ChineseCharset(charset)) families.push_back(kChinese);
  auto alias = aliases.find(lower);
  families.push_back(alias != aliases.end() ? alias->second : face);
  families.push_back("sans-serif");
  return families;
}

int PixelsPerEm(int face_id, LONG height) {
  if (height < 0) return static_cast<int>(std::min<std::int64_t>(-static_cast<std::int64_t>(height), kMaxPixelsPerEm));
  FT_Face f = FontLibrary::Get().face(face_id);
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
  double cell = os2 && os2->usWinAscent ? os2->usWinAscent + os2->usWinDescent : f->ascender - f->descender;
  if (cell <= 0) cell = f->units_per_EM;
  double ppem = height * static_cast<double>(f->units_per_EM) / cell;
  return std::clamp(static_cast<int>(std::lround(ppem)), 1, kMaxPixelsPerEm);
}

// The face for a LOGFONT already brought into range, through fontconfig the first time.
std::shared_ptr<FontFace> ResolveNamed(const LOGFONTW& lf) {
  std::size_t n = 0;
  while (n < LF_FACESIZE && lf.lfFaceName[n]) ++n;
  const std::string face = ToUtf8(std::u16string_view(lf.lfFaceName, n));
  const std::string lower = Lower(face);
  const bool bold = lf.lfWeight >= FW_SEMIBOLD;
  const bool chinese = ChineseCharset(lf.lfCharSet);

  static std::map<std::string, std::shared_ptr<FontFace>> resolved;
  std::string key = lower + '\n' + std::to_string(lf.lfHeight) + '\n' + std::to_string(lf.lfWeight) +
                    '\n' + (chinese ? "zh" : "");
  auto known = resolved.find(key);
  if (known != resolved.end()) return known->second;

  FontLibrary& library = FontLibrary::Get();
  int id = library.Match(Families(face, lower, lf.lfCharSet), FcWeightFromOpenType(lf.lfWeight),
                         chinese ? "zh-cn" : nullptr);
  if (id < 0 && !library.Fallbacks().empty()) id = library.Fallbacks().front();
  if (id < 0) return nullptr;
  auto result = std::make_shared<FontFace>(id, PixelsPerEm(id, lf.lfHeight), bold && !library.bold(id), lf);
  // Live fonts keep their faces; the map only saves fontconfig look-ups.
  if (resolved.size() > 256) resolved.clear();
  resolved.emplace(key, result);
  return result;
}

}  // namespace

std::shared_ptr<FontFace> ResolveFont(const LOGFONTW& request) {
  LOGFONTW lf = request;
  if (lf.lfWeight <= 0) lf.lfWeight = FW_NORMAL;
  if (lf.lfWeight > 1000) lf.lfWeight = 1000;  // 4000 and the like: the heaviest there is
  if (lf.lfHeight == 0) lf.lfHeight = -kDefaultCharHeight;
  if (lf.lfHeight > kMaxPixelsPerEm * 2) lf.lfHeight = kMaxPixelsPerEm * 2;

  // Programs make the same font for every caption: the last few requests are answered first,
  // by what decides the face (height, weight, Chinese or not, the name as it is written).
  struct Recent {
    LONG height = 0, weight = 0;
    bool chinese = false;
    WCHAR face[LF_FACESIZE] = {};
    std::shared_ptr<FontFace> resolved;
  };
  static Recent recent[8];
  static std::size_t next_recent = 0;
  const auto same = [&](const Recent& r) {
    return r.resolved && r.height == lf.lfHeight && r.weight == lf.lfWeight &&
           r.chinese == ChineseCharset(lf.lfCharSet) && std::equal(r.face, r.face + LF_FACESIZE, lf.lfFaceName);
  };
  for (const Recent& r : recent) {
    if (same(r)) return r.resolved;
  }
  std::shared_ptr<FontFace> face = ResolveNamed(lf);
  if (face) {
    Recent& r = recent[next_recent++ % std::size(recent)];
    r.height = lf.lfHeight, r.weight = lf.lfWeight, r.chinese = ChineseCharset(lf.lfCharSet);
    std::copy(lf.lfFaceName, lf.lfFaceName + LF_FACESIZE, r.face);
    r.resolved = face;
  }
  return face;
}

}  // namespace ce::gdi
