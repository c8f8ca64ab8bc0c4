#pragma once

namespace engine::sample {

// Drawing order of the sample's world, back to front. Enemies take an order
// from their depth on the field (see UNITS_FRONT).
inline constexpr int BACKDROP_ORDER = -100;
inline constexpr int SCENERY_ORDER = -50;
inline constexpr int WALL_ORDER = -10;
inline constexpr int SHADOW_ORDER = 0;  // over the ground and the wall, under every unit
inline constexpr int HERO_ORDER = 5;
inline constexpr int BOW_ORDER = 6;
inline constexpr int AIM_ORDER = 7;
inline constexpr int UNITS_FRONT = 100;  // an enemy's order is this minus ten times its height on the field
inline constexpr int SHOT_ORDER = 250;
inline constexpr int SPARK_ORDER = 260;
inline constexpr int BAR_ORDER = 300;

}  // namespace engine::sample
