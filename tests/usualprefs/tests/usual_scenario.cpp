/*
 * Drives the applet from the host and checks what it leaves on the screen, in its slots and in the
 * journal. A test first prepares slots, settings and registry values, because the applet reads
 * them at its start, and then launches it. The launch stores the program in applet_, which the
 * later waits for idle and exit depend on. For the page check, a PageModel built from the device's
 * own picture files renders the expected picture, and the screen is compared with it pixel by
 * pixel.
 */
#include "usual_scenario.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/utf.h"
#include "content/skins.h"
#include "fixture/param_slots.h"
#include "protocol/paths.h"

namespace usual_scenario {

namespace {

using devsim::scenario::Device;
namespace param = devsim::scenario::param;

constexpr char kSkinFile[] = "\\NandFlash\\config\\usual.conf";

// Skips the first two bytes as the byte order mark without looking at them, and drops an odd byte
// at the end. Input of two bytes or fewer gives an empty text.
std::u16string FromUtf16le(const std::string& bytes) {
  std::u16string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // The casts to unsigned keep a byte of 0x80 or more from being sign-extended and filling the
    // upper half of the character.
    text += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) | (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
  }
  return text;
}

// The reverse of FromUtf16le: the mark FF FE first, then each unit with its low byte in front.
std::string ToUtf16le(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

// The picture names in the image tables have no leading backslash, which a device path needs.
std::string ImagePath(const char* image_path) { return std::string("\\") + image_path; }

}  // namespace

const std::vector<std::string> kDeviceSources = {"registry", "waveOut", "modules", "audio"};

void UsualScenario::SetUp() {
  devsim::scenario::BootConfig config;
  config.image = devsim::scenario::BootConfig::Image::kSample;
  config.clock = devsim::scenario::BootConfig::Clock::kVirtual;
  BootDevice(config);
  std::string error;
  // Repaint starts the probe from this same path.
  ASSERT_TRUE(device_.Install(Device::Binary("platform_probe"), "\\windows\\probe.exe", &error)) << error;
}

void UsualScenario::RemoveParamFile() { ASSERT_TRUE(param::Remove(device_)); }

std::optional<std::uint32_t> UsualScenario::SlotNumber(int slot) { return param::ReadNumber(device_, slot); }

void UsualScenario::WriteSlotNumber(int slot, std::uint32_t value) {
  ASSERT_TRUE(param::WriteNumber(device_, slot, value)) << "slot " << slot;
}

// Rebuilds the file line by line: the new line goes directly below the section's header, and older
// lines of the same key in that section are left out. Repeated calls for one key therefore leave a
// single line, the last one written.
void UsualScenario::SetSkinValue(const std::string& section, const std::string& key, const std::string& value) {
  std::optional<std::string> file = device_.ReadFile(kSkinFile);
  ASSERT_TRUE(file) << "no settings file \"usual\"";
  const std::u16string text = FromUtf16le(*file);
  const std::u16string header = u"[" + ce::FromUtf8(section) + u"]";
  // The equals sign belongs to the prefix, so that setting path_pic_usual does not remove
  // path_pic_usualp.
  const std::u16string prefix = ce::FromUtf8(key) + u"=";
  const std::u16string line = prefix + ce::FromUtf8(value);
  std::u16string out;
  bool inSection = false, done = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(u'\n', start);
    // A last line without a line feed still counts, and gets one when it is written back.
    if (end == std::u16string::npos) end = text.size();
    std::u16string current = text.substr(start, end - start);
    if (!current.empty() && current.front() == u'[') {
      // The whole line must equal the header, so a carriage return or a blank after the bracket
      // would keep it from matching. Any other header ends the section.
      inSection = current == header;
      out += current + u"\n";
      // New keys go first, where the first of two equal keys counts.
      if (inSection && !done) {
        out += line + u"\n";
        done = true;
      }
    } else if (!(inSection && current.rfind(prefix, 0) == 0)) {
      out += current + u"\n";
    }
    start = end + 1;
  }
  // Checked before the file is opened for writing, so an unknown section leaves the file as it
  // was.
  ASSERT_TRUE(done) << "no section " << section;
  std::ofstream(device_.HostPath(kSkinFile), std::ios::binary | std::ios::trunc) << ToUtf16le(out);
}

// A file that is already gone is no error here; remove then just returns false.
void UsualScenario::RemoveSkinFile() { std::filesystem::remove(device_.HostPath(kSkinFile)); }

void UsualScenario::UseSolidPicture(const std::string& section, const std::string& key, std::uint8_t r, std::uint8_t g,
                                    std::uint8_t b) {
  // The name comes from the key alone, and SolidModel looks for exactly these names. Two sections
  // given the same key share one file, and the later colour replaces the earlier.
  const std::string name = "solid_" + key + ".jpg";
  const std::vector<std::uint8_t> bytes = SolidJpeg(r, g, b);
  std::ofstream(device_.HostPath("\\NandFlash\\slave_picBMP") + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  SetSkinValue(section, key, "\\NandFlash\\slave_picBMP\\" + name);
}

std::optional<devsim::client::RegistryValue> UsualScenario::UserValue(const std::u16string& key,
                                                                      const std::u16string& name) {
  return device_.Registry(kCurrentUser, key, name);
}

void UsualScenario::SetUserValue(const std::u16string& key, const std::u16string& name, std::uint32_t type,
                                 std::uint32_t value) {
  // Lowest byte first, as the registry keeps a number: 11 becomes 0b 00 00 00. The type is passed
  // on as given, so four bytes can also be stored under type 1, as the applet does with its
  // mirrors.
  const std::vector<std::uint8_t> data = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  ASSERT_TRUE(device_.SetRegistry(kCurrentUser, key, name, {type, data})) << "registry write refused";
}

void UsualScenario::AddServiceSetting(const std::string& section, const std::string& line) {
  // Each call appends its own section header, even when the section is already in the file.
  std::ofstream(devsim::paths::StateDir(device_.root()) + "/services.ini", std::ios::app) << "[" << section << "]\n"
                                                                                          << line << "\n";
}

void UsualScenario::LaunchApplet() {
  std::string error;
  auto program = device_.Start(kAppletPath, "", &error);
  ASSERT_TRUE(program) << error;
  // Set only after a successful start; until then applet_ still names the program before it.
  applet_ = *program;
}

void UsualScenario::StartApplet() {
  LaunchApplet();
  ASSERT_TRUE(device_.WaitVisible(kAppletClass)) << "the page did not show";
  // A visible window may still be painting, so the idle wait has to follow before pixels or slots
  // are read.
  ASSERT_TRUE(device_.WaitIdle(applet_.pid)) << "the applet did not settle";
}

std::optional<std::uint32_t> UsualScenario::WaitAppletExit() {
  std::optional<std::uint32_t> code = device_.WaitExit(applet_);
  // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that returns
  // a value.
  EXPECT_TRUE(device_.WaitGone(kAppletClass)) << "the page outlived its program";
  return code;
}

void UsualScenario::QuitApplet() {
  ASSERT_TRUE(device_.Key(0x1B));
  ASSERT_EQ(WaitAppletExit(), 0u);
}

bool UsualScenario::AppletRuns() { return device_.FindWindow(kAppletClass).has_value(); }

void UsualScenario::TapControl(const std::string& key) {
  // Uses the sample skin's rectangle, not one changed through SetSkinValue; a test that moves a
  // control must tap the new place itself.
  const POINT p = Middle(Skin::Sample().Rect(key));
  Tap(p.x, p.y);
}

void UsualScenario::Repaint() {
  std::string error;
  auto cover = device_.Start("\\windows\\probe.exe", "cover --color 000000", &error);
  ASSERT_TRUE(cover) << error;
  ASSERT_TRUE(device_.WaitVisible(u"cover"));
  ASSERT_TRUE(device_.Key(0x1B));  // the probe ends on Esc
  ASSERT_TRUE(device_.WaitExit(*cover));
  ASSERT_TRUE(device_.WaitGone(u"cover"));
  // The cover is gone by now, but the applet's repaint may not be done; without this wait the
  // pixels read next could be old ones.
  ASSERT_TRUE(device_.WaitIdle(applet_.pid));
}

PageModel UsualScenario::SampleModel(bool green) { return ModelWith(green, Skin::Sample()); }

PageModel UsualScenario::ModelWith(bool green, const Skin& skin) {
  const image::PicturePair& files = green ? image::kUsualGreenPictures : image::kUsualBluePictures;
  Picture normal, pressed;
  EXPECT_TRUE(DecodeJpeg(device_.HostPath(ImagePath(files.normal)), &normal)) << files.normal;
  EXPECT_TRUE(DecodeJpeg(device_.HostPath(ImagePath(files.pressed)), &pressed)) << files.pressed;
  return PageModel(std::move(normal), std::move(pressed), skin);
}

PageModel UsualScenario::SolidModel(const Skin& skin) {
  Picture normal, pressed;
  const std::string folder = device_.HostPath("\\NandFlash\\slave_picBMP");
  EXPECT_TRUE(DecodeJpeg(folder + "/solid_path_pic_usual.jpg", &normal));
  EXPECT_TRUE(DecodeJpeg(folder + "/solid_path_pic_usualp.jpg", &pressed));
  return PageModel(std::move(normal), std::move(pressed), skin);
}

Difference UsualScenario::Differences(const Picture& expected, const RECT& area) {
  // An empty bar contains no pixel, so nothing is skipped when the task bar is missing or hidden.
  RECT bar{0, 0, 0, 0};
  if (auto taskBar = device_.FindWindow(u"HHTaskBar"); taskBar && taskBar->visible) {
    bar = RECT{taskBar->left, taskBar->top, taskBar->right, taskBar->bottom};
  }
  Difference d;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (x >= bar.left && x < bar.right && y >= bar.top && y < bar.bottom) continue;
      const std::uint32_t shown = device_.Pixel(x, y);
      if (shown == expected.At(x, y)) continue;
      // Rows are scanned from the top and each from the left, so the first difference is the
      // topmost one, and the leftmost in its row.
      if (d.count++ == 0) d.first = {x, y, shown, expected.At(x, y)};
      // The bounds start inside out at 800,480,-1,-1, so the first pixel sets all four sides: one
      // at 12,30 gives 12,30,12,30.
      d.bounds = RECT{std::min<LONG>(d.bounds.left, x), std::min<LONG>(d.bounds.top, y),
                      std::max<LONG>(d.bounds.right, x), std::max<LONG>(d.bounds.bottom, y)};
    }
  }
  return d;
}

void UsualScenario::ExpectPage(const PageModel& model, const PageLook& look, const std::string& what) {
  const Difference d = Differences(model.Render(look));
  // Does not stop the test, so a loop over cases goes on to the next case after a page that
  // differs.
  EXPECT_EQ(d.count, 0) << what << ": first difference at " << d.first.x << "," << d.first.y << ", shown 0x" << std::hex
                        << d.first.shown << ", expected 0x" << d.first.expected << std::dec << "; all within "
                        << d.bounds.left << "," << d.bounds.top << " to " << d.bounds.right << "," << d.bounds.bottom;
}

std::vector<std::string> UsualScenario::LinesOf(std::uint64_t mark, const std::vector<std::string>& sources) const {
  std::vector<std::string> lines;
  for (const std::string& line : device_.JournalLines(mark)) {
    for (const std::string& source : sources) {
      // Only a match at the very start counts, colon included, so a source's name further along in
      // a line does not select it.
      if (line.rfind(source + ": ", 0) == 0) {
        lines.push_back(line);
        // Keeps a line from being added twice if a source is listed twice.
        break;
      }
    }
  }
  return lines;
}

}  // namespace usual_scenario
