// Feeds one input to the driver's JSON command reader as one command line: the parse and every
// field reader must either give a value inside its bounds or throw DriverError (which the front
// end answers), never crash, leak or throw anything else; and any answer must dump to one line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/DriverCommandReader.h"
#include "app/DriverError.h"

namespace {

using R = DriverCommandReader;
using Json = R::Json;

template <class Read>
void Try(Read read) {
  try {
    read();
  } catch (const DriverError& e) {
    if (std::string(e.what()).empty()) std::abort();
  } catch (const Json::exception&) {
    // A mistyped value inside a field (answered as "bad field").
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const Json command = R::Parse(line);
  if (command.is_discarded() || !command.is_object()) return 0;
  Try([&] {
    const int n = R::FrameCount(command);
    if (n < 0 || n > R::kMaxFrames) std::abort();
  });
  Try([&] {
    const double s = R::WaitSeconds(command);
    if (!(s >= 0 && s <= R::kMaxWaitSeconds)) std::abort();
  });
  for (const char* name : {"cmd", "cond", "phase", "name", "key", "path", "object", "op", "component"})
    Try([&] { R::StringField(command, name); });
  for (const char* name : {"x", "y"}) Try([&] { R::NumberField(command, name); });
  // Answers carry the command's id back: whatever it holds must dump without a line break.
  Json answer{{"ok", true}};
  if (auto id = command.find("id"); id != command.end()) answer["id"] = *id;
  const std::string dumped = answer.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (dumped.find('\n') != std::string::npos) std::abort();
  return 0;
}
