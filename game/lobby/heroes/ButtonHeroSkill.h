#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/HeroBaseData.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::GamePlay {

/// The lobby's skill button on the heroes screen: the skill's icon, and the
/// help and cooldown texts it describes the skill with. A hero not yet owned
/// shows a "?" instead.
class ButtonHeroSkill : public UI::ButtonBase {
 public:
  engine::Ref<engine::ui::Image> _imgIcon;
  engine::Ref<engine::ui::Label> _txtQuestion;  // the "?" mark
  engine::Color _colorOff{90, 90, 110, 255};
  Data::SkillData _data;
  engine::Ref<engine::ui::Label> _txtHelp;
  engine::Ref<engine::ui::Label> _txtCoolDown;

  /// A round cartoon button (frame, icon, "?") under `parent`, anchored at its centre. The help and
  /// cooldown labels belong to the screen's own layout: set `_txtHelp` and `_txtCoolDown` to them.
  static ButtonHeroSkill* Create(engine::GameObject& parent, engine::Vec2 position = {}, float size = 150);

  /// Shows the skill of a hero at `level` whose attack deals `dmg`.
  void Set(const Data::SkillData& data, int level, int dmg);
  /// No skill to show: no icon, the off colour and the "?".
  void SetHidden();
  /// The look of the stored skill (hidden when it has no name).
  void UpdateUI();

  /// "<color=green><uppercase>{name}</uppercase></color> lv. {level}\n{description}", with "[dmg]"
  /// in the description replaced by the skill's damage in red.
  static std::string HelpText(const Data::SkillData& data, int level, int dmg);
  /// "Cooldown: 8s" in the current language.
  static std::string CoolDownText(const Data::SkillData& data);

 private:
  void ShowIcon();
};

}  // namespace Tavrin::GamePlay
