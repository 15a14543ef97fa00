// The driver binary speaks one JSON answer per request line and survives bad lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

std::vector<nlohmann::json> RunDriver(const std::string& input) {
  const auto inputFile = std::filesystem::temp_directory_path() / "kiriwame_driver_input.jsonl";
  std::ofstream(inputFile) << input;
  const std::string command = std::string(KIRIWAME_CALC) + " < " + inputFile.string();
  FILE* pipe = popen(command.c_str(), "r");
  std::vector<nlohmann::json> answers;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    answers.push_back(nlohmann::json::parse(line));
    line.clear();
  }
  EXPECT_EQ(pclose(pipe), 0);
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

}  // namespace
