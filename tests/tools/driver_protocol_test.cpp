// The driver binary speaks one JSON answer per request line and survives bad lines.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/address_space_limit.h"
#include "tests/support/driver_process.h"

namespace {

using ParseAnswer = std::function<nlohmann::json(const std::string& line)>;

// The driver's answers to `input`; `launcher` goes before the driver's command.
std::vector<nlohmann::json> RunDriver(
    const std::string& input, const std::string& launcher = "",
    const ParseAnswer& parse = [](const std::string& line) {
      return nlohmann::json::parse(line);
    }) {
  const kw::test::DriverRun run = kw::test::RunDriverProcess(input, launcher);
  EXPECT_EQ(run.status, 0);
  std::vector<nlohmann::json> answers;
  for (const std::string& line : run.answers) answers.push_back(parse(line));
  return answers;
}

TEST(DriverProtocol, AnswersEachLineInOrderAndSurvivesBadRequests) {
  const auto answers = RunDriver(
      "{\"op\": \"FloatToStr\", \"value\": \"1e15\", \"id\": 7}\n"
      "\n"
      "not json\n"
      "{\"op\": \"NoSuchOp\"}\n"
      "{\"op\": \"StrToInt\"}\n"
      "{\"op\": \"StrToFloat\", \"text\": \"1,5\"}\n"
      "{\"op\": \"StrToFloat\", \"text\": \" 1e3 \"}\n");
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[0], (nlohmann::json{{"op", "FloatToStr"}, {"id", 7}, {"text", "1E15"}}));
  EXPECT_TRUE(answers[1].contains("bad_request"));
  EXPECT_EQ(answers[2]["op"], "NoSuchOp");
  EXPECT_TRUE(answers[2].contains("bad_request"));
  EXPECT_TRUE(answers[3].contains("bad_request"));
  EXPECT_EQ(answers[4]["fault"], "'1,5' は浮動小数点数ではありません");
  EXPECT_EQ(answers[5]["value"], "1000");
}

// A line an attacker or a careless script might send, and what the driver must answer.
struct HostileLine {
  const char* name;
  std::string line;
  const char* outcome;   // the field the answer must carry
  nlohmann::json value;  // its value, where it is fixed (null: any text)
};

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::string ManyKeys(int count) {
  std::string line = "{\"op\": \"StrToInt\", \"text\": \"3\"";
  for (int i = 0; i < count; ++i) line += ", \"k" + std::to_string(i) + "\": " + std::to_string(i);
  return line + "}";
}

const std::string kNul("\\u0000");

std::vector<HostileLine> HostileLines() {
  using nlohmann::json;
  return {
      {"number beyond a double", R"({"op": "StrToInt", "text": "5", "id": 1e400})", "bad_request",
       nullptr},
      {"number beyond a double in a field",
       R"({"op": "SpotDiameter", "angle": -1e999, "distance": 1})", "bad_request", nullptr},
      {"deeply nested id",
       R"({"op": "StrToInt", "text": "5", "id": )" + Repeated("[", 50000) + Repeated("]", 50000) +
           "}",
       "bad_request", nullptr},
      {"deeply nested object", Repeated(R"({"a": )", 50000) + "1" + Repeated("}", 50000),
       "bad_request", nullptr},
      {"NUL inside a float text", R"({"op": "StrToFloat", "text": "5)" + kNul + R"(x"})", "fault",
       std::string("'5") + '\0' + "x' は浮動小数点数ではありません"},
      {"NUL inside an integer text", R"({"op": "StrToInt", "text": "5)" + kNul + R"("})", "fault",
       std::string("'5") + '\0' + "' は整数ではありません"},
      {"NUL inside a number field", R"({"op": "FloatToStr", "value": "5)" + kNul + R"(x"})",
       "bad_request", nullptr},
      {"width that wraps to 10",
       R"({"op": "FormatFloat", "width": 4294967306, "decimals": 1, "value": "2.25"})",
       "bad_request", nullptr},
      {"angle beyond 64 signed bits",
       R"({"op": "SpotDiameter", "angle": 18446744073709551615, "distance": 1})", "bad_request",
       nullptr},
      {"size that wraps to 2",
       R"({"op": "CombineResistors", "entries": [], "size": 4294967298, "tolerance": "5"})",
       "bad_request", nullptr},
      {"probe beyond 32 bits", R"({"op": "BeamDiagram", "clicks": 0, "probe": [[4294967306, 0]]})",
       "bad_request", nullptr},
      {"probe that is null", R"({"op": "BeamDiagram", "clicks": 0, "probe": null})", "bad_request",
       nullptr},
      {"huge width",
       R"({"op": "FormatFloat", "width": 2147483647, "decimals": 1, "value": "2.25"})",
       "bad_request", nullptr},
      {"decimals beyond the expansion",
       R"({"op": "FormatFloat", "width": 0, "decimals": 19, "value": "2.25"})", "bad_request",
       nullptr},
      {"widest width served",
       R"({"op": "FormatFloat", "width": 1024, "decimals": 18, "value": "2.25"})", "text",
       std::string(1004, ' ') + "2.250000000000000000"},
      {"many keys", ManyKeys(200000), "value", 3},
  };
}

// Each hostile line is answered as it should be, and the line after it is served.
TEST(DriverProtocol, AnswersHostileLinesAndServesTheNextLine) {
  const std::vector<HostileLine> cases = HostileLines();
  const std::string next = R"({"op": "StrToInt", "text": "7", "id": "next"})";
  std::string input;
  for (const HostileLine& hostile : cases) input += hostile.line + "\n" + next + "\n";
  const auto answers = RunDriver(input);
  ASSERT_EQ(answers.size(), 2 * cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const nlohmann::json& answer = answers[2 * i];
    ASSERT_TRUE(answer.contains(cases[i].outcome)) << answer.dump();
    if (!cases[i].value.is_null()) {
      EXPECT_EQ(answer[cases[i].outcome], cases[i].value);
    }
    EXPECT_EQ(answers[2 * i + 1],
              (nlohmann::json{{"op", "StrToInt"}, {"id", "next"}, {"value", 7}}));
  }
}

// A line longer than the memory left can hold is answered as out of memory, without an op it
// could not read, and the line after it is served.
TEST(DriverProtocol, AnswersALineTooLongForItsMemory) {
  if (kw::test::kSanitized) GTEST_SKIP() << "a sanitized driver runs under no address-space limit";

  // Longer than the memory left, on purpose.
  const std::string tooLong = R"({"op": "StrToInt", "text": ")" +
                              std::string(64'000'000, '7') +  // NOLINT(bugprone-string-constructor)
                              R"("})";
  const std::string next = R"({"op": "StrToInt", "text": "7"})";
  const auto answers = RunDriver(tooLong + "\n" + next + "\n", "prlimit --as=157286400 ");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], (nlohmann::json{{"op", nullptr}, {"fault", "メモリが不足しています"}}));
  EXPECT_EQ(answers[1]["value"], 7);
}

// Work beyond what a limited process can be given is refused as out of memory, not ended by the
// system; the driver goes on with the next line.
TEST(DriverProtocol, RefusesWorkBeyondItsMemoryLimit) {
  if (kw::test::kSanitized) GTEST_SKIP() << "a sanitized driver runs under no address-space limit";

  nlohmann::json entries = nlohmann::json::array();
  for (int value = 1; value <= 100; ++value) {
    entries.push_back({{"text", std::to_string(value)}, {"value", std::to_string(value)}});
  }
  const nlohmann::json combine = {
      {"op", "CombineResistors"}, {"entries", entries}, {"size", 4}, {"tolerance", "5"}};
  const std::string next = R"({"op": "StrToInt", "text": "7"})";
  const auto answers = RunDriver(combine.dump() + "\n" + next + "\n", "prlimit --as=1500000000 ");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["fault"], "メモリが不足しています");
  EXPECT_FALSE(answers[0].contains("rows"));
  EXPECT_EQ(answers[1]["value"], 7);
}

// Texts are written as each table is read: when a later table is refused, the answer still
// parses, holds the tables written before it whole, and ends in the fault.
TEST(DriverProtocol, TablesWrittenBeforeARefusedTableStayWhole) {
  if (kw::test::kSanitized) GTEST_SKIP() << "a sanitized driver runs under no address-space limit";

  nlohmann::json lines = nlohmann::json::array();
  for (int value = 1; value <= 80; ++value) lines.push_back(std::to_string(value));
  const nlohmann::json tables = {
      {"op", "CombinedTables"}, {"lines", lines}, {"tolerance", "0"}, {"id", 1}};
  const std::string next = R"({"op": "StrToInt", "text": "7"})";
  const auto answers =
      RunDriver(tables.dump() + "\n" + next + "\n", "KIRIWAME_PARTS=2 prlimit --as=350000000 ");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["id"], 1);
  EXPECT_EQ(answers[0]["fault"], "メモリが不足しています");
  EXPECT_EQ(answers[0]["tables"]["2"].size(), 6480u);
  EXPECT_EQ(answers[0]["tables"]["3"].size(), 695520u);
  EXPECT_EQ(answers[0]["tables"]["3"].back(), "         240   ：80 S 80 S 80 ");
  EXPECT_FALSE(answers[0]["tables"].contains("4"));
  EXPECT_EQ(answers[1]["value"], 7);
}

// An answer with the rows of its tables and grids counted instead of kept, so that a test
// reads answers of millions of rows: "tables" and "grids" hold the row count of each size.
nlohmann::json CountedRows(const std::string& line) {
  std::string section, size;
  std::map<std::string, std::map<std::string, std::size_t>> rows;
  auto count = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::key && depth == 1) section = parsed.get<std::string>();
    if (event == Event::key && depth == 2) size = parsed.get<std::string>();
    // A table's texts are values at depth 3, a grid's rows arrays that end there.
    const bool row =
        (event == Event::value && depth == 3) || (event == Event::array_end && depth == 3);
    if (!row) return true;
    ++rows[section][size];
    return false;
  };
  nlohmann::json answer = nlohmann::json::parse(line, count);
  for (const char* name : {"tables", "grids"}) {
    if (!answer.contains(name)) continue;
    for (auto& [key, value] : answer[name].items()) value = rows[name][key];
  }
  return answer;
}

// Running out of memory anywhere while a calculation writes its grids is the run-time's fault
// with every output made before it, never an abort, and the next line is served. Streamed
// (the texts) and held (counts and hashes), under address-space limits small and large.
TEST(DriverProtocol, MemoryRunningOutAmidTheGridsKeepsTheOutputsAndTheDriver) {
  if (kw::test::kSanitized) GTEST_SKIP() << "a sanitized driver runs under no address-space limit";

  struct MemoryCase {
    int values;
    const char* limit;
    bool held;
    bool faults;  // the four-resistor table does not fit
  };
  const MemoryCase cases[] = {
      {30, "536870912", true, false},  {30, "536870912", false, false},
      {80, "367001600", true, true},   {80, "367001600", false, true},
      {120, "1073741824", true, true}, {120, "1073741824", false, true},
  };
  for (const MemoryCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.values) + " values under " + c.limit +
                 (c.held ? " held" : " streamed"));
    nlohmann::json lines = nlohmann::json::array();
    for (int value = 1; value <= c.values; ++value) lines.push_back(std::to_string(value));
    nlohmann::json request = {
        {"op", "CombinedTables"}, {"lines", lines}, {"tolerance", "5"}, {"cells", true}};
    if (c.held) request["summary"] = true;
    const std::string next = R"({"op": "StrToInt", "text": "7"})";
    const auto answers =
        RunDriver(request.dump() + "\n" + next + "\n",
                  std::string("KIRIWAME_PARTS=2 prlimit --as=") + c.limit + " ", CountedRows);
    ASSERT_EQ(answers.size(), 2u);
    const nlohmann::json& answer = answers[0];
    EXPECT_EQ(answer.at("lines").size(), lines.size());
    ASSERT_EQ(answer.contains("fault"), c.faults) << answer.dump();
    if (c.faults) {
      EXPECT_EQ(answer.at("fault"), "メモリが不足しています");
    }
    // Every grid written whole has a row for each row of its table; only the last one written
    // may be cut short by the fault.
    const nlohmann::json& made = answer.at(c.held ? "counts" : "tables");
    ASSERT_TRUE(answer.contains("grids"));
    std::size_t whole = 0;
    for (const auto& [size, rowCount] : answer.at("grids").items()) {
      ASSERT_TRUE(made.contains(size)) << size;
      if (rowCount == made[size]) ++whole;
      if (c.held) {
        EXPECT_TRUE(answer.at("hashes").contains(size)) << size;
      }
    }
    EXPECT_GE(whole + 1, answer.at("grids").size());
    EXPECT_GE(whole, c.faults ? 2u : 3u);  // the two- and three-resistor grids fit
    EXPECT_EQ(answers[1]["value"], 7);
  }
}

}  // namespace
