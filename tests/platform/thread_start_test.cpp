// Where the system starts no thread, a job's parts run on the calling thread instead of the
// process being ended. A process of its own: a thread that ran before would leave a stack
// behind that the next thread reuses without asking for memory.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/parallel_parts.h"
#include "tests/support/address_space_limit.h"

namespace {

// A thread's stack does not fit into one more megabyte of address space.
TEST(RunInParts, PartsRunHereWhenNoThreadStarts) {
  if (kw::test::kSanitized) GTEST_SKIP() << "sanitizers need their own address space";
  std::vector<std::thread::id> runners(4);
  {
    const kw::test::AddressSpaceLimit limit(std::uint64_t{1024} * 1024);
    kw::RunInParts(
        4, [&](int part) { runners[static_cast<std::size_t>(part)] = std::this_thread::get_id(); });
  }
  for (const std::thread::id& runner : runners) EXPECT_EQ(runner, std::this_thread::get_id());
}

}  // namespace
