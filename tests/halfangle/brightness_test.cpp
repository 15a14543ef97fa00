// The brightness conversion's rounding to whole millicandela (halves upwards, not to even)
// and which error each bad input gives; the message texts are in tests/cases/halfangle.jsonl.
#include "halfangle/brightness.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using kw::halfangle::BrightnessErrorKind;
using kw::halfangle::ConvertBrightness;

// Both columns are texts because the conversion takes and returns text. The name becomes the last
// part of the test's name, so it must be unique in the table and hold nothing but letters, digits
// and underscores.
struct RoundingCase {
  const char* name;
  const char* brightness;
  const char* brightnessAfter;
};

class BrightnessRounding : public testing::TestWithParam<RoundingCase> {};

// Equal angles give the brightness back, rounded: the rounding alone decides the digits.
TEST_P(BrightnessRounding, RoundsHalvesUpwards) {
  const auto converted = ConvertBrightness({GetParam().brightness, "45", "45"});
  // Stops this case on an error result; the std::get below would otherwise throw
  // std::bad_variant_access.
  ASSERT_TRUE(std::holds_alternative<std::string>(converted));
  EXPECT_EQ(std::get<std::string>(converted), GetParam().brightnessAfter);
}

// The cases 0.5 and 2.5 tell the rule apart: rounding to even would give 0 and 2 instead of 1 and
// 3. 1.5 gives 2 under both rules.
const RoundingCase kRoundingCases[] = {
    {"JustBelowAHalf", "0.4999", "0"},
    {"AHalf", "0.5", "1"},
    {"OneAndAHalf", "1.5", "2"},
    {"TwoAndAHalfNotToEven", "2.5", "3"},
    {"JustBelowTwoAndAHalf", "2.4999", "2"},
    {"Whole", "7", "7"},
};

INSTANTIATE_TEST_SUITE_P(ConvertBrightness, BrightnessRounding, testing::ValuesIn(kRoundingCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct ErrorCase {
  const char* name;
  kw::halfangle::BrightnessTexts texts;
  BrightnessErrorKind kind;
};

class BrightnessFailure : public testing::TestWithParam<ErrorCase> {};

// The kind alone is compared, so a change of wording does not break these cases.
TEST_P(BrightnessFailure, IsTheFirstFailingStepsError) {
  const auto converted = ConvertBrightness(GetParam().texts);
  ASSERT_TRUE(std::holds_alternative<kw::halfangle::BrightnessError>(converted));
  EXPECT_EQ(std::get<kw::halfangle::BrightnessError>(converted).kind, GetParam().kind);
}

// The cases fix the order of the checks: brightness as a number, its sign, the first angle, the
// second. With "0" and "x" the zero is reported, with "180" and "x" the range. 1e300 passes every
// input check and fails at the rounding to a whole number.
const ErrorCase kErrorCases[] = {
    {"EmptyBrightness", {"", "30", "15"}, BrightnessErrorKind::Number},
    {"ZeroBrightnessBeforeABadAngle", {"0", "x", "15"}, BrightnessErrorKind::Brightness},
    {"AngleJustBelowOne", {"1000", "0.999", "15"}, BrightnessErrorKind::Range},
    {"AngleJustAbove179", {"1000", "30", "179.001"}, BrightnessErrorKind::Range},
    {"FirstAngleBeforeTheSecond", {"1000", "180", "x"}, BrightnessErrorKind::Range},
    {"ResultTooLargeForAWholeNumber", {"1e300", "45", "45"}, BrightnessErrorKind::Number},
};

INSTANTIATE_TEST_SUITE_P(ConvertBrightness, BrightnessFailure, testing::ValuesIn(kErrorCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
