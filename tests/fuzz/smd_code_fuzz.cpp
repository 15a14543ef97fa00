// SMD markings on any text, read and written: a reading is a value of at least 0 Ω, and every
// marking written for any text reads back as the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "colorcode/smd_code.h"
#include "colorcode/smd_codes_of.h"
#include "platform/runtime_fault.h"

namespace {

using namespace kw::colorcode;

std::optional<double> OhmsOf(std::string_view code) {
  const SmdReadResult result = ReadSmdCode(code);
  if (const auto* reading = std::get_if<SmdReading>(&result)) return reading->ohms;
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const std::optional<double> read = OhmsOf(text);
    if (read && !(*read >= 0 && std::isfinite(*read))) std::abort();
    const SmdCodesResult written = SmdCodesOf(text);
    const auto* codes = std::get_if<SmdCodes>(&written);
    if (!codes) return 0;
    std::optional<double> value;
    for (const auto* code : {&codes->threeDigit, &codes->fourDigit, &codes->eia96}) {
      if (!*code) continue;
      const std::optional<double> ohms = OhmsOf(**code);
      if (!ohms || (value && *value != *ohms)) std::abort();
      value = ohms;
    }
  } catch (const kw::RuntimeFault&) {
  }
  return 0;
}
