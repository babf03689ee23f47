// The start options of the house ad network: what they accept, and that the game's network runs
// with what they say.
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "app/CommandLine.h"
#include "platform/ads/AdNetwork.h"

namespace {

// Command-line arguments are parsed into options, the options are passed to a game start, and the
// values in force are read back from the running ad network. The parser's refusals are checked
// separately, without starting the game, by matching a part of each error text.
class AdOptions : public ServicesFixture {};

TEST_F(AdOptions, TheStartOptionsReachTheGamesAdNetwork) {
  // Both spellings of a value are covered, as the next argument and after an equals sign, while
  // the instant option is a bare switch.
  const CommandLine::Result r = CommandLine::Parse({"--ads-fill", "0.25", "--ads-latency=2", "--ads-instant"});
  ASSERT_EQ(r.action, CommandLine::Action::Run) << r.error;
  Start(r.options.ads);
  const platform::AdNetworkConfig in = platform::AdNetwork::Effective();
  EXPECT_DOUBLE_EQ(*in.fillRate, 0.25);
  EXPECT_DOUBLE_EQ(*in.latencySeconds, 2);
  EXPECT_TRUE(in.instant);
}

TEST_F(AdOptions, WithoutOptionsTheNetworkKeepsItsDefaults) {
  Start(CommandLine::Parse(std::vector<std::string>{}).options.ads);
  const platform::AdNetworkConfig in = platform::AdNetwork::Effective();
  // Nothing was given for the rate or the latency, so Effective has to fill both in before they
  // can be dereferenced here.
  EXPECT_DOUBLE_EQ(*in.fillRate, platform::AdNetworkConfig::kDefaultFillRate);
  EXPECT_DOUBLE_EQ(*in.latencySeconds, platform::AdNetworkConfig::kDefaultLatencySeconds);
  EXPECT_FALSE(in.instant);
}

TEST(AdOptionsParse, BadValuesAreErrorsThatSayWhy) {
  // The bounds are probed from just outside, as with 601 against a limit of 600, and "0.5x" shows
  // that a number followed by other text is refused as a whole.
  const struct {
    std::vector<std::string> args;
    std::string mentions;
  } cases[] = {
      {{"--ads-fill"}, "--ads-fill needs a value"},
      {{"--ads-fill", "1.5"}, "--ads-fill wants a rate from 0 to 1"},
      {{"--ads-fill", "-0.1"}, "--ads-fill wants a rate from 0 to 1"},
      {{"--ads-fill", "half"}, "--ads-fill wants a rate from 0 to 1"},
      {{"--ads-fill=0.5x"}, "--ads-fill wants a rate from 0 to 1"},
      {{"--ads-latency", "-1"}, "--ads-latency wants seconds from 0 to 600"},
      {{"--ads-latency", "601"}, "--ads-latency wants seconds from 0 to 600"},
      {{"--ads-latency", ""}, "--ads-latency wants seconds"},
      {{"--ads-instant=1"}, "--ads-instant takes no value"},
  };
  for (const auto& c : cases) {
    const CommandLine::Result r = CommandLine::Parse(c.args);
    EXPECT_EQ(r.action, CommandLine::Action::Error) << c.args[0];
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
  for (const char* option : {"--ads-fill", "--ads-latency", "--ads-instant"})
    EXPECT_NE(CommandLine::HelpText().find(option), std::string::npos) << option;
}

}  // namespace
