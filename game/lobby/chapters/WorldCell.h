#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/data/catalogue/Chapter.h"

namespace Tavrin::UI::Lobby {

class LevelCell;

/// One chapter of the world map: its banner and title, its levels, and a
/// locker over it until the chapter is opened.
class WorldCell : public engine::Component {
 public:
  std::optional<Content::Chapter> data;
  engine::Ref<engine::GameObject> _border;
  engine::Ref<engine::ui::Label> _txtChap;
  engine::Ref<engine::ui::Image> _imgBanner;
  engine::Ref<engine::ui::RectTransform> _scrollViewContent;
  engine::Ref<engine::GameObject> _locker;
  engine::Ref<engine::ui::Label> _txtLocker;
  const engine::Prefab* levelPrefab = nullptr;
  std::vector<engine::Ref<LevelCell>> cells;

  /// Builds a cell under `parent` (a page of the world map).
  static WorldCell* Create(engine::GameObject& parent, engine::Vec2 size);

  void SetData(const Content::Chapter& chapter);
  void UpdateUI();
  /// One level object per level of the chapter, made afresh.
  void SetLevelPrefabs();
  void UpdateLockState();
  /// Scales the border to that size over 0.3 s.
  void DoScale(float x, float y, float z);
  /// The cell has a chapter.
  bool isUnlocked() const { return data.has_value(); }
  void SetLock(bool locked);

  void Start() override;
};

}  // namespace Tavrin::UI::Lobby
