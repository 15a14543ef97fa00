#pragma once

// How SureBucketsNear settles values several at a time, written once for any width:
// sure_buckets.cpp builds it two values wide, as every x86-64 runs it, and
// sure_buckets_wide.cpp four wide for processors with AVX2. All of it has internal linkage, so
// that each file keeps the instructions it was built with.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "combined/table/value_buckets.h"

namespace kw::combined {
namespace {

// The values worked out at once, and their bit patterns. A comparison gives a lane of all ones
// where it holds; every choice below is made by such masks, not by a branch per value.
template <std::size_t Width>
struct Lanes;
template <>
struct Lanes<2> {
  typedef double Values __attribute__((vector_size(16)));
  typedef uint64_t Bits __attribute__((vector_size(16)));
};
template <>
struct Lanes<4> {
  typedef double Values __attribute__((vector_size(32)));
  typedef uint64_t Bits __attribute__((vector_size(32)));
};

// The same bits as another type of the same size.
template <typename To, typename From>
To As(From from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

constexpr double kSpread = 0x1p-44;
// Adding 2^52 to a double from 0 up to 2^52 rounds it to a whole number, which then stands in
// the low bits of the sum's pattern.
constexpr double kWholeShift = 0x1p52;
constexpr double kDirect = 2 << kBucketFractionBits;  // keys below are buckets
constexpr auto kWidthBias = uint64_t{1023 + kBucketFractionBits - 1} << kBucketFractionBits;

// The whole number that `value` (from 0 up to 2^51) rounds to, halves up.
template <typename Values, typename Bits>
Values Rounded(Values value) {
  const Values shifted = value + 0.5;
  const Values nearest = (shifted + kWholeShift) - kWholeShift;
  const Values one = Values{} + 1.0;
  return nearest - As<Values>(As<Bits>(nearest > shifted) & As<Bits>(one));
}

// The buckets SureFieldKeyNear settles for the values among those printed with `Decimals`,
// with every bit set in a lane it does not settle there: the field is sure where the value's
// whole spread lies in the class (from 100, from 10 below 100, or below 10) and its last
// digits round alike at both ends. Written so that a value that is not a number is not sure.
template <int Decimals, std::size_t Width>
typename Lanes<Width>::Bits SureBucketsOfClass(typename Lanes<Width>::Values value) {
  using Values = typename Lanes<Width>::Values;
  using Bits = typename Lanes<Width>::Bits;
  constexpr double kScale = Decimals == 0 ? 1 : Decimals == 1 ? 10 : 100;
  constexpr double kKeyUnit = 400 / kScale;  // 4 × the hundredths of a step of the last digit
  const Values low = value - value * kSpread;
  const Values high = value + value * kSpread;
  Bits outside;
  if constexpr (Decimals == 0) {
    outside = ~As<Bits>(low >= 100.0) | ~As<Bits>(value < 9e10);
  } else if constexpr (Decimals == 1) {
    outside = ~As<Bits>(low >= 10.0) | ~As<Bits>(high < 100.0);
  } else {
    outside = ~As<Bits>(value > 0.0) | ~As<Bits>(high < 10.0);
  }
  const Values digits = Rounded<Values, Bits>(low * kScale);
  const Values highEnd = high * kScale + 0.5;
  const Bits unsure = outside | ~As<Bits>(highEnd < digits + 1.0);
  const Values key = digits * kKeyUnit + static_cast<double>(Decimals);
  // From kDirect on, the key's exponent is its bit width and its leading mantissa bits are the
  // bucket's fraction.
  Bits bucket = (As<Bits>(key) >> (52 - kBucketFractionBits)) - kWidthBias;
  if constexpr (Decimals == 2) {
    const Bits keyBits = As<Bits>(key + kWholeShift) - As<Bits>(Values{} + kWholeShift);
    const Bits direct = As<Bits>(key < kDirect);
    bucket = (direct & keyBits) | (~direct & bucket);
  }
  return bucket | unsure;
}

// Whether a lane is left unsettled: a bucket has its top bit clear.
template <std::size_t Width>
bool AnyUnsettled(typename Lanes<Width>::Bits buckets) {
  if constexpr (Width == 2) {
    return _mm_movemask_pd(As<__m128d>(buckets)) != 0;
  } else {
    return _mm256_movemask_pd(As<__m256d>(buckets)) != 0;
  }
}

// A lane settles in one class at most, every bit set in the others, so the classes' answers
// are joined by AND: the whole numbers first, which nearly every row of a table prints.
template <std::size_t Width>
typename Lanes<Width>::Bits SureBucketLanes(typename Lanes<Width>::Values value) {
  auto found = SureBucketsOfClass<0, Width>(value);
  if (AnyUnsettled<Width>(found)) [[unlikely]] {
    found &= SureBucketsOfClass<1, Width>(value);
    if (AnyUnsettled<Width>(found)) found &= SureBucketsOfClass<2, Width>(value);
  }
  return found;
}

// The low halves of the lanes, side by side.
template <std::size_t Width>
void StoreBuckets(typename Lanes<Width>::Bits buckets, uint32_t* at) {
  if constexpr (Width == 2) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at),
                     _mm_shuffle_epi32(As<__m128i>(buckets), _MM_SHUFFLE(2, 0, 2, 0)));
  } else {
    const __m256i lows = _mm256_permutevar8x32_epi32(As<__m256i>(buckets),
                                                     _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm256_castsi256_si128(lows));
  }
}

// SureBucketsNear, `Width` values at a time; the last few are worked out beside copies of the
// last, so that they take no other way than it.
template <std::size_t Width>
void SureBucketsInLanes(const double* near, std::size_t count, uint32_t* buckets) {
  typename Lanes<Width>::Values values;
  std::size_t t = 0;
  for (; t + Width <= count; t += Width) {
    std::memcpy(&values, near + t, sizeof values);
    StoreBuckets<Width>(SureBucketLanes<Width>(values), buckets + t);
  }
  if (t == count) return;
  values = typename Lanes<Width>::Values{} + near[count - 1];
  std::memcpy(&values, near + t, (count - t) * sizeof(double));
  uint32_t last[Width];
  StoreBuckets<Width>(SureBucketLanes<Width>(values), last);
  std::memcpy(buckets + t, last, (count - t) * sizeof(uint32_t));
}

}  // namespace

// Built for processors with AVX2 only.
void SureBucketsNearFourAtATime(const double* near, std::size_t count, uint32_t* buckets);

}  // namespace kw::combined
