#pragma once
// The driver's JSON-lines front end: one command object per line in, exactly one answer line out.
// A bad line is answered with {"error": "..."} and the game goes on. Owned by the headless loop;
// tests feed it lines directly.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Driver.h"

class JsonDriver {
 public:
  using Json = nlohmann::json;

  explicit JsonDriver(Driver& driver);

  /// Runs the command on one line and returns its answer, a single line without the newline.
  std::string Handle(const std::string& line);
  /// Runs one parsed command; its answer (an "error" key on failure).
  Json Run(const Json& command);
  /// True after a "quit" command.
  bool quitRequested() const { return quit_; }

 private:
  using Command = std::function<Json(const Json&)>;
  void AddCommands();
  Json Help() const;

  Driver& driver_;
  std::map<std::string, Command> commands_;
  bool quit_ = false;
};
