/*
 * Checks the save dump and the save reset against the shared store. The dump must parse as JSON,
 * with records and preferences apart; the reset erases only after a typed yes or the flag that
 * stands in for it.
 */
#include <sstream>

#include "game/data/SaveSupport.h"
#include "tests/game/data/DataFixture.h"

using namespace datatest;
using Data::SaveSupport;

TEST_F(DataTest, DumpPrintsEveryStoredValue) {
  dm->SaveAllData();
  engine::SaveStore::Shared().SetIntList("goldenChestDropKey", {3, 1, 2});
  engine::SaveStore::Shared().preferences().SetInt("LastReward", 4);
  std::ostringstream out;
  EXPECT_EQ(SaveSupport::DumpSave(out), 0);
  const nlohmann::json dump = nlohmann::json::parse(out.str());
  EXPECT_EQ(dump["store"].size(), 8u);
  EXPECT_EQ(dump["store"]["goldenChestDropKey"], nlohmann::json::parse("[3, 1, 2]"));
  EXPECT_EQ(dump["store"]["UserBasicData"], nlohmann::json(dm->userBasicData));
  // Preferences are dumped as text, so the integer 4 comes back as a string.
  EXPECT_EQ(dump["preferences"]["LastReward"], "4");
}

TEST_F(DataTest, ResetAsksUnlessToldYes) {
  struct Case {
    const char* what;
    bool yes, terminal;
    std::string answer;
    int code;
    bool erased;
  };
  const std::vector<Case> cases = {
      {"--yes", true, false, "", 0, true},
      {"confirmed", false, true, "y\n", 0, true},
      {"declined", false, true, "n\n", 1, false},
      {"no answer", false, true, "", 1, false},
      {"no terminal to ask", false, false, "y\n", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A confirmed case leaves the store empty, so each case fills it again before testing.
    dm->SaveAllData();
    std::istringstream in(c.answer);
    std::ostringstream out;
    EXPECT_EQ(SaveSupport::ResetSave(c.yes, in, out, c.terminal), c.code);
    EXPECT_EQ(engine::SaveStore::Shared().Keys().empty(), c.erased) << out.str();
  }
}
