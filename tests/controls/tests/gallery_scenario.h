// A booted device running the control gallery (tests/controls/gallery), a dialog of the class
// library: each step is an input followed by a wait until the gallery is idle, after which its
// journal lines tell what its controls said, and its last state line what each control holds.
// Where each control lies comes from the gallery's own lines, as its template placed it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "fixture/scenario_test.h"

namespace controls_scenario {

// A rectangle of the screen: left and top in it, right and bottom past it.
struct Area {
  int left, top, right, bottom;
  int CentreX() const { return (left + right) / 2; }
  int CentreY() const { return (top + bottom) / 2; }
};

// The gallery's control ids (gallery/gallery_ids.h).
enum Id : int {
  kPush = 100,
  kDefault = 101,
  kOff = 102,
  kHidden = 103,
  kStep = 110,
  kDown = 111,
  kUp = 112,
  kToggle = 113,
  kRead = 114,
  kFill = 115,
  kEdit = 300,
  kNumber = 301,
  kDropDown = 400,
  kDropList = 401,
  kBar = 500,
  kReport = 600,
  kReportNoHeader = 601,
  kIcons = 700,
};

class GalleryTest : public devsim::scenario::ScenarioTest {
 protected:
  static constexpr std::uint32_t kBackground = 0x00006060;  // the gallery's own colour
  static constexpr std::uint32_t kFace = 0x00C0C0C0;
  static constexpr std::uint32_t kShadow = 0x00808080;
  static constexpr std::uint32_t kWhite = 0x00FFFFFF;
  static constexpr std::uint32_t kHighlight = 0x00000080;

  void SetUp() override;

  // Byte of the journal where the next step starts.
  std::uint64_t Mark() { return device_.JournalSize(); }
  std::uint32_t UnderTest() const override { return program_.pid; }

  // What the controls told the gallery since `from` ("command 400 7", "notify 700 -2 1").
  std::vector<std::string> Told(std::uint64_t from);
  // The gallery's last state line: "focus", "push", "edit", "drop", "bar", "icons", ...
  std::map<std::string, std::string> State();
  // Where the control with the id lies on the screen.
  Area Place(int id);
  void TapOn(int id) { Tap(Place(id).CentreX(), Place(id).CentreY()); }
  // The gallery's exit code.
  std::optional<std::uint32_t> WaitGalleryExit() { return device_.WaitExit(program_); }

  // A visible window of the class, with its screen rectangle; false when none shows.
  bool Visible(const std::u16string& class_name, Area* rect = nullptr);
  // How many pixels of the rectangle have the colour.
  int Count(const Area& r, std::uint32_t colour);
  std::vector<std::uint32_t> Pixels(const Area& r);

 private:
  devsim::scenario::Program program_;
  std::map<int, Area> places_;
};

}  // namespace controls_scenario
