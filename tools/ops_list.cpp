/*
 * Reads and writes resistor lists for requests: lines are parsed into a list, a file's bytes are
 * turned into lines, and lines are turned into a file's text. A file that cannot be read as a list
 * is answered with a named problem and a message box, not with an exception.
 */
#include <string>
#include <utility>

#include "combined/box_places.h"
#include "combined/list/list_file.h"
#include "combined/list/resistor_list.h"
#include "tools/answer_writer.h"
#include "tools/calc_protocol.h"
#include "tools/list_fields.h"

namespace kw::calc {

namespace {

// A list file's bytes, given in hexadecimal since they need not be UTF-8.
std::string HexBytes(const std::string& hex) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // The even length is checked first because the loop reads hex[i + 1] without a bound check. An
  // empty text passes and gives no bytes.
  if (hex.size() % 2 != 0) throw BadRequest("field 'hex' must hold pairs of hexadecimal digits");
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) throw BadRequest("field 'hex' must hold pairs of hexadecimal digits");
    // "4F" gives 4 * 16 + 15 = 79. Values above 127, such as "FF", keep their bits even where char
    // is signed.
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

Answer ReadListFileAnswer(const Json& request) {
  combined::ListFileLines read = combined::ReadListFile(HexBytes(TextField(request, "hex")));
  if (read.problem == combined::ListFileProblem::None) {
    return TextListAnswer(Json::object(), "lines", std::move(read.lines));
  }
  // None has returned above, so whatever is neither TooLarge nor Empty is named "NotText"; a new
  // problem kind would fall there too.
  const char* name = read.problem == combined::ListFileProblem::TooLarge ? "TooLarge"
                     : read.problem == combined::ListFileProblem::Empty  ? "Empty"
                                                                         : "NotText";
  const std::string file = request.contains("file") ? TextField(request, "file") : "";
  return BoxErrorAnswer(name,
                        ErrorBoxAt(combined::kListBoxPlace,
                                   combined::ListFileMessage(read.problem, read.reason, file)));
}

}  // namespace

void RegisterListOps(OpTable& table) {
  table["ReadResistorList"] = [](const Json& r) {
    return ListAnswer(combined::ReadResistorList(LinesField(r)));
  };
  table["ReadListFile"] = ReadListFileAnswer;
  table["WriteListFile"] = [](const Json& r) {
    return Json{{"text", combined::ListFileBytes(LinesField(r))}};
  };
}

}  // namespace kw::calc
