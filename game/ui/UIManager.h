#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/common/MessageType.h"
#include "game/common/SingleInstance.h"
#include "game/common/TabType.h"
#include "game/data/RewardItem.h"

namespace Tavrin::Data {
struct UserEXPData;
}

namespace Tavrin::Tutorial {
class HandCursor;
}

namespace Tavrin::UI {

class CtrBase;
class ConfirmPopup;
class ConfirmPopupWithImage;
class LevelUpPanelBase;
class MessagePopup;
class PanelBase;
class PanelLoading;
class RewardPanel;

/// The screen layer every subsystem calls: toasts, confirmations, the reward
/// summary, the level-up and debug panels, and scene changes behind the
/// loading screen. It lives on a persistent object that carries the canvas of
/// the shared popups; each popup is made from its template the first time it
/// is needed and then reused (one of each, nothing queued).
class UIManager : public engine::Component, public Game::SingleInstance<UIManager, Game::Creation::ON_DEMAND> {
 public:
  static constexpr std::string_view POPUP_MESSAGE = "Prefabs/UI/Popup_Message";
  static constexpr std::string_view POPUP_CONFIRM = "Prefabs/UI/Popup_Confirm";
  static constexpr std::string_view POPUP_CONFIRM_WITH_IMAGE = "Prefabs/UI/Popup_ConfirmWithImage";
  static constexpr std::string_view PANEL_REWARD = "Prefabs/UI/Panel_Reward";
  static constexpr std::string_view PANEL_LEVEL_UP = "Prefabs/UI/Panel_LevelUp";
  static constexpr std::string_view PANEL_DEBUG = "Prefabs/UI/Panel_Debug";
  static constexpr std::string_view PANEL_LOADING = "Prefabs/UI/Panel_Loading";

  static constexpr int CANVAS_ORDER = 100;           // over the scenes' own canvases
  static constexpr int TOUCH_LOCK_ORDER = 30000;     // over everything, adverts included
  static constexpr double SCENE_CHANGE_DELAY = 1.5;  // game seconds of loading screen before the load
  static constexpr double SCENE_SHOWN_DELAY = 0.5;   // after the new scene is in

  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<CtrBase> CurrentCtr;
  bool isLoadingScene = false;
  engine::Ref<PanelLoading> _loadingPanel;
  engine::Ref<RewardPanel> _rewardPanel;
  engine::Ref<PanelBase> _debugPanel;
  engine::Ref<ConfirmPopup> _confirmPopup;
  engine::Ref<ConfirmPopupWithImage> _confirmPopupImage;
  engine::Ref<MessagePopup> _messagePopup;
  engine::Ref<LevelUpPanelBase> _levelUpPanel;
  engine::Ref<Tutorial::HandCursor> _handCursor;
  Game::TabType _targetType = Game::TabType::NONE;

  /// A toast with the translation of `localizationKey` (the key itself when it
  /// has none, so plain sentences work). A type outside the list is logged and shows nothing.
  void ShowLocalizationMessage(MessageType type, std::string_view localizationKey);
  /// `yesString` and `noString` are shown as given; an empty one hides its button.
  void ShowConfirmPopup(const std::string& content, const std::string& yesString, const std::string& noString,
                        std::function<void()> confirm, std::function<void()> cancel);
  /// The same with a picture (a sprite name) above the text.
  void ShowConfirmImagePopup(const std::string& content, const std::string& sprite, const std::string& yesString,
                             const std::string& noString, std::function<void()> confirm, std::function<void()> cancel);
  /// The same with an animated unit playing `anim`.
  void ShowConfirmGraphicPopup(const std::string& content, std::shared_ptr<const engine::SkeletonData> asset,
                               const std::string& anim, const std::string& yesString, const std::string& noString,
                               std::function<void()> confirm, std::function<void()> cancel);
  void ShowRewardPanel(const std::vector<Data::RewardItem>& items, bool saveToData);
  void ShowLevelUpPanel(const Data::UserEXPData& level, const std::vector<Data::RewardItem>& paid);
  /// The tutorial's pointing hand, made on first use; it points at `rect` once shown.
  Tutorial::HandCursor* SpawnTutorialHand(engine::ui::RectTransform& rect);
  /// Debug builds only; elsewhere a log line.
  void ShowDebugPopup();

  /// To the lobby, opening `targetTab` there (NONE for none). Ignored while a change runs.
  void GoLobby(Game::TabType targetTab);
  void GoGamePlay(Game::TabType targetTab);
  /// Any scene, keeping the remembered tab.
  void LoadScene(std::string sceneName);

  /// Destroys the shared popups made so far, so each is made again (in the current language) when next needed.
  void ForgetPopups();

  /// Turns all touch input of the interface on or off.
  void SetIsTouch(bool on);
  bool IsTouch() const;

  engine::Camera* GetUICamera();

  void Awake() override;

 private:
  template <class T>
  T* Spawn(engine::Ref<T>& slot, std::string_view path);
  void BeginSceneChange(std::string sceneName);
  engine::Routine LoadSceneCo(std::string sceneName);
  void EndSceneChange();

  engine::Ref<engine::GameObject> touchLock_;
};

/// The name of a tab value ("HEROES"), or its number when it is none of them.
std::string TabTypeName(Game::TabType tab);

}  // namespace Tavrin::UI
