// Runs every line of tests/cases/*.jsonl: {"name", "request", "answer"} through the driver's
// loop. Each field of the expected answer must be in the real answer with the same value, and an
// answer that ends in a fault, an error or a bad request must expect it. A line {"defaults":
// {"<op>": {...}}} gives the fields that the requests of that operation in the rest of the file
// start from.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/calc_protocol.h"

namespace {

using kw::calc::Json;

struct Case {
  std::string name;
  Json request;
  Json answer;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name << ": " << c.request.dump();
}

// The row's request over the defaults of its operation (a JSON merge patch: a field set to
// null is left out).
Json WithDefaults(const Json& defaults, const Json& request) {
  const std::string op = request.value("op", std::string());
  if (!defaults.contains(op)) return request;
  Json full = defaults.at(op);
  full.merge_patch(request);
  return full;
}

std::vector<Case> LoadCases() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(KIRIWAME_CASES_DIR)) {
    if (entry.path().extension() == ".jsonl") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Case> cases;
  for (const auto& file : files) {
    std::ifstream in(file);
    std::string line;
    Json defaults = Json::object();
    for (int number = 1; std::getline(in, line); ++number) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      const Json row = Json::parse(line);
      if (row.contains("defaults")) {
        defaults = row.at("defaults");
        continue;
      }
      const std::string label = file.stem().string() + "_" + std::to_string(number) + "_" +
                                row.value("name", std::string());
      cases.push_back({label, WithDefaults(defaults, row.at("request")), row.at("answer")});
    }
  }
  return cases;
}

class CaseFile : public testing::TestWithParam<Case> {};

// The answer as the driver writes it, read back.
Json Served(const Json& request) {
  std::istringstream in(request.dump() + "\n");
  std::ostringstream out;
  kw::calc::ServeRequests(in, out);
  return Json::parse(out.str());
}

TEST_P(CaseFile, AnswerMatches) {
  const Case& c = GetParam();
  const Json actual = Served(c.request);
  for (const auto& [key, expected] : c.answer.items()) {
    ASSERT_TRUE(actual.contains(key)) << "missing '" << key << "' in " << actual.dump();
    EXPECT_EQ(actual[key], expected) << "field '" << key << "' of " << actual.dump();
  }
  for (const char* outcome : {"fault", "error", "bad_request"}) {
    if (!c.answer.contains(outcome)) {
      EXPECT_FALSE(actual.contains(outcome))
          << "unexpected '" << outcome << "' in " << actual.dump();
    }
  }
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  std::string name = info.param.name;
  std::replace_if(
      name.begin(), name.end(),
      [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Driver, CaseFile, testing::ValuesIn(LoadCases()), CaseName);

}  // namespace

int main(int argc, char** argv) {
  // Fonts for the pictures; drawn offscreen, so listing or running the cases needs no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
