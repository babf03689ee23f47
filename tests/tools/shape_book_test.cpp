// Reading the generator's drawings: the errors it reports, words, mirrors.
#include <gtest/gtest.h>

#include "ShapeBook.h"

namespace {

// Parses small drawing books from text and checks both the failures and the shapes that come out.
// Each BadBook pairs a faulty text with a part of the message it must cause, and one parameterised
// test runs them all. The other tests look up drawings by name, stack letters into a word and
// mirror a shape.
struct BadBook {
  const char* text;
  const char* expected;  // part of the message
};

class ShapeBookErrors : public testing::TestWithParam<BadBook> {};

TEST_P(ShapeBookErrors, NamesTheLineAtFault) {
  std::string error;
  EXPECT_FALSE(ShapeBook::Parse(GetParam().text, &error));
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// Ordinary drawings are nine cells wide and letters five, so the same full row is right under [a]
// and wrong under [letter A].
INSTANTIATE_TEST_SUITE_P(Cases, ShapeBookErrors,
                         testing::Values(BadBook{"[a]\n#########\n########\n", "line 3: [a] row is 8 wide, not 9"},
                                         BadBook{"[a]\n####Q####\n", "line 2: unknown symbol"},
                                         BadBook{"[a]\n\n[b]\n.........\n", "line 1: [a] has no rows"},
                                         BadBook{".........\n", "line 1: rows before any section"},
                                         BadBook{"[letter A]\n#########\n", "row is 9 wide, not 5"},
                                         BadBook{"[letter AB]\n#####\n", "one letter"}));

TEST(ShapeBook, CommentsAndBlankLinesSeparateDrawings) {
  std::string error;
  // A comment and a row of bricks both start with #, and the parser has to tell them apart. Height
  // 2 for [a] shows that the comment after its rows was not taken as a third.
  auto book = ShapeBook::Parse("# drawings\n[a]\n#########\n.........\n# next one\n[b]\nLJ7F.....\n", &error);
  ASSERT_TRUE(book) << error;
  ASSERT_TRUE(book->Find("a"));
  EXPECT_EQ(book->Find("a")->Height(), 2);
  EXPECT_EQ(book->Find("b")->rows[0], "LJ7F.....");
  EXPECT_EQ(book->Find("c"), nullptr);
}

TEST(ShapeBook, WordStacksCentredLettersWithPickupSlotsBesideTheirMiddle) {
  std::string error;
  auto book = ShapeBook::Parse("[letter I]\n#####\n..#..\n#####\n[letter T]\n#####\n..#..\n..#..\n", &error);
  ASSERT_TRUE(book) << error;
  // Five-wide letters get (9 - 5) / 2 = 2 empty columns on each side. Two letters of three rows
  // and one blank row between them make seven rows.
  const Shape word = book->Word("IT?");
  // "?" is not in the font and is left out.
  EXPECT_EQ(word.rows, (std::vector<std::string>{"..#####..", "*...#...*", "..#####..", ".........", "..#####..",
                                                 "*...#...*", "....#...."}));
}

TEST(Shape, MirrorSwapsTheTrianglesLeftAndRightForms) {
  const Shape shape{"s", {"L#J....7F", "........%"}};
  // Reversing a row is not enough: L and J trade places, and so do 7 and F. "L#J....7F" reversed
  // is "F7....J#L", which becomes "7F....L#J".
  const Shape mirrored = shape.Mirrored();
  EXPECT_EQ(mirrored.rows, (std::vector<std::string>{"7F....L#J", "%........"}));
  EXPECT_EQ(mirrored.Mirrored().rows, shape.rows);
}

}  // namespace
