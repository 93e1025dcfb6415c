// The class library's tests run without a device server: windows live in the test alone.
// The fixture registers "TestText" (a window that keeps its text, the tests' control) and
// "Plain" (a window that writes every message it gets to `Seen` unless an object takes it).
#pragma once

#include <gtest/gtest.h>

#include <ce/ce.h>

#include <vector>

namespace classlib_test {

struct Received {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
};

// What the windows' own procedures received.
std::vector<Received>& Seen();
// The messages a window's own procedure received, in order.
std::vector<UINT> SeenBy(HWND hwnd);

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;
  // A top-level window of class "Plain" (or a child of `parent`), destroyed after the test.
  HWND MakeWindow(HWND parent = nullptr);
  // Handles what waits in the queue.
  static void Pump();

 private:
  std::vector<HWND> made_;
};

}  // namespace classlib_test
