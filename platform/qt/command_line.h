#pragma once

#include <optional>

namespace kw {

// What a program's --help says about it.
struct ProgramUsage {
  const char* name;         // the command as it is typed
  const char* description;  // a line or two under the usage line
  // The window lets the toolkit's own options (-platform, -style, ...) through to Qt; the
  // driver takes none.
  bool toolkitOptions;
};

// Reads the command line before any application object exists, so that none of it needs a
// display: --help and --version print to standard output and give exit code 0; an unknown
// option or an argument prints a short usage to standard error and gives 2. No value: the
// program goes on and starts.
std::optional<int> ReadCommandLine(const ProgramUsage& usage, int argc, char** argv);

}  // namespace kw
