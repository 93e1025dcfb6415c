// Font objects: the LOGFONT a program asked for; the face behind it is resolved on first use.
#pragma once

#include <ce/gdi.h>

#include "gdi/objects.h"

#include <memory>

namespace ce::gdi {

class FontFace;

class FontObject : public GdiObject {
 public:
  static constexpr ObjectKind kKind = ObjectKind::kFont;
  FontObject() : GdiObject(kKind) {}
  LOGFONTW logfont{};
  // Shared by every font object that resolves to the same face and size.
  std::shared_ptr<FontFace> face;
};

}  // namespace ce::gdi

namespace ce::gdi {

class DcObject;
// The face of the DC's selected font, resolved on first use; null when no font is installed.
FontFace* FaceOf(DcObject* dc);

}  // namespace ce::gdi
