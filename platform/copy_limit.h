#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace kw {

// The most text one copy hands the clipboard, in UTF-16 code units (what the clipboard holds
// and what other programs read back): about a million rows of a result table, as many as a
// spreadsheet takes, in 128 MiB.
inline constexpr std::size_t kMostCopiedUnits = std::size_t{64} << 20;

// The most rows of `rowBytes` bytes of UTF-8 each (a row's UTF-16 length is at most that) that
// one copy takes; at least one.
std::size_t MostCopiedRows(std::size_t rowBytes);

// What the box says when `rows` rows of `rowBytes` bytes each are more than one copy takes;
// nothing when they fit.
std::optional<std::string> CopyRefusal(std::size_t rowBytes, std::size_t rows);

}  // namespace kw
