#pragma once

namespace engine::sample {

class SampleBattle;

/// The world of the sample: camera, backdrop, the wall with its heroes and
/// bow, and the enemies marching on it, all reporting to `battle`.
void BuildSampleField(SampleBattle& battle);

}  // namespace engine::sample
