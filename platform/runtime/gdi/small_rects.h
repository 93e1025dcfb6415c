// A few rectangles, kept inside the object while there are few: the clip of a DC is nearly
// always one, and DCs are made for every drawing operation.
#pragma once

#include <ce/base.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <span>
#include <vector>

namespace ce::gdi {

// size_ alone tells which store is live: up to four rectangles sit in inline_, and from the fifth
// on more_ holds the whole list in order. more_ stays empty while inline_ is in use. Pointers from
// data() or begin() do not outlast a change to the list, since the store may switch or reallocate.
class SmallRects {
 public:
  SmallRects() = default;
  SmallRects(std::initializer_list<RECT> rects) { assign(rects.begin(), rects.end()); }
  SmallRects(const SmallRects& other) { *this = other; }
  SmallRects(SmallRects&& other) noexcept { *this = std::move(other); }
  SmallRects& operator=(const SmallRects& other) {
    // assign() clears first, so assigning a list to itself would lose it without this test.
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  SmallRects& operator=(SmallRects&& other) noexcept {
    if (this == &other) return *this;
    // A long list hands over its vector; a short one has to be copied. Either way the source ends
    // up empty and can be filled again.
    if (other.size_ > kInline) {
      more_ = std::move(other.more_);
    } else {
      std::copy(other.inline_, other.inline_ + other.size_, inline_);
      more_.clear();
    }
    size_ = other.size_;
    other.size_ = 0;
    other.more_.clear();
    return *this;
  }
  SmallRects& operator=(std::span<const RECT> rects) {
    assign(rects.data(), rects.data() + rects.size());
    return *this;
  }
  SmallRects& operator=(std::initializer_list<RECT> rects) {
    assign(rects.begin(), rects.end());
    return *this;
  }

  void push_back(const RECT& r) {
    if (size_ < kInline) {
      inline_[size_++] = r;
      return;
    }
    // Reached with an empty more_ just at the fifth rectangle: the four inline ones move over
    // first, so more_ ends with all five.
    if (more_.empty()) more_.assign(inline_, inline_ + kInline);
    more_.push_back(r);
    ++size_;
  }
  void clear() {
    size_ = 0;
    more_.clear();
  }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  const RECT* data() const { return size_ > kInline ? more_.data() : inline_; }
  RECT* data() { return size_ > kInline ? more_.data() : inline_; }
  const RECT* begin() const { return data(); }
  const RECT* end() const { return data() + size_; }
  RECT* begin() { return data(); }
  RECT* end() { return data() + size_; }
  const RECT& operator[](std::size_t i) const { return data()[i]; }
  RECT& operator[](std::size_t i) { return data()[i]; }
  const RECT& front() const { return data()[0]; }
  operator std::span<const RECT>() const { return {data(), size_}; }

 private:
  static constexpr std::size_t kInline = 4;

  // The range must lie outside this list, because clear() runs before it is read.
  void assign(const RECT* first, const RECT* last) {
    clear();
    for (; first != last; ++first) push_back(*first);
  }

  RECT inline_[kInline]{};
  std::vector<RECT> more_;  // every rectangle, once there are more than kInline
  std::size_t size_ = 0;
};

}  // namespace ce::gdi
