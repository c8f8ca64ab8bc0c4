/*
 * Registers the sample scene's builder, then loads the scene by the same name. The builder creates
 * the battle first because the field and the interface are both built around it.
 */
#include "examples/sample/SampleScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "examples/sample/SampleBattle.h"
#include "examples/sample/SampleField.h"
#include "examples/sample/SampleHud.h"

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
