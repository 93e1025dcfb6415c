// The icons of the skins and card faces: simple figures, no lettering.
#pragma once

#include "content/shapes.h"
#include "content/skin_layout.h"

namespace image {

// The pictogram fitted into the largest square centred in the area.
Shape PictogramShape(layout::Pictogram pictogram, const Box& area);

}  // namespace image
