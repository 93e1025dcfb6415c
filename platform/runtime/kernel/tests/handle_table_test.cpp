/*
 * Exercises the handle table through its public calls: the keys it gives out, the ones it refuses,
 * the reuse of freed slots, the full table and the moment of destruction. Each test builds its own
 * table, so slot numbers and generations start from zero and the expected keys can be worked out
 * by hand. Objects that count their destructions show when the table lets go of them.
 */
#include "kernel/handle_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

using ce::kernel::HandleTable;

constexpr std::uintptr_t kFirst = 0x1000;

struct Thing {
  explicit Thing(int v, int* destroyed = nullptr) : value(v), destroyed_count(destroyed) {}
  ~Thing() {
    if (destroyed_count) ++*destroyed_count;
  }
  int value;
  int* destroyed_count;
};

std::uintptr_t Key(void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

TEST(HandleTable, KeysStartAtFirstAndStepByFour) {
  HandleTable<Thing> table(kFirst);
  void* a = table.Add(std::make_unique<Thing>(1));
  void* b = table.Add(std::make_unique<Thing>(2));
  void* c = table.Add(std::make_unique<Thing>(3));
  EXPECT_EQ(Key(a), kFirst);
  EXPECT_EQ(Key(b), kFirst + 4);
  EXPECT_EQ(Key(c), kFirst + 8);
  EXPECT_EQ(table.Find(b)->value, 2);
  EXPECT_EQ(table.size(), 3u);
}

TEST(HandleTable, ForgedHandlesAreRefused) {
  HandleTable<Thing> table(kFirst);
  void* live = table.Add(std::make_unique<Thing>(1));
  const std::uintptr_t k = Key(live);
  // In turn: three keys below `first`, two off the step of 4, slot 1 which does not exist yet,
  // slot 0 under generations 1 and 5 while it is in generation 0, and two at the top of the
  // address range, one misaligned and one naming a slot far past the end.
  const std::uintptr_t forged[] = {0, 4, kFirst - 4, k + 1, k + 2, k + 4, k + 4 * (1u << 18),
                                   k + 4 * (5u << 18), ~std::uintptr_t{0}, ~std::uintptr_t{0} - 3};
  for (std::uintptr_t f : forged) {
    // Cleared each round, so that the error seen below comes from this lookup and not the one
    // before.
    SetLastError(0);
    EXPECT_EQ(table.Find(reinterpret_cast<void*>(f)), nullptr) << std::hex << f;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE) << std::hex << f;
  }
  EXPECT_NE(table.Find(live), nullptr);
}

TEST(HandleTable, AClosedHandleStaysStaleWhileItsSlotIsUsedAgain) {
  HandleTable<Thing> table(kFirst);
  int destroyed = 0;
  void* old = table.Add(std::make_unique<Thing>(7, &destroyed));
  EXPECT_TRUE(table.Erase(old));
  SetLastError(0);
  EXPECT_FALSE(table.Erase(old)) << "closed twice";
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(table.size(), 0u);
  // Make and drop many more: none answers to the old key, and each new key is its own.
  std::set<std::uintptr_t> seen{Key(old)};
  // The first 64 rounds open slots 1 to 64, as no more than 64 are free. Round 64 finds 65 free
  // and takes slot 0 again, now in generation 1, with key 0x101000. From there 65 slots take
  // turns, so slot 0 reaches only generation 76, far from wrapping round to the old key.
  for (int i = 0; i < 5000; ++i) {
    void* h = table.Add(std::make_unique<Thing>(i));
    ASSERT_NE(h, nullptr);
    EXPECT_NE(Key(h), Key(old));
    EXPECT_LT(Key(h), std::uintptr_t{1} << 32) << "keys fit in 32 bits";
    EXPECT_EQ(Key(h) % 4, 0u);
    if (i < 64) {
      EXPECT_TRUE(seen.insert(Key(h)).second) << "a key handed out twice soon after";
    }
    EXPECT_EQ(table.Find(old), nullptr);
    EXPECT_EQ(table.Find(h)->value, i);
    table.Erase(h);
    EXPECT_EQ(table.Find(h), nullptr);
  }
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(HandleTable, ManyLiveObjectsEachAnswerToTheirOwnHandle) {
  HandleTable<Thing> table(kFirst);
  std::vector<void*> handles;
  for (int i = 0; i < 20000; ++i) handles.push_back(table.Add(std::make_unique<Thing>(i)));
  for (int i = 0; i < 20000; i += 2) table.Erase(handles[i]);
  // Of the 10000 freed slots 9936 are taken again; the last 64 stay in quarantine, so the final 64
  // objects get new slots.
  for (int i = 0; i < 20000; i += 2) handles[i] = table.Add(std::make_unique<Thing>(-i));
  EXPECT_EQ(table.size(), 20000u);
  for (int i = 0; i < 20000; ++i) {
    ASSERT_NE(table.Find(handles[i]), nullptr) << i;
    EXPECT_EQ(table.Find(handles[i])->value, i % 2 ? i : -i);
  }
  EXPECT_EQ(std::set<void*>(handles.begin(), handles.end()).size(), handles.size());
}

TEST(HandleTable, AFullTableRefusesAndDropsTheObject) {
  HandleTable<Thing> table(kFirst);
  std::vector<void*> handles;
  for (;;) {
    void* h = table.Add(std::make_unique<Thing>(0));
    if (!h) break;
    handles.push_back(h);
    // Ends the test if the table never reports itself full.
    ASSERT_LT(handles.size(), 10'000'000u);
  }
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(handles.size(), 1u << 18);
  int destroyed = 0;
  EXPECT_EQ(table.Add(std::make_unique<Thing>(1, &destroyed)), nullptr);
  EXPECT_EQ(destroyed, 1);
  // Once one is closed, there is room again even though the slot is just freed.
  table.Erase(handles[5]);
  // Only one slot is free, well short of the quarantine, but with no slot left to open the table
  // takes it at once. Its generation has moved on, so the key differs from the one closed.
  void* again = table.Add(std::make_unique<Thing>(2));
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, handles[5]);
  EXPECT_EQ(table.Find(handles[5]), nullptr);
}

// An object whose destructor looks up its own handle, as objects that point at each other do.
struct Watcher {
  ~Watcher() { *found_self = table->Find(self) != nullptr; }
  HandleTable<Watcher>* table;
  bool* found_self;
  void* self = nullptr;
};

TEST(HandleTable, AnObjectIsOutOfTheTableWhenItIsDestroyed) {
  HandleTable<Watcher> table(kFirst);
  // Starts true, so the check at the end also fails if the destructor never ran.
  bool found_self = true;
  std::unique_ptr<Watcher> watcher(new Watcher{&table, &found_self});
  Watcher* raw = watcher.get();
  void* handle = table.Add(std::move(watcher));
  // The key is known only after Add; the table owns the object by then, but it has not moved, so
  // `raw` still points to it.
  raw->self = handle;
  table.Erase(handle);
  EXPECT_FALSE(found_self);
}

}  // namespace
