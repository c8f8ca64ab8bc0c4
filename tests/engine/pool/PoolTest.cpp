/*
 * Checks how a Pool hands out, takes back, reuses and discards instances of its templates.
 * Instances built from the enemy template carry a Life component that counts OnEnable and
 * OnDisable in the fixture, so the tests can tell a real new life from an instance that was merely
 * moved. Spawn takes a waiting instance first, then the oldest live one if the cap is reached, and
 * otherwise makes a new one; Despawn puts it back under the pool's object, inactive. Culling and
 * destruction need frames to run, so those tests advance the app before they look.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/log/Log.h"
#include "engine/pool/Pool.h"
#include "engine/pool/PoolTemplate.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;

namespace {

// Counts the hooks a pooled instance goes through.
struct Life : Component {
  // The hooks write through these pointers without a null check, so the template's build function
  // must set both before the instance is first enabled.
  int* enables = nullptr;
  int* disables = nullptr;
  void OnEnable() override { ++*enables; }
  void OnDisable() override { ++*disables; }
};

// Holds one engine per test, running at 0.1 s per frame, and the two templates. The enemy's build
// function captures the fixture, so all its instances add to the same two counters; the spark has
// no build function and leaves them alone.
struct PoolTest : ::testing::Test {
  HeadlessApp app{0.1f};
  int enables = 0;
  int disables = 0;
  Prefab enemy{"E1", [this](GameObject& root) {
                 auto* life = root.AddComponent<Life>();
                 life->enables = &enables;
                 life->disables = &disables;
               }};
  Prefab spark{"Spark", {}};

  Pool* MakePool(const std::string& name) {
    Pool* pool = PoolManager::Create(name);
    EXPECT_NE(pool, nullptr);
    return pool;
  }
};

}  // namespace

TEST_F(PoolTest, PreloadWaitsInactiveAndSpawnWakesTheInstanceAtItsPlace) {
  Pool* pool = MakePool("Enemies");
  pool->Register(enemy, 2, 0);
  EXPECT_EQ(pool->DespawnedCount("E1"), 2);
  // Waiting instances are parked as children of the pool's own object.
  EXPECT_EQ(pool->gameObject().children().size(), 2u);
  EXPECT_EQ(enables, 0) << "preloaded instances sleep until spawned";

  GameObject* parent = CreateGameObject("field");
  GameObject* a = pool->Spawn(enemy, {1, 2, 3}, 90, parent);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->parent(), parent);
  EXPECT_EQ(a->transform().GetPosition(), (Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(a->transform().GetRotation(), 90);
  EXPECT_TRUE(pool->IsSpawned(a));
  EXPECT_EQ(pool->LiveCount(), 1);
  EXPECT_EQ(enables, 1);

  pool->Despawn(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->parent(), &pool->gameObject());
  EXPECT_FALSE(pool->IsSpawned(a));
  EXPECT_EQ(disables, 1);

  // Spawning by name finds the same template as spawning by prefab, so it draws on the same
  // waiting instances.
  EXPECT_EQ(pool->Spawn("E1", {4, 5}, 0), a) << "the despawned instance is reused";
  EXPECT_EQ(a->parent(), nullptr) << "no parent: a root of the pool's scene";
  EXPECT_EQ(enables, 2) << "OnEnable runs on every spawn";
}

TEST_F(PoolTest, SpawnAtTheCapReusesTheOldestLiveInstance) {
  Pool* pool = MakePool("Capped");
  pool->Register(enemy, 0, 3);
  std::vector<GameObject*> spawned;
  for (int i = 0; i < 3; ++i) spawned.push_back(pool->Spawn(enemy, {static_cast<float>(i), 0}, 0));

  pool->Despawn(spawned[1]);
  // Coming back makes it the youngest: the order by age is now 0, 2, 1, which is the order in
  // which the next three spawns take them.
  EXPECT_EQ(pool->Spawn(enemy, {}, 0), spawned[1]) << "a despawned instance comes before the cap rule";

  GameObject* fourth = pool->Spawn(enemy, {9, 9}, 0);
  EXPECT_EQ(fourth, spawned[0]) << "the oldest live one is taken";
  EXPECT_EQ(fourth->transform().GetPosition(), (Vec3{9, 9}));
  EXPECT_EQ(pool->Spawn(enemy, {}, 0), spawned[2]);
  EXPECT_EQ(pool->Spawn(enemy, {}, 0), spawned[1]);
  EXPECT_EQ(pool->LiveCount("E1"), 3);
  EXPECT_EQ(pool->gameObject().children().size(), 0u) << "no fourth instance was made";
  // 3 first spawns, 1 after the despawn and 3 at the cap make 7 enables; the despawn and the 3
  // takeovers make 4 disables. Moving a live instance without disabling it would break the pairing
  // that components rely on.
  EXPECT_EQ(enables - disables, 3) << "a reused instance ends one life before the next";
}

TEST_F(PoolTest, DespawnedInstancesAreCulledOnlyAfterFiveIdleSecondsAndNeverBelowThePreload) {
  struct Case {
    const char* name;
    int preload;
    double burstEvery;   // seconds between bursts of 15 (0: one burst)
    int despawnedAfter;  // after 11.5 seconds
    int made;            // instances made in all
  };
  // Surplus is culled down to ten or to the preload, whichever is larger. Bursts two seconds apart
  // never leave five idle seconds, so all 15 stay. With six seconds between them, the first 15 are
  // culled to 10, the burst at 6 s makes 5 more (20 in all), and by 11.5 s the pool is back at 10.
  const Case cases[] = {
      {"one burst: back to ten", 2, 0, 10, 15},
      {"one burst: back to the preload above ten", 12, 0, 12, 15},
      {"a burst every two seconds keeps what it needs", 2, 2, 15, 15},
      {"a burst every six seconds makes some again", 2, 6, 10, 20},
  };
  for (const Case& c : cases) {
    int made = 0;
    // Counts builds and not spawns, so preloaded instances are included and reused ones are not.
    Prefab counted{"Counted", [&made](GameObject&) { ++made; }};
    Pool* pool = MakePool(std::string("Bursts ") + c.name);
    pool->Register(counted, c.preload, 0);
    auto burst = [&] {
      std::vector<GameObject*> live;
      // All 15 are live together before any goes back; despawning inside this loop would reuse one
      // instance over and over.
      for (int i = 0; i < 15; ++i) live.push_back(pool->Spawn(counted, {}, 0));
      for (GameObject* o : live) pool->Despawn(o);
    };
    burst();
    for (double t = 0.5; t < 11.75; t += 0.5) {
      app.RunSeconds(0.5);
      if (t == 4.5) {
        EXPECT_EQ(pool->DespawnedCount("Counted"), 15) << c.name << ": not before five idle seconds";
      }
      // The remainder is 0 on a multiple of the interval and at least 0.5 on the other half-second
      // ticks, so each multiple gives one burst.
      if (c.burstEvery > 0 && std::fmod(t, c.burstEvery) < 0.25) burst();
    }
    EXPECT_EQ(pool->DespawnedCount("Counted"), c.despawnedAfter) << c.name;
    EXPECT_EQ(made, c.made) << c.name;
    // Ends the case's pool before the next one starts, since its template counts into this round's
    // variable.
    Destroy(&pool->gameObject());
    app.RunFrames(1);
  }
}

TEST_F(PoolTest, BadDespawnsAreHarmlessAndLoggedOnce) {
  Pool* pool = MakePool("Strict");
  pool->Register(enemy, 1, 0);
  GameObject* stranger = CreateGameObject("stranger");
  GameObject* once = pool->Spawn(enemy, {}, 0);
  pool->Despawn(once);

  struct Case {
    const char* what;
    GameObject* object;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"an object no pool owns", stranger, "\"stranger\" is not one of its instances"},
      {"a second despawn", once, "\"E1\" was despawned already"},
      {"no object", nullptr, "despawn of no object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    const int disablesBefore = disables;
    // Done twice on purpose: the second call must add neither a log line nor an OnDisable.
    pool->Despawn(c.object);
    pool->Despawn(c.object);
    EXPECT_EQ(log.Count(c.line), 1u);
    EXPECT_EQ(disables, disablesBefore);
  }
  EXPECT_TRUE(stranger->activeSelf()) << "left alone";
  EXPECT_EQ(stranger->parent(), nullptr);

  LogCapture log;
  EXPECT_EQ(PoolManager::Get("Nowhere"), nullptr);
  EXPECT_EQ(PoolManager::Get("Nowhere"), nullptr);
  EXPECT_EQ(log.Count("No pool named \"Nowhere\""), 1u);
  // A bare name gives nothing to build from, so this fails, whereas spawning an unknown prefab
  // registers it.
  EXPECT_EQ(pool->Spawn("NoSuchTemplate", {}, 0), nullptr);
  EXPECT_TRUE(log.Contains("no template \"NoSuchTemplate\""));
}

TEST_F(PoolTest, OddRegistrationsAreCorrectedAndLogged) {
  struct Case {
    const char* what;
    Prefab prefab;
    int preload;
    int cap;
    int expectedPreloaded;
    const char* line;
  };
  // A refused or corrected registration must leave a usable state behind: the cap wins over the
  // preload (30 becomes 20), and the second "E1" keeps the 1 instance of the first registration
  // instead of adding 4.
  const std::vector<Case> cases = {
      {"preload above the cap", {"Arrow", {}}, 30, 20, 20, "preloads 30 above its cap 20; preloading 20"},
      {"negative numbers", {"Coin", {}}, -1, -5, 0, "negatives taken as 0"},
      {"no name", {"", {}}, 3, 0, 0, "a template without a name cannot be registered"},
      {"registered twice", {"E1", {}}, 4, 0, 1, "template \"E1\" is registered already"},
  };
  // Shared by all the cases, which works because their names differ, apart from the deliberate
  // repeat of "E1".
  Pool* pool = MakePool("Odd");
  pool->Register(enemy, 1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    pool->Register(c.prefab, c.preload, c.cap);
    EXPECT_EQ(pool->DespawnedCount(c.prefab.name), c.expectedPreloaded);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

TEST_F(PoolTest, TemplateNeverRegisteredIsRegisteredOnFirstSpawn) {
  LogCapture log;
  Pool* pool = MakePool("Lazy");
  GameObject* a = pool->Spawn(spark, {}, 0);
  GameObject* b = pool->Spawn(spark, {}, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(pool->LiveCount("Spark"), 2) << "no cap";
  // Two spawns but one line: the first one registers the template, so the second finds it.
  EXPECT_EQ(log.Count("\"Spark\" was not registered"), 1u);
}

TEST_F(PoolTest, AKeptTemplateFollowsTheTemplateAndThePoolItIsGiven) {
  Pool* first = MakePool("First");
  Pool* second = MakePool("Second");
  first->Register(spark, 0, 0);
  second->Register(enemy, 0, 0);
  second->Register(spark, 0, 0);
  // One kept object is used with changing pools and templates. Spark is the first entry of one
  // pool and the second of the other, so a position remembered from the first pool would pick the
  // enemy in the second.
  PoolTemplate kept;
  kept.Spawn(*first, spark, {}, 0);
  kept.Spawn(*second, spark, {}, 0);  // the second pool lists the spark second
  kept.Spawn(*second, enemy, {}, 0);
  EXPECT_EQ(first->LiveCount("Spark"), 1);
  EXPECT_EQ(second->LiveCount("Spark"), 1);
  EXPECT_EQ(second->LiveCount("E1"), 1);
  // Only the single enemy spawn counts here; a spark wrongly taken for an enemy would raise this.
  EXPECT_EQ(enables, 1);
}

TEST_F(PoolTest, DespawnAllReturnsEveryLiveInstance) {
  Pool* pool = MakePool("Battle");
  for (int i = 0; i < 3; ++i) pool->Spawn(enemy, {}, 0);
  pool->Spawn(spark, {}, 0);
  pool->DespawnAll();
  EXPECT_EQ(pool->LiveCount(), 0);
  EXPECT_EQ(pool->DespawnedCount("E1"), 3);
  EXPECT_EQ(pool->DespawnedCount("Spark"), 1);
  // Each of the three enemies was enabled once and disabled once; the spark has no counters.
  EXPECT_EQ(enables, disables);
}

TEST_F(PoolTest, PoolGoesWithItsSceneAndSurvivesInstancesDestroyedElsewhere) {
  SceneManager& scenes = app.engine().scenes();
  scenes.RegisterScene("Lobby", [](Scene&) {});
  scenes.RegisterScene("GamePlay", [](Scene&) { CreateGameObject("field"); });
  scenes.LoadScene("GamePlay");

  // A Ref turns empty when its object is destroyed, so it can be tested after the scene is gone,
  // which a plain pointer could not.
  Ref<Pool> scenePool = MakePool("Enemies");
  Pool* shared = MakePool("VFX");
  DontDestroyOnLoad(&shared->gameObject());
  shared->Register(enemy, 1, 2);
  // The field was created while the scene loaded, before the pools, so it is the first root.
  GameObject* field = scenes.GetActiveScene().roots().front();
  // Parented to the scene's field, so it dies with the scene although its pool lives on.
  Ref<GameObject> inScene = shared->Spawn(enemy, {}, 0, field);
  Ref<GameObject> destroyed = shared->Spawn(enemy, {}, 0);
  Destroy(destroyed.Get());
  app.RunFrames(1);

  scenes.LoadScene("Lobby");
  EXPECT_FALSE(scenePool) << "a pool made in a scene ends with it";
  EXPECT_EQ(PoolManager::Get("Enemies"), nullptr);
  EXPECT_NE(PoolManager::Create("Enemies"), nullptr) << "and can be made again";
  ASSERT_FALSE(inScene);
  EXPECT_EQ(shared->LiveCount(), 0) << "instances destroyed by others are not counted";

  // The cap is 2, so getting two different instances proves that neither dead one still takes up a
  // place.
  GameObject* a = shared->Spawn(enemy, {}, 0);
  GameObject* b = shared->Spawn(enemy, {}, 0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b) << "the dead ones freed their room under the cap";
  shared->Despawn(a);
  // The pool still had it down as waiting; the next spawn must pass over it and make a new one.
  Destroy(a);  // despawned, then destroyed by someone else
  app.RunFrames(1);
  GameObject* c = shared->Spawn(enemy, {}, 0);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->activeInHierarchy());
  // The two live ones are b and c.
  EXPECT_EQ(shared->LiveCount(), 2);
}

TEST_F(PoolTest, WarmSpawnAndDespawnAllocateNothing) {
  Pool* pool = MakePool("Warm");
  pool->Register(enemy, 2, 0);
  GameObject* parent = CreateGameObject("field");
  // One round without a parent and one with it, so that lists which grow on first use have done so
  // before counting starts.
  for (GameObject* p : {static_cast<GameObject*>(nullptr), parent}) pool->Despawn(pool->Spawn(enemy, {}, 0, p));

  testsupport::AllocationCounter allocations;
  // Two instances are live at a time, which the preload of 2 covers, so nothing new has to be
  // built.
  for (int i = 0; i < 100; ++i) {
    GameObject* a = pool->Spawn(enemy, {1, 2}, 30, parent);
    GameObject* b = pool->Spawn("E1", {3, 4}, 0);
    pool->Despawn(a);
    pool->Despawn(b);
  }
  EXPECT_EQ(allocations.count(), 0u);
  // 2 warm-up spawns plus 100 * 2 in the loop.
  EXPECT_EQ(enables, 202);
}
