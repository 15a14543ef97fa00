#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "combined/table/value_field.h"

namespace kw::combined {

// Buckets of printed values for ordering a table in two steps: a row's bucket grows with its
// field key (so rows of one printed value share a bucket, and buckets in ascending order give
// the keys in ascending order), on a logarithmic scale with 1024 buckets per doubling.
inline constexpr int kBucketFractionBits = 10;
inline constexpr std::size_t kBucketCount = (64 - kBucketFractionBits + 1) << kBucketFractionBits;

inline uint32_t BucketOf(FieldKey key) {
  constexpr FieldKey kDirect = FieldKey{2} << kBucketFractionBits;  // keys below are buckets
  if (key < kDirect) return static_cast<uint32_t>(key);
  const auto width = static_cast<int>(std::bit_width(key));
  const auto fraction = static_cast<uint32_t>(key >> (width - 1 - kBucketFractionBits)) &
                        ((1u << kBucketFractionBits) - 1);
  return (static_cast<uint32_t>(width - kBucketFractionBits) << kBucketFractionBits) | fraction;
}

}  // namespace kw::combined
