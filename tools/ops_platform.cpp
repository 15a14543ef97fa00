#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/int_text.h"
#include "tools/calc_protocol.h"

namespace kw::calc {

namespace {

// A double's fixed-point text is at most 309 digits, a sign, a point and 18 decimals (the
// conversion writes no more decimals than its 18-digit expansion has), so a wider field
// pads only spaces: widths beyond these bounds are refused instead of being written out.
constexpr int kMaxFormatWidth = 1024;
constexpr int kMaxFormatDecimals = 18;

}  // namespace

void RegisterPlatformOps(OpTable& table) {
  table["StrToFloat"] = [](const Json& r) {
    return Json{{"value", DoubleText(StoreDouble(StrToFloat(TextField(r, "text"))))}};
  };
  table["StrToInt"] = [](const Json& r) { return Json{{"value", StrToInt(TextField(r, "text"))}}; };
  table["StrToInt64"] = [](const Json& r) {
    return Json{{"value", StrToInt64(TextField(r, "text"))}};
  };
  table["FloatToStr"] = [](const Json& r) {
    const long double value =
        BoolField(r, "extended", false) ? ExtendedField(r, "value") : DoubleField(r, "value");
    return Json{{"text", FloatToStr(value)}};
  };
  table["FormatFloat"] = [](const Json& r) {
    const int width = IntInRange(r, "width", 0, kMaxFormatWidth);
    const int decimals = IntInRange(r, "decimals", 0, kMaxFormatDecimals);
    return Json{{"text", FormatFloat(width, decimals, DoubleField(r, "value"))}};
  };
  table["CompareText"] = [](const Json& r) {
    const int order = CompareText(TextField(r, "a"), TextField(r, "b"));
    return Json{{"sign", (order > 0) - (order < 0)}};
  };
  table["HalfWidth"] = [](const Json& r) {
    return Json{{"text", HalfWidth(TextField(r, "text"))}};
  };
  table["Cp932Length"] = [](const Json& r) {
    return Json{{"bytes", Cp932Length(TextField(r, "text"))}};
  };
}

}  // namespace kw::calc
