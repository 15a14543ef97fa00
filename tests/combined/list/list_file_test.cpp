// A resistor list kept in a file: what each encoding and line end reads as, what is refused,
// and what a written list reads back as.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "combined/list/list_file.h"

namespace {

using kw::FileFailure;
using kw::combined::ListFileBytes;
using kw::combined::ListFileMessage;
using kw::combined::ListFileProblem;
using kw::combined::ReadListFile;
using Lines = std::vector<std::string>;

// Runs the list file's reader, writer and message builder on bytes and values held in memory, so
// no file is opened. Bytes go through ReadListFile, which gives a problem and the lines;
// ListFileBytes goes the other way, and its output is fed back to the reader. ListFileMessage
// turns a problem and a system failure into the text of the box. In each row here that expects a
// problem the expected lines are empty, so a refused file must hand over no part of its list.
struct FileCase {
  const char* name;
  std::string bytes;
  ListFileProblem problem;
  Lines lines;
};

// Three bytes, kept apart from the text so that rows can put it before UTF-8, before code page
// 932, twice or alone.
const std::string kUtf8Mark = "\xEF\xBB\xBF";
// "１０ｋΩ" and "抵抗 4.7k、ｶﾀｶﾅ" in code page 932.
const std::string kCp932Value = "\x82\x50\x82\x4F\x82\x8B\x83\xB6";
// The second bytes 0x52 and 0x41 are also the ASCII letters R and A, and each half-width kana is a
// single byte, so this line fails if the bytes are taken one by one. The space after \x52 also
// ends that escape, which would otherwise take in the hex digit 4.
const std::string kCp932Words = "\x92\xEF\x8D\x52 4.7k\x81\x41\xB6\xC0\xB6\xC5";

// A line end closes a line and opens no new one after the last: "10\n\n22\r\n\r\n" is four lines,
// "10", "", "22" and "", and "10\n22" is two. CR LF counts as one end. A file with nothing but
// line ends is Empty.
TEST(ListFile, ReadsEachEncodingAndLineEnd) {
  // Rows with zero bytes inside a literal give its length, since a std::string built from the bare
  // literal would stop at the first zero. The literals are also split before a digit, because "\0"
  // followed by "0" or "1" would be read as one octal escape. The limit is 1 << 20 = 1048576
  // bytes, still read, while 1048577 are refused. Two megabytes of zeros must give TooLarge, not
  // NotText, so size takes precedence over content.
  const FileCase cases[] = {
      {"UTF-8 with LF", "10k\n4.7k\n", ListFileProblem::None, {"10k", "4.7k"}},
      {"UTF-8 with its mark and CR LF",
       kUtf8Mark + "１０ｋΩ\r\n2.2k\r\n",
       ListFileProblem::None,
       {"１０ｋΩ", "2.2k"}},
      {"UTF-8 without a last line end", "10\n22", ListFileProblem::None, {"10", "22"}},
      {"code page 932 with CR LF",
       kCp932Value + "\r\n" + kCp932Words + "\r\n",
       ListFileProblem::None,
       {"１０ｋΩ", "抵抗 4.7k、ｶﾀｶﾅ"}},
      {"code page 932 with LF", kCp932Value + "\n", ListFileProblem::None, {"１０ｋΩ"}},
      {"empty lines inside stay", "10\n\n22\r\n\r\n", ListFileProblem::None, {"10", "", "22", ""}},
      {"a lone CR ends a line", "10\r22", ListFileProblem::None, {"10", "22"}},
      {"tabs and commas stay in their line", "10,\t22\n", ListFileProblem::None, {"10,\t22"}},
      {"empty", "", ListFileProblem::Empty, {}},
      {"the mark alone", kUtf8Mark, ListFileProblem::Empty, {}},
      {"only line ends", "\r\n\n", ListFileProblem::Empty, {}},
      {"the UTF-16 mark alone", "\xFF\xFE", ListFileProblem::Empty, {}},
      {"a doubled mark", kUtf8Mark + kUtf8Mark + "10\n", ListFileProblem::None, {"10"}},
      {"the mark before code page 932", kUtf8Mark + kCp932Value, ListFileProblem::NotText, {}},
      {"bytes neither encoding reads", "10\n\xFF\xFE\xFD\n", ListFileProblem::NotText, {}},
      {"a picture", "\x89PNG\r\n\x1A\n" + std::string(8, '\0'), ListFileProblem::NotText, {}},
      {"UTF-16 little-endian with its mark",
       std::string("\xFF\xFE"
                   "1\0"
                   "0\0\r\0\n\0\x11\xFF\xA9\x03",
                   14),
       ListFileProblem::None,
       {"10", "１Ω"}},
      {"UTF-16 big-endian with its mark",
       std::string("\xFE\xFF\0"
                   "1\0"
                   "0\0\n\x21\x26",
                   10),
       ListFileProblem::None,
       {"10", "\u2126"}},
      {"UTF-16 with a doubled mark",
       std::string("\xFF\xFE\xFF\xFE"
                   "1\0",
                   6),
       ListFileProblem::None,
       {"1"}},
      {"UTF-16 with an odd byte",
       std::string("\xFF\xFE\x31\0\x30", 5),
       ListFileProblem::NotText,
       {}},
      {"UTF-16 with a lone surrogate",
       std::string("\xFF\xFE\x31\0\0\xD8", 6),
       ListFileProblem::NotText,
       {}},
      {"a C1 control character", "10\xC2\x85\n", ListFileProblem::NotText, {}},
      {"a DEL byte", "10\x7F\n", ListFileProblem::NotText, {}},
      {"the tilde just below DEL", "10~\n", ListFileProblem::None, {"10~"}},
      {"a megabyte", std::string(1 << 20, '1'), ListFileProblem::None, {std::string(1 << 20, '1')}},
      {"one byte beyond a megabyte",
       std::string((1 << 20) + 1, '1'),
       ListFileProblem::TooLarge,
       {}},
      {"two megabytes", std::string(2 << 20, '\0'), ListFileProblem::TooLarge, {}},
  };
  // Both checks are EXPECT, so one bad row doesn't hide the rows after it, and the name tells
  // which row failed.
  for (const FileCase& c : cases) {
    const auto read = ReadListFile(c.bytes);
    EXPECT_EQ(read.problem, c.problem) << c.name;
    EXPECT_EQ(read.lines, c.lines) << c.name;
  }
}

// The empty line at the end is the delicate one: it is written as a line feed of its own, so the
// bytes end in two, and the reader gives it back.
TEST(ListFile, WritesUtf8LinesEndedByLfThatReadBack) {
  const Lines lines = {"10k", "", "１０ｋΩ", "2.2k, 4.7k", ""};
  const std::string bytes = ListFileBytes(lines);
  EXPECT_EQ(bytes, "10k\n\n１０ｋΩ\n2.2k, 4.7k\n\n");
  EXPECT_EQ(ReadListFile(bytes).lines, lines);
  // The line feed belongs to a line and is no separator, so no lines make no bytes at all.
  EXPECT_EQ(ListFileBytes({}), "");
}

// What failed, the system's reason where it gave one, then the file.
TEST(ListFile, MessagesNameTheFile) {
  // The reason has its line only where there is one to tell: Other leaves the first line alone, as
  // None does for problems found in the contents.
  const std::tuple<ListFileProblem, FileFailure, const char*> cases[] = {
      {ListFileProblem::Unreadable, FileFailure::Other, "ファイルを読み込めません"},
      {ListFileProblem::Unreadable, FileFailure::NotRegular,
       "ファイルを読み込めません\r\n通常のファイルではありません"},
      {ListFileProblem::NotText, FileFailure::None, "テキストファイルではありません"},
      {ListFileProblem::TooLarge, FileFailure::None, "ファイルが大きすぎます（1 MB まで）"},
      {ListFileProblem::Empty, FileFailure::None, "リストが空です"},
      {ListFileProblem::Unwritable, FileFailure::DiskFull,
       "ファイルに保存できません\r\nディスクの空き容量が足りません"},
      {ListFileProblem::Unwritable, FileFailure::NoPermission,
       "ファイルに保存できません\r\nアクセスが許可されていません"},
      {ListFileProblem::Unwritable, FileFailure::ReadOnlyDrive,
       "ファイルに保存できません\r\n読み取り専用のドライブです"},
      {ListFileProblem::Unwritable, FileFailure::NotFound,
       "ファイルに保存できません\r\nファイルまたはフォルダが見つかりません"},
  };
  for (const auto& [problem, reason, message] : cases) {
    EXPECT_EQ(ListFileMessage(problem, reason, "/home/user/抵抗.txt"),
              std::string(message) + "\r\n\n/home/user/抵抗.txt");
  }
}

}  // namespace
