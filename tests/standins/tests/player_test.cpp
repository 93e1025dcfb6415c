// The media player stand-in as the shell meets it: it shows the mode the shell left in "AV",
// and closes on the close request 0x112233 / 4 and on the event "closeTcpmpEvent".
#include <gtest/gtest.h>

#include <map>

#include "standin_device.h"

namespace standin_test {
namespace {

const char kPlayer[] = "\\NandFlash\\app\\TCPMP\\player_ce3.exe";
const char16_t kPlayerClass[] = u"TCPMP_Win";
constexpr std::uint32_t kEsc = 0x1B;
constexpr std::uint32_t kHkcu = 0x80000001;

class PlayerTest : public StandinTest {
 protected:
  Program StartPlayer() { return StartStandin(kPlayer, kPlayerClass); }
};

TEST_F(PlayerTest, ShowsTheModeItReadFromTheRegistry) {
  struct Case {
    const char* peer;  // how "AV" is set before the start; nothing for the sample image's
    std::u16string shown;
    std::string logged;
  };
  // In this order: the sample image has no "AV" until the first case writes it.
  const Case cases[] = {
      {nullptr, u"no mode (AV missing)", "mode missing"},
      {"dword RoRirovove\\MEDIA AV 1", u"music (AV 1)", "mode 1"},
      {"dword RoRirovove\\MEDIA AV 2", u"video (AV 2)", "mode 2"},
      {"dword RoRirovove\\MEDIA AV 7", u"unknown mode (AV 7)", "mode 7"},
      // The raw 4 bytes count, whatever the type.
      {"binary RoRirovove\\MEDIA AV 02000000", u"video (AV 2)", "mode 2"},
  };
  std::map<std::u16string, std::vector<std::uint32_t>> drawn;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    if (c.peer) {
      ASSERT_EQ(RunPeer(c.peer), 0u);
    }
    std::uint64_t from = device_.JournalSize();
    Program player = StartPlayer();
    ASSERT_NE(player.pid, 0u);
    auto window = device_.FindWindow(kPlayerClass);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title, u"Media player - " + c.shown);
    EXPECT_EQ(StandinLines("player", from), (std::vector<std::string>{"start", c.logged}));

    // The mode's line below the label: the same text draws the same pixels, another text others.
    std::vector<std::uint32_t> line = Pixels(0, 270, 800, 330);
    auto [seen, fresh] = drawn.emplace(c.shown, line);
    if (!fresh) {
      EXPECT_EQ(seen->second, line);
    }
    for (const auto& [text, pixels] : drawn) {
      if (text != c.shown) {
        EXPECT_NE(pixels, line) << "drawn like the line of another mode";
      }
    }

    ASSERT_TRUE(device_.Key(kEsc));
    EXPECT_EQ(device_.WaitExit(player), std::optional<std::uint32_t>(0));
    if (!c.peer) {
      EXPECT_FALSE(device_.Registry(kHkcu, u"RoRirovove\\MEDIA", u"AV")) << "the player wrote AV";
    }
  }
}

TEST_F(PlayerTest, ClosesOnTheCloseRequestBeforeTheSendReturns) {
  Program player = StartPlayer();
  ASSERT_NE(player.pid, 0u);
  std::uint64_t from = device_.JournalSize();
  // Neither another request nor another message is a close request.
  EXPECT_EQ(RunPeer("send TCPMP_Win 0x112233 3"), 0u);
  EXPECT_EQ(RunPeer("send TCPMP_Win 0x112234 4"), 0u);
  EXPECT_TRUE(device_.FindWindow(kPlayerClass));
  EXPECT_EQ(StandinLines("player", from), std::vector<std::string>{});

  EXPECT_EQ(RunPeer("send TCPMP_Win 0x112233 4"), 0u);
  // The shell asks again while it still finds the window: it must be gone by now.
  EXPECT_FALSE(device_.FindWindow(kPlayerClass));
  EXPECT_EQ(device_.WaitExit(player), std::optional<std::uint32_t>(0));
  EXPECT_EQ(StandinLines("player", from), (std::vector<std::string>{"close by message", "end"}));
}

TEST_F(PlayerTest, ClosesWhenTheEventIsSet) {
  Program player = StartPlayer();
  ASSERT_NE(player.pid, 0u);
  std::uint64_t from = device_.JournalSize();
  EXPECT_EQ(RunPeer("set closeTcpmpEvent"), 0u);
  EXPECT_EQ(device_.WaitExit(player), std::optional<std::uint32_t>(0));
  EXPECT_TRUE(device_.WaitGone(kPlayerClass));
  EXPECT_EQ(StandinLines("player", from), (std::vector<std::string>{"close by event", "end"}));
}

}  // namespace
}  // namespace standin_test
