// A program's journal ring (<root>/.devsim/log-<client>.ring): the lines of one program, in
// memory it shares with the server, so that a line costs the program no system call while the
// server is awake. The server makes the file at the program's hello and takes the lines out
// before it serves any packet of that program, on every turn, before it sleeps and when the
// connection goes.
//
// One writer (the program) and one reader (the server). Each line is a 4-byte length, the
// 4-byte count of packets the program had sent when it wrote the line, and its bytes, wrapping
// at the end of the data. The server takes a line only once it has received that many packets
// of the program, so that the lines keep their place among the program's packets (a line too
// long for the ring goes as a Log packet between them). The server sets `server_sleeping` before its last
// look and its sleep; a program that finds it set after appending rings the doorbell (any
// packet). Each side's fence between its store and its load makes one of them see the other.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace devsim::log_ring {

constexpr std::uint32_t kMagic = 0x474E524C;  // "LRNG"
constexpr std::size_t kDataBytes = 64 * 1024;
constexpr std::size_t kRecordHeaderBytes = 8;  // length, packets sent before

// The server's words and the program's on cache lines of their own.
struct Header {
  std::uint32_t magic;
  std::uint32_t data_bytes;
  std::atomic<std::uint32_t> server_sleeping;  // 1 while the server sleeps or is about to
  std::uint32_t reserved0;
  std::atomic<std::uint64_t> tail;  // bytes the server has taken, ever
  std::uint64_t reserved1[5];
  alignas(64) std::atomic<std::uint64_t> head;  // bytes the program has appended, ever
  std::uint64_t reserved2[7];
};

constexpr std::size_t kHeaderBytes = 128;
constexpr std::size_t kFileSize = kHeaderBytes + kDataBytes;
static_assert(sizeof(Header) == kHeaderBytes);
static_assert(std::atomic<std::uint64_t>::is_always_lock_free && std::atomic<std::uint32_t>::is_always_lock_free);

}  // namespace devsim::log_ring

namespace devsim {

// One mapping of a ring file.
class LogRing {
 public:
  LogRing() = default;
  ~LogRing() { Close(); }
  LogRing(const LogRing&) = delete;
  LogRing& operator=(const LogRing&) = delete;

  // The server's: a fresh, empty ring at path (one left from an earlier boot goes).
  bool Create(const std::string& path);
  // The program's: the ring the server made; FALSE when it is missing or not a ring.
  bool Open(const std::string& path);
  // Unmaps; the file stays (the server removes it with Remove).
  void Close();
  // Unmaps and removes the file the ring was created at.
  void Remove();
  bool mapped() const { return header_ != nullptr; }

  // The program's: FALSE when the line does not fit in the room left (it then goes by packet).
  // `packets_sent`: how many packets the program has sent on its connection so far.
  bool Append(std::string_view text, std::uint32_t packets_sent);
  // Whether the server sleeps or is about to, after an Append: it must then be woken.
  bool ServerSleeping() const;

  // The server's: says whether it is about to sleep. Set before the last drain.
  void SetServerSleeping(bool sleeping);
  // Hands each line the program wrote before its packet number `received` + 1 to on_line, in
  // order; with `all`, every line (the connection is gone). FALSE when the ring breaks its own
  // rules (the program wrote over it): nothing more is to be read from it.
  template <class OnLine>
  bool Drain(std::uint32_t received, bool all, OnLine&& on_line) {
    if (!header_) return true;
    const std::uint64_t head = header_->head.load(std::memory_order_acquire);
    std::uint64_t tail = header_->tail.load(std::memory_order_relaxed);
    if (head - tail > log_ring::kDataBytes) return false;
    while (tail != head) {
      if (head - tail < log_ring::kRecordHeaderBytes) return false;
      std::uint32_t record[2];
      CopyOut(tail, record, sizeof record);
      const std::uint32_t length = record[0];
      if (length > head - tail - log_ring::kRecordHeaderBytes) return false;
      // Written after a packet not received yet: its turn comes when that packet is served.
      if (!all && static_cast<std::int32_t>(record[1] - received) > 0) return true;
      line_.resize(length);
      CopyOut(tail + log_ring::kRecordHeaderBytes, line_.data(), length);
      tail += log_ring::kRecordHeaderBytes + length;
      // Released before the line is used: the program may reuse the room at once.
      header_->tail.store(tail, std::memory_order_release);
      on_line(std::string_view(line_));
    }
    return true;
  }

 private:
  bool Map(int fd);
  void CopyIn(std::uint64_t at, const void* from, std::size_t size);
  void CopyOut(std::uint64_t at, void* to, std::size_t size) const;

  log_ring::Header* header_ = nullptr;
  std::uint8_t* data_ = nullptr;
  std::string path_;  // where Create made it
  std::string line_;  // the line being drained, kept for its room
};

}  // namespace devsim
