// The memory guard sees the limits set on this process, not only the machine's memory.
#include <gtest/gtest.h>

#include <new>

#include "platform/machine_memory.h"
#ifndef _WIN32
#include "tests/support/address_space_limit.h"
#endif

namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1024} * 1024;

// Windows bounds a process's memory by job objects, not by resource limits.
#ifndef _WIN32
TEST(MachineMemory, AddressSpaceLimitBoundsWhatIsAvailable) {
  if (kw::test::kSanitized) GTEST_SKIP() << "sanitizers need their own address space";
  const std::uint64_t unlimited = kw::AvailableMemoryBytes();
  ASSERT_GT(unlimited, 256 * kMiB);
  {
    const kw::test::AddressSpaceLimit limit(256 * kMiB);
    const std::uint64_t limited = kw::AvailableMemoryBytes();
    EXPECT_LE(limited, 256 * kMiB);
    EXPECT_GT(limited, 200 * kMiB);
    EXPECT_THROW(kw::RequireMemory(300.0L * kMiB), std::bad_alloc);
    EXPECT_NO_THROW(kw::RequireMemory(100.0L * kMiB));
  }
  EXPECT_GT(kw::AvailableMemoryBytes(), 256 * kMiB);
}

// Memory reserved and not yet touched is not used as the system counts it: a second piece of
// work that would fit alone is refused until the first gives its memory back.
TEST(MachineMemory, ReservedMemoryCountsUntilGivenBack) {
  if (kw::test::kSanitized) GTEST_SKIP() << "sanitizers need their own address space";
  const kw::test::AddressSpaceLimit limit(256 * kMiB);
  {
    const kw::MemoryReservation first(150.0L * kMiB);
    EXPECT_THROW(kw::RequireMemory(150.0L * kMiB), std::bad_alloc);
    EXPECT_THROW(kw::MemoryReservation(150.0L * kMiB), std::bad_alloc);
    EXPECT_NO_THROW(kw::MemoryReservation(30.0L * kMiB));
  }
  EXPECT_NO_THROW(kw::RequireMemory(150.0L * kMiB));
  EXPECT_NO_THROW(kw::MemoryReservation(150.0L * kMiB));
}
#endif

TEST(MachineMemory, RefusesMoreThanAnyMachineHas) {
  EXPECT_THROW(kw::RequireMemory(1e30L), std::bad_alloc);
  EXPECT_NO_THROW(kw::RequireMemory(0));
}

}  // namespace
