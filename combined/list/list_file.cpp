/*
 * Reads a resistor list from a file's bytes, writes one back and words the messages for what went
 * wrong. ReadListFileAt fetches the bytes and passes them to ReadListFile, which checks the size,
 * decodes to UTF-8, refuses control characters and only then splits lines. Problems come back as a
 * value in the result, with no lines beside them.
 */
#include "combined/list/list_file.h"

#include <algorithm>
#include <optional>

#include "platform/cp932_decode.h"
#include "platform/regular_file.h"
#include "platform/text_lines.h"
#include "platform/utf16.h"
#include "platform/utf8.h"

namespace kw::combined {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
// Bytes that are not UTF-8 come back from NextCodePoint as these.
constexpr char32_t kFirstEscapedByte = 0xDC80;
constexpr char32_t kLastEscapedByte = 0xDCFF;

// NextCodePoint moves `pos` on, so the loop has no step of its own. Empty input counts as UTF-8.
bool IsUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    const char32_t c = NextCodePoint(bytes, pos);
    if (c >= kFirstEscapedByte && c <= kLastEscapedByte) return false;
  }
  return true;
}

// A file that starts with a mark is in the mark's encoding; a mark that an editor doubled
// goes too.
std::optional<std::string> DecodedText(std::string_view bytes) {
  std::optional<std::string> text;
  if (bytes.starts_with(kUtf16LittleEndianMark)) {
    text = Utf16ToUtf8(bytes.substr(kUtf16LittleEndianMark.size()), ByteOrder::LittleEndian);
  } else if (bytes.starts_with(kUtf16BigEndianMark)) {
    text = Utf16ToUtf8(bytes.substr(kUtf16BigEndianMark.size()), ByteOrder::BigEndian);
  } else if (bytes.starts_with(kUtf8Mark)) {
    // The mark settles the encoding, so a bad byte after it makes the file unreadable as text
    // rather than a candidate for code page 932.
    if (!IsUtf8(bytes)) return std::nullopt;
    text = std::string(bytes);
  } else {
    // UTF-8 is tried first because its multi-byte sequences can often be read as code page 932
    // too, giving wrong characters. Plain ASCII reads the same either way.
    return IsUtf8(bytes) ? std::string(bytes) : Cp932ToUtf8(bytes);
  }
  if (text) {
    // By now the text is UTF-8 whatever the source, so a doubled UTF-16 mark also shows up as
    // kUtf8Mark and one loop removes them all.
    std::string_view rest = *text;
    while (rest.starts_with(kUtf8Mark)) rest.remove_prefix(kUtf8Mark.size());
    text->erase(0, text->size() - rest.size());
  }
  return text;
}

// Text holds no control characters but tabs and line ends; binary files do.
bool IsText(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCodePoint(text, pos);
    const bool lineLayout = c == U'\t' || c == U'\r' || c == U'\n';
    // This also catches UTF-16 without a mark: "1" is stored as 31 00, which passes as UTF-8 but
    // holds a NUL.
    if ((c < 0x20 && !lineLayout) || (c >= 0x7F && c <= 0x9F)) return false;
  }
  return true;
}

}  // namespace

ListFileLines ReadListFile(std::string_view bytes) {
  ListFileLines read;
  // The limit counts the bytes as stored, before decoding; exactly 1048576 is still taken.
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
  // True for no lines at all as well, so an empty file is reported as Empty. A line holding just a
  // space is not empty here.
  if (std::all_of(read.lines.begin(), read.lines.end(),
                  [](const std::string& line) { return line.empty(); })) {
    read.problem = ListFileProblem::Empty;
    read.lines.clear();
  }
  return read;
}

// One byte beyond the largest list is read, so that a larger file (or an endless one) is known
// to be too large without reading it whole.
ListFileLines ReadListFileAt(const std::string& path) {
  const FileBytes file = ReadRegularFile(path, kLargestListFile + 1);
  if (file.failure != FileFailure::None) {
    ListFileLines read;
    read.problem = ListFileProblem::Unreadable;
    read.reason = file.failure;
    return read;
  }
  return ReadListFile(file.bytes);
}

// No lines give no bytes, which ReadListFile would report as Empty.
std::string ListFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += '\n';
  }
  return bytes;
}

std::string ListFileMessage(ListFileProblem problem, FileFailure reason,
                            std::string_view fileName) {
  std::string message;
  switch (problem) {
    case ListFileProblem::None:
      return {};
    case ListFileProblem::Unreadable:
      message = "ファイルを読み込めません";
      break;
    case ListFileProblem::NotText:
      message = "テキストファイルではありません";
      break;
    case ListFileProblem::TooLarge:
      message = "ファイルが大きすぎます（1 MB まで）";
      break;
    case ListFileProblem::Empty:
      message = "リストが空です";
      break;
    case ListFileProblem::Unwritable:
      message = "ファイルに保存できません";
      break;
  }
  // The reason gets its own line only if there is one; the file name follows in either case after
  // a blank line.
  if (const std::string_view why = FileFailureReason(reason); !why.empty()) {
    message += "\r\n";
    message += why;
  }
  return message + "\r\n\n" + std::string(fileName);
}

}  // namespace kw::combined
