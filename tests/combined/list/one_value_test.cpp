// One value typed as the resistor list reads a line, and what is wrong with one that is not.
#include "combined/list/one_value.h"

#include <gtest/gtest.h>

namespace {

using namespace kw::combined;

// Checks the reading of a single value together with the message made from it, since both come
// from the same result. ReadOneValue gives a problem, a value and the text as the list would write
// it; OneValueMessage puts the field's name before the complaint. A good value has an empty
// message, and in these rows a refused one has the value 0.
struct Case {
  const char* line;
  ValueProblem problem;
  double value;
  const char* text;
  const char* message;  // for the target
};

TEST(OneValue, ReadsALineAsTheListDoes) {
  const Case cases[] = {
      {"4.7k", ValueProblem::None, 4700, "4.7k", ""},
      {"１０ｋΩ", ValueProblem::None, 10000, "10k", ""},
      {" 2.2 M ", ValueProblem::None, 2.2e6, "2.2M", ""},
      {"1m", ValueProblem::None, 1e6, "1M", ""},  // "m" is mega in the list
      {"1K", ValueProblem::None, 1000, "1k", ""},
      {"1.000006", ValueProblem::None, 1.00001, "1.000006", ""},  // five decimals
      {"", ValueProblem::Empty, 0, "", "目標値を入力してください"},
      {"Ω　", ValueProblem::Empty, 0, "", "目標値を入力してください"},
      {"0k", ValueProblem::Zero, 0, "0k", "目標値は0より大きい値にしてください"},
      {"0.000", ValueProblem::Zero, 0, "0.000", "目標値は0より大きい値にしてください"},
      {"1,000", ValueProblem::Several, 0, "1,000", "目標値は1つだけ入力してください\r\n\n1,000"},
      {"1k、2k", ValueProblem::Several, 0, "1k､2k", "目標値は1つだけ入力してください\r\n\n1k､2k"},
      {"abc", ValueProblem::Bad, 0, "abc", "目標値が正しくないようです\r\n\nabc"},
      {"-5", ValueProblem::Bad, 0, "-5", "目標値が正しくないようです\r\n\n-5"},
      {"1R5", ValueProblem::Bad, 0, "1R5", "目標値が正しくないようです\r\n\n1R5"},
      {"1e15", ValueProblem::Bad, 0, "1e15", "目標値が正しくないようです\r\n\n1e15"},
  };
  for (const Case& c : cases) {
    const OneValue read = ReadOneValue(c.line);
    EXPECT_EQ(read.problem, c.problem) << c.line;
    EXPECT_EQ(read.value, c.value) << c.line;
    EXPECT_EQ(read.text, c.text) << c.line;
    // Several and Bad quote the normalized text, so "1k、2k" is shown with the half-width "､";
    // Empty and Zero quote nothing.
    EXPECT_EQ(OneValueMessage("目標値", read), c.message) << c.line;
  }
}

}  // namespace
