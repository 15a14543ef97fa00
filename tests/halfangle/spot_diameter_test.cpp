// The spot diameter's text: two decimals right-aligned in ten characters, a longer number
// written whole; the page's start text is the result for its start values.
#include "halfangle/spot_diameter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SpotCase {
  const char* name;
  int angle;
  int distance;
  const char* text;
};

class SpotDiameterText : public testing::TestWithParam<SpotCase> {};

TEST_P(SpotDiameterText, IsTwoDecimalsInTenCharacters) {
  EXPECT_EQ(kw::halfangle::SpotDiameter(GetParam().angle, GetParam().distance), GetParam().text);
}

const SpotCase kSpotCases[] = {
    {"StartValues", 15, 20, "      5.27"},
    {"RightAngleIsTwiceTheDistance", 90, 1, "      2.00"},
    {"SmallestAngleAndDistance", 1, 1, "      0.02"},
    {"TenCharactersExactly", 179, 10000, "2291773.00"},
    {"LongerNumberIsNotCut", 179, 100000, "22917730.03"},
};

INSTANTIATE_TEST_SUITE_P(SpotDiameter, SpotDiameterText, testing::ValuesIn(kSpotCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
