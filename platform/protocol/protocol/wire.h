// The wire format between a program (or the devsim tool) and the device server.
//
// One SOCK_SEQPACKET Unix socket per client; each packet is a Header followed by a payload
// built with Writer and read with Reader. A request carries a fresh seq; its reply carries the
// request's seq in reply_to. Packets the server sends on its own (posted messages, input,
// sends from other programs) have reply_to 0. Readers never trust a length: every read is
// bounds-checked and a short or malformed payload only sets the reader's failed flag.
//
// A packet of the server larger than kMaxPacket goes as several: packets of kind kContinued,
// each carrying the next part of the payload, then the packet itself with the last part.
// RecvPacket joins them; the server reads its clients' packets one by one (RecvOnePacket), so
// no client can make it wait for the rest of one.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace devsim::wire {

// One packet, header included; a socket's send buffer takes it whole.
constexpr std::uint32_t kMaxPacket = 128 * 1024;
// The most a packet and its continuations carry.
constexpr std::uint32_t kMaxMessage = 4 * 1024 * 1024;
constexpr std::uint32_t kContinued = 0x00FE;

struct Header {
  std::uint32_t kind = 0;
  std::uint32_t seq = 0;
  std::uint32_t reply_to = 0;
  std::uint32_t status = 0;  // in replies: 0 success, else an error code of the platform
};

struct Packet {
  Header header;
  std::vector<std::uint8_t> payload;
};

class Writer {
 public:
  Writer& U8(std::uint8_t v) { return Raw(&v, 1); }
  Writer& U32(std::uint32_t v) { return Raw(&v, 4); }
  Writer& I32(std::int32_t v) { return Raw(&v, 4); }
  Writer& U64(std::uint64_t v) { return Raw(&v, 8); }
  Writer& I64(std::int64_t v) { return Raw(&v, 8); }
  Writer& Bytes(const void* data, std::uint32_t size) {
    U32(size);
    return Raw(data, size);
  }
  Writer& Str16(std::u16string_view s) {
    return Bytes(s.data(), static_cast<std::uint32_t>(s.size() * sizeof(char16_t)));
  }
  Writer& Str8(std::string_view s) { return Bytes(s.data(), static_cast<std::uint32_t>(s.size())); }
  Writer& Raw(const void* data, std::size_t size) {
    if (size == 0) return *this;
    const std::size_t old = bytes_.size();
    bytes_.resize(old + size);
    std::memcpy(bytes_.data() + old, data, size);
    return *this;
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  explicit Reader(const Packet& p) : Reader(p.payload.data(), p.payload.size()) {}

  std::uint8_t U8() { return Fixed<std::uint8_t>(); }
  std::uint32_t U32() { return Fixed<std::uint32_t>(); }
  std::int32_t I32() { return Fixed<std::int32_t>(); }
  std::uint64_t U64() { return Fixed<std::uint64_t>(); }
  std::int64_t I64() { return Fixed<std::int64_t>(); }
  std::vector<std::uint8_t> Bytes() {
    std::uint32_t n = U32();
    if (failed_ || n > size_ - pos_) {
      failed_ = true;
      return {};
    }
    std::vector<std::uint8_t> out(data_ + pos_, data_ + pos_ + n);
    pos_ += n;
    return out;
  }
  std::u16string Str16() {
    std::vector<std::uint8_t> b = Bytes();
    if (b.size() % 2 != 0) {
      failed_ = true;
      return {};
    }
    std::u16string s(b.size() / 2, u'\0');
    if (!b.empty()) std::memcpy(s.data(), b.data(), b.size());
    return s;
  }
  std::string Str8() {
    std::vector<std::uint8_t> b = Bytes();
    return std::string(b.begin(), b.end());
  }
  bool failed() const { return failed_; }
  bool at_end() const { return pos_ == size_; }
  std::size_t left() const { return size_ - pos_; }
  void Fail() { failed_ = true; }

 private:
  template <class T>
  T Fixed() {
    T v{};
    if (failed_ || sizeof(T) > size_ - pos_) {
      failed_ = true;
      return v;
    }
    std::memcpy(&v, data_ + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

// Sends one packet; false when the peer is gone or the packet is too large.
bool SendPacket(int fd, const Header& header, const std::vector<std::uint8_t>& payload);
// The packets that carry one payload of up to kMaxMessage bytes: its continuations first.
std::vector<std::vector<std::uint8_t>> Split(const Header& header, const std::vector<std::uint8_t>& payload);
// Receives one packet, joined with its continuations; false on end of stream or error. A
// packet that cannot be read (shorter than a header, or too long) comes back as kind 0.
bool RecvPacket(int fd, Packet& out);
// Receives one packet as it came, a continuation too.
bool RecvOnePacket(int fd, Packet& out);

}  // namespace devsim::wire
