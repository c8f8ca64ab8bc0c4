#include "game/battle/hud/FieldLessons.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/util/Clock.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/enemies/EnemyActionController.h"
#include "game/battle/heroes/BowController.h"
#include "game/battle/heroes/HeroController.h"
#include "game/battle/projectiles/AttackingTap.h"
#include "game/battle/skills/SkillButton.h"
#include "game/battle/skills/SkillButtonBar.h"
#include "game/data/DataManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/tutorial/HandCursor.h"

namespace Tavrin::GamePlay {
namespace {

using Tutorial::TutorialKeys;

constexpr float ENEMY_MIDDLE = 0.45f;    // world units from an enemy's feet up to the middle of its body
constexpr float FIELD_ABOVE_BOW = 160;   // canvas pixels: the lit field starts above the wall's battlements
constexpr float FIELD_SIDE_MARGIN = 30;  // canvas pixels left clear on each side of the lit field
constexpr float ANY_DISTANCE = 1000;     // world units: every enemy on the field

Tutorial::TutorialManager* TheTutorial() { return Tutorial::TutorialManager::instance; }

void SetTimeScale(float scale) {
  if (engine::Time::TimeScale() != scale) engine::Time::SetTimeScale(scale);
}

const engine::Camera* BattleCamera() {
  const GameplayManager* battle = GameplayManager::Current();
  if (battle && battle->mainCam) return battle->mainCam.Get();
  return engine::Camera::Main();
}

engine::Vec3 Middle(const EnemyActionController& enemy) {
  return enemy.transform().GetPosition() + engine::Vec3{0, ENEMY_MIDDLE, 0};
}

/// A control of the lessons at the bottom-left corner of their layer, placed later in canvas pixels.
engine::ui::RectTransform& Piece(engine::GameObject& parent, std::string name, engine::Vec2 size) {
  engine::ui::RectTransform* rect = engine::ui::CreateUiObject(std::move(name), &parent);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->sizeDelta = size;
  return *rect;
}

/// An invisible surface that takes the pointer.
engine::ui::Image& Surface(engine::ui::RectTransform& rect) {
  auto* image = rect.gameObject().AddComponent<engine::ui::Image>();
  image->color = engine::Color::Clear();
  return *image;
}

}  // namespace

void StrikeTarget::OnPointerDown(engine::ui::PointerEventData& data) {
  if (AttackingTap* launcher = tap.Get()) launcher->StrikeAt(data.position);
}

void HoldSpot::OnPointerDown(engine::ui::PointerEventData&) {
  if (engine::ui::Image* image = area.Get()) image->raycastTarget = false;
}

void HoldSpot::Update() {
  engine::ui::Image* image = area.Get();
  if (image && !image->raycastTarget && !engine::Engine::Current().input().GetPointer()) image->raycastTarget = true;
}

void FieldLessons::Update() {
  GameplayManager* battle = GameplayManager::Current();
  if (!battle) return;
  if (battle->State != GameState::PLAYING) {
    if (showing_ != Lesson::None) End(false);  // the battle is over: the step waits for the next
    return;
  }
  switch (showing_) {
    case Lesson::None:
      TryStrike(*battle);
      if (showing_ == Lesson::None) TryHold(*battle);
      break;
    case Lesson::Strike: UpdateStrike(*battle); break;
    case Lesson::Hold: UpdateHold(); break;
    case Lesson::Skill: UpdateSkill(); break;
  }
}

void FieldLessons::OnDestroy() {
  if (showing_ != Lesson::None) End(false);
  Release(this);
}

EnemyActionController* FieldLessons::EnemyToStrike(const GameplayManager& battle) const {
  const AttackingTap* launcher = tap.Get();
  EnemyActionController* enemy =
      launcher ? battle.GetClosestEnemy(launcher->transform(), AttackingTap::RANGE) : nullptr;
  // Well below the field's top, so the lit square and the words fit under the counters.
  if (!enemy || enemy->transform().GetPosition().y > battle.fieldTopY - INTO_FIELD) return nullptr;
  return enemy;
}

void FieldLessons::PlaceAt(engine::ui::RectTransform& rect, engine::Vec3 world) const {
  if (const engine::Camera* camera = BattleCamera()) rect.anchoredPosition = camera->WorldToScreen(world);
}

void FieldLessons::Show(engine::ui::RectTransform& target, engine::ui::RectTransform* hole) {
  UI::UIManager* ui = UI::UIManager::Instance();
  Tutorial::HandCursor* hand = ui ? ui->SpawnTutorialHand(target) : nullptr;
  hand_ = hand;
  if (hand) hand->ShowHand(step_, target, hole);
}

void FieldLessons::SetHandShown(bool shown) {
  Tutorial::HandCursor* hand = hand_.Get();
  if (hand && hand->Target() && hand->gameObject().activeSelf() != shown) hand->gameObject().SetActive(shown);
}

void FieldLessons::TryStrike(GameplayManager& battle) {
  Tutorial::TutorialManager* tutorial = TheTutorial();
  AttackingTap* launcher = tap.Get();
  engine::ui::RectTransform* target = _enemyTarget.Get();
  if (!tutorial || !launcher || !target || !tutorial->AwaitedStep(TutorialKeys::TAP_ENEMY)) return;
  const EnemyActionController* enemy = EnemyToStrike(battle);
  if (!enemy) return;
  step_ = *tutorial->BeginBattleStep(TutorialKeys::TAP_ENEMY);
  isTutorialStep_ = true;
  showing_ = Lesson::Strike;
  strikesBefore_ = launcher->Strikes();
  PlaceAt(*target, Middle(*enemy));
  target->gameObject().SetActive(true);
  Show(*target, nullptr);
  UpdateStrike(battle);
}

void FieldLessons::UpdateStrike(GameplayManager& battle) {
  AttackingTap* launcher = tap.Get();
  engine::ui::RectTransform* target = _enemyTarget.Get();
  if (!launcher || !target) return End(false);
  if (launcher->Strikes() > strikesBefore_) return End(true);
  const bool flying = launcher->ShotInFlight();
  const EnemyActionController* enemy = EnemyToStrike(battle);
  if (enemy && !flying) PlaceAt(*target, Middle(*enemy));
  // Still while the words wait; the shot flies in real time. With no enemy to strike (the bow took it
  // while the shot flew) the battle goes on until the next one walks in.
  const bool waiting = enemy && !flying;
  target->gameObject().SetActive(waiting);
  SetHandShown(waiting);
  if (waiting) launcher->Rearm();  // a battle standing still does not count the tap's cooldown down
  SetTimeScale(waiting && step_.pauseGame ? 0.0f : 1.0f);
}

void FieldLessons::TryHold(GameplayManager& battle) {
  Tutorial::TutorialManager* tutorial = TheTutorial();
  if (!tutorial || !tutorial->AwaitedStep(TutorialKeys::HOLD_BOW)) {
    holdWait_ = 0;
    return;
  }
  holdWait_ += engine::Time::DeltaTime();
  BowController* aiming = bow.Get();
  engine::ui::RectTransform* spot = _holdSpot.Get();
  engine::ui::RectTransform* field = _field.Get();
  const engine::Camera* camera = BattleCamera();
  // A moment after the strike, with an enemy for the arrows to fly at, and no finger already down: the hold
  // the words ask for starts after they show.
  if (holdWait_ < HOLD_AFTER || !aiming || !spot || !field || !camera) return;
  if (engine::Engine::Current().input().GetPointer()) return;
  const EnemyActionController* enemy = battle.GetClosestEnemy(aiming->transform(), ANY_DISTANCE);
  if (!enemy) return;

  // The field between the wall's battlements and the line below the counters, across the screen.
  const float bottom = camera->WorldToScreen(aiming->transform().GetPosition()).y + FIELD_ABOVE_BOW;
  const float top = camera->WorldToScreen({0, battle.fieldTopY, 0}).y;
  const float width = engine::CanvasSize().x - 2 * FIELD_SIDE_MARGIN;
  field->sizeDelta = {width, std::max(top - bottom, HOLD_SPOT_SIZE)};
  field->anchoredPosition = {engine::CanvasSize().x * 0.5f, (top + bottom) * 0.5f};
  // The hand holds on the nearest enemy, inside the lit field.
  const engine::Vec2 at = camera->WorldToScreen(Middle(*enemy));
  const float half = HOLD_SPOT_SIZE * 0.5f;
  spot->anchoredPosition = {std::clamp(at.x, FIELD_SIDE_MARGIN + half, FIELD_SIDE_MARGIN + width - half),
                            std::clamp(at.y, bottom + half, std::max(top - half, bottom + half))};

  step_ = *tutorial->BeginBattleStep(TutorialKeys::HOLD_BOW);
  isTutorialStep_ = true;
  showing_ = Lesson::Hold;
  shotsBefore_ = aiming->ShotsAtFinger();
  if (HoldSpot* pressed = spot->gameObject().GetComponent<HoldSpot>(); pressed && pressed->area)
    pressed->area->raycastTarget = true;  // ready to be pressed, whatever a finger on it did before
  spot->gameObject().SetActive(true);
  Show(*spot, field);
  UpdateHold();
}

void FieldLessons::UpdateHold() {
  const BowController* aiming = bow.Get();
  if (!aiming) return End(false);
  if (aiming->ShotsAtFinger() > shotsBefore_) return End(true);
  // Still while the words wait; the battle runs while the finger holds, so the bow turns and shoots.
  SetTimeScale(aiming->FollowsFinger() || !step_.pauseGame ? 1.0f : 0.0f);
}

void FieldLessons::OfferSkillLesson(HeroController& hero) {
  GameplayManager* battle = GameplayManager::Current();
  SkillButton* button = hero.skillBtn.Get();
  auto* rect = button ? button->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!battle || battle->State != GameState::PLAYING || showing_ != Lesson::None || !rect) return;
  Tutorial::TutorialManager* tutorial = TheTutorial();
  DataManager* data = DataManager::Current();
  const bool awaited = tutorial && tutorial->AwaitedStep(TutorialKeys::CAST_SKILL);
  const bool hintDue = data && !hero.tutorialKey.empty() && !data->userTutData.IsTutCompleted(hero.tutorialKey);
  if (!awaited && !hintDue) return;

  // The hint outside the tutorial has the words of its cast step.
  const Tutorial::TutorialStep* listed = awaited    ? tutorial->BeginBattleStep(TutorialKeys::CAST_SKILL)
                                         : tutorial ? tutorial->_data.GetStep(TutorialKeys::CAST_SKILL)
                                                    : nullptr;
  step_ = listed ? *listed : Tutorial::TutorialStep{};
  if (!listed) {
    step_.type = Tutorial::TutorialType::Drag;
    step_.tutorialtext = std::string(SkillButtonBar::SKILL_HINT_TEXT);
  }
  isTutorialStep_ = awaited;
  showing_ = Lesson::Skill;
  skillHero_ = &hero;
  hero._isInTutorial = true;  // from now on only a drag onto the field casts
  battle->SetTimeScale(SKILL_SLOW_MOTION, -1);
  if (data) data->userTutData.SaveToturial(hero.tutorialKey, engine::Clock::Now(), true);
  Show(*rect, nullptr);
}

void FieldLessons::UpdateSkill() {
  const HeroController* hero = skillHero_.Get();
  if (!hero) return End(false);
  if (hero->IsUsingSkill()) return End(true);
  // The finger aiming on the field needs no hand; a tap on the button brings it back.
  SetHandShown(!hero->IsShowingSkillGuide());
}

void FieldLessons::End(bool done) {
  showing_ = Lesson::None;
  holdWait_ = 0;
  if (Tutorial::HandCursor* hand = hand_.Get()) {
    const engine::ui::RectTransform* target = hand->Target();
    const HeroController* hero = skillHero_.Get();
    const SkillButton* button = hero ? hero->skillBtn.Get() : nullptr;
    const bool mine = target && (target == _enemyTarget.Get() || target == _holdSpot.Get() ||
                                 (button && &target->gameObject() == &button->gameObject()));
    if (mine) hand->Hide();
  }
  hand_.Reset();
  for (const auto* control : {&_enemyTarget, &_holdSpot})
    if (engine::ui::RectTransform* rect = control->Get()) rect->gameObject().SetActive(false);
  if (HeroController* hero = skillHero_.Get()) hero->_isInTutorial = false;
  skillHero_.Reset();
  if (!done || !isTutorialStep_) return;
  isTutorialStep_ = false;
  if (Tutorial::TutorialManager* tutorial = TheTutorial()) tutorial->OnCurTutorialDone(step_.eventKey);
}

FieldLessons& CreateFieldLessons(engine::GameObject& hudCanvasRoot, AttackingTap* tap, BowController* bow) {
  engine::ui::RectTransform* layer = engine::ui::CreateUiObject("FieldLessons", &hudCanvasRoot);
  layer->StretchToParent();
  engine::GameObject& root = layer->gameObject();
  auto* lessons = root.AddComponent<FieldLessons>();
  lessons->tap = tap;
  lessons->bow = bow;

  engine::ui::RectTransform& target =
      Piece(root, "EnemyTarget", {FieldLessons::STRIKE_SIZE, FieldLessons::STRIKE_SIZE});
  Surface(target);
  target.gameObject().AddComponent<StrikeTarget>()->tap = tap;
  target.gameObject().SetActive(false);
  lessons->_enemyTarget = &target;

  engine::ui::RectTransform& spot =
      Piece(root, "HoldSpot", {FieldLessons::HOLD_SPOT_SIZE, FieldLessons::HOLD_SPOT_SIZE});
  spot.gameObject().AddComponent<HoldSpot>()->area = &Surface(spot);
  spot.gameObject().SetActive(false);
  lessons->_holdSpot = &spot;

  lessons->_field = &Piece(root, "HoldField", {});  // only a rectangle for the hole: nothing to draw or touch
  return *lessons;
}

}  // namespace Tavrin::GamePlay
