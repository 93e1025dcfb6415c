/*
 * Decodes the page skins into shellState.pictures through a table that pairs each handle with its
 * file path. Handles already set are skipped, so a repeated call tries just the files that failed
 * before.
 */
#include "shell/page_pictures.h"

#include <shared/picture.h>

#include "shell/page_table.h"
#include "shell/shell_state.h"

void LoadPagePictures() {
  PagePictures& p = shellState.pictures;
  // Only the main and the settings page have skins.
  struct {
    HBITMAP* handle;
    LPCWSTR path;
  } const pictures[] = {
      {&p.mainPicture, PageTable[PAGE_MAIN].picturePath},
      {&p.mainPressedPicture, PageTable[PAGE_MAIN].pressedPicturePath},
      {&p.settingsPicture, PageTable[PAGE_SETTINGS].picturePath},
      {&p.settingsPressedPicture, PageTable[PAGE_SETTINGS].pressedPicturePath},
  };
  for (const auto& picture : pictures) {
    if (*picture.handle == nullptr) JpegToBitmap(picture.path, picture.handle);
  }
}
