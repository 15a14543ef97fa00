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
  // The blocks with their buckets, and by bucket: each filler's next slot, and what putting
  // the blocks in order keeps: its part-filled block with its rows, its first block in each
  // range (one a part and one more) and each part's counts, and where its rows start.
  const auto ranges = static_cast<long double>(parts) + 1;
  const long double byBucket =
      sizeof(PartFilled) + sizeof(uint8_t) + (parts + ranges + parts + 1) * sizeof(uint32_t);
  return blocks * (kBlockRows * sizeof(RowId) + sizeof(uint16_t)) + kBucketCount * byBucket;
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

void BucketBlocks::Filler::PutEach(const uint32_t* buckets, std::size_t count, RowId first,
                                   RowId step) {
  RowId* const store = slots_;
  uint32_t* const next = next_.data();
  RowId id = first;
  for (const uint32_t* end = buckets + count; buckets != end; ++buckets, id += step) {
    PutInto(store, next, *buckets, id);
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
  const auto parts = static_cast<int>(fillers.size());
  decltype(fillers)().swap(fillers);  // their next slots are no longer needed
  const std::size_t fullEnd = MovePartFilledLast(partFilled, blockCount);
  // Only the rows of the part-filled blocks are needed from here on.
  static_assert(kBlockRows <= UINT8_MAX, "a part-filled block's rows fit in 8 bits");
  std::vector<uint8_t> partRows(kBucketCount);
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    partRows[b] = static_cast<uint8_t>(partFilled[b].rows);
  }
  decltype(partFilled)().swap(partFilled);
  // Each part's range of the full blocks is put in order on a thread of its own, the
  // part-filled blocks after the first.
  const auto rangeCount = static_cast<std::size_t>(parts);
  firstBlock_.assign((rangeCount + 1) * (kBucketCount + 1), 0);
  RunInParts(parts, [&](int part) {
    const auto range = static_cast<std::size_t>(part);
    PlaceBlocks(range, fullEnd * range / rangeCount, fullEnd * (range + 1) / rangeCount);
    if (range == 0) PlaceBlocks(rangeCount, fullEnd, blockCount);
  });
  decltype(blockBuckets_)().swap(blockBuckets_);  // freed, not only cleared
  starts_.assign(kBucketCount + 1, 0);
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    std::size_t fullBlocks = 0;
    for (std::size_t range = 0; range < rangeCount; ++range) {
      const uint32_t* const first = firstBlock_.data() + range * (kBucketCount + 1) + b;
      fullBlocks += first[1] - first[0];
    }
    starts_[b + 1] = starts_[b] + static_cast<uint32_t>(fullBlocks * kBlockRows) + partRows[b];
  }
}

// Swaps every bucket's part-filled block into the store's last blocks, each with a block that
// is not one; gives where they start.
std::size_t BucketBlocks::MovePartFilledLast(std::vector<PartFilled>& partFilled,
                                             std::size_t blockCount) {
  const auto count = static_cast<std::size_t>(
      std::count_if(partFilled.begin(), partFilled.end(),
                    [](const PartFilled& last) { return last.block != kNoBlock; }));
  const std::size_t tail = blockCount - count;
  auto isPartFilled = [&](std::size_t block) {
    const uint16_t bucket = blockBuckets_[block];
    return bucket != kNoBucket && partFilled[bucket].block == block;
  };
  std::size_t free = tail;
  for (PartFilled& last : partFilled) {
    if (last.block == kNoBlock || last.block >= tail) continue;
    while (isPartFilled(free)) ++free;
    std::swap_ranges(slots_.begin() + static_cast<std::ptrdiff_t>(last.block * kBlockRows),
                     slots_.begin() + static_cast<std::ptrdiff_t>((last.block + 1) * kBlockRows),
                     slots_.begin() + static_cast<std::ptrdiff_t>(free * kBlockRows));
    std::swap(blockBuckets_[last.block], blockBuckets_[free]);
    last.block = static_cast<uint32_t>(free++);
  }
  return tail;
}

// Moves every block of begin .. end - 1 to its bucket's place there, the buckets one after
// another and the blocks that hold no rows after them: each bucket's place is filled from its
// front, a block that belongs elsewhere going to where its own bucket's place is filled next,
// so every block moves once at most. The order of a bucket's blocks does not matter, since a
// bucket is put in order when first read.
void BucketBlocks::PlaceBlocks(std::size_t range, std::size_t begin, std::size_t end) {
  uint32_t* const first = firstBlock_.data() + range * (kBucketCount + 1);
  std::vector<uint32_t> next(kBucketCount + 1, 0);  // by bucket: its first block not yet placed
  for (std::size_t block = begin; block < end; ++block) ++next[blockBuckets_[block]];
  first[0] = static_cast<uint32_t>(begin);
  for (std::size_t b = 0; b < kBucketCount; ++b) first[b + 1] = first[b] + next[b];
  std::copy(first, first + kBucketCount + 1, next.begin());
  auto block = [&](std::size_t at) {
    return slots_.begin() + static_cast<std::ptrdiff_t>(at * kBlockRows);
  };
  // The blocks a misplaced block displaces one after another are found from the buckets alone
  // and fetched ahead, a few at a time, so that their reads overlap instead of waiting in turn.
  constexpr std::size_t kAhead = 16;
  std::array<uint32_t, kAhead> chain;
  std::array<RowId, kBlockRows> carried;
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    while (next[b] < first[b + 1]) {
      const std::size_t at = next[b];
      uint16_t bucket = blockBuckets_[at];
      if (bucket == b) {
        ++next[b];
        continue;
      }
      // The block at `at` goes to chain[0], the one there to chain[1], ..., the last one to `at`.
      std::size_t length = 0;
      for (; bucket != b && length < kAhead; ++length) {
        uint32_t& to = next[bucket];
        while (blockBuckets_[to] == bucket) ++to;
        __builtin_prefetch(&*block(to));
        __builtin_prefetch(&*block(to) + kBlockRows / 2);
        chain[length] = to;
        std::swap(bucket, blockBuckets_[to]);
        ++to;
      }
      blockBuckets_[at] = bucket;
      std::copy_n(block(chain[length - 1]), kBlockRows, carried.begin());
      for (std::size_t i = length - 1; i != 0; --i) {
        std::copy_n(block(chain[i - 1]), kBlockRows, block(chain[i]));
      }
      std::copy_n(block(at), kBlockRows, block(chain[0]));
      std::copy_n(carried.begin(), kBlockRows, block(at));
    }
  }
}

}  // namespace kw::combined
