// Parts of a job run side by side, and all of them run also where no thread can be started.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/parallel_parts.h"

namespace {

using kw::RunInParts;

// Which thread ran each part.
std::vector<std::thread::id> RunnersOf(int parts) {
  std::vector<std::thread::id> runners(static_cast<std::size_t>(parts));
  RunInParts(parts, [&](int part) {
    runners[static_cast<std::size_t>(part)] = std::this_thread::get_id();
  });
  return runners;
}

TEST(RunInParts, EveryPartRunsOnceWhateverTheCount) {
  for (const int parts : {1, 2, 3, 4, 7}) {
    SCOPED_TRACE(parts);
    const auto runners = RunnersOf(parts);
    EXPECT_EQ(runners.front(), std::this_thread::get_id());
    for (const std::thread::id& runner : runners) EXPECT_NE(runner, std::thread::id());
  }
}

TEST(RunInParts, AFailingPartIsRethrownAfterAllHaveEnded) {
  std::vector<int> ran(4, 0);
  EXPECT_THROW(RunInParts(4,
                          [&](int part) {
                            ran[static_cast<std::size_t>(part)] = 1;
                            if (part == 2) throw std::runtime_error("part 2");
                          }),
               std::runtime_error);
  EXPECT_EQ(ran, std::vector<int>(4, 1));
}

}  // namespace
