#pragma once

// Runs the real driver binary on an input, through a POSIX shell.

#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kw::test {

struct DriverRun {
  std::vector<std::string> answers;  // the output's lines
  int status = -1;                   // as the shell's wait reports it: 0 for a clean exit 0
  std::string errors;                // what it wrote to standard error
};

// The driver's answer lines to `input`; `launcher` goes before the driver's command.
inline DriverRun RunDriverProcess(const std::string& input, const std::string& launcher) {
  // A folder of its own, so that runs side by side never share an input file.
  const QTemporaryDir folder;
  DriverRun run;
  if (!folder.isValid()) return run;
  const std::string inputFile = folder.filePath(QStringLiteral("input.jsonl")).toStdString();
  const std::string errorFile = folder.filePath(QStringLiteral("errors.txt")).toStdString();
  std::ofstream(inputFile) << input;
  const std::string command =
      launcher + KIRIWAME_CALC + " < '" + inputFile + "' 2> '" + errorFile + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    run.answers.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) run.answers.push_back(std::move(line));  // a line cut short
  run.status = pclose(pipe);
  std::ifstream errors(errorFile);
  run.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace kw::test
