#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw {

// An ordered list of "name=value" lines.
class NameValueList {
 public:
  explicit NameValueList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // The text after the first "=" of the first line whose name equals `name` under
  // CompareText; empty when there is none.
  std::string Value(std::string_view name) const;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace kw
