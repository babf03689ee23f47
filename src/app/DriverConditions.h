#pragma once
// The named conditions that the driver's "until" command waits for ("balls_home", later "won",
// "lost"...). A condition may take an argument after a colon ("scene:Main"). Registered by the
// driver itself and by each scene's driver hooks at start-up; static for the whole process.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class DriverConditions {
 public:
  /// Gets the text after the colon ("" when there is none) and says whether the condition holds.
  using Condition = std::function<bool(const std::string& argument)>;

  /// Registers (or replaces) a condition; description is one line for docs and error answers.
  static void Register(const std::string& name, const std::string& description, Condition holds);
  /// The condition named by "name" or "name:argument", with the argument split off; nullptr when
  /// no condition has that name.
  static const Condition* Find(const std::string& nameWithArgument, std::string& argument);
  /// Names and descriptions, sorted by name.
  static std::vector<std::pair<std::string, std::string>> List();
};
