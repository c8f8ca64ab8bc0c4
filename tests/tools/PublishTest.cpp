/*
 * Publishes two copied chapters into a temporary folder and checks what comes out. The first test
 * publishes twice, compares both outputs byte for byte, then reads one back with the game's own
 * loaders and manifest check. The second spoils one thing at a time, in the options or the sheets,
 * and expects an error that names the cause and leaves no output folder. Both start from the
 * fixture's sheets and Options.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/content/AES.h"
#include "game/content/ReleaseManifest.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ReleaseSources.h"
#include "tools/authoring/ChapterImport.h"
#include "tools/authoring/CsvFolderReader.h"
#include "tools/authoring/Publish.h"

using namespace Tavrin::Authoring;
using namespace releasetest;
using Ossel::AESEncryption::AES;
using Tavrin::Content::ReadFileBytes;
using Tavrin::Content::ReadFileText;
using Tavrin::Content::ReleaseManifest;

namespace {

struct Publishing : ::testing::Test {
  testsupport::TempFolder root;
  fs::path content = root / "content";

  Publishing() {
    CopyChapter(content, 1, 1);
    CopyChapter(content, 2, 2);
  }
  // The base address ends in a slash while the links expected below have just one before the file
  // name, so joining them must not double it.
  PublishOptions Options(const std::string& out) {
    return {content, "5", 0, "https://cdn.tavrin.example/releases/5/", root / out, EnemyIds()};
  }
  static std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
  }
};

}  // namespace

TEST_F(Publishing, MakesAServableReleaseAndTheSameInputGivesTheSameBytes) {
  // Both runs share version and base address and differ in the output folder, so nothing about
  // that folder may get into the files.
  const PublishedRelease first = PublishRelease(Options("a"));
  PublishRelease(Options("b"));

  const std::set<std::string> files{"world.json", "1.json", "2.json", "manifest.json", "remote-config.json"};
  ASSERT_EQ(Names(root / "a"), files);
  ASSERT_EQ(Names(root / "b"), files);
  for (const std::string& name : files)
    EXPECT_EQ(ReadFileBytes(root / "a" / name), ReadFileBytes(root / "b" / name)) << name;

  const std::string base = "https://cdn.tavrin.example/releases/5";
  EXPECT_EQ(first.chapters, 2);
  // The bar divides version and address, which is why a version such as 5|x is refused in the
  // other test.
  EXPECT_EQ(first.worldDataVersion, "5|" + base + "/world.json");
  EXPECT_EQ(nlohmann::json::parse(ReadFileText(root / "a" / "remote-config.json")),
            nlohmann::json({{"world_data_version", first.worldDataVersion}}));

  const auto world = AES::LoadWorld(root / "a" / "world.json");
  EXPECT_EQ(world.version, "5");
  EXPECT_EQ(world.chapterLinks, (std::vector<std::string>{base + "/1.json", base + "/2.json"}));
  for (int id = 1; id <= 2; ++id) {
    CsvFolderReader source(content / fmt::format("chapter{0:02}", id));
    EXPECT_EQ(AES::GetChapter(root / "a" / fmt::format("{0}.json", id)), ImportChapter(source));
  }

  // Every listed file passes the game's check at the address the index gives it.
  ReleaseManifest manifest = ReleaseManifest::Parse(ReadFileText(root / "a" / "manifest.json"));
  manifest.link = ReleaseManifest::LinkBeside(base + "/world.json");
  EXPECT_EQ(manifest.version, "5");
  // These are world.json and the two chapters; the manifest itself and remote-config.json are not
  // listed.
  ASSERT_EQ(manifest.files.size(), 3u);
  EXPECT_EQ(manifest.TotalBytes(), first.bytes);
  for (const std::string& link : {base + "/world.json", world.chapterLinks[0], world.chapterLinks[1]}) {
    // Cuts the base and its slash off the link; what is left, such as 1.json, is the name in the
    // output folder.
    const auto why = manifest.Refuse(link, ReadFileBytes(root / "a" / link.substr(base.size() + 1)));
    EXPECT_FALSE(why.has_value()) << *why;
  }
}

TEST_F(Publishing, RefusesBadInputAndLeavesNothingBehind) {
  fs::create_directories(root / "used");
  std::ofstream(root / "used" / "old.txt") << "x";
  struct Case {
    std::string name;
    std::function<void(PublishOptions&)> change;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"a folder already in use", [&](PublishOptions& o) { o.out = root / "used"; }, "already holds files"},
      {"plain http", [](PublishOptions& o) { o.baseUrl = "http://cdn.tavrin.example/5"; }, "\"--base-url\""},
      {"a bar in the version", [](PublishOptions& o) { o.version = "5|x"; }, "without \"|\""},
      {"a gap in the chapters", [&](PublishOptions&) { fs::rename(content / "chapter02", content / "chapter03"); },
       "without gaps"},
      {"a chapter that does not validate",
       [&](PublishOptions&) {
         // The first wave's first spawn row (its scales change with tuning) names an enemy nobody has.
         Replace(content / "chapter02" / "01.csv", ",,1,1,1,1,1\n", ",,999,1,1,1,1\n");
       },
       "Chapter 2 level 1"},
      {"a chapter whose sheet names another number",
       [&](PublishOptions&) { Replace(content / "chapter02" / "Info.csv", "ID,2", "ID,7"); }, "chapter 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Some cases edit or rename the sheets on disk, so the folder is rebuilt each time.
    fs::remove_all(content);
    CopyChapter(content, 1, 1);
    CopyChapter(content, 2, 2);
    PublishOptions options = Options("out");
    // Stays outside the try: Replace also throws a std::runtime_error when its text is absent, and
    // that must not pass for a refusal.
    c.change(options);
    try {
      PublishRelease(options);
      ADD_FAILURE() << "published";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
    // Neither the final folder nor its .publishing sibling may remain, even when the error comes
    // from a chapter's contents.
    EXPECT_FALSE(fs::exists(root / "out"));
    EXPECT_FALSE(fs::exists(root / "out.publishing"));
  }
  EXPECT_EQ(Names(root / "used"), std::set<std::string>{"old.txt"});
}
