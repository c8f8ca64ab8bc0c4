/*
 * Builds the level-up screen in code and plays its opening. BuildPanel wires the parts into the
 * fields of LevelUpPanel under an inactive root. Opening with EXP data resets the screen, writes
 * the level, the bow's numbers and the rewards, then starts the badge routine, which reveals in
 * timed steps what Reset hid. Rewards are displayed here, having been paid before. One routine
 * handle drives the reveal, so it is stopped before a restart, on close and on disable.
 */
#include "game/lobby/level/LevelUpPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/core/Saturating.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "game/data/DataManager.h"
#include "game/data/tables/TablesRepository.h"
#include "game/ui/CommonSpriteHolder.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/RowLayout.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/screens/RewardCell.h"

namespace Tavrin::UI::Lobby {

using Data::RewardType;
using engine::Color;
using engine::Vec2;

namespace {

/// The badge's clips: a pop-in played at double speed, then a slow float.
std::shared_ptr<const engine::SkeletonData> BadgeSkeleton() {
  // Built on the first call and shared by later panels, hence const. The clip names must equal
  // _startAnim and _idleAnim, and the 1.53 seconds must equal _startDuration, or IEBadge would ask
  // for a missing clip or switch at the wrong moment.
  static const auto data = [] {
    auto d = std::make_shared<engine::SkeletonData>("LevelBadge");
    d->AddAnimation("Start", 1.53f, engine::PuppetMotion::Cast);
    d->AddAnimation("Idle", 2.0f, engine::PuppetMotion::Idle);
    d->AddSkin("default", "star");
    return d;
  }();
  return data;
}

// Makes one comparison row. The value labels start blank and come back through `before` and
// `after`, for ShowBowNumbers to fill at each opening with data; the caption label is the return
// value.
engine::ui::Label* BowLine(engine::GameObject& parent, const char* name, float y, const char* captionKey,
                           engine::Ref<engine::ui::Label>& before, engine::Ref<engine::ui::Label>& after) {
  engine::ui::RectTransform* row = Look::Node(parent, name, {0.5f, 1}, {0, y}, {600, 64});
  engine::ui::RectTransform* label = Look::Node(row->gameObject(), "Caption", {0, 0.5f}, {110, 0}, {220, 64});
  engine::ui::Label* text = Look::Text(label->gameObject(), "Text", Term(captionKey), 38, Look::INK, false);
  text->horizontalAlign = engine::ui::HorizontalAlign::Left;
  engine::ui::RectTransform* from = Look::Node(row->gameObject(), "Before", {0.5f, 0.5f}, {40, 0}, {150, 64});
  before = Look::Text(from->gameObject(), "Text", "", 40, {120, 110, 150, 255}, false);
  engine::ui::RectTransform* arrow = Look::Node(row->gameObject(), "Arrow", {0.5f, 0.5f}, {140, 0}, {60, 64});
  Look::Text(arrow->gameObject(), "Text", ">", 40, Look::INK, false);
  engine::ui::RectTransform* to = Look::Node(row->gameObject(), "After", {1, 0.5f}, {-75, 0}, {150, 64});
  after = Look::Text(to->gameObject(), "Text", "", 44, {40, 170, 60, 255}, false);
  return text;
}

void BuildPanel(engine::GameObject& root) {
  // Wired while inactive, so the panel wakes with its parts in place.
  root.SetActive(false);
  auto* rt = root.AddComponent<engine::ui::RectTransform>();
  rt->StretchToParent();
  auto* panel = root.AddComponent<LevelUpPanel>();
  Look::Dim(root);

  engine::ui::RectTransform* body = Look::Node(root, "Body", {0.5f, 0.5f}, {0, -70}, {940, 1400});
  Look::Panel(body->gameObject(), Look::CREAM, 64, 9);
  Look::Ribbon(body->gameObject(), {0, 20}, 800, Term("LEVEL_UP"), Look::ORANGE);

  // The badge: a big star with the new level on it, moved by its animation.
  engine::ui::RectTransform* badgeRoot = Look::Node(body->gameObject(), "Badge", {0.5f, 1}, {0, -300}, {340, 340});
  engine::ui::RectTransform* glow = Look::Fill(badgeRoot->gameObject(), "Glow");
  glow->sizeDelta = {100, 100};
  auto* halo = glow->gameObject().AddComponent<engine::ui::Image>();
  halo->sprite = "dot";
  halo->color = {255, 226, 110, 120};
  halo->raycastTarget = false;
  engine::ui::RectTransform* star = Look::Fill(badgeRoot->gameObject(), "Picture");
  auto* starImage = star->gameObject().AddComponent<engine::ui::Image>();
  starImage->sprite = "star";
  starImage->preserveAspect = true;
  starImage->raycastTarget = false;
  auto* skeleton = badgeRoot->gameObject().AddComponent<engine::SkeletonAnimation>();
  skeleton->useRealTime = true;  // a level-up may come while the battle is paused
  skeleton->SetSkeletonData(BadgeSkeleton());
  // The star is the puppet, so the level text parented to it below moves along, while the glow,
  // its sibling, does not.
  skeleton->SetPuppet(&star->gameObject());
  panel->_skeGraphicBadge = skeleton;
  engine::ui::RectTransform* levelText = Look::Node(star->gameObject(), "Level", {0.5f, 0.5f}, {0, -10}, {200, 140});
  panel->_txtLevel = Look::Text(levelText->gameObject(), "Text", "", 110, Color::White(), true);
  engine::ui::RectTransform* title = Look::Node(body->gameObject(), "TitleLevel", {0.5f, 1}, {0, -510}, {700, 70});
  panel->_txtTitleLevel = Look::Text(title->gameObject(), "Text", Term("LEVEL_UP_REACHED"), 44, Look::INK, false);

  // The bow, before and after.
  engine::ui::RectTransform* bow = Look::Node(body->gameObject(), "Bow", {0.5f, 1}, {0, -690}, {820, 270});
  Look::Panel(bow->gameObject(), Look::SKY, 40, 6, false)->raycastTarget = false;
  engine::ui::RectTransform* bowIcon = Look::Node(bow->gameObject(), "Icon", {0, 0.5f}, {100, 0}, {150, 150});
  auto* bowImage = bowIcon->gameObject().AddComponent<engine::ui::Image>();
  bowImage->sprite = "bow";
  bowImage->preserveAspect = true;
  bowImage->raycastTarget = false;
  engine::ui::RectTransform* lines = Look::Node(bow->gameObject(), "Lines", {1, 0.5f}, {-320, 0}, {600, 270});
  BowLine(lines->gameObject(), "Level", -50, "BOW_LEVEL", panel->_txtBowCurlevel, panel->_txtBowNewlevel);
  BowLine(lines->gameObject(), "Attack", -135, "ATTACK", panel->_txtBowCurAtk, panel->_txtBowNewAtk);
  BowLine(lines->gameObject(), "Rate", -220, "SPEED", panel->_txtBowCurAtkRate, panel->_txtBowNewAtkRate);

  // The rewards, one cell per kind; the shown ones are moved to the end in order.
  engine::ui::RectTransform* list = Look::Node(body->gameObject(), "Rewards", {0.5f, 1}, {0, -965}, {860, 220});
  list->gameObject().AddComponent<RowLayout>()->spacing = {20, 20};
  panel->_trsRewardList = &list->gameObject();
  // The cells are built alike; a cell gets its kind from its index, which GetRewardCell looks up
  // through RewardCellSlot.
  for (std::size_t i = 0; i < LevelUpPanel::REWARD_CELLS; ++i) {
    RewardCell* cell = RewardCell::Create(list->gameObject(), {180, 210});
    cell->gameObject().SetActive(false);
    panel->_rewardCells[i] = cell;
  }

  ButtonBase* next =
      Look::Button(body->gameObject(), "Continue", {0.5f, 0}, {0, 130}, {460, 150}, Term("CONTINUE"), Look::GREEN);
  next->onClick.AddListener([panel] { panel->Close(); });
  panel->_btnContinue = next;
  panel->_usingAnimation = true;
}

}  // namespace

engine::Prefab LevelUpPanel::Template() { return {"Panel_LevelUp", BuildPanel}; }

RewardCell* LevelUpPanel::GetRewardCell(RewardType type) const {
  const std::optional<std::size_t> index = RewardCellSlot(type);
  return index ? _rewardCells[*index].Get() : nullptr;
}

// Hides the reward cells and all that IEBadge reveals, so a reopened screen does not begin with
// the last level's content. Texts are left as they are.
void LevelUpPanel::Reset() {
  for (const auto& cell : _rewardCells)
    if (RewardCell* c = cell.Get()) c->gameObject().SetActive(false);
  if (engine::SkeletonAnimation* badge = _skeGraphicBadge.Get()) badge->gameObject().SetActive(false);
  if (engine::GameObject* list = _trsRewardList.Get()) list->SetActive(false);
  if (ButtonBase* next = _btnContinue.Get()) next->gameObject().SetActive(false);
  if (engine::ui::Label* title = _txtTitleLevel.Get()) title->SetEnabled(false);
  if (engine::ui::Label* level = _txtLevel.Get()) level->SetEnabled(false);
  _newHero = false;
}

// Reset has to come first: it hides the cells, so running it after the filling would undo that
// work. The badge routine starts last, when the texts it uncovers are written.
void LevelUpPanel::Open(const Data::UserEXPData& data, const std::vector<Data::RewardItem>& paid) {
  Reset();
  if (engine::ui::Label* level = _txtLevel.Get()) level->text = std::to_string(data.level);
  ShowBowNumbers(data.level);

  // One cell a kind of reward, summed over the levels passed; they were paid with the EXP.
  std::vector<Data::RewardItem> shown;
  for (const Data::RewardItem& reward : paid) {
    auto same =
        std::find_if(shown.begin(), shown.end(), [&](const Data::RewardItem& r) { return r.type == reward.type; });
    // A hero's value is its id, so two heroes stay separate entries; adding the ids would name
    // some other hero. For another kind, 100 and 150 become one entry of 250 at the first one's
    // place, and the saturating sum stops at the limit instead of wrapping.
    if (same == shown.end() || reward.type == RewardType::HERO)
      shown.push_back(reward);
    else
      same->value = engine::SaturatingAdd(same->value, reward.value);
  }
  engine::GameObject* list = _trsRewardList.Get();
  for (const Data::RewardItem& reward : shown) {
    // Done before the cell lookup, so a hero is announced even if its type has no cell.
    if (reward.type == RewardType::HERO) ShowNewHero(reward.value);
    RewardCell* cell = GetRewardCell(reward.type);
    if (!cell) continue;
    cell->SetData(reward, 1, false);
    if (list) cell->gameObject().SetSiblingIndex(list->children().size());
  }
  PanelBase::Open();
  RestartBadge();
}

// Opens without level data: the level and bow texts keep what they last held and no reward is
// filled in, but the badge still plays.
void LevelUpPanel::Open() {
  Reset();
  PanelBase::Open();
  RestartBadge();
}

void LevelUpPanel::Close() {
  PanelBase::Close();
  // Stopped before Reset, since a routine left running would bring the badge or the Continue
  // button back after they were hidden.
  StopCoroutine(badge_);
  Reset();
}

void LevelUpPanel::OnDisable() { StopCoroutine(badge_); }

void LevelUpPanel::RestartBadge() {
  // Keeps two openings in a row from running two reveals on the same parts.
  StopCoroutine(badge_);
  badge_ = StartCoroutine(IEBadge());
}

// Shows the badge at 0.2 s, the title and level at 0.965 s, the rewards and Continue at 1.265 s;
// until then there is no Continue button to press. Parts are fetched through their Ref again after
// a wait, as they may have gone meanwhile.
engine::Routine LevelUpPanel::IEBadge() {
  // Real time: the screen may open over a paused battle.
  co_await engine::WaitForSecondsRealtime{0.2};
  if (engine::SkeletonAnimation* badge = _skeGraphicBadge.Get()) {
    badge->gameObject().SetActive(true);
    badge->timeScale = 2;
    badge->SetAnimation(0, _startAnim, false);
  }
  // Half the clip's length because it plays at timeScale 2: 1.53 s takes 0.765 s. Change one and
  // the other must follow.
  co_await engine::WaitForSecondsRealtime{_startDuration * 0.5};
  if (engine::ui::Label* title = _txtTitleLevel.Get()) title->SetEnabled(true);
  if (engine::ui::Label* level = _txtLevel.Get()) level->SetEnabled(true);
  if (engine::SkeletonAnimation* badge = _skeGraphicBadge.Get()) {
    badge->timeScale = 1;
    badge->SetAnimation(0, _idleAnim, true);
  }
  co_await engine::WaitForSecondsRealtime{0.3};
  if (engine::GameObject* list = _trsRewardList.Get()) list->SetActive(true);
  if (ButtonBase* next = _btnContinue.Get()) next->gameObject().SetActive(true);
}

// Compares the new level with the one just below it, even when several were passed: going from 3
// to 5 shows 4 and 5.
void LevelUpPanel::ShowBowNumbers(int newLevel) {
  auto set = [](const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.Get()) l->text = std::move(text);
  };
  set(_txtBowCurlevel, fmt::format("{0}", newLevel - 1));
  set(_txtBowNewlevel, fmt::format("{0}", newLevel));
  // The bow's numbers come from its table rows for the two levels, as the battle's bow reads them.
  const Data::UnitBaseInfo& bow = Data::TablesRepository::Shared().tables().bow;
  // Without rows the attack and rate labels keep their old text; the two level labels are already
  // set.
  if (bow.LevelData.levels.empty()) return;
  const Data::UnitLevel& before = bow.GetLevelData(newLevel - 1);
  const Data::UnitLevel& after = bow.GetLevelData(newLevel);
  set(_txtBowCurAtk, fmt::format("{0}", before.dmg));
  set(_txtBowNewAtk, fmt::format("{0}", after.dmg));
  set(_txtBowCurAtkRate, fmt::format("{0:.2f}", before.atkRate));
  set(_txtBowNewAtkRate, fmt::format("{0:.2f}", after.atkRate));
}

// A missing data manager, hero table or hero record all end in a null `hero`. The asset name
// "Hero" and the avatar looked up by id then stand in, so the popup still appears.
void LevelUpPanel::ShowNewHero(int heroId) {
  _newHero = true;
  const GamePlay::DataManager* dm = GamePlay::DataManager::Current();
  const Data::UnitDataDetail* hero = dm && dm->charBaseData ? dm->charBaseData->GetData(heroId) : nullptr;
  auto skeleton = std::make_shared<engine::SkeletonData>(hero ? hero->GetSkeletonAsset() : "Hero");
  skeleton->AddAnimation("Idle_11", 1.6f, engine::PuppetMotion::Idle);
  skeleton->AddSkin("default", hero ? hero->data.avatarFull : CommonSpriteHolder::Shared().GetCharacterAvatar(heroId));
  UIManager::Instance()->ShowConfirmGraphicPopup(Term("NEW_HERO_JOINED"), std::move(skeleton), "Idle_11",
                                                 engine::Localization::Shared().Get("OK"), "", {}, {});
}

}  // namespace Tavrin::UI::Lobby
