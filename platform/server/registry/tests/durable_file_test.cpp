// The atomic replace of a registry file: what is synced, in which order around the rename, and
// what a failure leaves behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "registry/durable_file.h"

namespace devsim::server::registry {
namespace {

// A file that is missing reads as empty text, the same as an empty one.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each step, with what the file's name held when it was taken.
class RecordingSync : public FileSync {
 public:
  explicit RecordingSync(std::string path) : path_(std::move(path)) {}
  bool SyncFile(int fd) override {
    // Recorded before the real sync runs, so the step shows what a reader of the name would have
    // found at that moment.
    steps.push_back("file, name holds '" + Read(path_) + "'");
    // The real sync is skipped when failing, but the step is still recorded.
    return fail_file ? false : FileSync::SyncFile(fd);
  }
  bool SyncFolder(const std::string& folder) override {
    steps.push_back((folder == FolderOf(path_) ? "its folder" : "folder " + folder) + ", name holds '" +
                    Read(path_) + "'");
    return FileSync::SyncFolder(folder);
  }
  std::vector<std::string> steps;
  bool fail_file = false;

 private:
  std::string path_;
};

class DurableFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "devsim-durable-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern, which is why the folder is taken
    // from it afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = folder_ + "/registry.dat";
    std::ofstream(path_) << "old";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string folder_;
  std::string path_;
};

TEST_F(DurableFileTest, TheFileAndItsFolderAreSyncedBeforeAndAfterTheRename) {
  RecordingSync sync(path_);
  std::string why;
  ASSERT_TRUE(WriteFileAtomically(path_, "new", &why, sync)) << why;
  // The name changes from 'old' to 'new' between the second and third steps, which places the
  // rename there: new contents are synced under another name first, and both syncs are repeated
  // once the name leads to them.
  const std::vector<std::string> expected = {
      "file, name holds 'old'",
      "its folder, name holds 'old'",
      "file, name holds 'new'",
      "its folder, name holds 'new'",
  };
  EXPECT_EQ(sync.steps, expected);
  EXPECT_EQ(Read(path_), "new");
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

TEST_F(DurableFileTest, ASyncThatFailsKeepsTheOldFileAndLeavesNoTemporary) {
  RecordingSync sync(path_);
  // Fails the first file sync already, which comes before the rename, so the old contents must
  // still be under the name.
  sync.fail_file = true;
  std::string why;
  EXPECT_FALSE(WriteFileAtomically(path_, "new", &why, sync));
  EXPECT_NE(why.find("cannot sync"), std::string::npos) << why;
  EXPECT_EQ(Read(path_), "old");
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

}  // namespace
}  // namespace devsim::server::registry
