#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace kw {

// Where a positioned error box stands: its offset from the main window's top-left corner.
struct BoxPlace {
  int x = 0;
  int y = 0;

  bool operator==(const BoxPlace&) const = default;
};

// An error that a handler shows in a positioned error box: the text and the box's offset from
// the main window's top-left corner.
struct BoxError {
  std::string message;
  int x = 0;
  int y = 0;

  bool operator==(const BoxError&) const = default;
};

inline BoxError ErrorBoxAt(BoxPlace place, std::string message) {
  return {std::move(message), place.x, place.y};
}

// The place of the box of an error kind, from a page's table of {kind, place} rows; a kind the
// table lacks stands at the first row's place.
template <typename Kind, typename Row, std::size_t rows>
constexpr BoxPlace PlaceOf(const Row (&table)[rows], Kind kind) {
  for (const Row& row : table) {
    if (row.kind == kind) return row.place;
  }
  return table[0].place;
}

}  // namespace kw
