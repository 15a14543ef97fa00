#pragma once

#include <string_view>

#include "tools/calc_protocol.h"

namespace kw::calc {

// A request line as a tree, taken apart leaf by leaf when it goes. nlohmann's own destructor
// takes memory in proportion to a container's size to take it apart, and throws from a
// destructor where that memory is not there, which ends the program: a large request must be
// let go without it, and so must a tree that running out of memory cut short.
class RequestTree {
 public:
  // Raises BadRequest where the line nests deeper than requests do, nlohmann's exception where
  // it is not JSON, and std::bad_alloc where it does not fit; nothing is left behind.
  explicit RequestTree(std::string_view line);
  ~RequestTree();  // NOLINT(bugprone-exception-escape): see the definition
  RequestTree(const RequestTree&) = delete;
  RequestTree& operator=(const RequestTree&) = delete;

  const Json& Value() const { return value_; }

 private:
  Json value_;
};

}  // namespace kw::calc
