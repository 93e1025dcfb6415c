// Starting programs from the cells: the navigator and its guard, the media player's hand-over,
// and the navigator's start with the shell.
#include <string>
#include <vector>

#include "shell_scenario.h"

namespace shell_scenario {
namespace {

constexpr std::uint32_t kDown = 0x28, kUp = 0x26, kEnter = 0x0D, kEsc = 0x1B, kKeyD = 0x44;
// File attributes: none (FILE_ATTRIBUTE_NORMAL) and archived.
constexpr std::uint32_t kNoAttributes = 0x80, kArchived = 0x20;

const std::string kStartedNavigator = std::string("process: started ") + kNavigatorPath;
const std::string kStartedPlayer = std::string("process: started ") + kPlayerPath;

class LaunchingTest : public ShellScenario {
 protected:
  void SetUp() override { BootShellDevice(); }
  // Waits for the shell to come back from a launch it started after `mark`; the next touch
  // comes later than the launch limits (1000 ms at most) allow, as a person's would.
  void LaunchEnded(std::uint64_t mark) {
    ExpectLog("EXE exit!!", mark);
    ASSERT_TRUE(device_.WaitIdle(shell_pid()));
    WaitDeviceMs(1100);
  }
  // The journal lines from `mark` on that hold any of the texts, in their order.
  std::vector<std::string> Sequence(std::uint64_t mark, const std::vector<std::string>& texts) {
    std::vector<std::string> found;
    for (const std::string& line : LinesFrom(mark)) {
      for (const std::string& text : texts) {
        if (line.find(text) != std::string::npos) {
          found.push_back(text);
          break;
        }
      }
    }
    return found;
  }
  // A refused touch shows the guard box; Enter dismisses it.
  void ExpectGuardBox() {
    ASSERT_TRUE(device_.WaitVisible(u"MessageBox")) << "no guard box";
    auto box = device_.FindWindow(u"MessageBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, u"Tips");
    ASSERT_TRUE(device_.Key(kEnter));
    ASSERT_TRUE(device_.WaitGone(u"MessageBox"));
    ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  }
};

TEST_F(LaunchingTest, NavigatorGuardRefusesEveryOtherTouchedCellWhileItRuns) {
  StartShell();
  auto mark = Mark();
  Tap(0);
  LaunchEnded(mark);
  ASSERT_EQ(Matching(mark, kStartedNavigator).size(), 1u);
  ASSERT_TRUE(device_.WaitVisible(u"StandinNavigator"));

  // Taps reach the shell's queue behind the navigator's window; the keys move between pages.
  const auto guarded = Mark();
  struct Step {
    std::vector<std::uint32_t> keys;  // to reach the page
    std::vector<int> cells;           // a program cell and a page-switch cell of it
  } steps[] = {
      {{}, {1, 5}},
      {{kUp, kEnter}, {11, 16}},                    // focus 5, Enter: the settings page
      {{kEsc, kDown, kDown, kDown, kEnter}, {7, 9}},  // focus 0 -> 2 -> 4 -> 3, Enter: assistant
  };
  for (const Step& step : steps) {
    for (std::uint32_t key : step.keys) PostKey(key);
    for (int cell : step.cells) {
      SCOPED_TRACE("cell " + std::to_string(cell));
      PostTap(cell);
      ExpectGuardBox();
    }
  }
  EXPECT_TRUE(Started(guarded).empty());

  // Enter and 'D' are not guarded.
  mark = Mark();
  PostKey(kEsc);
  PostKey(kDown);   // focus on "Video"
  PostKey(kEnter);
  ExpectLog(kStartedPlayer, mark);
  ASSERT_TRUE(device_.WaitVisible(u"TCPMP_Win"));
  Poke("--to TCPMP_Win 0x10 0 0");
  LaunchEnded(mark);
  mark = Mark();
  PostKey(kKeyD);
  LaunchEnded(mark);
  EXPECT_EQ(Matching(mark, kStartedNavigator).size(), 1u);
  // Only the first start pauses.
  EXPECT_TRUE(Matching(mark, "About to sleep!").empty());

  // Once every navigator has ended, the next touch is handled normally.
  mark = Mark();
  Poke("--to StandinNavigator 0x10 0 0");
  ExpectLog(std::string("process: ") + kNavigatorPath + " exited with", mark);
  const auto first_gone = Mark();
  Poke("--to StandinNavigator 0x10 0 0");
  ExpectLog(std::string("process: ") + kNavigatorPath + " exited with", first_gone);
  ASSERT_TRUE(device_.WaitGone(u"StandinNavigator"));
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  LoadPagePictures();
  EXPECT_EQ(PageShown(), 0);
  Tap(5);
  EXPECT_FALSE(device_.FindWindow(u"MessageBox"));
  EXPECT_EQ(PageShown(), 1);
}

TEST_F(LaunchingTest, NavigatorPausesSevenSecondsAtItsFirstStartOnly) {
  StartShell();
  std::uint64_t starts[2];
  std::uint64_t ends[2];
  for (int round = 0; round < 2; ++round) {
    const auto mark = Mark();
    PostKey(kKeyD);
    LaunchEnded(mark);
    for (const TimedLine& line : TimedLinesFrom(mark)) {
      if (line.text.rfind(kStartedNavigator, 0) == 0) starts[round] = line.ms;
      if (line.text.find("EXE exit!!") != std::string::npos) ends[round] = line.ms;
    }
    EXPECT_EQ(Matching(mark, "About to sleep!").size(), round == 0 ? 1u : 0u);
  }
  // Device time from the start to the end of the launch: 2000 ms, and 7000 ms more the first time.
  EXPECT_EQ(ends[0] - starts[0], 9000u);
  EXPECT_EQ(ends[1] - starts[1], 2000u);
}

TEST_F(LaunchingTest, NavigatorThatIsNotAFileIsNotStarted) {
  // A folder carries no archive attribute.
  WriteSlotPath(kSlotNaviPath, u"\\SDMMC\\navi");
  StartShell();
  const auto mark = Mark();
  PostKey(kKeyD);
  PostKey(kEnter);
  ASSERT_TRUE(device_.WaitIdle(shell_pid()));
  EXPECT_TRUE(Started(mark).empty());
  EXPECT_TRUE(Matching(mark, "EXE exit!!").empty());
}

TEST_F(LaunchingTest, NavigatorFileWithoutTheArchiveAttributeIsNotStarted) {
  ASSERT_TRUE(device_.SetAttributes(kNavigatorPath, kNoAttributes));
  StartShell();
  auto mark = Mark();
  Tap(0);
  EXPECT_TRUE(Started(mark).empty());
  EXPECT_TRUE(Matching(mark, "EXE exit!!").empty());
  EXPECT_FALSE(device_.FindWindow(u"MessageBox"));

  // Archived again, the same touch starts it.
  ASSERT_TRUE(device_.SetAttributes(kNavigatorPath, kArchived));
  mark = Mark();
  Tap(0);
  LaunchEnded(mark);
  EXPECT_EQ(Matching(mark, kStartedNavigator).size(), 1u);
}

TEST_F(LaunchingTest, SlotPathTakesPrecedenceOverTheRegistryPath) {
  std::vector<std::uint8_t> other;
  for (char c : std::string(kNavigatorPath)) {
    other.push_back(static_cast<std::uint8_t>(c));
    other.push_back(0);
  }
  SetRegistryValue(u"RoRirovove\\NaviReg", u"NaviPath", 4, other);
  WriteSlotPath(kSlotNaviPath, u"\\NandFlash\\app\\game.exe");
  StartShell();
  const auto mark = Mark();
  PostKey(kKeyD);
  LaunchEnded(mark);
  EXPECT_EQ(Matching(mark, "process: started \\NandFlash\\app\\game.exe").size(), 1u);
}

TEST_F(LaunchingTest, RegistryPathServesWhenTheSlotCannotBeRead) {
  // As the navigation picker writes it: the path's UTF-16 bytes, no terminator, type 4.
  std::vector<std::uint8_t> path;
  for (char c : std::string("\\NandFlash\\app\\game.exe")) {
    path.push_back(static_cast<std::uint8_t>(c));
    path.push_back(0);
  }
  SetRegistryValue(u"RoRirovove\\NaviReg", u"NaviPath", 4, path);
  WriteSlotOversized(kSlotNaviPath);
  StartShell();
  const auto mark = Mark();
  PostKey(kKeyD);
  LaunchEnded(mark);
  EXPECT_EQ(Matching(mark, "process: started \\NandFlash\\app\\game.exe").size(), 1u);
}

TEST_F(LaunchingTest, NavigatorStartsWithTheShellFromTheSlot) {
  WriteSlotNumber(kSlotNaviAuto, 1);
  const auto mark = Mark();
  std::string error;
  auto shell = device_.Start(kShellPath, "", &error);
  ASSERT_TRUE(shell) << error;
  ExpectLog("EXE exit!!", mark);
  // The first page is painted before the pause and the start.
  auto order = Sequence(mark, {"UnLoadDC START!", kStartedNavigator});
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order.front(), "UnLoadDC START!");
  EXPECT_EQ(order.back(), kStartedNavigator);
  EXPECT_EQ(Matching(mark, kStartedNavigator).size(), 1u);
}

TEST_F(LaunchingTest, UnreadableSlotLeavesTheAutoStartToTheRegistry) {
  for (std::uint32_t registry : {1u, 0u}) {
    SCOPED_TRACE("NaviAuto " + std::to_string(registry));
    SetRegistryDword(u"RoRirovove\\NaviReg", u"NaviAuto", registry);
    CutParamFileBefore(kSlotNaviAuto);
    const auto mark = Mark();
    StartShell();
    if (registry) ExpectLog("EXE exit!!", mark);
    ASSERT_TRUE(device_.WaitIdle(shell_pid()));
    EXPECT_EQ(Matching(mark, kStartedNavigator).size(), registry ? 1u : 0u);
    if (registry) {
      Poke("--to StandinNavigator 0x10 0 0");
      ASSERT_TRUE(device_.WaitGone(u"StandinNavigator"));
    }
    CloseShell();
  }
}

TEST_F(LaunchingTest, MediaPlayerGetsItsModeAndOneOfTheOtherModeIsClosed) {
  StartShell();
  const std::string music = "RoRirovove\\MEDIA \"AV\" type 4 4 bytes 01000000";
  const std::string video = "RoRirovove\\MEDIA \"AV\" type 4 4 bytes 02000000";
  const std::string closed = "standin player: close by message";
  const std::string ended = "player_ce3.exe exited";
  const std::string back = "EXE exit!!";
  // When a closed player's process ends is its own business: only its window counts.
  const std::vector<std::string> watched = {music, video, kStartedPlayer, closed, back};

  // Music: no player yet; "AV" 1, started, and the shell does not wait for it.
  auto mark = Mark();
  Tap(1);
  LaunchEnded(mark);
  EXPECT_EQ(Sequence(mark, watched), (std::vector<std::string>{music, kStartedPlayer, back}));
  ASSERT_TRUE(device_.WaitVisible(u"TCPMP_Win"));

  // Video while it plays music: closed, "AV" 2, started again, and waited for.
  mark = Mark();
  PostTap(2);
  ASSERT_TRUE(device_.WaitLog(kStartedPlayer, mark));
  ASSERT_TRUE(device_.WaitVisible(u"TCPMP_Win"));
  EXPECT_TRUE(Matching(mark, "EXE exit!!").empty()) << "the shell did not wait for the video player";
  Poke("--to TCPMP_Win 0x10 0 0");
  LaunchEnded(mark);
  EXPECT_EQ(Sequence(mark, watched), (std::vector<std::string>{closed, video, kStartedPlayer, back}));
  // The shell came back only when both players had ended.
  EXPECT_EQ(Sequence(mark, {ended, back}), (std::vector<std::string>{ended, ended, back}));

  // Music while it plays music: brought to the front, not closed, and started once more.
  mark = Mark();
  Tap(1);
  LaunchEnded(mark);
  ASSERT_TRUE(device_.WaitVisible(u"TCPMP_Win"));
  const auto again = Mark();
  PostTap(1);
  LaunchEnded(again);
  EXPECT_EQ(Sequence(again, watched), (std::vector<std::string>{music, kStartedPlayer, back}));
}

// The shell asks the player for as long as its clock says: time must pass while it works.
class ScaledLaunchingTest : public LaunchingTest {
 protected:
  void SetUp() override { BootShellDevice(devsim::scenario::BootConfig::Clock::kScaled); }
};

TEST_F(ScaledLaunchingTest, PlayerThatKeepsItsWindowIsAskedForABoundedTimeOnly) {
  StartShell();
  // A window of the player's class that ignores the close request.
  std::string error;
  auto stubborn = device_.Start("\\windows\\probe.exe", "TCPMP_Win", &error);
  ASSERT_TRUE(stubborn) << error;
  ASSERT_TRUE(device_.WaitVisible(u"TCPMP_Win"));
  const auto mark = Mark();
  PostTap(2);
  ExpectLog(kStartedPlayer, mark);
  // The release is posted after its poster started; "AV" is written once the asking stopped.
  std::uint64_t tapped = 0, written = 0;
  for (const TimedLine& line : TimedLinesFrom(mark)) {
    if (written == 0 && line.text.rfind("process: started \\windows\\shell_poke.exe", 0) == 0) tapped = line.ms;
    if (line.text.find("RoRirovove\\MEDIA \"AV\" type 4 4 bytes 02000000") != std::string::npos) written = line.ms;
  }
  ASSERT_NE(written, 0u);
  EXPECT_GE(written - tapped, 5000u) << "asked for less than the limit";
  EXPECT_TRUE(device_.FindWindow(u"TCPMP_Win"));
}

TEST_F(LaunchingTest, NavigatorStartAsksARunningPlayerToClose) {
  StartShell();
  auto mark = Mark();
  Tap(1);
  LaunchEnded(mark);
  ASSERT_TRUE(device_.WaitVisible(u"TCPMP_Win"));
  mark = Mark();
  PostKey(kKeyD);
  ExpectLog("standin player: close by event", mark);
  LaunchEnded(mark);
  EXPECT_EQ(Matching(mark, kStartedNavigator).size(), 1u);
}

}  // namespace
}  // namespace shell_scenario
