/*
 * Builds one page of the world map and fills it with a banner, a scrolling list of LevelCells and
 * a cover for closed chapters. Create makes the fixed parts and sets the level prefab. SetData
 * only stores the chapter; UpdateUI draws it, and Start calls that once if a chapter is already
 * there. A chapter given after Start therefore needs an UpdateUI call from the owner. UpdateUI
 * rebuilds the level rows, then sets the cover.
 */
#include "game/lobby/chapters/WorldCell.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "game/data/DataManager.h"
#include "game/lobby/chapters/LevelCell.h"
#include "game/lobby/shell/ListLayout.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {
namespace {

// Both banner constants also enter the height of the level list in Create, so changing one resizes
// the list.
constexpr float BANNER_TOP = 30;  // from the top of the border
constexpr float BANNER_HEIGHT = 250;

}  // namespace

WorldCell* WorldCell::Create(engine::GameObject& parent, engine::Vec2 size) {
  engine::ui::RectTransform* root = Look::Node(parent, "WorldCell", {0.5f, 0.5f}, {}, size);
  auto* cell = root->gameObject().AddComponent<WorldCell>();
  cell->levelPrefab = &LevelCell::Template();

  engine::ui::RectTransform* border = Look::Fill(root->gameObject(), "Border");
  Look::Panel(border->gameObject(), Look::SKY, 60, 9);
  cell->_border = &border->gameObject();

  // The centre lies 30 + 125 = 155 below the border's top, so the banner covers 30 to 280.
  engine::ui::RectTransform* banner = Look::Node(border->gameObject(), "Banner", {0.5f, 1},
                                                 {0, -BANNER_TOP - BANNER_HEIGHT * 0.5f}, {size.x - 60, BANNER_HEIGHT});
  auto* bannerImage = banner->gameObject().AddComponent<engine::ui::Image>();
  bannerImage->raycastTarget = false;
  cell->_imgBanner = bannerImage;
  cell->_txtChap = Look::Text(banner->gameObject(), "Title", "", 44, engine::Color::White(), true);

  // The levels between the banner and the play button along the bottom: three whole cells on a phone page.
  const float listHeight = size.y - BANNER_TOP - BANNER_HEIGHT - 30 - 170;
  // For a page 1400 high the list gets 1400 - 30 - 250 - 30 - 170 = 920. Its centre is then 170 +
  // 460 = 630 above the bottom, which keeps 170 free below it and 30 between it and the banner.
  engine::ui::RectTransform* viewport =
      Look::Node(border->gameObject(), "Levels", {0.5f, 0}, {0, 170 + listHeight * 0.5f}, {size.x - 10, listHeight});
  viewport->gameObject().AddComponent<engine::ui::RectMask>();
  viewport->gameObject().AddComponent<engine::ui::Image>()->color = engine::Color::Clear();
  engine::ui::RectTransform* content = Look::Fill(viewport->gameObject(), "Content");
  content->gameObject().AddComponent<ListLayout>();
  auto* scroll = viewport->gameObject().AddComponent<engine::ui::ScrollView>();
  // One object has two users: the scroll view takes it as its content, and SetLevelPrefabs puts
  // the rows in it.
  scroll->content = content;
  cell->_scrollViewContent = content;

  // Fills the border, so it spans the banner and the levels alike, and as the border's child it
  // scales with them in DoScale.
  engine::ui::RectTransform* locker = Look::Fill(border->gameObject(), "Locker");
  Look::Panel(locker->gameObject(), {{40, 34, 70, 200}, {20, 16, 40, 220}}, 60, 0, false);
  engine::ui::RectTransform* lock = Look::Node(locker->gameObject(), "Lock", {0.5f, 0.5f}, {0, 80}, {220, 220});
  auto* lockImage = lock->gameObject().AddComponent<engine::ui::Image>();
  lockImage->sprite = "lock";
  lockImage->preserveAspect = true;
  engine::ui::RectTransform* lockText =
      Look::Node(locker->gameObject(), "Text", {0.5f, 0.5f}, {0, -90}, {size.x - 100, 120});
  cell->_txtLocker =
      Look::Text(lockText->gameObject(), "Text", Term("WORLD_LOCKED_HINT"), 44, engine::Color::White(), true);
  cell->_locker = &locker->gameObject();
  return cell;
}

void WorldCell::Start() {
  if (data) UpdateUI();
}

// Keeps a copy and redraws nothing.
void WorldCell::SetData(const Content::Chapter& chapter) { data = chapter; }

void WorldCell::UpdateUI() {
  if (!data) return;
  // The chapter number stands on the first line, larger and green through markup tags, with the
  // name on the line below.
  if (engine::ui::Label* title = _txtChap.Get())
    title->text = fmt::format("<size=50><color=green>{0}</color></size>\n{1}",
                              TermFormat("CHAPTER_NUMBER", data->basic.id), data->basic.Name());
  if (engine::ui::Image* banner = _imgBanner.Get())
    banner->sprite = data->GetBackgroundPath();  // the sprite map stands in for missing picture files
  SetLevelPrefabs();
  UpdateLockState();
}

void WorldCell::SetLevelPrefabs() {
  engine::ui::RectTransform* content = _scrollViewContent.Get();
  if (!content || !levelPrefab || !data) return;
  // The rows of the last call go first, and the references to them with the clear below; otherwise
  // each UpdateUI would add a second set under the old one.
  for (engine::GameObject* old : content->gameObject().children()) engine::Destroy(old);
  cells.clear();
  const GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  for (const GamePlay::ChapterLevel& level : data->levels) {
    engine::GameObject* object = engine::Instantiate(*levelPrefab, {}, 0, &content->gameObject());
    object->name = fmt::format("Level{0}", level.level);
    if (LevelCell* cell = object->GetComponent<LevelCell>()) {
      // Filled like the home tab's cells, so the map can be played from too.
      cell->SetData(level, dm ? data->GetSavedLevel(dm->userChapters, level.level) : nullptr, {});
      // `cells` holds only rows that carry a LevelCell, in the order of the chapter's levels.
      cells.emplace_back(cell);
    }
  }
}

void WorldCell::UpdateLockState() {
  const GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  // Locked unless proved open: a missing chapter or DataManager keeps the cover on. The order of
  // the tests matters, since the last one uses both.
  SetLock(!data || !dm || !dm->userChapters.IsChapterUnlocked(data->basic.id));
}

void WorldCell::SetLock(bool locked) {
  if (engine::GameObject* locker = _locker.Get()) locker->SetActive(locked);
}

void WorldCell::DoScale(float x, float y, float z) {
  if (engine::GameObject* border = _border.Get()) {
    // A scale still running is stopped first, so that two quick calls do not drive the same
    // transform together. The new one takes 0.3 seconds and moves the border only; the cell's root
    // keeps its own scale.
    engine::DOKill(border->transform());
    engine::DOScale(border->transform(), engine::Vec3{x, y, z}, 0.3f);
  }
}

}  // namespace Tavrin::UI::Lobby
