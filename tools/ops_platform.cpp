#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/int_text.h"
#include "tools/calc_protocol.h"

namespace kw::calc {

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
    return Json{
        {"text", FormatFloat(static_cast<int>(IntField(r, "width")),
                             static_cast<int>(IntField(r, "decimals")), DoubleField(r, "value"))}};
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
