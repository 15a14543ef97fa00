#pragma once

#include <string>
#include <string_view>

namespace kw::combined {

// Why a text is not one value of the resistor list.
enum class ValueProblem { None, Empty, Several, Zero, Bad };

// One value typed as a line of the resistor list (k/M, full-width digits, "Ω", spaces), read
// exactly as the list reads it: `value` in ohms rounded to five decimals, `text` the line as
// the list would write it. A line that the list would refuse, that holds nothing, that the list
// would drop as zero, or that separators split into several values is a problem.
struct OneValue {
  ValueProblem problem = ValueProblem::None;
  double value = 0;
  std::string text;
};

OneValue ReadOneValue(std::string_view line);

// The message for a problem with the value that `noun` names ("目標値", "開始値", ...).
std::string OneValueMessage(std::string_view noun, const OneValue& read);

}  // namespace kw::combined
