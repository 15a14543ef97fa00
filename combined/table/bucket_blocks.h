#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "combined/table/value_buckets.h"
#include "platform/table_buffer_allocator.h"

namespace kw::combined {

// A table's row ids grouped by bucket in one pass over the rows: each part of the building
// fills blocks of its own for every bucket, taken from one shared store as they fill, so no
// row's bucket is kept in between. Once every part is done, the rows of each bucket's
// part-filled blocks are gathered into as few blocks as they fill, and each bucket's blocks
// are listed together, its only part-filled block last, so that its n-th row is found from
// that list.
class BucketBlocks {
 public:
  using RowId = uint32_t;
  static constexpr std::size_t kBlockRows = 64;

  BucketBlocks() = default;
  // Room for up to `mostRows` rows placed by `parts` fillers.
  BucketBlocks(std::size_t mostRows, int parts);

  // The bytes the store of up to `mostRows` rows placed by `parts` fillers takes at most.
  static long double Bytes(long double mostRows, int parts);

  // One part's way in: rows are put from one thread.
  class Filler {
   public:
    explicit Filler(BucketBlocks& blocks) : blocks_(&blocks), next_(kBucketCount, 0) {}

    void Put(uint32_t bucket, RowId id) {
      std::size_t at = next_[bucket];
      if (at % kBlockRows == 0) at = blocks_->NewBlock(bucket);
      blocks_->slots_[at] = id;
      next_[bucket] = at + 1;
    }

   private:
    friend class BucketBlocks;
    BucketBlocks* blocks_;
    std::vector<std::size_t> next_;  // by bucket: the slot after its last row, 0 before any
  };

  // Lists the buckets' blocks once every filler is done with its rows.
  void Finish(const std::vector<Filler>& fillers);

  std::size_t RowCount() const { return starts_.empty() ? 0 : starts_.back(); }
  // Where each bucket's rows start in the order of buckets, and where the rows end.
  const std::vector<uint32_t>& BucketStarts() const { return starts_; }

  // Calls visit(id) with every row id of the bucket in its order; the id may be changed.
  template <typename Visit>
  void ForEachRow(std::size_t bucket, Visit&& visit) {
    std::size_t left = starts_[bucket + 1] - starts_[bucket];
    for (std::size_t k = firstBlock_[bucket]; left != 0; ++k) {
      RowId* const block = slots_.data() + std::size_t{order_[k]} * kBlockRows;
      const std::size_t count = left < kBlockRows ? left : kBlockRows;
      for (std::size_t i = 0; i < count; ++i) visit(block[i]);
      left -= count;
    }
  }

  RowId At(std::size_t bucket, std::size_t offset) const {
    const std::size_t block = order_[firstBlock_[bucket] + offset / kBlockRows];
    return slots_[block * kBlockRows + offset % kBlockRows];
  }

 private:
  static constexpr uint16_t kNoBucket = UINT16_MAX;
  static_assert(kBucketCount < kNoBucket, "a block's bucket fits in 16 bits");

  static constexpr uint32_t kNoBlock = UINT32_MAX;

  std::size_t NewBlock(uint32_t bucket);
  struct PartFilled {
    uint32_t block = kNoBlock;
    std::size_t rows = 0;
  };
  PartFilled GatherPartFilled(std::size_t bucket, const std::vector<Filler>& fillers,
                              std::vector<RowId>& rows);

  std::vector<RowId, TableBufferAllocator<RowId>> slots_;
  std::vector<uint16_t, TableBufferAllocator<uint16_t>> blockBuckets_;  // while filled
  std::size_t usedBlocks_ = 0;  // taken through an atomic_ref by the fillers
  std::vector<uint32_t> order_;       // the blocks, bucket by bucket
  std::vector<uint32_t> firstBlock_;  // by bucket: where its blocks start in order_
  std::vector<uint32_t> starts_;
};

}  // namespace kw::combined
