// The usual-settings applet on a booted sample device: its parameter slots, its settings
// file, its start and end, pen and keys on its page, and the page it should show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fixture/scenario_test.h"
#include "page_model.h"

namespace usual_scenario {

constexpr int kSlotVolume = 5;
constexpr int kSlotMute = 6;
constexpr int kSlotKeyClick = 7;
constexpr int kSlotLanguage = 10;
constexpr int kSlotSkinColour = 11;
constexpr int kSlotTransition = 12;

constexpr std::uint32_t kCurrentUser = 0x80000001;
constexpr char kAppletPath[] = "\\NandFlash\\app\\usualprefs.exe";
constexpr char16_t kAppletClass[] = u"usual";

struct Difference {
  int count = 0;
  struct {
    int x = 0, y = 0;
    std::uint32_t shown = 0, expected = 0;
  } first;
  RECT bounds{800, 480, -1, -1};  // of every differing pixel, right and bottom inclusive
};

// The sources of the journal lines that tell what the applet did to the device.
extern const std::vector<std::string> kDeviceSources;

class UsualScenario : public devsim::scenario::ScenarioTest {
 protected:
  void SetUp() override;

  // ---- The parameter file, on the host side ----
  void RemoveParamFile();
  // Nothing when the slot cannot be read (the file too short, a length that does not fit).
  std::optional<std::uint32_t> SlotNumber(int slot);
  void WriteSlotNumber(int slot, std::uint32_t value);

  // ---- The settings file "usual" ----
  // Replaces (or adds) key=value in the section.
  void SetSkinValue(const std::string& section, const std::string& key, const std::string& value);
  void RemoveSkinFile();
  // Writes a picture into the image and points the section's path key at it.
  void UseSolidPicture(const std::string& section, const std::string& key, std::uint8_t r, std::uint8_t g,
                       std::uint8_t b);

  // ---- The registry and the device's services ----
  std::optional<devsim::client::RegistryValue> UserValue(const std::u16string& key, const std::u16string& name);
  void SetUserValue(const std::u16string& key, const std::u16string& name, std::uint32_t type, std::uint32_t value);
  void AddServiceSetting(const std::string& section, const std::string& line);

  // ---- The applet ----
  // Starts it directly and waits until its page is shown and it has nothing left to do.
  void StartApplet();
  // Starts it without waiting for a window (for a start that shows a box first).
  void LaunchApplet();
  // Its exit code, once its window is gone too.
  std::optional<std::uint32_t> WaitAppletExit();
  // Esc, which ends the page without saving; for a test that starts it again.
  void QuitApplet();
  bool AppletRuns();
  const devsim::scenario::Program& applet() const { return applet_; }

  // Pen and keys wait until the applet has handled them.
  std::uint32_t UnderTest() const override { return applet_.pid; }
  // The middle of a skin rectangle of the sample image.
  static POINT Middle(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
  void TapControl(const std::string& key);
  // Covers the applet with another window and takes it away, so that the applet repaints.
  void Repaint();

  // ---- The page ----
  // The sample image's skin pictures of one colour.
  PageModel SampleModel(bool green = false);
  // The page as `model` draws it, with a skin value or two changed.
  PageModel ModelWith(bool green, const Skin& skin);
  // The page drawn on the pictures UseSolidPicture wrote for path_pic_usual and path_pic_usualp.
  PageModel SolidModel(const Skin& skin);
  // The pixels of the screen that differ from the picture, outside a visible task bar.
  Difference Differences(const Picture& expected, const RECT& area = RECT{0, 0, 800, 480});
  void ExpectPage(const PageModel& model, const PageLook& look, const std::string& what = "");

  // ---- The journal ----
  std::uint64_t Mark() const { return device_.JournalSize(); }
  // The lines from `mark` on whose source is one of `sources`.
  std::vector<std::string> LinesOf(std::uint64_t mark, const std::vector<std::string>& sources = kDeviceSources) const;

 private:
  devsim::scenario::Program applet_;
};

}  // namespace usual_scenario
