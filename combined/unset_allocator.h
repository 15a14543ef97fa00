#pragma once

#include <memory>
#include <utility>

namespace kw::combined {

// An allocator whose vectors leave new elements of trivial types unset when they are sized:
// a buffer of a table's rows that is written whole right after costs no pass of zeroes first,
// a pass that could not be cancelled halfway.
template <typename T>
class UnsetAllocator : public std::allocator<T> {
 public:
  template <typename U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };

  UnsetAllocator() = default;
  template <typename U>
  UnsetAllocator(const UnsetAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

}  // namespace kw::combined
