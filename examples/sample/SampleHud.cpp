/*
 * Builds the interface as a tree of nodes under one canvas, a block at a time. Parts that change
 * during play are handed to a SampleHudLive component as pointers while they are built; the title,
 * the reward card and the other amounts keep the text given here. Within a block, pieces are added
 * from back to front, so the order of the calls is part of the picture.
 */
#include "examples/sample/SampleHud.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "examples/sample/SampleBattle.h"
#include "examples/sample/SampleHudKit.h"
#include "examples/sample/SampleHudLive.h"

namespace engine::sample {
namespace {

using ui::HorizontalAlign;
using ui::Image;
using ui::ImageType;
using ui::Label;

// Anchors as shares of the parent, with y growing upwards: an offset of -90 from TOP goes down,
// and one of 210 from BOTTOM goes up.
constexpr Vec2 TOP{0.5f, 1}, BOTTOM{0.5f, 0}, CENTRE{0.5f, 0.5f}, LEFT{0, 0.5f};
constexpr Color GOLD{255, 214, 64, 255};
constexpr Color NIGHT_TOP{70, 60, 120, 235}, NIGHT_BOTTOM{46, 40, 90, 235};

// A bar that shows `amount` of its length, from the left.
Image& Bar(GameObject& parent, std::string name, Vec2 position, Vec2 size, float amount, Color color) {
  auto* image = Node(parent, std::move(name), CENTRE, position, size).gameObject().AddComponent<Image>();
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Horizontal;
  image->fillAmount = amount;
  image->shape = ShapeStyle::Solid(color);
  // Just under half the height gives nearly round ends: a bar 36 high gets a radius of 16.2.
  image->cornerRadius = size.y * 0.45f;
  // The bar is only for show, so it must not catch clicks meant for what lies beneath.
  image->raycastTarget = false;
  return *image;
}

// Gives callers both parts, so they can add to the pill or restyle its number. It holds
// references, so it owns neither.
struct Pill {
  GameObject& object;
  Label& amount;
};

// An amount in a dark pill, its icon bulging out on the left.
Pill AddPill(GameObject& bar, Vec2 position, float width, const char* icon, const char* amount) {
  GameObject& pill = Node(bar, icon, CENTRE, position, {width, 78}).gameObject();
  Panel(pill, {78, 86, 132, 255}, {52, 58, 96, 255}, 34, 4);
  Picture(pill, icon, LEFT, {30, 2}, 96);
  // The text is 96 narrower than the pill and moved right to leave room for the icon: a width of
  // 300 leaves 204.
  GameObject& text = Node(pill, "Amount", CENTRE, {36, 0}, {width - 96, 78}).gameObject();
  Label& label = Text(text, amount, 42, Color::White());
  label.horizontalAlign = HorizontalAlign::Left;
  return {pill, label};
}

void BuildTopBar(GameObject& canvas, SampleHudLive& live) {
  GameObject& bar = Node(canvas, "TopBar", TOP, {0, -90}, {1030, 130}).gameObject();
  Panel(bar, {255, 255, 255, 240}, {222, 228, 255, 240}, 40, 5);
  // Left blank here, since the label is handed over to show the battle's purse.
  live.coins = &AddPill(bar, {-310, 0}, 300, "coin", "").amount;
  AddPill(bar, {-20, 0}, 230, "gem", "250");
  // The player level, with the progress to the next one under its number.
  const Pill level = AddPill(bar, {250, 0}, 250, "exp", "Lv 7");
  // Moves the number up by 12 and, below, shrinks it, to make room for the progress bar at -20.
  level.amount.rectTransform().anchoredPosition.y = 12;
  level.amount.fontSize = 34;
  // A full dark bar serves as the track. The second one has the same place and size and covers
  // 0.62 of it, 93 of 150.
  Bar(level.object, "ExpTrack", {36, -20}, {150, 14}, 1, {30, 34, 60, 255});
  Bar(level.object, "Exp", {36, -20}, {150, 14}, 0.62f, {120, 220, 255, 255});

  GameObject& settings = Node(bar, "Settings", {1, 0.5f}, {-70, 0}, {92, 92}).gameObject();
  Panel(settings, {255, 196, 90, 255}, {240, 130, 40, 255}, 30, 4);
  Picture(settings, "settings", CENTRE, {0, 0}, 62);
}

void BuildTitle(GameObject& canvas) {
  GameObject& title = Node(canvas, "Title", TOP, {0, -235}, {1000, 96}).gameObject();
  // The accented letters take several UTF-8 bytes each, so this file must stay saved as UTF-8.
  Label& caption = Text(title, "Chiến dịch Tường thành", 66, GOLD);
  caption.outlineWidth = 6;
  caption.shadowOffset = {0, -7};
  GameObject& wave = Node(canvas, "Wave", TOP, {0, -308}, {340, 54}).gameObject();
  Panel(wave, NIGHT_TOP, NIGHT_BOTTOM, 24, 4);
  // The tags colour the current wave and draw the total at 80% of the label's size of 36.
  Text(wave, "<color=#FFE08A>Wave 3</color><size=80%> / 10</size>", 36, Color::White());
  // The banner pops in as the battle opens.
  title.transform().localScale = {0.4f, 0.4f, 1};
  // Grows from the 0.4 set above to full size; OutBack goes a little past 1 before it settles.
  DOScale(title.transform(), 1.0f, 0.45f).SetEase(Ease::OutBack);
}

// Stacks discs to draw a ring. The rim shows 7 units around the face, as (160 - 146) / 2, and the
// hub covers the middle of the fill, leaving a band of (128 - 88) / 2 = 20.
void BuildWaveClock(GameObject& canvas, SampleHudLive& live) {
  GameObject& clock = Node(canvas, "WaveClock", {0, 1}, {115, -420}, {160, 160}).gameObject();
  Disc(clock, "Shadow", {0, -6}, 160, {20, 16, 40, 90});
  Disc(clock, "Rim", {0, 0}, 160, INK);
  Disc(clock, "Face", {0, 0}, 146, {255, 250, 235, 255});
  Disc(clock, "Track", {0, 0}, 128, {226, 218, 204, 255});
  // The same size as the track, so the part not yet filled shows the track's paler colour.
  Image& fill = Disc(clock, "Fill", {0, 0}, 128, {255, 150, 40, 255});
  fill.fillOrigin = 2;  // from the top, like a clock hand
  live.clockFill = &fill;
  Disc(clock, "Hub", {0, 0}, 88, {255, 250, 235, 255});
  Picture(clock, "wave_swords", CENTRE, {0, 0}, 58);

  GameObject& time = Node(clock, "Time", BOTTOM, {0, -30}, {120, 50}).gameObject();
  Panel(time, NIGHT_TOP, NIGHT_BOTTOM, 22, 4);
  // Blank until the live component writes the time.
  live.clockText = &Text(time, "", 32, Color::White());
}

void BuildReward(GameObject& canvas) {
  GameObject& card = Node(canvas, "Reward", {1, 1}, {-305, -420}, {560, 140}).gameObject();
  Panel(card, {255, 255, 255, 235}, {230, 234, 250, 235}, 30, 5);
  GameObject& text = Node(card, "Text", CENTRE, {0, 0}, {520, 124}).gameObject();
  // One label carries the whole card: tags set size and colour for each part, and the sprite tags
  // put the icons into the line of text.
  Label& label = Text(text,
                      "Reward: <color=#FFB020><size=54>250</size></color> <sprite name=coin>  "
                      "<color=#4FC3FF><size=54>15</size></color> <sprite name=gem>\n"
                      "<size=28><color=#8A90B0><uppercase>first clear</uppercase> <s>x1</s></color> "
                      "<color=#3FB950>x2</color></size>",
                      38, {58, 63, 88, 255});
  // Dark text on a pale card reads well without the outline and shadow, so both are turned off.
  label.outlineWidth = 0;
  label.shadowColor = Color::Clear();
}

// The dock under the wall holds the wall's health and the skill buttons.
void BuildDock(GameObject& canvas, SampleHudLive& live) {
  GameObject& dock = Node(canvas, "Dock", BOTTOM, {0, 210}, {1140, 520}).gameObject();
  Panel(dock, {92, 70, 130, 230}, {40, 32, 70, 245}, 60, 6);

  // A child of the canvas, not of the dock, so its position is measured from the bottom of the
  // screen. It comes after the dock to lie on top of it.
  GameObject& health = Node(canvas, "WallHealth", BOTTOM, {20, 400}, {780, 50}).gameObject();
  Panel(health, {40, 44, 66, 255}, {26, 28, 44, 255}, 22, 4);
  // White is only a placeholder: the next lines replace it with a vertical gradient from light to
  // dark green.
  Image& fill = Bar(health, "Fill", {0, 0}, {766, 36}, 1, Color::White());
  fill.shape.fill = {150, 236, 96, 255};
  fill.shape.fillTo = {56, 168, 62, 255};
  fill.shape.gradient = GradientDirection::Vertical;
  live.wallFill = &fill;
  live.wallText = &Text(health, "", 30, Color::White());
  Picture(health, "ui_heart", LEFT, {-14, 2}, 84);
}

void BuildSkills(GameObject& canvas, SampleHudLive& live) {
  // The four arrays are read with one index, so entry i of each belongs to the same hero. A fifth
  // button needs an entry in all of them and room in live.skills.
  constexpr std::array<const char*, 4> avatars{"char_1_small", "char_2_small", "char_3_small", "char_4_small"};
  constexpr std::array<const char*, 4> icons{"skill_hero01", "skill_hero02", "skill_hero03", "skill_hero04"};
  constexpr std::array<float, 4> cooldowns{8, 12, 10, 15}, offsets{8, 4, 1.5f, 9};
  for (std::size_t i = 0; i < avatars.size(); ++i) {
    // Spaces the buttons evenly around the middle: -360, -120, 120 and 360.
    const float x = -360 + 240 * static_cast<float>(i);
    GameObject& button = Node(canvas, "Skill", BOTTOM, {x, 200}, {200, 200}).gameObject();
    Disc(button, "Shadow", {0, -8}, 196, {10, 8, 24, 110});
    Disc(button, "Rim", {0, 0}, 196, INK);
    Disc(button, "Plate", {0, 0}, 180, {250, 176, 60, 255});
    Disc(button, "Shine", {0, 10}, 160, {255, 214, 120, 255});
    Picture(button, avatars[i], CENTRE, {0, -4}, 128);
    // Added after the avatar and half transparent, so it darkens the picture where it is filled
    // and leaves it visible.
    Image& pie = Disc(button, "Cooldown", {0, 0}, 180, {24, 20, 48, 170});
    // Starts at the top, as on the wave clock.
    pie.fillOrigin = 2;
    GameObject& badge = Node(button, "Badge", {1, 0}, {-26, 26}, {64, 64}).gameObject();
    Disc(badge, "Rim", {0, 0}, 64, INK);
    Disc(badge, "Plate", {0, 0}, 54, Color::White());
    Picture(badge, icons[i], CENTRE, {0, 0}, 40);
    SampleHudLive::Skill& skill = live.skills[i];
    skill.pie = &pie;
    // Added after the pie so that the shade does not dim the number.
    skill.seconds = &Text(button, "", 60, Color::White());
    skill.cooldown = cooldowns[i];
    skill.offset = offsets[i];
  }
}

}  // namespace

// The live component has to exist before the blocks, because the builders store their pointers in
// it. The dock comes before the skills, whose buttons lie over it.
void BuildSampleHud(SampleBattle& battle) {
  GameObject& canvas = *CreateGameObject("Interface");
  canvas.AddComponent<ui::Canvas>();
  auto* live = canvas.AddComponent<SampleHudLive>();
  live->battle = &battle;
  BuildTopBar(canvas, *live);
  BuildTitle(canvas);
  BuildWaveClock(canvas, *live);
  BuildReward(canvas);
  BuildDock(canvas, *live);
  BuildSkills(canvas, *live);
}

}  // namespace engine::sample
