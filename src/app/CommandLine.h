#pragma once
// Reads quellzor's command line into AppOptions, or into a request for help or the version, or
// into an error that main() prints before it exits with status 2. Runs once, before the engine.
#include <string>
#include <vector>

#include "app/AppOptions.h"

class CommandLine {
 public:
  enum class Action { Run, Help, Version, Error };
  struct Result {
    Action action = Action::Run;
    AppOptions options;
    std::string error;  // set with Action::Error: what was wrong and what to do
  };

  /// Parses the arguments after the program name. Never exits and never prints.
  static Result Parse(const std::vector<std::string>& args);
  static Result Parse(int argc, char** argv);
  static std::string HelpText();
  static std::string VersionText();
};
