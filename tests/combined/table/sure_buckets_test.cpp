// The tables settle most rows' buckets many values at a time; each must be the bucket of the
// key that SureFieldKeyNear settles for the value alone, and none where it settles none.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "combined/table/sure_buckets.h"
#include "combined/table/value_buckets.h"
#include "combined/table/value_field.h"

namespace {

using kw::combined::kUnsettledBucket;

uint32_t BucketOfOne(double value) {
  kw::combined::FieldKey key = 0;
  return kw::combined::SureFieldKeyNear(value, key) ? kw::combined::BucketOf(key)
                                                    : kUnsettledBucket;
}

// Values next to where the field or the bucket turns, and a spread over every class.
std::vector<double> Samples() {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0,      -0.0,   -1,   -150, kInf, -kInf, std::nan(""),
                                1e-310, 1e-300, 9e10, 1e11, 1e300};
  std::vector<double> turns = {0.005, 0.015, 1.125, 9.995, 10.0,        10.05, 55.55,
                               99.95, 100.0, 100.5, 150.5, 2.5e6 + 0.5, 9e10,  8.99999999995e10};
  // Keys of 2^w for every bit width a value below 9 × 10^10 gives, and the bucket steps above
  // them: key = 400 × value from 100 on, 40 × value from 10, 4 × value below.
  for (int width = 2; width < 46; ++width) {
    const double key = std::ldexp(1.0, width);
    for (const double unit : {4.0, 40.0, 400.0}) {
      turns.push_back(key / unit);
      turns.push_back(key * (1 + 1.0 / 1024) / unit);
    }
  }
  for (const double turn : turns) {
    values.push_back(turn);
    for (const double off : {1e-15, 1e-13, 2e-5, 1e-4, 2e-4}) {
      values.push_back(turn * (1 + off));
      values.push_back(turn * (1 - off));
    }
    double up = turn, down = turn;
    for (int i = 0; i < 40; ++i) {
      up = std::nextafter(up, kInf);
      down = std::nextafter(down, 0);
      values.push_back(up);
      values.push_back(down);
    }
  }
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> exponent(-4, 11);
  for (int i = 0; i < 100000; ++i) values.push_back(std::pow(10.0, exponent(random)));
  return values;
}

TEST(SureBuckets, AreTheBucketsOfTheKeysSettledOneByOne) {
  const std::vector<double> values = Samples();
  std::vector<uint32_t> buckets(values.size());
  const bool allSettled =
      kw::combined::SureBucketsNear(values.data(), values.size(), buckets.data());
  std::size_t settled = 0;
  for (std::size_t t = 0; t < values.size(); ++t) {
    ASSERT_EQ(buckets[t], BucketOfOne(values[t])) << std::hexfloat << values[t];
    if (buckets[t] != kUnsettledBucket) ++settled;
  }
  // Nearly every value is settled: the cheap way is the one taken.
  EXPECT_GT(settled, values.size() * 9 / 10);
  EXPECT_FALSE(allSettled) << "some of the samples are not settled";
}

// Any count from any start, the last value of an odd count alone; whether all are settled is
// told of the values counted, the last among them too.
TEST(SureBuckets, EveryCountAndStart) {
  const std::vector<double> values = {0.125, 9.995, 47.23, 150.0, 100.5, 5.12, 1e-3, 8.9e10, 12.5};
  for (std::size_t first = 0; first < values.size(); ++first) {
    for (std::size_t count = 0; first + count <= values.size(); ++count) {
      std::vector<uint32_t> buckets(count + 1, 7);
      const bool allSettled =
          kw::combined::SureBucketsNear(values.data() + first, count, buckets.data());
      bool settled = true;
      for (std::size_t t = 0; t < count; ++t) {
        ASSERT_EQ(buckets[t], BucketOfOne(values[first + t])) << first << " + " << t;
        settled = settled && buckets[t] != kUnsettledBucket;
      }
      EXPECT_EQ(allSettled, settled) << first << " + " << count;
      EXPECT_EQ(buckets[count], 7u) << "nothing written past the count";
    }
  }
}

}  // namespace
