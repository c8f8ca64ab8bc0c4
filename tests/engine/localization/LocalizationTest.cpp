/*
 * Checks the lookup of translated terms, switching between languages and loading them from a
 * folder. Most tests start from a table with English and Vietnamese, where the second language
 * lacks some terms on purpose. Lookups go to the current language alone, and a log capture shows
 * how refused languages and bad files are reported.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"

using engine::Localization;

namespace {

// The language loaded first becomes the current one, so the order of these calls matters to the
// tests. EXPECT is used because gtest's ASSERT macros need a function that returns void.
Localization TwoLanguages() {
  Localization table;
  EXPECT_TRUE(table.LoadLanguage("en", R"({"name": "English", "terms": {"OK": "OK", "BUY": "Buy", "EMPTY": ""}})"));
  EXPECT_TRUE(table.LoadLanguage("vi", R"({"name": "Tiếng Việt", "terms": {"OK": "Đồng ý"}})"));
  return table;
}

}  // namespace

TEST(Localization, TermsFollowTheCurrentLanguageAndMissingOnesShowTheirKey) {
  Localization table = TwoLanguages();
  EXPECT_EQ(table.CurrentLanguage(), "en");
  const struct {
    const char* language;
    const char* key;
    const char* text;
  } cases[] = {
      {"en", "OK", "OK"},
      {"en", "BUY", "Buy"},
      {"en", "EMPTY", "EMPTY"},  // an empty text shows the key too
      {"vi", "OK", "Đồng ý"},
      {"vi", "BUY", "BUY"},  // no fallback to English: the key shows
      {"vi", "Plain sentence!", "Plain sentence!"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(table.SetLanguage(c.language));
    EXPECT_EQ(table.Get(c.key), c.text) << c.language << " " << c.key;
  }
  // The loop has left "vi" current. Find tells a missing term apart with null, where Get would
  // answer with the key itself.
  EXPECT_EQ(table.Find("BUY"), nullptr);
  EXPECT_EQ(table.CurrentLanguageName(), "Tiếng Việt");
}

TEST(Localization, SwitchingLanguagesIsCountedAndUnknownOnesAreRefused) {
  Localization table = TwoLanguages();
  const auto before = table.Version();
  EXPECT_TRUE(table.SetLanguage("en"));  // already current: no change
  EXPECT_EQ(table.Version(), before);
  EXPECT_TRUE(table.SetLanguage("vi"));
  // Only growth is checked, not a step of one, so code that watches the version should compare for
  // a change.
  EXPECT_GT(table.Version(), before);

  engine::LogCapture log;
  EXPECT_FALSE(table.SetLanguage("fr"));
  EXPECT_EQ(table.CurrentLanguage(), "vi");
  EXPECT_TRUE(log.Contains("Unknown language \"fr\"; staying with \"vi\""));

  EXPECT_FALSE(table.LoadLanguage("de", R"({"terms": )"));
  // The capture also covers the refused "fr", so a count of one means that an unknown language is
  // logged below Error while broken JSON is an Error. The broken "de" must not join the list of
  // languages either.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
  EXPECT_EQ(table.Languages().size(), 2u);
}

TEST(Localization, LoadsEveryFileOfTheFolder) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder / "Localization");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before LoadFolder reads them.
  std::ofstream(folder / "Localization/en.json") << R"({"name": "English", "terms": {"DAY": "Day"}})";
  std::ofstream(folder / "Localization/vi.json") << R"({"name": "Tiếng Việt", "terms": {"DAY": "Ngày", "N": 3}})";
  std::ofstream(folder / "Localization/broken.json") << "not json";
  engine::Resources resources;
  resources.SetRoot(folder.path());

  engine::LogCapture log;
  Localization table;
  EXPECT_EQ(table.LoadFolder(resources), 2);
  // A term that is not text is dropped with a log line, but the rest of its file is kept, as the
  // keys of "vi" show below.
  EXPECT_TRUE(log.Contains("term \"N\" is not text"));
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);  // the broken file
  ASSERT_TRUE(table.SetLanguage("vi"));
  EXPECT_EQ(table.Get("DAY"), "Ngày");
  EXPECT_EQ(table.Keys("vi"), (std::vector<std::string>{"DAY"}));

  engine::Resources empty;
  empty.SetRoot(folder / "nothing-here");
  // A missing folder counts as zero languages and does not throw.
  EXPECT_EQ(Localization().LoadFolder(empty), 0);
}
