/*
 * Works out which surface pixels a DC may touch, from its clip rectangles and the owner runs of
 * its window. GetDrawTarget comes first, and the other tests read the DrawTarget it fills. owners
 * is set only along with a window other than 0, so each use of it checks window before.
 */
#include "gdi/spans.h"

namespace ce::gdi {

bool GetDrawTarget(DcObject* dc, DrawTarget* out) {
  out->surface = dc->surface();
  if (!out->surface.top) return false;
  out->origin = dc->origin();
  out->clip = dc->DeviceClip();
  out->window = dc->window();
  const Screen& screen = GetScreen();
  // Window 0 turns the owner check off, as for a memory DC or a screen without an owner map.
  if (!dc->screen || !screen.owner) out->window = 0;
  if (out->window) {
    out->owners = &ScreenOwners();
    out->owners->Begin(screen);
  }
  out->deferred = dc->screen ? nullptr : dc->bitmap->deferred();
  return true;
}

bool OwnsAll(const DrawTarget& t, const RECT& rect) {
  if (!t.window) return true;
  const int left = std::max<int>(rect.left, 0), right = std::min<int>(rect.right, t.surface.width);
  const int top = std::max<int>(rect.top, 0), bottom = std::min<int>(rect.bottom, t.surface.height);
  for (int y = top; y < bottom && left < right; ++y) {
    if (!t.owners->OwnsAll(y, left, right, t.window)) return false;
  }
  return true;
}

bool Visible(const DrawTarget& t, int x, int y) {
  for (const RECT& c : t.clip) {
    // The clip is ordered by top, so no later rectangle reaches row y.
    if (c.top > y) break;
    if (y < c.bottom && x >= c.left && x < c.right) {
      return !t.window || RunAt(t.owners->Row(y), x)->window == t.window;
    }
  }
  return false;
}

std::uint8_t* VisiblePixel(const DrawTarget& t, int x, int y) {
  if (x < 0 || y < 0 || x >= t.surface.width || y >= t.surface.height || !Visible(t, x, y)) return nullptr;
  if (t.deferred) t.deferred->Materialize(y, x, x + 1);
  return t.surface.At(x, y);
}

// Slots run from 0 to 3. A larger request for the same slot may move its row and leave the earlier
// pointer dangling. Sizes round up to whole words: 10 bytes take 3.
std::uint8_t* Scratch(int slot, std::size_t bytes) {
  static std::vector<std::uint32_t> rows[4];
  auto& row = rows[slot];
  if (row.size() * 4 < bytes) row.resize((bytes + 3) / 4);
  return reinterpret_cast<std::uint8_t*>(row.data());
}

}  // namespace ce::gdi
