#include "combined/table/bucket_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

#include "platform/large_buffer.h"

namespace kw::combined {

namespace {

// Every block holds a row, and at most one block per filler and bucket is part-filled.
std::size_t MostBlocks(long double mostRows, int parts) {
  const long double rows = std::max(mostRows, 0.0L);
  const long double partFilled = std::min(rows, static_cast<long double>(parts) * kBucketCount);
  return static_cast<std::size_t>(rows / BucketBlocks::kBlockRows + partFilled + 1);
}

}  // namespace

BucketBlocks::BucketBlocks(const std::vector<std::size_t>& partMostRows) {
  partFirstBlocks_.push_back(0);
  for (const std::size_t rows : partMostRows) {
    const std::size_t blocks = MostBlocks(static_cast<long double>(rows), 1);
    if (blocks * kBlockRows > UINT32_MAX) throw std::bad_alloc();
    partFirstBlocks_.push_back(partFirstBlocks_.back() + blocks);
  }
  slots_.resize(partFirstBlocks_.back() * kBlockRows);
  blockBuckets_.resize(partFirstBlocks_.back());
}

std::vector<BucketBlocks::Filler> BucketBlocks::Fillers() {
  std::vector<Filler> fillers;
  for (std::size_t p = 0; p + 1 < partFirstBlocks_.size(); ++p) {
    fillers.push_back(Filler(*this, partFirstBlocks_[p], partFirstBlocks_[p + 1]));
  }
  return fillers;
}

long double BucketBlocks::Bytes(long double mostRows, int parts) {
  if (MostBlocks(mostRows, 1) * kBlockRows > UINT32_MAX) return HUGE_VALL;
  const auto blocks = static_cast<long double>(MostBlocks(mostRows, parts)) + parts;
  return blocks * (kBlockRows * sizeof(RowId) + sizeof(uint16_t) + sizeof(uint32_t)) +
         static_cast<long double>(parts) * kBucketCount * sizeof(uint32_t);
}

BucketBlocks::Filler::Filler(BucketBlocks& blocks, std::size_t firstBlock, std::size_t endBlock)
    : blocks_(&blocks),
      firstBlock_(firstBlock),
      slots_(blocks.slots_.data() + firstBlock * kBlockRows),
      blockCount_(static_cast<uint32_t>(endBlock - firstBlock)),
      next_(kBucketCount, 0) {}

uint32_t BucketBlocks::Filler::NewBlock(uint32_t bucket) {
  if (usedBlocks_ == blockCount_) throw std::bad_alloc();
  const uint32_t block = usedBlocks_++;
  if (block % kPreparedBlocks == 0) PrepareAhead(block);
  blocks_->blockBuckets_[firstBlock_ + block] = static_cast<uint16_t>(bucket);
  return block * static_cast<uint32_t>(kBlockRows);
}

// The blocks a filler takes next are made ready for writing a stretch ahead of it, so that
// their pages come in one call each stretch rather than a fault each.
void BucketBlocks::Filler::PrepareAhead(uint32_t block) {
  const uint32_t from = block == 0 ? 0 : block + kPreparedBlocks;
  const uint32_t end = std::min(blockCount_, block + 2 * kPreparedBlocks);
  if (from < end) {
    PrepareForWriting(slots_ + std::size_t{from} * kBlockRows,
                      std::size_t{end - from} * kBlockRows * sizeof(RowId));
  }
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
    if (filler.next_[bucket] % kBlockRows == 0) continue;
    const std::size_t next = filler.firstBlock_ * kBlockRows + filler.next_[bucket];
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
  // Calls visit(block, bucket) for every block that holds rows, in the order they were taken.
  auto forEachBlock = [&](const auto& visit) {
    for (std::size_t p = 0; p < fillers.size(); ++p) {
      const std::size_t end = partFirstBlocks_[p] + fillers[p].usedBlocks_;
      for (std::size_t block = partFirstBlocks_[p]; block < end; ++block) {
        if (blockBuckets_[block] != kNoBucket) visit(block, blockBuckets_[block]);
      }
    }
  };
  std::vector<uint32_t> blockCounts(kBucketCount, 0);
  forEachBlock([&](std::size_t, uint16_t bucket) { ++blockCounts[bucket]; });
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
  forEachBlock([&](std::size_t block, uint16_t bucket) {
    if (block != partFilled[bucket].block) order_[next[bucket]++] = static_cast<uint32_t>(block);
  });
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    if (partFilled[b].block != kNoBlock) order_[next[b]++] = partFilled[b].block;
  }
  decltype(blockBuckets_)().swap(blockBuckets_);  // freed, not only cleared
}

}  // namespace kw::combined
