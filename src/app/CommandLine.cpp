/*
 * Turns the program's arguments into an AppOptions plus an action that tells the caller what to
 * do. The argc form only drops the program name and calls the vector form, which walks the list
 * once, splits off or fetches each value, checks it and stores it. The first bad argument ends the
 * walk through Fail. Nothing is opened or started here, and some values, such as the clock, are
 * passed on for a later check.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "platform/cloud/CloudStore.h"

namespace {

using Result = CommandLine::Result;

// The ad network takes at most ten minutes for a load.
constexpr double kMaxAdLatencySeconds = 600;

// Starts from a fresh Result, so options read before the error are not carried along with it.
Result Fail(std::string message) {
  Result r;
  r.action = CommandLine::Action::Error;
  r.error = std::move(message) + " (see quellzor --help)";
  return r;
}

bool ParseSeed(const std::string& text, uint64_t& seed) {
  const char* end = text.data() + text.size();
  // from_chars takes no leading space or plus sign, and for this unsigned type no minus. The end
  // check refuses leftovers: "12x" stops at the x. A number beyond 64 bits fails through ec.
  auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// A plain decimal number within [low, high], the whole text.
bool ParseNumber(const std::string& text, double low, double high, double& number) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, number);
  // The range test also refuses words that from_chars reads as numbers: "inf" is above high, and
  // "nan" fails both comparisons. An exponent is accepted, so "1e2" reads as 100.
  return !text.empty() && ec == std::errc() && ptr == end && number >= low && number <= high;
}

// "WIDTHxHEIGHT" in pixels, each from 1 to 8192.
bool ParseScreen(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const char* end = text.data() + text.size();
  // For "1080x1920" the x is at index 4: the first number must end exactly there and the second at
  // the end of the text. So "1080x1920x2" fails, since its second number stops at the next x, and
  // "x1920" fails for having no first number.
  auto [w, ew] = std::from_chars(text.data(), text.data() + x, width);
  auto [h, eh] = std::from_chars(text.data() + x + 1, end, height);
  // On failure width and height may already hold new numbers; the caller then returns an error
  // Result without them.
  return ew == std::errc() && eh == std::errc() && w == text.data() + x && h == end && width >= 1 && width <= 8192 &&
         height >= 1 && height <= 8192;
}

}  // namespace

Result CommandLine::Parse(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

Result CommandLine::Parse(const std::vector<std::string>& args) {
  Result r;
  AppOptions& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool hasInlineValue = false;
    // Only names starting with "--" are split, and at the first '=', so "--data-dir=/a=b" gives
    // the value "/a=b". "-h=1" stays whole and ends as an unknown option.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasInlineValue = true;
    }
    // Options that take a value read it from "--name=value" or from the next argument.
    auto takeValue = [&]() -> bool {
      // An inline value counts even when empty: "--seed=" does not swallow the next argument but
      // fails the seed check.
      if (hasInlineValue) return true;
      if (i + 1 >= args.size()) return false;
      // Moving i past the value keeps the loop from reading it as an option. The next argument is
      // taken whatever it looks like, so "--data-dir --headless" names a directory called
      // --headless.
      value = args[++i];
      return true;
    };
    // An option with a value must be named both here and in the chain below. Left out here,
    // "--name=value" is refused and "--name value" reaches its branch with an empty value.
    const bool wantsValue = name == "--data-dir" || name == "--assets" || name == "--seed" || name == "--clock" ||
                            name == "--scene" || name == "--level" || name == "--ads-fill" ||
                            name == "--ads-latency" || name == "--screen" || name == "--cloud-dir" ||
                            name == "--cloud-account" || name == "--cloud-latency" || name == "--cloud-fail";
    // This runs before the name is looked up, so an unknown "--foo=1" gets this message, not the
    // one for unknown options.
    if (!wantsValue && hasInlineValue) return Fail("option " + name + " takes no value");
    if (wantsValue && !takeValue()) return Fail("option " + name + " needs a value");

    if (name == "--help" || name == "-h") {
      // Parsing goes on after a help request, so a later bad option still gives an error.
      r.action = Action::Help;
    } else if (name == "--version") {
      // Help wins over version in either order.
      if (r.action != Action::Help) r.action = Action::Version;
    } else if (name == "--headless") {
      o.headless = true;
    } else if (name == "--verbose") {
      o.verbose = true;
    } else if (name == "--endless") {
      o.endless = true;
    } else if (name == "--data-dir") {
      if (value.empty()) return Fail("--data-dir needs a directory");
      o.dataDir = value;
    } else if (name == "--assets") {
      if (value.empty()) return Fail("--assets needs a directory");
      o.assetsDir = value;
    } else if (name == "--seed") {
      uint64_t seed = 0;
      if (!ParseSeed(value, seed)) return Fail("--seed wants a whole number, got \"" + value + "\"");
      // Stored only when given, so seed 0 differs from no seed.
      o.seed = seed;
    } else if (name == "--clock") {
      if (value.empty()) return Fail("--clock wants \"YYYY-MM-DD HH:MM:SS\"");
      o.clock = value;  // checked when GameApp sets the clock
    } else if (name == "--level") {
      int level = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), level);
      // "3a" fails the end test; 0 and negative numbers parse well and are refused by the last
      // test.
      if (value.empty() || ec != std::errc() || ptr != value.data() + value.size() || level < 1)
        return Fail("--level wants a level number from 1, got \"" + value + "\"");
      o.level = level;
    } else if (name == "--ads-fill") {
      double rate = 0;
      if (!ParseNumber(value, 0, 1, rate)) return Fail("--ads-fill wants a rate from 0 to 1, got \"" + value + "\"");
      o.ads.fillRate = rate;
    } else if (name == "--ads-latency") {
      double seconds = 0;
      if (!ParseNumber(value, 0, kMaxAdLatencySeconds, seconds))
        return Fail("--ads-latency wants seconds from 0 to 600, got \"" + value + "\"");
      o.ads.latencySeconds = seconds;
    } else if (name == "--ads-instant") {
      o.ads.instant = true;
    } else if (name == "--cloud-dir") {
      if (value.empty()) return Fail("--cloud-dir needs a directory");
      o.cloud.dir = value;
    } else if (name == "--cloud-account") {
      if (!platform::CloudStore::IsValidName(value))
        return Fail("--cloud-account wants 1 to 64 of A-Z a-z 0-9 . _ @ + - (not starting with a dot), got \"" +
                    value + "\"");
      o.cloud.account = value;
    } else if (name == "--cloud-latency") {
      double seconds = 0;
      // Shares the ad network's limit of 600 seconds.
      if (!ParseNumber(value, 0, kMaxAdLatencySeconds, seconds))
        return Fail("--cloud-latency wants seconds from 0 to 600, got \"" + value + "\"");
      o.cloud.latencySeconds = seconds;
    } else if (name == "--cloud-fail") {
      o.cloud.fail = value;  // checked when the service starts, which names what it does not know
    } else if (name == "--screen") {
      if (!ParseScreen(value, o.screenWidth, o.screenHeight))
        return Fail("--screen wants WIDTHxHEIGHT in pixels, got \"" + value + "\"");
    } else if (name == "--scene") {
      if (value.empty()) return Fail("--scene needs a scene name");
      o.scene = value;
    } else {
      // args[i] is the argument as typed; i still points at it, since only options that want a
      // value move it.
      return Fail("unknown option \"" + args[i] + "\"");
    }
  }
  // Checked after the loop, so the order of the two does not matter. It applies even alongside
  // --help.
  if (o.endless && o.level) return Fail("--endless and --level each open a play scene; give one of them");
  return r;
}

// The defaults quoted here are written by hand, so they must be kept in step with AppOptions
// (scene, screen size) and AppPaths (data and assets directories).
std::string CommandLine::HelpText() {
  return "Usage: quellzor [OPTIONS]\n"
         "\n"
         "A portrait one-finger arcade puzzle game. Without options it opens the game window.\n"
         "\n"
         "Options:\n"
         "  --headless             no window: read JSON commands on standard input, one per line,\n"
         "                         and answer each with one JSON line (see docs/driver.md)\n"
         "  --data-dir DIR         where the save file and settings live\n"
         "                         (default: $XDG_DATA_HOME/quellzor or ~/.local/share/quellzor)\n"
         "  --assets DIR           the game data folder holding Config/ and Sprites/\n"
         "                         (default: $QZ_ASSETS, then ../share/quellzor/assets next to the\n"
         "                         program, then an assets/ folder above the program)\n"
         "  --seed N               seed of the random source, for reproducible runs\n"
         "  --clock \"YYYY-MM-DD HH:MM:SS\"\n"
         "                         fix the local clock at that time; it then advances with the game\n"
         "  --scene NAME           the scene to start with (default: Start; Demo is the physics demo)\n"
         "  --level N              start the game and open level N (resuming its saved board\n"
         "                         when start-up would)\n"
         "  --endless              start the game and open the endless mode\n"
         "  --ads-fill RATE        chance from 0 to 1 that an ad request brings an ad\n"
         "  --ads-latency SECONDS  how long an ad request takes, 0 to 600\n"
         "  --ads-instant          ads load at once and full-screen ads finish after one frame\n"
         "  --cloud-dir DIR        the cloud saves service's folder; devices that share it share\n"
         "                         the player's cloud saves (default: DATA_DIR-cloud beside the data)\n"
         "  --cloud-account ID     the account this device signs in with (no account picker)\n"
         "  --cloud-latency SECONDS  how long a cloud operation takes, 0 to 600\n"
         "  --cloud-fail OPS       cloud operations that fail: signin,open,read,commit,score or all\n"
         "  --screen WxH           headless: the screen's size in pixels (default 1080x1920)\n"
         "  --verbose              show every log line on the terminal, not only warnings and\n"
         "                         errors (all of them go to DATA_DIR/logs/quellzor.log)\n"
         "  --help                 show this help and exit\n"
         "  --version              show the version and exit\n";
}

// Ends with a line feed, like the help text.
std::string CommandLine::VersionText() { return std::string("quellzor ") + QZ_VERSION + "\n"; }
