// Each frame's Update visits only active components that have one, kept on a list that hooks
// change while it runs. What runs must be as if every component were visited in creation order
// and asked whether it is active at its turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Writes its label to a shared log on each Update and can run one action in the middle of the
// frame. The log then shows which components had their turn, and in what order, around that
// action.
struct Actor : Component {
  std::vector<std::string>* log = nullptr;
  std::string label;
  std::function<void()> act;  // run once, during its next Update
  void Start() override { log->push_back(label + ":Start"); }
  void Update() override {
    log->push_back(label);
    // The action is moved out before it is called, and act is cleared because a moved-from
    // std::function has no guaranteed state. Without that it might run again in the next frame and
    // spoil the second expected log.
    if (auto a = std::move(act)) {
      act = nullptr;
      a();
    }
  }
};

// Has no Update, so adding it to an object must leave the size of the Update list alone.
struct LateOnly : Component {
  void LateUpdate() override {}
};

TEST(UpdateLists, HooksThatChangeOthersWhileUpdateRuns) {
  using Actors = std::vector<Actor*>;
  struct Case {
    const char* name;
    int off;    // started, then disabled before the frame (-1: none)
    int actor;  // whose Update acts
    std::function<void(Actors&)> act;
    // The first log covers the frame in which the action runs, the second the frame after it.
    std::vector<std::string> frame, next;
  };
  const Case cases[] = {
      // clang-format off
      {"disabling a later one skips it", -1, 1, [](Actors& a) { a[3]->SetEnabled(false); },
       {"a", "b", "c", "e"}, {"a", "b", "c", "e"}},
      {"disabling an earlier one, after its turn", -1, 3, [](Actors& a) { a[1]->SetEnabled(false); },
       {"a", "b", "c", "d", "e"}, {"a", "c", "d", "e"}},
      {"disabling itself leaves the next one its turn", -1, 2, [](Actors& a) { a[2]->SetEnabled(false); },
       {"a", "b", "c", "d", "e"}, {"a", "b", "d", "e"}},
      {"enabling a later one gives it its turn", 4, 1, [](Actors& a) { a[4]->SetEnabled(true); },
       {"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
      {"enabling an earlier one waits for the next frame", 0, 3, [](Actors& a) { a[0]->SetEnabled(true); },
       {"b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
      {"destroying a later one skips it", -1, 0, [](Actors& a) { Destroy(&a[2]->gameObject()); },
       {"a", "b", "d", "e"}, {"a", "b", "d", "e"}},
      {"deactivating several at once, itself too", -1, 1,
       // clang-format on
       [](Actors& a) {
         // b has already logged its own turn when it switches itself off, so it still shows in
         // this frame. c has not had its turn yet and is skipped at once. The next frame is left
         // with a, d and e.
         a[1]->gameObject().SetActive(false);
         a[2]->gameObject().SetActive(false);
       },
       {"a", "b", "d", "e"},
       {"a", "d", "e"}},
      {"one created now starts next frame",
       -1,
       1,
       [](Actors& a) {
         auto* f = CreateGameObject("f")->AddComponent<Actor>();
         // Start and Update write through this pointer, so it must be set before f gets its first
         // hook, in the next frame.
         f->log = a[0]->log;
         f->label = "f";
       },
       {"a", "b", "c", "d", "e"},
       {"f:Start", "a", "b", "c", "d", "e", "f"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    HeadlessApp app;
    Actors actors;
    for (const char* label : {"a", "b", "c", "d", "e"}) {
      auto* actor = CreateGameObject(label)->AddComponent<Actor>();
      actor->log = &log;
      actor->label = label;
      actors.push_back(actor);
    }
    app.RunFrames(1);  // every one started
    // Disabled only after its Start has run, so enabling it again adds no Start line to the
    // expected logs.
    if (c.off >= 0) actors[static_cast<std::size_t>(c.off)]->SetEnabled(false);
    Actors* all = &actors;
    // The action keeps a pointer to actors and a reference to c; both outlive the two frames run
    // below.
    actors[static_cast<std::size_t>(c.actor)]->act = [all, &c] { c.act(*all); };
    log.clear();
    app.RunFrames(1);
    EXPECT_EQ(log, c.frame) << c.name;
    log.clear();
    app.RunFrames(1);
    EXPECT_EQ(log, c.next) << c.name << ", the next frame";
  }
}

TEST(UpdateLists, OnlyActiveComponentsThatHaveTheHookAreVisited) {
  HeadlessApp app;
  World& world = Engine::Current().world();
  // Sizes are compared with this starting value, so the test does not depend on what the engine
  // itself keeps on the list.
  const std::size_t before = world.UpdateListSize();
  std::vector<GameObject*> pooled;
  for (int i = 0; i < 200; ++i) {
    GameObject* o = CreateGameObject("pooled");
    // A null log is fine here only because no frame runs in this test; Start or Update would write
    // through it.
    o->AddComponent<Actor>()->log = nullptr;
    o->AddComponent<LateOnly>();
    o->SetActive(false);
    pooled.push_back(o);
  }
  EXPECT_EQ(world.UpdateListSize(), before) << "inactive ones are not visited";
  for (int i = 0; i < 50; ++i) pooled[static_cast<std::size_t>(i)]->SetActive(true);
  EXPECT_EQ(world.UpdateListSize(), before + 50) << "a component without Update is not on its list";
  // Every second one of the 50 active objects goes, indexes 0 to 48, which is 25 objects and
  // leaves 25 on the list.
  for (int i = 0; i < 50; i += 2) Destroy(pooled[static_cast<std::size_t>(i)]);
  EXPECT_EQ(world.UpdateListSize(), before + 25) << "off the list as soon as it is to be destroyed";
  // This also touches the 25 objects already handed to Destroy, so no frame may run between that
  // loop and this one. Leaving the list twice must not lower the count twice.
  for (GameObject* o : pooled) o->SetActive(false);
  EXPECT_EQ(world.UpdateListSize(), before);
}

}  // namespace
