// The colours of the skins, shared by the pictures and by the text colours of the settings files.
#pragma once

#include "content/canvas.h"

namespace image::palette {

inline constexpr Rgb kWhite{255, 255, 255};

// Page backgrounds: top and bottom of a vertical gradient.
inline constexpr Rgb kNightTop{22, 40, 78};
inline constexpr Rgb kNightBottom{6, 12, 28};
inline constexpr Rgb kTitleTop{52, 92, 160};
inline constexpr Rgb kTitleBottom{22, 44, 92};
inline constexpr Rgb kGreenTop{26, 96, 60};
inline constexpr Rgb kGreenBottom{6, 36, 20};
inline constexpr Rgb kGreenTitleTop{60, 150, 96};
inline constexpr Rgb kGreenTitleBottom{24, 84, 48};

// Controls: a button face and the panel behind value texts.
inline constexpr Rgb kButtonFace{70, 110, 180};
inline constexpr Rgb kGreenButtonFace{60, 150, 90};
inline constexpr Rgb kPressedFace{255, 196, 60};
inline constexpr Rgb kPanel{4, 10, 24};
inline constexpr Rgb kPanelEdge{110, 140, 200};
inline constexpr Rgb kBarLit{120, 230, 120};
inline constexpr Rgb kBarDark{30, 44, 70};
inline constexpr Rgb kListGrey{172, 172, 172};

// Texts the programs draw over the pictures.
inline constexpr Rgb kTitleText{255, 255, 255};
inline constexpr Rgb kPageText{232, 238, 248};
inline constexpr Rgb kValueText{255, 214, 90};
inline constexpr Rgb kButtonDownText{20, 30, 60};

}  // namespace image::palette
