// Built for processors with AVX2 only; SureBucketsNear calls it where the processor has it.
#include "combined/table/sure_bucket_lanes.h"
#include "combined/table/sure_buckets.h"

namespace kw::combined {

void SureBucketsNearFourAtATime(const double* near, std::size_t count, uint32_t* buckets) {
  SureBucketsInLanes<4>(near, count, buckets);
}

}  // namespace kw::combined
