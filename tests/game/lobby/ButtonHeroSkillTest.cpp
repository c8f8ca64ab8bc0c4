// The lobby's description of a hero's skill.
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/heroes/ButtonHeroSkill.h"

namespace {

using Tavrin::Data::SkillData;
using Tavrin::GamePlay::ButtonHeroSkill;

// The values are matched to the members of SkillData by position: name key, damage factor,
// description key, cooldown in seconds, icon name. Reordering those members would break this.
SkillData Skill(float percentDmg, float cooldown) {
  return {"HERO04_SKILL", percentDmg, "HERO04_SKILL_DESC", cooldown, "skill_hero04"};
}

TEST(ButtonHeroSkill, TheHelpNamesTheSkillAndShowsItsDamageInRed) {
  // The damage is 41 * 1.5 = 61.5, shown as 61, so the fraction is dropped; rounding would give
  // 62. The 7 is the level.
  EXPECT_EQ(ButtonHeroSkill::HelpText(Skill(1.5f, 16), 7, 41),
            "<color=green><uppercase>Mortar Barrage</uppercase></color> lv. 7\n"
            "Rains 8 mortar shells around the target, each dealing <color=red>61</color> damage to enemies nearby.");
}

TEST(ButtonHeroSkill, TheCooldownIsWrittenInItsShortestForm) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Decimals appear as far as they are needed: none for 8, one for 12.5, two for 0.25.
  for (const Case c : {Case{8, "Cooldown: 8s"}, Case{12.5f, "Cooldown: 12.5s"}, Case{0.25f, "Cooldown: 0.25s"}})
    EXPECT_EQ(ButtonHeroSkill::CoolDownText(Skill(1, c.seconds)), c.text);
}

TEST(ButtonHeroSkill, AnUnknownSkillShowsAQuestionMark) {
  engine::HeadlessApp app;
  ButtonHeroSkill* button = ButtonHeroSkill::Create(engine::ui::CreateUiObject("Screen")->gameObject());
  engine::ui::Image* icon = button->_imgIcon.Get();
  engine::ui::Label* question = button->_txtQuestion.Get();

  button->UpdateUI();  // no skill stored yet
  EXPECT_TRUE(question->gameObject().activeSelf());
  EXPECT_TRUE(icon->sprite.empty());
  EXPECT_EQ(icon->color, button->_colorOff);

  // Set refreshes the button by itself, as no UpdateUI call follows. The icon takes its sprite
  // name from the skill and goes from the off colour to white.
  button->Set(Skill(1.5f, 16), 3, 40);
  EXPECT_FALSE(question->gameObject().activeSelf());
  EXPECT_EQ(icon->sprite, "skill_hero04");
  EXPECT_EQ(icon->color, engine::Color::White());
}

}  // namespace
