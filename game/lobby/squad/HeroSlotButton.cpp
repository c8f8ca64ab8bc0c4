/*
 * Builds one squad place as a small tree of UI nodes and switches it between two faces, a hero
 * card and an empty card. Create leaves the name and level blank and both faces active, so SetData
 * or SetEmpty has to run before the place is fit to show. Both keep a copy of the slot they are
 * given, and SetHero later uses that copy to know which place to change.
 */
#include "game/lobby/squad/HeroSlotButton.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "game/data/DataManager.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;

namespace {

constexpr engine::Vec2 SLOT_SIZE{232, 330};

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

}  // namespace

HeroSlotButton* HeroSlotButton::Create(engine::GameObject& parent, int index, engine::Vec2 position) {
  engine::GameObject& root =
      Look::Node(parent, fmt::format("Slot{0}", index), {0.5f, 0.5f}, position, SLOT_SIZE)->gameObject();
  root.SetActive(false);  // built whole before its first Awake
  // The glow is 28 larger both ways, 260 by 358, so a rim of 14 shows around the card. It is made
  // before the card so that the card covers its middle.
  engine::GameObject& glow =
      Look::Node(root, "Selected", {0.5f, 0.5f}, {}, SLOT_SIZE + engine::Vec2{28, 28})->gameObject();
  Look::Panel(glow, Look::ORANGE, 54, 0, false)->raycastTarget = false;
  glow.SetActive(false);
  engine::GameObject& card = Look::Fill(root, "Card")->gameObject();
  Look::Panel(card, Look::CREAM, 44, 7)->raycastTarget = false;
  Look::Shine(card, 36, 0.3f);
  auto* button = root.AddComponent<HeroSlotButton>();
  // The glow, card, avatar and level badge turn raycastTarget off, so a press on them falls
  // through to this image on the button's own object.
  auto* catcher = root.AddComponent<engine::ui::Image>();
  catcher->color = engine::Color::Clear();  // the whole card takes the press
  button->buttonAnimType = ButtonAnimationtype::Back;
  button->_objSelected = &glow;

  engine::GameObject& info = Look::Fill(root, "HeroInfo")->gameObject();
  auto* avatar =
      Look::Node(info, "Avatar", {0.5f, 0.5f}, {0, 40}, {170, 170})->gameObject().AddComponent<engine::ui::Image>();
  avatar->preserveAspect = true;
  avatar->raycastTarget = false;
  button->_imgAvatar = avatar;
  engine::GameObject& level = Look::Node(info, "Level", {0, 1}, {76, -34}, {128, 52})->gameObject();
  Look::Panel(level, Look::BLUE, 24, 5, false)->raycastTarget = false;
  button->_txtLevel = Look::Text(level, "Text", "", 34, engine::Color::White(), true);
  button->_txtName = Look::Text(Look::Node(info, "Name", {0.5f, 0}, {0, 50}, {220, 60})->gameObject(), "Text", "", 40,
                                Look::INK, false);
  button->_objHeroInfo = &info;

  engine::GameObject& empty = Look::Fill(root, "Empty")->gameObject();
  engine::GameObject& plus = Look::Node(empty, "Plus", {0.5f, 0.5f}, {0, 30}, {130, 130})->gameObject();
  Look::Panel(plus, Look::SKY, 65, 6, false)->raycastTarget = false;
  Look::Text(plus, "Text", "+", 100, engine::Color::White(), true);
  Look::Text(Look::Node(empty, "Caption", {0.5f, 0}, {0, 60}, {220, 56})->gameObject(), "Text",
             engine::Localization::Shared().Get("SQUAD_EMPTY_PLACE"), 38, {120, 110, 150, 255}, false);
  button->_objEmpty = &empty;

  // The remove button hangs from the root rather than from either face, so switching faces does
  // not touch it; SetData and SetEmpty show and hide it themselves.
  button->_btnDelete = Look::Button(root, "Remove", {1, 1}, {-26, -26}, {84, 84}, "X", Look::RED);
  root.SetActive(true);
  return button;
}

void HeroSlotButton::SetData(const Data::HeroSlot& slot, std::function<void()> onRemove) {
  _slotInfo = slot;
  const DataManager* dm = DataManager::Current();
  // A hero missing from the table gives a blank picture and name, and one missing from the owned
  // heroes shows level 1.
  const Data::UnitDataDetail* hero = dm && dm->charBaseData ? dm->charBaseData->GetData(slot.heroId) : nullptr;
  const Data::UserHeroBasic* owned = dm ? dm->userHeroes.GetHero(slot.heroId) : nullptr;
  if (engine::ui::Image* avatar = _imgAvatar.Get()) avatar->sprite = hero ? hero->data.avatarSmall : std::string();
  if (engine::ui::Label* name = _txtName.Get())
    name->text = hero ? engine::Localization::Shared().Get(hero->data.name) : std::string();
  if (engine::ui::Label* level = _txtLevel.Get()) level->text = fmt::format("Lv. {0}", owned ? owned->level : 1);
  Show(_objHeroInfo, true);
  Show(_objEmpty, false);
  if (ButtonBase* remove = _btnDelete.Get()) {
    // A place is filled again on each refresh, so the old listener goes first; otherwise one press
    // would run the action once per refresh so far.
    remove->onClick.RemoveAllListeners();
    remove->onClick.AddListener(std::move(onRemove));
    remove->gameObject().SetActive(true);
  }
}

void HeroSlotButton::SetEmpty(const Data::HeroSlot& slot) {
  _slotInfo = slot;
  Show(_objHeroInfo, false);
  Show(_objEmpty, true);
  if (ButtonBase* remove = _btnDelete.Get()) {
    remove->onClick.RemoveAllListeners();
    remove->gameObject().SetActive(false);
  }
}

void HeroSlotButton::SetSelected(bool selected) {
  isSelected = selected;
  Show(_objSelected, selected);
}

bool HeroSlotButton::SetHero(int heroId) {
  DataManager* dm = DataManager::Current();
  if (!dm || _slotInfo.slot < 0 || _slotInfo.heroId == heroId) return false;
  // Only the stored squad changes here. _slotInfo and the picture stay as they were until the
  // caller refreshes the place through SetData or SetEmpty.
  return dm->userHeroSlots.SetSlot(_slotInfo.slot, heroId);
}

}  // namespace Tavrin::UI::Lobby
