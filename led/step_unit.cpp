/*
 * Turns the typed rated current into a step: "30" gives 30 / 20 = 1.5, rounded up to 2; a
 * conversion fault gives nullopt.
 */
#include "led/step_unit.h"

#include <algorithm>

#include "platform/float_text.h"
#include "platform/rtl_math.h"
#include "platform/runtime_fault.h"

namespace kw::led {

std::optional<int> StepFromRatedCurrent(const std::string& ratedCurrent) {
  try {
    const int64_t step = Ceil(StrToFloat(ratedCurrent) / 20.0L);
    return static_cast<int>(std::clamp<int64_t>(step, kMinStep, kMaxStep));
  } catch (const RuntimeFault&) {
    return std::nullopt;
  }
}

}  // namespace kw::led
