#pragma once

#include <cstddef>
#include <cstdint>

namespace kw::combined {

inline constexpr uint32_t kUnsettledBucket = UINT32_MAX;

// For each value near[t], BucketOf the key that SureFieldKeyNear settles for it, or
// kUnsettledBucket where SureFieldKeyNear does not settle one: the same answers, without a
// branch per value, so that several values are worked out at once. Gives whether every value
// is settled.
bool SureBucketsNear(const double* near, std::size_t count, uint32_t* buckets);

}  // namespace kw::combined
