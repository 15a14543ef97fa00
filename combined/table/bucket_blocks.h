#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "combined/table/value_buckets.h"
#include "platform/table_buffer_allocator.h"

namespace kw::combined {

// A table's row ids grouped by bucket in one pass over the rows: each part of the building
// fills blocks of its own for every bucket, taken from a stretch of the store that is the
// part's alone as they fill, so no row's bucket is kept in between. Once every part is done, the
// rows of each bucket's part-filled blocks are gathered into as few blocks as they fill, and each
// bucket's blocks are listed together, its only part-filled block last, so that its n-th row is
// found from that list.
class BucketBlocks {
 public:
  using RowId = uint32_t;
  static constexpr std::size_t kBlockRows = 64;

  BucketBlocks() = default;
  // Room for the parts' rows, up to partMostRows[p] of part p; a part's stretch of the store
  // must number its slots in 32 bits.
  explicit BucketBlocks(const std::vector<std::size_t>& partMostRows);

  // The bytes the store of up to `mostRows` rows placed by `parts` fillers takes at most.
  static long double Bytes(long double mostRows, int parts);

  // One part's way in: its rows are put from one thread.
  class Filler {
   public:
    void Put(uint32_t bucket, RowId id) {
      uint32_t at = next_[bucket];
      if (at % kBlockRows == 0) at = NewBlock(bucket);
      slots_[at] = id;
      next_[bucket] = at + 1;
    }

   private:
    friend class BucketBlocks;
    Filler(BucketBlocks& blocks, std::size_t firstBlock, std::size_t endBlock);
    uint32_t NewBlock(uint32_t bucket);
    // 64 KB of blocks: as quick as more, and little memory touched before it is needed.
    static constexpr uint32_t kPreparedBlocks = 256;
    void PrepareAhead(uint32_t block);

    BucketBlocks* blocks_;
    std::size_t firstBlock_;
    RowId* slots_;  // the stretch's, from its first block
    uint32_t usedBlocks_ = 0;
    uint32_t blockCount_;
    // By bucket: the slot in the stretch after its last row, 0 before any. Four bytes, so
    // that they stay in a nearer cache.
    std::vector<uint32_t> next_;
  };
  // The fillers of the parts, in order.
  std::vector<Filler> Fillers();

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

  struct PartFilled {
    uint32_t block = kNoBlock;
    std::size_t rows = 0;
  };
  PartFilled GatherPartFilled(std::size_t bucket, const std::vector<Filler>& fillers,
                              std::vector<RowId>& rows);

  std::vector<RowId, TableBufferAllocator<RowId>> slots_;
  std::vector<uint16_t, TableBufferAllocator<uint16_t>> blockBuckets_;  // while filled
  std::vector<std::size_t> partFirstBlocks_;  // and the end of the last part's stretch
  std::vector<uint32_t> order_;               // the blocks, bucket by bucket
  std::vector<uint32_t> firstBlock_;          // by bucket: where its blocks start in order_
  std::vector<uint32_t> starts_;
};

}  // namespace kw::combined
