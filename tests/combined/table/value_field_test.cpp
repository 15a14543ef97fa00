// The value field and the range numbers are written without the general formatter; they must
// give its texts exactly, and the field keys must order as the field texts do.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "combined/table/value_field.h"
#include "platform/compare_text.h"
#include "platform/format.h"

namespace {

using kw::combined::AppendFixed;
using kw::combined::AppendValueField;
using kw::combined::FieldKeyOf;

std::string Field(double value) {
  std::string field;
  AppendValueField(field, FieldKeyOf(value));
  return field;
}

// The field as the row's format writes it: "%*.*f%s" with the width, decimals and spaces of
// the value's class.
std::string FormattedField(double value) {
  const int64_t width = value < 10 ? 15 : value < 100 ? 14 : 12;
  const int64_t decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
  const std::string spaces = value < 10 ? "" : value < 100 ? " " : "   ";
  return kw::Format("%*.*f%s", {width, decimals, static_cast<long double>(value), spaces});
}

// Values at and next to the halves where rounding turns, across all three classes.
std::vector<double> Samples() {
  std::vector<double> values = {
      0,     0.004,  0.005, 0.0051,     0.125, 0.375,          1.005,  2.675,   9.994, 9.995,
      9.996, 9.9999, 10,    10.05,      10.25, 99.94,          99.95,  99.96,   100,   100.5,
      101.5, 999.5,  1e11,  1e12 - 0.5, 1e12,  123456789012.5, 3.9e15, 1e13 + 1};
  for (const double base : {0.005, 0.015, 1.125, 2.345, 9.995, 10.05, 10.15, 55.55, 99.95, 100.5,
                            2.5e6 + 0.5, 12345678.5, 99999999999.5, 100000000000.5}) {
    double up = base, down = base;
    for (int i = 0; i < 4; ++i) {
      up = std::nextafter(up, 1e300);
      down = std::nextafter(down, 0);
      values.push_back(up);
      values.push_back(down);
    }
  }
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-6, 15.6);
  for (int i = 0; i < 20000; ++i) values.push_back(std::pow(10.0, exponent(random)));
  return values;
}

TEST(ValueField, WritesWhatTheRowFormatWrites) {
  for (const double value : Samples()) {
    ASSERT_EQ(Field(value), FormattedField(value)) << std::hexfloat << value;
  }
  EXPECT_EQ(Field(1.5), "           1.50");
  EXPECT_EQ(Field(15.5), "          15.5 ");
  EXPECT_EQ(Field(150), "         150   ");
  EXPECT_EQ(Field(9.996), "          10.00");
  EXPECT_EQ(Field(2e12), "2000000000000   ");
}

TEST(ValueField, KeysOrderAsTheFieldTextsBeforeTheSeparator) {
  std::vector<double> values = Samples();
  std::mt19937_64 random(11);
  std::shuffle(values.begin(), values.end(), random);
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    const std::string a = Field(values[i]) + "：", b = Field(values[i + 1]) + "：";
    const int byText = kw::CompareText(a, b);
    const auto ka = FieldKeyOf(values[i]), kb = FieldKeyOf(values[i + 1]);
    const int byKey = ka < kb ? -1 : ka > kb ? 1 : 0;
    ASSERT_EQ(byKey, (byText > 0) - (byText < 0)) << a << " | " << b;
  }
  // The rounded value decides, then the shorter decimals: 10.0 before 10.00 before 10.1.
  EXPECT_LT(FieldKeyOf(10.0), FieldKeyOf(9.996));
  EXPECT_LT(FieldKeyOf(9.996), FieldKeyOf(10.1));
  // From twelve digits on the texts compare as digit strings.
  EXPECT_LT(FieldKeyOf(1e12), FieldKeyOf(999999999999.0));
}

// Where the product in doubles stands just outside the band around a half that takes the
// exact way, it must still round as the exact digits do, in all three classes and up to 10^11.
TEST(ValueField, KeysOfValuesNearAHalfAreTheExactKeys) {
  for (const double half : {0.005, 1.235, 9.995, 10.05, 99.95, 100.5, 123456.5, 99999999999.5}) {
    const double unit = half < 10 ? 0.01 : half < 100 ? 0.1 : 1;
    for (const double off : {-2e-4, -1.2e-4, -1e-4, -8e-5, -1e-5, 1e-5, 8e-5, 1e-4, 1.2e-4, 2e-4}) {
      const double value = half + off * unit;
      ASSERT_EQ(FieldKeyOf(value), kw::combined::ExactFieldKeyOf(value)) << std::hexfloat << value;
    }
  }
  std::mt19937_64 random(13);
  std::uniform_real_distribution<double> exponent(-3, 11);
  for (int i = 0; i < 200000; ++i) {
    const double value = std::pow(10.0, exponent(random));
    ASSERT_EQ(FieldKeyOf(value), kw::combined::ExactFieldKeyOf(value)) << std::hexfloat << value;
  }
}

// A key from an approximate value must be the key of every value as close to it as the
// approximation can be off (a few 2^-53 of it), or not be given at all: next to a half, next
// to 10 and 100 where the decimals change, and on the samples of every class.
TEST(ValueField, SureKeysNearAValueAreTheExactKeysOfAllValuesThatClose) {
  std::vector<double> values = Samples();
  for (const double edge : {10.0, 100.0, 9e10}) {
    for (const double off : {-1e-13, -1e-15, 0.0, 1e-15, 1e-13}) values.push_back(edge * (1 + off));
  }
  for (const double value : values) {
    for (const double off : {-64.0, -12.0, -1.0, 0.0, 1.0, 12.0, 64.0}) {
      const double near = value + value * off * 0x1p-53;
      kw::combined::FieldKey key = 0;
      if (!kw::combined::SureFieldKeyNear(near, key)) continue;
      ASSERT_EQ(key, kw::combined::ExactFieldKeyOf(value))
          << std::hexfloat << value << " near " << near;
    }
  }
  // Away from the turning points the key is given, so the tables do take the cheap way.
  for (const double plain : {0.0123, 1.5, 47.23, 150.0, 123456.25, 8.9e10}) {
    kw::combined::FieldKey key = 0;
    EXPECT_TRUE(kw::combined::SureFieldKeyNear(plain, key)) << plain;
    EXPECT_EQ(key, FieldKeyOf(plain)) << plain;
  }
}

TEST(ValueField, PrintedValueIsTheValueReadBackFromTheField) {
  EXPECT_EQ(kw::combined::PrintedValue(FieldKeyOf(9.996)), 10.0L);
  EXPECT_EQ(kw::combined::PrintedValue(FieldKeyOf(47.46)), 47.5L);
  EXPECT_EQ(kw::combined::PrintedValue(FieldKeyOf(2.675)), 2.67L);
  EXPECT_EQ(kw::combined::PrintedValue(FieldKeyOf(3.2e15 + 1)), 3.2e15L + 1);
}

TEST(ValueField, FixedNumbersMatchTheFormatter) {
  for (const double value : Samples()) {
    for (int decimals = 0; decimals <= 2; ++decimals) {
      for (const double signedValue : {value, -value}) {
        std::string text;
        AppendFixed(text, signedValue, decimals);
        ASSERT_EQ(text,
                  kw::Format("%.*f", {int64_t{decimals}, static_cast<long double>(signedValue)}))
            << std::hexfloat << signedValue;
      }
    }
  }
}

}  // namespace
