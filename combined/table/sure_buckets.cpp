#include "combined/table/sure_buckets.h"

#include "combined/table/value_buckets.h"
#include "combined/table/value_field.h"

#if defined(__SSE2__)
#include "combined/table/sure_bucket_lanes.h"
#endif

namespace kw::combined {

#if defined(__SSE2__)

void SureBucketsNearTwoAtATime(const double* near, std::size_t count, uint32_t* buckets) {
  SureBucketsInLanes<2>(near, count, buckets);
}

void SureBucketsNear(const double* near, std::size_t count, uint32_t* buckets) {
#if defined(KIRIWAME_WIDE_BUCKETS)
  static const bool fourAtATime = __builtin_cpu_supports("avx2");
  if (fourAtATime) return SureBucketsNearFourAtATime(near, count, buckets);
#endif
  SureBucketsNearTwoAtATime(near, count, buckets);
}

#else

void SureBucketsNear(const double* near, std::size_t count, uint32_t* buckets) {
  for (std::size_t t = 0; t < count; ++t) {
    FieldKey key = 0;
    buckets[t] = SureFieldKeyNear(near[t], key) ? BucketOf(key) : kUnsettledBucket;
  }
}

#endif

}  // namespace kw::combined
