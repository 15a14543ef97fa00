#pragma once

#include <cstddef>
#include <cstdint>

namespace kw::combined {

inline constexpr uint32_t kUnsettledBucket = UINT32_MAX;

// For each value near[t], BucketOf the key that SureFieldKeyNear settles for it, or
// kUnsettledBucket where SureFieldKeyNear does not settle one: the same answers, without a
// branch per value, so that several values are worked out at once: four where the processor
// has AVX2, else two.
void SureBucketsNear(const double* near, std::size_t count, uint32_t* buckets);

#if defined(__SSE2__)
// The same, two values at a time, as every x86-64 processor can.
void SureBucketsNearTwoAtATime(const double* near, std::size_t count, uint32_t* buckets);
#endif

}  // namespace kw::combined
