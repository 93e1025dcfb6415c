// A table of objects reached by handle: the handle is a key into it, never a pointer, so a stale
// or forged one is refused with ERROR_INVALID_HANDLE instead of being dereferenced. Kernel
// handles and drawing objects each have one.
//
// Programs make and drop handles many times a frame, so the table keeps its slots: a key names a
// slot and the generation the slot was in when the key was handed out. Closing a handle moves its
// slot to the next generation, which makes the old key stale at once; and a freed slot waits
// behind kQuarantine others before it is used again, so that a key comes round again only after
// very many closes.
#pragma once

#include <ce/base.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace ce::kernel {

template <class T>
class HandleTable {
 public:
  // Keys start at `first` and step by 4, as on the platform, so that NULL, small integers and
  // INVALID_HANDLE_VALUE are never valid. Every key fits in 32 bits, as on the platform.
  explicit HandleTable(std::uintptr_t first) : first_(first) {}

  // Takes ownership; NULL (ERROR_NOT_ENOUGH_MEMORY) when every slot is taken, the object then
  // destroyed.
  void* Add(std::unique_ptr<T> object) {
    std::uint32_t index;
    if (free_count_ > kQuarantine || (slots_.size() == kMaxSlots && free_count_ > 0)) {
      index = free_head_;
      free_head_ = slots_[index].next_free;
      --free_count_;
    } else if (slots_.size() < kMaxSlots) {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    } else {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    Slot& slot = slots_[index];
    slot.object = std::move(object);
    ++size_;
    const std::uintptr_t n = (std::uintptr_t{slot.generation} << kIndexBits) | index;
    return reinterpret_cast<void*>(first_ + 4 * n);
  }

  // The object behind a handle; nullptr (ERROR_INVALID_HANDLE) for one not in the table.
  T* Find(const void* handle) const {
    if (const Slot* slot = SlotOf(handle)) return slot->object.get();
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }

  // Destroys the object; false (ERROR_INVALID_HANDLE) for a handle not in the table.
  bool Erase(const void* handle) {
    const Slot* found = SlotOf(handle);
    if (!found) {
      SetLastError(ERROR_INVALID_HANDLE);
      return false;
    }
    const auto index = static_cast<std::uint32_t>(found - slots_.data());
    Slot& slot = slots_[index];
    // Out of the table before it is destroyed: a destructor may look at the table.
    std::unique_ptr<T> object = std::move(slot.object);
    slot.generation = (slot.generation + 1) & kGenerationMask;
    slot.next_free = kNone;
    if (free_count_ == 0) {
      free_head_ = index;
    } else {
      slots_[free_tail_].next_free = index;
    }
    free_tail_ = index;
    ++free_count_;
    --size_;
    object.reset();
    return true;
  }

  std::size_t size() const { return size_; }

 private:
  static constexpr int kIndexBits = 18;
  static constexpr std::size_t kMaxSlots = std::size_t{1} << kIndexBits;
  static constexpr std::uintptr_t kIndexMask = kMaxSlots - 1;
  // 18 + 11 bits of slot and generation, times 4, above `first`: inside 32 bits.
  static constexpr std::uint32_t kGenerationMask = (1u << 11) - 1;
  static constexpr std::uint32_t kQuarantine = 64;
  static constexpr std::uint32_t kNone = ~0u;

  struct Slot {
    std::unique_ptr<T> object;
    std::uint32_t generation = 0;
    std::uint32_t next_free = kNone;
  };

  const Slot* SlotOf(const void* handle) const {
    const auto key = reinterpret_cast<std::uintptr_t>(handle);
    if (key < first_ || (key - first_) % 4 != 0) return nullptr;
    const std::uintptr_t n = (key - first_) / 4;
    const std::uintptr_t index = n & kIndexMask;
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    if (!slot.object || n >> kIndexBits != slot.generation) return nullptr;
    return &slot;
  }

  std::uintptr_t first_;
  std::vector<Slot> slots_;
  // Freed slots, oldest first, linked through next_free.
  std::uint32_t free_head_ = kNone;
  std::uint32_t free_tail_ = kNone;
  std::uint32_t free_count_ = 0;
  std::size_t size_ = 0;
};

}  // namespace ce::kernel
