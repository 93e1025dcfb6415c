// One encode and one decode for every message: a message is a struct that lists its fields
// once, in wire order, with a Fields member that hands them to a visitor:
//
//   struct EventModify {
//     std::uint32_t event = 0;
//     std::uint32_t function = 0;
//     template <class F> void Fields(F&& f) { f(event, function); }
//   };
//
// On the wire: bool and std::uint8_t as U8 (a bool reads back as "not 0"), std::uint32_t,
// std::int32_t, std::uint64_t, std::int64_t and enums of 32 bits at their size, std::u16string as
// Str16, std::string as Str8, std::vector<std::uint8_t> as Bytes, a std::vector of records as a
// U32 count then the records, and a record (a struct with Fields) as its fields in place.
// Decoding never trusts a length: a payload cut short, or a count larger than what follows,
// fails the decode.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/wire.h"

namespace devsim::protocol {

// The payload of a request or reply that carries nothing.
struct Empty {
  template <class F>
  void Fields(F&&) {}
};

// The Reply of a request that is never answered.
struct NoReply {};

template <class T>
concept Record = requires(T& t) { t.Fields([](auto&...) {}); };

class FieldWriter {
 public:
  explicit FieldWriter(wire::Writer& out) : out_(out) {}
  template <class... T>
  void operator()(const T&... fields) {
    (Put(fields), ...);
  }

 private:
  void Put(bool v) { out_.U8(v ? 1 : 0); }
  void Put(std::uint8_t v) { out_.U8(v); }
  void Put(std::uint32_t v) { out_.U32(v); }
  void Put(std::int32_t v) { out_.I32(v); }
  void Put(std::uint64_t v) { out_.U64(v); }
  void Put(std::int64_t v) { out_.I64(v); }
  template <class E>
    requires std::is_enum_v<E> && (sizeof(E) == 4)
  void Put(E v) {
    out_.U32(static_cast<std::uint32_t>(v));
  }
  void Put(const std::u16string& s) { out_.Str16(s); }
  void Put(const std::string& s) { out_.Str8(s); }
  void Put(const std::vector<std::uint8_t>& b) { out_.Bytes(b.data(), static_cast<std::uint32_t>(b.size())); }
  template <Record T>
  void Put(const std::vector<T>& items) {
    out_.U32(static_cast<std::uint32_t>(items.size()));
    for (const T& item : items) Put(item);
  }
  template <Record T>
  void Put(const T& record) {
    // Fields hands out the members to read them only.
    const_cast<T&>(record).Fields(*this);
  }

  wire::Writer& out_;
};

class FieldReader {
 public:
  explicit FieldReader(wire::Reader& in) : in_(in) {}
  template <class... T>
  void operator()(T&... fields) {
    (Get(fields), ...);
  }

 private:
  void Get(bool& v) { v = in_.U8() != 0; }
  void Get(std::uint8_t& v) { v = in_.U8(); }
  void Get(std::uint32_t& v) { v = in_.U32(); }
  void Get(std::int32_t& v) { v = in_.I32(); }
  void Get(std::uint64_t& v) { v = in_.U64(); }
  void Get(std::int64_t& v) { v = in_.I64(); }
  template <class E>
    requires std::is_enum_v<E> && (sizeof(E) == 4)
  void Get(E& v) {
    v = static_cast<E>(in_.U32());
  }
  void Get(std::u16string& s) { s = in_.Str16(); }
  void Get(std::string& s) { s = in_.Str8(); }
  void Get(std::vector<std::uint8_t>& b) { b = in_.Bytes(); }
  template <Record T>
  void Get(std::vector<T>& items) {
    items.clear();
    const std::uint32_t count = in_.U32();
    // Every record takes at least one byte: a larger count is a lie, refused before any work.
    if (count > in_.left()) return in_.Fail();
    for (std::uint32_t i = 0; i < count && !in_.failed(); ++i) {
      T item{};
      Get(item);
      items.push_back(std::move(item));
    }
  }
  template <Record T>
  void Get(T& record) {
    record.Fields(*this);
  }

  wire::Reader& in_;
};

template <Record M>
wire::Writer Encode(const M& message) {
  wire::Writer out;
  FieldWriter writer(out);
  const_cast<M&>(message).Fields(writer);
  return out;
}

// FALSE when the payload does not hold the message (what was read is left in *out).
template <Record M>
bool Decode(const std::uint8_t* data, std::size_t size, M* out) {
  wire::Reader in(data, size);
  FieldReader reader(in);
  out->Fields(reader);
  return !in.failed();
}

template <Record M>
bool Decode(const wire::Packet& packet, M* out) {
  return Decode(packet.payload.data(), packet.payload.size(), out);
}

// A request's packet kind: the tool's own kind where the request has one (the devsim tool
// sends no hello), else the program's.
template <class R>
constexpr std::uint32_t ToolKindOf() {
  if constexpr (requires { R::kToolKind; }) {
    return R::kToolKind;
  } else {
    return R::kKind;
  }
}

template <class R>
constexpr bool kAnswered = !std::is_same_v<typename R::Reply, NoReply>;

}  // namespace devsim::protocol
