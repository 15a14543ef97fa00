// Every marking that can be read is written back: the value it reads as has a marking of the
// same form, which reads as the same value, and the reading and the writing agree on each form.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "colorcode/smd_code.h"
#include "colorcode/smd_codes_of.h"

namespace kw::colorcode {
namespace {

enum class Form { ThreeDigit, FourDigit, Eia96 };

// Every text of three or four digits with at most one "R" among them, and every two digits
// before a letter.
std::vector<std::string> Candidates() {
  std::vector<std::string> texts;
  const std::string symbols = "0123456789R";
  for (const std::size_t length : {3u, 4u}) {
    std::vector<std::string> level = {""};
    for (std::size_t i = 0; i < length; ++i) {
      std::vector<std::string> next;
      for (const std::string& text : level) {
        for (const char c : symbols) next.push_back(text + c);
      }
      level = std::move(next);
    }
    for (std::string& text : level) {
      if (std::count(text.begin(), text.end(), 'R') <= 1) texts.push_back(std::move(text));
    }
  }
  for (int index = 0; index <= 99; ++index) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      texts.push_back(
          {static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10), letter});
    }
  }
  return texts;
}

Form FormOf(const std::string& code, bool eia96) {
  if (eia96) return Form::Eia96;
  return code.size() == 3 ? Form::ThreeDigit : Form::FourDigit;
}

const std::optional<std::string>& CodeOfForm(const SmdCodes& codes, Form form) {
  switch (form) {
    case Form::ThreeDigit:
      return codes.threeDigit;
    case Form::FourDigit:
      return codes.fourDigit;
    case Form::Eia96:
      break;
  }
  return codes.eia96;
}

// Empty for a written marking that cannot be read.
std::optional<double> OhmsOf(const std::string& code) {
  const SmdReadResult result = ReadSmdCode(code);
  if (const auto* reading = std::get_if<SmdReading>(&result)) return reading->ohms;
  return std::nullopt;
}

TEST(SmdRoundTrip, EveryReadableMarkingIsWrittenBackInItsForm) {
  int read = 0;
  for (const std::string& code : Candidates()) {
    const SmdReadResult result = ReadSmdCode(code);
    if (!std::holds_alternative<SmdReading>(result)) continue;
    ++read;
    const SmdReading& reading = std::get<SmdReading>(result);
    // The value as the window shows it, without the tolerance: a text of the list.
    const std::string value = reading.text.substr(0, reading.text.find("Ω"));
    const SmdCodesResult written = SmdCodesOf(value);
    ASSERT_TRUE(std::holds_alternative<SmdCodes>(written)) << code << " read as " << value;
    const SmdCodes& codes = std::get<SmdCodes>(written);
    const std::optional<std::string>& same = CodeOfForm(codes, FormOf(code, reading.eia96));
    ASSERT_TRUE(same) << code << " read as " << value << " has no marking of its form";
    EXPECT_EQ(OhmsOf(*same), reading.ohms) << code << " written as " << *same;
    for (const auto* other : {&codes.threeDigit, &codes.fourDigit, &codes.eia96}) {
      if (*other) {
        EXPECT_EQ(OhmsOf(**other), reading.ohms) << code << " written as " << **other;
      }
    }
  }
  // All three- and four-digit texts, the "R" markings and 96 indices of twelve letters.
  EXPECT_GT(read, 1000 + 10000 + 96 * 12);
}

}  // namespace
}  // namespace kw::colorcode
