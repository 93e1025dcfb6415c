// The pixels of a compatible bitmap that are not in its memory yet. The bitmap is cut into
// tiles of 64 x 8 pixels; a tile that nothing has drawn on still holds one colour (a new bitmap
// is black) or what a snapshot holds at an offset (a copy into the bitmap that was put off).
// A tile goes into memory when something draws on it; copies out of the bitmap read pending
// tiles straight from where their pixels are, so a page copied whole and shown in parts only
// ever converts the parts it shows.
#pragma once

#include <ce/base.h>

#include "gdi/dib_memory.h"
#include "gdi/pixel_format.h"
#include "gdi/surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace ce::gdi {

// Where a run of pixels comes from: rows of some format, or one colour.
struct Piece {
  const std::uint8_t* pixels = nullptr;  // the run's first pixel; null: `colour`
  PixelFormat format = PixelFormat::kXrgb32;
  // 32-bit pixels whose top byte is known to be 0 (the screen, compatible bitmaps). A DIB
  // section's program may have written anything there.
  bool clean = true;
  std::uint32_t colour = 0;  // 0x00RRGGBB
};

// n pixels of a piece into a row of format `to`, as SRCCOPY copies them: converted, and the top
// byte cleared unless the destination (not `to_clean`) may hold one and the piece's is kept.
void CopyPiece(const Piece& from, PixelFormat to, bool to_clean, std::uint8_t* dst, int n);

class DeferredPixels {
 public:
  static constexpr int kTileWidth = 64;
  static constexpr int kTileHeight = 8;

  // For the bitmap whose memory `memory` is (32-bit, clean); every tile black.
  explicit DeferredPixels(const Surface& memory);
  // Every tile black again, for a new bitmap in the same memory.
  void Reset();
  bool pending() const { return pending_ > 0; }

  // Puts the pending tiles that columns [x0, x1) of row y touch into memory.
  void Materialize(int y, int x0, int x1) {
    if (pending_ > 0) MaterializeRow(y, x0, x1);
  }
  void Materialize(const RECT& rect);

  // Calls fn(x, n, piece) for the runs of row y within [x0, x1), left to right.
  template <class Fn>
  void ForEachPiece(int y, int x0, int x1, Fn&& fn) const {
    const std::uint8_t* states = &tiles_[static_cast<std::size_t>(y / kTileHeight) * columns_];
    const int columns = (x1 - 1) / kTileWidth + 1;  // through the last one the row reaches
    for (int x = x0; x < x1;) {
      const int column = x / kTileWidth;
      const int end = std::min(RunEnd(states, column, columns) * kTileWidth, x1);
      fn(x, end - x, PieceAt(states[column], x, y));
      x = end;
    }
  }
  // The same for rows [y0, y1) of one tile row, row by row: their runs are found once.
  template <class Fn>
  void ForEachPieceInBand(int y0, int y1, int x0, int x1, Fn&& fn) const {
    const std::uint8_t* states = &tiles_[static_cast<std::size_t>(y0 / kTileHeight) * columns_];
    const int columns = (x1 - 1) / kTileWidth + 1;
    constexpr int kMostRuns = 32;
    int starts[kMostRuns + 1];
    std::uint8_t run_states[kMostRuns];
    int runs = 0;
    for (int x = x0; x < x1; ++runs) {
      if (runs == kMostRuns) {
        // A row of many sources: each row finds its own.
        for (int y = y0; y < y1; ++y) ForEachPiece(y, x0, x1, [&](int px, int n, const Piece& p) { fn(y, px, n, p); });
        return;
      }
      const int column = x / kTileWidth;
      starts[runs] = x;
      run_states[runs] = states[column];
      x = std::min(RunEnd(states, column, columns) * kTileWidth, x1);
    }
    starts[runs] = x1;
    for (int y = y0; y < y1; ++y) {
      for (int r = 0; r < runs; ++r) fn(y, starts[r], starts[r + 1] - starts[r], PieceAt(run_states[r], starts[r], y));
    }
  }
  // The end of the run of states equal to states[from] within [from, to), eight at a time.
  static int RunEnd(const std::uint8_t* states, int from, int to) {
    const std::uint64_t same = 0x0101010101010101ull * states[from];
    int end = from + 1;
    for (; end + 8 <= to; end += 8) {
      std::uint64_t word;
      std::memcpy(&word, states + end, 8);
      if (word != same) break;
    }
    while (end < to && states[end] == states[from]) ++end;
    return end;
  }

  // The part of `rect` (within the bitmap) made of the tiles that it covers whole; empty when
  // there are none.
  RECT WholeTiles(const RECT& rect) const;
  // The tiles of `tiles` (a WholeTiles rectangle) become the snapshot's pixels at (x + dx, y + dy).
  void Defer(const RECT& tiles, const std::shared_ptr<const Snapshot>& snapshot, int dx, int dy);
  // ... or another bitmap's pixels at (x + dx, y + dy): a tile that is pending there with one
  // source stays pending here with that source, the others are copied now.
  void Defer(const RECT& tiles, const DeferredPixels& from, int dx, int dy);

 private:
  struct Entry {
    std::shared_ptr<const Snapshot> snapshot;  // null: the colour
    std::uint32_t colour = 0;
    int dx = 0;
    int dy = 0;
    int tiles = 0;      // how many tiles show this entry
    bool used = false;  // taken, also while the tiles are being counted
  };
  static constexpr int kEntries = 8;
  static constexpr std::uint8_t kInMemory = 0;  // a tile state; entry k is state k + 1
  static constexpr std::uint8_t kMixed = 0xFF;  // not a state: tiles of more than one

  // Inline: every row of a copy from a put-off page asks it for each of its pieces.
  Piece PieceAt(std::uint8_t state, int x, int y) const {
    if (state == kInMemory) return Piece{memory_.At(x, y), PixelFormat::kXrgb32, true, 0};
    const Entry& e = entries_[state - 1];
    if (!e.snapshot) return Piece{nullptr, PixelFormat::kXrgb32, true, e.colour};
    const Surface& s = e.snapshot->surface;
    return Piece{s.At(x + e.dx, y + e.dy), s.format, false, 0};
  }
  void MaterializeRow(int y, int x0, int x1);
  void MaterializeTile(int column, int row);
  // Tiles [c0, c1) of a tile row, all pending with one state.
  void MaterializeRun(int row, int c0, int c1);
  // The state of an entry for this source, made when there is none and a slot is free; kInMemory
  // when none can be had.
  std::uint8_t EntryFor(const std::shared_ptr<const Snapshot>& snapshot, std::uint32_t colour, int dx, int dy);
  void SetTile(int column, int row, std::uint8_t state);
  // How many tiles had and got each state while tiles are given new ones.
  struct Counts {
    int before[kEntries + 1] = {};
    int after[kEntries + 1] = {};
  };
  // Tiles [c0, c1) of a tile row get `state`; the entries' counts follow in Settle, so that an
  // entry that keeps some tiles is never let go on the way.
  void Assign(int row, int c0, int c1, std::uint8_t state, Counts* counts);
  void Settle(const Counts& counts);
  // Whether a WholeTiles rectangle is every tile of the bitmap; then AssignAll gives them all
  // `state` at once.
  bool CoversAll(const RECT& tiles) const;
  void AssignAll(std::uint8_t state, Counts* counts);
  // The state every tile has, or kMixed.
  std::uint8_t UniformState() const;
  // The state of the tiles under `r` moved by (dx, dy) when they all share one; kInMemory if not.
  std::uint8_t SingleState(const RECT& r, int dx, int dy) const;
  // Copies a tile now from another bitmap's pixels, or a snapshot's, at (x + dx, y + dy).
  void CopyTile(int column, int row, const DeferredPixels* from, const Surface* snapshot, int dx, int dy);
  RECT TileRect(int column, int row) const;

  Surface memory_;
  int columns_;
  int rows_;
  std::vector<std::uint8_t> tiles_;  // columns_ x rows_ states
  Entry entries_[kEntries];
  int pending_ = 0;  // tiles not in memory
};

// The tests' switch: with it off, every copy into a compatible bitmap is made at once.
void SetCopiesPutOff(bool enabled);
bool CopiesPutOff();

}  // namespace ce::gdi
