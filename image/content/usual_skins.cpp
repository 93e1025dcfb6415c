// The usual-settings page in its two colours. The pressed picture holds every control pressed,
// the volume bar lit and the speaker muted: the applet copies single rectangles from it.
#include "content/picture_files.h"
#include "content/skin_parts.h"
#include "content/skins.h"

namespace image {

namespace {

using layout::Pictogram;

// Goes through the shared layout table, so each key used in this file has to exist in kUsualAreas.
layout::Rect Area(const char* key) { return layout::RectOf(layout::kUsualAreas, key); }

// Both pictures come from this one routine and one set of areas, so a control covers the same
// pixels in each. A rectangle copied from the pressed picture therefore lands exactly over its
// normal counterpart.
Canvas DrawUsualPage(const SkinTheme& theme, bool pressed) {
  Canvas canvas = PageBackground(theme);
  struct Control {
    const char* key;
    Pictogram icon;
  };
  static constexpr Control kButtons[] = {
      {"volume_down_rect", Pictogram::Minus},      {"volume_up_rect", Pictogram::Plus},
      {"key_volume_down_rect", Pictogram::ArrowLeft}, {"key_volume_up_rect", Pictogram::ArrowRight},
      {"language_down_rect", Pictogram::ArrowLeft}, {"language_up_rect", Pictogram::ArrowRight},
      {"back_rect", Pictogram::Back},
  };
  for (const Control& control : kButtons) {
    DrawButton(canvas, Area(control.key), control.icon, theme, pressed);
  }
  // Kept out of the table because its icon changes with the state, not only its look.
  DrawButton(canvas, Area("mute_rect"), pressed ? Pictogram::SpeakerMuted : Pictogram::Speaker,
             theme, pressed);
  DrawStepBar(canvas, Area("volume_scale_rect"), layout::kUsualVolumeSteps, pressed);
  // These two panels ignore the pressed flag and look the same in both pictures.
  DrawPanel(canvas, Area("key_volume_scale_rect"));
  DrawPanel(canvas, Area("language_scale_rect"));
  return canvas;
}

// The two names must differ, or the pressed picture would replace the normal one.
void AddColour(ImageFiles& files, const SkinTheme& theme, const PicturePair& names) {
  files[names.normal].bytes = EncodeJpeg(DrawUsualPage(theme, false), kSkinJpegQuality);
  files[names.pressed].bytes = EncodeJpeg(DrawUsualPage(theme, true), kSkinJpegQuality);
}

}  // namespace

void AddUsualSkins(ImageFiles& files) {
  AddColour(files, BlueTheme(), kUsualBluePictures);
  AddColour(files, GreenTheme(), kUsualGreenPictures);
}

}  // namespace image
