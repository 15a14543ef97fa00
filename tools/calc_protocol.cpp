#include "tools/calc_protocol.h"

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <limits>
#include <new>
#include <optional>
#include <ostream>

#include "platform/runtime_fault.h"
#include "tools/answer_writer.h"
#include "tools/request_tree.h"

namespace kw::calc {

namespace {

template <typename Read>
auto NumberField(const Json& request, const char* name, Read read) {
  const std::string text = TextField(request, name);
  char* end = nullptr;
  const auto value = read(text.c_str(), &end);
  // A NUL inside the text ends strtod's reading early; what follows it is not part of a number.
  if (text.empty() || end != text.c_str() + text.size()) {
    throw BadRequest(std::string("field '") + name + "' is not a number");
  }
  return value;
}

std::string Dumped(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The answer's opening: `{"op":...` and `,"id":...` as the request has them, written from the
// request itself, however large its id.
std::string AnswerHead(const Json& request) {
  const bool object = request.is_object();
  std::string head = "{\"op\":";
  head += object && request.contains("op") ? Dumped(request["op"]) : "null";
  if (object && request.contains("id")) head += ",\"id\":" + Dumped(request["id"]);
  return head;
}

std::string Failure(const char* outcome, const std::string& text) {
  return Dumped(Json{{"op", nullptr}, {outcome, text}});
}

// The answer where memory is too short for any other: written as it stands, taking none.
void WriteOutOfMemory(std::ostream& out) {
  out << "{\"op\":null,\"fault\":\"" << kOutOfMemoryMessage << "\"}";
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The head and the fields are made before anything is written, so that running out of memory
// there still gives one whole line; the request is let go before the tail writes the rest.
void WriteAnswer(std::ostream& out, std::string_view line) {
  try {
    std::optional<RequestTree> request;
    try {
      request.emplace(line);
    } catch (const BadRequest& e) {
      out << Failure("bad_request", e.what());
      return;
    } catch (const Json::exception& e) {
      // Also a number beyond a double's range, which the parser refuses as out of range.
      out << Failure("bad_request", std::string("not JSON: ") + e.what());
      return;
    }
    const std::string head = AnswerHead(request->Value());
    Answer answer = HandleRequest(request->Value());
    std::string fields = Dumped(answer.fields);
    request.reset();
    out << head;
    if (fields.size() > 2) {
      fields.front() = ',';
      fields.pop_back();
      out << fields;
    }
    if (answer.tail) {
      AnswerWriter writer(out);
      writer.Fault(writer.Attempt([&] { answer.tail(writer); }));
      writer.Finish();
    }
    out << '}';
  } catch (const std::bad_alloc&) {
    WriteOutOfMemory(out);
  }
}

// The next line of `in`, or none at its end. A line too long for the memory left is answered
// as out of memory and skipped.
bool ReadLine(std::istream& in, std::ostream& out, std::string& line) {
  while (!std::getline(in, line)) {
    if (in.eof() || !in.bad()) return false;
    std::string().swap(line);
    in.clear();
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    if (in.bad()) return false;  // the input itself fails
    WriteOutOfMemory(out);
    out << '\n' << std::flush;
  }
  return true;
}

}  // namespace

const Json& Field(const Json& request, const char* name) {
  if (!request.contains(name)) throw BadRequest(std::string("missing field '") + name + "'");
  return request[name];
}

const char* NameIn(const Json& request, const FieldNames& names) {
  return request.is_object() && request.contains(names.readable) ? names.readable : names.control;
}

std::string TextField(const Json& request, const char* name) {
  const Json& field = Field(request, name);
  if (!field.is_string()) throw BadRequest(std::string("field '") + name + "' must be a string");
  return field.get<std::string>();
}

int64_t IntValue(const Json& value, const std::string& what) {
  if (!value.is_number_integer()) throw BadRequest(what + " must be an integer");
  if (value.is_number_unsigned() &&
      value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    throw BadRequest(what + " is beyond 64 bits");
  }
  return value.get<int64_t>();
}

int64_t IntField(const Json& request, const char* name) {
  return IntValue(Field(request, name), std::string("field '") + name + "'");
}

int IntInRange(const Json& request, const char* name, int low, int high) {
  const int64_t value = IntField(request, name);
  if (value < low || value > high) {
    throw BadRequest(std::string("field '") + name + "' must be from " + std::to_string(low) +
                     " to " + std::to_string(high));
  }
  return static_cast<int>(value);
}

bool BoolField(const Json& request, const char* name) {
  const Json& field = Field(request, name);
  if (!field.is_boolean()) throw BadRequest(std::string("field '") + name + "' must be a bool");
  return field.get<bool>();
}

bool BoolField(const Json& request, const char* name, bool fallback) {
  return request.contains(name) ? BoolField(request, name) : fallback;
}

double DoubleField(const Json& request, const char* name) {
  return NumberField(request, name, [](const char* s, char** e) { return std::strtod(s, e); });
}

long double ExtendedField(const Json& request, const char* name) {
  return NumberField(request, name, [](const char* s, char** e) { return std::strtold(s, e); });
}

std::string DoubleText(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

Json BoxErrorAnswer(const Json& errorName, const BoxError& error) {
  Json answer;
  answer["error"] = errorName;
  answer["message"] = error.message;
  answer["box"] = Json::array({error.x, error.y});
  return answer;
}

const OpTable& AllOps() {
  static const OpTable table = [] {
    OpTable ops;
    RegisterPlatformOps(ops);
    RegisterListOps(ops);
    RegisterTableOps(ops);
    RegisterTargetOps(ops);
    RegisterSeriesOps(ops);
    RegisterDividerOps(ops);
    RegisterLedOps(ops);
    RegisterHalfAngleOps(ops);
    RegisterColorCodeOps(ops);
    return ops;
  }();
  return table;
}

// An operation that ends by an error no handler catches answers with the error's message, as
// the window's generic box shows it; memory the system does not have is the run-time's error.
Answer HandleRequest(const Json& request) {
  try {
    if (!request.is_object()) throw BadRequest("a request must be a JSON object");
    const std::string op = TextField(request, "op");
    const auto handler = AllOps().find(op);
    if (handler == AllOps().end()) throw BadRequest("unknown op '" + op + "'");
    return handler->second(request);
  } catch (const BadRequest& e) {
    return Json{{"bad_request", e.what()}};
  } catch (const RuntimeFault& e) {
    return Json{{"fault", e.Message()}};
  } catch (const Json::exception& e) {
    return Json{{"bad_request", e.what()}};
  } catch (const std::bad_alloc&) {
    return Json{{"fault", kOutOfMemoryMessage}};
  } catch (const std::exception& e) {
    return Json{{"fault", e.what()}};
  }
}

void ServeRequests(std::istream& in, std::ostream& out) {
  for (std::string line; ReadLine(in, out, line);) {
    if (IsBlank(line)) continue;
    WriteAnswer(out, line);
    out << '\n' << std::flush;
  }
}

}  // namespace kw::calc
