// The window area through the wire: programs' windows on the shared screen, what they uncover,
// messages between them, input that is answered once handled, the task bar, the wait cursor
// and the tool's queries, and requests that are refused without harm.
#include <ce/base.h>

#include <algorithm>

#include "window/screen_marks.h"
#include "window/tests/window_test_support.h"

namespace devsim::server::window {
namespace {

using testing::RawClient;
using testing::Read;
using testing::WindowFixture;
using wire::Packet;
using wire::Writer;
using Rects = std::vector<protocol::Rect>;
using kind::InputAction;
using kind::InputOutcome;

// Raw protocol clients in the test process play the programs and the tool against a live server,
// and the results are read from replies, from pushed messages, from the shared screen's owner map
// and pixels, and from the journal. Call waits for its reply; where a reply depends on another
// client acting first, the test uses Send, lets that client act, and then takes the reply with
// WaitReply. Pushed paint requests, messages and input are taken with WaitPush, and Forget
// discards those left from the setup so that the next one belongs to the change under test. Input
// also needs an Answer, and often an idle report, before the tool hears its outcome.
protocol::WindowInvalidated ReadInvalidated(const Packet& p) { return Read<protocol::WindowInvalidated>(p); }

class WindowAreaTest : public WindowFixture {
 protected:
  // A shown top-level window of the client.
  std::uint32_t MakeWindow(RawClient& c, const std::u16string& cls, const protocol::Rect& r) {
    // The rectangle's right and bottom edges are exclusive while the request wants a size, so {1,
    // 2, 3, 4} is sent as position 1,2 and size 2 by 2.
    Packet reply = c.Call(protocol::WindowCreate{0, 0x80000000, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                                 cls, u"title"});
    EXPECT_EQ(reply.header.status, 0u);
    std::uint32_t id = Read<protocol::WindowReply>(reply).window;
    // 5 is SW_SHOW, which also activates: the window made last is the one in front.
    EXPECT_EQ(c.Call(protocol::WindowShow{id, 5}).header.status, 0u);
    return id;
  }
};

TEST_F(WindowAreaTest, WhatAVanishedProgramUncoveredIsPaintedByTheWindowBehind) {
  RawClient a(root_), b(root_);
  a.Hello("back", 101);
  b.Hello("front", 102);
  std::uint32_t back = MakeWindow(a, u"Back", {0, 0, 800, 480});
  // Shown, the back window is asked to paint what it got: all but the task bar.
  auto first = ReadInvalidated(a.WaitPush(protocol::WindowInvalidated::kKind));
  EXPECT_EQ(first.window, back);
  // The window is 480 rows high, but the task bar covers rows 454 to 479, and those are left out
  // of the paint request.
  EXPECT_EQ(first.rects, (Rects{{0, 0, 800, 454}}));
  std::uint32_t front = MakeWindow(b, u"Front", {100, 100, 200, 200});
  EXPECT_EQ(OwnerAt(150, 150), front);
  // Front starts at x 100, so 99 is the last column still owned by the window behind.
  EXPECT_EQ(OwnerAt(99, 150), back);

  b.Close();  // crashes, as far as the server can tell
  // The push results from the server noticing the closed connection, so waiting for it also makes
  // sure the owner map read below is the one after the loss.
  auto uncovered = ReadInvalidated(a.WaitPush(protocol::WindowInvalidated::kKind));
  EXPECT_EQ(uncovered.window, back);
  EXPECT_EQ(uncovered.rects, (Rects{{100, 100, 200, 200}}));
  EXPECT_EQ(OwnerAt(150, 150), back);
  EXPECT_NE(JournalText().find("front is gone with its 1 window(s)"), std::string::npos);
}

TEST_F(WindowAreaTest, MovingAWindowRepaintsItWholeAndWhatItLeft) {
  RawClient a(root_), b(root_);
  a.Hello("a", 1);
  b.Hello("b", 2);
  MakeWindow(a, u"Back", {0, 0, 800, 400});
  std::uint32_t front = MakeWindow(b, u"Front", {0, 0, 100, 100});
  // Making and showing the windows already asked for paint. Without dropping those requests, the
  // waits below would take them for the result of the move.
  a.Forget(protocol::WindowInvalidated::kKind);
  b.Forget(protocol::WindowInvalidated::kKind);
  // The flags are SWP_NOZORDER and SWP_NOACTIVATE, so the position is the one thing that changes.
  ASSERT_EQ(b.Call(protocol::WindowSetPos{front, 0, 50, 0, 100, 100, 0x0004 | 0x0010}).header.status, 0u);
  // Front moved from x 0..100 to 50..150, so the back window gets just the strip 0..50.
  EXPECT_EQ(ReadInvalidated(a.WaitPush(protocol::WindowInvalidated::kKind)).rects, (Rects{{0, 0, 50, 100}}));
  // Columns 50 to 100 belonged to front before and after, yet they are repainted too, because what
  // they show has moved along with the window.
  EXPECT_EQ(ReadInvalidated(b.WaitPush(protocol::WindowInvalidated::kKind)).rects, (Rects{{50, 0, 150, 100}}));
}

TEST_F(WindowAreaTest, SendsAreRelayedAndATargetThatDiesAnswersZero) {
  RawClient a(root_), b(root_);
  a.Hello("target", 1);
  b.Hello("sender", 2);
  std::uint32_t id = MakeWindow(a, u"Target", {0, 0, 10, 10});

  // Sent without waiting: the reply comes only after the target has answered, and the target is
  // played by this same thread.
  std::uint32_t seq = b.Send(protocol::WindowSend{{id, 0x8000, 4, -3, {}}});
  Packet push = a.WaitPush(protocol::WindowSent::kKind);
  auto sent = Read<protocol::WindowSent>(push);
  EXPECT_EQ(sent.window, id);
  EXPECT_EQ(sent.message, 0x8000u);
  EXPECT_EQ(sent.wparam, 4u);
  EXPECT_EQ(sent.lparam, -3);
  // The push is passed along so that the answer is matched to the send it belongs to; its 99 then
  // becomes the sender's result.
  a.Answer<protocol::WindowSent>(push, {99, {}});
  EXPECT_EQ(Read<protocol::WindowSend::Reply>(b.WaitReply(seq)).result, 99);

  // A post reaches the owner as it is.
  ASSERT_EQ(b.Call(protocol::WindowPost{{id, 0x401, 77, 0, {}}}).header.status, 0u);
  auto posted = Read<protocol::WindowPosted>(a.WaitPush(protocol::WindowPosted::kKind));
  EXPECT_EQ(posted.window, id);
  EXPECT_EQ(posted.message, 0x401u);
  EXPECT_EQ(posted.wparam, 77u);

  seq = b.Send(protocol::WindowSend{{id, 0x8001, 0, 0, {}}});
  // Waiting for the push makes sure the send is already with the target when it dies. Closed
  // earlier, the window would be gone and the send refused, as in the last checks.
  a.WaitPush(protocol::WindowSent::kKind);
  a.Close();
  Packet zero = b.WaitReply(seq);
  // A target that dies halfway is no error for the sender: the status is 0 and the result is 0.
  EXPECT_EQ(zero.header.status, 0u);
  EXPECT_EQ(Read<protocol::WindowSend::Reply>(zero).result, 0);

  // To a window that is gone: refused.
  EXPECT_EQ(b.Call(protocol::WindowSend{{id, 1, 0, 0, {}}}).header.status, ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(b.Call(protocol::WindowPost{{id, 1, 0, 0, {}}}).header.status, ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(WindowAreaTest, InputIsAnsweredOnceHandledAndDroppedWhereNobodyMayHaveIt) {
  RawClient a(root_), tool(root_);
  // The pid a program claims counts for nothing: the connection's own does.
  a.Hello("prog", 4242);
  std::uint32_t id = MakeWindow(a, u"Prog", {100, 100, 300, 300});

  // kForever keeps a time limit from deciding the outcome, so the reply depends on what the
  // program does with the tap.
  std::uint32_t seq = tool.Send(protocol::ToolInput{InputAction::kTap, 150, 120, 0, kind::kForever});
  struct Expect {
    std::uint32_t message;
    std::uint32_t wparam;
  };
  // A tap is WM_LBUTTONDOWN with MK_LBUTTON set, then WM_LBUTTONUP with no button. The coordinates
  // in both are the screen's: the window starts at 100,100, yet the event says 150,120 and not
  // 50,20.
  for (Expect e : {Expect{0x201, 1}, Expect{0x202, 0}}) {
    Packet push = a.WaitPush(protocol::InputEvent::kKind);
    auto event = Read<protocol::InputEvent>(push);
    EXPECT_EQ(event.window, id);
    EXPECT_EQ(event.message, e.message);
    EXPECT_EQ(event.x, 150);
    EXPECT_EQ(event.y, 120);
    EXPECT_EQ(event.wparam, e.wparam);
    a.Answer<protocol::InputEvent>(push, {true});
    // The release comes once the press is handled.
    a.ReportIdle();
  }
  auto taken = Read<protocol::ToolInput::Reply>(tool.WaitReply(seq));
  EXPECT_EQ(taken.outcome, InputOutcome::kHandled);
  EXPECT_EQ(taken.window, id);
  // The client lives in the test process, so its connection has this pid and not the 4242 it
  // claimed.
  EXPECT_EQ(taken.pid, static_cast<std::uint32_t>(getpid()));
  EXPECT_EQ(taken.program, "prog");

  // Keys go to the foreground window; the program may say it dropped one.
  seq = tool.Send(protocol::ToolInput{InputAction::kKeyDown, 0, 0, 0x4D, kind::kForever});
  // 0x4D is the M key, and the 0x100 expected below is WM_KEYDOWN.
  Packet key = a.WaitPush(protocol::InputEvent::kKind);
  auto key_event = Read<protocol::InputEvent>(key);
  EXPECT_EQ(key_event.window, id);
  EXPECT_EQ(key_event.message, 0x100u);
  EXPECT_EQ(key_event.wparam, 0x4Du);
  // False says that the program did not take the key, and the tool gets that as dropped rather
  // than handled.
  a.Answer<protocol::InputEvent>(key, {false});
  EXPECT_EQ(Read<protocol::ToolInput::Reply>(tool.WaitReply(seq)).outcome, InputOutcome::kDropped);

  // Nobody under the point, and a disabled window: dropped at once.
  EXPECT_EQ(ToolInput(tool, InputAction::kPress, 10, 10).outcome, InputOutcome::kDropped);
  ASSERT_EQ(a.Call(protocol::WindowEnable{id, 0}).header.status, 0u);
  // The point is inside the window, so being disabled is what drops the tap; the Enter key that
  // follows meets the same end through the foreground window.
  EXPECT_EQ(ToolInput(tool, InputAction::kTap, 150, 150).outcome, InputOutcome::kDropped);
  EXPECT_EQ(ToolInput(tool, InputAction::kKey, 0, 0, 0x0D).outcome, InputOutcome::kDropped);

  // The task bar takes its own taps.
  auto bar = ToolInput(tool, InputAction::kTap, 10, 470);
  // Point 10,470 lies in the bar's rows 454 to 479. The server owns that window and handles the
  // tap itself, so no client has to answer.
  EXPECT_EQ(bar.outcome, InputOutcome::kHandled);
  EXPECT_EQ(bar.program, "devsim");
}

TEST_F(WindowAreaTest, InputThatWaitsTooLongTimesOutAndInputToAVanishingProgramIsDropped) {
  RawClient a(root_), tool(root_);
  a.Hello("slow", 1);
  MakeWindow(a, u"Slow", {0, 0, 800, 400});
  // With a time limit of 0 the tool is told at once that the press timed out, but the press has
  // still been handed to the program and stays there.
  EXPECT_EQ(ToolInput(tool, InputAction::kPress, 5, 5, 0, 0).outcome, InputOutcome::kTimedOut);

  std::uint32_t seq = tool.Send(protocol::ToolInput{InputAction::kTap, 5, 5, 0, kind::kForever});
  a.WaitPush(protocol::InputEvent::kKind);
  // The first wait took the press that timed out; this one takes the press of the tap. Now the tap
  // is surely under way when the program vanishes.
  a.WaitPush(protocol::InputEvent::kKind);
  a.Close();
  EXPECT_EQ(Read<protocol::ToolInput::Reply>(tool.WaitReply(seq)).outcome, InputOutcome::kDropped);
}

TEST_F(WindowAreaTest, AProgramThatTakesNoInputIsNotFloodedWithIt) {
  RawClient a(root_), tool(root_);
  a.Hello("hung", 1);
  MakeWindow(a, u"Hung", {0, 0, 800, 400});
  std::vector<InputOutcome> outcomes;
  // Each move gives up at once but stays with the program unanswered. The first 64 fill what may
  // wait there and time out; the remaining 6 of the 70 are not delivered and count as dropped.
  for (int i = 0; i < 70; ++i) outcomes.push_back(ToolInput(tool, InputAction::kMove, 5, 5, 0, 0).outcome);
  EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), InputOutcome::kTimedOut), 64);
  EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), InputOutcome::kDropped), 6);
  // Once it takes what waits, it gets input again.
  for (int i = 0; i < 64; ++i) a.Answer<protocol::InputEvent>(a.WaitPush(protocol::InputEvent::kKind), {true});
  // With the 64 answered there is room again, so this move is delivered and, once answered and
  // followed by an idle report, handled.
  std::uint32_t seq = tool.Send(protocol::ToolInput{InputAction::kMove, 5, 5, 0, kind::kForever});
  a.Answer<protocol::InputEvent>(a.WaitPush(protocol::InputEvent::kKind), {true});
  a.ReportIdle();
  EXPECT_EQ(Read<protocol::ToolInput::Reply>(tool.WaitReply(seq)).outcome, InputOutcome::kHandled);
}

TEST_F(WindowAreaTest, InputToAProgramThatBlocksIsQueuedForItAndAnsweredAsBlocked) {
  RawClient a(root_), tool(root_);
  a.Hello("sleeper", 8);
  MakeWindow(a, u"Sleeper", {0, 0, 800, 400});
  a.ReportIdle();
  // The press is pushed but deliberately not answered, so the release is still held back when the
  // program goes to sleep.
  std::uint32_t seq = tool.Send(protocol::ToolInput{InputAction::kTap, 5, 5, 0, kind::kForever});
  a.WaitPush(protocol::InputEvent::kKind);
  // It sleeps before it takes the press: the release is queued beside it, and the tool told.
  a.Send(protocol::ClockSleep{kind::kWaitForever});
  // Elsewhere a release waits until the press is handled. Going to sleep lifts that, since the
  // press can't be handled before the program wakes.
  auto release = Read<protocol::InputEvent>(a.WaitPush(protocol::InputEvent::kKind));
  EXPECT_EQ(release.message, 0x202u);
  EXPECT_EQ(Read<protocol::ToolInput::Reply>(tool.WaitReply(seq)).outcome, InputOutcome::kBlocked);
}

TEST_F(WindowAreaTest, TheTaskBarShowsAtStartAndAnyProgramHidesIt) {
  RawClient a(root_);
  a.Hello("shell", 7);
  // The bar's class is HHTaskBar; finding it in lower case shows that class names are compared
  // without regard to case.
  std::uint32_t bar = Read<protocol::WindowReply>(a.Call(protocol::WindowFind{1, u"hhtaskbar", u""})).window;
  ASSERT_NE(bar, 0u);
  // The two opposite corners of the bar, and then the row just above it, which nobody owns yet.
  EXPECT_EQ(OwnerAt(0, 454), bar);
  EXPECT_EQ(OwnerAt(799, 479), bar);
  EXPECT_EQ(OwnerAt(0, 453), 0u);
  EXPECT_EQ(PixelAt(400, 470), kTaskBarColour);

  std::uint32_t shell = MakeWindow(a, u"slave", {0, 0, 800, 480});
  // Showing the full-screen window asked for paint above the bar; dropped, so that the next
  // request is the one caused by hiding the bar.
  a.Forget(protocol::WindowInvalidated::kKind);
  EXPECT_EQ(OwnerAt(400, 470), bar);  // the bar stays on top
  // The bar belongs to the server, yet a program may hide it, unlike destroying or renaming a
  // window of another program, which is refused.
  EXPECT_EQ(Read<protocol::WindowShow::Reply>(a.Call(protocol::WindowShow{bar, 0})).was_visible, 1u);
  auto strip = ReadInvalidated(a.WaitPush(protocol::WindowInvalidated::kKind));
  EXPECT_EQ(strip.window, shell);
  EXPECT_EQ(strip.rects, (Rects{{0, 454, 800, 480}}));
  EXPECT_EQ(OwnerAt(400, 470), shell);
  // Hiding it again changes nothing and asks for no paint.
  EXPECT_EQ(Read<protocol::WindowShow::Reply>(a.Call(protocol::WindowShow{bar, 0})).was_visible, 0u);
  EXPECT_EQ(Read<protocol::WindowReply>(a.Call(protocol::WindowGetForeground{})).window, shell);
}

TEST_F(WindowAreaTest, TheToolListsWindowsAndWaitsForAClass) {
  RawClient a(root_), tool(root_);
  a.Hello("lister", 55);
  using kind::WaitFor;
  using WaitReply = protocol::ToolWaitWindow::Reply;
  // Sent before a Probe window exists, so the reply has to be held back until the class appears.
  std::uint32_t waiting = tool.Send(protocol::ToolWaitWindow{WaitFor::kExists, u"Probe", kind::kForever});
  std::uint32_t id = MakeWindow(a, u"Probe", {1, 2, 3, 4});
  auto came = Read<WaitReply>(tool.WaitReply(waiting));
  EXPECT_EQ(came.came, 1u);
  EXPECT_EQ(came.window, id);

  // The packet is kept whole because its raw bytes are compared further down with the list encoded
  // again.
  Packet list_packet = tool.Call(protocol::ToolListWindows{});
  auto list = Read<protocol::ToolListWindows::Reply>(list_packet).windows;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].class_name, u"HHTaskBar");
  EXPECT_EQ(list[0].owner_name, "devsim");
  EXPECT_EQ(list[1].window, id);
  EXPECT_EQ(list[1].owner_name, "lister");
  EXPECT_EQ(list[1].owner_pid, static_cast<std::uint32_t>(getpid()));
  // The list runs from the top down: the bar is at 0 and this window, just below it, at 1.
  EXPECT_EQ(list[1].z, 1u);
  EXPECT_EQ(list[1].rect, (protocol::Rect{1, 2, 3, 4}));
  // The list is the whole reply, to its last byte.
  EXPECT_EQ(protocol::Encode(protocol::ToolListWindows::Reply{list}).bytes(), list_packet.payload);

  // The lower-case name still means the Probe window, and the reply is held until that window is
  // destroyed.
  waiting = tool.Send(protocol::ToolWaitWindow{WaitFor::kGone, u"probe", kind::kForever});
  a.Call(protocol::WindowDestroy{id});
  EXPECT_EQ(Read<WaitReply>(tool.WaitReply(waiting)).came, 1u);
  // A limit of 0 answers at once and one of 30 gives up after a short wait; both report that the
  // window did not come, as an ordinary reply.
  EXPECT_EQ(Read<WaitReply>(tool.Call(protocol::ToolWaitWindow{WaitFor::kVisible, u"Probe", 0})).came, 0u);
  EXPECT_EQ(Read<WaitReply>(tool.Call(protocol::ToolWaitWindow{WaitFor::kVisible, u"Probe", 30})).came, 0u);
}

TEST_F(WindowAreaTest, AListLargerThanOnePacketComesWhole) {
  RawClient a(root_), tool(root_);
  a.Hello("titles", 1);
  const std::u16string title(protocol::kMaxTitleChars, u'T');
  for (int i = 0; i < 40; ++i) {
    // These windows are never shown, so the list must hold hidden windows too: 40 of them and the
    // task bar make 41.
    auto made = a.Call(protocol::WindowCreate{0, 0, 0, i, 0, 10, 10, u"Long", title});
    ASSERT_EQ(made.header.status, 0u);
  }
  Packet list_packet = tool.Call(protocol::ToolListWindows{});
  EXPECT_EQ(list_packet.header.status, 0u);
  // Guards the test itself: were the titles or the count too small, the list would fit in one
  // packet and prove nothing.
  EXPECT_GT(list_packet.payload.size(), wire::kMaxPacket);
  auto list = Read<protocol::ToolListWindows::Reply>(list_packet).windows;
  ASSERT_EQ(list.size(), 41u);
  for (std::size_t i = 1; i < list.size(); ++i) EXPECT_EQ(list[i].title, title) << i;
  // The server still answers both.
  EXPECT_EQ(a.Call(protocol::Ping{}).header.status, 0u);
  EXPECT_EQ(tool.Call(protocol::Ping{}).header.status, 0u);
}

TEST_F(WindowAreaTest, IdleWaitsUntilEveryProgramHasHandledWhatItWasGiven) {
  // Both programs are this process, so the waits name them by name rather than by pid.
  RawClient a(root_), b(root_), tool(root_);
  using IdleReply = protocol::ToolWaitIdle::Reply;
  // Without a program that has said hello there is nothing to wait for, so the answer is idle at
  // once.
  EXPECT_EQ(Read<IdleReply>(tool.Call(protocol::ToolWaitIdle{0, "", kind::kForever})).idle, 1u);  // nobody runs
  a.Hello("idler", 9);
  std::uint32_t id = MakeWindow(a, u"Idle", {0, 0, 10, 10});
  // Busy from its hello until it says it waits.
  std::uint32_t seq = tool.Send(protocol::ToolWaitIdle{0, "", kind::kForever});
  a.ReportIdle();
  EXPECT_EQ(Read<IdleReply>(tool.WaitReply(seq)).idle, 1u);

  // A message for it makes it busy again, and an idle report that has not read it is stale.
  b.Hello("poster", 10);
  b.ReportIdle();
  b.Call(protocol::WindowPost{{id, 0x400, 0, 0, {}}});
  b.ReportIdle();
  EXPECT_EQ(Read<IdleReply>(tool.Call(protocol::ToolWaitIdle{0, "idler", 0})).idle, 0u);
  // This report claims that nothing has been read yet, although a post is waiting, so it must not
  // make the program idle.
  a.Send(protocol::ProgramIdle{0, 0});
  // A program is found by name regardless of case and with .exe added.
  EXPECT_EQ(Read<IdleReply>(tool.Call(protocol::ToolWaitIdle{0, "IDLER.exe", 0})).idle, 0u);
  a.ReportIdle();
  EXPECT_EQ(Read<IdleReply>(tool.Call(protocol::ToolWaitIdle{0, "idler", kind::kForever})).idle, 1u);

  // Blocked in a sleep is not done; blocked for good is.
  a.Send(protocol::ClockSleep{100000});
  // The sleep is far longer than the 30 the tool waits, so the program is still due to go on and
  // counts as busy.
  EXPECT_EQ(Read<IdleReply>(tool.Call(protocol::ToolWaitIdle{0, "idler", 30})).idle, 0u);
  // Nothing will wake this one by itself, so waiting for it further would be pointless and it
  // counts as idle.
  b.Send(protocol::ClockSleep{kind::kWaitForever});
  EXPECT_EQ(Read<IdleReply>(tool.Call(protocol::ToolWaitIdle{0, "poster", kind::kForever})).idle, 1u);
  EXPECT_EQ(tool.Call(protocol::ToolWaitIdle{0, "nobody", 0}).header.status, kind::kNoSuchProgram);
}

TEST_F(WindowAreaTest, TheWaitCursorShowsWhileSetAndLeavesWhatProgramsDrew) {
  RawClient a(root_);
  a.Hello("busy", 3);
  int cx = ScreenMarks::kCursorLeft + ScreenMarks::kCursorWidth / 2;
  int top = ScreenMarks::kCursorTop;
  std::uint32_t before = PixelAt(cx, top);
  a.Call(protocol::WindowSetCursor{1});
  // MarkPixel takes a position inside the mark, so screen column cx in the top row is column
  // kCursorWidth / 2 of row 0.
  EXPECT_EQ(PixelAt(cx, top), static_cast<std::uint32_t>(ScreenMarks::MarkPixel(ScreenMarks::kCursorWidth / 2, 0)));
  a.Call(protocol::WindowSetCursor{0});
  EXPECT_EQ(PixelAt(cx, top), before);
  // A program that ends takes its wait cursor along.
  a.Call(protocol::WindowSetCursor{1});
  a.Close();
  // The close gets no reply. A round trip on a new connection gives the server the chance to deal
  // with it before the pixel is read.
  RawClient(root_).Call(protocol::Ping{});
  EXPECT_EQ(PixelAt(cx, top), before);
}

TEST_F(WindowAreaTest, TheWaitCursorShowsOnlyWhileItsProgramIsInFront) {
  RawClient a(root_), b(root_);
  a.Hello("launcher", 4);
  b.Hello("started", 5);
  // A point of the mark that differs from the empty screen.
  int dx = 0, dy = 0;
  // Walks the mark row by row until a pixel above 0 turns up: step i is column i % width of row i
  // / width. It ends only if the mark has such a pixel.
  for (int i = 0; ScreenMarks::MarkPixel(dx, dy) <= 0; ++i) {
    dx = i % ScreenMarks::kCursorWidth;
    dy = i / ScreenMarks::kCursorWidth;
  }
  const int cx = ScreenMarks::kCursorLeft + dx, top = ScreenMarks::kCursorTop + dy;
  const auto mark = static_cast<std::uint32_t>(ScreenMarks::MarkPixel(dx, dy));
  MakeWindow(a, u"Launcher", {0, 0, 800, 480});
  a.Call(protocol::WindowSetCursor{1});
  EXPECT_EQ(PixelAt(cx, top), mark);
  // The program it started comes to the front: the launcher's cursor is not its own.
  MakeWindow(b, u"Started", {0, 0, 800, 480});
  EXPECT_NE(PixelAt(cx, top), mark);
  b.Close();
  RawClient(root_).Call(protocol::Ping{});
  // The launcher is in front again and its cursor returns without being set a second time: the
  // server kept the setting while another program was in front.
  EXPECT_EQ(PixelAt(cx, top), mark);
}

TEST_F(WindowAreaTest, MalformedAndForbiddenRequestsAreRefusedWithoutHarm) {
  RawClient a(root_), b(root_);
  a.Hello("a", 1);
  b.Hello("b", 2);
  std::uint32_t id = MakeWindow(a, u"Mine", {0, 0, 50, 50});
  struct Case {
    std::uint32_t kind;
    Writer payload;
    std::uint32_t status;
  };
  // Refused for what they ask.
  auto asked = [](const auto& request, std::uint32_t status) {
    // The request arrives as a const reference, which has to be stripped from its type before the
    // type's kKind can be named.
    return Case{std::decay_t<decltype(request)>::kKind, protocol::Encode(request), status};
  };
  using protocol::ToolInput;
  // They are sent by b while the window belongs to a, so the requests naming that window test
  // ownership as well as values.
  std::vector<Case> cases = {
      asked(protocol::WindowCreate{0, 0, 0, 0, 0, 1, 1, u"", u""}, ERROR_INVALID_PARAMETER),
      // A child of another program's window.
      asked(protocol::WindowCreate{id, 0, 0, 0, 0, 1, 1, u"c", u""}, ERROR_ACCESS_DENIED),
      asked(protocol::WindowShow{12345, 5}, ERROR_INVALID_WINDOW_HANDLE),
      asked(protocol::WindowSetRegion{id, true, {{0, 0, 1, 1}}}, ERROR_ACCESS_DENIED),
      asked(protocol::WindowSetRegion{id, true, std::vector<protocol::Rect>(protocol::kMaxRegionRects + 1)},
            ERROR_INVALID_PARAMETER),
      asked(protocol::WindowDestroy{id}, ERROR_ACCESS_DENIED),
      asked(protocol::WindowSetText{id, u"x"}, ERROR_ACCESS_DENIED),
      asked(protocol::WindowSetText{0, std::u16string(protocol::kMaxTitleChars + 1, u't')}, ERROR_INVALID_PARAMETER),
      asked(ToolInput{static_cast<kind::InputAction>(9), 0, 0, 0, 0}, ERROR_INVALID_PARAMETER),
      asked(ToolInput{kind::InputAction::kTap, 800, 0, 0, 0}, ERROR_INVALID_PARAMETER),  // off the screen
      asked(ToolInput{kind::InputAction::kKey, 0, 0, 0, 0}, ERROR_INVALID_PARAMETER),    // no key
      asked(protocol::ToolWaitWindow{static_cast<kind::WaitFor>(7), u"x", 0}, ERROR_INVALID_PARAMETER),
  };
  // Cut short or lying about their size: written as bytes, since no struct would send them.
  cases.push_back({protocol::WindowCreate::kKind, Writer().U32(0).U32(0), ERROR_INVALID_PARAMETER});
  // Names the window but ends before the show command.
  cases.push_back({protocol::WindowShow::kKind, Writer().U32(id), ERROR_INVALID_PARAMETER});
  cases.push_back({protocol::WindowSetPos::kKind, Writer().U32(id).U32(0).I32(1), ERROR_INVALID_PARAMETER});
  // Announces three rectangles but carries the four numbers of just one.
  cases.push_back({protocol::WindowSetRegion::kKind, Writer().U32(id).U8(1).U32(3).I32(0).I32(0).I32(1).I32(1), ERROR_INVALID_PARAMETER});
  // Announces 2^30 rectangles, 16 GiB at 16 bytes each, and sends none: the count has to be
  // checked before room is made for it.
  cases.push_back({protocol::WindowSetRegion::kKind, Writer().U32(id).U8(1).U32(1u << 30), ERROR_INVALID_PARAMETER});
  cases.push_back({protocol::WindowPost::kKind, Writer().U32(id).U32(1), ERROR_INVALID_PARAMETER});
  cases.push_back({protocol::WindowSend::kKind, Writer().U32(id), ERROR_INVALID_PARAMETER});
  cases.push_back({protocol::ToolWaitIdle::kKind, Writer().U8(0), ERROR_INVALID_PARAMETER});
  // Answers nobody asked for.
  cases.push_back({protocol::WindowSent::kKind, protocol::Encode(protocol::WindowSent::Answer{5, {}}), ERROR_INVALID_PARAMETER});
  // No input was ever given to b, so there is nothing this answer could belong to.
  cases.push_back({protocol::InputEvent::kKind, protocol::Encode(protocol::InputEvent::Answer{true}), ERROR_INVALID_PARAMETER});
  for (const Case& c : cases) {
    EXPECT_EQ(b.Call(c.kind, c.payload).header.status, c.status) << "kind 0x" << std::hex << c.kind;
  }
  // The window is untouched and the server goes on.
  EXPECT_EQ(OwnerAt(10, 10), id);
  // Asked on the connection that sent the bad requests, which shows that a refusal does not cost a
  // client its connection.
  EXPECT_EQ(b.Call(protocol::Ping{}).header.status, 0u);
}

}  // namespace
}  // namespace devsim::server::window
