// A resistor list kept in a file: what each encoding and line end reads as, what is refused,
// and what a written list reads back as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combined/list/list_file.h"

namespace {

using kw::combined::ListFileBytes;
using kw::combined::ListFileMessage;
using kw::combined::ListFileProblem;
using kw::combined::ReadListFile;
using Lines = std::vector<std::string>;

struct FileCase {
  const char* name;
  std::string bytes;
  ListFileProblem problem;
  Lines lines;
};

const std::string kUtf8Mark = "\xEF\xBB\xBF";
// "１０ｋΩ" and "抵抗 4.7k、ｶﾀｶﾅ" in code page 932.
const std::string kCp932Value = "\x82\x50\x82\x4F\x82\x8B\x83\xB6";
const std::string kCp932Words = "\x92\xEF\x8D\x52 4.7k\x81\x41\xB6\xC0\xB6\xC5";

TEST(ListFile, ReadsEachEncodingAndLineEnd) {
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
      {"empty", "", ListFileProblem::None, {}},
      {"the mark alone", kUtf8Mark, ListFileProblem::None, {}},
      {"a doubled mark", kUtf8Mark + kUtf8Mark + "10\n", ListFileProblem::None, {"10"}},
      {"the mark before code page 932", kUtf8Mark + kCp932Value, ListFileProblem::NotText, {}},
      {"bytes neither encoding reads", "10\n\xFF\xFE\xFD\n", ListFileProblem::NotText, {}},
      {"a picture", "\x89PNG\r\n\x1A\n" + std::string(8, '\0'), ListFileProblem::NotText, {}},
      {"UTF-16",
       std::string("\xFF\xFE"
                   "1\0"
                   "0\0",
                   6),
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
  for (const FileCase& c : cases) {
    const auto read = ReadListFile(c.bytes);
    EXPECT_EQ(read.problem, c.problem) << c.name;
    EXPECT_EQ(read.lines, c.lines) << c.name;
  }
}

TEST(ListFile, WritesUtf8LinesEndedByLfThatReadBack) {
  const Lines lines = {"10k", "", "１０ｋΩ", "2.2k, 4.7k", ""};
  const std::string bytes = ListFileBytes(lines);
  EXPECT_EQ(bytes, "10k\n\n１０ｋΩ\n2.2k, 4.7k\n\n");
  EXPECT_EQ(ReadListFile(bytes).lines, lines);
  EXPECT_EQ(ListFileBytes({}), "");
}

TEST(ListFile, MessagesNameTheFile) {
  const std::pair<ListFileProblem, const char*> cases[] = {
      {ListFileProblem::Unreadable, "ファイルを読み込めません"},
      {ListFileProblem::NotText, "テキストファイルではありません"},
      {ListFileProblem::TooLarge, "ファイルが大きすぎます（1 MB まで）"},
      {ListFileProblem::Unwritable, "ファイルに保存できません"},
  };
  for (const auto& [problem, message] : cases) {
    EXPECT_EQ(ListFileMessage(problem, "/home/user/抵抗.txt"),
              std::string(message) + "\r\n\n/home/user/抵抗.txt");
  }
}

}  // namespace
