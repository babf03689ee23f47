#include "app/JsonDriver.h"

#include "app/DriverCommandReader.h"
#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverOps.h"
#include "app/StopSignal.h"
#include "engine/files/FileWrites.h"

namespace {

using Json = nlohmann::json;
using R = DriverCommandReader;

Json Ok() { return Json{{"ok", true}}; }

}  // namespace

JsonDriver::JsonDriver(Driver& driver) : driver_(driver) { AddCommands(); }

void JsonDriver::AddCommands() {
  commands_["frames"] = [this](const Json& c) {
    const int n = R::FrameCount(c);
    Json answer{{"ok", true}, {"t", driver_.Frames(n)}};
    if (StopSignal::raised()) answer["stopped"] = true;
    return answer;
  };
  commands_["until"] = [this](const Json& c) {
    const double maxS = R::WaitSeconds(c);
    auto r = driver_.Until(R::StringField(c, "cond"), static_cast<float>(maxS));
    Json answer{{"ok", r.ok}, {"t", r.t}};
    if (r.stopped) answer["stopped"] = true;
    return answer;
  };
  commands_["pointer"] = [this](const Json& c) {
    const auto phase = Driver::ParsePointerPhase(R::StringField(c, "phase"));
    driver_.Pointer(phase, {static_cast<float>(R::NumberField(c, "x")), static_cast<float>(R::NumberField(c, "y"))});
    return Ok();
  };
  commands_["wheel"] = [this](const Json& c) {
    driver_.Wheel({static_cast<float>(R::NumberField(c, "x")), static_cast<float>(R::NumberField(c, "y"))},
                  static_cast<float>(R::NumberField(c, "notches")));
    return Ok();
  };
  commands_["click"] = [this](const Json& c) {
    driver_.Click(R::StringField(c, "name"));
    return Ok();
  };
  commands_["key"] = [this](const Json& c) {
    driver_.Key(R::StringField(c, "key"));
    return Ok();
  };
  commands_["state"] = [this](const Json&) {
    Json s = Ok();
    s.update(driver_.State());
    return s;
  };
  commands_["tree"] = [this](const Json&) { return Json{{"ok", true}, {"objects", driver_.Tree()}}; };
  commands_["screenshot"] = [this](const Json& c) {
    Json s = Ok();
    s.update(driver_.Screenshot(R::StringField(c, "path")));
    return s;
  };
  commands_["call"] = [this](const Json& c) {
    const Json args = c.contains("args") ? c["args"] : Json();
    const std::string className = c.contains("component") ? R::StringField(c, "component") : "";
    return Json{{"ok", true},
                {"result", driver_.Call(R::StringField(c, "object"), R::StringField(c, "op"), args, className)}};
  };
  commands_["help"] = [this](const Json&) { return Help(); };
  // Saves are written off the frame; a tool that reads or copies the data directory asks for this
  // first, so that every change made so far is on disk before the answer goes.
  commands_["sync"] = [this](const Json&) {
    engine::FileWrites::Flush();
    return Ok();
  };
  commands_["quit"] = [this](const Json&) {
    // Whoever reads the answer may read the save next: it is on disk before the answer goes.
    engine::FileWrites::Flush();
    quit_ = true;
    return Ok();
  };
}

JsonDriver::Json JsonDriver::Help() const {
  Json commands = Json::array();
  for (auto& [name, command] : commands_) commands.push_back(name);
  Json conditions = Json::object();
  for (auto& [name, description] : DriverConditions::List()) conditions[name] = description;
  return Json{{"ok", true}, {"commands", commands}, {"conditions", conditions}, {"ops", DriverOps::List()}};
}

JsonDriver::Json JsonDriver::Run(const Json& command) {
  if (!command.is_object()) return Json{{"error", "a command is a JSON object such as {\"cmd\":\"state\"}"}};
  Json answer;
  try {
    const std::string name = R::StringField(command, "cmd");
    auto it = commands_.find(name);
    if (it == commands_.end())
      answer = Json{{"error", "unknown command \"" + name + "\" (try {\"cmd\":\"help\"})"}};
    else
      answer = it->second(command);
  } catch (const DriverError& e) {
    answer = Json{{"error", e.what()}};
  } catch (const Json::exception& e) {
    answer = Json{{"error", std::string("bad field: ") + e.what()}};
  }
  // An "id" in the command comes back in its answer so that a client can pair them.
  if (auto id = command.find("id"); id != command.end()) answer["id"] = *id;
  return answer;
}

std::string JsonDriver::Handle(const std::string& line) {
  Json command = R::Parse(line);
  if (command.is_discarded()) return Json{{"error", "malformed JSON line"}}.dump();
  // Invalid UTF-8 in a field is replaced rather than breaking the answer line.
  return Run(command).dump(-1, ' ', false, Json::error_handler_t::replace);
}
