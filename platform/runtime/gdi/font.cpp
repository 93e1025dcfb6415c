/*
 * Creates font objects from the caller's description and gives a DC the face for its font.
 * Creation only stores the LOGFONTW; the face is resolved when FaceOf first needs it and then
 * stays in the font object for later calls.
 */
#include "gdi/dc.h"
#include "gdi/font_face.h"
#include "gdi/font_object.h"

#include <cstring>

namespace ce::gdi {

// Needs a font in the DC. The pointer returned is borrowed: the font object keeps the face.
FontFace* FaceOf(DcObject* dc) {
  FontObject* font = dc->font;
  if (!font->face) font->face = ResolveFont(font->logfont);
  return font->face.get();
}

}  // namespace ce::gdi

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto object = std::make_unique<ce::gdi::FontObject>();
  object->logfont = *font;
  return static_cast<HFONT>(ce::gdi::AddObject(std::move(object)));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight,
                  DWORD italic, DWORD underline, DWORD strike_out, DWORD charset,
                  DWORD out_precision, DWORD clip_precision, DWORD quality,
                  DWORD pitch_and_family, LPCWSTR face) {
  // Zeroing the structure also terminates the face name, since the loop below writes at most
  // LF_FACESIZE - 1 characters.
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic);
  lf.lfUnderline = static_cast<BYTE>(underline);
  lf.lfStrikeOut = static_cast<BYTE>(strike_out);
  lf.lfCharSet = static_cast<BYTE>(charset);
  lf.lfOutPrecision = static_cast<BYTE>(out_precision);
  lf.lfClipPrecision = static_cast<BYTE>(clip_precision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitch_and_family);
  // A face name longer than the field is cut to fit, terminator included.
  for (int i = 0; face && i < LF_FACESIZE - 1 && face[i]; ++i) lf.lfFaceName[i] = face[i];
  return CreateFontIndirectW(&lf);
}
