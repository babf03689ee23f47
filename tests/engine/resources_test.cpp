// Resources by path under the asset root, templates, and the seedable random source.
#include <filesystem>
#include <fstream>
#include <set>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Covers looking up resources by path, building objects from registered templates and replaying
// random numbers. Put writes small files under the asset root, the loaders are asked for them
// without or with their extension left off, and the result is compared along with the number of
// logged problems. A failed lookup yields an empty optional or null plus a log line, so the count
// in problems_ grows through a test and the order of the lookups matters.
class ResourcesTest : public EngineTest {
 protected:
  void Put(const std::string& path, const std::string& content) {
    fs::path file = fs::path(Resources::root()) / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
};

TEST_F(ResourcesTest, TextAndBytesTryThePathThenItsExtension) {
  Put("Config/mission.txt", "missions");
  Put("Config/language", "exact");
  Put("Config/language.txt", "with extension");
  // The length is given because the second byte is zero; without it the string would end after one
  // byte.
  Put("Config/mapdata2.bytes", std::string("\x5d\x00\x01", 3));

  EXPECT_EQ(Resources::LoadText("Config/mission"), "missions");
  // Both language and language.txt exist, and the path as given wins over the one with the
  // extension.
  EXPECT_EQ(Resources::LoadText("Config/language"), "exact");
  EXPECT_EQ(Resources::LoadBytes("Config/mapdata2"), (std::vector<uint8_t>{0x5d, 0x00, 0x01}));
  EXPECT_TRUE(problems_.empty());

  EXPECT_EQ(Resources::LoadText("Config/nothing"), std::nullopt);
  EXPECT_EQ(Resources::LoadBytes("Config/mission"), std::nullopt) << "bytes do not fall back to .txt";
  EXPECT_EQ(problems_.size(), 2u);
}

TEST_F(ResourcesTest, TemplatesBuildFreshInstancesUnderTheirParent) {
  Resources::RegisterTemplate("Prefab/shop", [](Transform* parent) { return GameObject::Create("shop", parent); });
  GameObject* canvas = GameObject::Create("Canvas");
  ASSERT_TRUE(Resources::HasTemplate("Prefab/shop"));
  GameObject* first = Resources::Instantiate("Prefab/shop", &canvas->transform());
  GameObject* second = Resources::Instantiate("Prefab/shop", &canvas->transform());
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->transform().parent(), &canvas->transform());

  EXPECT_EQ(Resources::Instantiate("Prefab/none"), nullptr);
  EXPECT_EQ(problems_.size(), 1u);
}

TEST_F(ResourcesTest, AMissingTextureReadsAsNullAndIsLoggedOnce) {
  // Pictures are asked for on every draw: a missing one must not flood the log.
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(Resources::LoadTexture("Sprites/none"), nullptr);
  // Five failed requests leave one line, so the failure is remembered for the path.
  EXPECT_EQ(problems_.size(), 1u);
  Put("Sprites/broken.png", "not a png");
  for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(Resources::LoadTexture("Sprites/broken"), nullptr);
  // A file that is there but is no PNG fails the same way and adds one line of its own, hence two.
  EXPECT_EQ(problems_.size(), 2u);
}

TEST_F(ResourcesTest, RandomReplaysASeedAndKeepsIntRangesMaxExclusive) {
  auto draw = [] {
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) values.push_back(Random::Range(-3.f, 3.f));
    return values;
  };
  Random::Seed(42);
  std::vector<float> first = draw();
  Random::Seed(42);
  EXPECT_EQ(draw(), first);

  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(2, 6));
  // With 1000 draws over four values, missing one is practically impossible, so the set shows both
  // that 5 is reached and that 6 is not.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(4, 4), 4);
  for (int i = 0; i < 1000; ++i) {
    float v = Random::value();
    ASSERT_TRUE(v >= 0 && v <= 1) << v;
  }
}

}  // namespace
