// The endless players' summary of floors reached, and its section of docs/endless.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EndlessReport.h"

namespace {

// Hand-made results go through EndlessReport and the text that comes out is searched for exact
// rows, which pins the column order, the wording and the rounding. One test checks the summary
// table alone; the other has the table written into a scratch document on disk and reads the file
// back. Games count as lost unless a case says otherwise.
EndlessResult Game(const std::string& strength, int floor, bool lost = true) {
  EndlessResult r;
  r.player = "guide";
  r.strength = strength;
  r.floor = floor;
  r.lost = lost;
  return r;
}

TEST(EndlessReport, SummarisesTheFloorsOfEachStrengthAgainstItsTarget) {
  // The floors are given unsorted. With an even count the median is the upper of the two middle
  // floors, so "good" gives 100 and not 75, and its mean of 310 / 4 = 77.5 is shown as 78.
  const std::vector<EndlessResult> results = {Game("great", 250), Game("good", 150), Game("good", 10),
                                              Game("great", 190), Game("good", 100), Game("good", 50, false)};
  const std::string summary = EndlessReport::Summary(results);
  // good: 10, 50, 100, 150 -> median 100, middle half 50 to 150, mean 78, two of four reach 100.
  EXPECT_NE(summary.find("| good | 4 | 100 | 50 to 150 | 10, 150 | 78 | 2 of 4 reached floor 100; 1 not lost when "
                         "stopped |"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("| great | 2 | 250 | 190 to 250 | 190, 250 | 220 | 1 of 2 reached floor 200 |"),
            std::string::npos)
      << summary;
  EXPECT_EQ(summary.find("casual"), std::string::npos);  // no row for a strength not played
  EXPECT_LT(summary.find("| good"), summary.find("| great"));
}

TEST(EndlessReport, RewritesOnlyItsSectionOfTheDocument) {
  const std::filesystem::path doc = std::filesystem::temp_directory_path() / "endless_report_test.md";
  {
    // The inner scope closes the stream, so the text is on disk before UpdateDoc opens the
    // document.
    std::ofstream out(doc);
    out << "# Endless\n\nBefore.\n\n"
        << EndlessReport::kBegin << "\nold results\n"
        << EndlessReport::kEnd << "\n\nAfter.\n";
  }
  std::string error;
  ASSERT_TRUE(EndlessReport::UpdateDoc(doc.string(), {Game("casual", 42)}, "Seeds 1 to 1:", &error)) << error;
  std::stringstream text;
  text << std::ifstream(doc).rdbuf();
  const std::string written = text.str();
  EXPECT_EQ(written.find("old results"), std::string::npos);
  EXPECT_NE(written.find("Before.\n\n" + std::string(EndlessReport::kBegin) + "\nSeeds 1 to 1:\n\n| Strength"),
            std::string::npos)
      << written;
  EXPECT_NE(written.find("| casual | 1 | 42 |"), std::string::npos);
  EXPECT_NE(written.find(std::string(EndlessReport::kEnd) + "\n\nAfter.\n"), std::string::npos);

  // Opening without append replaces the whole text, markers included, and the temporary stream
  // closes at the end of the statement.
  std::ofstream(doc) << "no markers here\n";
  EXPECT_FALSE(EndlessReport::UpdateDoc(doc.string(), {Game("casual", 42)}, "", &error));
  EXPECT_NE(error.find("no results markers"), std::string::npos);
  std::filesystem::remove(doc);
}

}  // namespace
