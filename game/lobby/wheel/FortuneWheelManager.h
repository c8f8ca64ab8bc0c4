#pragma once
#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/messages/Messenger.h"
#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "game/data/RewardItem.h"
#include "game/data/tables/FortuneWheelData.h"
#include "game/ui/controls/ButtonBase.h"

namespace Tavrin::UI {
class PanelBase;
}

namespace Tavrin::UI::Lobby {

/// The fortune wheel: a spin paid with a ticket or given for a rewarded
/// advert turns the wheel for four seconds onto a random sector, whose prize
/// the reward panel shows and grants. The ticket is taken only when the wheel
/// stops; the buttons are off while it turns.
class FortuneWheelManager : public engine::Component {
 public:
  static constexpr float SPIN_SECONDS = 4;
  static constexpr float FULL_TURNS_DEGREES = 1800;  // five turns before the sector
  static constexpr std::string_view ADVERT_PLACEMENT = "luckyspin";

  engine::Ref<ButtonBase> _btnSpinAds, _btnSpinTicket, _btnClose;
  engine::Ref<engine::ui::Label> _txtCurTicket;
  engine::Ref<engine::GameObject> Circle;  // turns about z
  float _currentLerpRotationTime = 0;
  float _finalAngle = 0;
  bool _isStarted = false;
  std::array<float, Data::FortuneWheelData::SECTORS> _sectorsAngles{};
  float _startAngle = 0;
  std::vector<Data::RewardItem> rewards;  // one per sector, in reward-index order
  engine::Ref<engine::AudioSource> _audioSource;
  bool _usingGem = false;  // this spin was paid with a ticket
  engine::Random* random = &engine::Random::Shared();

  /// Builds the wheel's screen, hidden, under `parent` (the lobby canvas).
  static PanelBase* Create(engine::GameObject& parent, const Data::FortuneWheelData& data);

  /// The spin's ease: x^3 (x (6x - 15) + 10) for x from 0 to 1.
  static float SpinBlend(float x);
  /// The prize a stop angle (from -315 to 0) shows under the pointer.
  static int RewardIndexForAngle(float stopAngle);

  void TurnWheel();
  void GiveAwardByAngle(bool byTicket);
  void OnBtnTurnAdsClicked();
  void OnBtnTurnTicketClicked();
  void OnRewardedAdCompleted();
  void UpdateSpinTicket(const engine::Message& message);

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetButtonsInteractable(bool on);
  void SetWheelAngle(float degrees);
};

}  // namespace Tavrin::UI::Lobby
