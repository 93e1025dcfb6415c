/*
 * Maps a ring file shared by two processes and moves lines through it. Create or Open must succeed
 * before Append can store anything. The head and tail counters only grow and are reduced to a
 * position in the data just when bytes are copied, so head minus tail is the number of bytes in
 * use. Append publishes a record by moving head, and Drain frees its room by moving tail.
 */
#include "protocol/log_ring.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace devsim {

bool LogRing::Map(int fd) {
  void* base = mmap(nullptr, log_ring::kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  // The mapping outlives the descriptor, which is closed on failure too, so callers must not close
  // it again.
  close(fd);
  if (base == MAP_FAILED) return false;
  header_ = static_cast<log_ring::Header*>(base);
  data_ = static_cast<std::uint8_t*>(base) + log_ring::kHeaderBytes;
  return true;
}

bool LogRing::Create(const std::string& path) {
  Close();
  // A new file, not a ring a program of an earlier boot may still map.
  unlink(path.c_str());
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // Growing the new file fills it with zeros, which is what starts both counters and the sleeping
  // flag at 0.
  if (ftruncate(fd, log_ring::kFileSize) != 0) {
    close(fd);
    unlink(path.c_str());
    return false;
  }
  if (!Map(fd)) {
    unlink(path.c_str());
    return false;
  }
  path_ = path;
  header_->data_bytes = log_ring::kDataBytes;
  // Last, so that a program that sees the magic sees the rest.
  std::atomic_thread_fence(std::memory_order_release);
  header_->magic = log_ring::kMagic;
  return true;
}

bool LogRing::Open(const std::string& path) {
  Close();
  const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // Checked before mapping, because touching pages past the end of a shorter file would raise
  // SIGBUS.
  if (fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != log_ring::kFileSize) {
    close(fd);
    return false;
  }
  if (!Map(fd)) return false;
  std::atomic_thread_fence(std::memory_order_acquire);
  if (header_->magic != log_ring::kMagic || header_->data_bytes != log_ring::kDataBytes) {
    Close();
    return false;
  }
  return true;
}

void LogRing::Close() {
  if (header_) munmap(header_, log_ring::kFileSize);
  header_ = nullptr;
  data_ = nullptr;
}

void LogRing::Remove() {
  Close();
  // Close leaves path_ alone, so it is still known here; a ring that was only opened has none and
  // its file stays.
  if (!path_.empty()) unlink(path_.c_str());
  path_.clear();
}

void LogRing::CopyIn(std::uint64_t at, const void* from, std::size_t size) {
  if (size == 0) return;
  const std::size_t offset = at % log_ring::kDataBytes;
  // With 8 bytes at offset 65532, 4 fill the end of the data and the other 4 go to its start.
  const std::size_t first = std::min(size, log_ring::kDataBytes - offset);
  std::memcpy(data_ + offset, from, first);
  std::memcpy(data_, static_cast<const std::uint8_t*>(from) + first, size - first);
}

void LogRing::CopyOut(std::uint64_t at, void* to, std::size_t size) const {
  if (size == 0) return;
  const std::size_t offset = at % log_ring::kDataBytes;
  const std::size_t first = std::min(size, log_ring::kDataBytes - offset);
  std::memcpy(to, data_ + offset, first);
  std::memcpy(static_cast<std::uint8_t*>(to) + first, data_, size - first);
}

bool LogRing::Append(std::string_view text, std::uint32_t packets_sent) {
  if (!header_) return false;
  const std::uint64_t head = header_->head.load(std::memory_order_relaxed);
  // Pairs with the release in Drain, so room is reused only after its old bytes were copied out.
  const std::uint64_t tail = header_->tail.load(std::memory_order_acquire);
  // Without this test the subtraction below would wrap to a huge room.
  if (head - tail > log_ring::kDataBytes) return false;
  const std::uint64_t room = log_ring::kDataBytes - (head - tail);
  // An empty ring takes a line of up to 65528 bytes, 65536 less the 8 of the record header.
  if (text.size() + log_ring::kRecordHeaderBytes > room) return false;
  const std::uint32_t record[2] = {static_cast<std::uint32_t>(text.size()), packets_sent};
  CopyIn(head, record, sizeof record);
  CopyIn(head + log_ring::kRecordHeaderBytes, text.data(), text.size());
  header_->head.store(head + log_ring::kRecordHeaderBytes + text.size(), std::memory_order_release);
  return true;
}

bool LogRing::ServerSleeping() const {
  // Between the program's store of head and its load of the flag; the server fences between
  // its store of the flag and its load of head.
  std::atomic_thread_fence(std::memory_order_seq_cst);
  return header_->server_sleeping.load(std::memory_order_relaxed) != 0;
}

void LogRing::SetServerSleeping(bool sleeping) {
  if (!header_) return;
  header_->server_sleeping.store(sleeping ? 1 : 0, std::memory_order_relaxed);
  // Without it the server could see an old head while the program sees an old flag, and the line
  // would wait out the sleep.
  std::atomic_thread_fence(std::memory_order_seq_cst);
}

}  // namespace devsim
