/*
 * Builds the object tree of a chapter page and fills it for one chapter. BuildPage creates the
 * parts and hands references to the ChapterCell on the root, leaving the chapter's own texts
 * blank. SetData then stores the chapter and chooses between two looks: SetComingSoon for one
 * marked `forLock`, UpdateUI for the others. GetName and IsSelected work from that stored chapter.
 * Stars are read when UpdateUI runs, so a page shows new progress only after another call.
 */
#include "game/lobby/chapters/ChapterCell.h"

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "game/data/DataManager.h"
#include "game/ui/CommonSpriteHolder.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

namespace {

// The page is 100 units wider and 40 taller than the card centred in it, which leaves a gap
// between neighbouring cards.
constexpr engine::Vec2 kPageSize{820, 960};

// The parts hang under the card, so they move with it when its button animates. The pictures and
// panels laid over the card turn raycastTarget off, so that a press on them still counts as a
// press on the card.
void BuildPage(engine::GameObject& root) {
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->sizeDelta = kPageSize;
  auto* cell = root.AddComponent<ChapterCell>();

  engine::ui::RectTransform* card = Look::Node(root, "Card", {0.5f, 0.5f}, {}, {720, 920});
  Look::Panel(card->gameObject(), Look::SKY, 56, 8);
  Look::Shine(card->gameObject(), 48, 0.25f);
  auto* click = card->gameObject().AddComponent<ButtonBase>();
  click->buttonAnimType = ButtonAnimationtype::Back;
  cell->_btnClick = click;

  engine::ui::RectTransform* art = Look::Node(card->gameObject(), "Art", {0.5f, 1}, {0, -290}, {600, 460});
  Look::Panel(art->gameObject(), {{255, 255, 255, 255}, {214, 236, 255, 255}}, 40, 6, false)->raycastTarget = false;
  engine::ui::RectTransform* icon = Look::Node(art->gameObject(), "Icon", {0.5f, 0.5f}, {}, {380, 380});
  auto* iconImage = icon->gameObject().AddComponent<engine::ui::Image>();
  iconImage->preserveAspect = true;
  iconImage->raycastTarget = false;
  cell->_imgIcon = iconImage;

  engine::ui::RectTransform* length = Look::Node(card->gameObject(), "Length", {0.5f, 1}, {0, -580}, {640, 70});
  cell->_txtChapterLength = Look::Text(length->gameObject(), "Text", "", 44, Look::INK, false);
  engine::ui::RectTransform* description =
      Look::Node(card->gameObject(), "Description", {0.5f, 1}, {0, -705}, {620, 160});
  engine::ui::Label* descriptionText = Look::Text(description->gameObject(), "Text", "", 36, {90, 84, 130, 255}, false);
  descriptionText->bold = false;
  cell->_txtDescription = descriptionText;

  engine::ui::RectTransform* stars = Look::Node(card->gameObject(), "Stars", {0.5f, 0}, {0, 100}, {380, 110});
  Look::Panel(stars->gameObject(), {{88, 76, 150, 255}, {56, 48, 104, 255}}, 55, 6, false)->raycastTarget = false;
  cell->_txtStar = Look::Text(stars->gameObject(), "Text", "", 50, engine::Color::White(), true);
  cell->_frameStar = &stars->gameObject();
  // Takes nearly the same place at the bottom as the stars. UpdateUI shows one of the two, never
  // both, and the hint starts hidden.
  engine::ui::RectTransform* hint = Look::Node(card->gameObject(), "UnlockHint", {0.5f, 0}, {0, 110}, {640, 130});
  Look::Panel(hint->gameObject(), {{255, 255, 255, 230}, {226, 232, 248, 230}}, 40, 5, false)->raycastTarget = false;
  engine::ui::Label* hintText = Look::Text(
      hint->gameObject(), "Text", engine::Localization::Shared().Get("CHAPTER_LOCKED_HINT"), 38, Look::INK, false);
  hintText->rectTransform().sizeDelta = {-40, -16};
  hint->gameObject().SetActive(false);
  cell->_unlockHint = &hint->gameObject();

  engine::ui::RectTransform* lock = Look::Node(card->gameObject(), "Lock", {0.5f, 1}, {0, -290}, {220, 220});
  auto* lockImage = lock->gameObject().AddComponent<engine::ui::Image>();
  lockImage->sprite = "lock";
  lockImage->preserveAspect = true;
  lockImage->raycastTarget = false;
  // The lock is hidden by switching off its image, not its object, and UpdateUI switches the same
  // image back on. If the object were made inactive here, UpdateUI would not bring it back.
  lockImage->SetEnabled(false);
  cell->_imgLock = lockImage;

  // Centred where the icon is; SetComingSoon hides the icon when it shows this badge.
  engine::ui::RectTransform* soon = Look::Node(card->gameObject(), "ComingSoon", {0.5f, 1}, {0, -290}, {560, 160});
  Look::Panel(soon->gameObject(), Look::PURPLE, 50, 7)->raycastTarget = false;
  Look::Text(soon->gameObject(), "Text", engine::Localization::Shared().Get("WARNING_COMING_SOON"), 60,
             engine::Color::White(), true);
  soon->gameObject().SetActive(false);
  cell->_commingSoon = &soon->gameObject();
}

// A reference that is not set is passed over, so a page without some of these parts can still be
// filled.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// The prefab is made on the first call and lives until the program ends, so callers may keep a
// pointer to it.
const engine::Prefab& ChapterCell::Template() {
  static const engine::Prefab prefab{"ChapterCell", BuildPage};
  return prefab;
}

void ChapterCell::SetData(const Content::Chapter& chapter, LatestLevel lastest, std::function<void()> action) {
  // An ignored id leaves the previous chapter and its look in place.
  if (chapter.basic.id <= 0) return;
  // Must come before both branches: UpdateUI and GetName read the chapter from here, not from a
  // parameter.
  data = chapter;
  if (chapter.basic.forLock) {
    SetComingSoon();
    return;
  }
  UpdateUI(lastest, std::move(action));
}

// Makes the opposite swap to the one in UpdateUI, which hides the badge and brings the icon back.
void ChapterCell::SetComingSoon() {
  if (engine::ui::Image* icon = _imgIcon.Get()) icon->gameObject().SetActive(false);
  SetActive(_commingSoon, true);
}

// Works from the stored `data`, so a chapter must have been set before this is called directly.
void ChapterCell::UpdateUI(LatestLevel lastest, std::function<void()> action) {
  SetActive(_commingSoon, false);
  // Only the chapter half of the pair counts. With {3, 5}, chapter 3 is open whatever its level,
  // and chapter 4 is locked.
  const bool locked = data.basic.id > lastest.first;
  _isUnlocked = !locked;
  if (engine::ui::Image* icon = _imgIcon.Get()) {
    icon->gameObject().SetActive(true);
    icon->sprite = CommonSpriteHolder::Shared().GetChapterIcon(data.basic.bannerName);
    icon->preserveAspect = true;
    icon->color = locked ? _colorUnselected : _colorSelected;
  }
  if (engine::ui::Image* lock = _imgLock.Get()) lock->SetEnabled(locked);
  SetActive(_frameStar, !locked);
  SetActive(_unlockHint, locked);

  if (engine::ui::Label* length = _txtChapterLength.Get())
    length->text = TermFormat("CHAPTER_LENGTH", data.levels.size());
  if (engine::ui::Label* description = _txtDescription.Get()) description->text = data.basic.chapDescription;
  if (engine::ui::Label* stars = _txtStar.Get()) {
    const GamePlay::DataManager* dm = GamePlay::DataManager::Current();
    // Without a DataManager the page still shows the chapter's total, with 0 stars earned.
    const int userStar = dm ? data.GetUserStar(dm->userChapters) : 0;
    stars->text = fmt::format("{0}/{1} <sprite name=stage_star>", userStar, data.GetTotalStar());
  }

  if (ButtonBase* click = _btnClick.Get()) {
    // Cleared first because this may run many times on one page; otherwise a single press would
    // run every action given so far. An empty action is not added, since calling an empty
    // std::function throws.
    click->onClick.RemoveAllListeners();
    if (action) click->onClick.AddListener(std::move(action));
  }
}

std::string ChapterCell::GetName() const {
  // SetData never stores an id of 0 or less, so that test is for a page whose chapter did not come
  // through it.
  if (data.basic.id <= 0 || data.basic.forLock) return engine::Localization::Shared().Get("WARNING_COMING_SOON");
  return fmt::format("{0}.{1}", data.basic.id, data.basic.Name());
}

bool ChapterCell::IsSelected() const {
  // Asked anew on each call, so the answer follows a change of selection without a redraw. With no
  // DataManager no page counts as selected.
  const GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  return dm && dm->userChapters.selectedChapter == data.basic.id;
}

}  // namespace Tavrin::UI::Lobby
