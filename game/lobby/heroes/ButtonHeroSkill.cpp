/*
 * Builds the round skill button and switches it between two looks: the skill's icon, or a "?" over
 * the off colour. ShowIcon and SetHidden are opposites and must change the same three things:
 * sprite, tint and question mark. Set stores a copy of the skill, from which UpdateUI can later
 * redraw the button.
 */
#include "game/lobby/heroes/ButtonHeroSkill.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::GamePlay {
namespace {

// Resumes the search behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, since an empty one matches everywhere and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

ButtonHeroSkill* ButtonHeroSkill::Create(engine::GameObject& parent, engine::Vec2 position, float size) {
  namespace Look = UI::Look;
  engine::GameObject& root = Look::Node(parent, "ButtonHeroSkill", {0.5f, 0.5f}, position, {size, size})->gameObject();
  root.SetActive(false);  // built whole before its first Awake
  Look::Panel(root, Look::SKY, size * 0.5f, 7);
  Look::Shine(root, size * 0.4f, 0.4f);
  auto* button = root.AddComponent<ButtonHeroSkill>();
  auto* icon = Look::Node(root, "Icon", {0.5f, 0.5f}, {}, {size * 0.64f, size * 0.64f})
                   ->gameObject()
                   .AddComponent<engine::ui::Image>();
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  button->_imgIcon = icon;
  button->_txtQuestion = Look::Text(root, "Question", "?", size * 0.55f, engine::Color::White(), true);
  // Must come after _imgIcon and _txtQuestion are assigned, because SetHidden skips missing
  // references. The button then shows "?" until a skill is set.
  button->SetHidden();
  root.SetActive(true);
  return button;
}

std::string ButtonHeroSkill::HelpText(const Data::SkillData& data, int level, int dmg) {
  const engine::Localization& terms = engine::Localization::Shared();
  std::string description = terms.Get(data.description);
  // percentDmg is used as a plain factor, and the cast drops the fraction: 1.5 with an attack of
  // 25 gives 37.5, shown as 37.
  const auto skillDmg = static_cast<int>(data.percentDmg * static_cast<float>(dmg));
  ReplaceAll(description, "[dmg]", fmt::format("<color=red>{0}</color>", skillDmg));
  return fmt::format("<color=green><uppercase>{0}</uppercase></color> lv. {1}\n{2}", terms.Get(data.name), level,
                     description);
}

std::string ButtonHeroSkill::CoolDownText(const Data::SkillData& data) {
  return fmt::format("{0}: {1}s", engine::Localization::Shared().Get("COOLDOWN"), data.cooldown);
}

void ButtonHeroSkill::ShowIcon() {
  if (engine::ui::Image* icon = _imgIcon.Get()) {
    icon->sprite = _data.icon;
    icon->color = engine::Color::White();
  }
  if (engine::ui::Label* question = _txtQuestion.Get()) question->gameObject().SetActive(false);
}

void ButtonHeroSkill::Set(const Data::SkillData& data, int level, int dmg) {
  _data = data;
  ShowIcon();
  if (engine::ui::Label* help = _txtHelp.Get()) help->text = HelpText(data, level, dmg);
  if (engine::ui::Label* coolDown = _txtCoolDown.Get()) coolDown->text = CoolDownText(data);
}

// Leaves _data and the help texts alone, so UpdateUI can bring the stored skill's icon back.
void ButtonHeroSkill::SetHidden() {
  if (engine::ui::Image* icon = _imgIcon.Get()) {
    icon->sprite.clear();
    icon->color = _colorOff;
  }
  if (engine::ui::Label* question = _txtQuestion.Get()) question->gameObject().SetActive(true);
}

void ButtonHeroSkill::UpdateUI() {
  if (_data.name.empty()) return SetHidden();
  ShowIcon();
}

}  // namespace Tavrin::GamePlay
