#include "combined/table/sure_buckets.h"

#include <cstring>

#include "combined/table/value_buckets.h"

namespace kw::combined {

namespace {

// Two values at a time, in the compiler's vector types (SSE2 on x86-64, plain code elsewhere):
// every choice below is made by masks, not by a branch per value. A comparison gives a lane of
// all ones where it holds.
using Doubles = double __attribute__((vector_size(16)));
using Masks = int64_t __attribute__((vector_size(16)));
using Words = uint64_t __attribute__((vector_size(16)));

Doubles Both(double value) {
  return Doubles{value, value};
}

// `value` where the mask holds, else 0.
Doubles Where(Masks mask, double value) {
  return reinterpret_cast<Doubles>(mask & reinterpret_cast<Masks>(Both(value)));
}

// Adding 2^52 to a double from 0 up to 2^52 rounds it to a whole number, which then stands in
// the low bits of the sum's pattern.
constexpr double kWholeShift = 0x1p52;

constexpr double kSpread = 0x1p-44;
constexpr double kDirect = 2 << kBucketFractionBits;  // keys below are buckets
constexpr uint64_t kWidthBias = uint64_t{1023 + kBucketFractionBits - 1} << kBucketFractionBits;

// The digits of `value` rounded, halves up.
Doubles Rounded(Doubles value) {
  const Doubles shifted = value + 0.5;
  const Doubles nearest = (shifted + kWholeShift) - kWholeShift;
  return nearest - Where(nearest > shifted, 1.0);
}

// The bucket of a key of at least kDirect.
Words WideBucket(Doubles key) {
  return (reinterpret_cast<Words>(key) >> (52 - kBucketFractionBits)) - kWidthBias;
}

// SureBucketPair for the values that print whole, as nearly every row of a table does; lanes
// below 100 are not sure here.
Words SureWholeBucketPair(Doubles value) {
  const Doubles low = value - value * kSpread;
  const Doubles high = value + value * kSpread;
  const Doubles digits = Rounded(low);
  const Masks sure = (low >= 100) & (value < 9e10) & (high + 0.5 < digits + 1);
  return WideBucket(digits * 400.0) | ~reinterpret_cast<Words>(sure);
}

// As SureFieldKeyNear for two values: the field is sure where the value's whole spread lies on
// one side of 10 and of 100 and its last digits round alike at both ends. The key's bucket
// comes from the key as a double, whose exponent is its bit width and whose leading mantissa
// bits are the bucket's fraction. Lanes that are not sure give kUnsettledBucket.
Words SureBucketPair(Doubles value) {
  const Doubles low = value - value * kSpread;
  const Doubles high = value + value * kSpread;
  const Masks belowHundred = low < 100;
  const Masks belowTen = high < 10;
  // Straddling 10 or 100, the decimals are not sure.
  const Masks straddles = ((low < 10) ^ belowTen) | (belowHundred ^ (high < 100));
  const Doubles scale = 1.0 + Where(belowHundred, 9.0) + Where(belowTen, 90.0);
  // The key of one step of the last digit: 4 × its hundredths.
  const Doubles keyUnit = 400.0 - Where(belowHundred, 360.0) - Where(belowTen, 36.0);
  const Doubles decimals = Where(belowHundred, 1.0) + Where(belowTen, 1.0);
  // Whether the high end's digits are the low end's.
  const Doubles digits = Rounded(low * scale);
  const Masks sure = (value > 0) & (value < 9e10) & ~straddles & (high * scale + 0.5 < digits + 1);
  const Doubles key = digits * keyUnit + decimals;
  const Words keyBits =
      reinterpret_cast<Words>(key + kWholeShift) - reinterpret_cast<Words>(Both(kWholeShift));
  const auto direct = reinterpret_cast<Words>(key < kDirect);
  const Words bucket = (direct & keyBits) | (~direct & WideBucket(key));
  return bucket | ~reinterpret_cast<Words>(sure);
}

}  // namespace

void SureBucketsNear(const double* near, std::size_t count, uint32_t* buckets) {
  std::size_t t = 0;
  for (; t + 2 <= count; t += 2) {
    Doubles pair;
    std::memcpy(&pair, near + t, sizeof pair);
    // A lane that is not sure has every bit set, a bucket only its low ones.
    Words found = SureWholeBucketPair(pair);
    if ((found[0] | found[1]) >> 32 != 0) [[unlikely]]
      found = SureBucketPair(pair);
    buckets[t] = static_cast<uint32_t>(found[0]);
    buckets[t + 1] = static_cast<uint32_t>(found[1]);
  }
  if (t < count) buckets[t] = static_cast<uint32_t>(SureBucketPair(Both(near[t]))[0]);
}

}  // namespace kw::combined
