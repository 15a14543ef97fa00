#include "combined/table/bucket_blocks.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace kw::combined {

namespace {

// Every block holds a row, and at most one block per filler and bucket is part-filled.
std::size_t MostBlocks(long double mostRows, int parts) {
  const long double rows = std::max(mostRows, 0.0L);
  const long double partFilled = std::min(rows, static_cast<long double>(parts) * kBucketCount);
  return static_cast<std::size_t>(rows / BucketBlocks::kBlockRows + partFilled + 1);
}

}  // namespace

BucketBlocks::BucketBlocks(std::size_t mostRows, int parts) {
  const std::size_t blocks = MostBlocks(static_cast<long double>(mostRows), parts);
  slots_.resize(blocks * kBlockRows);
  blockBuckets_.resize(blocks);
}

long double BucketBlocks::Bytes(long double mostRows, int parts) {
  const auto blocks = static_cast<long double>(MostBlocks(mostRows, parts));
  return blocks * (kBlockRows * sizeof(RowId) + sizeof(uint16_t) + sizeof(uint32_t)) +
         static_cast<long double>(parts) * kBucketCount * sizeof(std::size_t);
}

std::size_t BucketBlocks::NewBlock(uint32_t bucket) {
  const std::size_t block = std::atomic_ref(usedBlocks_).fetch_add(1, std::memory_order_relaxed);
  if (block >= blockBuckets_.size()) throw std::bad_alloc();
  blockBuckets_[block] = static_cast<uint16_t>(bucket);
  return block * kBlockRows;
}

// The rows of the bucket's part-filled blocks, one per filler at most, moved to the front of
// those blocks; the blocks left empty belong to no bucket any more. Gives the block then
// part-filled, if one is.
BucketBlocks::PartFilled BucketBlocks::GatherPartFilled(std::size_t bucket,
                                                        const std::vector<Filler>& fillers,
                                                        std::vector<RowId>& rows) {
  std::vector<std::size_t> blocks;
  rows.clear();
  for (const Filler& filler : fillers) {
    const std::size_t next = filler.next_[bucket];
    if (next % kBlockRows == 0) continue;
    const std::size_t first = next - next % kBlockRows;
    blocks.push_back(first / kBlockRows);
    rows.insert(rows.end(), slots_.begin() + static_cast<std::ptrdiff_t>(first),
                slots_.begin() + static_cast<std::ptrdiff_t>(next));
  }
  PartFilled last;
  std::size_t placed = 0;
  for (const std::size_t block : blocks) {
    const std::size_t count = std::min(kBlockRows, rows.size() - placed);
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(placed), count,
                slots_.begin() + static_cast<std::ptrdiff_t>(block * kBlockRows));
    placed += count;
    if (count == 0) blockBuckets_[block] = kNoBucket;
    if (count != 0 && count < kBlockRows) last = {static_cast<uint32_t>(block), count};
  }
  return last;
}

void BucketBlocks::Finish(const std::vector<Filler>& fillers) {
  std::vector<PartFilled> partFilled(kBucketCount);
  std::vector<RowId> gathered;
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    partFilled[b] = GatherPartFilled(b, fillers, gathered);
  }
  std::vector<uint32_t> blockCounts(kBucketCount, 0);
  for (std::size_t block = 0; block < usedBlocks_; ++block) {
    if (blockBuckets_[block] != kNoBucket) ++blockCounts[blockBuckets_[block]];
  }
  // Each bucket's full blocks in the order they were taken, then its part-filled one.
  firstBlock_.assign(kBucketCount + 1, 0);
  starts_.assign(kBucketCount + 1, 0);
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    firstBlock_[b + 1] = firstBlock_[b] + blockCounts[b];
    const std::size_t fullBlocks = blockCounts[b] - (partFilled[b].block == kNoBlock ? 0 : 1);
    starts_[b + 1] =
        starts_[b] + static_cast<uint32_t>(fullBlocks * kBlockRows + partFilled[b].rows);
  }
  order_.resize(firstBlock_[kBucketCount]);
  std::vector<uint32_t> next(firstBlock_.begin(), firstBlock_.end() - 1);
  for (std::size_t block = 0; block < usedBlocks_; ++block) {
    const uint16_t b = blockBuckets_[block];
    if (b != kNoBucket && block != partFilled[b].block) {
      order_[next[b]++] = static_cast<uint32_t>(block);
    }
  }
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    if (partFilled[b].block != kNoBlock) order_[next[b]++] = partFilled[b].block;
  }
  decltype(blockBuckets_)().swap(blockBuckets_);  // freed, not only cleared
}

}  // namespace kw::combined
