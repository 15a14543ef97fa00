#include "tools/calc_protocol.h"

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <limits>
#include <new>
#include <ostream>

#include "platform/runtime_fault.h"

namespace kw::calc {

namespace {

// Requests nest a few levels (probe points, chart columns); far deeper nesting is refused
// while parsing, so that nothing deeper is ever copied or written back.
constexpr int kMaxDepth = 64;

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

Json AnswerHead(const Json& request) {
  Json answer;
  answer["op"] = request.is_object() && request.contains("op") ? request["op"] : Json();
  if (request.is_object() && request.contains("id")) answer["id"] = request["id"];
  return answer;
}

Json Failure(const char* outcome, const std::string& text) {
  Json answer;
  answer["op"] = nullptr;
  answer[outcome] = text;
  return answer;
}

// Parsed into sorted objects, whose inserts stay fast however many keys a line holds, then
// carried over as they are into the ordered objects the answers are built from.
Json Parse(std::string_view line) {
  const auto depthLimit = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth >= kMaxDepth) {
      throw BadRequest("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    return true;
  };
  return Json(nlohmann::json::parse(line, depthLimit));
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The answer's fields, then the fields its tail writes before the closing brace.
void WriteAnswer(std::ostream& out, std::string_view line) {
  Answer answer;
  std::string text;
  try {
    answer = HandleLine(line);
    text = answer.fields.dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (const std::bad_alloc&) {
    out << Failure("fault", std::string(kOutOfMemoryMessage)).dump();
    return;
  }
  if (!answer.tail) {
    out << text;
    return;
  }
  text.pop_back();
  out << text;
  answer.tail(out);
  out << '}';
}

}  // namespace

const Json& Field(const Json& request, const char* name) {
  if (!request.contains(name)) throw BadRequest(std::string("missing field '") + name + "'");
  return request[name];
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
    RegisterCombinedOps(ops);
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
  Answer answer(AnswerHead(request));
  try {
    if (!request.is_object()) throw BadRequest("a request must be a JSON object");
    const std::string op = TextField(request, "op");
    const auto handler = AllOps().find(op);
    if (handler == AllOps().end()) throw BadRequest("unknown op '" + op + "'");
    Answer result = handler->second(request);
    answer.fields.update(result.fields);
    answer.tail = std::move(result.tail);
  } catch (const BadRequest& e) {
    answer.fields["bad_request"] = e.what();
  } catch (const RuntimeFault& e) {
    answer.fields["fault"] = e.Message();
  } catch (const Json::exception& e) {
    answer.fields["bad_request"] = e.what();
  } catch (const std::bad_alloc&) {
    answer.fields["fault"] = std::string(kOutOfMemoryMessage);
  } catch (const std::exception& e) {
    answer.fields["fault"] = e.what();
  }
  return answer;
}

Answer HandleLine(std::string_view line) {
  Json request;
  try {
    request = Parse(line);
  } catch (const BadRequest& e) {
    return Failure("bad_request", e.what());
  } catch (const Json::exception& e) {
    // Also a number beyond a double's range, which the parser refuses as out of range.
    return Failure("bad_request", std::string("not JSON: ") + e.what());
  } catch (const std::bad_alloc&) {
    return Failure("fault", std::string(kOutOfMemoryMessage));
  }
  return HandleRequest(request);
}

void ServeRequests(std::istream& in, std::ostream& out) {
  for (std::string line; std::getline(in, line);) {
    if (IsBlank(line)) continue;
    WriteAnswer(out, line);
    out << '\n' << std::flush;
  }
}

}  // namespace kw::calc
