// Rows put into buckets by several fillers come back bucket by bucket, each row once, whether
// a bucket's rows fill whole blocks or leave a part-filled block in every filler, and a row
// read by its place is the row the bucket lists there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "combined/table/bucket_blocks.h"

namespace {

using kw::combined::BucketBlocks;

TEST(BucketBlocks, EveryRowComesBackInItsBucket) {
  constexpr std::size_t kBlock = BucketBlocks::kBlockRows;
  // Rows per filler for buckets 0 .. 5: none, one, just a block, a block and one, several
  // blocks, part-filled blocks that gather into more than one.
  const std::vector<std::vector<std::size_t>> rowsPerFiller = {
      {0, 1, kBlock, kBlock + 1, 3 * kBlock, kBlock - 1},
      {0, 0, kBlock, 2 * kBlock - 1, 0, kBlock - 1},
      {0, 1, 0, 5, kBlock / 2, kBlock - 1},
  };
  std::vector<std::size_t> partRows;
  for (const auto& rows : rowsPerFiller) {
    std::size_t sum = 0;
    for (const std::size_t count : rows) sum += count;
    partRows.push_back(sum);
  }
  BucketBlocks blocks(partRows);
  std::vector<BucketBlocks::Filler> fillers = blocks.Fillers();
  // Row ids say their bucket and filler; the fillers' rows go in interleaved across buckets.
  std::vector<std::vector<uint32_t>> expected(6);
  for (std::size_t f = 0; f < fillers.size(); ++f) {
    std::vector<std::size_t> left = rowsPerFiller[f];
    for (uint32_t n = 0; std::any_of(left.begin(), left.end(), [](auto l) { return l != 0; });) {
      for (uint32_t b = 0; b < left.size(); ++b) {
        if (left[b] == 0) continue;
        --left[b];
        const uint32_t id = b * 100000 + static_cast<uint32_t>(f) * 10000 + n++;
        fillers[f].Put(b, id);
        expected[b].push_back(id);
      }
    }
  }
  blocks.Finish(fillers);

  std::size_t total = 0;
  for (uint32_t b = 0; b < expected.size(); ++b) {
    SCOPED_TRACE(b);
    const std::size_t start = blocks.BucketStarts()[b];
    ASSERT_EQ(blocks.BucketStarts()[b + 1] - start, expected[b].size());
    std::vector<uint32_t> listed;
    blocks.ForEachRow(b, [&](uint32_t id) { listed.push_back(id); });
    for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(blocks.At(b, i), listed[i]) << i;
    std::sort(listed.begin(), listed.end());
    std::sort(expected[b].begin(), expected[b].end());
    EXPECT_EQ(listed, expected[b]);
    total += listed.size();
  }
  EXPECT_EQ(blocks.RowCount(), total);
}

}  // namespace
