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

devsim::screen::Header* g_header = nullptr;

// Maps the device's screen; on failure the raster engine keeps its private screen.
void MapScreen() {
  std::string path = devsim::paths::ScreenFile(link::DeviceRoot());
  int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  void* base = MAP_FAILED;
  if (fd >= 0) {
    base = mmap(nullptr, devsim::screen::kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
  }
  if (base == MAP_FAILED) {
    gdi::SetScreen(gdi::Screen{gdi::GetScreen().pixels, nullptr});
    return;
  }
  auto* bytes = static_cast<std::uint8_t*>(base);
  g_header = reinterpret_cast<devsim::screen::Header*>(bytes);
  gdi::SetScreen(gdi::Screen{reinterpret_cast<std::uint32_t*>(bytes + devsim::screen::kPixelsOffset),
                             reinterpret_cast<const std::uint32_t*>(bytes + devsim::screen::kOwnerOffset)});
}

}  // namespace

link::Connection* Link() {
  static bool set_up = false;
  link::Connection* c = link::Connection::Get();
  if (!set_up) {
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

void ScreenChanged() {
  if (g_header) g_header->frame.fetch_add(1);
}

}  // namespace ce::win
