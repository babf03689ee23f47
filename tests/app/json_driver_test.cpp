// The JSON-lines front end on the running demo: one answer line per line, errors that leave the
// game running, and each command's answer shape.
#include "app/JsonDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "GameFixture.h"
#include "engine/settings/SettingsStore.h"

namespace {

using Json = nlohmann::json;

class JsonDriverTest : public GameFixture {
 protected:
  // An answer must fit on one line, because a client takes the newline as its end. Json::parse
  // throws on anything that is not JSON, which fails the test.
  Json Send(const std::string& line) {
    const std::string answer = json.Handle(line);
    EXPECT_EQ(answer.find('\n'), std::string::npos);
    return Json::parse(answer);
  }
  // Built after the fixture's driver, as base classes come first, and destroyed before it.
  JsonDriver json{driver};
};

TEST_F(JsonDriverTest, BadLinesGetAnErrorAndTheGameGoesOn) {
  const struct {
    const char* line;
    const char* mentions;
  } cases[] = {
      {"", "malformed"},
      {"{\"cmd\":\"frames\",", "malformed"},
      {"not json", "malformed"},
      {"[1,2]", "JSON object"},
      {"{\"n\":3}", "missing field \"cmd\""},
      {"{\"cmd\":7}", "\"cmd\" must be a string"},
      {"{\"cmd\":\"fly\"}", "unknown command \"fly\""},
      {"{\"cmd\":\"frames\"}", "missing field \"n\""},
      {"{\"cmd\":\"frames\",\"n\":-1}", "whole number"},
      {"{\"cmd\":\"frames\",\"n\":1.5}", "whole number"},
      // Bounds keep one command from running for days; the error states the bound.
      {"{\"cmd\":\"frames\",\"n\":216001}", "from 0 to 216000"},
      {"{\"cmd\":\"frames\",\"n\":100000000}", "from 0 to 216000"},
      {"{\"cmd\":\"frames\",\"n\":18446744073709551615}", "from 0 to 216000"},
      {"{\"cmd\":\"until\",\"cond\":\"balls_home\",\"max_s\":1e9}", "from 0 to 3600"},
      {"{\"cmd\":\"until\",\"cond\":\"balls_home\",\"max_s\":1e300}", "from 0 to 3600"},
      {"{\"cmd\":\"until\",\"cond\":\"balls_home\",\"max_s\":-1}", "from 0 to 3600"},
      {"{\"cmd\":\"until\",\"cond\":\"balls_home\"}", "missing field \"max_s\""},
      {"{\"cmd\":\"until\",\"cond\":\"nope\",\"max_s\":1}", "unknown condition \"nope\""},
      {"{\"cmd\":\"pointer\",\"phase\":\"tap\",\"x\":0,\"y\":0}", "phase"},
      {"{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":\"0\",\"y\":0}", "\"x\" must be a number"},
      {"{\"cmd\":\"click\",\"name\":\"Play\"}", "no active, interactable button named \"Play\""},
      {"{\"cmd\":\"key\",\"key\":\"home\"}", "unknown key"},
      {"{\"cmd\":\"call\",\"object\":\"Launcher\",\"op\":\"Fly\"}", "no operation"},
  };
  for (const auto& c : cases) {
    const Json answer = Send(c.line);
    // Stops the test here, because looking up a missing key in a const Json is undefined.
    ASSERT_TRUE(answer.contains("error")) << c.line;
    EXPECT_NE(answer["error"].get<std::string>().find(c.mentions), std::string::npos)
        << c.line << " -> " << answer.dump();
    EXPECT_FALSE(json.quitRequested());
  }
  // Nothing of that ran a frame; the game still answers.
  const Json a = Send(R"({"cmd":"frames","n":3})");
  EXPECT_EQ(a["ok"], true);
  // An extra frame run by one of the bad lines would shift the time by a whole kFrameSeconds, far
  // more than the tolerance.
  EXPECT_NEAR(a["t"].get<float>(), 3 * Driver::kFrameSeconds, 1e-5f);
}

TEST_F(JsonDriverTest, EachCommandAnswersInItsShape) {
  Json a = Send(R"({"cmd":"state","id":41})");
  EXPECT_EQ(a["ok"], true);
  // The id sent with a command comes back in its answer, so a client can match the two.
  EXPECT_EQ(a["id"], 41);
  EXPECT_EQ(a["scene"], "Demo");
  EXPECT_TRUE(a["demo"]["balls_home"].get<bool>());

  // Down and up at one point above the launch line are enough to aim and release a volley, which
  // gives the next wait something to wait for.
  EXPECT_EQ(Send(R"({"cmd":"pointer","phase":"down","x":-1.5,"y":2})"), (Json{{"ok", true}}));
  EXPECT_EQ(Send(R"({"cmd":"pointer","phase":"up","x":-1.5,"y":2})"), (Json{{"ok", true}}));
  a = Send(R"({"cmd":"until","cond":"balls_home","max_s":60})");
  EXPECT_EQ(a["ok"], true);
  EXPECT_GT(a["t"].get<float>(), 1.f);
  a = Send(R"({"cmd":"until","cond":"object:Nowhere","max_s":0.1})");
  // Running out of time is a normal answer with ok false, not an error.
  EXPECT_EQ(a["ok"], false);

  a = Send(R"({"cmd":"tree"})");
  EXPECT_EQ(a["ok"], true);
  EXPECT_GT(a["objects"].size(), 20u);

  // Works only because the wait above brought the balls home; a launch during a volley is refused.
  // An angle of 90 degrees points straight up, so the direction is (0, 1).
  a = Send(R"({"cmd":"call","object":"Launcher","op":"Launch","args":{"angle":90}})");
  EXPECT_EQ(a["ok"], true);
  EXPECT_NEAR(a["result"][0].get<float>(), 0.f, 1e-6f);
  EXPECT_NEAR(a["result"][1].get<float>(), 1.f, 1e-6f);

  a = Send(R"({"cmd":"help"})");
  EXPECT_TRUE(a["conditions"].contains("balls_home"));
  EXPECT_NE(std::find(a["commands"].begin(), a["commands"].end(), "screenshot"), a["commands"].end());

  EXPECT_EQ(Send(R"({"cmd":"quit"})"), (Json{{"ok", true}}));
  // Quit only raises this flag and still answers; whoever feeds the lines has to check it and
  // stop.
  EXPECT_TRUE(json.quitRequested());
}

// Whoever gets the answer to sync or quit may read the data directory at once: the changes made
// so far are on disk before it, though no frame has ended since.
TEST_F(JsonDriverTest, SyncAndQuitAnswerOnceTheChangedFilesAreOnDisk) {
  int language = 2;
  for (const char* command : {R"({"cmd":"sync"})", R"({"cmd":"quit"})"}) {
    // Sync must write 3 and quit must write 4. The value changes each time, so the file left by
    // sync cannot make the check for quit pass.
    engine::SettingsStore::SetInt("language", ++language);
    EXPECT_EQ(Send(command), (Json{{"ok", true}})) << command;
    std::ifstream in(dataDir_ / "settings");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The newline in the searched text marks the end of the value, so 3 does not match a longer
    // number such as 30.
    EXPECT_NE(text.find("language=i:" + std::to_string(language) + "\n"), std::string::npos) << command << text;
  }
}

TEST_F(JsonDriverTest, ScreenshotWritesThePictureOrSaysWhyNot) {
  const std::string path = (dataDir_ / "shot.png").string();
  // The path goes into the JSON text unescaped, so it must hold no quote or backslash.
  const Json a = Send(R"({"cmd":"screenshot","path":")" + path + "\"}");
  // Drawing needs an offscreen renderer, which a machine may lack. The test is then skipped, but
  // only after checking that the failed command left no file behind.
  if (a.contains("error")) {
    EXPECT_FALSE(std::filesystem::exists(path));
    GTEST_SKIP() << "no offscreen renderer here: " << a["error"];
  }
  EXPECT_EQ(a["ok"], true);
  EXPECT_EQ(a["width"], 1080);
  EXPECT_EQ(a["height"], 1920);
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  // Reached only where a picture has just been written, so the error here comes from the path and
  // not from the renderer.
  const Json bad = Send(R"({"cmd":"screenshot","path":"/nonexistent-dir/shot.png"})");
  EXPECT_TRUE(bad.contains("error"));
}

}  // namespace
