// The pixel memory of a large DIB section, and snapshots of it.
//
// The program writes a DIB section through the pointer it was given, at any time, so a copy
// from one can only be put off against a snapshot of what it held. On the first such copy the
// memory moves into a memory file that the program's pointer then maps privately: its later
// writes land on pages of its own and leave the file, the snapshot, as it was. A page written
// since shows as an anonymous page in the process's page map, and no page fault in the process
// since the last look means that no page was written (a program is one thread, and its page
// faults are counted per thread).
#pragma once

#include "gdi/surface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ce::gdi {

// Pixels that do not change any more: what a DIB section held when copies from it were put off.
class Snapshot {
 public:
  Snapshot(std::uint8_t* base, std::size_t mapped, const Surface& surface) : surface(surface), base_(base), mapped_(mapped) {}
  ~Snapshot();
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  const Surface surface;  // laid out as the DIB section's own rows

 private:
  std::uint8_t* base_;
  std::size_t mapped_;
};

class DibMemory {
 public:
  // Below this size a DIB section lives on the heap and copies from it are made at once.
  static constexpr std::size_t kMinimumBytes = 64 * 1024;

  // `bytes` zero-filled bytes; null when there is no memory for them.
  static std::unique_ptr<DibMemory> Create(std::size_t bytes);
  // Keeps the memory for the next DIB section of that size while it holds no snapshot.
  static void Recycle(std::unique_ptr<DibMemory> memory);
  ~DibMemory();
  DibMemory(const DibMemory&) = delete;
  DibMemory& operator=(const DibMemory&) = delete;

  std::uint8_t* bytes() const { return pixels_; }

  // What the memory holds now, as rows laid out like `layout` (the bitmap's surface over
  // bytes()); null when no snapshot can be made here, and the caller copies at once.
  std::shared_ptr<const Snapshot> Freeze(const Surface& layout);

 private:
  DibMemory(std::uint8_t* pixels, std::size_t bytes, std::size_t mapped)
      : pixels_(pixels), bytes_(bytes), mapped_(mapped) {}
  // The memory moved into a new memory file holding what it holds now; false when it cannot.
  bool MoveToNewFile();
  // Brings the file up to what the program's pages hold now; false when it cannot.
  bool WriteBackChangedPages();

  std::uint8_t* pixels_;  // what the program writes (privately mapped once in a file)
  std::size_t bytes_;
  std::size_t mapped_;    // whole pages
  Surface layout_;                     // the bitmap's rows over pixels_
  std::uint8_t* file_ = nullptr;       // the file's pages, held by current_
  std::shared_ptr<Snapshot> current_;  // the file's contents, once there is a file
  std::uint64_t faults_ = 0;           // the process's page faults when the file was last up to date
  std::vector<std::uint64_t> page_map_;
  bool no_files_ = false;
};

}  // namespace ce::gdi
