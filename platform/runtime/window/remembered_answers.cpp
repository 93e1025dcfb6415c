/*
 * Keeps the last few answers about other programs' windows in two small tables, one for finds and
 * one for windows found hidden. A caller reads the window count first, looks for an answer stored
 * under that count, and otherwise asks the server and stores the reply under the count it read. An
 * entry with another count is ignored rather than deleted.
 */
#include "window/remembered_answers.h"

#include <array>
#include <atomic>
#include <string>

#include "window/server_link.h"

namespace ce::win {
namespace {

// A program asks after few windows of others (the task bar, a peer), again and again.
constexpr std::size_t kKept = 4;

struct Find {
  // Tells an empty slot from a stored query, since a match of 0 is a possible query.
  bool used = false;
  std::uint8_t match = 0;
  std::u16string class_name;
  std::u16string title;
  std::uint32_t generation = 0;
  std::uint32_t window = 0;
};

struct Hidden {
  // 0 marks an empty slot, which KnownHidden never reports.
  std::uint32_t window = 0;
  std::uint32_t generation = 0;
};

struct Remembered {
  std::array<Find, kKept> finds;
  std::array<Hidden, kKept> hidden;
  std::size_t next_find = 0;
  std::size_t next_hidden = 0;
};

Remembered& Kept() {
  // Never destroyed: a program's global objects may still find windows while exiting.
  static auto& kept = *new Remembered;
  return kept;
}

bool SameQuery(const Find& f, std::uint8_t match, std::u16string_view class_name, std::u16string_view title) {
  return f.used && f.match == match && f.class_name == class_name && f.title == title;
}

}  // namespace

std::optional<std::uint32_t> WindowGeneration() {
  const devsim::screen::Header* header = ScreenHeader();
  if (!header) return std::nullopt;
  return header->window_generation.load(std::memory_order_acquire);
}

std::optional<std::uint32_t> RememberedFind(std::uint8_t match, std::u16string_view class_name,
                                            std::u16string_view title, std::uint32_t generation) {
  for (const Find& f : Kept().finds) {
    // A result of 0 means the find is known to match no window; no result means it has to be
    // asked.
    if (f.generation == generation && SameQuery(f, match, class_name, title)) return f.window;
  }
  return std::nullopt;
}

void RememberFind(std::uint8_t match, std::u16string_view class_name, std::u16string_view title,
                  std::uint32_t generation, std::uint32_t window) {
  Remembered& kept = Kept();
  Find* slot = nullptr;
  for (Find& f : kept.finds) {
    // The same query takes its old slot again whatever its count, so a query never fills two
    // slots.
    if (SameQuery(f, match, class_name, title)) slot = &f;
  }
  if (!slot) {
    slot = &kept.finds[kept.next_find];
    // Slots are replaced in turn: after slot 3 comes (3 + 1) % 4 = 0.
    kept.next_find = (kept.next_find + 1) % kKept;
    slot->used = true;
    slot->match = match;
    slot->class_name = class_name;
    slot->title = title;
  }
  slot->generation = generation;
  slot->window = window;
}

bool KnownHidden(std::uint32_t window, std::uint32_t generation) {
  for (const Hidden& h : Kept().hidden) {
    if (h.window == window && h.window != 0 && h.generation == generation) return true;
  }
  return false;
}

void RememberHidden(std::uint32_t window, std::uint32_t generation) {
  Remembered& kept = Kept();
  // A window already listed only gets the new count, leaving the other entries in place.
  for (Hidden& h : kept.hidden) {
    if (h.window == window) {
      h.generation = generation;
      return;
    }
  }
  kept.hidden[kept.next_hidden] = Hidden{window, generation};
  kept.next_hidden = (kept.next_hidden + 1) % kKept;
}

}  // namespace ce::win
