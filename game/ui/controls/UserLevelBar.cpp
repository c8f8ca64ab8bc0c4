/*
 * Builds the player's level bar and keeps it in step with the data in DataManager. Create makes
 * the object tree and stores the labels and slider that the update methods write to, but fills in
 * no player data, so UpdateUI has to be called for the name to appear. After Start, each
 * UPDATE_EXP message refreshes the level and progress through UpdateUserInfo. Both update paths
 * end in MoveSlider, which animates the bar to the value of PlayerLevelProgress.
 */
#include "game/ui/controls/UserLevelBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/ui/CommonSpriteHolder.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

float PlayerLevelProgress() {
  const DataManager* dm = DataManager::Current();
  // Without the data or its EXP table the progress reads as 0, the same as a level just begun.
  if (!dm || !dm->expBaseData) return 0;
  return dm->userBasicData.GetLevelProgress(*dm->expBaseData);
}

UserLevelBar* UserLevelBar::Create(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size) {
  engine::ui::RectTransform* root = Look::Node(parent, "UserLevelBar", {0.5f, 0.5f}, position, size);
  auto* bar = root->gameObject().AddComponent<UserLevelBar>();
  // Most measures are fractions of the height. At the default 640 x 150 the body is 640 - 75 = 565
  // wide and centred at 75 + 282.5 = 357.5, so it runs from the avatar's middle at 75 to the right
  // edge at 640.
  const float h = size.y;

  // Body: a cream pill to the right of the avatar.
  engine::ui::RectTransform* body =
      Look::Node(root->gameObject(), "Body", {0, 0.5f}, {h * 0.5f + (size.x - h * 0.5f) * 0.5f, 0},
                 {size.x - h * 0.5f, h * 0.78f});
  Look::Panel(body->gameObject(), Look::CREAM, h * 0.3f, 6)->raycastTarget = false;

  engine::ui::RectTransform* name = Look::Node(body->gameObject(), "Name", {0, 1}, {0, 0}, {0, 0});
  name->SetAnchors({0, 0.5f}, {1, 1});
  // With stretched anchors this is added to the parent's width: 565 - 112.5 - 24 = 428.5 by
  // default. The shift of 60.25 below puts most of the gap on the left, clear of the avatar.
  name->sizeDelta = {-h * 0.75f - 24, -8};
  name->anchoredPosition = {h * 0.375f + 4, -4};
  engine::ui::Label* nameText = Look::Text(name->gameObject(), "Text", "", h * 0.26f, Look::INK, false);
  nameText->horizontalAlign = engine::ui::HorizontalAlign::Left;
  bar->_txtName = nameText;

  // The EXP bar: a dark track with a green fill the slider stretches.
  engine::ui::RectTransform* track = Look::Node(body->gameObject(), "ExpTrack", {0, 0}, {}, {});
  track->SetAnchors({0, 0.14f}, {1, 0.46f});
  track->sizeDelta = {-h * 0.75f - 30, 0};
  track->anchoredPosition = {h * 0.375f + 4, 0};
  Look::Panel(track->gameObject(), {{70, 62, 110, 255}, {46, 40, 78, 255}}, 18, 4, false)->raycastTarget = false;
  engine::ui::RectTransform* fillArea = Look::Fill(track->gameObject(), "FillArea");
  // Insets the fill by 5 on each side, so the dark track stays visible around it.
  fillArea->sizeDelta = {-10, -10};
  engine::ui::RectTransform* fill = Look::Fill(fillArea->gameObject(), "Fill");
  Look::Panel(fill->gameObject(), Look::GREEN, 13, 0, false)->raycastTarget = false;
  auto* slider = track->gameObject().AddComponent<engine::ui::Slider>();
  slider->fillRect = fill;
  // The slider only displays progress; the player must not be able to drag it.
  slider->interactable = false;
  bar->_sliderEXP = slider;
  bar->_txtExp = Look::Text(track->gameObject(), "Exp", "", 26, engine::Color::White(), true);

  // Avatar in a round frame, with the level in a star badge on its corner.
  engine::ui::RectTransform* avatar = Look::Node(root->gameObject(), "Avatar", {0, 0.5f}, {h * 0.5f, 0}, {h, h});
  Look::Panel(avatar->gameObject(), Look::BLUE, h * 0.5f, 7)->raycastTarget = false;
  engine::ui::RectTransform* face = Look::Fill(avatar->gameObject(), "Face");
  face->sizeDelta = {-h * 0.2f, -h * 0.2f};
  auto* faceImage = face->gameObject().AddComponent<engine::ui::Image>();
  // Chosen once here; neither update method changes the picture.
  faceImage->sprite = CommonSpriteHolder::Shared().GetCharacterAvatar(1);
  faceImage->preserveAspect = true;
  faceImage->raycastTarget = false;
  engine::ui::RectTransform* badge =
      Look::Node(avatar->gameObject(), "Level", {1, 0}, {-h * 0.1f, h * 0.12f}, {h * 0.5f, h * 0.5f});
  auto* star = badge->gameObject().AddComponent<engine::ui::Image>();
  star->sprite = "star";
  star->preserveAspect = true;
  star->raycastTarget = false;
  bar->_txtLevel = Look::Text(badge->gameObject(), "Text", "1", h * 0.2f, engine::Color::White(), true);
  return bar;
}

void UserLevelBar::Start() {
  // Keeps a repeated Start from adding the listener twice, which would handle every message twice.
  if (!subscribed_) {
    engine::Messenger::Get().AddListener(GameEvents::UPDATE_EXP, this, &UserLevelBar::UpdateUserInfo);
    subscribed_ = true;
  }
  if (engine::ui::Label* exp = _txtExp.Get()) exp->gameObject().SetActive(false);
}

void UserLevelBar::OnDestroy() {
  // The messenger was given this object's pointer, so a later UPDATE_EXP must not find it still
  // registered.
  engine::Messenger::Get().RemoveListener(GameEvents::UPDATE_EXP, this, &UserLevelBar::UpdateUserInfo);
}

void UserLevelBar::UpdateUI() {
  const DataManager* dm = DataManager::Current();
  if (!dm) return;
  if (engine::ui::Label* name = _txtName.Get()) name->text = dm->userBasicData.ShownName();
  if (engine::ui::Label* level = _txtLevel.Get()) level->text = std::to_string(dm->userBasicData.curLevel);
  // Has to come before MoveSlider, whose animation starts from the current value: at progress 0.4
  // the bar runs from 0 to 0.4.
  if (engine::ui::Slider* slider = _sliderEXP.Get()) slider->SetValueWithoutNotify(0);
  MoveSlider(PlayerLevelProgress());
}

// Leaves the name alone, so a changed name shows only after UpdateUI. The bar is not reset either:
// going from 0.3 to 0.5 moves just that stretch.
void UserLevelBar::UpdateUserInfo(const engine::Message&) {
  const DataManager* dm = DataManager::Current();
  if (!dm) return;
  if (engine::ui::Label* level = _txtLevel.Get()) level->text = std::to_string(dm->userBasicData.curLevel);
  MoveSlider(PlayerLevelProgress());
}

void UserLevelBar::MoveSlider(float to) {
  engine::ui::Slider* slider = _sliderEXP.Get();
  if (!slider) return;
  // Ends the previous animation first, or two would write to the slider at once when messages come
  // within 0.3 seconds. SetTarget below ties the new one to the slider, which is how this call
  // finds it next time.
  engine::Tweens::Kill(slider);
  engine::Tweens::To([slider] { return slider->Value(); }, [slider](float v) { slider->SetValueWithoutNotify(v); }, to,
                     0.3f)
      .SetTarget(slider)
      .SetUpdate(true);
}

}  // namespace Tavrin::UI::Lobby
