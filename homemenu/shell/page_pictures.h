// The four decoded page skins, kept for the life of the process.
#pragma once

#include <ce/base.h>

struct PagePictures {
  HBITMAP mainPicture;
  HBITMAP mainPressedPicture;
  HBITMAP settingsPicture;
  HBITMAP settingsPressedPicture;
};

// Decodes every picture whose handle is still NULL; a file that fails keeps its NULL.
void LoadPagePictures();
