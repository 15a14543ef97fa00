#include "combined/table/sure_buckets.h"

#include "combined/table/value_buckets.h"
#include "combined/table/value_field.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kw::combined {

#if defined(__SSE2__)

namespace {

// Two values at a time: every choice below is made by masks, not by a branch per value. A
// comparison gives a lane of all ones where it holds.
using Pair = __m128d;
using PairBits = __m128i;

Pair Both(double value) {
  return _mm_set1_pd(value);
}

// `value` where the mask holds, else 0.
Pair Where(Pair mask, double value) {
  return _mm_and_pd(mask, Both(value));
}

constexpr double kSpread = 0x1p-44;
// Adding 2^52 to a double from 0 up to 2^52 rounds it to a whole number, which then stands in
// the low bits of the sum's pattern.
constexpr double kWholeShift = 0x1p52;
constexpr double kDirect = 2 << kBucketFractionBits;  // keys below are buckets
constexpr auto kWidthBias = int64_t{1023 + kBucketFractionBits - 1} << kBucketFractionBits;

// The whole number that `value` (from 0 up to 2^51) rounds to, halves up.
Pair Rounded(Pair value) {
  const Pair shifted = _mm_add_pd(value, Both(0.5));
  const Pair nearest = _mm_sub_pd(_mm_add_pd(shifted, Both(kWholeShift)), Both(kWholeShift));
  return _mm_sub_pd(nearest, Where(_mm_cmpgt_pd(nearest, shifted), 1.0));
}

// The bucket of a key of at least kDirect, from the key as a double: its exponent is the key's
// bit width and its leading mantissa bits are the bucket's fraction.
PairBits WideBucket(Pair key) {
  return _mm_sub_epi64(_mm_srli_epi64(_mm_castpd_si128(key), 52 - kBucketFractionBits),
                       _mm_set1_epi64x(kWidthBias));
}

// The buckets SureFieldKeyNear settles for two values among those printed with `Decimals`,
// with every bit set in a lane it does not settle there: the field is sure where the value's
// whole spread lies in the class (from 100, from 10 below 100, or below 10) and its last
// digits round alike at both ends. Written so that a value that is not a number is not sure.
template <int Decimals>
PairBits SureBucketsOfClass(Pair value) {
  constexpr double kScale = Decimals == 0 ? 1 : Decimals == 1 ? 10 : 100;
  constexpr double kKeyUnit = 400 / kScale;  // 4 × the hundredths of a step of the last digit
  const Pair low = _mm_sub_pd(value, _mm_mul_pd(value, Both(kSpread)));
  const Pair high = _mm_add_pd(value, _mm_mul_pd(value, Both(kSpread)));
  Pair outside;
  if constexpr (Decimals == 0) {
    outside = _mm_or_pd(_mm_cmpnge_pd(low, Both(100)), _mm_cmpnlt_pd(value, Both(9e10)));
  } else if constexpr (Decimals == 1) {
    outside = _mm_or_pd(_mm_cmpnge_pd(low, Both(10)), _mm_cmpnlt_pd(high, Both(100)));
  } else {
    outside = _mm_or_pd(_mm_cmpngt_pd(value, Both(0)), _mm_cmpnlt_pd(high, Both(10)));
  }
  const Pair digits = Rounded(_mm_mul_pd(low, Both(kScale)));
  const Pair highEnd = _mm_add_pd(_mm_mul_pd(high, Both(kScale)), Both(0.5));
  const Pair unsure = _mm_or_pd(outside, _mm_cmpnlt_pd(highEnd, _mm_add_pd(digits, Both(1))));
  const Pair key = _mm_add_pd(_mm_mul_pd(digits, Both(kKeyUnit)), Both(Decimals));
  PairBits bucket = WideBucket(key);
  if constexpr (Decimals == 2) {
    const PairBits keyBits = _mm_sub_epi64(_mm_castpd_si128(_mm_add_pd(key, Both(kWholeShift))),
                                           _mm_castpd_si128(Both(kWholeShift)));
    const PairBits direct = _mm_castpd_si128(_mm_cmplt_pd(key, Both(kDirect)));
    bucket = _mm_or_si128(_mm_and_si128(direct, keyBits), _mm_andnot_si128(direct, bucket));
  }
  return _mm_or_si128(bucket, _mm_castpd_si128(unsure));
}

// Whether a lane is left unsettled: a bucket has its top bit clear.
bool AnyUnsettled(PairBits buckets) {
  return _mm_movemask_pd(_mm_castsi128_pd(buckets)) != 0;
}

// A lane settles in one class at most, every bit set in the others, so the classes' answers
// are joined by AND: the whole numbers first, which nearly every row of a table prints.
PairBits SureBucketPair(Pair value) {
  PairBits found = SureBucketsOfClass<0>(value);
  if (AnyUnsettled(found)) [[unlikely]] {
    found = _mm_and_si128(found, SureBucketsOfClass<1>(value));
    if (AnyUnsettled(found)) found = _mm_and_si128(found, SureBucketsOfClass<2>(value));
  }
  return found;
}

// The low halves of the two lanes, side by side.
void StoreBuckets(PairBits buckets, uint32_t* at) {
  _mm_storel_epi64(reinterpret_cast<__m128i*>(at),
                   _mm_shuffle_epi32(buckets, _MM_SHUFFLE(2, 0, 2, 0)));
}

}  // namespace

bool SureBucketsNear(const double* near, std::size_t count, uint32_t* buckets) {
  PairBits unsettled = _mm_setzero_si128();
  std::size_t t = 0;
  for (; t + 2 <= count; t += 2) {
    const PairBits found = SureBucketPair(_mm_loadu_pd(near + t));
    unsettled = _mm_or_si128(unsettled, found);
    StoreBuckets(found, buckets + t);
  }
  if (t < count) {
    const PairBits found = SureBucketPair(Both(near[t]));
    unsettled = _mm_or_si128(unsettled, found);
    buckets[t] = static_cast<uint32_t>(_mm_cvtsi128_si32(found));
  }
  return !AnyUnsettled(unsettled);
}

#else

bool SureBucketsNear(const double* near, std::size_t count, uint32_t* buckets) {
  bool settled = true;
  for (std::size_t t = 0; t < count; ++t) {
    FieldKey key = 0;
    const bool sure = SureFieldKeyNear(near[t], key);
    buckets[t] = sure ? BucketOf(key) : kUnsettledBucket;
    settled = settled && sure;
  }
  return settled;
}

#endif

}  // namespace kw::combined
