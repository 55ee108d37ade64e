// Memory that no two threads share a cache line of: each thread's working arrays are written all
// the time, and a line shared with another thread's arrays would bounce between the cores.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

inline constexpr size_t CacheLineSize = 64;

// Allocates whole, aligned cache lines.
template <typename T>
struct TCacheLineAllocator {
  using value_type = T;

  TCacheLineAllocator() = default;
  // Implicit, as the standard containers expect of an allocator.
  template <typename U>
  TCacheLineAllocator(const TCacheLineAllocator<U>&) {}  // NOLINT(google-explicit-constructor)

  T* allocate(size_t Count) {
    const size_t bytes = (Count * sizeof(T) + CacheLineSize - 1) / CacheLineSize * CacheLineSize;
    return static_cast<T*>(::operator new (bytes, std::align_val_t{CacheLineSize}));
  }
  void deallocate(T* Memory, size_t) {
    ::operator delete (Memory, std::align_val_t{CacheLineSize});
  }

  template <typename U>
  bool operator==(const TCacheLineAllocator<U>&) const {
    return true;
  }
};

template <typename T>
using TCacheLineVector = std::vector<T, TCacheLineAllocator<T>>;
