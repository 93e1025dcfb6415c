/*
 * Maps a device's screen file read-only and gives access to its pixels, owners and counters in
 * place. Opening checks the size, then maps, then checks the header, and sets the members only
 * when all of that passed. The mapping is shared, so reads follow what is being drawn, while Shown
 * hands out a copy. The accessors for the frame and the backlight need an open file.
 */
#include "client/screen_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "protocol/paths.h"

namespace devsim::client {

ScreenFile::~ScreenFile() { Close(); }

void ScreenFile::Close() {
  if (base_) munmap(base_, screen::kFileSize);
  base_ = nullptr;
  header_ = nullptr;
  pixels_ = owner_ = nullptr;
}

bool ScreenFile::Open(const std::string& root, std::string* error) {
  Close();
  path_ = paths::ScreenFile(root);
  int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = "cannot open the screen file " + path_ + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // The size is checked before mapping, because touching mapped pages beyond the end of the file
  // would raise SIGBUS.
  if (fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) < screen::kFileSize) {
    close(fd);
    *error = path_ + " is not a screen file (too short)";
    return false;
  }
  void* base = mmap(nullptr, screen::kFileSize, PROT_READ, MAP_SHARED, fd, 0);
  // The mapping stays valid without the descriptor.
  close(fd);
  if (base == MAP_FAILED) {
    *error = "cannot map " + path_ + ": " + std::strerror(errno);
    return false;
  }
  auto* header = static_cast<const screen::Header*>(base);
  if (header->magic != screen::kMagic || header->width != screen::kWidth || header->height != screen::kHeight) {
    munmap(base, screen::kFileSize);
    *error = path_ + " is not an 800 x 480 screen file";
    return false;
  }
  base_ = base;
  header_ = header;
  const auto* bytes = static_cast<const std::uint8_t*>(base);
  counters_ = reinterpret_cast<const screen::Counters*>(bytes + screen::kCountersOffset);
  pixels_ = reinterpret_cast<const std::uint32_t*>(bytes + screen::kPixelsOffset);
  owner_ = reinterpret_cast<const std::uint32_t*>(bytes + screen::kOwnerOffset);
  // The identity comes from the descriptor that was mapped, not from the path, so Replaced can
  // later tell whether the path leads to another file.
  dev_ = st.st_dev;
  ino_ = st.st_ino;
  return true;
}

bool ScreenFile::Replaced() const {
  struct stat st {};
  if (stat(path_.c_str(), &st) != 0) return true;
  return st.st_dev != dev_ || st.st_ino != ino_ || static_cast<std::size_t>(st.st_size) < screen::kFileSize;
}

std::uint32_t ScreenFile::Pixel(int x, int y) const {
  if (!pixels_ || x < 0 || y < 0 || x >= screen::kWidth || y >= screen::kHeight) return 0;
  return pixels_[y * screen::kWidth + x];
}

std::vector<std::uint32_t> ScreenFile::Shown() const {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(screen::kWidth) * screen::kHeight, 0);
  // pixels_ is tested first because backlight_on reads through header_, which is null while
  // nothing is open. The buffer starts as zeros, which is black.
  if (pixels_ && backlight_on()) std::memcpy(out.data(), pixels_, screen::kPixelBytes);
  return out;
}

}  // namespace devsim::client
