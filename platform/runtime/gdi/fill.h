// Solid fills and glyph blends through a DC's visible spans.
#pragma once

#include <cstdint>

#include "gdi/font_face.h"
#include "gdi/spans.h"

namespace ce::gdi {

// Fills the surface rectangle with one colour (0x00RRGGBB), clipped to the DC.
void FillSurfaceRect(const DrawTarget& t, const RECT& rect, std::uint32_t xrgb);

// Blends a glyph in `xrgb` with its origin at surface point (x, y) on the baseline, clipped to
// the DC and, when not null, to `clip` (surface coordinates).
void BlendGlyph(const DrawTarget& t, const RECT* clip, const Glyph& glyph, int x, int y,
                std::uint32_t xrgb);

// A logical rectangle moved to surface coordinates (without overflow).
RECT ToSurface(const DrawTarget& t, const RECT& logical);

// A coordinate worked out wide, held to a range far beyond any surface, where sums of glyph
// sizes and offsets on it cannot overflow.
LONG ClampCoordinate(std::int64_t v);

}  // namespace ce::gdi
