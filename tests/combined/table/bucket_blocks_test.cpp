// Rows put into buckets by several fillers come back bucket by bucket, each row once, whether
// a bucket's rows fill whole blocks or leave a part-filled block in every filler, however the
// fillers' blocks interleave in the store, and a row read by its place is the row the bucket
// lists there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "combined/table/bucket_blocks.h"
#include "platform/parallel_parts.h"

namespace {

using kw::combined::BucketBlocks;
constexpr std::size_t kBlock = BucketBlocks::kBlockRows;

// Finishes the blocks and checks that bucket b holds exactly expected[b], read either way.
void ExpectBuckets(BucketBlocks& blocks, std::vector<BucketBlocks::Filler> fillers,
                   std::vector<std::vector<uint32_t>> expected) {
  blocks.Finish(std::move(fillers));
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

TEST(BucketBlocks, EveryRowComesBackInItsBucket) {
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
  ExpectBuckets(blocks, std::move(fillers), std::move(expected));
}

// Fillers that take turns, each through many runs of blocks, over buckets of very different
// sizes in random order: the blocks lie scattered through the store and are moved far, most
// of them displacing others in long chains, in as many ranges side by side as there are
// fillers.
class ScatteredBlocks : public testing::TestWithParam<std::size_t> {};

TEST_P(ScatteredBlocks, ComeBackWholeInTheirBuckets) {
  const std::size_t fillerCount = GetParam();
  const std::size_t rowsPerFiller = 180000 / fillerCount;
  constexpr uint32_t kBuckets = 700;
  BucketBlocks blocks(std::vector<std::size_t>(fillerCount, rowsPerFiller));
  std::vector<BucketBlocks::Filler> fillers = blocks.Fillers();
  std::mt19937 random(11);
  // Squared, so that low buckets get hundreds of blocks and high ones a few rows.
  std::uniform_real_distribution<double> spread(0, 1);
  std::vector<std::vector<uint32_t>> expected(kBuckets);
  uint32_t id = 0;
  for (std::size_t n = 0; n < rowsPerFiller; ++n) {
    for (BucketBlocks::Filler& filler : fillers) {
      const double at = spread(random);
      const auto bucket = static_cast<uint32_t>(at * at * kBuckets);
      filler.Put(bucket, id);
      expected[bucket].push_back(id++);
    }
  }
  ExpectBuckets(blocks, std::move(fillers), std::move(expected));
}

INSTANTIATE_TEST_SUITE_P(Fillers, ScatteredBlocks, testing::Values(1, 3, 5));

// Every part leaves a part-filled block in each bucket it reaches, so a table is split only
// where its parts still fill their blocks: the three-resistor table of 121 values (2.4 million
// rows) is one part, the four-resistor one (310 million) as many as the machine gives.
TEST(BucketBlocks, OnlyLargeTablesAreSplit) {
  if (kw::ForcedPartCount() != 0) GTEST_SKIP() << "KIRIWAME_PARTS forces every split";
  for (const std::size_t rows : {std::size_t{0}, std::size_t{200000}, std::size_t{2391444}}) {
    EXPECT_EQ(BucketBlocks::PartsFor(rows), 1) << rows;
  }
  EXPECT_EQ(BucketBlocks::PartsFor(309618188), kw::PartCount(309618188));
}

}  // namespace
