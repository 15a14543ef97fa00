/*
 * Expands a format string by walking it once and appending literal characters and converted
 * arguments to the output. ArgReader hands out the arguments strictly in order, so a "*" width, a
 * "*" precision and then the value itself must follow each other in the list. The parsing helpers
 * share the position in the format by reference. Every error goes through ArgReader::Fail, which
 * throws and discards the partial output.
 */
#include "platform/format.h"

#include <algorithm>

#include "platform/cp932_text.h"
#include "platform/float_text.h"
#include "platform/runtime_fault.h"

namespace kw {

namespace {

// Holds a view and a reference, not copies, so the format and the arguments must outlive it.
class ArgReader {
 public:
  ArgReader(std::string_view format, const std::vector<FormatArg>& args)
      : format_(format), args_(args) {}

  template <typename T>
  const T& Next() {
    // The type must match exactly: an integer argument is not converted for "%f".
    if (index_ >= args_.size() || !std::holds_alternative<T>(args_[index_])) Fail();
    return std::get<T>(args_[index_++]);
  }

  [[noreturn]] void Fail() const {
    throw RuntimeFault("書式 '" + std::string(format_) +
                       "' が無効か、または引数と互換性がありません");
  }

 private:
  std::string_view format_;
  const std::vector<FormatArg>& args_;
  std::size_t index_ = 0;
};

// A width or precision: digits, "*" (the next argument), or none (-1).
int ReadCount(std::string_view format, std::size_t& i, ArgReader& args) {
  if (i < format.size() && format[i] == '*') {
    ++i;
    return static_cast<int>(args.Next<int64_t>());
  }
  int count = -1;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    // The first digit replaces the -1 marker: "12" goes from -1 to 1 to 12.
    count = (count < 0 ? 0 : count * 10) + (format[i++] - '0');
  }
  return count;
}

std::string Padded(std::string text, int width, bool leftJustify) {
  const auto length = static_cast<int>(Cp932Length(text));
  // A missing width (-1) or a negative one from "*" also ends here, leaving the text unpadded.
  if (length >= width) return text;
  const std::string spaces(static_cast<std::size_t>(width - length), ' ');
  return leftJustify ? text + spaces : spaces + text;
}

}  // namespace

std::string Format(std::string_view format, const std::vector<FormatArg>& args) {
  ArgReader reader(format, args);
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    ++i;
    if (i < format.size() && format[i] == '%') {
      out += format[i++];
      continue;
    }
    const bool leftJustify = i < format.size() && format[i] == '-';
    if (leftJustify) ++i;
    const int width = ReadCount(format, i, reader);
    int precision = -1;
    if (i < format.size() && format[i] == '.') {
      ++i;
      // A "." without digits, or a negative "*", means 0 decimals; only a format without "." keeps
      // -1 and so gets the default.
      precision = std::max(0, ReadCount(format, i, reader));
    }
    if (i >= format.size()) reader.Fail();
    switch (format[i++]) {
      case 's':
      case 'S':
        out += Padded(reader.Next<std::string>(), width, leftJustify);
        break;
      case 'u':
      case 'U':
        // The value is reduced modulo 2^32, so -1 prints as 4294967295.
        out += Padded(std::to_string(static_cast<uint32_t>(reader.Next<int64_t>())), width,
                      leftJustify);
        break;
      case 'f':
      case 'F':
        // The width passed is 0 because Padded does the padding, which can also be on the right.
        out += Padded(FormatFloat(0, precision < 0 ? 2 : precision, reader.Next<long double>()),
                      width, leftJustify);
        break;
      default:
        reader.Fail();
    }
  }
  return out;
}

}  // namespace kw
