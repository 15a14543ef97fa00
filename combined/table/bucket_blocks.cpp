#include "combined/table/bucket_blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <new>

#include "platform/large_buffer.h"
#include "platform/parallel_parts.h"

namespace kw::combined {

namespace {

// Every block holds a row, and at most one block per filler and bucket is part-filled.
std::size_t MostBlocks(long double mostRows, int parts) {
  const long double rows = std::max(mostRows, 0.0L);
  const long double partFilled = std::min(rows, static_cast<long double>(parts) * kBucketCount);
  return static_cast<std::size_t>(rows / BucketBlocks::kBlockRows + partFilled + 1);
}

// A part of fewer rows than this leaves more part-filled blocks than it fills.
constexpr std::size_t kLeastPartRows = kBucketCount * BucketBlocks::kBlockRows;

}  // namespace

BucketBlocks::BucketBlocks(const std::vector<std::size_t>& partMostRows)
    : partCount_(partMostRows.size()) {
  // A filler's last run of blocks may be left part-used.
  std::size_t blocks = 0;
  for (const std::size_t rows : partMostRows) {
    blocks += MostBlocks(static_cast<long double>(rows), 1) + kRunBlocks;
  }
  if (blocks * kBlockRows > UINT32_MAX) throw std::bad_alloc();
  slots_.resize(blocks * kBlockRows);
  blockBuckets_.resize(blocks);
}

std::vector<BucketBlocks::Filler> BucketBlocks::Fillers() {
  return std::vector<Filler>(partCount_, Filler(*this));
}

long double BucketBlocks::Bytes(long double mostRows, int parts) {
  const long double blocks = static_cast<long double>(MostBlocks(mostRows, parts)) +
                             static_cast<long double>(parts) * (kRunBlocks + 1);
  if (blocks * kBlockRows > UINT32_MAX) return HUGE_VALL;
  // The blocks with their buckets, the fillers' next slots, and what putting the blocks in
  // order keeps by bucket.
  return blocks * (kBlockRows * sizeof(RowId) + sizeof(uint16_t)) +
         static_cast<long double>(parts) * kBucketCount * sizeof(uint32_t) +
         static_cast<long double>(kBucketCount) * (sizeof(PartFilled) + 4 * sizeof(uint32_t));
}

int BucketBlocks::PartsFor(std::size_t mostRows) {
  const int parts = PartCount(mostRows);
  if (ForcedPartCount() != 0) return parts;  // forced so that tests check every split
  return static_cast<int>(
      std::clamp<std::size_t>(mostRows / kLeastPartRows, 1, static_cast<std::size_t>(parts)));
}

BucketBlocks::Filler::Filler(BucketBlocks& blocks)
    : blocks_(&blocks), slots_(blocks.slots_.data()), next_(kBucketCount, 0) {}

uint32_t BucketBlocks::Filler::NewBlock(uint32_t bucket) {
  if (nextBlock_ == runEnd_) {
    const std::size_t blockCount = blocks_->blockBuckets_.size();
    nextBlock_ = std::atomic_ref<std::size_t>(blocks_->takenBlocks_)
                     .fetch_add(kRunBlocks, std::memory_order_relaxed);
    if (nextBlock_ >= blockCount) throw std::bad_alloc();
    runEnd_ = std::min(nextBlock_ + kRunBlocks, blockCount);
    // Its pages come in one call rather than a fault each.
    PrepareForWriting(slots_ + nextBlock_ * kBlockRows,
                      (runEnd_ - nextBlock_) * kBlockRows * sizeof(RowId));
  }
  const std::size_t block = nextBlock_++;
  blocks_->blockBuckets_[block] = static_cast<uint16_t>(bucket);
  return static_cast<uint32_t>(block * kBlockRows);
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
    if (count != 0 && count < kBlockRows) {
      last = {static_cast<uint32_t>(block), static_cast<uint32_t>(count)};
    }
  }
  return last;
}

void BucketBlocks::Finish(std::vector<Filler> fillers) {
  const std::size_t blockCount = std::min(takenBlocks_, blockBuckets_.size());
  for (const Filler& filler : fillers) {
    std::fill(blockBuckets_.begin() + static_cast<std::ptrdiff_t>(filler.nextBlock_),
              blockBuckets_.begin() + static_cast<std::ptrdiff_t>(filler.runEnd_), kNoBucket);
  }
  std::vector<PartFilled> partFilled(kBucketCount);
  std::vector<RowId> gathered;
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    partFilled[b] = GatherPartFilled(b, fillers, gathered);
  }
  decltype(fillers)().swap(fillers);  // their next slots are no longer needed
  PlaceBlocks(partFilled, blockCount);
  decltype(blockBuckets_)().swap(blockBuckets_);  // freed, not only cleared
}

// Moves every block to its bucket's place, the buckets one after another and the blocks that
// hold no rows after them: each bucket's place is filled from its front, a block that belongs
// elsewhere going to where its own bucket's place is filled next, so every block moves once at
// most. The order of a bucket's full blocks does not matter, since a bucket is put in order
// when first read; its part-filled block is then moved last.
void BucketBlocks::PlaceBlocks(std::vector<PartFilled>& partFilled, std::size_t blockCount) {
  std::vector<uint32_t> blocksOf(kBucketCount + 1, 0);
  for (std::size_t block = 0; block < blockCount; ++block) ++blocksOf[blockBuckets_[block]];
  firstBlock_.assign(kBucketCount + 1, 0);
  starts_.assign(kBucketCount + 1, 0);
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    firstBlock_[b + 1] = firstBlock_[b] + blocksOf[b];
    const std::size_t fullBlocks = blocksOf[b] - (partFilled[b].block == kNoBlock ? 0 : 1);
    starts_[b + 1] =
        starts_[b] + static_cast<uint32_t>(fullBlocks * kBlockRows) + partFilled[b].rows;
  }
  auto block = [&](std::size_t at) {
    return slots_.begin() + static_cast<std::ptrdiff_t>(at * kBlockRows);
  };
  auto moved = [&](uint16_t bucket, std::size_t from, std::size_t to) {
    if (bucket != kNoBucket && partFilled[bucket].block == from) {
      partFilled[bucket].block = static_cast<uint32_t>(to);
    }
  };
  // The blocks a misplaced block displaces one after another are found from the buckets alone
  // and fetched ahead, a few at a time, so that their reads overlap instead of waiting in turn.
  constexpr std::size_t kAhead = 16;
  std::array<uint32_t, kAhead> chain;
  std::array<RowId, kBlockRows> carried;
  std::vector<uint32_t> next(firstBlock_);  // by bucket: its first block not yet placed
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    while (next[b] < firstBlock_[b + 1]) {
      const std::size_t at = next[b];
      uint16_t bucket = blockBuckets_[at];
      if (bucket == b) {
        ++next[b];
        continue;
      }
      // The block at `at` goes to chain[0], the one there to chain[1], ..., the last one to `at`.
      std::size_t length = 0;
      for (std::size_t from = at; bucket != b && length < kAhead; ++length) {
        uint32_t& to = next[bucket];
        while (blockBuckets_[to] == bucket) ++to;
        __builtin_prefetch(&*block(to));
        __builtin_prefetch(&*block(to) + kBlockRows / 2);
        moved(bucket, from, to);
        chain[length] = to;
        from = to;
        std::swap(bucket, blockBuckets_[to]);
        ++to;
      }
      moved(bucket, chain[length - 1], at);
      blockBuckets_[at] = bucket;
      std::copy_n(block(chain[length - 1]), kBlockRows, carried.begin());
      for (std::size_t i = length - 1; i != 0; --i) {
        std::copy_n(block(chain[i - 1]), kBlockRows, block(chain[i]));
      }
      std::copy_n(block(at), kBlockRows, block(chain[0]));
      std::copy_n(carried.begin(), kBlockRows, block(at));
    }
  }
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    if (partFilled[b].block != kNoBlock) {
      std::swap_ranges(block(partFilled[b].block), block(partFilled[b].block + 1),
                       block(firstBlock_[b + 1] - 1));
    }
  }
}

}  // namespace kw::combined
