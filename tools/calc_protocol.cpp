#include "tools/calc_protocol.h"

#include <cstdio>
#include <cstdlib>

#include "platform/runtime_fault.h"

namespace kw::calc {

namespace {

template <typename Read>
auto NumberField(const Json& request, const char* name, Read read) {
  const Json& field = Field(request, name);
  if (!field.is_string()) throw BadRequest(std::string("field '") + name + "' must be a string");
  const std::string text = field.get<std::string>();
  char* end = nullptr;
  const auto value = read(text.c_str(), &end);
  if (text.empty() || *end != '\0') {
    throw BadRequest(std::string("field '") + name + "' is not a number");
  }
  return value;
}

Json Answer(const Json& request) {
  Json answer;
  answer["op"] = request.is_object() && request.contains("op") ? request["op"] : Json();
  if (request.is_object() && request.contains("id")) answer["id"] = request["id"];
  return answer;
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

int64_t IntField(const Json& request, const char* name) {
  const Json& field = Field(request, name);
  if (!field.is_number_integer()) {
    throw BadRequest(std::string("field '") + name + "' must be an integer");
  }
  return field.get<int64_t>();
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
    RegisterLedOps(ops);
    RegisterHalfAngleOps(ops);
    RegisterColorCodeOps(ops);
    return ops;
  }();
  return table;
}

Json HandleRequest(const Json& request) {
  Json answer = Answer(request);
  try {
    if (!request.is_object()) throw BadRequest("a request must be a JSON object");
    const std::string op = TextField(request, "op");
    const auto handler = AllOps().find(op);
    if (handler == AllOps().end()) throw BadRequest("unknown op '" + op + "'");
    answer.update(handler->second(request));
  } catch (const BadRequest& e) {
    answer["bad_request"] = e.what();
  } catch (const RuntimeFault& e) {
    answer["fault"] = e.what();
  } catch (const Json::exception& e) {
    answer["bad_request"] = e.what();
  }
  return answer;
}

Json HandleLine(std::string_view line) {
  Json request;
  try {
    request = Json::parse(line);
  } catch (const Json::parse_error& e) {
    Json answer;
    answer["op"] = nullptr;
    answer["bad_request"] = std::string("not JSON: ") + e.what();
    return answer;
  }
  return HandleRequest(request);
}

}  // namespace kw::calc
