#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/content/Chapter.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::UI::Lobby {

/// The chapter the player has opened up to and the latest level played there.
using LatestLevel = std::pair<std::int32_t, std::int32_t>;

/// One page of the chapter popup: the chapter's picture, length, description
/// and stars, or a lock when it is beyond the chapters opened so far.
class ChapterCell : public engine::Component {
 public:
  Content::Chapter data;
  engine::Ref<ButtonBase> _btnClick;
  engine::Ref<engine::ui::Image> _imgIcon;
  engine::Ref<engine::ui::Image> _imgLock;
  engine::Ref<engine::ui::Label> _txtChapterLength;
  engine::Ref<engine::ui::Label> _txtDescription;
  engine::Ref<engine::GameObject> _commingSoon;
  engine::Ref<engine::GameObject> _frameStar;
  engine::Ref<engine::ui::Label> _txtStar;
  engine::Ref<engine::GameObject> _unlockHint;  // in the stars' place on a locked chapter: what opens it
  engine::Color _colorSelected = engine::Color::White();
  engine::Color _colorUnselected{110, 110, 130, 255};
  bool _isUnlocked = false;

  /// The template of a page ("chapterCellPrefab").
  static const engine::Prefab& Template();

  /// A chapter id of 0 or less is ignored; a chapter marked `forLock` shows "coming soon" only.
  void SetData(const Content::Chapter& chapter, LatestLevel lastest, std::function<void()> action);
  void SetComingSoon();
  void UpdateUI(LatestLevel lastest, std::function<void()> action);
  /// "{id}.{name}", or the localised "WARNING_COMING_SOON" for a chapter that is not out yet.
  std::string GetName() const;
  bool IsUnlocked() const { return _isUnlocked; }
  /// The chapter the home tab shows.
  bool IsSelected() const;
};

}  // namespace Tavrin::UI::Lobby
