/*
 * Converts a brightness between two half-value angles: parses and checks the three texts in turn,
 * stops at the first bad one, and turns a RuntimeFault from any step into the Number error.
 */
#include "halfangle/brightness.h"

#include "halfangle/half_angle_radians.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/int_text.h"
#include "platform/rtl_math.h"
#include "platform/runtime_fault.h"

namespace kw::halfangle {

namespace {

BrightnessError NumberError() {
  return {BrightnessErrorKind::Number, "数値が正しくないようです"};
}

BrightnessError RangeError(const std::string& angleText) {
  return {BrightnessErrorKind::Range, "1～179の範囲で入力してください\r\n\n半値角 " + angleText};
}

std::string ConvertedBrightness(long double brightness, long double angle1, long double angle2) {
  // Angles within 1 to 179 give halves of 0.5 to 89.5 degrees, so both tangents are finite and the
  // divisor is above 0.
  const double half1 = StoreDouble(HalfAngleRadians(angle1));
  const double half2 = StoreDouble(HalfAngleRadians(angle2));
  const long double tan1 = Tan(half1);
  const long double tan2 = Tan(half2);
  // For 100 mcd going from 60 to 30 degrees, 0.3333 × 100 / 0.0718 is about 464.3; adding 0.5 and
  // truncating gives 464.
  const long double x = Checked(Divide(Checked(tan1 * tan1 * brightness), tan2 * tan2) + 0.5L);
  return IntToStr(Trunc(x));
}

}  // namespace

std::variant<BrightnessError, std::string> ConvertBrightness(const BrightnessTexts& texts) {
  try {
    const long double brightness = StrToFloat(texts.brightness);
    // The negated comparison also refuses a NaN.
    if (!(brightness > 0)) {
      return BrightnessError{BrightnessErrorKind::Brightness, "明るさが正しくないようです"};
    }
    const long double angle1 = StrToFloat(texts.angle1);
    if (!InRange(angle1, 1.0L, 179.0L)) return RangeError(texts.angle1);
    const long double angle2 = StrToFloat(texts.angle2);
    if (!InRange(angle2, 1.0L, 179.0L)) return RangeError(texts.angle2);
    return ConvertedBrightness(brightness, angle1, angle2);
  } catch (const RuntimeFault&) {
    return NumberError();
  }
}

}  // namespace kw::halfangle
