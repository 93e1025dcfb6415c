// The stock objects every process shares; they are never deleted.
#pragma once

#include <ce/gdi.h>

namespace ce::gdi {

// The LOGFONT of SYSTEM_FONT, which a new DC holds: "System" with a 12-pixel character height.
LOGFONTW SystemLogFont();

}  // namespace ce::gdi
