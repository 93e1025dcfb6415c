// Named events between programs: sharing by name, the two reset modes, pulses, waits with
// time-outs, and programs that go away while they wait.
#include <ce/process.h>

#include <algorithm>

#include "objects/event_table.h"
#include "protocol/objects.h"
#include "testing/services_fixture.h"

namespace devsim::server::testing {
namespace {

using objects::EventTable;
using objects::Waiter;

// The bookkeeping alone, where the order of releases is plain to see.
TEST(EventTable, AutoResetReleasesOneWaiterManualResetReleasesAll) {
  EventTable table;
  auto automatic = table.Create(1, false, false, u"a");
  auto manual = table.Create(1, true, false, u"m");
  EXPECT_FALSE(table.Wait(automatic.id, Waiter{2, 10}, true));
  EXPECT_FALSE(table.Wait(automatic.id, Waiter{3, 11}, true));
  EXPECT_FALSE(table.Wait(manual.id, Waiter{2, 20}, true));
  EXPECT_FALSE(table.Wait(manual.id, Waiter{3, 21}, true));

  auto released = table.Set(automatic.id);
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0].token, 10u);  // the first to wait
  EXPECT_FALSE(table.Wait(automatic.id, Waiter{4, 12}, false));  // it let one through and stays reset

  released = table.Set(manual.id);
  EXPECT_EQ(released.size(), 2u);
  EXPECT_TRUE(table.Wait(manual.id, Waiter{4, 22}, false));  // stays set
  EXPECT_TRUE(table.Wait(manual.id, Waiter{4, 23}, false));

  // Set with nobody waiting: the next wait passes and resets an auto-reset event.
  table.Forget(automatic.id, 11);
  EXPECT_TRUE(table.Set(automatic.id).empty());
  EXPECT_TRUE(table.Wait(automatic.id, Waiter{4, 13}, false));
  EXPECT_FALSE(table.Wait(automatic.id, Waiter{4, 14}, false));

  // A pulse releases the waiters there are and leaves the event reset.
  table.Reset(manual.id);
  table.Wait(manual.id, Waiter{2, 24}, true);
  EXPECT_EQ(table.Pulse(manual.id).size(), 1u);
  EXPECT_FALSE(table.Wait(manual.id, Waiter{2, 25}, false));
  EXPECT_TRUE(table.Pulse(automatic.id).empty());
  EXPECT_FALSE(table.Wait(automatic.id, Waiter{2, 15}, false));
}

TEST(EventTable, ANamedEventLivesWhileAnyProgramHoldsIt) {
  EventTable table;
  auto first = table.Create(1, false, true, u"closeTcpmpEvent");
  auto second = table.Create(2, true, false, u"closeTcpmpEvent");
  auto other = table.Create(2, false, false, u"closetcpmpevent");  // names are exact
  EXPECT_FALSE(first.existed);
  EXPECT_TRUE(second.existed);
  EXPECT_EQ(second.id, first.id);
  EXPECT_NE(other.id, first.id);
  // The second create changed neither the mode nor the state.
  EXPECT_TRUE(table.Wait(first.id, Waiter{2, 1}, false));
  EXPECT_FALSE(table.Wait(first.id, Waiter{2, 2}, false));

  table.Close(1, first.id);
  EXPECT_FALSE(table.Holds(1, first.id));
  EXPECT_TRUE(table.Holds(2, first.id));
  table.Wait(first.id, Waiter{2, 3}, true);
  auto dropped = table.DropClient(2);
  EXPECT_EQ(dropped.size(), 1u);
  EXPECT_EQ(table.size(), 0u);
  EXPECT_FALSE(table.Create(3, false, false, u"closeTcpmpEvent").existed);
}

class EventApiTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    StartServer();
  }
};

TEST_F(EventApiTest, ASecondCreateOfANameSharesTheEvent) {
  std::string report = RunProgram([] {
    HANDLE a = CreateEventW(nullptr, FALSE, FALSE, u"closeTcpmpEvent");
    std::string out = std::to_string(GetLastError());
    HANDLE b = CreateEventW(nullptr, TRUE, TRUE, u"closeTcpmpEvent");
    out += " " + std::to_string(GetLastError());
    // Set through one handle, taken through the other; auto-reset, so only once.
    out += " " + Outcome(SetEvent(a));
    out += " " + std::to_string(WaitForSingleObject(b, 0));
    out += " " + std::to_string(WaitForSingleObject(b, 0));
    HANDLE unnamed = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    out += " " + std::to_string(GetLastError());
    out += " " + std::to_string(WaitForSingleObject(unnamed, 0));
    out += " " + Outcome(CloseHandle(a));
    out += " " + Outcome(CloseHandle(b));
    out += " " + Outcome(CloseHandle(unnamed));
    return out;
  });
  EXPECT_EQ(report, "0 183 TRUE 0 258 0 0 TRUE TRUE TRUE");
  EXPECT_TRUE(JournalHas("events", "server_objects_tests created event \"closeTcpmpEvent\" (auto reset)"));
  EXPECT_TRUE(JournalHas("events", "server_objects_tests opened event \"closeTcpmpEvent\""));
  EXPECT_TRUE(JournalHas("events", "server_objects_tests set event \"closeTcpmpEvent\""));
}

TEST_F(EventApiTest, EventModifyFunctionsAndBadHandles) {
  std::string report = RunProgram([] {
    std::string out;
    HANDLE e = CreateEventW(nullptr, TRUE, FALSE, u"manual");
    out += Outcome(EventModify(e, EVENT_SET));
    out += " " + std::to_string(WaitForSingleObject(e, 0));
    out += " " + std::to_string(WaitForSingleObject(e, 0));
    out += " " + Outcome(EventModify(e, EVENT_RESET));
    out += " " + std::to_string(WaitForSingleObject(e, 0));
    out += " " + Outcome(EventModify(e, EVENT_PULSE));
    out += " " + std::to_string(WaitForSingleObject(e, 0));
    out += " " + Outcome(EventModify(e, 7));
    CloseHandle(e);
    out += " | " + Outcome(SetEvent(e));
    out += " " + std::to_string(WaitForSingleObject(e, 0));
    out += " " + std::to_string(GetLastError());
    out += " " + std::to_string(WaitForSingleObject(nullptr, 0));
    return out;
  });
  EXPECT_EQ(report, "TRUE 0 0 TRUE 258 TRUE 258 FALSE 87 | FALSE 6 4294967295 6 4294967295");
}

TEST_F(EventApiTest, AWaitEndsWhenAnotherProgramSetsTheEventOrWhenItsTimeRunsOut) {
  // The waiter creates the event first, then tells the test (through the journal) it waits.
  Child waiter = Spawn([] {
    HANDLE e = CreateEventW(nullptr, FALSE, FALSE, u"handoff");
    std::string out = std::to_string(WaitForSingleObject(e, 30));  // nobody sets it in time
    OutputDebugStringW(u"waiting\n");
    out += " " + std::to_string(WaitForSingleObject(e, INFINITE));
    return out;
  });
  ASSERT_TRUE(WaitUntil([&] { return JournalHas("server_objects_tests", "waiting"); }));
  std::string setter = RunProgram([] {
    HANDLE e = CreateEventW(nullptr, FALSE, FALSE, u"handoff");
    std::string out = std::to_string(GetLastError());
    return out + " " + Outcome(EventModify(e, EVENT_SET));
  });
  EXPECT_EQ(setter, "183 TRUE");
  EXPECT_EQ(Finish(waiter), "258 0");
}

TEST_F(EventApiTest, AManualResetSetReleasesEveryWaiter) {
  auto wait_on_gate = [] {
    HANDLE e = CreateEventW(nullptr, TRUE, FALSE, u"gate");
    OutputDebugStringW(u"waiting\n");
    return std::to_string(WaitForSingleObject(e, INFINITE));
  };
  Child a = Spawn(wait_on_gate);
  Child b = Spawn(wait_on_gate);
  ASSERT_TRUE(WaitUntil([&] {
    auto lines = Journal("server_objects_tests");
    return std::count(lines.begin(), lines.end(), "waiting") == 2;
  }));
  std::string report = RunProgram([] {
    HANDLE e = CreateEventW(nullptr, TRUE, FALSE, u"gate");
    std::string out = Outcome(SetEvent(e));
    return out + " " + std::to_string(WaitForSingleObject(e, 0));  // it stays set
  });
  EXPECT_EQ(report, "TRUE 0");
  EXPECT_EQ(Finish(a), "0");
  EXPECT_EQ(Finish(b), "0");
}

TEST_F(EventApiTest, ASetIsNotLostOnAWaiterThatWentAway) {
  Child holder = Spawn([] {
    HANDLE e = CreateEventW(nullptr, FALSE, FALSE, u"lonely");
    OutputDebugStringW(u"holding\n");
    // Kept open until the test is done with the event.
    HANDLE done = CreateEventW(nullptr, FALSE, FALSE, u"done");
    WaitForSingleObject(done, INFINITE);
    return std::to_string(WaitForSingleObject(e, 0));
  });
  ASSERT_TRUE(WaitUntil([&] { return JournalHas("server_objects_tests", "holding"); }));
  Child doomed = Spawn([] {
    HANDLE e = CreateEventW(nullptr, FALSE, FALSE, u"lonely");
    OutputDebugStringW(u"waiting\n");
    WaitForSingleObject(e, INFINITE);
    return std::string("released");
  });
  ASSERT_TRUE(WaitUntil([&] { return JournalHas("server_objects_tests", "waiting"); }));
  Kill(doomed);
  // Whether or not the server has noticed the end yet, the set must stay for a live waiter.
  std::string report = RunProgram([] {
    HANDLE e = CreateEventW(nullptr, FALSE, FALSE, u"lonely");
    SetEvent(e);
    std::string out = std::to_string(WaitForSingleObject(e, 0));
    SetEvent(e);  // once more, for the holder
    HANDLE done = CreateEventW(nullptr, FALSE, FALSE, u"done");
    SetEvent(done);
    return out;
  });
  EXPECT_EQ(report, "0");
  EXPECT_EQ(Finish(holder), "0");
}

}  // namespace
}  // namespace devsim::server::testing
