#include "platform/large_buffer.h"

#include <cstdint>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kw {

#ifdef __linux__

namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;  // x86-64's transparent huge page
constexpr std::size_t kLargeBytes = std::size_t{32} << 20;

std::uintptr_t RoundUp(std::uintptr_t bytes) {
  return (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
}

}  // namespace

void* AllocateBuffer(std::size_t bytes) {
  if (bytes < kLargeBytes) return ::operator new(bytes);
  const std::size_t length = RoundUp(bytes);
  // One huge page more than asked, so that the buffer can start on a huge-page boundary
  // whatever the kernel's placement; the ends are given back at once.
  void* mapped = mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto mappedStart = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t mappedEnd = mappedStart + length + kHugePageBytes;
  const std::uintptr_t start = RoundUp(mappedStart);
  const std::uintptr_t end = start + length;
  if (start > mappedStart) munmap(mapped, start - mappedStart);
  // The tail is never empty: the start lies less than a huge page past the mapping's.
  munmap(reinterpret_cast<void*>(end), mappedEnd - end);
  return reinterpret_cast<void*>(start);
}

void PrepareForWriting(void* at, std::size_t bytes) noexcept {
#ifdef MADV_POPULATE_WRITE
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(at);
  const std::uintptr_t start = (first + page - 1) & ~(page - 1);
  const std::uintptr_t end = (first + bytes) & ~(page - 1);
  // Refused before Linux 5.14 or when memory is short; the pages then fault in as written.
  if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
#else
  (void)at;
  (void)bytes;
#endif
}

void FreeBuffer(void* buffer, std::size_t bytes) noexcept {
  if (bytes < kLargeBytes) {
    ::operator delete(buffer);
    return;
  }
  munmap(buffer, RoundUp(bytes));
}

#else

void* AllocateBuffer(std::size_t bytes) {
  return ::operator new(bytes);
}

void PrepareForWriting(void*, std::size_t) noexcept {}

void FreeBuffer(void* buffer, std::size_t) noexcept {
  ::operator delete(buffer);
}

#endif

}  // namespace kw
