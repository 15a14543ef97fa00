// Every operation whose answer or work grows with its request, run under address-space limits
// stepped from the least the driver serves in to beyond what the request needs, so that memory
// runs out at each stage of the work in turn (reading the request, building, writing the
// answer): at every limit the driver answers the request whole or with the fault of memory
// running out, as one JSON line, then answers the line after it, and ends with status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/support/address_space_limit.h"
#include "tests/support/driver_process.h"

namespace {

using nlohmann::json;

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;
const std::string kCheck = R"({"op":"StrToInt","text":"7","id":"check"})";
const std::string kCheckAnswer = R"({"op":"StrToInt","id":"check","value":7})";
const std::string kOutOfMemory = "メモリが不足しています";
// How long a run of limits the driver must serve a line in throughout, and how far above that
// run's start the ladder starts, so that the program's start lies wholly below the ladder.
constexpr std::size_t kSteadyRoom = 4 * kMiB;
constexpr std::size_t kStartingRoom = 3 * kMiB;

// Two parts wherever work is split, whatever the machine, so that the threads' stages are
// crossed everywhere alike.
const std::string kParts = "KIRIWAME_PARTS=2 ";

// How the limits are stepped: `stepKiB` apart from the least the driver serves in to the least
// in which the request's whole answer fits, then `beyondStepKiB` apart to `beyondMiB` past it,
// where the work's threads, which the system starts only where there is room for them, fit too
// and the stages recur with them.
// Into the limit: no work is refused by its estimate, so that every allocation the work makes
// is reached, and threads allocate from the one heap (the C library otherwise reserves 64 MiB
// of address space for each thread's own), so that both runs of the stages lie close together,
// stepped finely. As shipped: the estimates refuse what does not fit, and each thread's heap is
// reserved too.
struct Stepping {
  const char* name;
  std::string environment;
  std::size_t stepKiB;
  std::size_t beyondStepKiB;
  std::size_t beyondMiB;
};

const Stepping kIntoTheLimit{
    "IntoTheLimit", kParts + "KIRIWAME_MEMORY_ESTIMATES=off MALLOC_ARENA_MAX=1 ", 256, 512, 12};
const Stepping kAsShipped{"AsShipped", kParts, 4096, 8192, 100};

void PrintTo(const Stepping& stepping, std::ostream* out) {
  *out << stepping.name;
}

struct LadderCase {
  const char* name;
  json request;
};

void PrintTo(const LadderCase& ladder, std::ostream* out) {
  *out << ladder.name;
}

std::vector<std::string> Values(int count) {
  std::vector<std::string> lines;
  for (int value = 1; value <= count; ++value) lines.push_back(std::to_string(value));
  return lines;
}

json Entries(int count) {
  json entries = json::array();
  for (const std::string& value : Values(count))
    entries.push_back({{"text", value}, {"value", value}});
  return entries;
}

// Lines in several notations, so that the list is rewritten, not only copied.
std::vector<std::string> MixedLines(int count) {
  std::vector<std::string> lines;
  for (int value = 1; value <= count; ++value) {
    lines.push_back(value % 3 == 0 ? std::to_string(value / 10) + "k" + std::to_string(value % 10)
                                   : std::to_string(value));
  }
  return lines;
}

std::vector<LadderCase> LadderCases() {
  const json tables = {{"op", "CombinedTables"}, {"lines", Values(16)}, {"tolerance", "5"}};
  json texts = tables, hashes = tables, counts = tables;
  texts["cells"] = true;
  hashes["summary"] = true;
  hashes["cells"] = true;
  counts["lines"] = Values(26);
  counts["summary"] = "counts";  // the window's 計算
  return {
      {"ReadResistorList", {{"op", "ReadResistorList"}, {"lines", MixedLines(30000)}}},
      {"CombineResistors",
       {{"op", "CombineResistors"}, {"entries", Entries(16)}, {"size", 4}, {"tolerance", "5"}}},
      {"TableTextsAndGrids", texts},
      {"TableHashesAndGrids", hashes},
      {"WindowCalculation", counts},
      {"NearestRows",
       {{"op", "NearestRows"}, {"lines", Values(30)}, {"tolerance", "5"}, {"target", "33"}}},
      {"NearestCombinations",
       {{"op", "NearestCombinations"},
        {"lines", Values(600)},
        {"tolerance", "5"},
        {"target", "333.3"},
        {"count", 5}}},
      {"DividerPairs",
       {{"op", "DividerPairs"},
        {"lines", Values(900)},
        {"mode", "divider"},
        {"vin", "5"},
        {"vout", "3.3"},
        {"count", 50}}},
  };
}

std::string Limited(const std::string& environment, std::size_t bytes) {
  return environment + "prlimit --as=" + std::to_string(bytes) + " ";
}

// The least address space from `low` up, to 256 KiB, in which the run of `input` gives the
// answers `wanted`, found by halving (where a limit between gives them too).
std::size_t LeastLimitGiving(const std::string& input, const std::vector<std::string>& wanted,
                             const std::string& environment, std::size_t low) {
  std::size_t fails = low, gives = 1024 * kMiB;
  while (gives - fails > 256 * kKiB) {
    const std::size_t middle = (fails + gives) / 2;
    const auto run = kw::test::RunDriverProcess(input, Limited(environment, middle));
    (run.answers == wanted ? gives : fails) = middle;
  }
  return gives;
}

// Where the ladder starts: kStartingRoom above the least limit from which the driver serves a
// line in every step of kSteadyRoom. Below the least limit it serves in, and in patches for a
// few MiB above it that vary from run to run, the program cannot start: the system cannot load
// its libraries, or the toolkit's own setup runs out before the program's code begins, whatever
// the input.
std::size_t SteadyStart(const Stepping& stepping) {
  const std::size_t step = kIntoTheLimit.stepKiB * kKiB;
  std::size_t start =
      LeastLimitGiving(kCheck + "\n", {kCheckAnswer}, stepping.environment, 16 * kMiB);
  for (std::size_t limit = start; limit < start + kSteadyRoom; limit += step) {
    const auto run =
        kw::test::RunDriverProcess(kCheck + "\n", Limited(stepping.environment, limit));
    if (run.answers != std::vector<std::string>{kCheckAnswer}) start = limit + step;
  }
  return start + kStartingRoom;
}

// What one limit gave: nothing wrong, or what is.
struct Rung {
  std::size_t limit = 0;
  bool whole = false;
  std::string problem;
};

Rung RunRung(const std::string& input, const std::string& reference, const std::string& environment,
             std::size_t limit) {
  Rung rung{limit, false, {}};
  const auto run = kw::test::RunDriverProcess(input, Limited(environment, limit));
  if (run.status != 0) {
    rung.problem = "status " + std::to_string(run.status) + ": " + run.errors.substr(0, 300);
  } else if (run.answers.size() != 2 || run.answers[1] != kCheckAnswer) {
    rung.problem = std::to_string(run.answers.size()) + " answers, the check line unanswered";
  } else if (run.answers[0] == reference) {
    rung.whole = true;
  } else {
    const json answer = json::parse(run.answers[0], nullptr, false);
    if (!answer.is_object()) {
      rung.problem = "an answer that is not one JSON object";
    } else if (answer.value("fault", std::string()) != kOutOfMemory) {
      rung.problem = "neither the whole answer nor the fault: " + run.answers[0].substr(0, 200);
    }
  }
  return rung;
}

class MemoryLadder : public testing::TestWithParam<std::tuple<LadderCase, Stepping>> {};

TEST_P(MemoryLadder, EveryLimitAnswersAndServesTheNextLine) {
  if (kw::test::kSanitized) GTEST_SKIP() << "a sanitized driver runs under no address-space limit";

  // Named references rather than a structured binding, which the rung lambda below captures.
  const LadderCase& ladder = std::get<0>(GetParam());
  const Stepping& stepping = std::get<1>(GetParam());
  const std::string request = ladder.request.dump();
  const auto unlimited = kw::test::RunDriverProcess(request + "\n", stepping.environment);
  ASSERT_EQ(unlimited.status, 0);
  ASSERT_EQ(unlimited.answers.size(), 1u);
  const std::string& reference = unlimited.answers[0];
  ASSERT_FALSE(json::parse(reference).contains("fault")) << reference.substr(0, 200);

  const std::size_t first = SteadyStart(stepping);
  const std::string input = request + "\n" + kCheck + "\n";
  const std::size_t fits =
      LeastLimitGiving(input, {reference, kCheckAnswer}, stepping.environment, first);
  std::vector<std::size_t> limits;
  for (std::size_t limit = first; limit <= fits + stepping.beyondMiB * kMiB;
       limit += (limit < fits ? stepping.stepKiB : stepping.beyondStepKiB) * kKiB) {
    limits.push_back(limit);
  }
  // Each rung is a process of its own: two at a time.
  std::vector<Rung> rungs(limits.size());
  std::atomic<std::size_t> next{0};
  auto climb = [&] {
    for (std::size_t i; (i = next++) < limits.size();) {
      rungs[i] = RunRung(input, reference, stepping.environment, limits[i]);
    }
  };
  std::thread second(climb);
  climb();
  second.join();

  for (const Rung& rung : rungs) {
    EXPECT_EQ(rung.problem, "") << "under " << rung.limit / kKiB << " KiB";
  }
  // The ladder starts where the request does not fit.
  EXPECT_FALSE(rungs.front().whole);
}

std::string LadderName(const testing::TestParamInfo<MemoryLadder::ParamType>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Driver, MemoryLadder,
                         testing::Combine(testing::ValuesIn(LadderCases()),
                                          testing::Values(kIntoTheLimit, kAsShipped)),
                         LadderName);

}  // namespace
