/*
 * Checks that debug text reaches standard error and the journal sink as the same UTF-8 bytes, and
 * that a line written from inside the sink leaves the outer one whole.
 */
#include <ce/base.h>
#include <gtest/gtest.h>

#include <string>

#include "debug/debug_output.h"

namespace ce::debug {
namespace {

std::string g_journal;

class DebugOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_journal.clear();
    SetJournalSink([](std::string_view line) { g_journal += line; });
  }
  void TearDown() override { SetJournalSink(nullptr); }
};

TEST_F(DebugOutputTest, EachLineGoesToStandardErrorAndTheJournalAlike) {
  // Longer than the 1024 units NKDbgPrintfW formats into, so it goes straight to
  // OutputDebugStringW.
  const std::u16string long_line(3000, u'\x4E2D');
  ::testing::internal::CaptureStderr();
  NKDbgPrintfW(u"UnLoadDC START!\r\n");
  NKDbgPrintfW(u"%s %d%%\r\n", u"gr\xFC\xDF", -5);
  OutputDebugStringW(u"\xD83D\xDE00|\xD800|");  // a pair, then a lone surrogate
  OutputDebugStringW(nullptr);
  OutputDebugStringW(long_line.c_str());
  // A short line after a long one shows that the kept buffer holds no leftover tail.
  NKDbgPrintfW(u"short after long\n");
  const std::string err = ::testing::internal::GetCapturedStderr();
  std::string wide_chars;
  for (int i = 0; i < 3000; ++i) wide_chars += "\xE4\xB8\xAD";
  const std::string expected = "UnLoadDC START!\r\ngr\xC3\xBC\xC3\x9F -5%\r\n\xF0\x9F\x98\x80|\xEF\xBF\xBD|" +
                               wide_chars + "short after long\n";
  EXPECT_EQ(err, expected);
  EXPECT_EQ(g_journal, expected);
}

TEST_F(DebugOutputTest, ALineWrittenWhileAnotherIsUnderWayLeavesItWhole) {
  SetJournalSink([](std::string_view line) {
    // Without this guard the nested line would call the sink again without end.
    static bool inside = false;
    if (!inside) {
      inside = true;
      OutputDebugStringW(u"nested\n");
      inside = false;
    }
    g_journal += line;
  });
  ::testing::internal::CaptureStderr();
  OutputDebugStringW(u"outer line\n");
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Write puts a line on standard error before calling the sink, so the outer line comes first
  // here; the journal appends after the nested call, so there it comes last.
  EXPECT_EQ(err, "outer line\nnested\n");
  EXPECT_EQ(g_journal, "nested\nouter line\n");
}

}  // namespace
}  // namespace ce::debug
