/*
 * Finds a value by scanning the lines in order.
 */
#include "platform/name_value_list.h"

#include "platform/compare_text.h"

namespace kw {

std::string NameValueList::Value(std::string_view name) const {
  for (const std::string& line : lines_) {
    const std::size_t equals = line.find('=');
    // Lines without "=" are skipped; "a=b=c" yields "b=c".
    if (equals != std::string::npos && SameText(std::string_view(line).substr(0, equals), name)) {
      return line.substr(equals + 1);
    }
  }
  return {};
}

}  // namespace kw
