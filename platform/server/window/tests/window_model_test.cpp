// The window table's rules without any program: who owns each pixel, what a change hands to
// whom, the z-order bands, the foreground hand-over and where input goes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "window/window_model.h"

namespace devsim::server::window {
namespace {

// Exercises the window table directly, with no server or client: owners are plain numbers, 0 being
// the server itself. Tests make windows through Make, change them through the model, and then look
// at the z-order, the foreground, focus and capture, or at an owner map, which names the window
// seen at each pixel. A map is a snapshot, so it has to be computed again after a change before it
// can show it; comparing the snapshots from before and after gives the areas each window gained.
// Routing of pen input takes such a map as well.
constexpr int W = WindowModel::kWidth;
constexpr int H = WindowModel::kHeight;

class WindowModelTest : public ::testing::Test {
 protected:
  std::uint32_t Make(std::uint32_t owner, const Rect& r, std::uint32_t exstyle = 0, std::uint32_t parent = 0) {
    // The class name follows from the owner, so owner 1 gets "cb" and owner 2 "cc".
    std::uint32_t id = model_.Create(owner, parent, u"c" + std::u16string(1, char16_t(u'a' + owner)), u"t", r, 0, exstyle);
    // Showing does not activate: after Make there is still no foreground window until a test calls
    // Activate.
    model_.Show(id, true);
    return id;
  }
  std::vector<std::uint32_t> Map() {
    std::vector<std::uint32_t> map(W * H);
    model_.ComputeOwnerMap(map.data());
    return map;
  }
  // Maps are stored row by row, so the point must lie on the screen; an x of W would read the next
  // row.
  static std::uint32_t At(const std::vector<std::uint32_t>& map, int x, int y) { return map[y * W + x]; }

  WindowModel model_;
};

TEST_F(WindowModelTest, OwnerMapFollowsZOrderVisibilityAndRegions) {
  std::uint32_t back = Make(1, Rect{0, 0, 800, 480});
  std::uint32_t front = Make(2, Rect{100, 100, 300, 200});
  auto map = Map();
  EXPECT_EQ(At(map, 0, 0), back);
  EXPECT_EQ(At(map, 150, 150), front);
  // Right and bottom edges are exclusive: with a right edge at 300, column 299 is still the front
  // window's and 300 is not.
  EXPECT_EQ(At(map, 299, 199), front);
  EXPECT_EQ(At(map, 300, 199), back);

  // A region leaves the rest of the rectangle to the window behind.
  Window* f = model_.Find(front);
  // Changed through the pointer, behind the model's methods; the next map picks it up because it
  // is computed from scratch.
  f->has_region = true;
  // Regions are relative to the window. This one covers screen columns 100 to 149, so 120 is
  // inside and 160 is not.
  f->region = {Rect{0, 0, 50, 100}};
  map = Map();
  EXPECT_EQ(At(map, 120, 150), front);
  EXPECT_EQ(At(map, 160, 150), back);

  // An empty region shows nothing; a hidden window neither.
  f->region.clear();
  map = Map();
  EXPECT_EQ(At(map, 120, 150), back);
  // Without a region the whole rectangle counts again, so the next map can lose the window only
  // because it is hidden.
  f->has_region = false;
  model_.Show(front, false);
  map = Map();
  EXPECT_EQ(At(map, 150, 150), back);
}

TEST_F(WindowModelTest, ChildWindowsOwnNoPixelsAndWindowsOffTheScreenAreCut) {
  // Reaches past the left and bottom edges; what remains on the screen is columns 0 to 99 of rows
  // 400 to 479.
  std::uint32_t top = Make(1, Rect{-50, 400, 100, 600});
  Make(1, Rect{0, 420, 40, 440}, 0, top);
  auto map = Map();
  // The point lies inside the child too, but the map names the top-level window.
  EXPECT_EQ(At(map, 10, 430), top);
  EXPECT_EQ(At(map, 0, 479), top);
  EXPECT_EQ(At(map, 100, 479), 0u);
}

TEST_F(WindowModelTest, TopMostWindowsStayAboveAndNewWindowsGoOnTopOfTheirBand) {
  std::uint32_t bar = Make(0, Rect{0, 454, 800, 480}, kExTopMost);
  std::uint32_t a = Make(1, Rect{0, 0, 800, 480});
  std::uint32_t b = Make(2, Rect{0, 0, 800, 480});
  EXPECT_EQ(model_.z_order(), (std::vector<std::uint32_t>{bar, b, a}));
  EXPECT_EQ(At(Map(), 10, 460), bar);

  // The second argument is the window to go below, or one of the kInsert values.
  model_.Reorder(b, a);  // below a
  EXPECT_EQ(model_.z_order(), (std::vector<std::uint32_t>{bar, a, b}));
  model_.Reorder(a, kInsertBottom);
  EXPECT_EQ(model_.z_order(), (std::vector<std::uint32_t>{bar, b, a}));
  model_.Reorder(a, bar);  // below a top-most window: the top of the normal band
  EXPECT_EQ(model_.z_order(), (std::vector<std::uint32_t>{bar, a, b}));
  // This moves b into the top-most band and above the bar; kInsertNoTopMost below takes it out
  // again, to the top of the normal band.
  model_.Reorder(b, kInsertTopMost);
  EXPECT_EQ(model_.z_order(), (std::vector<std::uint32_t>{b, bar, a}));
  model_.Reorder(b, kInsertNoTopMost);
  EXPECT_EQ(model_.z_order(), (std::vector<std::uint32_t>{bar, b, a}));
  model_.Reorder(a, a);  // itself: no change
  EXPECT_EQ(model_.z_order(), (std::vector<std::uint32_t>{bar, b, a}));
}

TEST_F(WindowModelTest, GainedAreasAreWhatAChangeUncovers) {
  std::uint32_t back = Make(1, Rect{0, 0, 800, 480});
  std::uint32_t front = Make(2, Rect{100, 100, 300, 200});
  auto before = Map();
  model_.Move(front, Rect{200, 100, 400, 200});
  auto after = Map();
  auto gained = GainedAreas(before.data(), after.data(), W, H);
  // The back window gets the strip the front one left; the front one the strip it took.
  ASSERT_EQ(gained[back].size(), 1u);
  // Front moved from columns 100..300 to 200..400. The back window gains 100..200 and front gains
  // 300..400; the shared 200..300 kept its owner and is in neither list.
  EXPECT_EQ(gained[back][0], (Rect{100, 100, 200, 200}));
  ASSERT_EQ(gained[front].size(), 1u);
  EXPECT_EQ(gained[front][0], (Rect{300, 100, 400, 200}));

  before = after;
  model_.Destroy(front);
  after = Map();
  gained = GainedAreas(before.data(), after.data(), W, H);
  // A destroyed window gains nothing, so the back window alone is listed.
  ASSERT_EQ(gained.size(), 1u);
  EXPECT_EQ(gained[back], (std::vector<Rect>{Rect{200, 100, 400, 200}}));
}

TEST_F(WindowModelTest, GainedAreasOfAnLShapeAreSeparateRectangles) {
  std::vector<std::uint32_t> before(W * H, 0), after(W * H, 0);
  // Rows 10 to 19 are 40 pixels wide and rows 20 to 29 are 10 wide. Equal rows join into one
  // rectangle and the change of width starts another.
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < (y < 20 ? 50 : 20); ++x) after[y * W + x] = 7;
  auto gained = GainedAreas(before.data(), after.data(), W, H);
  EXPECT_EQ(gained[7], (std::vector<Rect>{Rect{10, 10, 50, 20}, Rect{10, 20, 20, 30}}));
}

TEST_F(WindowModelTest, ForegroundPassesToTheNextVisibleProgramWindow) {
  std::uint32_t bar = Make(0, Rect{0, 454, 800, 480}, kExTopMost);
  std::uint32_t a = Make(1, Rect{0, 0, 800, 480});
  std::uint32_t b = Make(2, Rect{0, 0, 800, 480});
  EXPECT_FALSE(model_.Activate(bar));  // the server's own never is
  ASSERT_TRUE(model_.Activate(a));
  EXPECT_EQ(model_.foreground(), a);
  // Place 0 is the bar's, so place 1 is the top of the normal band: activating a window raises it.
  EXPECT_EQ(model_.z_order().at(1), a);
  model_.Show(a, false);
  EXPECT_EQ(model_.foreground(), b);
  EXPECT_EQ(model_.focus(), b);
  model_.Destroy(b);
  // What is left is a hidden window and the server's bar, and neither may come to the front.
  EXPECT_EQ(model_.foreground(), 0u);
  model_.Show(a, true);
  // Showing the window again does not bring it to the front by itself, so it is activated before
  // its program is removed.
  model_.Activate(a);
  model_.DestroyOwnedBy(1);
  EXPECT_EQ(model_.foreground(), 0u);
  EXPECT_EQ(model_.z_order(), (std::vector<std::uint32_t>{bar}));
}

TEST_F(WindowModelTest, DestroyTakesChildrenAndClearsCaptureAndFocus) {
  std::uint32_t top = Make(1, Rect{0, 0, 800, 480});
  std::uint32_t child = Make(1, Rect{10, 10, 50, 50}, 0, top);
  std::uint32_t grandchild = Make(1, Rect{12, 12, 20, 20}, 0, child);
  model_.Activate(top);
  model_.SetFocus(grandchild);
  model_.SetCapture(child);
  // Removal reaches down through both levels, and the result lists the three windows that went.
  auto removed = model_.Destroy(top);
  EXPECT_EQ(removed.size(), 3u);
  EXPECT_EQ(model_.Find(grandchild), nullptr);
  EXPECT_EQ(model_.capture(), 0u);
  EXPECT_EQ(model_.focus(), 0u);
  // A parent that no longer exists makes Create fail, which it reports with id 0.
  EXPECT_EQ(model_.Create(1, child, u"x", u"", Rect{}, 0, 0), 0u);  // the parent is gone
}

TEST_F(WindowModelTest, MovingAWindowMovesItsChildren) {
  std::uint32_t top = Make(1, Rect{0, 0, 100, 100});
  std::uint32_t child = Make(1, Rect{10, 10, 20, 20}, 0, top);
  model_.Move(top, Rect{50, 60, 150, 160});
  // A child's rectangle is kept in screen coordinates, so the parent's shift of 50,60 is added to
  // it.
  EXPECT_EQ(model_.Find(child)->rect, (Rect{60, 70, 70, 80}));
}

TEST_F(WindowModelTest, PenGoesToTheWindowUnderThePointOrTheCapturingOne) {
  std::uint32_t back = Make(1, Rect{0, 0, 800, 480});
  std::uint32_t front = Make(2, Rect{100, 100, 300, 200});
  // One map serves all the cases, since neither capture nor being disabled changes who owns a
  // pixel.
  auto map = Map();
  struct Case {
    int x, y;
    std::uint32_t capture;
    bool front_enabled;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {150, 150, 0, true, front},
      {10, 10, 0, true, back},
      {10, 10, front, true, front},   // captured: wherever the pen is
      {150, 150, 0, false, 0},        // disabled: dropped
      {10, 10, front, false, 0},      // disabled capturing window: dropped
  };
  for (const Case& c : cases) {
    // Capture and the enabled flag are set anew for each case, so none depends on the one before.
    model_.SetCapture(c.capture);
    model_.Find(front)->enabled = c.front_enabled;
    Route r = model_.RoutePen(c.x, c.y, map.data());
    EXPECT_EQ(r.window, c.expected) << c.x << "," << c.y << " capture " << c.capture;
    if (c.expected) {
      EXPECT_EQ(r.owner, model_.Find(c.expected)->owner);
    }
  }
  model_.SetCapture(0);
  model_.Find(front)->enabled = true;
  std::vector<std::uint32_t> empty(W * H, 0);
  // No window owns the point and none has the capture, so the pen goes nowhere.
  EXPECT_EQ(model_.RoutePen(5, 5, empty.data()).window, 0u);
}

TEST_F(WindowModelTest, KeysGoToTheFocusOfTheForegroundWindow) {
  std::uint32_t a = Make(1, Rect{0, 0, 800, 480});
  std::uint32_t a_child = Make(1, Rect{0, 0, 10, 10}, 0, a);
  std::uint32_t b = Make(2, Rect{0, 0, 800, 480});
  EXPECT_EQ(model_.RouteKey().window, 0u);  // nothing in front yet
  model_.Activate(a);
  // With no child given the focus, the activated window gets the keys itself.
  EXPECT_EQ(model_.RouteKey().window, a);
  model_.SetFocus(a_child);
  EXPECT_EQ(model_.RouteKey().window, a_child);
  model_.Activate(b);
  EXPECT_EQ(model_.RouteKey().window, b);
  model_.SetFocus(a_child);  // a focus outside the foreground window does not count
  EXPECT_EQ(model_.RouteKey().window, b);
  model_.Find(b)->enabled = false;
  EXPECT_EQ(model_.RouteKey().window, 0u);
  // Enabled again so that the last check can fail to route for one reason only, the disabled
  // parent.
  model_.Find(b)->enabled = true;
  model_.Activate(a_child);
  model_.Find(a)->enabled = false;  // a disabled parent disables its children
  EXPECT_EQ(model_.RouteKey().window, 0u);
}

// What programs keep of finds and of other programs' visibility lasts until the next change
// told: every change of what they answer is told, and the steady ones are not.
TEST_F(WindowModelTest, TellsEveryChangeOfWhatFindsAndVisibilityAnswer) {
  int told = 0;
  // Registered before the windows are made, so the setup counts as well; the loop therefore
  // compares the count before and after each change.
  model_.WhenFindsChange([&] { ++told; });
  std::uint32_t bar = Make(0, Rect{0, 454, 800, 480}, kExTopMost);
  std::uint32_t a = Make(1, Rect{0, 0, 800, 480});
  std::uint32_t b = Make(2, Rect{0, 0, 800, 480});
  std::uint32_t child = Make(1, Rect{0, 0, 10, 10}, 0, a);
  struct Case {
    const char* change;
    std::function<void()> make;
    bool tells;
  };
  // The changes add up, so their order matters. For example, b is put below a first, which is why
  // activating it must raise it and be told, while activating it again changes nothing.
  const Case cases[] = {
      {"made", [&] { model_.Create(2, 0, u"x", u"", Rect{}, 0, 0); }, true},
      {"renamed", [&] { model_.SetTitle(a, u"new"); }, true},
      {"given its own title", [&] { model_.SetTitle(a, u"new"); }, false},
      {"hidden", [&] { model_.Show(bar, false); }, true},
      {"hidden again", [&] { model_.Show(bar, false); }, false},
      {"shown", [&] { model_.Show(bar, true); }, true},
      {"raised", [&] { model_.Reorder(a, kInsertTop); }, true},
      {"raised on top", [&] { model_.Reorder(a, kInsertTop); }, false},
      {"made top-most", [&] { model_.Reorder(b, kInsertTopMost); }, true},
      {"put below", [&] { model_.Reorder(b, a); }, true},
      {"activated behind", [&] { model_.Activate(b); }, true},
      {"activated on top", [&] { model_.Activate(b); }, false},
      {"a child reordered", [&] { model_.Reorder(child, kInsertBottom); }, false},
      {"moved", [&] { model_.Move(a, Rect{1, 1, 9, 9}); }, false},
      {"focused", [&] { model_.SetFocus(child); }, false},
      {"a child destroyed", [&] { model_.Destroy(child); }, true},
      {"its program gone", [&] { model_.DestroyOwnedBy(2); }, true},
  };
  for (const Case& c : cases) {
    const int before = told;
    c.make();
    // Asks whether the change was told at all, not how often, as one change may be told more than
    // once.
    EXPECT_EQ(told > before, c.tells) << c.change;
  }
}

TEST_F(WindowModelTest, FindsTopLevelWindowsByClassAndTitleFromTheTop) {
  // Neither window is shown, so a find must match hidden windows as well.
  std::uint32_t first = model_.Create(1, 0, u"Slave", u"HelloCE", Rect{}, 0, 0);
  std::uint32_t second = model_.Create(2, 0, u"slave", u"Other", Rect{}, 0, 0);
  model_.Create(2, second, u"slave", u"HelloCE", Rect{}, 0, 0);  // a child never matches
  std::u16string cls = u"SLAVE", title = u"HelloCE", none = u"nothing";
  // Both classes match regardless of case; the window made later is higher up and wins.
  EXPECT_EQ(model_.FindTopLevel(&cls, nullptr), second);
  // The title rules out the upper window, so the search goes on down to the first. A null pointer,
  // as in the next check, leaves that part open.
  EXPECT_EQ(model_.FindTopLevel(&cls, &title), first);
  EXPECT_EQ(model_.FindTopLevel(nullptr, &title), first);
  EXPECT_EQ(model_.FindTopLevel(&none, nullptr), 0u);
}

}  // namespace
}  // namespace devsim::server::window
