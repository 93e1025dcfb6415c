/*
 * Connects the window code to the server and to the device's shared screen. The first call of Link
 * does the setting up: it installs OnPush for the server's packets and maps the screen file, or
 * falls back to the private screen. ScreenHeader and ScreenChanged then use the pointers that the
 * mapping left.
 */
#include "window/server_link.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <ce/base.h>

#include "gdi/screen_target.h"
#include "protocol/paths.h"
#include "protocol/screen_layout.h"

namespace ce::win {
namespace {

namespace screen = devsim::screen;

// Both stay null when there is no server or the mapping failed, and readers must test for that.
screen::Counters* g_counters = nullptr;
const screen::Header* g_header = nullptr;

// Maps the device's screen; on failure the raster engine keeps its private screen. What only
// the server writes, the header and the owner map, is mapped read-only.
void MapScreen() {
  std::string path = devsim::paths::ScreenFile(link::DeviceRoot());
  int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  void* base = MAP_FAILED;
  if (fd >= 0) {
    base = mmap(nullptr, screen::kFileSize, PROT_READ, MAP_SHARED, fd, 0);
    const std::size_t writable = screen::kOwnerOffset - screen::kCountersOffset;
    // The whole file is mapped read-only, then the stretch from the counters up to the owner map
    // is mapped again over it as writable. If that fails, the first mapping is undone.
    if (base != MAP_FAILED &&
        mmap(static_cast<std::uint8_t*>(base) + screen::kCountersOffset, writable, PROT_READ | PROT_WRITE,
             MAP_SHARED | MAP_FIXED, fd, static_cast<off_t>(screen::kCountersOffset)) == MAP_FAILED) {
      munmap(base, screen::kFileSize);
      base = MAP_FAILED;
    }
    // The mappings outlive the descriptor.
    close(fd);
  }
  if (base == MAP_FAILED) {
    // The pixels stay the same; only the owner map is taken away.
    gdi::SetScreen(gdi::Screen{gdi::GetScreen().pixels, nullptr});
    return;
  }
  auto* bytes = static_cast<std::uint8_t*>(base);
  g_counters = reinterpret_cast<screen::Counters*>(bytes + screen::kCountersOffset);
  g_header = reinterpret_cast<const screen::Header*>(bytes);
  gdi::SetScreen(gdi::Screen{reinterpret_cast<std::uint32_t*>(bytes + screen::kPixelsOffset),
                             reinterpret_cast<const std::uint32_t*>(bytes + screen::kOwnerOffset),
                             &reinterpret_cast<const screen::Header*>(bytes)->owner_generation});
}

}  // namespace

link::Connection* Link() {
  static bool set_up = false;
  link::Connection* c = link::Connection::Get();
  if (!set_up) {
    // Set before the work, so a nested call does not start it again.
    set_up = true;
    if (c) {
      link::SetEventHandler(&OnPush);
      MapScreen();
    } else {
      // Alone, windows draw wherever their clip allows on the private screen.
      gdi::SetScreen(gdi::Screen{gdi::GetScreen().pixels, nullptr});
    }
  }
  return c;
}

const screen::Header* ScreenHeader() {
  Link();
  return g_header;
}

void ScreenChanged() {
  // The increment is atomic because other processes share this counter.
  if (g_counters) g_counters->frame.fetch_add(1);
}

}  // namespace ce::win
