#include "app/JsonDriver.h"

#include <cmath>

#include "app/DriverConditions.h"
#include "app/DriverError.h"
#include "app/DriverOps.h"

namespace {

using Json = nlohmann::json;

// Field readers: a missing or mistyped field is the caller's mistake, answered as an error.
const Json& Field(const Json& cmd, const char* name) {
  auto it = cmd.find(name);
  if (it == cmd.end()) throw DriverError(std::string("missing field \"") + name + "\"");
  return *it;
}

std::string StringField(const Json& cmd, const char* name) {
  const Json& v = Field(cmd, name);
  if (!v.is_string()) throw DriverError(std::string("field \"") + name + "\" must be a string");
  return v.get<std::string>();
}

double NumberField(const Json& cmd, const char* name) {
  const Json& v = Field(cmd, name);
  if (!v.is_number() || !std::isfinite(v.get<double>()))
    throw DriverError(std::string("field \"") + name + "\" must be a number");
  return v.get<double>();
}

Json Ok() { return Json{{"ok", true}}; }

}  // namespace

JsonDriver::JsonDriver(Driver& driver) : driver_(driver) { AddCommands(); }

void JsonDriver::AddCommands() {
  commands_["frames"] = [this](const Json& c) {
    const Json& n = Field(c, "n");
    if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > 100000000)
      throw DriverError("field \"n\" must be a whole number of frames, 0 or more");
    return Json{{"ok", true}, {"t", driver_.Frames(n.get<int>())}};
  };
  commands_["until"] = [this](const Json& c) {
    const double maxS = NumberField(c, "max_s");
    if (maxS < 0) throw DriverError("field \"max_s\" must be 0 or more");
    auto r = driver_.Until(StringField(c, "cond"), static_cast<float>(maxS));
    return Json{{"ok", r.ok}, {"t", r.t}};
  };
  commands_["pointer"] = [this](const Json& c) {
    const auto phase = Driver::ParsePointerPhase(StringField(c, "phase"));
    driver_.Pointer(phase, {static_cast<float>(NumberField(c, "x")), static_cast<float>(NumberField(c, "y"))});
    return Ok();
  };
  commands_["wheel"] = [this](const Json& c) {
    driver_.Wheel({static_cast<float>(NumberField(c, "x")), static_cast<float>(NumberField(c, "y"))},
                  static_cast<float>(NumberField(c, "notches")));
    return Ok();
  };
  commands_["click"] = [this](const Json& c) {
    driver_.Click(StringField(c, "name"));
    return Ok();
  };
  commands_["key"] = [this](const Json& c) {
    driver_.Key(StringField(c, "key"));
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
    s.update(driver_.Screenshot(StringField(c, "path")));
    return s;
  };
  commands_["call"] = [this](const Json& c) {
    const Json args = c.contains("args") ? c["args"] : Json();
    const std::string className = c.contains("component") ? StringField(c, "component") : "";
    return Json{{"ok", true},
                {"result", driver_.Call(StringField(c, "object"), StringField(c, "op"), args, className)}};
  };
  commands_["help"] = [this](const Json&) { return Help(); };
  commands_["quit"] = [this](const Json&) {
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
    const std::string name = StringField(command, "cmd");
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
  Json command = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (command.is_discarded()) return Json{{"error", "malformed JSON line"}}.dump();
  // Invalid UTF-8 in a field is replaced rather than breaking the answer line.
  return Run(command).dump(-1, ' ', false, Json::error_handler_t::replace);
}
