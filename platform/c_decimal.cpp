#include "platform/c_decimal.h"

#include <cstdlib>

#ifdef _WIN32
#include <limits>
#else
#include <locale.h>
#endif

namespace kw {

#ifdef _WIN32

namespace {

// Far beyond any exponent that still gives a finite, non-zero long double for a mantissa as
// long as a line of text, and far from overflowing when the fraction digits are taken off.
constexpr long long kExponentLimit = 1'000'000'000'000'000;

long long ExponentOf(const std::string& text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  long long exponent = 0;
  for (; i < text.size() && exponent < kExponentLimit; ++i)
    exponent = exponent * 10 + (text[i] - '0');
  return negative ? -exponent : exponent;
}

}  // namespace

// The MinGW run-time reads the process locale's decimal separator and has no C-locale variant
// for long double. A number written without a separator reads the same in every locale, so
// the fraction digits move into the exponent: "12.5e3" is read as "125e2".
long double ParseCDecimal(const std::string& number) {
  const std::size_t exponentAt = number.find_first_of("eE");
  std::string mantissa = number.substr(0, exponentAt);
  long long exponent =
      exponentAt == std::string::npos ? 0 : ExponentOf(number.substr(exponentAt + 1));
  const std::size_t point = mantissa.find('.');
  if (point != std::string::npos) {
    exponent -= static_cast<long long>(mantissa.size() - point - 1);
    mantissa.erase(point, 1);
  }
  return std::strtold((mantissa + "e" + std::to_string(exponent)).c_str(), nullptr);
}

#else

namespace {

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

long double ParseCDecimal(const std::string& number) {
  return strtold_l(number.c_str(), nullptr, CLocale());
}

#endif

}  // namespace kw
