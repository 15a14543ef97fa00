// Every code that the chart can form decodes to a value whose encoding gives the same bands
// back: the selection, the decoder and the exact encoder agree on all of them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>

#include "colorcode/band_chart.h"
#include "colorcode/code_table.h"
#include "colorcode/decode_bands.h"
#include "colorcode/encode_value.h"

namespace kw::colorcode {
namespace {

constexpr std::array<std::string_view, 5> kUnitTexts = {"[mΩ]", "[Ω]", "[kΩ]", "[MΩ]", "[GΩ]"};
constexpr std::string_view kValueCaption = "抵抗値：";

class EncodeRoundTrip : public testing::Test {
 protected:
  const CodeTable table_ = BuildCodeTable();

  BandCode Pick(const BandCode& code, int col, int row) const {
    return *SelectBand(table_, code, col, row);
  }

  // Decodes the code, types the value label's number with its unit into the encoder.
  EncodeResult Reencode(const BandCode& code, bool fiveBand) const {
    const std::string label = DecodeBands(table_, code).value;
    EXPECT_EQ(label.rfind(kValueCaption, 0), 0u) << label;
    const std::size_t bracket = label.find('[');
    const std::string number = label.substr(kValueCaption.size(), bracket - kValueCaption.size());
    for (std::size_t unit = 0; unit < kUnitTexts.size(); ++unit) {
      if (label.substr(bracket) == kUnitTexts[unit]) {
        return EncodeValue(table_, number, static_cast<int>(unit), "5", fiveBand);
      }
    }
    ADD_FAILURE() << "no unit in " << label;
    return EncodeError{};
  }

  void ExpectSameBands(const BandCode& code, bool fiveBand) const {
    const EncodeResult result = Reencode(code, fiveBand);
    ASSERT_TRUE(std::holds_alternative<BandCode>(result))
        << code[1].name << code[2].name << code[3].name << " gave error "
        << std::get<EncodeError>(result).number;
    const BandCode& again = std::get<BandCode>(result);
    for (int col = 0; col <= kMultiplierCol; ++col) {
      const auto c = static_cast<std::size_t>(col);
      EXPECT_EQ(again[c], code[c]) << "column " << col << " of " << code[0].name << code[1].name
                                   << code[2].name << code[3].name;
    }
  }
};

TEST_F(EncodeRoundTrip, EveryFourBandCode) {
  for (int first = kFirstPaletteRow + 1; first <= kFirstPaletteRow + 9; ++first) {
    for (int second = kFirstPaletteRow; second <= kFirstPaletteRow + 9; ++second) {
      for (int multiplier = kFirstPaletteRow; multiplier <= kFirstPaletteRow + 11; ++multiplier) {
        BandCode code = Pick(Pick(Pick({}, 1, first), 2, second), kMultiplierCol, multiplier);
        ExpectSameBands(code, false);
      }
    }
  }
}

TEST_F(EncodeRoundTrip, EveryFiveBandCode) {
  for (int first = kFirstPaletteRow + 1; first <= kFirstPaletteRow + 9; ++first) {
    for (int second = kFirstPaletteRow; second <= kFirstPaletteRow + 9; ++second) {
      for (int third = kFirstPaletteRow; third <= kFirstPaletteRow + 9; ++third) {
        for (int multiplier = kFirstPaletteRow; multiplier <= kFirstPaletteRow + 11; ++multiplier) {
          const BandCode code =
              Pick(Pick(Pick(Pick({}, 0, first), 1, second), 2, third), kMultiplierCol, multiplier);
          ExpectSameBands(code, true);
          // A last digit other than 0 keeps three digits without the check box too.
          if (third != kFirstPaletteRow) ExpectSameBands(code, false);
        }
      }
    }
  }
}

}  // namespace
}  // namespace kw::colorcode
