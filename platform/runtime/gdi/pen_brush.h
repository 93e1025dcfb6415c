// Pens and brushes: solid colours, or nothing (PS_NULL, NULL_BRUSH).
#pragma once

#include <ce/gdi.h>

#include "gdi/objects.h"

namespace ce::gdi {

class PenObject : public GdiObject {
 public:
  static constexpr ObjectKind kKind = ObjectKind::kPen;
  PenObject() : GdiObject(kKind) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF colour = 0;
  bool null() const { return style == PS_NULL; }
};

class BrushObject : public GdiObject {
 public:
  static constexpr ObjectKind kKind = ObjectKind::kBrush;
  BrushObject() : GdiObject(kKind) {}
  bool null = false;
  COLORREF colour = 0;
};

}  // namespace ce::gdi
