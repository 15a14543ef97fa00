// The numeric text conversions and text helpers on any bytes: they give a value or raise the
// run-time's conversion error, nothing else; what they write reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/float_text.h"
#include "platform/int_text.h"
#include "platform/runtime_fault.h"

namespace {

// An 18-digit text reads back to a value that writes the same text.
void CheckFloat(std::string_view text) {
  try {
    const long double value = kw::StrToFloat(text);
    const std::string written = kw::FormatFloat(0, 18, value);
    if (kw::FormatFloat(0, 18, kw::StrToFloat(written)) != written) std::abort();
    kw::FloatToStr(value);
  } catch (const kw::RuntimeFault&) {
  }
}

void CheckInt(std::string_view text) {
  try {
    if (kw::StrToInt(kw::IntToStr(kw::StrToInt(text))) != kw::StrToInt(text)) std::abort();
  } catch (const kw::RuntimeFault&) {
  }
  try {
    if (kw::StrToInt64(kw::IntToStr(kw::StrToInt64(text))) != kw::StrToInt64(text)) std::abort();
  } catch (const kw::RuntimeFault&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckFloat(text);
  CheckInt(text);
  const std::string half = kw::HalfWidth(text);
  if (kw::HalfWidth(half) != half) std::abort();  // the mapping is done in one pass
  kw::Cp932Length(text);
  const std::size_t cut = text.find('\n');
  const std::string_view a = text.substr(0, cut);
  const std::string_view b = cut == std::string_view::npos ? "" : text.substr(cut + 1);
  if (kw::CompareText(a, b) != -kw::CompareText(b, a)) std::abort();
  kw::ReplaceAllIgnoreCase(text, "k", "");
  return 0;
}
