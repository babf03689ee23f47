#pragma once
// One run of the real game in headless mode, played through its JSON-lines driver: the program is
// started with the given options, each command gets its one answer line, and the run ends with
// "quit" when the object goes away. Owned by whoever plays through it, on one thread.
#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class GameProcess {
 public:
  /// Starts `program args...`; its standard error goes to logPath (or nowhere when empty).
  GameProcess(const std::string& program, const std::vector<std::string>& args, const std::string& logPath);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  /// Sends one command and returns its answer; an answer of {"error": ...} is returned as it is.
  /// Throws std::runtime_error when the game has gone away.
  nlohmann::json Send(const nlohmann::json& command);
  /// Runs frames until the condition holds or maxSeconds of game time pass; whether it held.
  bool Until(const std::string& condition, double maxSeconds);
  /// True when the condition holds now (checked without running a frame).
  bool Holds(const std::string& condition);
  /// The game's process id (the kill test stops it from outside).
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int toGame_ = -1;
  FILE* fromGame_ = nullptr;
};
