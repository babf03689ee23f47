/*
 * Checks how CommandLine::Parse turns a list of arguments, given without the program name, into an
 * action, a set of options and an error text. The tests build a list, parse it and look first at
 * the action, because the options matter for Run and the text for Error. They also hold the help
 * and version texts to what the parser accepts. No game is started, and each case parses its own
 * list, so the order of the tests does not matter.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

struct ErrorCase {
  std::vector<std::string> args;
  std::string mentions;  // the error names what was wrong
};

TEST(CommandLine, NoArgumentsOpensTheGameWindow) {
  auto r = CommandLine::Parse(std::vector<std::string>{});
  EXPECT_EQ(r.action, Action::Run);
  EXPECT_FALSE(r.options.headless);
  EXPECT_FALSE(r.options.verbose);
  EXPECT_EQ(r.options.scene, "Start");
  // Seed, clock and level test false when they were not given, so the caller can tell "not given"
  // from a value.
  EXPECT_FALSE(r.options.seed);
  EXPECT_FALSE(r.options.clock);
  EXPECT_FALSE(r.options.level);
  EXPECT_FALSE(r.options.endless);
  EXPECT_TRUE(r.options.dataDir.empty());
}

// The same values go through both spellings and must give the same options.
TEST(CommandLine, ReadsEveryOptionInBothSpellings) {
  for (bool inline_ : {false, true}) {
    // With inline_ set, opt("--level", "12") gives the single argument "--level=12"; otherwise it
    // gives the two arguments "--level" and "12".
    auto opt = [&](std::string name, std::string value) {
      return inline_ ? std::vector<std::string>{name + "=" + value} : std::vector<std::string>{name, value};
    };
    std::vector<std::string> args{"--headless", "--verbose"};
    // The seed is 2^64 - 1, the largest unsigned 64-bit number, so parsing through a signed or
    // floating type would fail here. The clock value falls on a leap day and holds a space, yet
    // stays one argument.
    for (auto part : {opt("--data-dir", "/tmp/d"), opt("--assets", "/tmp/a"), opt("--seed", "18446744073709551615"),
                      opt("--clock", "2024-02-29 23:59:58"), opt("--scene", "Main"), opt("--level", "12"),
                      opt("--screen", "1080x2340")})
      args.insert(args.end(), part.begin(), part.end());
    auto r = CommandLine::Parse(args);
    ASSERT_EQ(r.action, Action::Run) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.verbose);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.assetsDir, "/tmp/a");
    EXPECT_EQ(r.options.seed, 18446744073709551615ull);
    EXPECT_EQ(r.options.clock, "2024-02-29 23:59:58");
    EXPECT_EQ(r.options.scene, "Main");
    EXPECT_EQ(r.options.level, 12);
    EXPECT_EQ(r.options.screenWidth, 1080);
    EXPECT_EQ(r.options.screenHeight, 2340);
  }
}

TEST(CommandLine, EndlessOpensTheEndlessMode) {
  auto r = CommandLine::Parse({"--headless", "--endless"});
  ASSERT_EQ(r.action, Action::Run) << r.error;
  EXPECT_TRUE(r.options.endless);
  EXPECT_FALSE(r.options.level);
}

TEST(CommandLine, HelpAndVersionWinOverEverythingElse) {
  EXPECT_EQ(CommandLine::Parse({"--headless", "--help"}).action, Action::Help);
  EXPECT_EQ(CommandLine::Parse({"-h"}).action, Action::Help);
  EXPECT_EQ(CommandLine::Parse({"--version"}).action, Action::Version);
  // Help wins even when --version comes first, so the result does not depend on the order of the
  // two.
  EXPECT_EQ(CommandLine::Parse({"--version", "--help"}).action, Action::Help);
  EXPECT_NE(CommandLine::VersionText().find(QZ_VERSION), std::string::npos);
  for (const char* option : {"--headless", "--data-dir", "--assets", "--seed", "--clock", "--scene", "--level",
                             "--endless", "--verbose", "--version"})
    EXPECT_NE(CommandLine::HelpText().find(option), std::string::npos) << option;
}

TEST(CommandLine, BadArgumentsAreErrorsThatSayWhy) {
  // "--seed" at the end of the list lacks a value, while "--seed=" has an empty one, and the two
  // get different messages. Twenty nines exceed 2^64 - 1 and must be refused rather than wrapped.
  const ErrorCase cases[] = {
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"headless"}, "unknown option \"headless\""},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "12x"}, "--seed wants a whole number"},
      {{"--seed", "-3"}, "--seed wants a whole number"},
      {{"--seed", "99999999999999999999"}, "--seed wants a whole number"},
      {{"--seed="}, "--seed wants a whole number"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--data-dir="}, "--data-dir needs a directory"},
      {{"--clock"}, "--clock needs a value"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--scene", ""}, "--scene needs a scene name"},
      {{"--level"}, "--level needs a value"},
      {{"--level", "0"}, "--level wants a level number from 1"},
      {{"--level", "seven"}, "--level wants a level number from 1"},
      {{"--level", "3.5"}, "--level wants a level number from 1"},
      {{"--endless=1"}, "--endless takes no value"},
      {{"--verbose=yes"}, "--verbose takes no value"},
      {{"--endless", "--level", "2"}, "--endless and --level"},
      {{"--screen", "1080"}, "--screen wants WIDTHxHEIGHT"},
      {{"--screen", "0x1920"}, "--screen wants WIDTHxHEIGHT"},
      {{"--screen", "1080x1920px"}, "--screen wants WIDTHxHEIGHT"},
  };
  for (const auto& c : cases) {
    auto r = CommandLine::Parse(c.args);
    // The first argument labels a failure, so each case needs at least one.
    EXPECT_EQ(r.action, Action::Error) << c.args[0];
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("--help"), std::string::npos) << r.error;
  }
}

}  // namespace
