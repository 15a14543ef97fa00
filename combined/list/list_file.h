#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kw::combined {

// A resistor list kept in a text file: one value a line (as the list box holds them), read
// from UTF-8 (with or without its byte order mark) or code page 932, with CR LF or LF line
// ends; written as UTF-8 without a byte order mark, each line ended by LF.

inline constexpr std::size_t kLargestListFile = std::size_t{1} << 20;  // 1 MB

enum class ListFileProblem { None, Unreadable, NotText, TooLarge, Unwritable };

struct ListFileLines {
  ListFileProblem problem = ListFileProblem::None;
  std::vector<std::string> lines;
};

// The lines of a file's bytes; a file beyond kLargestListFile, or one that holds control
// characters other than tabs and line ends or bytes that neither encoding reads, is no list.
ListFileLines ReadListFile(std::string_view bytes);

// The file's bytes for the list box's lines.
std::string ListFileBytes(const std::vector<std::string>& lines);

// The message of a problem's box, naming the file.
std::string ListFileMessage(ListFileProblem problem, std::string_view fileName);

}  // namespace kw::combined
