#include "app/HeadlessLoop.h"

#include <istream>
#include <ostream>
#include <string>

#include "app/Driver.h"
#include "app/JsonDriver.h"
#include "app/StopSignal.h"
#include "engine/runtime/Engine.h"

int HeadlessLoop::Run(std::istream& in, std::ostream& out) {
  Driver driver;
  JsonDriver json(driver);
  std::string line;
  while (!StopSignal::raised() && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out << json.Handle(line) << '\n' << std::flush;
    // Nobody reads the answers any more (a closed pipe): stop as at the end of the input.
    if (!out) break;
    if (json.quitRequested() || engine::Engine::QuitRequested()) break;
  }
  return 0;
}
