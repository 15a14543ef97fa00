#pragma once

#include <optional>
#include <string>

namespace kw::led {

// The range of the current step.
inline constexpr int kMinStep = 1;
inline constexpr int kMaxStep = 100;

// The step when the unit becomes per cent: 5 % of the reference current.
inline constexpr int kPercentStep = 5;

// The step when the unit becomes milliamperes: 5 % of LED 1's rated current (the text as
// typed, sign included) in whole milliamperes rounded up, held within the step's range.
// Empty when the text does not convert.
std::optional<int> StepFromRatedCurrent(const std::string& ratedCurrent);

}  // namespace kw::led
