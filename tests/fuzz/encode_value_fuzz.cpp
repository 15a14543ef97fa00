// The colour-code encoder on any text, unit, tolerance and band count: bands or a numbered
// refusal, or the run-time's error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "colorcode/encode_value.h"
#include "platform/runtime_fault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace kw::colorcode;
  static const CodeTable table = BuildCodeTable();
  if (size < 1) return 0;
  const uint8_t choice = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int unit = choice % kUnitItems.size();
  const std::string_view tolerance = kToleranceItems[(choice / 8) % kToleranceItems.size()];
  try {
    const EncodeResult result = EncodeValue(table, text, unit, tolerance, (choice & 0x80) != 0);
    if (const auto* error = std::get_if<EncodeError>(&result)) {
      if (error->number < kNotAValue || error->number > kTooManyDigits) std::abort();
    }
  } catch (const kw::RuntimeFault&) {
  }
  return 0;
}
