// The translation table: how rows become lists, the lookup by language id with its fallbacks to
// the source text, and the fallback caption of the level's extra-balls offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/LanguageTable.h"

namespace {

using Texts = std::vector<std::string>;

TEST(LanguageTableReadTest, EveryRowIsAnEntryAndKeepsItsKey) {
  LanguageMap dic = LanguageTable::Read("Shop|商店|Boutique\nYes|是|Oui");
  EXPECT_EQ(dic.size(), 2u);
  EXPECT_EQ(dic.at("Shop"), (Texts{"Shop", "商店", "Boutique"}));
  EXPECT_EQ(dic.at("Yes"), (Texts{"Yes", "是", "Oui"}));
}

TEST(LanguageTableReadTest, RepeatedKeyAppendsItsCellsKeyIncluded) {
  LanguageMap dic = LanguageTable::Read("Shop|A\nShop|B");
  EXPECT_EQ(dic.at("Shop"), (Texts{"Shop", "A", "Shop", "B"}));
}

TEST(LanguageTableReadTest, CellsAreNotTrimmedAndEmptyCellsCount) {
  LanguageMap dic = LanguageTable::Read("Tips|| Astuce \r\nMenu\r\n");
  EXPECT_EQ(dic.at("Tips"), (Texts{"Tips", "", " Astuce \r"}));
  EXPECT_EQ(dic.at("Menu\r"), (Texts{"Menu\r"}));
  EXPECT_EQ(dic.at(""), (Texts{""}));  // the empty row after the final line feed
}

class LanguageLookupTest : public ::testing::Test {
 protected:
  LanguageMap dic = LanguageTable::Read(
      "Shop|商店|ショップ|Boutique\n"
      "Sound|\n"
      "Twice|one\nTwice|three\n"
      "Menu\n"
      "Score|分数|スコア|Score\r");
};

TEST_F(LanguageLookupTest, LanguageIdPicksTheColumn) {
  struct Case {
    std::string key;
    int language;
    std::string expected;
  } cases[] = {
      {"Shop", 0, "Shop"},     {"Shop", 1, "商店"},     {"Shop", 2, "ショップ"},
      {"Shop", 3, "Boutique"}, {"Score", 3, "Score\r"},  // a CRLF file leaves the CR behind
      {"Sound", 1, ""},                                  // an empty cell is a translation
      {"Twice", 1, "one"},     {"Twice", 2, "Twice"},   {"Twice", 3, "three"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " in language " + std::to_string(c.language));
    EXPECT_EQ(LanguageTable::Lookup(dic, c.key, c.language), c.expected);
  }
}

TEST_F(LanguageLookupTest, TextWithoutTranslationComesBackUnchanged) {
  struct Case {
    const char* why;
    std::string key;
    int language;
  } cases[] = {
      {"no row", "Keep playing?", 1},
      {"no row, source language", "Keep playing?", 0},
      {"language beyond the row", "Shop", 4},
      {"language far beyond the row", "Shop", 1000},
      {"negative language", "Shop", -1},
      {"row without translations", "Menu", 1},
      {"row with one translation only", "Sound", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(LanguageTable::Lookup(dic, c.key, c.language), c.key);
  }
}

TEST(LanguageLookupEmptyTableTest, EveryTextIsItsOwnTranslation) {
  LanguageMap empty;
  EXPECT_EQ(LanguageTable::Lookup(empty, "Shop", 0), "Shop");
  EXPECT_EQ(LanguageTable::Lookup(empty, "Shop", 3), "Shop");
}

// The offer's key is Chinese text: only when the lookup gives it back unchanged does the label
// fall back to the English caption, itself translated where the table has it.
class ExtraBallsCaptionTest : public ::testing::Test {
 protected:
  const std::string key = "看广告额外领取30个球";
  const std::string caption = "Get 30 extra balls from ads";
  LanguageMap dic = LanguageTable::Read(
      "看广告额外领取30个球|看广告额外领取30个球|広告を見てボール30個ゲット|30 Extrabälle per Werbung\n"
      "Get 30 extra balls from ads|看广告额外领取30个球|広告を見てボール30個ゲット|30 Extrabälle per Werbung|"
      "30 balles en plus avec une pub");
};

TEST_F(ExtraBallsCaptionTest, SourceLanguageShowsTheEnglishCaption) {
  EXPECT_EQ(LanguageTable::LookupOr(dic, key, caption, 0), caption);
  EXPECT_EQ(LanguageTable::LookupOr(LanguageMap{}, key, caption, 0), caption);
}

TEST_F(ExtraBallsCaptionTest, TranslatedLanguagesShowTheKeyRow) {
  EXPECT_EQ(LanguageTable::LookupOr(dic, key, caption, 2), "広告を見てボール30個ゲット");
  EXPECT_EQ(LanguageTable::LookupOr(dic, key, caption, 3), "30 Extrabälle per Werbung");
}

// Chinese translates the key into itself, which reads as "unchanged": the caption's own Chinese
// cell must then say the same.
TEST_F(ExtraBallsCaptionTest, ChineseStillShowsChinese) {
  EXPECT_EQ(LanguageTable::LookupOr(dic, key, caption, 1), key);
}

TEST_F(ExtraBallsCaptionTest, LanguageMissingFromTheKeyRowUsesTheCaptionRow) {
  EXPECT_EQ(LanguageTable::LookupOr(dic, key, caption, 4), "30 balles en plus avec une pub");
  EXPECT_EQ(LanguageTable::LookupOr(dic, key, caption, 5), caption);
}

}  // namespace
