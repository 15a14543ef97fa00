#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/box_error.h"

namespace kw::calc {

using Json = nlohmann::ordered_json;

// A request the driver cannot serve: not JSON, an unknown op, a missing or mistyped field.
class BadRequest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AnswerWriter;

// What an operation answers: its fields (op and id are written before them) and, for an answer
// that grows with its request, a tail that writes further fields straight to the output as
// they are made (see AnswerWriter). A tail that ends by an exception leaves the fields it wrote,
// closed, and the fault as the last field. A tail owns what it writes from: it runs once the
// request is let go.
struct Answer {
  Answer(Json answerFields = Json::object()) : fields(std::move(answerFields)) {}  // most answers
  Json fields;
  std::function<void(AnswerWriter& out)> tail;
};

using OpHandler = std::function<Answer(const Json& request)>;
using OpTable = std::map<std::string, OpHandler, std::less<>>;

const Json& Field(const Json& request, const char* name);
// A field that a request may name readably ("supplyVolts") or by the window control that
// shows it ("Edit1"), the name the first case files were written with.
struct FieldNames {
  const char* readable;
  const char* control;
};
// The name the request gives the field: the readable one where the request has it, else the
// control's, which the message of a missing field then names.
const char* NameIn(const Json& request, const FieldNames& names);
std::string TextField(const Json& request, const char* name);
// A JSON integer that fits 64 signed bits; one beyond them is a bad request, never wrapped.
int64_t IntValue(const Json& value, const std::string& what);
int64_t IntField(const Json& request, const char* name);
// An integer field from `low` to `high`.
int IntInRange(const Json& request, const char* name, int low, int high);
bool BoolField(const Json& request, const char* name);
bool BoolField(const Json& request, const char* name, bool fallback);
// Floating-point fields travel as texts: any C literal, read with strtod / strtold.
double DoubleField(const Json& request, const char* name);
long double ExtendedField(const Json& request, const char* name);

// A double as the driver writes it: "%.17g".
std::string DoubleText(double value);

// The "error", "message" and "box" fields of an answer that ends in an error box.
Json BoxErrorAnswer(const Json& errorName, const BoxError& error);

// Each subsystem adds its operations.
void RegisterPlatformOps(OpTable& table);
void RegisterListOps(OpTable& table);
void RegisterTableOps(OpTable& table);
void RegisterTargetOps(OpTable& table);
void RegisterSeriesOps(OpTable& table);
void RegisterDividerOps(OpTable& table);
void RegisterLedOps(OpTable& table);
void RegisterHalfAngleOps(OpTable& table);
void RegisterColorCodeOps(OpTable& table);

const OpTable& AllOps();

// The request's answer, without the op and id that ServeRequests writes before it: the
// operation's, or a bad request or a fault. Raises only std::bad_alloc, where memory is too
// short for even that.
Answer HandleRequest(const Json& request);

// The driver's loop: every non-empty line of `in` gets one answer line on `out`, flushed,
// whatever the line holds and however little memory is left.
void ServeRequests(std::istream& in, std::ostream& out);

}  // namespace kw::calc
