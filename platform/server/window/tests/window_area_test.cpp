// The window area through the wire: programs' windows on the shared screen, what they uncover,
// messages between them, input that is answered once taken, the task bar, the wait cursor and
// the tool's queries, and requests that are refused without harm.
#include <ce/base.h>

#include <algorithm>

#include "window/screen_marks.h"
#include "window/tests/window_test_support.h"

namespace devsim::server::window {
namespace {

using server::testing::InputRequest;
using testing::RawClient;
using testing::WindowFixture;
using wire::Packet;
using wire::Reader;
using wire::Writer;

struct Rects {
  std::uint32_t window = 0;
  std::vector<Rect> rects;
};

Rects ReadInvalidated(const Packet& p) {
  Reader r(p);
  Rects out;
  out.window = r.U32();
  std::uint32_t n = r.U32();
  for (std::uint32_t i = 0; i < n && !r.failed(); ++i) out.rects.push_back(Rect{r.I32(), r.I32(), r.I32(), r.I32()});
  EXPECT_FALSE(r.failed());
  return out;
}

class WindowAreaTest : public WindowFixture {
 protected:
  // A shown top-level window of the client.
  std::uint32_t MakeWindow(RawClient& c, const std::u16string& cls, const Rect& r) {
    Writer w;
    w.U32(0).U32(0x80000000).U32(0).I32(r.left).I32(r.top).I32(r.right - r.left).I32(r.bottom - r.top);
    w.Str16(cls).Str16(u"title");
    Packet reply = c.Call(kind::kWindowCreate, w);
    EXPECT_EQ(reply.header.status, 0u);
    Reader rd(reply);
    std::uint32_t id = rd.U32();
    EXPECT_EQ(c.Call(kind::kWindowShow, Writer().U32(id).U32(5)).header.status, 0u);
    return id;
  }
};

TEST_F(WindowAreaTest, WhatAVanishedProgramUncoveredIsPaintedByTheWindowBehind) {
  RawClient a(root_), b(root_);
  a.Hello("back", 101);
  b.Hello("front", 102);
  std::uint32_t back = MakeWindow(a, u"Back", Rect{0, 0, 800, 480});
  // Shown, the back window is asked to paint what it got: all but the task bar.
  Rects first = ReadInvalidated(a.WaitPush(kind::kWindowInvalidated));
  EXPECT_EQ(first.window, back);
  EXPECT_EQ(first.rects, (std::vector<Rect>{Rect{0, 0, 800, 454}}));
  std::uint32_t front = MakeWindow(b, u"Front", Rect{100, 100, 200, 200});
  EXPECT_EQ(OwnerAt(150, 150), front);
  EXPECT_EQ(OwnerAt(99, 150), back);

  b.Close();  // crashes, as far as the server can tell
  Rects uncovered = ReadInvalidated(a.WaitPush(kind::kWindowInvalidated));
  EXPECT_EQ(uncovered.window, back);
  EXPECT_EQ(uncovered.rects, (std::vector<Rect>{Rect{100, 100, 200, 200}}));
  EXPECT_EQ(OwnerAt(150, 150), back);
  EXPECT_NE(JournalText().find("front is gone with its 1 window(s)"), std::string::npos);
}

TEST_F(WindowAreaTest, MovingAWindowRepaintsItWholeAndWhatItLeft) {
  RawClient a(root_), b(root_);
  a.Hello("a", 1);
  b.Hello("b", 2);
  MakeWindow(a, u"Back", Rect{0, 0, 800, 400});
  std::uint32_t front = MakeWindow(b, u"Front", Rect{0, 0, 100, 100});
  a.Forget(kind::kWindowInvalidated);
  b.Forget(kind::kWindowInvalidated);
  Writer w;
  w.U32(front).U32(0).I32(50).I32(0).I32(100).I32(100).U32(0x0004 | 0x0010);
  ASSERT_EQ(b.Call(kind::kWindowSetPos, w).header.status, 0u);
  EXPECT_EQ(ReadInvalidated(a.WaitPush(kind::kWindowInvalidated)).rects, (std::vector<Rect>{Rect{0, 0, 50, 100}}));
  EXPECT_EQ(ReadInvalidated(b.WaitPush(kind::kWindowInvalidated)).rects, (std::vector<Rect>{Rect{50, 0, 150, 100}}));
}

TEST_F(WindowAreaTest, SendsAreRelayedAndATargetThatDiesAnswersZero) {
  RawClient a(root_), b(root_);
  a.Hello("target", 1);
  b.Hello("sender", 2);
  std::uint32_t id = MakeWindow(a, u"Target", Rect{0, 0, 10, 10});

  std::uint32_t seq = b.Send(kind::kWindowSend, Writer().U32(id).U32(0x8000).U64(4).I64(-3));
  Packet push = a.WaitPush(kind::kWindowSent);
  Reader r(push);
  EXPECT_EQ(r.U32(), id);
  EXPECT_EQ(r.U32(), 0x8000u);
  EXPECT_EQ(r.U64(), 4u);
  EXPECT_EQ(r.I64(), -3);
  a.Answer(push, Writer().I64(99));
  Packet result_packet = b.WaitReply(seq);
  Reader result(result_packet);
  EXPECT_EQ(result.I64(), 99);

  // A post reaches the owner as it is.
  ASSERT_EQ(b.Call(kind::kWindowPost, Writer().U32(id).U32(0x401).U64(77).I64(0)).header.status, 0u);
  Packet posted_packet = a.WaitPush(kind::kWindowPosted);
  Reader posted(posted_packet);
  EXPECT_EQ(posted.U32(), id);
  EXPECT_EQ(posted.U32(), 0x401u);
  EXPECT_EQ(posted.U64(), 77u);

  seq = b.Send(kind::kWindowSend, Writer().U32(id).U32(0x8001).U64(0).I64(0));
  a.WaitPush(kind::kWindowSent);
  a.Close();
  Packet zero = b.WaitReply(seq);
  EXPECT_EQ(zero.header.status, 0u);
  EXPECT_EQ(Reader(zero).I64(), 0);

  // To a window that is gone: refused.
  EXPECT_EQ(b.Call(kind::kWindowSend, Writer().U32(id).U32(1).U64(0).I64(0)).header.status,
            ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(b.Call(kind::kWindowPost, Writer().U32(id).U32(1).U64(0).I64(0)).header.status,
            ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(WindowAreaTest, InputIsAnsweredOnceTakenAndDroppedWhereNobodyMayHaveIt) {
  RawClient a(root_), tool(root_);
  a.Hello("prog", 4242);
  std::uint32_t id = MakeWindow(a, u"Prog", Rect{100, 100, 300, 300});

  std::uint32_t seq = tool.Send(kind::kToolInput, InputRequest(kind::InputAction::kTap, 150, 120, 0, kind::kForever));
  struct Expect {
    std::uint32_t message;
    std::uint32_t wparam;
  };
  for (Expect e : {Expect{0x201, 1}, Expect{0x202, 0}}) {
    Packet push = a.WaitPush(kind::kInputEvent);
    Reader r(push);
    EXPECT_EQ(r.U32(), id);
    EXPECT_EQ(r.U32(), e.message);
    EXPECT_EQ(r.I32(), 150);
    EXPECT_EQ(r.I32(), 120);
    EXPECT_EQ(r.U32(), e.wparam);
    a.Answer(push, Writer().U8(1));
  }
  Packet taken_packet = tool.WaitReply(seq);
  Reader taken(taken_packet);
  EXPECT_EQ(taken.U32(), static_cast<std::uint32_t>(kind::InputOutcome::kTaken));
  EXPECT_EQ(taken.U32(), id);
  EXPECT_EQ(taken.U32(), 4242u);
  EXPECT_EQ(taken.Str8(), "prog");

  // Keys go to the foreground window; the program may say it dropped one.
  seq = tool.Send(kind::kToolInput, InputRequest(kind::InputAction::kKeyDown, 0, 0, 0x4D, kind::kForever));
  Packet key = a.WaitPush(kind::kInputEvent);
  Reader k(key);
  EXPECT_EQ(k.U32(), id);
  EXPECT_EQ(k.U32(), 0x100u);
  k.I32();
  k.I32();
  EXPECT_EQ(k.U32(), 0x4Du);
  a.Answer(key, Writer().U8(0));
  EXPECT_EQ(Reader(tool.WaitReply(seq)).U32(), static_cast<std::uint32_t>(kind::InputOutcome::kDropped));

  // Nobody under the point, and a disabled window: dropped at once.
  EXPECT_EQ(Reader(ToolInput(tool, kind::InputAction::kPress, 10, 10)).U32(),
            static_cast<std::uint32_t>(kind::InputOutcome::kDropped));
  ASSERT_EQ(a.Call(kind::kWindowEnable, Writer().U32(id).U32(0)).header.status, 0u);
  EXPECT_EQ(Reader(ToolInput(tool, kind::InputAction::kTap, 150, 150)).U32(),
            static_cast<std::uint32_t>(kind::InputOutcome::kDropped));
  EXPECT_EQ(Reader(ToolInput(tool, kind::InputAction::kKey, 0, 0, 0x0D)).U32(),
            static_cast<std::uint32_t>(kind::InputOutcome::kDropped));

  // The task bar takes its own taps.
  Packet bar_packet = ToolInput(tool, kind::InputAction::kTap, 10, 470);
  Reader bar(bar_packet);
  EXPECT_EQ(bar.U32(), static_cast<std::uint32_t>(kind::InputOutcome::kTaken));
  bar.U32();
  bar.U32();
  EXPECT_EQ(bar.Str8(), "devsim");
}

TEST_F(WindowAreaTest, InputThatWaitsTooLongTimesOutAndInputToAVanishingProgramIsDropped) {
  RawClient a(root_), tool(root_);
  a.Hello("slow", 1);
  MakeWindow(a, u"Slow", Rect{0, 0, 800, 400});
  EXPECT_EQ(Reader(ToolInput(tool, kind::InputAction::kPress, 5, 5, 0, 0)).U32(),
            static_cast<std::uint32_t>(kind::InputOutcome::kTimedOut));

  std::uint32_t seq = tool.Send(kind::kToolInput, InputRequest(kind::InputAction::kTap, 5, 5, 0, kind::kForever));
  a.WaitPush(kind::kInputEvent);
  a.WaitPush(kind::kInputEvent);
  a.Close();
  EXPECT_EQ(Reader(tool.WaitReply(seq)).U32(), static_cast<std::uint32_t>(kind::InputOutcome::kDropped));
}

TEST_F(WindowAreaTest, AProgramThatTakesNoInputIsNotFloodedWithIt) {
  RawClient a(root_), tool(root_);
  a.Hello("hung", 1);
  MakeWindow(a, u"Hung", Rect{0, 0, 800, 400});
  const Writer press = InputRequest(kind::InputAction::kMove, 5, 5, 0, 0);
  std::vector<std::uint32_t> outcomes;
  for (int i = 0; i < 70; ++i) outcomes.push_back(Reader(tool.Call(kind::kToolInput, press)).U32());
  auto timed_out = static_cast<std::uint32_t>(kind::InputOutcome::kTimedOut);
  auto dropped = static_cast<std::uint32_t>(kind::InputOutcome::kDropped);
  EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), timed_out), 64);
  EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), dropped), 6);
  // Once it takes what waits, it gets input again.
  for (int i = 0; i < 64; ++i) a.Answer(a.WaitPush(kind::kInputEvent), Writer().U8(1));
  Writer patient;
  patient.U32(static_cast<std::uint32_t>(kind::InputAction::kMove)).I32(5).I32(5).U32(0).U32(kind::kForever);
  std::uint32_t seq = tool.Send(kind::kToolInput, patient);
  a.Answer(a.WaitPush(kind::kInputEvent), Writer().U8(1));
  EXPECT_EQ(Reader(tool.WaitReply(seq)).U32(), static_cast<std::uint32_t>(kind::InputOutcome::kTaken));
}

TEST_F(WindowAreaTest, TheTaskBarShowsAtStartAndAnyProgramHidesIt) {
  RawClient a(root_);
  a.Hello("shell", 7);
  Packet found = a.Call(kind::kWindowFind, Writer().U8(1).Str16(u"hhtaskbar").Str16(u""));
  std::uint32_t bar = Reader(found).U32();
  ASSERT_NE(bar, 0u);
  EXPECT_EQ(OwnerAt(0, 454), bar);
  EXPECT_EQ(OwnerAt(799, 479), bar);
  EXPECT_EQ(OwnerAt(0, 453), 0u);
  EXPECT_EQ(PixelAt(400, 470), kTaskBarColour);

  std::uint32_t shell = MakeWindow(a, u"slave", Rect{0, 0, 800, 480});
  a.Forget(kind::kWindowInvalidated);
  EXPECT_EQ(OwnerAt(400, 470), bar);  // the bar stays on top
  EXPECT_EQ(Reader(a.Call(kind::kWindowShow, Writer().U32(bar).U32(0))).U32(), 1u);
  Rects strip = ReadInvalidated(a.WaitPush(kind::kWindowInvalidated));
  EXPECT_EQ(strip.window, shell);
  EXPECT_EQ(strip.rects, (std::vector<Rect>{Rect{0, 454, 800, 480}}));
  EXPECT_EQ(OwnerAt(400, 470), shell);
  // Hiding it again changes nothing and asks for no paint.
  EXPECT_EQ(Reader(a.Call(kind::kWindowShow, Writer().U32(bar).U32(0))).U32(), 0u);
  EXPECT_EQ(Reader(a.Call(kind::kWindowGetForeground, Writer{})).U32(), shell);
}

TEST_F(WindowAreaTest, TheToolListsWindowsAndWaitsForAClass) {
  RawClient a(root_), tool(root_);
  a.Hello("lister", 55);
  std::uint32_t waiting = tool.Send(kind::kToolWaitWindow, Writer().U32(0).Str16(u"Probe").U32(kind::kForever));
  std::uint32_t id = MakeWindow(a, u"Probe", Rect{1, 2, 3, 4});
  Packet came_packet = tool.WaitReply(waiting);
  Reader came(came_packet);
  EXPECT_EQ(came.U32(), 1u);
  EXPECT_EQ(came.U32(), id);

  Packet list_packet = tool.Call(kind::kToolListWindows, Writer{});

  Reader list(list_packet);
  ASSERT_EQ(list.U32(), 2u);
  struct Seen {
    std::uint32_t id;
    std::u16string cls;
    std::string owner;
    std::uint32_t z;
  };
  std::vector<Seen> seen;
  for (int i = 0; i < 2; ++i) {
    Seen s;
    s.id = list.U32();
    list.U32();
    s.cls = list.Str16();
    list.Str16();
    for (int k = 0; k < 4; ++k) list.I32();
    list.U32();
    list.U32();
    list.U8();
    list.U8();
    s.z = list.U32();
    list.U8();
    list.U8();
    list.U8();
    list.U32();
    s.owner = list.Str8();
    seen.push_back(s);
  }
  EXPECT_FALSE(list.failed());
  EXPECT_TRUE(list.at_end());
  EXPECT_EQ(seen[0].cls, u"HHTaskBar");
  EXPECT_EQ(seen[0].owner, "devsim");
  EXPECT_EQ(seen[1].id, id);
  EXPECT_EQ(seen[1].owner, "lister");
  EXPECT_EQ(seen[1].z, 1u);

  waiting = tool.Send(kind::kToolWaitWindow, Writer().U32(1).Str16(u"probe").U32(kind::kForever));
  a.Call(kind::kWindowDestroy, Writer().U32(id));
  EXPECT_EQ(Reader(tool.WaitReply(waiting)).U32(), 1u);
  EXPECT_EQ(Reader(tool.Call(kind::kToolWaitWindow, Writer().U32(2).Str16(u"Probe").U32(0))).U32(), 0u);
  EXPECT_EQ(Reader(tool.Call(kind::kToolWaitWindow, Writer().U32(2).Str16(u"Probe").U32(30))).U32(), 0u);
}

TEST_F(WindowAreaTest, IdleWaitsForTheForegroundProgramsAnswer) {
  RawClient a(root_), tool(root_);
  a.Hello("idler", 9);
  EXPECT_EQ(Reader(tool.Call(kind::kToolWaitIdle, Writer().U32(0).U32(kind::kForever))).U32(), 1u);  // nobody in front
  MakeWindow(a, u"Idle", Rect{0, 0, 10, 10});
  std::uint32_t seq = tool.Send(kind::kToolWaitIdle, Writer().U32(0).U32(kind::kForever));
  a.Answer(a.WaitPush(kind::kWindowIdleProbe), Writer{});
  EXPECT_EQ(Reader(tool.WaitReply(seq)).U32(), 1u);
}

TEST_F(WindowAreaTest, TheWaitCursorShowsWhileSetAndLeavesWhatProgramsDrew) {
  RawClient a(root_);
  a.Hello("busy", 3);
  int cx = ScreenMarks::kCursorLeft + ScreenMarks::kCursorWidth / 2;
  int top = ScreenMarks::kCursorTop;
  std::uint32_t before = PixelAt(cx, top);
  a.Call(kind::kWindowSetCursor, Writer().U32(1));
  EXPECT_EQ(PixelAt(cx, top), static_cast<std::uint32_t>(ScreenMarks::MarkPixel(ScreenMarks::kCursorWidth / 2, 0)));
  a.Call(kind::kWindowSetCursor, Writer().U32(0));
  EXPECT_EQ(PixelAt(cx, top), before);
  // A program that ends takes its wait cursor along.
  a.Call(kind::kWindowSetCursor, Writer().U32(1));
  a.Close();
  RawClient(root_).Call(kind::kPing, Writer{});
  EXPECT_EQ(PixelAt(cx, top), before);
}

TEST_F(WindowAreaTest, TheWaitCursorShowsOnlyWhileItsProgramIsInFront) {
  RawClient a(root_), b(root_);
  a.Hello("launcher", 4);
  b.Hello("started", 5);
  // A point of the mark that differs from the empty screen.
  int dx = 0, dy = 0;
  for (int i = 0; ScreenMarks::MarkPixel(dx, dy) <= 0; ++i) {
    dx = i % ScreenMarks::kCursorWidth;
    dy = i / ScreenMarks::kCursorWidth;
  }
  const int cx = ScreenMarks::kCursorLeft + dx, top = ScreenMarks::kCursorTop + dy;
  const auto mark = static_cast<std::uint32_t>(ScreenMarks::MarkPixel(dx, dy));
  MakeWindow(a, u"Launcher", Rect{0, 0, 800, 480});
  a.Call(kind::kWindowSetCursor, Writer().U32(1));
  EXPECT_EQ(PixelAt(cx, top), mark);
  // The program it started comes to the front: the launcher's cursor is not its own.
  MakeWindow(b, u"Started", Rect{0, 0, 800, 480});
  EXPECT_NE(PixelAt(cx, top), mark);
  b.Close();
  RawClient(root_).Call(kind::kPing, Writer{});
  EXPECT_EQ(PixelAt(cx, top), mark);
}

TEST_F(WindowAreaTest, MalformedAndForbiddenRequestsAreRefusedWithoutHarm) {
  RawClient a(root_), b(root_);
  a.Hello("a", 1);
  b.Hello("b", 2);
  std::uint32_t id = MakeWindow(a, u"Mine", Rect{0, 0, 50, 50});
  struct Case {
    std::uint32_t kind;
    Writer payload;
    std::uint32_t status;
  };
  std::vector<Case> cases;
  cases.push_back({kind::kWindowCreate, Writer().U32(0).U32(0), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kWindowCreate, Writer().U32(0).U32(0).U32(0).I32(0).I32(0).I32(1).I32(1).Str16(u"").Str16(u""),
                   ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kWindowCreate, Writer().U32(id).U32(0).U32(0).I32(0).I32(0).I32(1).I32(1).Str16(u"c").Str16(u""),
                   ERROR_ACCESS_DENIED});  // a child of another program's window
  cases.push_back({kind::kWindowShow, Writer().U32(id), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kWindowShow, Writer().U32(12345).U32(5), ERROR_INVALID_WINDOW_HANDLE});
  cases.push_back({kind::kWindowSetPos, Writer().U32(id).U32(0).I32(1), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kWindowSetRegion, Writer().U32(id).U8(1).U32(3).I32(0).I32(0).I32(1).I32(1), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kWindowSetRegion, Writer().U32(id).U8(1).U32(1u << 30), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kWindowSetRegion, Writer().U32(id).U8(1).U32(1).I32(0).I32(0).I32(1).I32(1), ERROR_ACCESS_DENIED});
  cases.push_back({kind::kWindowDestroy, Writer().U32(id), ERROR_ACCESS_DENIED});
  cases.push_back({kind::kWindowSetText, Writer().U32(id).Str16(u"x"), ERROR_ACCESS_DENIED});
  cases.push_back({kind::kWindowPost, Writer().U32(id).U32(1), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kWindowSend, Writer().U32(id), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kWindowSent, Writer().I64(5), ERROR_INVALID_PARAMETER});  // an "answer" nobody asked for
  cases.push_back({kind::kInputEvent, Writer().U8(1), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kToolInput, Writer().U32(9).I32(0).I32(0).U32(0).U32(0), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kToolInput, Writer().U32(0).I32(800).I32(0).U32(0).U32(0), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kToolInput, Writer().U32(4).I32(0).I32(0).U32(0).U32(0), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kToolWaitWindow, Writer().U32(7).Str16(u"x").U32(0), ERROR_INVALID_PARAMETER});
  cases.push_back({kind::kToolWaitIdle, Writer().U8(0), ERROR_INVALID_PARAMETER});
  for (const Case& c : cases) {
    EXPECT_EQ(b.Call(c.kind, c.payload).header.status, c.status) << "kind 0x" << std::hex << c.kind;
  }
  // The window is untouched and the server goes on.
  EXPECT_EQ(OwnerAt(10, 10), id);
  EXPECT_EQ(b.Call(kind::kPing, Writer{}).header.status, 0u);
}

}  // namespace
}  // namespace devsim::server::window
