#pragma once
#include <vector>

#include "engine/messages/Messenger.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "game/data/UserHeroData.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/screens/PanelBase.h"

namespace Tavrin::UI::Lobby {

class HeroSelectionCell;
class HeroSlotButton;

/// The squad tab (FORMATION): the four places on the wall that decide who
/// fights, and a pull-up list of the owned heroes. Select a place, tap a hero
/// to put it there (a hero already in the squad swaps places); each place's
/// remove button empties it after a confirmation. Every change is saved.
class PanelFormation : public PanelBase {
 public:
  static constexpr float LIST_SLIDE = 0.25f;  // real seconds

  bool showingList = false;
  std::vector<engine::Ref<HeroSlotButton>> _slots;     // in slot order
  engine::Ref<engine::ui::RectTransform> _scrollHero;  // the pull-up list
  engine::Ref<engine::ui::RectTransform> _scrollHeroContent;
  const engine::Prefab* _heroCellPrefab = nullptr;
  engine::Ref<ButtonBase> _btnCloseList;
  std::vector<engine::Ref<HeroSelectionCell>> _heroCells;
  engine::Ref<HeroSlotButton> selectedSlotButton;
  engine::Vec2 _listShownAt, _listHiddenAt;  // where the list rests up and down

  void Open() override;
  void UpdateUI();
  void OnHeroCellClicked(const Data::UserHeroBasic& hero);
  void onSlotClicked(HeroSlotButton& button);
  void onCloseListClicked();
  void AddHeroToSquad(int hero);
  void OnAddHero(const engine::Message& message);

  void Start() override;
  void OnDestroy() override;

 private:
  void AskToRemove(int slot);
  void SlideList(bool show);
  void PlaceCell(HeroSelectionCell& cell, std::size_t index);
  bool subscribed_ = false;
};

}  // namespace Tavrin::UI::Lobby
