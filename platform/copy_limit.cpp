/*
 * Divides the clipboard limit by the row size: 64-byte rows give 67108864 / 64 = 1048576 rows; an
 * empty row counts as one byte.
 */
#include "platform/copy_limit.h"

#include <algorithm>

namespace kw {

std::size_t MostCopiedRows(std::size_t rowBytes) {
  return std::max<std::size_t>(1, kMostCopiedUnits / std::max<std::size_t>(1, rowBytes));
}

std::optional<std::string> CopyRefusal(std::size_t rowBytes, std::size_t rows) {
  const std::size_t most = MostCopiedRows(rowBytes);
  if (rows <= most) return std::nullopt;
  return "一度にコピーできるのは " + std::to_string(most) + " 行までです。\n選択されているのは " +
         std::to_string(rows) + " 行です。範囲を狭めてコピーしてください。";
}

}  // namespace kw
