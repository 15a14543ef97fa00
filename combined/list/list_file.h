#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_failure.h"

namespace kw::combined {

// A resistor list kept in a text file: one value a line (as the list box holds them), read
// from UTF-8 (with or without its byte order mark), UTF-16 with its mark (either byte order,
// as Notepad's "Unicode" files) or code page 932, with CR LF or LF line ends; written as UTF-8
// without a byte order mark, each line ended by LF.

inline constexpr std::size_t kLargestListFile = std::size_t{1} << 20;  // 1 MB

enum class ListFileProblem { None, Unreadable, NotText, TooLarge, Empty, Unwritable };

struct ListFileLines {
  ListFileProblem problem = ListFileProblem::None;
  FileFailure reason = FileFailure::None;  // why the system did not read it (Unreadable)
  std::vector<std::string> lines;
};

// The lines of a file's bytes; a file beyond kLargestListFile, or one that holds control
// characters other than tabs and line ends or bytes that no encoding reads, is no list, and
// neither is one without a character on any line.
ListFileLines ReadListFile(std::string_view bytes);

// The lines of the regular file at `path` (UTF-8), which is read only as far as a list can be.
ListFileLines ReadListFileAt(const std::string& path);

// The file's bytes for the list box's lines.
std::string ListFileBytes(const std::vector<std::string>& lines);

// The message of a problem's box: what failed, the system's reason where it gave one, and the
// file's name.
std::string ListFileMessage(ListFileProblem problem, FileFailure reason, std::string_view fileName);

}  // namespace kw::combined
