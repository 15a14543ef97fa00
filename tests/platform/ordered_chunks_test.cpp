#include "platform/ordered_chunks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using kw::ForEachChunkInOrder;

// Each chunk is its own number: taken in order, they count up whatever thread made them.
std::string Numbers(std::size_t count, int makers) {
  std::string taken;
  ForEachChunkInOrder(
      count, makers,
      [](std::size_t chunk, std::string& buffer) {
        buffer = std::to_string(chunk) + ",";
        return buffer.size();
      },
      [&](std::string_view text) { taken += text; });
  return taken;
}

TEST(ForEachChunkInOrder, TakesEveryChunkInOrderWithAnyNumberOfMakers) {
  std::string expected;
  for (std::size_t chunk = 0; chunk < 2000; ++chunk) expected += std::to_string(chunk) + ",";
  for (const int makers : {0, 1, 3}) EXPECT_EQ(Numbers(2000, makers), expected) << makers;
  EXPECT_EQ(Numbers(0, 3), "");
}

// A failure on either side ends the work at once (no thread is left waiting) and reaches the
// caller.
TEST(ForEachChunkInOrder, FailureOfMakeOrTakeReachesTheCaller) {
  for (const int makers : {0, 1, 3}) {
    std::size_t taken = 0;
    EXPECT_THROW(ForEachChunkInOrder(
                     1000, makers,
                     [](std::size_t chunk, std::string&) -> std::size_t {
                       if (chunk == 500) throw std::runtime_error("make");
                       return 0;
                     },
                     [&](std::string_view) { ++taken; }),
                 std::runtime_error);
    EXPECT_LE(taken, 500u);
    EXPECT_THROW(ForEachChunkInOrder(
                     1000, makers, [](std::size_t, std::string&) { return std::size_t{0}; },
                     [](std::string_view) { throw std::runtime_error("take"); }),
                 std::runtime_error);
  }
}

}  // namespace
