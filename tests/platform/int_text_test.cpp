/*
 * Checks the conversions between text and 32-bit or 64-bit integers, comparing accepted texts by
 * value and refused ones by the fault they raise.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/int_text.h"
#include "platform/runtime_fault.h"

namespace {

// The sign is applied after the hex digits are read, so "-$10" is -16.
TEST(StrToInt, ReadsDecimalAndHexWithinThirtyTwoBits) {
  const std::pair<const char*, int32_t> cases[] = {
      {"12", 12},
      {"  -12", -12},
      {"+7", 7},
      {"$FF", 255},
      {"0x1f", 31},
      {"x1F", 31},
      {"-$10", -16},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1},  // hex may use every bit
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(kw::StrToInt(text), value);
  }
}

// Blanks may lead but not trail, full-width digits are refused, and "$100000000" needs a 33rd bit.
// The message must quote the text unchanged.
TEST(StrToInt, RejectsWithTheRunTimeMessage) {
  for (const char* text : {"", " ", "2147483648", "-2147483649", "$100000000", "12 ", "1.5", "1e3",
                           "$", "0x", "abc", "１２"}) {
    SCOPED_TRACE(text);
    try {
      kw::StrToInt(text);
      // Reached only if nothing was thrown; the loop then goes on to the next text.
      ADD_FAILURE() << "accepted";
    } catch (const kw::RuntimeFault& fault) {
      EXPECT_EQ(fault.what(), "'" + std::string(text) + "' は整数ではありません");
    }
  }
}

// The bare "x" prefix that StrToInt takes is refused here, while "$" may still fill all 64 bits.
TEST(StrToInt64, ReadsSixtyFourBitsButNoBareX) {
  EXPECT_EQ(kw::StrToInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(kw::StrToInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(kw::StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_THROW(kw::StrToInt64("9223372036854775808"), kw::RuntimeFault);
  EXPECT_THROW(kw::StrToInt64("x10"), kw::RuntimeFault);
  EXPECT_EQ(kw::IntToStr(-42), "-42");
}

}  // namespace
