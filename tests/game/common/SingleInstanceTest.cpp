/*
 * Exercises the two ways a type can have one current holder. An on-demand type needs no claim:
 * Instance looks for a live object and makes one if there is none, while Current only reports.
 * Other types answer only with whoever claimed the place last, until that same holder releases it.
 * The holder is static state shared by the tests, so each one leaves it empty or dead at its end.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "game/common/SingleInstance.h"

using Tavrin::Game::Creation;
using Tavrin::Game::SingleInstance;

namespace {

class MadeOnDemand : public engine::Component, public SingleInstance<MadeOnDemand, Creation::ON_DEMAND> {};

// Claims and releases through the component's own life cycle, so creating or destroying the object
// is enough to move the holder.
class SceneOnly : public engine::Component, public SingleInstance<SceneOnly> {
 public:
  void Awake() override { Claim(this); }
  void OnDestroy() override { Release(this); }
};

// Not a component, so nothing claims or releases for it: the test makes those calls by hand.
struct Provider : SingleInstance<Provider> {};

TEST(SingleInstance, OnDemandMakesOnePersistentHolderAndFindsItAgain) {
  engine::HeadlessApp app;
  EXPECT_EQ(MadeOnDemand::Current(), nullptr);
  MadeOnDemand* first = MadeOnDemand::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name, "(Singleton) MadeOnDemand");
  EXPECT_EQ(&first->gameObject().scene(), &app.engine().scenes().GetPersistentScene());
  EXPECT_EQ(MadeOnDemand::Instance(), first);
  EXPECT_EQ(MadeOnDemand::Current(), first);
}

TEST(SingleInstance, OnDemandAdoptsTheOneInTheSceneAndRefusesTwo) {
  engine::HeadlessApp app;
  auto* placed = engine::CreateGameObject("Placed")->AddComponent<MadeOnDemand>();
  EXPECT_EQ(MadeOnDemand::Instance(), placed);
  engine::CreateGameObject("Another")->AddComponent<MadeOnDemand>();
  // Removing the adopted holder forces a new search. Another and Extra are then both alive, and
  // with two candidates Instance answers null and does not pick one.
  engine::Destroy(&placed->gameObject());
  app.RunFrames(1);
  engine::CreateGameObject("Extra")->AddComponent<MadeOnDemand>();
  EXPECT_EQ(MadeOnDemand::Instance(), nullptr);
}

TEST(SingleInstance, NeverMadeOnlyAnswersTheLiveClaimant) {
  engine::HeadlessApp app;
  EXPECT_EQ(SceneOnly::Current(), nullptr);
  auto* older = engine::CreateGameObject("Older")->AddComponent<SceneOnly>();
  auto* newer = engine::CreateGameObject("Newer")->AddComponent<SceneOnly>();
  EXPECT_EQ(SceneOnly::Current(), newer) << "the newest claim wins, as a scene replacing another's does";
  engine::Destroy(&older->gameObject());
  app.RunFrames(1);
  EXPECT_EQ(SceneOnly::Current(), newer) << "an older instance's release leaves the newer in place";
  engine::Destroy(&newer->gameObject());
  app.RunFrames(1);
  EXPECT_EQ(SceneOnly::Current(), nullptr);
}

TEST(SingleInstance, AnInterfaceProviderHoldsThePlaceUntilItReleasesIt) {
  Provider first, second;
  Provider::Claim(&first);
  Provider::Claim(&second);
  // A release counts only when it comes from the current holder. first lost the place when second
  // claimed it, so this call changes nothing.
  Provider::Release(&first);
  EXPECT_EQ(Provider::Current(), &second);
  Provider::Release(&second);
  EXPECT_EQ(Provider::Current(), nullptr);
}

}  // namespace
