#include "gdi/bitmap_memory.h"

#include <cstdlib>

namespace ce::gdi {
namespace {

Surface TopDown(std::uint8_t* bits, int width, int height) {
  Surface s;
  s.top = bits;
  s.stride = static_cast<std::ptrdiff_t>(width) * 4;
  s.width = width;
  s.height = height;
  s.format = PixelFormat::kXrgb32;
  return s;
}

// Deleted bitmaps' memory, for the next ones of the same size: enough for a page's two caches
// and the bitmap they are rendered through, and no more than a few screens' worth.
struct Pool {
  static constexpr int kBlocks = 4;
  static constexpr std::size_t kMostBytes = 8u << 20;
  std::unique_ptr<CompatibleMemory> blocks[kBlocks];
  std::pair<int, int> sizes[kBlocks];
  std::size_t bytes = 0;
};

std::size_t BytesOf(std::pair<int, int> size) { return static_cast<std::size_t>(size.first) * size.second * 4; }

Pool& pool() {
  static auto* p = new Pool;
  return *p;
}

}  // namespace

CompatibleMemory::CompatibleMemory(std::uint8_t* bits, int width, int height)
    : bits_(bits), width_(width), height_(height), tiles_(TopDown(bits, width, height)) {}

CompatibleMemory::~CompatibleMemory() { std::free(bits_); }

std::unique_ptr<CompatibleMemory> CompatibleMemory::Create(int width, int height) {
  Pool& p = pool();
  for (int i = 0; i < Pool::kBlocks; ++i) {
    if (p.blocks[i] && p.sizes[i] == std::make_pair(width, height)) {
      p.bytes -= BytesOf(p.sizes[i]);
      return std::move(p.blocks[i]);
    }
  }
  // What the memory holds does not matter: every tile starts black without it.
  auto* bits = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(width) * height * 4));
  if (!bits) return nullptr;
  return std::unique_ptr<CompatibleMemory>(new CompatibleMemory(bits, width, height));
}

void CompatibleMemory::Recycle(std::unique_ptr<CompatibleMemory> memory) {
  Pool& p = pool();
  if (!memory || p.bytes + BytesOf({memory->width_, memory->height_}) > Pool::kMostBytes) return;
  // Its tiles let go of the snapshots they showed.
  memory->tiles_.Reset();
  for (int i = 0; i < Pool::kBlocks; ++i) {
    if (!p.blocks[i]) {
      p.sizes[i] = {memory->width_, memory->height_};
      p.bytes += BytesOf(p.sizes[i]);
      p.blocks[i] = std::move(memory);
      return;
    }
  }
}

}  // namespace ce::gdi
