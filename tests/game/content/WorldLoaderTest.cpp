/*
 * Runs the world loader against a local HTTP server and checks which of three sets the player ends
 * up with. Chapter names begin with S for the shipped set, A for the stored one and B for the
 * published one, so a list of names shows the source and would expose a mixture. PipelineWorld
 * lays out the sets, Publish decides how the server answers, and RunRoutine drives the load. The
 * tests then compare the player's saved version and link with the files on disk, because the two
 * must change together or not at all.
 */
#include <fstream>

#include "engine/log/Log.h"
#include "game/content/Files.h"
#include "game/content/ReleaseFolders.h"
#include "game/content/ReleaseManifest.h"
#include "game/services/startup/DownloadProgress.h"
#include "tests/game/content/ContentFixture.h"
#include "tests/support/TestHttpServer.h"

using namespace contenttest;
using engine::LogCapture;
using Tavrin::Content::CatalogueSlot;
using Tavrin::Content::IELoadWorldData;
using testsupport::TestHttpServer;

namespace {

std::string ReadAll(const std::filesystem::path& p) { return Tavrin::Content::ReadFileText(p); }
std::string AsText(const engine::crypto::Bytes& b) { return std::string(b.begin(), b.end()); }

// The player's saved pair and the catalogue slot DataManager would hand over.
struct Player {
  // Unset is a state of its own, different from an empty string: a new player has no pair at all.
  std::optional<std::string> version, link;
  WorldInfo info;
  std::vector<Chapter> chapters;
  int saves = 0;
  // The tests read the routine's results from these same members, and the save callback captures
  // `this`, so the Player must stay alive and in place until the routine has ended.
  CatalogueSlot Slot() {
    return CatalogueSlot{version, link, info, chapters, [this] { ++saves; }};
  }
};

// What the server can do with a request of the new set. Other: a different file
// that deciphers well (only the manifest tells it is not the published one).
enum class Serve { Good, Missing, Cut, Garbage, Other };

// Kept apart from the gtest fixture so that a table-driven test can build a fresh world for each
// case.
struct PipelineWorld : ContentFixture {
  TestHttpServer server;
  Player player;

  // Shipped set "S", a stored earlier download "A" (pair "1" / linkA), and a
  // published set "B" of three chapters on the server.
  PipelineWorld() {
    WriteSet(ShippedFolder(), {MakeChapter(1, "S1"), MakeChapter(2, "S2")}, "shipped");
    WriteSet(PersistentFolder(), {MakeChapter(1, "A1"), MakeChapter(2, "A2")}, "1");
    // Only the pair is recorded; no response is set up at /a/world, since the stored set is meant
    // to be read from disk.
    player.version = "1";
    player.link = server.Url("/a/world");
  }

  // The published set "B" with its manifest at /b/manifest.json.
  void Publish(Serve index, Serve chapter2, Serve manifest = Serve::Good, int chapter2DelayMs = 0) {
    // The manifest is described from the intact bodies, whatever the server is told to send. A
    // Cut, Garbage or Other answer therefore disagrees with its manifest entry.
    WorldInfo b;
    b.version = "2";
    Tavrin::Content::ReleaseManifest list;
    list.version = "2";
    std::vector<std::pair<std::string, std::string>> files;
    for (int id = 1; id <= 3; ++id) {
      const std::string path = "/b/" + std::to_string(id);
      b.chapterLinks.push_back(server.Url(path));
      // Enciphered once and kept, so the manifest describes the very bytes that are served.
      files.emplace_back(path, AsText(Encipher(AES::ToJsonText(MakeChapter(id, "B" + std::to_string(id))))));
    }
    // The index can be enciphered only after the loop has filled in its links. Putting it at the
    // front makes files[0] the index and files[1] to files[3] the chapters with those ids.
    files.emplace(files.begin(), "/b/world", AsText(Encipher(AES::ToJsonText(b))));
    // substr(3) drops "/b/", so "/b/world" is listed as "world".
    for (const auto& [path, body] : files)
      list.files.push_back(Tavrin::Content::ReleaseManifest::Describe(path.substr(3), engine::crypto::AsBytes(body)));
    Set("/b/world", files[0].second, index);
    Set("/b/1", files[1].second, Serve::Good);
    Set("/b/2", files[2].second, chapter2, chapter2DelayMs);
    Set("/b/3", files[3].second, Serve::Good);
    Set("/b/manifest.json", list.ToJsonText(), manifest);
  }
  // Only Good honours the delay. Other ignores `body` and serves a well-formed chapter 2 named
  // "X2". Cut sends half the bytes but passes the full size as the length, and Garbage keeps the
  // right size so that length alone does not give it away.
  void Set(const std::string& path, const std::string& body, Serve how, int delayMs = 0) {
    switch (how) {
      case Serve::Good: server.Set(path, TestHttpServer::Response{200, body, std::string::npos, "", delayMs}); break;
      case Serve::Other: server.Set(path, AsText(Encipher(AES::ToJsonText(MakeChapter(2, "X2"))))); break;
      case Serve::Missing: server.Set(path, TestHttpServer::Response{404, "no"}); break;
      case Serve::Cut:
        server.Set(path, TestHttpServer::Response{200, body.substr(0, body.size() / 2), body.size()});
        break;
      case Serve::Garbage: server.Set(path, std::string(body.size(), 'x')); break;
    }
  }
  std::vector<std::string> ChapterNames() const {
    std::vector<std::string> names;
    for (const Chapter& c : player.chapters) names.push_back(c.basic.chapName);
    return names;
  }
};

struct Pipeline : ::testing::Test, PipelineWorld {};

using Names = std::vector<std::string>;
const Names kStored = {"A1", "A2"};
const Names kShipped = {"S1", "S2"};
const Names kPublished = {"B1", "B2", "B3"};

}  // namespace

// The outcomes fall into three groups. An unchanged pair or a failed download plays the stored
// set, a new pair with an address plays the published set and saves the pair, and a remote value
// that yields no address plays the shipped set. In the last group the saved pair and stored files
// stay as they were, so "2|" still leaves version "1".
TEST_F(Pipeline, EveryRemoteValueAndDownloadOutcome) {
  struct Case {
    std::string name;
    std::string remote;  // "{B}" stands for the published index address
    Serve index, chapter2;
    Names expected;
    bool pairChanges;
    Serve manifest = Serve::Good;
  };
  const std::vector<Case> cases = {
      {"unchanged pair", "1|{A}", Serve::Good, Serve::Good, kStored, false},
      {"new pair with address", "2|{B}", Serve::Good, Serve::Good, kPublished, true},
      {"three parts", "2|{B}|ignored", Serve::Good, Serve::Good, kPublished, true},
      {"new pair without address", "2|", Serve::Good, Serve::Good, kShipped, false},
      {"empty remote value", "", Serve::Good, Serve::Good, kShipped, false},
      {"a version alone", "2", Serve::Good, Serve::Good, kShipped, false},
      {"index 404", "2|{B}", Serve::Missing, Serve::Good, kStored, false},
      {"index cut short", "2|{B}", Serve::Cut, Serve::Good, kStored, false},
      {"index does not decipher", "2|{B}", Serve::Garbage, Serve::Good, kStored, false},
      {"chapter 404", "2|{B}", Serve::Good, Serve::Missing, kStored, false},
      {"chapter cut short", "2|{B}", Serve::Good, Serve::Cut, kStored, false},
      {"chapter does not decipher", "2|{B}", Serve::Good, Serve::Garbage, kStored, false},
      {"chapter is not the published one", "2|{B}", Serve::Good, Serve::Other, kStored, false},
      {"manifest 404", "2|{B}", Serve::Good, Serve::Good, kStored, false, Serve::Missing},
      {"manifest damaged", "2|{B}", Serve::Good, Serve::Good, kStored, false, Serve::Cut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server, player and store for each case, so a successful download does not become the
    // stored set of the next one.
    PipelineWorld f;
    f.Publish(c.index, c.chapter2, c.manifest);
    std::string remote = c.remote;
    // Addresses are known only once this case's server is running, so the table holds
    // three-character placeholders that are replaced here.
    if (auto at = remote.find("{A}"); at != std::string::npos) remote.replace(at, 3, *f.player.link);
    if (auto at = remote.find("{B}"); at != std::string::npos) remote.replace(at, 3, f.server.Url("/b/world"));
    // Taken before the load, so the index can be compared byte for byte afterwards.
    const std::string storedIndex = ReadAll(f.PersistentFolder() / "world.json");

    f.RunRoutine(IELoadWorldData(remote, f.player.Slot()));

    EXPECT_EQ(f.ChapterNames(), c.expected);
    if (c.pairChanges) {
      EXPECT_EQ(f.player.version, "2");
      EXPECT_EQ(f.player.link, f.server.Url("/b/world"));
      EXPECT_EQ(AES::LoadWorldFromPersistent()->first.version, "2");
    } else {
      EXPECT_EQ(f.player.version, "1");
      EXPECT_EQ(f.player.link, f.server.Url("/a/world"));
      EXPECT_EQ(ReadAll(f.PersistentFolder() / "world.json"), storedIndex) << "the stored set survives";
      EXPECT_EQ(ReadAll(f.PersistentFolder() / "2.json").empty(), false);
      // Position 1 is chapter 2, the one the failing chapter cases damage.
      EXPECT_EQ(AES::LoadWorldFromPersistent()->second[1].basic.chapName, "A2");
    }
    // Checked after success and failure alike: the working folder beside the store must not be
    // left behind.
    EXPECT_FALSE(std::filesystem::exists(f.PersistentFolder().string() + ".download"));
  }
}

TEST_F(Pipeline, LogsEachStepOfADownload) {
  // With chapter 2 missing, a single run logs both the download steps and the fallback to the
  // stored set. The lines are looked up one by one, so their order is not checked.
  Publish(Serve::Good, Serve::Missing);
  const std::string link = server.Url("/b/world");
  LogCapture log;
  RunRoutine(IELoadWorldData("2|" + link, player.Slot()));
  for (const std::string& line :
       std::vector<std::string>{"remoteLink: 2|" + link, "Remotedata: 2 " + link + "   Saved: 1 " + *player.link,
                                "Download world from " + link, "Download file from " + server.Url("/b/1"),
                                "Download file error HTTP/1.1 404 Not Found | " + server.Url("/b/2"),
                                "worldInfo from local: version: 1 chapterLinks: 2", "chapters from local: 2"})
    EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(Pipeline, TheProgressCountsTheManifestsBytesAndEndsWithTheDownload) {
  Publish(Serve::Good, Serve::Good, Serve::Good, 300);  // chapter 2 is slow: the bar is seen part-way
  const auto& progress = Tavrin::Content::DownloadProgress::Shared();
  std::uint64_t total = 0, partWay = 0;
  struct Watcher : engine::Component {
    std::function<void()> each;
    void Update() override { each(); }
  };
  engine::CreateGameObject("Watcher")->AddComponent<Watcher>()->each = [&] {
    // Values are kept only while a download is active, so `total` still holds the last active
    // reading after the routine has ended.
    if (!progress.active()) return;
    total = progress.total();
    // Strictly between zero and the total, so neither the start nor the finished state counts as
    // part-way.
    if (progress.received() > 0 && progress.received() < total) partWay = progress.received();
  };
  RunRoutine(IELoadWorldData("2|" + server.Url("/b/world"), player.Slot()));

  ASSERT_EQ(ChapterNames(), kPublished);
  // The expected total is the index plus the three chapters as stored, still enciphered; the
  // manifest's own size is not part of it.
  std::uint64_t stored = 0;
  for (const char* file : {"world.json", "1.json", "2.json", "3.json"})
    stored += std::filesystem::file_size(PersistentFolder() / file);
  EXPECT_EQ(total, stored);
  EXPECT_GT(partWay, 0u);
  EXPECT_FALSE(progress.active());
}

TEST_F(Pipeline, ANewPlayerDownloadsAndUnreadableStoredContentFallsBackAndForgetsThePair) {
  Player fresh;  // unset pair: differs even from an empty remote pair
  LogCapture log;
  // An empty remote value splits into an empty version and link. The unset pair does not equal
  // them, so the stored set "A" is passed over, and with no address to download from the shipped
  // set is played.
  RunRoutine(IELoadWorldData("", fresh.Slot()));
  EXPECT_EQ(fresh.chapters.size(), 2u);
  EXPECT_EQ(fresh.chapters[0].basic.chapName, "S1");
  EXPECT_FALSE(fresh.version.has_value());

  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the load reads it.
  std::ofstream(PersistentFolder() / "2.json", std::ios::binary) << "damaged";
  // The pair matches, so the stored set is tried first; its damaged chapter 2 leads to the shipped
  // set. Clearing the pair, and saving that once, keeps the broken set from counting as current on
  // the next load.
  RunRoutine(IELoadWorldData("1|" + *player.link, player.Slot()));
  EXPECT_EQ(ChapterNames(), kShipped);
  EXPECT_FALSE(player.version.has_value());
  EXPECT_FALSE(player.link.has_value());
  EXPECT_EQ(player.saves, 1);
  EXPECT_TRUE(log.Contains("Message:"));
}

TEST_F(Pipeline, AContentFolderReplacesEveryOtherSource) {
  const auto folder = root / "designer";
  WriteSet(folder, {MakeChapter(1, "D1")}, "dev");
  EXPECT_FALSE(Tavrin::Content::UseContentFolder(root / "nowhere"));
  ASSERT_TRUE(Tavrin::Content::UseContentFolder(folder));
  // A newer set is on offer as well, so the zero hits below show that the content folder wins
  // before any request for the index.
  Publish(Serve::Good, Serve::Good);
  RunRoutine(IELoadWorldData("2|" + server.Url("/b/world"), player.Slot()));
  EXPECT_EQ(ChapterNames(), Names{"D1"});
  EXPECT_EQ(server.Hits("/b/world"), 0);
}

// The install stopped at each of its points, as a kill would: the next start plays the
// stored set or the new one whole, never chapters of both.
TEST(PipelineInstall, AnInstallStoppedAtAnyPointLeavesTheOldSetOrTheNewWhole) {
  struct Case {
    std::string step;
    Names plays;
  };
  // The pointer step is the dividing line: a stop after "downloaded" still plays the old set,
  // while a stop after "pointer" or "cleaned" plays the new one.
  for (const Case& c : {Case{"downloaded", kStored}, Case{"pointer", kPublished}, Case{"cleaned", kPublished}}) {
    SCOPED_TRACE(c.step);
    PipelineWorld world;  // a fresh store with set A, and set B published
    world.Publish(Serve::Good, Serve::Good);
    bool stopped = false;
    // The hook is shared static state and captures locals by reference, so it has to be cleared
    // below before they go out of scope.
    Tavrin::Content::ReleaseFolders::AfterStep() = [&](std::string_view step) {
      if (step != c.step) return;
      stopped = true;
      throw std::runtime_error("killed");  // nothing after this point runs
    };
    // The exception thrown by the hook ends the routine early, hence `true` for mayStop.
    world.RunRoutine(IELoadWorldData("2|" + world.server.Url("/b/world"), world.player.Slot()), true);
    Tavrin::Content::ReleaseFolders::AfterStep() = nullptr;
    // Guards against a step name that is never reported, which would let the install run to its
    // end and prove nothing.
    ASSERT_TRUE(stopped);
    // Reads the store again as a new start would, instead of trusting what the interrupted routine
    // left in the player.
    const auto stored = AES::LoadWorldFromLocal(false);
    ASSERT_TRUE(stored.has_value());
    Names names;
    for (const Chapter& chapter : stored->second) names.push_back(chapter.basic.chapName);
    EXPECT_EQ(names, c.plays);
  }
}

TEST_F(Pipeline, ADownloadedChapterReplacesTheStoredFileWhole) {
  // Not an enciphered chapter, yet it is saved as it came: this routine stores bytes without
  // deciphering them. It is also shorter than the file it replaces, so a leftover tail would show
  // in the comparison.
  const std::string small = "short bytes";
  server.Set("/small", small);
  bool saved = false;
  RunRoutine(AES::IESaveChapter(server.Url("/small"), "1", {}, &saved));
  EXPECT_TRUE(saved);
  EXPECT_EQ(ReadAll(PersistentFolder() / "1.json"), small);

  server.Set("/gone", TestHttpServer::Response{500, "x"});
  // `saved` is still true from the first call, so the check below proves that a failure writes
  // false instead of leaving the flag alone.
  RunRoutine(AES::IESaveChapter(server.Url("/gone"), "1", {}, &saved));
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadAll(PersistentFolder() / "1.json"), small);
}
