/*
 * Checks the life of game objects and components by recording their hooks as text. Tests attach a
 * Recorder, change activation, parents or the app's state, run frames where needed, and compare
 * the list of hooks. Destruction takes two steps: Destroy marks an object, and the end of the
 * frame frees it. Several checks depend on which side of that point they stand.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/ComponentCache.h"

using namespace engine;

namespace {

struct Recorder : Component {
  // Null until AddRecorder sets it; hooks that run before then are dropped silently.
  std::vector<std::string>* out = nullptr;
  std::string label;
  void Note(const char* hook) {
    if (out) out->push_back(label + ":" + hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

// On an active object Awake and OnEnable have already run inside AddComponent, before the list is
// attached. On an inactive one they come later and are recorded.
Recorder* AddRecorder(GameObject* go, std::vector<std::string>& out, std::string label) {
  auto* r = go->AddComponent<Recorder>();
  r->out = &out;
  r->label = std::move(label);
  return r;
}

}  // namespace

TEST(ObjectModel, HooksRunInOrderAndDestructionWaitsForTheFrameEnd) {
  std::vector<std::string> log;  // outlives the app, whose shutdown still reports hooks
  HeadlessApp app;
  GameObject* go = CreateGameObject("a");
  // Awake and OnEnable come from AddComponent itself; the recorder is attached after
  // construction, so only the hooks after that are seen.
  Recorder* r = AddRecorder(go, log, "a");
  app.RunFrames(2);
  Ref<Recorder> ref = r;
  Destroy(go);
  EXPECT_TRUE(ref) << "destruction is deferred to the end of the frame";
  app.RunFrames(1);
  EXPECT_FALSE(ref);
  // Three frames ran but only two Updates are listed: after Destroy the object gets no further
  // Update.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:Update", "a:Update", "a:OnDisable", "a:OnDestroy"}));
}

TEST(ObjectModel, ActivationCascadesToChildrenThatAreActiveThemselves) {
  std::vector<std::string> log;  // outlives the app, whose shutdown still reports hooks
  HeadlessApp app;
  GameObject* parent = CreateGameObject("p");
  GameObject* child = CreateGameObject("c", parent);
  GameObject* hidden = CreateGameObject("h", parent);
  // Switched off by itself before the parent changes, so toggling the parent must give it no
  // hooks.
  hidden->SetActive(false);
  AddRecorder(child, log, "c");
  AddRecorder(hidden, log, "h");
  log.clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_FALSE(hidden->activeInHierarchy());
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnEnable"}));

  // Both the object and its parent are active from here on, so the delayed Awake runs first and
  // OnEnable follows.
  hidden->SetActive(true);
  EXPECT_EQ(log.back(), "h:OnEnable");
  EXPECT_EQ(log[log.size() - 2], "h:Awake") << "Awake waits until the object is first active";
}

TEST(ObjectModel, DestroyingAParentFreesItsChildrenAndTheirRefsReadEmpty) {
  HeadlessApp app;
  GameObject* parent = CreateGameObject("p");
  GameObject* child = CreateGameObject("c", parent);
  Ref<GameObject> childRef = child;
  Destroy(parent);
  Destroy(parent);  // twice is harmless
  app.RunFrames(1);
  EXPECT_FALSE(childRef);
  // The child was never destroyed by name; a count of zero shows that it went with its parent.
  EXPECT_EQ(app.engine().world().ObjectCount(), 0u);
}

TEST(ObjectModel, WorldTransformFollowsTheParent) {
  HeadlessApp app;
  GameObject* parent = CreateGameObject("p");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().localRotation = 90;
  parent->transform().localScale = {2, 2, 1};
  GameObject* child = CreateGameObject("c", parent);
  child->transform().localPosition = {1, 0, 0};
  // The local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by the parent
  // to (10, 2).
  const Vec3 p = child->transform().GetPosition();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  // The flag keeps the place in the world: with no parent left, the local values take over the
  // world position and rotation.
  child->SetParent(nullptr, true);
  EXPECT_NEAR(child->transform().localPosition.y, 2, 1e-4);
  EXPECT_NEAR(child->transform().localRotation, 90, 1e-4);
}

TEST(ObjectModel, TheAppsPausesAndItsEndAreToldOncePerChange) {
  std::vector<std::string> log;
  HeadlessApp app;
  AddRecorder(CreateGameObject("a"), log, "a");
  app.engine().ApplicationPause(true);
  app.engine().ApplicationPause(true);  // a second background event changes nothing
  app.engine().ApplicationPause(false);
  app.engine().ApplicationQuit();
  app.engine().ApplicationPause(true);  // after the end nothing more is told
  app.engine().ApplicationQuit();
  // No frame is run, so neither Start nor Update appears among the hooks.
  EXPECT_EQ(log, (std::vector<std::string>{"a:Pause", "a:Resume", "a:Quit"}));
}

TEST(ObjectModel, ACachedComponentFollowsAdditionsAndRemovals) {
  std::vector<std::string> log;  // outlives the app
  HeadlessApp app;
  GameObject* go = CreateGameObject("a");
  ComponentCache<Recorder> cache;
  // Asks while the object is still empty, so the cache has an empty answer that it must not hold
  // on to.
  EXPECT_EQ(cache.Get(*go), nullptr);
  Recorder* first = AddRecorder(go, log, "first");
  EXPECT_EQ(cache.Get(*go), first);  // added after an empty answer
  Recorder* second = AddRecorder(go, log, "second");
  // Only marks the first recorder, and no frame runs before the next lookup, so the cache cannot
  // rely on the component being freed.
  Destroy(first);
  EXPECT_EQ(cache.Get(*go), second);  // asked to go: no longer found, as GetComponent says, before the frame ends
  app.RunFrames(1);
  Destroy(second);
  app.RunFrames(1);
  EXPECT_EQ(cache.Get(*go), nullptr);
  GameObject* other = CreateGameObject("b");
  Recorder* elsewhere = AddRecorder(other, log, "b");
  EXPECT_EQ(cache.Get(*other), elsewhere);  // another object is looked at afresh
}
