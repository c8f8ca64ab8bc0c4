/*
 * Builds small chapter sets in a temporary folder and drives the content loader's coroutines
 * without a window. The constructor points the process-wide content settings at that folder and
 * the destructor puts the old ones back, so two fixtures may be alive together only if their
 * lifetimes nest. A test writes sets with WriteSet into the shipped or persistent folder, then
 * hands a routine to RunRoutine, which steps frames until it ends.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/crypto/Bytes.h"
#include "engine/net/HttpClient.h"
#include "game/content/AES.h"
#include "game/content/ContentSettings.h"
#include "game/content/WorldLoader.h"
#include "tests/support/TempFolder.h"

namespace contenttest {

using Ossel::AESEncryption::AES;
using Tavrin::Content::Chapter;
using Tavrin::Content::WorldInfo;

/// A small chapter whose name tells which set it came from.
inline Chapter MakeChapter(int id, const std::string& name, int levelCount = 2) {
  Chapter c;
  c.basic.id = id;
  c.basic.chapName = name;
  c.basic.levelAmount = levelCount;
  for (int l = 1; l <= levelCount; ++l) {
    Tavrin::GamePlay::ChapterLevel level;
    level.name = "Level " + std::to_string(l);
    level.chapter = id;
    level.level = l;
    Tavrin::GamePlay::EnemyWave wave;
    wave.index = 1;
    wave.name = "Wave 1";
    wave.enemies = {{1, 0, 2, false}};
    level.waves = {wave};
    level.usedEnemies = {{1, 1}};
    c.levels.push_back(level);
  }
  return c;
}

inline engine::crypto::Bytes Encipher(const std::string& text) {
  return AES::AESEncrypt(engine::crypto::AsBytes(text), Tavrin::Content::ContentSettings::Get().password);
}

/// A headless engine with its own shipped Resources folder and persistent folder.
struct ContentFixture {
  // Members are destroyed in reverse order, so the engine is gone before its folder is removed.
  testsupport::TempFolder root;
  engine::HeadlessApp app;
  // Copied during member initialisation, before the constructor body changes the settings.
  Tavrin::Content::ContentSettings savedSettings = Tavrin::Content::ContentSettings::Get();

  ContentFixture() {
    app.engine().resources().SetRoot(root / "Resources");
    auto& settings = Tavrin::Content::ContentSettings::Get();
    settings.persistentRoot = root / "data";
    settings.contentFolder.clear();
  }
  ~ContentFixture() { Tavrin::Content::ContentSettings::Get() = savedSettings; }

  std::filesystem::path ShippedFolder() const { return root / "Resources" / "MapCache"; }
  std::filesystem::path PersistentFolder() const { return AES::WORLD_PERSISTENT_PATH(); }

  /// Writes a set the way the authoring tool does (each file enciphered whole).
  static void WriteSet(const std::filesystem::path& folder, const std::vector<Chapter>& chapters,
                       const std::string& version) {
    WorldInfo info;
    info.version = version;
    for (const Chapter& c : chapters) {
      info.chapterLinks.push_back("link" + std::to_string(c.basic.id));
      // ASSERT leaves only this helper, not the calling test, so a failed write is reported while
      // the test carries on.
      ASSERT_FALSE(AES::SaveChapterToProjectFolder(c, folder).empty());
    }
    ASSERT_FALSE(AES::SaveWorldInfoToLocal(info, folder / "world.json").empty());
  }

  /// Runs frames until the routine ends (bounded); `mayStop`: it may also be stopped by an error.
  void RunRoutine(engine::Routine routine, bool mayStop = false) {
    struct Runner : engine::Component {
      bool done = false;
      engine::Routine Wrap(engine::Routine inner) {
        // An exception out of the inner routine skips the next line, so `done` stays false and
        // tells an error from a normal end.
        co_await inner;
        done = true;
      }
    };
    auto* runner = engine::CreateGameObject("runner")->AddComponent<Runner>();
    const engine::RoutineHandle handle = runner->StartCoroutine(runner->Wrap(std::move(routine)));
    // Checking IsRunning as well ends the loop at once when the routine died, instead of using up
    // all 3000 frames.
    for (int i = 0; i < 3000 && !runner->done && app.engine().routines().IsRunning(handle); ++i) {
      app.RunFrames(1);
      // Frames run far faster than a real socket answers, so a millisecond is slept while requests
      // are pending; otherwise the frame bound could run out before the reply arrives.
      if (engine::net::HttpClient* http = app.engine().GetSystem<engine::net::HttpClient>();
          http && http->PendingCount())
        usleep(1000);  // not std::this_thread: the browser's libc++ has no threads
    }
    if (!mayStop) ASSERT_TRUE(runner->done) << "the routine did not finish";
  }
};

}  // namespace contenttest
