// Building the image: the same bytes every time, programs at their device paths, and a
// rebuild that keeps what the device made its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include "content/device_tree.h"
#include "content/image_builder.h"
#include "image_test_support.h"
#include "tool_runner.h"

namespace image::test {
namespace {

// A bin folder with two of the programs built.
class BuiltPrograms {
 public:
  // Other programs are deliberately absent, so the tests can also see what the build does without
  // them. The contents are plain text that is easy to compare after installing.
  BuiltPrograms() {
    WriteFile(bin_.Path() / "homemenu", "shell program");
    WriteFile(bin_.Path() / "edition", "edition program");
  }
  const fs::path& Path() const { return bin_.Path(); }

 private:
  TempDir bin_;
};

// Takes the content by value because AddBuiltPrograms extends it; the shared object behind
// Content() stays without programs. A failure is reported with the builder's error text, and
// callers wrap the call in ASSERT_TRUE to stop there.
bool Build(const fs::path& root, const fs::path& bin, bool fresh = false,
           ImageFiles files = Content()) {
  AddBuiltPrograms(files, bin);
  std::string error;
  const bool ok = InstallImage(root, files, {fresh}, error);
  EXPECT_TRUE(ok) << error;
  return ok;
}

TEST(ImageBuild, TwoBuildsGiveTheSameBytes) {
  BuiltPrograms bin;
  TempDir a, b;
  ASSERT_TRUE(Build(a.Path(), bin.Path()));
  // Passing ImageContent() goes round the cached Content(), so the comparison covers generating
  // the files as well as installing them.
  ASSERT_TRUE(Build(b.Path(), bin.Path(), false, ImageContent()));  // generated anew
  const auto first = TreeContent(a.Path());
  const auto second = TreeContent(b.Path());
  ASSERT_EQ(first.size(), second.size());
  // TreeContent sorts by path, so equal trees have the same file at each index. The bytes are
  // compared inside EXPECT_TRUE to keep whole files out of a failure message.
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].first, second[i].first);
    EXPECT_TRUE(first[i].second == second[i].second) << first[i].first;
  }
}

TEST(ImageBuild, InstallsBuiltProgramsAtTheirDevicePathsAndSkipsTheOthers) {
  BuiltPrograms bin;
  TempDir root;
  ASSERT_TRUE(Build(root.Path(), bin.Path()));
  // "\NANDFLASH\homemenu.exe" lands in the NandFlash folder: one folder, any case.
  const fs::path shell = root.Path() / "NandFlash" / "homemenu.exe";
  EXPECT_EQ(ReadFile(shell),
            Bytes({'s', 'h', 'e', 'l', 'l', ' ', 'p', 'r', 'o', 'g', 'r', 'a', 'm'}));
  // On a case-sensitive file system a second folder would appear here if the program's path were
  // taken literally.
  EXPECT_FALSE(fs::exists(root.Path() / "NANDFLASH"));
  EXPECT_EQ(access(shell.c_str(), X_OK), 0);
  EXPECT_TRUE(fs::is_regular_file(root.Path() / "NandFlash" / "app" / "edition.exe"));
  // These two programs are not in the bin folder, so no file may stand at their paths, yet the
  // folders listed below must exist.
  EXPECT_FALSE(fs::exists(root.Path() / "NandFlash" / "app" / "usualprefs.exe"));
  EXPECT_FALSE(fs::exists(root.Path() / "windows" / "startgate.exe"));
  for (const char* folder :
       {"NandFlash/config", "NandFlash/app/TCPMP", "NandFlash/app/NaviBigPic",
        "NandFlash/app/24pic", "NandFlash/slave_picBMP", "SDMMC", "FLASHDISK", "windows"}) {
    EXPECT_TRUE(fs::is_directory(root.Path() / folder)) << folder;
  }
}

TEST(ImageBuild, RebuildKeepsTheDevicesOwnStateAndRepairsTheImage) {
  BuiltPrograms bin;
  TempDir root;
  ASSERT_TRUE(Build(root.Path(), bin.Path()));
  const fs::path params = root.Path() / "NandFlash" / "config.txt";
  const fs::path conf = root.Path() / "NandFlash" / "config" / "main.conf";
  // Taken before the damage, as the reference for the repair.
  const Bytes goodConf = ReadFile(conf);
  // Three pieces of state that belong to the device, then one damaged file that belongs to the
  // image.
  WriteFile(params, "changed by the device");
  WriteFile(root.Path() / ".devsim" / "registry", "live registry");
  WriteFile(root.Path() / "SDMMC" / "navi" / "map.dat", "user file");
  WriteFile(conf, "damaged");

  // A plain rebuild leaves the parameters, the live registry and the user's file alone and
  // rewrites main.conf.
  ASSERT_TRUE(Build(root.Path(), bin.Path()));
  EXPECT_EQ(ReadFile(params), Bytes({'c', 'h', 'a', 'n', 'g', 'e', 'd', ' ', 'b', 'y', ' ',
                                     't', 'h', 'e', ' ', 'd', 'e', 'v', 'i', 'c', 'e'}));
  EXPECT_TRUE(fs::exists(root.Path() / ".devsim" / "registry"));
  EXPECT_TRUE(fs::exists(root.Path() / "SDMMC" / "navi" / "map.dat"));
  EXPECT_EQ(ReadFile(conf), goodConf);

  // A fresh build drops all three: the parameters equal the factory copy again, and the registry
  // and the user's folder are gone.
  ASSERT_TRUE(Build(root.Path(), bin.Path(), true));
  EXPECT_EQ(ReadFile(params), ReadFile(root.Path() / "NandFlash" / "config" / "config.txt"));
  EXPECT_FALSE(fs::exists(root.Path() / ".devsim" / "registry"));
  EXPECT_FALSE(fs::exists(root.Path() / "SDMMC" / "navi"));
}

TEST(ImageBuild, WritesIntoFoldersWhateverTheirCase) {
  BuiltPrograms bin;
  TempDir root;
  // The upper-case folders exist before the first build, which must reuse them instead of adding
  // its own spelling beside them.
  WriteFile(root.Path() / "NANDFLASH" / "CONFIG" / "Config.txt", "factory copy the device changed");
  fs::create_directories(root.Path() / "Windows");
  ASSERT_TRUE(Build(root.Path(), bin.Path()));
  EXPECT_FALSE(fs::exists(root.Path() / "NandFlash"));
  EXPECT_FALSE(fs::exists(root.Path() / "windows"));
  EXPECT_TRUE(fs::is_regular_file(root.Path() / "NANDFLASH" / "homemenu.exe"));
  EXPECT_TRUE(fs::is_regular_file(root.Path() / "NANDFLASH" / "CONFIG" / "main.conf"));
  // The factory copy is image content: rewritten under the name the device gave it.
  EXPECT_EQ(ReadFile(root.Path() / "NANDFLASH" / "CONFIG" / "Config.txt").size(), 790u);
  EXPECT_FALSE(fs::exists(root.Path() / "NANDFLASH" / "CONFIG" / "config.txt"));
}

TEST(ImageBuild, FreshRefusesAFolderThatIsNoDevice) {
  TempDir root;
  WriteFile(root.Path() / "notes.txt", "keep me");
  std::string error;
  // A fresh build deletes what it finds, so it has to refuse a folder with foreign files before
  // touching them, and say why.
  EXPECT_FALSE(InstallImage(root.Path(), Content(), {true}, error));
  EXPECT_NE(error, "");
  EXPECT_TRUE(fs::exists(root.Path() / "notes.txt"));
}

TEST(ImageBuild, MkimageToolBuildsAndRebuilds) {
  TempDir root;
  const fs::path out = root.Path() / "device";
  // The folder does not exist yet, so the first run has to create it.
  ASSERT_EQ(RunTool("mkimage", {out.string()}).exitCode, 0);
  const auto first = TreeContent(out);
  ASSERT_EQ(RunTool("mkimage", {out.string()}).exitCode, 0);
  EXPECT_TRUE(first == TreeContent(out));
  // The same option is accepted here because the earlier runs made the folder a device. Nothing
  // was changed in between, so the tree must come out identical.
  ASSERT_EQ(RunTool("mkimage", {out.string(), "--fresh"}).exitCode, 0);
  EXPECT_TRUE(first == TreeContent(out));
  // A missing folder argument and an unknown option both end with exit code 2.
  EXPECT_EQ(RunTool("mkimage", {}).exitCode, 2);
  EXPECT_EQ(RunTool("mkimage", {out.string(), "--bogus"}).exitCode, 2);
}

}  // namespace
}  // namespace image::test
