// The divider dialog's fields: every way a field can be wrong names that field with the
// dialog's message, in the dialog's order; good fields are read as typed.
#include "combined/divider/divider_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kw::combined;

// Each case pairs the dialog's texts with the one field and message that reading them must report.
// The rows of kFieldCases go through ReadDividerSettings one at a time, and the plain tests
// further down cover the texts that must be accepted.
struct FieldCase {
  const char* name;
  DividerTexts texts;
  const char* field;
  const char* message;
};

// The bounds default to empty, so a case about a voltage cannot fail on R1+R2; two resistors per
// leg is always a valid choice here.
DividerTexts Divider(const char* vin, const char* vout, const char* low = "",
                     const char* high = "") {
  return {DividerKind::Divider, vin, vout, 2, low, high};
}

// Vref goes in the same slot as Vin, and the kind decides which name an error carries: an empty
// slot gives "vin" for Divider but "vref" here.
DividerTexts Feedback(const char* vref, const char* vout) {
  return {DividerKind::Feedback, vref, vout, 2, "", ""};
}

class DividerField : public testing::TestWithParam<FieldCase> {};

TEST_P(DividerField, NamesTheFieldWithItsMessage) {
  const DividerSettingsResult read = ReadDividerSettings(GetParam().texts);
  // Must stop the test when there is no error, because the next lines dereference the optional.
  ASSERT_TRUE(read.error.has_value());
  EXPECT_EQ(read.error->field, GetParam().field);
  // The whole text is compared, so for an unreadable field it includes the CR LF, the LF and the
  // input exactly as typed.
  EXPECT_EQ(read.error->message, GetParam().message);
}

// Checks run in field order and stop at the first failure: in FirstFieldFirst all four fields are
// bad, yet only Vin is reported. Likewise 1e-400 is stored as 0 and refused as not above 0, before
// Vout is compared with it.
const FieldCase kFieldCases[] = {
    {"EmptyVin", Divider("", "3.3"), "vin", "Vinを入力してください"},
    {"SpacesOnlyVin", Divider("  ", "3.3"), "vin", "Vinを入力してください"},
    {"UnreadableVin", Divider("5x", "3.3"), "vin", "Vinが正しくないようです\r\n\n5x"},
    {"ZeroVin", Divider("0", "3.3"), "vin", "Vinは0より大きい値にしてください"},
    {"NegativeVin", Divider("-5", "3.3"), "vin", "Vinは0より大きい値にしてください"},
    {"HugeVin", Divider("2e6", "3.3"), "vin", "Vinは1000000以下にしてください"},
    // Positive as typed, but stored as 0 or as a denormal double.
    {"VinBelowEveryDouble", Divider("1e-400", "1e-401"), "vin", "Vinは0より大きい値にしてください"},
    {"DenormalVout", Divider("5", "4.9e-324"), "vout", "Voutは0より大きい値にしてください"},
    {"VoutBelowEveryDouble", Divider("5", "1e-400"), "vout", "Voutは0より大きい値にしてください"},
    {"DenormalVref", Feedback("4.9e-324", "3.3"), "vref", "Vrefは0より大きい値にしてください"},
    // A normal double, but so small that a deviation from it would leave the doubles.
    {"TinyVout", Divider("5", "1e-300"), "vout", "Voutは0.000001以上にしてください"},
    {"VoutJustBelowTheLeast", Divider("5", "0.00000099"), "vout",
     "Voutは0.000001以上にしてください"},
    {"EmptyVout", Divider("5", ""), "vout", "Voutを入力してください"},
    {"UnreadableVout", Divider("5", "3,3"), "vout", "Voutが正しくないようです\r\n\n3,3"},
    {"NegativeVout", Divider("5", "-1"), "vout", "Voutは0より大きい値にしてください"},
    {"VoutAtVin", Divider("5", "5"), "vout", "VoutはVinより小さい値にしてください"},
    {"VoutAboveVin", Divider("5", "12"), "vout", "VoutはVinより小さい値にしてください"},
    {"EmptyVref", Feedback("", "3.3"), "vref", "Vrefを入力してください"},
    {"ZeroVref", Feedback("0.0", "3.3"), "vref", "Vrefは0より大きい値にしてください"},
    {"VoutAtVref", Feedback("1.25", "1.25"), "vout", "VoutはVrefより大きい値にしてください"},
    {"VoutBelowVref", Feedback("1.25", "1"), "vout", "VoutはVrefより大きい値にしてください"},
    {"UnreadableMinimum", Divider("5", "3.3", "1R5"), "totalMin",
     "R1+R2の最小値が正しくないようです\r\n\n1R5"},
    {"ZeroMinimum", Divider("5", "3.3", "0k"), "totalMin",
     "R1+R2の最小値は0より大きい値にしてください"},
    {"TwoMaxima", Divider("5", "3.3", "", "1k,2k"), "totalMax",
     "R1+R2の最大値は1つだけ入力してください\r\n\n1k,2k"},
    {"MinimumAboveMaximum", Divider("5", "3.3", "10k", "4.7k"), "totalMax",
     "R1+R2の最大値は最小値以上にしてください"},
    {"FirstFieldFirst", Divider("x", "9", "0", "abc"), "vin", "Vinが正しくないようです\r\n\nx"},
};

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(DividerSettings, DividerField, testing::ValuesIn(kFieldCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DividerSettings, ReadsTheFieldsAsTyped) {
  // Full-width digits and letters, a space before the unit, a lower-case v and an ohm sign are all
  // accepted: "１００ｋΩ" reads as 100 × 1000 = 100000.
  const DividerSettingsResult read =
      ReadDividerSettings({DividerKind::Divider, "５ V", "3.3v", 1, "1k", "１００ｋΩ"});
  ASSERT_FALSE(read.error.has_value());
  EXPECT_EQ(read.settings.supply, 5.0);
  EXPECT_EQ(read.settings.vout, 3.3);
  EXPECT_EQ(read.settings.legParts, 1);
  EXPECT_EQ(read.settings.totalMin, 1000.0);
  EXPECT_EQ(read.settings.totalMax, 100000.0);
  // The lower limit is inclusive: 0.000001 passes, while 0.00000099 in the table above is refused.
  const DividerSettingsResult least = ReadDividerSettings(Divider("5", "0.000001"));
  ASSERT_FALSE(least.error.has_value());
  EXPECT_EQ(least.settings.vout, kLeastVolts);
  // An empty bound must stay unset rather than become 0, which would be refused as a bound.
  const DividerSettingsResult open = ReadDividerSettings(Feedback("1.25", "3.3"));
  ASSERT_FALSE(open.error.has_value());
  EXPECT_FALSE(open.settings.totalMin.has_value());
  EXPECT_FALSE(open.settings.totalMax.has_value());
}

// A voltage of exactly 1000000 V and a minimum equal to the maximum are within the limits.
TEST(DividerSettings, TakesEachLimitItself) {
  const DividerSettingsResult megavolt = ReadDividerSettings(Divider("1000000", "3.3"));
  ASSERT_FALSE(megavolt.error.has_value());
  EXPECT_EQ(megavolt.settings.supply, 1e6);
  // Only Feedback can bring Vout to the upper limit, since a divider's Vout must stay below a Vin
  // that itself may not exceed 1000000.
  const DividerSettingsResult feedback = ReadDividerSettings(Feedback("1.25", "1000000"));
  ASSERT_FALSE(feedback.error.has_value());
  EXPECT_EQ(feedback.settings.vout, 1e6);
  // Equal bounds leave a single permitted total; only a maximum below the minimum, such as 10k
  // with 4.7k, is an error.
  const DividerSettingsResult oneTotal = ReadDividerSettings(Divider("5", "3.3", "3k", "3k"));
  ASSERT_FALSE(oneTotal.error.has_value());
  EXPECT_EQ(oneTotal.settings.totalMin, 3000.0);
  EXPECT_EQ(oneTotal.settings.totalMax, 3000.0);
}

}  // namespace
