/*
 * Registers the "Sample" scene, then asks for it to be loaded; its builder creates the battle
 * first because the field and the HUD are both built on it.
 */
#include "engine/app/SampleScene.h"

#include "engine/app/sample/SampleBattle.h"
#include "engine/app/sample/SampleField.h"
#include "engine/app/sample/SampleHud.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void BuildSampleScene(Engine& engine) {
  engine.scenes().RegisterScene("Sample", [](Scene&) {
    auto* battle = CreateGameObject("Battle")->AddComponent<sample::SampleBattle>();
    sample::BuildSampleField(*battle);
    sample::BuildSampleHud(*battle);
  });
  engine.scenes().LoadScene("Sample");
}

}  // namespace engine
