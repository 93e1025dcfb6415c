/*
 * Keeps the one Screen that drawing goes to, a zeroed private one until SetScreen swaps the
 * pointers, and makes and removes the DCs onto it.
 */
#include "gdi/screen_target.h"

#include "gdi/dc.h"

#include <vector>

namespace ce::gdi {
namespace {

struct ScreenState {
  // The process's own screen until the window system hands over the shared one.
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kScreenWidth * kScreenHeight);
  std::vector<std::uint32_t> owner = std::vector<std::uint32_t>(kScreenWidth * kScreenHeight);
  // Points into the two vectors above, so they must be declared before it and keep their size.
  Screen current{pixels.data(), owner.data()};
};

ScreenState& state() {
  static ScreenState s;
  return s;
}

}  // namespace

void SetScreen(const Screen& screen) { state().current = screen; }

const Screen& GetScreen() { return state().current; }

HDC CreateScreenDC(const ScreenTarget& target) { return NewDc(&target); }

void DeleteScreenDC(HDC dc) {
  DcObject* d = LookupAs<DcObject>(dc);
  if (d && d->screen) RemoveObject(dc);
}

HDC GetScreenDC() { return CreateScreenDC(ScreenTarget{}); }

int ReleaseScreenDC(HDC dc) {
  DcObject* d = LookupAs<DcObject>(dc);
  // A memory DC has no screen target and is refused, not removed.
  if (!d || !d->screen) return 0;
  RemoveObject(dc);
  return 1;
}

}  // namespace ce::gdi
