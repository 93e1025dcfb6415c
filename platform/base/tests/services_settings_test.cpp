// The settings file of the simulated services: what a line means, and what a missing or
// malformed one leaves (the service present and working).
#include "base/services_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "protocol/paths.h"

namespace devsim {
namespace {

// Covers the spellings a hand-written file may hold: mixed case, blanks around names and values,
// CRLF line ends, and a comment behind a value.
TEST(ServicesSettings, ReadsSectionsAndKeysWhateverTheirCase) {
  const ServicesSettings s = ServicesSettings::Parse(
      "; the drivers\n"
      "[Drivers]\n"
      "  CHT1 =  missing  \n"
      "# another comment\n"
      "[touch]\r\n"
      "calibrate=interactive ; for a person at the viewer\r\n"
      "[backlight]\n"
      "level = 0x20\n"
      "max = 70\n");
  EXPECT_EQ(s.Get("drivers", "cht1"), "missing");
  EXPECT_TRUE(s.Is("DRIVERS", "Cht1", "MISSING"));
  EXPECT_EQ(s.Get("touch", "calibrate"), "interactive");
  // The hexadecimal text must arrive as 32, so the number's prefix has to be honoured.
  EXPECT_EQ(s.GetInt("backlight", "level", 50), 0x20);
  EXPECT_EQ(s.GetInt("backlight", "max", 100), 70);
  // A key of one section is not another's.
  EXPECT_FALSE(s.Get("touch", "cht1").has_value());
}

TEST(ServicesSettings, MalformedLinesAndValuesFallBack) {
  const ServicesSettings s = ServicesSettings::Parse(
      "orphan = 1\n"          // before any section
      "[power\n"              // a broken header opens no section
      "suspend = fail\n"
      "[deviceid]\n"
      "no equals sign here\n"
      "= no key\n"
      "fail = perhaps\n"
      "[backlight]\n"
      "level = 12abc\n"
      "step =\n");
  // Asking for the empty section shows that the orphan key was dropped, not filed under an empty
  // name.
  EXPECT_FALSE(s.Get("", "orphan").has_value());
  EXPECT_FALSE(s.Get("power", "suspend").has_value());
  // Asked with both fallbacks, because either one alone could also pass if "perhaps" were read as
  // a fixed boolean.
  EXPECT_TRUE(s.GetBool("deviceid", "fail", true));
  EXPECT_FALSE(s.GetBool("deviceid", "fail", false));
  EXPECT_EQ(s.GetInt("backlight", "level", 50), 50);
  EXPECT_EQ(s.GetInt("backlight", "step", 10), 10);
}

TEST(ServicesSettings, BooleansInEveryWriting) {
  const struct {
    const char* text;
    bool value;
  } cases[] = {{"1", true}, {"yes", true}, {"TRUE", true}, {"On", true},
               {"0", false}, {"no", false}, {"False", false}, {"off", false}};
  for (const auto& c : cases) {
    const ServicesSettings s = ServicesSettings::Parse(std::string("[a]\nb = ") + c.text + "\n");
    // The fallback is the opposite of the expected value, so a word that is not recognised fails
    // the test.
    EXPECT_EQ(s.GetBool("a", "b", !c.value), c.value) << c.text;
  }
}

TEST(ServicesSettings, AbsentFileMeansEverythingWorks) {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char tmpl[] = "/tmp/devsim-settings-XXXXXX";
  const std::string root = mkdtemp(tmpl);
  // Nothing exists below the root yet, so this load meets a missing file.
  EXPECT_FALSE(ServicesSettings::Load(root).Get("drivers", "CHT1").has_value());
  // The stream below creates the file but not its folder.
  std::filesystem::create_directories(paths::StateDir(root));
  // The temporary stream closes at the end of this statement, so the text is on file before the
  // next Load.
  std::ofstream(paths::Services(root)) << "[drivers]\nCOM4 = missing\n";
  EXPECT_TRUE(ServicesSettings::Load(root).Is("drivers", "COM4", "missing"));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace devsim
