// The window table of the device: every window of every program and of the server, their
// z-order, the foreground, focus and capture windows, and what follows from them: the owner
// map of the screen and where the pen and the keys go. Plain state without sockets, so that
// the rules can be tried without a program.
//
// Child windows are kept here for their ids, their owner and the tool's listing, but only
// top-level windows own pixels: a child draws inside its top-level's pixels, clipped by its
// program to its place among its siblings.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "protocol/screen_layout.h"

namespace devsim::server::window {

struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const Rect&) const = default;
};
Rect Intersect(const Rect& a, const Rect& b);

// Owner of the windows the server keeps itself (the task bar).
constexpr std::uint32_t kServerOwner = 0;

constexpr std::uint32_t kExTopMost = 0x00000008;  // WS_EX_TOPMOST
constexpr std::uint32_t kInsertTop = 0;            // HWND_TOP
constexpr std::uint32_t kInsertBottom = 1;         // HWND_BOTTOM
constexpr std::uint32_t kInsertTopMost = 0xFFFFFFFF;
constexpr std::uint32_t kInsertNoTopMost = 0xFFFFFFFE;

struct Window {
  std::uint32_t id = 0;
  std::uint32_t parent = 0;
  std::uint32_t owner = kServerOwner;  // client id
  std::u16string class_name;
  std::u16string title;
  std::u16string text;  // what it shows beside its title (a message box's text)
  Rect rect;  // screen coordinates
  std::uint32_t style = 0;
  std::uint32_t exstyle = 0;
  bool visible = false;
  bool enabled = true;
  bool has_region = false;
  std::vector<Rect> region;             // window coordinates
  std::vector<std::uint32_t> children;  // the top of the siblings first
};

// Where one pen or key event goes.
struct Route {
  std::uint32_t window = 0;  // 0: dropped
  std::uint32_t owner = kServerOwner;
  const char* why = "";      // the reason when dropped
};

class WindowModel {
 public:
  static constexpr int kWidth = screen::kWidth;
  static constexpr int kHeight = screen::kHeight;

  // A new window, hidden, at the top of its siblings (its band for top-level windows); 0 when
  // the parent does not exist.
  std::uint32_t Create(std::uint32_t owner, std::uint32_t parent, std::u16string class_name,
                       std::u16string title, const Rect& rect, std::uint32_t style, std::uint32_t exstyle);
  // Removes the window and its descendants; returns the ids removed.
  std::vector<std::uint32_t> Destroy(std::uint32_t id);
  std::vector<std::uint32_t> DestroyOwnedBy(std::uint32_t owner);

  Window* Find(std::uint32_t id);
  const Window* Find(std::uint32_t id) const;
  std::uint32_t TopLevelOf(std::uint32_t id) const;
  // Top-level windows, the top of the z-order first.
  const std::vector<std::uint32_t>& z_order() const { return z_order_; }
  // The position of a window among its siblings (0: the top).
  std::uint32_t ZIndex(std::uint32_t id) const;

  // Returns whether it was visible. Hiding the foreground window hands the foreground on.
  bool Show(std::uint32_t id, bool visible);
  // Moves the window, its descendants along.
  void Move(std::uint32_t id, const Rect& rect);
  // HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST or a sibling to go below.
  void Reorder(std::uint32_t id, std::uint32_t insert_after);
  // Raises the top-level window of `id` and makes it the foreground; the focus goes to `id`.
  // FALSE for the server's own windows and for unknown ones.
  bool Activate(std::uint32_t id);

  // The top-level window found by class (case-insensitively) and/or title, the top first.
  std::uint32_t FindTopLevel(const std::u16string* class_name, const std::u16string* title) const;
  void SetTitle(std::uint32_t id, std::u16string title);
  // Called on every change that may change what FindTopLevel answers, whether a window exists
  // or whether it is visible, as it happens: programs keep such answers while nothing is told.
  void WhenFindsChange(std::function<void()> changed) { finds_changed_ = std::move(changed); }

  std::uint32_t foreground() const { return foreground_; }
  std::uint32_t focus() const { return focus_; }
  std::uint32_t capture() const { return capture_; }
  // Returns the previous focus.
  std::uint32_t SetFocus(std::uint32_t id);
  // Returns the previous capture.
  std::uint32_t SetCapture(std::uint32_t id);

  // One window id per pixel, row by row: visible top-level windows painted bottom to top,
  // each within its rectangle and region.
  void ComputeOwnerMap(std::uint32_t* map) const;

  // Pen at a screen point (the owner map tells the top-level window there); keys.
  Route RoutePen(int x, int y, const std::uint32_t* owner_map) const;
  Route RouteKey() const;

 private:
  std::vector<std::uint32_t>& SiblingsOf(const Window& w);
  void Unlink(const Window& w);
  void InsertTopLevel(std::uint32_t id, bool top_most, std::size_t below_index);
  void PlaceTopLevelAtTop(std::uint32_t id);
  void ReorderTopLevel(std::uint32_t id, std::uint32_t insert_after);
  void HandOnForeground();
  bool Usable(std::uint32_t id) const;  // exists, and it and its ancestors are enabled
  // Input for `target`, dropped for `without` when there is none.
  Route RouteTo(std::uint32_t target, const char* without) const;
  void FindsChanged() {
    if (finds_changed_) finds_changed_();
  }
  // Tells of a change of the top-level z-order since `before`.
  void FindsChangedSince(const std::vector<std::uint32_t>& before) {
    if (before != z_order_) FindsChanged();
  }

  std::map<std::uint32_t, Window> windows_;
  std::vector<std::uint32_t> z_order_;
  std::uint32_t next_id_ = 0x00010000;
  std::uint32_t foreground_ = 0;
  std::uint32_t focus_ = 0;
  std::uint32_t capture_ = 0;
  std::function<void()> finds_changed_;
};

// For each window, the pixels that `after` gives it and `before` did not, as rectangles
// (rows of equal runs merged). Pixels of owner 0 are left out.
std::map<std::uint32_t, std::vector<Rect>> GainedAreas(const std::uint32_t* before, const std::uint32_t* after,
                                                        int width, int height);

}  // namespace devsim::server::window
