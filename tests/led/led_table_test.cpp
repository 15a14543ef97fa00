// The LED table's row counts and limits, and the faults raised before the remaining voltage is
// known; the texts themselves are in tests/cases/led.jsonl.
#include <gtest/gtest.h>

#include <stdexcept>

#include "led/led_table.h"
#include "platform/runtime_fault.h"

namespace kw::led {
namespace {

// The base request of these tests: a 12 V supply and identical LEDs dropping 2.0 V at 20 mA, which
// leaves 10 V for the resistor. The expected resistances follow from those 10 V, so changing a
// value here changes the rows below.
LedTableRequest StartValues(StepMode mode, int step) {
  LedTableRequest request;
  request.texts.supply = "12";
  request.texts.otherDrop = "0";
  for (LedTexts& led : request.texts.leds) led = {"2.0", "1", "20"};
  request.mode = mode;
  request.step = step;
  return request;
}

// 10 V over 0.2 mA is 50000Ω, over 20 mA 500Ω, and over 20.2 mA 495.05Ω, shown as 495.0. The 102
// lines are 101 rows and the separator, which stands at index 100 between the 100% row and the
// 101% row.
TEST(LedTable, PercentStepOfOneRunsToOneHundredAndOnePercent) {
  const auto table = std::get<LedTable>(BuildLedTable(StartValues(StepMode::smPercent, 1)));
  ASSERT_EQ(table.lines.size(), 102u);
  EXPECT_EQ(table.lines.front(), "   1%  0.2mA - 50000Ω");
  EXPECT_EQ(table.lines[99], " 100% 20.0mA -   500.0Ω");
  EXPECT_EQ(table.lines[100], std::string(24, '-'));
  EXPECT_EQ(table.lines.back(), " 101% 20.2mA -   495.0Ω");
}

// The row of the reference current itself, whatever the steps: in per-cent steps that do and
// do not divide 100, and in milliampere steps from a fraction of a milliampere.
TEST(LedTable, ReferenceRowIsTheLastAboveTheDashedLine) {
  struct Case {
    StepMode mode;
    int step;
    const char* ratedCurrent;
    const char* row;
  };
  const Case cases[] = {
      {StepMode::smPercent, 5, "20", " 100% 20.0mA -   500.0Ω"},
      {StepMode::smPercent, 60, "20", " 100% 20.0mA -  500.0Ω"},  // 40 % leads: 1250 Ω
      {StepMode::smPercent, 100, "15", " 100% 15.0mA - 666.7Ω"},
      {StepMode::smMilliampere, 5, "20.5", "   20.5mA(100.0%) -   487.8Ω"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    LedTableRequest request = StartValues(c.mode, c.step);
    request.texts.leds[0].ratedCurrent = c.ratedCurrent;
    EXPECT_EQ(ReferenceRowLine(std::get<LedTable>(BuildLedTable(request))), c.row);
  }
}

// A rating of 9999 mA still gives a table: its last row is 10000 mA, 100.01% of the rating and
// shown as 100.0%. Half a milliampere more brings back an error value and no shortened table.
TEST(LedTable, MilliampereRowsAreCappedAtTenThousand) {
  LedTableRequest request = StartValues(StepMode::smMilliampere, 1);
  request.texts.leds[0].ratedCurrent = "9999";
  const auto table = std::get<LedTable>(BuildLedTable(request));
  EXPECT_EQ(table.lines.size(), 10001u);  // 10,000 rows and the separator
  EXPECT_EQ(table.lines.back(), "10000.0mA(100.0%) -     1.0Ω");

  request.texts.leds[0].ratedCurrent = "9999.5";
  const auto refused = BuildLedTable(request);
  ASSERT_TRUE(std::holds_alternative<LedError>(refused));
  EXPECT_EQ(std::get<LedError>(refused).kind, LedErrorKind::Rows);
}

// Each 1e300 fits a double, but their product, 1e600, would not. The fault is thrown, unlike the
// row limit, which comes back inside the result.
TEST(LedTable, OverflowBeforeTheRemainingVoltageIsRaised) {
  LedTableRequest request = StartValues(StepMode::smPercent, 5);
  request.texts.leds[0] = {"1e300", "1e300", "20"};
  EXPECT_THROW(BuildLedTable(request), RuntimeFault);
}

// Zero and negative steps raise std::invalid_argument, not the RuntimeFault of a failed
// calculation.
TEST(LedTable, StepBelowOneIsRefused) {
  EXPECT_THROW(BuildLedTable(StartValues(StepMode::smPercent, 0)), std::invalid_argument);
  EXPECT_THROW(BuildLedTable(StartValues(StepMode::smPercent, -5)), std::invalid_argument);
}

}  // namespace
}  // namespace kw::led
