#include "platform/cp932_decode.h"

#include <climits>

#ifdef _WIN32
#include <windows.h>

#include "platform/utf8.h"
#else
#include <iconv.h>
#endif

namespace kw {

#ifdef _WIN32

std::optional<std::string> Cp932ToUtf8(std::string_view bytes) {
  if (bytes.empty()) return std::string();
  if (bytes.size() > INT_MAX) return std::nullopt;
  const int size = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (units == 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), units);
  // Code page 932 has no characters beyond the basic plane, so no surrogates come back.
  std::string text;
  for (const wchar_t unit : wide) AppendUtf8(text, static_cast<char32_t>(unit));
  return text;
}

#else

std::optional<std::string> Cp932ToUtf8(std::string_view bytes) {
  const iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // A byte or a pair of bytes of code page 932 takes at most three bytes in UTF-8.
  std::string text(bytes.size() * 3, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* out = text.data();
  std::size_t outLeft = text.size();
  const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
  text.resize(text.size() - outLeft);
  return text;
}

#endif

}  // namespace kw
