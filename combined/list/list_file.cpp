#include "combined/list/list_file.h"

#include <optional>

#include "platform/cp932_decode.h"
#include "platform/text_lines.h"
#include "platform/utf8.h"

namespace kw::combined {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Bytes that are not UTF-8 come back from NextCodePoint as these.
constexpr char32_t kFirstEscapedByte = 0xDC80;
constexpr char32_t kLastEscapedByte = 0xDCFF;

bool IsUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    const char32_t c = NextCodePoint(bytes, pos);
    if (c >= kFirstEscapedByte && c <= kLastEscapedByte) return false;
  }
  return true;
}

// A file that starts with the mark is UTF-8; a mark that an editor doubled goes too.
std::optional<std::string> DecodedText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) {
    while (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    if (!IsUtf8(bytes)) return std::nullopt;
    return std::string(bytes);
  }
  if (IsUtf8(bytes)) return std::string(bytes);
  return Cp932ToUtf8(bytes);
}

// Text holds no control characters but tabs and line ends; binary files do.
bool IsText(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCodePoint(text, pos);
    const bool lineLayout = c == U'\t' || c == U'\r' || c == U'\n';
    if ((c < 0x20 && !lineLayout) || (c >= 0x7F && c <= 0x9F)) return false;
  }
  return true;
}

}  // namespace

ListFileLines ReadListFile(std::string_view bytes) {
  ListFileLines read;
  if (bytes.size() > kLargestListFile) {
    read.problem = ListFileProblem::TooLarge;
    return read;
  }
  const std::optional<std::string> text = DecodedText(bytes);
  if (!text || !IsText(*text)) {
    read.problem = ListFileProblem::NotText;
    return read;
  }
  read.lines = SplitLines(*text);
  return read;
}

std::string ListFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += '\n';
  }
  return bytes;
}

std::string ListFileMessage(ListFileProblem problem, std::string_view fileName) {
  const char* message = "";
  switch (problem) {
    case ListFileProblem::None:
      return {};
    case ListFileProblem::Unreadable:
      message = "ファイルを読み込めません\r\n\n";
      break;
    case ListFileProblem::NotText:
      message = "テキストファイルではありません\r\n\n";
      break;
    case ListFileProblem::TooLarge:
      message = "ファイルが大きすぎます（1 MB まで）\r\n\n";
      break;
    case ListFileProblem::Unwritable:
      message = "ファイルに保存できません\r\n\n";
      break;
  }
  return message + std::string(fileName);
}

}  // namespace kw::combined
