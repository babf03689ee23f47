/*
 * Parses a command line into JSON and reads checked fields from it. The typed readers fetch their
 * value through Field, so a missing key fails alike in each of them, then test type and range
 * before they return it. No state is kept between calls.
 */
#include "app/DriverCommandReader.h"

#include <cmath>

#include "app/DriverError.h"

using Json = DriverCommandReader::Json;

Json DriverCommandReader::Parse(const std::string& line) {
  return Json::parse(line, nullptr, /*allow_exceptions=*/false);
}

// The result refers into cmd, so cmd must outlive it. A value that is not an object, such as a
// list or a discarded parse, has no keys and ends in the same missing-field error.
const Json& DriverCommandReader::Field(const Json& cmd, const char* name) {
  auto it = cmd.find(name);
  if (it == cmd.end()) throw DriverError(std::string("missing field \"") + name + "\"");
  return *it;
}

std::string DriverCommandReader::StringField(const Json& cmd, const char* name) {
  const Json& v = Field(cmd, name);
  if (!v.is_string()) throw DriverError(std::string("field \"") + name + "\" must be a string");
  return v.get<std::string>();
}

double DriverCommandReader::NumberField(const Json& cmd, const char* name) {
  const Json& v = Field(cmd, name);
  // The type is tested first because get throws the library's own error on a string.
  if (!v.is_number() || !std::isfinite(v.get<double>()))
    throw DriverError(std::string("field \"") + name + "\" must be a number");
  return v.get<double>();
}

// A count written 5.0 is stored as a float and is refused, though 5 passes.
int DriverCommandReader::FrameCount(const Json& cmd) {
  const Json& n = Field(cmd, "n");
  // An unsigned number above the signed range reads as negative through get<long long>.
  const bool whole = n.is_number_unsigned()
                         ? n.get<unsigned long long>() <= static_cast<unsigned long long>(kMaxFrames)
                         : n.is_number_integer() && n.get<long long>() >= 0 && n.get<long long>() <= kMaxFrames;
  if (!whole)
    throw DriverError("field \"n\" must be a whole number of frames from 0 to " + std::to_string(kMaxFrames) +
                      " (send several commands for a longer run)");
  return n.get<int>();
}

double DriverCommandReader::WaitSeconds(const Json& cmd) {
  const double maxS = NumberField(cmd, "max_s");
  if (maxS < 0 || maxS > kMaxWaitSeconds)
    throw DriverError("field \"max_s\" must be from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
                      " seconds (send several commands for a longer wait)");
  return maxS;
}
