/*
 * Tests how the JSON sprite map becomes picture sources, first with small texts written here and
 * then with the map the build ships. Parsing reports problems through the log and drops the entry
 * concerned, so a LogCapture has to exist before Parse is called. A lookup returns a null pointer
 * for a name that is missing or was dropped, which is why tests assert on it before reading the
 * source.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteMap.h"

using namespace engine;

namespace {

TEST(SpriteMap, ReadsFilesShapesTintsAndAliases) {
  const SpriteMap map = SpriteMap::Parse(R"({
    "sprites": {
      "coin": {"file": "twemoji/1fa99.svg"},
      "gold": {"alias": "coin"},
      "gilded": {"alias": "gold"},
      "key_bronze": {"file": "twemoji/1f5dd.svg", "tint": "#D08A4E80"},
      "wall": {"shape": "wall", "aspect": 5, "colors": ["#C98B52", "#7A4A25"]}
    },
    "pictures": {"Sprites/Chapter1": {"shape": "gradient", "colors": ["#000000"]}}
  })");
  const SpriteSource* coin = map.FindSprite("coin");
  const SpriteSource* gilded = map.FindSprite("gilded");  // an alias of an alias
  const SpriteSource* key = map.FindSprite("key_bronze");
  // An assert rather than an expect: the lines below dereference all three pointers.
  ASSERT_TRUE(coin && gilded && key);
  EXPECT_EQ(coin->file, "twemoji/1fa99.svg");
  EXPECT_EQ(gilded->file, "twemoji/1fa99.svg");
  EXPECT_EQ(key->tint, (Color{0xD0, 0x8A, 0x4E, 0x80}));
  const SpriteSource* wall = map.FindSprite("wall");
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(wall->IsShape());
  EXPECT_FLOAT_EQ(wall->aspect, 5);
  EXPECT_EQ(wall->colors.size(), 2u);
  EXPECT_NE(map.FindPicture("Sprites/Chapter1"), nullptr);
  EXPECT_EQ(map.FindSprite("Sprites/Chapter1"), nullptr);  // pictures and sprites are apart
  // Three names lead to the coin file, yet it is listed once. The order is sorted, not that of the
  // map, where the coin comes first, and shapes add no file.
  EXPECT_EQ(map.Files(), (std::vector<std::string>{"twemoji/1f5dd.svg", "twemoji/1fa99.svg"}));
}

TEST(SpriteMap, BadEntriesAreLoggedAndLeftOut) {
  struct Case {
    // Raw JSON put in as the value of "bad", so it need not be an object, as the last case shows.
    const char* entry;
    const char* logged;
  };
  const Case cases[] = {
      {R"({"file": "a.svg", "shape": "wall"})", "exactly one of"},
      {R"({})", "exactly one of"},
      {R"({"file": "a.svg", "tint": "#12"})", "bad tint"},
      {R"({"shape": "rect", "colors": ["red"]})", "bad colour"},
      {R"({"shape": "rect", "colors": "#FFFFFF"})", "not a list"},
      {R"({"file": "a.svg", "aspect": -1})", "bad aspect"},
      {R"({"alias": "nothing"})", "leads to no picture"},
      {R"("coin.svg")", "not an object"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so a message from an earlier entry cannot satisfy this one.
    LogCapture log;
    // For the entry {} the text becomes {"sprites": {"bad": {}, "good": {"file": "g.svg"}}}. The
    // good neighbour shows that one bad entry does not cost the rest of the map.
    const SpriteMap map =
        SpriteMap::Parse(std::string(R"({"sprites": {"bad": )") + c.entry + R"(, "good": {"file": "g.svg"}}})");
    EXPECT_EQ(map.FindSprite("bad"), nullptr) << c.entry;
    EXPECT_NE(map.FindSprite("good"), nullptr) << c.entry;
    EXPECT_TRUE(log.Contains(c.logged)) << c.entry;
    EXPECT_TRUE(log.Contains("\"bad\"")) << c.entry;
  }
}

TEST(SpriteMap, AliasLoopsAndBrokenTextDoNotHang) {
  LogCapture log;
  // Following a leads to b and back to a, so the search must notice the circle and give up with no
  // picture.
  const SpriteMap loop = SpriteMap::Parse(R"({"sprites": {"a": {"alias": "b"}, "b": {"alias": "a"}}})");
  EXPECT_EQ(loop.FindSprite("a"), nullptr);
  const SpriteMap broken = SpriteMap::Parse("{ not json");
  EXPECT_EQ(broken.SpriteCount(), 0u);
  EXPECT_TRUE(log.Contains("not a JSON object"));
}

TEST(HexColor, ParsesSixAndEightDigits) {
  // Six digits get full alpha, FF. The next line shows that the # is optional, letter case does
  // not matter and the last two digits are the alpha.
  EXPECT_EQ(ParseHexColor("#FAB037"), (Color{0xFA, 0xB0, 0x37, 0xFF}));
  EXPECT_EQ(ParseHexColor("fab03780"), (Color{0xFA, 0xB0, 0x37, 0x80}));
  // Only six or eight digits count: the three-digit web form is refused, and seven fit neither
  // length.
  for (const char* bad : {"", "#FFF", "#GGGGGG", "#FFFFFFF", "red"}) EXPECT_FALSE(ParseHexColor(bad)) << bad;
}

// The shipped map names every picture the game asks for, and the build copied each file it refers to.
TEST(ShippedSpriteMap, CoversTheGameAndItsFilesWereCopied) {
  // An unset variable fails the test instead of skipping it, and stopping here keeps a null
  // pointer out of the path below.
  const char* root = std::getenv("TAVRIN_RESOURCES");
  ASSERT_NE(root, nullptr) << "TAVRIN_RESOURCES must point at the build's Resources";
  std::ifstream in(std::filesystem::path(root) / "Sprites/sprites.json");
  ASSERT_TRUE(in) << "the build did not copy Sprites/sprites.json";
  std::stringstream text;
  text << in.rdbuf();
  LogCapture log;
  const SpriteMap map = SpriteMap::Parse(text.str());
  // Any captured line fails the test, not just warnings, and the first one is shown as a hint.
  EXPECT_EQ(log.lines().size(), 0u) << (log.lines().empty() ? "" : log.lines()[0].text);

  // This list is kept by hand: a picture the game starts to use is checked here only once its name
  // is added.
  std::vector<std::string> names = {"coin",          "gold",       "gem",      "exp",      "star",       "spin_ticket",
                                    "key_bronze",    "key_silver", "key_gold", "key_epic", "chest_gold", "chest_epic",
                                    "weapon_scroll", "hero_shard", "bow",      "arrow",    "wall"};
  // For 3 this gives char_3_small, Hero03 and skill_hero03. The zero is a fixed character, not
  // padding, so 10 would give Hero010.
  for (int i = 1; i <= 5; ++i) {
    names.push_back(fmt::format("char_{0}_small", i));
    names.push_back(fmt::format("Hero0{0}", i));
    names.push_back(fmt::format("skill_hero0{0}", i));
  }
  for (int i = 1; i <= 10; ++i) names.push_back(fmt::format("E{0}", i));
  names.insert(names.end(), {"E20", "E30", "frame_common", "frame_great", "frame_rare", "frame_epic",
                             "frame_perfect_epic", "frame_legendary"});
  for (int i = 1; i <= 12; ++i) names.push_back(fmt::format("W{0}", i));
  for (const std::string& name : names) {
    const SpriteSource* source = map.FindSprite(name);
    ASSERT_NE(source, nullptr) << name;
    if (source->IsShape()) {
      // A shape has no file to look for, so its name must be one the drawing code knows.
      EXPECT_TRUE(shapes::IsKnown(source->shape)) << name;
    }
  }
  // Goes through the files of the whole map, including entries that no name above asks for.
  for (const std::string& file : map.Files())
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(root) / "Sprites" / file)) << file;
}

}  // namespace
