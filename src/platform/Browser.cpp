#include "platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {

namespace {

struct State {
  bool launches = false;
  std::vector<std::string> opened;
  std::vector<pid_t> children;  // openers not yet reaped
};

State& Current() {
  static State state;
  return state;
}

// The opener hands the address on and exits at once; its exit is collected on a later call so
// that the game never waits for it.
void ReapFinished(std::vector<pid_t>& children) {
  std::erase_if(children, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

void Launch(const std::string& address) {
  State& s = Current();
  ReapFinished(s.children);
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
  if (error != 0) {
    engine::Log::Warning("browser: cannot start xdg-open for " + address + ": " + std::strerror(error));
    return;
  }
  s.children.push_back(pid);
}

}  // namespace

void Browser::OpenURL(const std::string& address) {
  if (address.empty()) {
    engine::Log::Warning("browser: asked to open an empty address; set the page in the deployment settings");
    return;
  }
  State& s = Current();
  s.opened.push_back(address);
  engine::Log::Info("browser: opening " + address + (s.launches ? "" : " (not launched in this run)"));
  if (s.launches) Launch(address);
}

void Browser::SetLaunchesOpener(bool launches) { Current().launches = launches; }

const std::vector<std::string>& Browser::Opened() { return Current().opened; }

}  // namespace platform
