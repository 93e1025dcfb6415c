// Two windows in two programs: a send that is answered while its sender handles a send made
// back to it, and a post answered by a post.
#include <gtest/gtest.h>

#include "probe_device.h"

namespace platform_test {
namespace {

class MessagesTest : public ProbeTest {};

TEST_F(MessagesTest, SendsAndPostsBetweenTwoPrograms) {
  StartProbe("ProbeB");
  std::uint64_t from = device_.JournalSize();
  StartProbe("ProbeA --talk ProbeB");
  ASSERT_TRUE(WaitProbeLine("ProbeA", "pong 6", from));
  // B's answer to A's send needs A to handle B's nested send while it waits.
  EXPECT_EQ(ProbeLines("ProbeA", from),
            (std::vector<std::string>{"create", "paint 1", "nested", "send result 42", "pong 6"}));
  EXPECT_EQ(ProbeLines("ProbeB", from), (std::vector<std::string>{"asked 7", "nested result 99", "ping 5"}));
  // Across the two programs the journal keeps cause before effect.
  std::vector<std::string> both;
  for (const std::string& line : device_.JournalLines(from)) {
    for (const char* tag : {"ProbeA: ", "ProbeB: "}) {
      std::size_t at = line.find(tag);
      if (at != std::string::npos && line.find("create") == std::string::npos &&
          line.find("paint") == std::string::npos)
        both.push_back(line.substr(at));
    }
  }
  EXPECT_EQ(both, (std::vector<std::string>{"ProbeB: asked 7", "ProbeA: nested", "ProbeB: nested result 99",
                                            "ProbeA: send result 42", "ProbeB: ping 5", "ProbeA: pong 6"}));
}

}  // namespace
}  // namespace platform_test
