/*
 * Puts off copying pixels into a bitmap's memory, tile by tile, until they are needed there. A
 * tile's state is either kInMemory or a number k naming entries_[k - 1], which stands for a
 * snapshot read at an offset or for one flat colour. The Defer overloads record such states,
 * copying at once where no single entry can describe a tile; the Materialize methods do the
 * delayed copying and mark tiles as in memory. The tile counts of the entries and pending_ must
 * agree with the states, because an entry is freed, and its snapshot let go, when its count
 * reaches zero.
 */
#include "gdi/deferred_pixels.h"

#include <algorithm>
#include <cstring>

namespace ce::gdi {
namespace {

bool g_put_off = true;

}  // namespace

void SetCopiesPutOff(bool enabled) { g_put_off = enabled; }
bool CopiesPutOff() { return g_put_off; }

// Writes n pixels of one source to dst in format to. A piece without pixels is a flat colour.
// Equal formats are copied byte for byte, except kXrgb32 from a source not marked clean when the
// caller asks for clean output: that goes through RowToXrgb instead.
void CopyPiece(const Piece& from, PixelFormat to, bool to_clean, std::uint8_t* dst, int n) {
  if (!from.pixels) {
    FillRow(to, dst, from.colour, n);
  } else if (from.format == to && (to != PixelFormat::kXrgb32 || from.clean || !to_clean)) {
    std::memcpy(dst, from.pixels, static_cast<std::size_t>(n) * BytesPerPixel(to));
  } else if (to == PixelFormat::kXrgb32) {
    RowToXrgb(from.format, from.pixels, reinterpret_cast<std::uint32_t*>(dst), n);
  } else {
    // Through 0x00RRGGBB, a stretch at a time.
    constexpr int kStep = 256;
    std::uint32_t mid[kStep];
    // Works through a small buffer on the stack, so no row needs an allocation: 600 pixels go as
    // 256, 256 and 88.
    for (int i = 0; i < n; i += kStep) {
      const int m = std::min(kStep, n - i);
      RowToXrgb(from.format, from.pixels + static_cast<std::size_t>(i) * BytesPerPixel(from.format), mid, m);
      RowFromXrgb(to, mid, dst + static_cast<std::size_t>(i) * BytesPerPixel(to), m);
    }
  }
}

// Rounds up, so a partly filled tile at the right or bottom edge counts too: with tiles 64 wide, a
// width of 100 would give 2 columns.
DeferredPixels::DeferredPixels(const Surface& memory)
    : memory_(memory),
      columns_((memory.width + kTileWidth - 1) / kTileWidth),
      rows_((memory.height + kTileHeight - 1) / kTileHeight),
      tiles_(static_cast<std::size_t>(columns_) * rows_) {
  Reset();
}

// Makes every tile pending on the first entry, which has no snapshot and so stands for a flat
// colour. No pixel is written until a tile is materialized.
void DeferredPixels::Reset() {
  for (Entry& e : entries_) e = Entry{};
  entries_[0].tiles = columns_ * rows_;
  entries_[0].used = true;
  std::fill(tiles_.begin(), tiles_.end(), static_cast<std::uint8_t>(1));
  pending_ = columns_ * rows_;
}

RECT DeferredPixels::TileRect(int column, int row) const {
  return RECT{column * kTileWidth, row * kTileHeight, std::min((column + 1) * kTileWidth, memory_.width),
              std::min((row + 1) * kTileHeight, memory_.height)};
}

// Moves one tile between states and keeps the counts in step. The old entry is cleared when its
// last tile leaves, which drops its reference to the snapshot.
void DeferredPixels::SetTile(int column, int row, std::uint8_t state) {
  std::uint8_t& tile = tiles_[static_cast<std::size_t>(row) * columns_ + column];
  if (tile == state) return;
  if (tile != kInMemory) {
    Entry& old = entries_[tile - 1];
    if (--old.tiles == 0) old = Entry{};
    --pending_;
  }
  if (state != kInMemory) {
    ++entries_[state - 1].tiles;
    ++pending_;
  }
  tile = state;
}

void DeferredPixels::MaterializeTile(int column, int row) {
  const std::uint8_t state = tiles_[static_cast<std::size_t>(row) * columns_ + column];
  if (state == kInMemory) return;
  const RECT r = TileRect(column, row);
  for (int y = r.top; y < r.bottom; ++y) {
    CopyPiece(PieceAt(state, r.left, y), PixelFormat::kXrgb32, true, memory_.At(r.left, y), r.right - r.left);
  }
  // Must follow the copy: it may free the entry that PieceAt has just been reading from.
  SetTile(column, row, kInMemory);
}

// Brings in the whole tiles that row y crosses between x0 and x1, not just that row, since a state
// covers a full tile.
void DeferredPixels::MaterializeRow(int y, int x0, int x1) {
  if (y < 0 || y >= memory_.height) return;
  x0 = std::max(x0, 0), x1 = std::min(x1, memory_.width);
  const int row = y / kTileHeight;
  // The x0 < x1 test is part of the loop condition because clamping can leave an empty range, for
  // which (x1 - 1) would name a wrong column.
  for (int column = x0 / kTileWidth; x0 < x1 && column <= (x1 - 1) / kTileWidth; ++column) {
    MaterializeTile(column, row);
  }
}

void DeferredPixels::Materialize(const RECT& rect) {
  if (pending_ == 0) return;
  const int left = std::max<int>(rect.left, 0), right = std::min<int>(rect.right, memory_.width);
  const int top = std::max<int>(rect.top, 0), bottom = std::min<int>(rect.bottom, memory_.height);
  if (left >= right || top >= bottom) return;
  // c1 is one past the last column; taking 1 off right first keeps a rectangle that ends exactly
  // on a tile edge from reaching into the next tile.
  const int c0 = left / kTileWidth, c1 = (right - 1) / kTileWidth + 1;
  for (int row = top / kTileHeight; row <= (bottom - 1) / kTileHeight; ++row) {
    std::uint8_t* states = &tiles_[static_cast<std::size_t>(row) * columns_];
    for (int c = c0; c < c1;) {
      const int end = RunEnd(states, c, c1);
      if (states[c] != kInMemory) MaterializeRun(row, c, end);
      c = end;
    }
  }
}

// Expects the columns c0 to c1 - 1 to share one pending state, as RunEnd in Materialize ensures;
// the entry is looked up only from the first.
void DeferredPixels::MaterializeRun(int row, int c0, int c1) {
  std::uint8_t* states = &tiles_[static_cast<std::size_t>(row) * columns_];
  const std::uint8_t state = states[c0];
  // A row of the run at a time, across all its tiles: one conversion where a tile each would
  // take several.
  const RECT first = TileRect(c0, row), last = TileRect(c1 - 1, row);
  for (int y = first.top; y < first.bottom; ++y) {
    CopyPiece(PieceAt(state, first.left, y), PixelFormat::kXrgb32, true, memory_.At(first.left, y),
              last.right - first.left);
  }
  // Does for the whole run what SetTile does for one tile. The pixels are already copied, so the
  // entry may be cleared here.
  Entry& e = entries_[state - 1];
  e.tiles -= c1 - c0;
  if (e.tiles == 0) e = Entry{};
  pending_ -= c1 - c0;
  std::memset(states + c0, kInMemory, static_cast<std::size_t>(c1 - c0));
}

// Shrinks a rectangle to the tiles it covers completely, or returns an empty one. If tiles were 32
// wide and the bitmap 100, a span of 10 to 90 would become 32 to 64, while 10 to 100 would become
// 32 to 100.
RECT DeferredPixels::WholeTiles(const RECT& rect) const {
  // A tile on the right or bottom edge is whole when the copy reaches the bitmap's edge.
  auto down = [](int v, int step, int edge) { return v >= edge ? edge : v / step * step; };
  const int left = (std::max<int>(rect.left, 0) + kTileWidth - 1) / kTileWidth * kTileWidth;
  const int top = (std::max<int>(rect.top, 0) + kTileHeight - 1) / kTileHeight * kTileHeight;
  const int right = down(std::min<int>(rect.right, memory_.width), kTileWidth, memory_.width);
  const int bottom = down(std::min<int>(rect.bottom, memory_.height), kTileHeight, memory_.height);
  if (left >= right || top >= bottom) return RECT{0, 0, 0, 0};
  return RECT{left, top, right, bottom};
}

// Finds the entry for a source or takes a free one, and returns its state number, or kInMemory
// when the table is full. A new entry has no tiles yet; Settle adds them, or clears the entry if
// none came.
std::uint8_t DeferredPixels::EntryFor(const std::shared_ptr<const Snapshot>& snapshot, std::uint32_t colour, int dx,
                                      int dy) {
  // A flat colour looks the same at any offset, so none is stored for it.
  if (!snapshot) dx = dy = 0;
  int free = -1;
  for (int i = 0; i < kEntries; ++i) {
    const Entry& e = entries_[i];
    if (!e.used) {
      if (free < 0) free = i;
      continue;
    }
    if (e.snapshot == snapshot && (snapshot ? e.dx == dx && e.dy == dy : e.colour == colour)) {
      return static_cast<std::uint8_t>(i + 1);
    }
  }
  if (free < 0) return kInMemory;
  entries_[free] = Entry{snapshot, colour, dx, dy, 0, true};
  return static_cast<std::uint8_t>(free + 1);
}

// Overwrites the states of a stretch and only notes the change in counts. The entries are left
// alone until Settle, so no entry is freed or reused halfway through a Defer.
void DeferredPixels::Assign(int row, int c0, int c1, std::uint8_t state, Counts* counts) {
  std::uint8_t* states = &tiles_[static_cast<std::size_t>(row) * columns_];
  for (int c = c0; c < c1;) {
    const int end = RunEnd(states, c, c1);
    counts->before[states[c]] += end - c;
    c = end;
  }
  std::memset(states + c0, state, static_cast<std::size_t>(c1 - c0));
  counts->after[state] += c1 - c0;
}

bool DeferredPixels::CoversAll(const RECT& tiles) const {
  return tiles.left <= 0 && tiles.top <= 0 && (tiles.right + kTileWidth - 1) / kTileWidth >= columns_ &&
         (tiles.bottom + kTileHeight - 1) / kTileHeight >= rows_;
}

void DeferredPixels::AssignAll(std::uint8_t state, Counts* counts) {
  // The entries' counts are those of every tile: nothing needs counting.
  const int total = columns_ * rows_;
  for (int k = 1; k <= kEntries; ++k) counts->before[k] += entries_[k - 1].tiles;
  counts->before[kInMemory] += total - pending_;
  std::fill(tiles_.begin(), tiles_.end(), state);
  counts->after[state] += total;
}

// Tells whether the whole bitmap has one state, from the counts alone: an entry holding as many
// tiles as there are must hold them all.
std::uint8_t DeferredPixels::UniformState() const {
  const int total = columns_ * rows_;
  if (pending_ == 0) return kInMemory;
  for (int k = 0; k < kEntries; ++k) {
    if (entries_[k].tiles == total) return static_cast<std::uint8_t>(k + 1);
  }
  return kMixed;
}

// Applies the noted changes in one go. If 4 tiles in memory and 2 of entry 1 pass to entry 2,
// entry 1 loses 2, entry 2 gains 6 and pending_ grows by 4. Entries left without tiles are
// cleared.
void DeferredPixels::Settle(const Counts& counts) {
  for (int k = 1; k <= kEntries; ++k) {
    Entry& e = entries_[k - 1];
    e.tiles += counts.after[k] - counts.before[k];
    if (e.tiles == 0) e = Entry{};
  }
  pending_ += counts.before[kInMemory] - counts.after[kInMemory];
}

// Copies a tile's pixels right away, from the snapshot if one is given and otherwise from another
// DeferredPixels. Pixel (x, y) here comes from (x + dx, y + dy) there.
void DeferredPixels::CopyTile(int column, int row, const DeferredPixels* from, const Surface* snapshot, int dx,
                              int dy) {
  const RECT r = TileRect(column, row);
  for (int y = r.top; y < r.bottom; ++y) {
    if (snapshot) {
      CopyPiece(Piece{snapshot->At(r.left + dx, y + dy), snapshot->format, false, 0}, PixelFormat::kXrgb32, true,
                memory_.At(r.left, y), r.right - r.left);
      continue;
    }
    // The source area may cross tiles with different states, so it arrives in pieces; x is in the
    // source's coordinates and dx is taken off to find the place here.
    from->ForEachPiece(y + dy, r.left + dx, r.right + dx, [&](int x, int n, const Piece& piece) {
      CopyPiece(piece, PixelFormat::kXrgb32, true, memory_.At(x - dx, y), n);
    });
  }
}

// Expects a rectangle of whole tiles, as WholeTiles returns, and a snapshot that is not null.
void DeferredPixels::Defer(const RECT& tiles, const std::shared_ptr<const Snapshot>& snapshot, int dx, int dy) {
  const std::uint8_t state = EntryFor(snapshot, 0, dx, dy);
  const int c0 = tiles.left / kTileWidth, c1 = (tiles.right + kTileWidth - 1) / kTileWidth;
  Counts counts;
  if (state != kInMemory && CoversAll(tiles)) {
    AssignAll(state, &counts);
    Settle(counts);
    return;
  }
  for (int row = tiles.top / kTileHeight; row * kTileHeight < tiles.bottom; ++row) {
    Assign(row, c0, c1, state, &counts);
    // With no entry left for another source, the tiles are copied now.
    for (int column = c0; state == kInMemory && column < c1; ++column) {
      CopyTile(column, row, nullptr, &snapshot->surface, dx, dy);
    }
  }
  Settle(counts);
}

// Returns the state shared by all source tiles under the shifted rectangle. Differing states give
// kInMemory, the same answer as pixels in memory, because in both cases the caller has to copy.
std::uint8_t DeferredPixels::SingleState(const RECT& r, int dx, int dy) const {
  const int c0 = (r.left + dx) / kTileWidth, c1 = (r.right - 1 + dx) / kTileWidth;
  const int r0 = (r.top + dy) / kTileHeight, r1 = (r.bottom - 1 + dy) / kTileHeight;
  const std::uint8_t first = tiles_[static_cast<std::size_t>(r0) * columns_ + c0];
  for (int row = r0; row <= r1; ++row) {
    for (int column = c0; column <= c1; ++column) {
      if (tiles_[static_cast<std::size_t>(row) * columns_ + column] != first) return kInMemory;
    }
  }
  return first;
}

void DeferredPixels::Defer(const RECT& tiles, const DeferredPixels& from, int dx, int dy) {
  // Entries of the source as entries here, found once each.
  std::uint8_t mapped[kEntries + 1] = {};
  bool known[kEntries + 1] = {};
  auto map = [&](std::uint8_t source) {
    if (source == kInMemory) return kInMemory;
    if (!known[source]) {
      const Entry& e = from.entries_[source - 1];
      // The offsets add up, so the entry here refers straight to the snapshot and not to the other
      // bitmap: a source entry at dx 64 copied with dx 32 becomes 96. A result of kInMemory is
      // remembered as well, which spares further searches of a full table.
      mapped[source] = EntryFor(e.snapshot, e.colour, e.dx + dx, e.dy + dy);
      known[source] = true;
    }
    return mapped[source];
  };
  // On the tile grid each tile lies on exactly one of the source's, and runs of them share a state.
  const bool aligned = dx % kTileWidth == 0 && dy % kTileHeight == 0;
  const int c0 = tiles.left / kTileWidth, c1 = (tiles.right + kTileWidth - 1) / kTileWidth;
  Counts counts;
  // A whole page from a page of one source, as a picture rendered twice over: one state for all.
  if (dx == 0 && dy == 0 && from.columns_ == columns_ && from.rows_ == rows_ && CoversAll(tiles)) {
    const std::uint8_t source = from.UniformState();
    // kInMemory here means the shortcut does not apply, and the loop below handles the tiles.
    const std::uint8_t state = source == kMixed ? kInMemory : map(source);
    if (state != kInMemory) {
      AssignAll(state, &counts);
      Settle(counts);
      return;
    }
  }
  for (int row = tiles.top / kTileHeight; row * kTileHeight < tiles.bottom; ++row) {
    const std::uint8_t* under =
        aligned ? &from.tiles_[static_cast<std::size_t>(row + dy / kTileHeight) * from.columns_ + dx / kTileWidth] : nullptr;
    for (int column = c0; column < c1;) {
      const std::uint8_t source = aligned ? under[column] : from.SingleState(TileRect(column, row), dx, dy);
      // Off the grid, a tile can straddle up to four source tiles, so each is judged by itself
      // instead of in runs.
      const int end = aligned ? RunEnd(under, column, c1) : column + 1;
      const std::uint8_t state = map(source);
      Assign(row, column, end, state, &counts);
      // Reached when the source pixels are in memory, when the source tiles differ or when no
      // entry was free.
      for (; state == kInMemory && column < end; ++column) CopyTile(column, row, &from, nullptr, dx, dy);
      column = end;
    }
  }
  Settle(counts);
}

}  // namespace ce::gdi
