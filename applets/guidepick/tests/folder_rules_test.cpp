// What the browser lists of a folder and where folder-up leads.
#include "browser/folder_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Shown(const std::u16string& name, bool directory, bool atRoot, const char16_t* sdFolder = u"SDMMC") {
  WIN32_FIND_DATAW entry{};
  entry.dwFileAttributes = directory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  name.copy(entry.cFileName, name.size());
  return ShownImage(entry, atRoot, CString(sdFolder));
}

TEST(FolderRulesTest, EntriesShownAndTheirImages) {
  struct Case {
    const char16_t* name;
    bool directory, atRoot;
    int image;
  } cases[] = {
      // At the root only the flash disk's and the SD card's folders, in any case.
      {u"FLASHDISK", true, true, BROWSER_IMAGE_FOLDER},
      {u"flashdisk", true, true, BROWSER_IMAGE_FOLDER},
      {u"sdmmc", true, true, BROWSER_IMAGE_FOLDER},
      {u"NandFlash", true, true, BROWSER_HIDDEN},
      {u"windows", true, true, BROWSER_HIDDEN},
      // Elsewhere every folder.
      {u"NandFlash", true, false, BROWSER_IMAGE_FOLDER},
      // Programs by their exact extension, at the root as well.
      {u"navigator.exe", false, true, BROWSER_IMAGE_PROGRAM},
      {u"NAVI.EXE", false, false, BROWSER_IMAGE_PROGRAM},
      {u"navi.Exe", false, false, BROWSER_HIDDEN},
      {u"navi.exE", false, false, BROWSER_HIDDEN},
      {u"readme.txt", false, false, BROWSER_HIDDEN},
      {u".exe", false, false, BROWSER_HIDDEN},
      {u"exe", false, false, BROWSER_HIDDEN},
      {u"a.ex", false, false, BROWSER_HIDDEN},
      {u"x.exe", false, false, BROWSER_IMAGE_PROGRAM},
      // A folder named like a program is still a folder in the list.
      {u"tools.exe", true, false, BROWSER_IMAGE_FOLDER},
      // Names beginning with '.' never.
      {u".", true, false, BROWSER_HIDDEN},
      {u"..", true, false, BROWSER_HIDDEN},
      {u".hidden", true, false, BROWSER_HIDDEN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(c.name, c.directory, c.atRoot), c.image)
        << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)) << (c.atRoot ? " at the root" : "");
  }
}

TEST(FolderRulesTest, WithoutAnSdCardNameTheRootShowsOnlyTheFlashDisk) {
  EXPECT_EQ(Shown(u"FLASHDISK", true, true, u""), BROWSER_IMAGE_FOLDER);
  EXPECT_EQ(Shown(u"SDMMC", true, true, u""), BROWSER_HIDDEN);
  EXPECT_EQ(Shown(u"navigator.exe", false, true, u""), BROWSER_IMAGE_PROGRAM);
}

TEST(FolderRulesTest, ParentFolders) {
  struct Case {
    const char16_t* folder;
    bool moves;
    const char16_t* parent;
  } cases[] = {
      {u"\\FLASHDISK\\", true, u"\\"},
      {u"\\SDMMC\\navi\\", true, u"\\SDMMC\\"},
      {u"\\SDMMC\\", true, u"\\"},
      {u"\\abcd\\", true, u"\\"},
      // Five characters or fewer: nothing.
      {u"\\abc\\", false, u"unchanged"},
      {u"\\", false, u"unchanged"},
      {u"", false, u"unchanged"},
  };
  for (const Case& c : cases) {
    CString parent(u"unchanged");
    EXPECT_EQ(ParentFolderOf(CString(c.folder), &parent), c.moves);
    EXPECT_EQ(std::u16string(static_cast<LPCWSTR>(parent)), c.parent);
  }
}

}  // namespace
