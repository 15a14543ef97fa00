#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "combined/table/value_buckets.h"
#include "platform/table_buffer_allocator.h"

namespace kw::combined {

// A table's row ids grouped by bucket in one pass over the rows: each part of the building
// fills blocks of its own for every bucket, taken from the store in runs of blocks that are the
// part's alone, so no row's bucket is kept in between. Once every part is done, the rows of each
// bucket's part-filled blocks are gathered into as few blocks as they fill, and the blocks are
// moved in place into bucket order, range by range side by side: a bucket's rows then lie in
// one stretch in each range, and no list of blocks is kept beside them.
class BucketBlocks {
 public:
  using RowId = uint32_t;
  static constexpr std::size_t kBlockRows = 64;

  BucketBlocks() = default;
  // Room for the parts' rows, up to partMostRows[p] of part p; the store must number its slots
  // in 32 bits.
  explicit BucketBlocks(const std::vector<std::size_t>& partMostRows);

  // The bytes the store of up to `mostRows` rows placed by `parts` fillers takes at most.
  static long double Bytes(long double mostRows, int parts);

  // How many parts fill a table of up to `mostRows` rows: only as many as leave each part enough
  // rows to fill its buckets' blocks, since every part leaves a part-filled block in each of
  // them.
  static int PartsFor(std::size_t mostRows);

  // One part's way in: its rows are put from one thread.
  class Filler {
   public:
    void Put(uint32_t bucket, RowId id) { PutInto(slots_, next_.data(), bucket, id); }
    // Puts the ids first, first + step, ... into buckets[0], buckets[1], ..., `count` of
    // them: Put in a loop of its own, which keeps the store and the next slots at hand.
    void PutEach(const uint32_t* buckets, std::size_t count, RowId first, RowId step);

   private:
    friend class BucketBlocks;
    explicit Filler(BucketBlocks& blocks);
    uint32_t NewBlock(uint32_t bucket);
    // Put, given the store and the next slots, which a loop of puts keeps at hand.
    [[gnu::always_inline]] void PutInto(RowId* store, uint32_t* next, uint32_t bucket, RowId id) {
      uint32_t at = next[bucket];
      if (at % kBlockRows == 0) [[unlikely]] {
        at = NewBlock(bucket);
      }
      store[at] = id;
      next[bucket] = at + 1;
    }

    BucketBlocks* blocks_;
    RowId* slots_;  // the store's, from its first block
    std::size_t nextBlock_ = 0;
    std::size_t runEnd_ = 0;  // the end of the run of blocks being filled
    // By bucket: the slot in the store after its last row, 0 before any. Four bytes, so that
    // they stay in a nearer cache.
    std::vector<uint32_t> next_;
  };
  // The fillers of the parts, in order.
  std::vector<Filler> Fillers();

  // Puts the buckets' blocks in order once every filler is done with its rows; the fillers are
  // let go on the way.
  void Finish(std::vector<Filler> fillers);

  std::size_t RowCount() const { return starts_.empty() ? 0 : starts_.back(); }
  // Where each bucket's rows start in the order of buckets, and where the rows end.
  const std::vector<uint32_t>& BucketStarts() const { return starts_; }

  // Calls visit(id) with every row id of the bucket in its order; the id may be changed.
  template <typename Visit>
  void ForEachRow(std::size_t bucket, Visit&& visit) {
    std::size_t left = starts_[bucket + 1] - starts_[bucket];
    for (std::size_t range = 0; left != 0; ++range) {
      const Segment segment = SegmentOf(range, bucket, left);
      RowId* const first = slots_.data() + segment.first;
      for (RowId* id = first; id != first + segment.rows; ++id) visit(*id);
      left -= segment.rows;
    }
  }

  RowId At(std::size_t bucket, std::size_t offset) const {
    std::size_t left = starts_[bucket + 1] - starts_[bucket];
    for (std::size_t range = 0;; ++range) {
      const Segment segment = SegmentOf(range, bucket, left);
      if (offset < segment.rows) return slots_[segment.first + offset];
      offset -= segment.rows;
      left -= segment.rows;
    }
  }

 private:
  // The bucket of a block that holds no rows, which sorts after every bucket.
  static constexpr uint16_t kNoBucket = kBucketCount;
  static_assert(kBucketCount < UINT16_MAX, "a block's bucket fits in 16 bits");
  static constexpr uint32_t kNoBlock = UINT32_MAX;
  // The blocks a filler takes from the store at a time, 64 KB: few enough that the runs'
  // unused ends cost nothing, many enough that the parts seldom meet at the store's counter
  // and that asking for a run's pages at once is as quick as asking for more.
  static constexpr std::size_t kRunBlocks = 256;

  struct PartFilled {
    uint32_t block = kNoBlock;
    uint32_t rows = 0;
  };
  PartFilled GatherPartFilled(std::size_t bucket, const std::vector<Filler>& fillers,
                              std::vector<RowId>& rows);
  std::size_t MovePartFilledLast(std::vector<PartFilled>& partFilled, std::size_t blockCount);
  void PlaceBlocks(std::size_t range, std::size_t begin, std::size_t end);

  // The bucket's rows in a range of the store, of the `left` rows it has from there on.
  struct Segment {
    std::size_t first;  // slot
    std::size_t rows;
  };
  Segment SegmentOf(std::size_t range, std::size_t bucket, std::size_t left) const {
    const uint32_t* const first = firstBlock_.data() + range * (kBucketCount + 1) + bucket;
    const std::size_t rows = std::size_t{first[1] - first[0]} * kBlockRows;
    return {std::size_t{first[0]} * kBlockRows, rows < left ? rows : left};
  }

  std::vector<RowId, TableBufferAllocator<RowId>> slots_;
  std::vector<uint16_t, TableBufferAllocator<uint16_t>> blockBuckets_;  // while filled
  std::size_t partCount_ = 0;
  // The blocks handed to the fillers so far, counted by all of them at once.
  alignas(std::atomic_ref<std::size_t>::required_alignment) std::size_t takenBlocks_ = 0;
  // The store in ranges whose blocks are put in order each on its own, side by side: one a
  // part, then one of the part-filled blocks. By range, then by bucket: its first block, and
  // the end of the last bucket's blocks.
  std::vector<uint32_t> firstBlock_;
  std::vector<uint32_t> starts_;
};

}  // namespace kw::combined
