// Buffers of every size hold what is written into them, from the first byte to the last, also
// where their pages were made ready for writing in between, and a refused one is
// std::bad_alloc, which the table's memory fault is made from.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>

#include "platform/large_buffer.h"
#ifndef _WIN32
#include "tests/support/address_space_limit.h"
#endif

namespace {

constexpr std::size_t kMiB = std::size_t{1024} * 1024;

TEST(LargeBuffer, HoldsWhatIsWrittenAtEverySize) {
  for (const std::size_t bytes : {std::size_t{1}, 32 * kMiB - 1, 32 * kMiB, 65 * kMiB + 3}) {
    SCOPED_TRACE(bytes);
    auto* buffer = static_cast<unsigned char*>(kw::AllocateBuffer(bytes));
    // The first half written before its pages are made ready with the rest, from a byte that
    // starts no page, the second half after.
    const std::size_t half = bytes / 2;
    for (std::size_t at = 0; at < half; at += 4096)
      buffer[at] = static_cast<unsigned char>(at >> 12);
    kw::PrepareForWriting(buffer + 3, bytes - 3);
    kw::PrepareForWriting(buffer, 0);
    for (std::size_t at = (half + 4095) / 4096 * 4096; at < bytes; at += 4096)
      buffer[at] = static_cast<unsigned char>(at >> 12);
    buffer[bytes - 1] = 0xA5;
    for (std::size_t at = 0; at < bytes - 1; at += 4096)
      ASSERT_EQ(buffer[at], static_cast<unsigned char>(at >> 12));
    EXPECT_EQ(buffer[bytes - 1], 0xA5);
#ifdef __linux__
    // A big buffer starts on a huge page, or the system could not give it any.
    if (bytes >= 32 * kMiB) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer) % (2 * kMiB), 0u);
    }
#endif
    kw::FreeBuffer(buffer, bytes);
  }
}

#ifndef _WIN32
TEST(LargeBuffer, RefusedMemoryIsBadAllocAndLeavesTheRestUsable) {
  if (kw::test::kSanitized) GTEST_SKIP() << "sanitizers need their own address space";
  const kw::test::AddressSpaceLimit limit(256 * kMiB);
  EXPECT_THROW(kw::AllocateBuffer(512 * kMiB), std::bad_alloc);
  void* buffer = kw::AllocateBuffer(64 * kMiB);
  static_cast<unsigned char*>(buffer)[64 * kMiB - 1] = 1;
  kw::FreeBuffer(buffer, 64 * kMiB);
}
#endif

}  // namespace
