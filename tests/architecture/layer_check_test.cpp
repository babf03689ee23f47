// The layer check on two small source trees with their own architecture pages (fixtures/): one
// that keeps every rule and one that breaks each once; and the faults of a page itself.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ArchitecturePage.h"
#include "LayerCheck.h"

namespace {

// Each fixture tree keeps its sources in src and its page beside that folder, so one name gives
// both paths.
std::vector<std::string> RunOn(const std::string& tree) {
  const std::string dir = std::string(QZ_LAYER_FIXTURES) + "/" + tree;
  return LayerCheck::Run(dir + "/src", dir + "/architecture.md");
}

// Comparing with an empty list rather than testing for emptiness makes a failure print the
// unexpected findings.
TEST(LayerCheck, ATreeThatKeepsTheRulesHasNoFindings) {
  // Down and sideways includes, an allowed upward one, a layer of the order without a folder,
  // angle brackets, comments, headers beside the file and files that are no source.
  EXPECT_EQ(RunOn("good"), std::vector<std::string>{});
}

TEST(LayerCheck, EachBrokenRuleIsReportedWithItsFileLineIncludeAndLayers) {
  // The whole list is compared, so an extra finding fails the test as much as a missing one. The
  // order is that of Findings: folders without a place first, then includes by path and line, then
  // allowed entries that excused nothing.
  const std::vector<std::string> expected = {
      "src/stray/: the folder has no place in the layer order",
      "src/base/core/Clock.h:3: #include \"base/render/Canvas.h\": base/core includes base/render, but it stands "
      "alone inside base",
      "src/base/render/Canvas.h:2: #include \"middle/Rules.h\": base includes middle, a layer above it in the layer "
      "order",
      "src/middle/Rules.h:3: #include \"planned/Plan.h\": middle includes planned, a layer above it in the layer "
      "order",
      "src/middle/Rules.h:4: #include \"top/Program.h\": middle includes top, a layer above it in the layer order",
      "allowed upward include middle -> top/sound: no include of src/ needs it any more",
  };
  EXPECT_EQ(RunOn("bad"), expected);
}

TEST(LayerCheck, AMissingPageIsOneFinding) {
  // The source folder is a good one, so the single line can only come from the page; Run returns
  // it before it scans any source.
  EXPECT_EQ(LayerCheck::Run(std::string(QZ_LAYER_FIXTURES) + "/good/src", "/nonexistent/architecture.md"),
            std::vector<std::string>{"cannot read /nonexistent/architecture.md"});
}

// One page with a single fault. An empty order leaves that section out of the page altogether,
// markers included, while the other two are written in every case.
struct PageCase {
  const char* name;
  std::string order;
  std::string allowed;
  std::string standAlone;
  std::string error;  // the one line the page gives
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PageCase. Without it a failed case would be printed as raw bytes.
void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

// Writes the same markers that Parse searches for. The items bring their own line feeds, so one
// string can hold several.
std::string Section(const std::string& name, const std::string& items) {
  return "<!-- " + name + " begin -->\n" + items + "<!-- " + name + " end -->\n";
}

class BrokenPage : public testing::TestWithParam<PageCase> {};

// Exactly one error line must come out, and the good entries must survive beside it: "low -> high"
// and "low/core" are in every case, before any broken entry of their section.
TEST_P(BrokenPage, GivesOneLineAndKeepsTheGoodEntries) {
  const PageCase& c = GetParam();
  std::string text;
  // Skipping the section gives the missing-marker error, whereas markers around text without a
  // list item give "the section lists no layer".
  if (!c.order.empty()) text += Section(ArchitecturePage::kOrderSection, c.order);
  text += Section(ArchitecturePage::kAllowedSection, c.allowed) + "prose\n" +
          Section(ArchitecturePage::kStandAloneSection, c.standAlone);
  std::vector<std::string> errors;
  const ArchitecturePage page = ArchitecturePage::Parse(text, errors);
  EXPECT_EQ(errors, std::vector<std::string>{c.error});
  // ASSERT stops the test here, so the index below never reaches into an empty vector.
  ASSERT_EQ(page.allowed.size(), 1u);
  EXPECT_EQ(page.allowed[0].to, "high");
  EXPECT_EQ(page.standAlone, std::vector<std::string>{"low/core"});
}

// One name has backticks and the other has none, so both ways of LayerName are used. These are
// std::string so that the cases can append a broken item with +.
const std::string kOrder = "1. `low`\n2. high\n";
const std::string kAllowed = "- low -> high: a reason\n";
const std::string kStandAlone = "- low/core: a reason\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenPage,
    testing::Values(
        PageCase{"NoOrderSection", "", kAllowed, kStandAlone,
                 "no section between <!-- layer order begin --> and <!-- layer order end -->"},
        PageCase{"EmptyOrder", "bottom first\n", kAllowed, kStandAlone, "layer order: the section lists no layer"},
        PageCase{"LayerTwice", kOrder + "3. low\n", kAllowed, kStandAlone, "layer order: low is listed twice"},
        PageCase{"AllowedWithoutReason", kOrder, kAllowed + "- low -> high:\n", kStandAlone,
                 "allowed upward includes: 'low -> high:' is not 'from -> to: reason'"},
        PageCase{"AllowedWithoutArrow", kOrder, kAllowed + "- low: high\n", kStandAlone,
                 "allowed upward includes: 'low: high' is not 'from -> to: reason'"},
        PageCase{"StandAloneLayer", kOrder, kAllowed, kStandAlone + "- low: a whole layer\n",
                 "stand-alone folders: 'low: a whole layer' is not 'layer/folder: reason'"}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(ArchitecturePage, ReadsTheSectionsOfAPage) {
  std::vector<std::string> errors;
  // "Bottom first:" stands between the markers but is no list item, so it must not become a layer.
  // The allowed entry has a second colon to show that only the first one after the arrow splits
  // it.
  const ArchitecturePage page = ArchitecturePage::Parse(
      "# Page\n" + Section(ArchitecturePage::kOrderSection, "Bottom first:\n" + kOrder) +
          Section(ArchitecturePage::kAllowedSection, "- `low/a` -> `high`: the reason, with: a colon\n") +
          Section(ArchitecturePage::kStandAloneSection, "- `low/core`: a reason\n"),
      errors);
  // The message is evaluated only on failure, when errors has a front to read.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(page.layers, (std::vector<std::string>{"low", "high"}));
  ASSERT_EQ(page.allowed.size(), 1u);
  EXPECT_EQ(page.allowed[0].from, "low/a");
  EXPECT_EQ(page.allowed[0].to, "high");
  EXPECT_EQ(page.allowed[0].reason, "the reason, with: a colon");
  EXPECT_EQ(page.standAlone, std::vector<std::string>{"low/core"});
}

}  // namespace
