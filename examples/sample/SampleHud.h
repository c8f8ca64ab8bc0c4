#pragma once

namespace engine::sample {

class SampleBattle;

/// The interface over the sample battle: purse, title, wave clock, reward,
/// the wall's health and the skill buttons, on one canvas.
void BuildSampleHud(SampleBattle& battle);

}  // namespace engine::sample
