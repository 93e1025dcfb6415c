#include "kernel/recycled_storage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

struct Base : ce::kernel::RecycledStorage {
  virtual ~Base() = default;
};

struct Small : Base {
  int value = 1;
};

struct Large : Base {
  char bytes[600];
  Large() { std::memset(bytes, 0x5A, sizeof bytes); }
};

struct alignas(64) Aligned : Base {
  int value = 3;
};

TEST(RecycledStorage, EachObjectGetsStorageOfItsOwnSizeAndAlignment) {
  // Storage freed by one kind and taken by another of another size: the sanitizer reports any
  // write past the block.
  for (int round = 0; round < 3; ++round) {
    std::unique_ptr<Base> small = std::make_unique<Small>();
    std::unique_ptr<Base> large = std::make_unique<Large>();
    small.reset();
    large.reset();
    auto reused = std::make_unique<Large>();
    EXPECT_EQ(reused->bytes[sizeof reused->bytes - 1], 0x5A);
    auto again = std::make_unique<Small>();
    EXPECT_EQ(again->value, 1) << "constructed anew";
    again->value = 9;  // the next round takes this block again
    std::unique_ptr<Base> aligned = std::make_unique<Aligned>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned.get()) % 64, 0u);
  }
}

}  // namespace
