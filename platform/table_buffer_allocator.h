#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <utility>

#include "platform/large_buffer.h"

namespace kw {

// The allocator of a table's big buffers. Their memory comes from AllocateBuffer, mapped on its
// own and handed straight back when freed, which the window's close at any point of a big
// table relies on.
// New elements of trivial types are left unset when a vector is sized: a buffer of rows that is
// written whole right after costs no pass of zeroes first, a pass that could not be cancelled
// halfway.
template <typename T>
class TableBufferAllocator {
 public:
  using value_type = T;

  TableBufferAllocator() = default;
  template <typename U>
  TableBufferAllocator(const TableBufferAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
      throw std::bad_array_new_length();
    return static_cast<T*>(AllocateBuffer(count * sizeof(T)));
  }
  void deallocate(T* buffer, std::size_t count) noexcept { FreeBuffer(buffer, count * sizeof(T)); }

  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }

  template <typename U>
  bool operator==(const TableBufferAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace kw
