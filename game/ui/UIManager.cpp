/*
 * Makes the shared popups on demand and runs scene changes as a coroutine. Each Show method asks
 * Spawn for its popup, which comes from a slot or is built from a template, and then hands the
 * content over. GoLobby, GoGamePlay and LoadScene refuse a request while isLoadingScene is set,
 * then go through BeginSceneChange, which sets that flag and the touch lock before LoadSceneCo
 * starts. EndSceneChange undoes both, so it has to be reached at the end of a change or later
 * requests stay refused.
 */
#include "game/ui/UIManager.h"

#include "game/ui/controls/ButtonBase.h"
#include "game/ui/tutorial/HandCursor.h"

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SceneNames.h"
#include "game/data/tables/UserEXP.h"
#include "game/ui/ScreenLinks.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/screens/ConfirmPopup.h"
#include "game/ui/screens/ConfirmPopupWithImage.h"
#include "game/ui/screens/LevelUpPanelBase.h"
#include "game/ui/screens/MessagePopup.h"
#include "game/ui/screens/PanelBase.h"
#include "game/ui/screens/PanelLoading.h"
#include "game/ui/screens/RewardPanel.h"
#include "game/ui/screens/ScreenTemplates.h"

namespace Tavrin::UI {

std::string TabTypeName(Game::TabType tab) {
  switch (tab) {
    case Game::TabType::SHOP: return "SHOP";
    case Game::TabType::HEROES: return "HEROES";
    case Game::TabType::FIGHT: return "FIGHT";
    case Game::TabType::FORMATION: return "FORMATION";
    case Game::TabType::EVENTS: return "EVENTS";
    case Game::TabType::NONE: return "NONE";
  }
  // Reached by a value cast from a number outside the enum, so 42 gives "42".
  return std::to_string(static_cast<int>(tab));
}

void UIManager::Awake() {
  engine::DontDestroyOnLoad(&gameObject());
  // A canvas already on the object is kept with its own order; CANVAS_ORDER applies only to one
  // made here.
  if (!gameObject().GetComponent<engine::ui::Canvas>()) Look::SortedCanvas(gameObject(), CANVAS_ORDER);
  RegisterScreenTemplates(engine::Resources::Get());

  // The touch lock: an invisible screen on top of every canvas that takes every press.
  engine::ui::RectTransform* lock = engine::ui::CreateUiObject("TouchLock", &gameObject());
  lock->gameObject().SetActive(false);
  lock->StretchToParent();
  Look::SortedCanvas(lock->gameObject(), TOUCH_LOCK_ORDER);
  lock->gameObject().AddComponent<engine::ui::Image>()->color = engine::Color::Clear();
  touchLock_ = &lock->gameObject();
}

// The slot serves as the cache. It is written only on success, so after a failure the next call
// tries the template again, and callers must be ready for null.
template <class T>
T* UIManager::Spawn(engine::Ref<T>& slot, std::string_view path) {
  if (T* existing = slot.Get()) return existing;
  const engine::Prefab* prefab = engine::Resources::Get().LoadPrefab(path);
  if (!prefab) return nullptr;  // logged once by Resources
  engine::GameObject* object = engine::Instantiate(*prefab, {}, 0, &gameObject());
  T* component = object->GetComponentInChildren<T>(true);
  if (!component) {
    engine::Log::Error("Template \"{0}\" has no {1}", path, Game::TypeName<T>());
    // Without this, each failed call would leave another useless copy under the manager.
    engine::Destroy(object);
    return nullptr;
  }
  // Takes the whole copy, not just the component's object, because the component may sit deeper
  // than some of the buttons. It runs once per copy, not on reuse.
  LeaveOutOfTutorialLock(*object);
  slot = component;
  return component;
}

Tutorial::HandCursor* UIManager::SpawnTutorialHand(engine::ui::RectTransform&) {
  // The hand has a canvas of its own and follows the control it points at.
  return Spawn(_handCursor, Tutorial::HandCursor::TEMPLATE);
}

void UIManager::ShowLocalizationMessage(MessageType type, std::string_view localizationKey) {
  // Checked before Spawn, so a bad type neither makes the popup nor disturbs a message already on
  // show.
  if (type != MessageType::DEFAULT && type != MessageType::ERROR && type != MessageType::ERROR_TOP) {
    engine::Log::Error("ShowLocalizationMessage: message type {0} is out of range (type)", static_cast<int>(type));
    return;
  }
  MessagePopup* popup = Spawn(_messagePopup, POPUP_MESSAGE);
  if (!popup) return;
  popup->gameObject().SetActive(true);
  popup->Show(type, engine::Localization::Shared().Get(localizationKey));
}

void UIManager::ShowConfirmPopup(const std::string& content, const std::string& yesString, const std::string& noString,
                                 std::function<void()> confirm, std::function<void()> cancel) {
  // If the popup cannot be made, neither callback is run from here, so a caller must not count on
  // getting an answer.
  if (ConfirmPopup* popup = Spawn(_confirmPopup, POPUP_CONFIRM))
    popup->Show(content, yesString, noString, std::move(confirm), std::move(cancel));
}

void UIManager::ShowConfirmImagePopup(const std::string& content, const std::string& sprite,
                                      const std::string& yesString, const std::string& noString,
                                      std::function<void()> confirm, std::function<void()> cancel) {
  if (ConfirmPopupWithImage* popup = Spawn(_confirmPopupImage, POPUP_CONFIRM_WITH_IMAGE))
    popup->Show(content, sprite, yesString, noString, std::move(confirm), std::move(cancel));
}

void UIManager::ShowConfirmGraphicPopup(const std::string& content, std::shared_ptr<const engine::SkeletonData> asset,
                                        const std::string& anim, const std::string& yesString,
                                        const std::string& noString, std::function<void()> confirm,
                                        std::function<void()> cancel) {
  // Shares its slot with ShowConfirmImagePopup: both calls land on the same popup object, so a
  // picture and an animated unit cannot be asked about side by side.
  if (ConfirmPopupWithImage* popup = Spawn(_confirmPopupImage, POPUP_CONFIRM_WITH_IMAGE))
    popup->Show(content, std::move(asset), anim, yesString, noString, std::move(confirm), std::move(cancel));
}

void UIManager::ShowRewardPanel(const std::vector<Data::RewardItem>& items, bool saveToData) {
  RewardPanel* panel = Spawn(_rewardPanel, PANEL_REWARD);
  if (!panel) return;
  panel->gameObject().SetActive(true);
  panel->Show(items, saveToData);
}

void UIManager::ShowLevelUpPanel(const Data::UserEXPData& level, const std::vector<Data::RewardItem>& paid) {
  if (LevelUpPanelBase* panel = Spawn(_levelUpPanel, PANEL_LEVEL_UP)) panel->Open(level, paid);
}

void UIManager::ShowDebugPopup() {
#ifdef NDEBUG
  engine::Log::Info("This is a not a debug build!");
#else
  PanelBase* panel = Spawn(_debugPanel, PANEL_DEBUG);
  if (!panel) return;
  panel->gameObject().SetActive(true);
  panel->Open();
#endif
}

// The loading panel and the tutorial hand are left out on purpose of this list: EndSceneChange
// still needs the loading panel's slot to hide it if popups are forgotten during a scene change.
void UIManager::ForgetPopups() {
  // Each popup's component may sit below the object made from its template, a child of this one.
  auto forget = [this](auto& slot) {
    if (auto* popup = slot.Get()) {
      // Climbs to the direct child of the manager: for manager > copy > body with the component on
      // body, it ends at copy, and destroying only body would leave the rest behind. A popup must
      // stay below the manager, since elsewhere the climb would run up to the root of its tree.
      engine::GameObject* made = &popup->gameObject();
      while (made->parent() && made->parent() != &gameObject()) made = made->parent();
      engine::Destroy(made);
    }
    slot.Reset();
  };
  forget(_rewardPanel);
  forget(_debugPanel);
  forget(_confirmPopup);
  forget(_confirmPopupImage);
  forget(_messagePopup);
  forget(_levelUpPanel);
}

void UIManager::GoLobby(Game::TabType targetTab) {
  // Tested before the tab is stored, so a refused request cannot change where the running change
  // will end.
  if (isLoadingScene) return;
  _targetType = targetTab;
  BeginSceneChange(std::string(LOBBY_SCENE));
}

void UIManager::GoGamePlay(Game::TabType targetTab) {
  if (isLoadingScene) return;
  _targetType = targetTab;
  BeginSceneChange(std::string(GAMEPLAY_SCENE));
}

void UIManager::LoadScene(std::string sceneName) {
  if (isLoadingScene) return;
  BeginSceneChange(std::move(sceneName));
}

void UIManager::BeginSceneChange(std::string sceneName) {
  // Set before the coroutine starts, so a second request in the same frame is already refused.
  isLoadingScene = true;
  SetIsTouch(false);
  StartCoroutine(LoadSceneCo(std::move(sceneName)));
}

// The name is taken by value because the coroutine outlives its caller; a reference could dangle
// after the first wait.
engine::Routine UIManager::LoadSceneCo(std::string sceneName) {
  if (PanelLoading* loading = Spawn(_loadingPanel, PANEL_LOADING)) {
    loading->gameObject().SetActive(true);
    loading->Show();
  }
  co_await engine::WaitForSeconds{SCENE_CHANGE_DELAY};

  std::shared_ptr<engine::AsyncOperation> load = engine::Engine::Current().scenes().LoadSceneAsync(sceneName);
  // Without a load operation the routine still runs on to EndSceneChange, so touch comes back and
  // the loading panel is hidden.
  if (load) {
    load->allowSceneActivation = false;
    while (!load->isDone()) {
      // Worked out anew each frame: at 0.89 the scene is still held back, at 0.9 it may activate,
      // and the loop goes on until the load reports done.
      load->allowSceneActivation = load->progress() >= 0.9f;
      co_await engine::NextFrame{};
    }
  }
  co_await engine::WaitForSeconds{SCENE_SHOWN_DELAY};

  // Looked up after the load, since the lobby may have arrived with the new scene.
  ILobbyScreens* lobby = ILobbyScreens::Current();
  // While the tutorial runs the lobby stays on its home tab, where the tutorial
  // picks up (the result panel's HEROES would open a tab whose hand never comes).
  const ITutorialHook* tutorial = ITutorialHook::Current();
  // During the tutorial the tab is dropped, not postponed. With no tutorial hook the tab opens as
  // if the tutorial were finished.
  if (_targetType != Game::TabType::NONE && lobby && tutorial && !tutorial->IsAllTutorialCompleted()) {
    engine::Log::Info("{0} - not opened while the tutorial runs", TabTypeName(_targetType));
    _targetType = Game::TabType::NONE;
  } else if (_targetType != Game::TabType::NONE && lobby) {
    lobby->ShowTab(_targetType);
    _targetType = Game::TabType::NONE;
  } else {
    // Reached with no tab or no lobby. The tab is kept: after GoGamePlay(HEROES) into a scene
    // without a lobby, HEROES waits for the next change that ends in one, unless GoLobby or
    // GoGamePlay replaces it.
    engine::Log::Info("{0} - LobbyUIManager is null = {1}", TabTypeName(_targetType), lobby == nullptr);
  }
  EndSceneChange();
}

void UIManager::EndSceneChange() {
  // Reads the slot directly, as Spawn would build a loading panel just to hide it.
  if (PanelLoading* loading = _loadingPanel.Get()) loading->Hide();
  isLoadingScene = false;
  SetIsTouch(true);
}

void UIManager::SetIsTouch(bool on) {
  if (engine::GameObject* lock = touchLock_.Get()) lock->SetActive(!on);
}

// The lock object's active state is the only record of the touch setting. Before Awake has made
// the lock, touch counts as on.
bool UIManager::IsTouch() const {
  const engine::GameObject* lock = touchLock_.Get();
  return !lock || !lock->activeSelf();
}

engine::Camera* UIManager::GetUICamera() {
  // Looks for the main camera again whenever the reference is empty; the result can still be null.
  if (!uiCamera) uiCamera = engine::Camera::Main();
  return uiCamera.Get();
}

}  // namespace Tavrin::UI
