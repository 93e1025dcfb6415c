// Storage for the objects that programs make and drop many times a frame (drawing objects, open
// files, registry keys): a block goes back on a list of blocks of its size instead of to the heap,
// and the next object of that size takes it. Objects are constructed and destroyed as ever; only
// their memory is kept.
#pragma once

#include <cstddef>
#include <new>

namespace ce::kernel {

void* TakeStorage(std::size_t bytes);
// `bytes` as given to TakeStorage.
void GiveStorage(void* block, std::size_t bytes);

// A base whose objects, and those of every class derived from it, live in recycled storage.
// The base needs a virtual destructor, so that a delete hands back the size of what it destroys.
struct RecycledStorage {
  static void* operator new(std::size_t bytes) { return TakeStorage(bytes); }
  static void operator delete(void* block, std::size_t bytes) { GiveStorage(block, bytes); }
  // Objects aligned beyond what the heap gives go to the heap as ever.
  static void* operator new(std::size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
  static void operator delete(void* block, std::size_t bytes, std::align_val_t align) {
    ::operator delete(block, bytes, align);
  }
};

}  // namespace ce::kernel
