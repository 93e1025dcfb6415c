// devsim attrib on a device root with no server: it reads and writes the store the device's
// programs read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh device root with one file in it, and runs the real devsim binary from the
// directory in DEVSIM_BIN.
class AttribCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("DEVSIM_BIN");
    ASSERT_NE(bin, nullptr) << "DEVSIM_BIN is not set";
    devsim_ = std::string(bin) + "/devsim";
    std::string pattern = (fs::temp_directory_path() / "devsim-attrib-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself. root_ is set after it succeeded, so TearDown
    // removes no directory but the one made here.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ + "/SDMMC/navi");
    std::ofstream(root_ + "/SDMMC/navi/navigator.exe") << "x";
  }
  void TearDown() override { fs::remove_all(root_); }

  // The exit status and what it printed (stdout and stderr).
  std::pair<int, std::string> Devsim(const std::string& args) {
    // The root and the binary are quoted here, but args goes to the shell as it is; the tests put
    // their own quotes round device paths to keep the backslashes.
    std::string command = "'" + devsim_ + "' --root '" + root_ + "' attrib " + args + " 2>&1";
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, out};
    char buf[1024];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), pipe)) > 0) out.append(buf, n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
  }
  // A store that does not exist reads as an empty string, the same as an empty one.
  std::string Store() {
    std::ifstream in(root_ + "/.devsim/attributes");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::string devsim_;
  std::string root_;
};

TEST_F(AttribCommandTest, PrintsAndSetsThroughTheStore) {
  using Result = std::pair<int, std::string>;
  // The path is in another case than the file on the host and must still find it. With nothing
  // stored yet, the file counts as ARCHIVE.
  EXPECT_EQ(Devsim("'\\sdmmc\\navi\\NAVIGATOR.EXE'"), (Result{0, "0x00000020 ARCHIVE\n"}));
  EXPECT_EQ(Devsim("'\\SDMMC\\navi'"), (Result{0, "0x00000010 DIRECTORY\n"}));
  // The value is hexadecimal even without 0x: 80 is 0x80, not eighty.
  EXPECT_EQ(Devsim("'\\SDMMC\\navi\\navigator.exe' 80"), (Result{0, "0x00000080 NORMAL\n"}));
  // NORMAL is stored as zero, under the path in lower case without its leading backslash.
  EXPECT_EQ(Store(), "00000000 sdmmc\\navi\\navigator.exe\n");
  // 0x23 is 0x20 + 0x02 + 0x01, the three names that are printed.
  EXPECT_EQ(Devsim("'\\SDMMC\\navi\\navigator.exe' 0x23"), (Result{0, "0x00000023 READONLY HIDDEN ARCHIVE\n"}));
  // Going back to the value a file has without an entry removes the entry, so the store ends up
  // empty.
  EXPECT_EQ(Devsim("'\\SDMMC\\navi\\navigator.exe' 20"), (Result{0, "0x00000020 ARCHIVE\n"}));
  EXPECT_EQ(Store(), "");
}

TEST_F(AttribCommandTest, BadArgumentsAndMissingFiles) {
  // Status 2 is for arguments that cannot be read, 3 for a path that cannot be served. The value
  // 100000000 is hexadecimal too, and one more than 32 bits can hold.
  struct Case {
    const char* args;
    int status;
  } cases[] = {
      {"", 2},
      {"'\\SDMMC' 20 30", 2},
      {"'\\SDMMC' zz", 2},
      {"'\\SDMMC' -1", 2},
      {"'\\SDMMC' 0x", 2},
      {"'\\SDMMC' 100000000", 2},
      {"'\\SDMMC\\none.exe'", 3},
      {"'\\none\\none.exe' 80", 3},
      {"'\\' 80", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(Devsim(c.args).first, c.status) << "devsim attrib " << c.args;
  // None of the refused calls may leave a store behind.
  EXPECT_FALSE(fs::exists(root_ + "/.devsim/attributes"));
}

}  // namespace
