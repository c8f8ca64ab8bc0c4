/*
 * Runs a spin from the button press to the prize. Either button leads to TurnWheel, which draws
 * the stop angle at once; Update then only plays the turn towards it, and when the time is up
 * GiveAwardByAngle turns the angle into an index in rewards. _usingGem is set before the spin
 * starts and read at its end, where it decides whether a ticket is taken.
 */
#include "game/lobby/wheel/FortuneWheelManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/common/GameEvents.h"
#include "game/data/DataManager.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/UIManager.h"

namespace Tavrin::UI::Lobby {

using GamePlay::DataManager;
using Services::LuckySpinEventType;

// The speed is zero at both ends, so the wheel starts and stops softly. Halfway, SpinBlend(0.5) is
// 0.125 * (0.5 * -12 + 10) = 0.5.
float FortuneWheelManager::SpinBlend(float x) { return x * x * x * (x * (6 * x - 15) + 10); }

// The prizes are laid out clockwise and the wheel turns clockwise too, so the index runs against
// the angle: a stop at -45 brings sector 7 to the top. An angle not listed, 0 included, gives
// prize 0.
int FortuneWheelManager::RewardIndexForAngle(float stopAngle) {
  switch (static_cast<int>(stopAngle)) {
    case -315: return 1;
    case -270: return 2;
    case -225: return 3;
    case -180: return 4;
    case -135: return 5;
    case -90: return 6;
    case -45: return 7;
    default: return 0;
  }
}

void FortuneWheelManager::Awake() { UpdateSpinTicket({}); }

void FortuneWheelManager::OnEnable() {
  engine::Messenger::Get().AddListener(GameEvents::UPDATE_SPIN_TICKET, this, &FortuneWheelManager::UpdateSpinTicket);
  // Messages are heard only while enabled, so this catches up on changes missed in between.
  UpdateSpinTicket({});
}

void FortuneWheelManager::OnDisable() {
  engine::Messenger::Get().RemoveListener(GameEvents::UPDATE_SPIN_TICKET, this, &FortuneWheelManager::UpdateSpinTicket);
}

void FortuneWheelManager::UpdateSpinTicket(const engine::Message&) {
  const DataManager* data = DataManager::Current();
  if (engine::ui::Label* counter = _txtCurTicket.Get())
    counter->text = fmt::format("{0}/1", data ? data->GetSpinTicket() : 0);
}

void FortuneWheelManager::OnBtnTurnTicketClicked() {
  const DataManager* data = DataManager::Current();
  if (!data || data->GetSpinTicket() <= 0) {
    if (UIManager* ui = UIManager::Instance())
      ui->ShowLocalizationMessage(MessageType::ERROR, "WARNING_TICKET_NOT_ENOUGH");
    return;
  }
  _usingGem = true;
  Services::AnalyticsManager::LogLuckySpin(LuckySpinEventType::LUCKY_SPIN_START, true, "");
  TurnWheel();
}

void FortuneWheelManager::OnBtnTurnAdsClicked() {
  // The advert may finish after this screen is gone; the reference then gives null and no spin
  // starts.
  engine::Ref<FortuneWheelManager> self(this);
  Services::MobileServicesManager::Instance()->ShowRewardAds(std::string(ADVERT_PLACEMENT),
                                                             [self] {
                                                               if (FortuneWheelManager* wheel = self.Get())
                                                                 wheel->OnRewardedAdCompleted();
                                                             },
                                                             {});
}

void FortuneWheelManager::OnRewardedAdCompleted() {
  _usingGem = false;
  Services::AnalyticsManager::LogLuckySpin(LuckySpinEventType::LUCKY_SPIN_START, false, "");
  TurnWheel();
  engine::Log::Info("Rewarded ad has completed. The user should be rewarded now.");
}

void FortuneWheelManager::TurnWheel() {
  _currentLerpRotationTime = 0;
  _sectorsAngles = {45, 90, 135, 180, 225, 270, 315, 360};
  const int sector = random->Range(0, static_cast<int>(_sectorsAngles.size()));
  // Negative angles turn clockwise: a draw of 45 gives -(45 + 1800) = -1845. The target is
  // absolute, so where the last spin stopped changes the distance travelled but not the prize.
  _finalAngle = -(_sectorsAngles[static_cast<std::size_t>(sector)] + FULL_TURNS_DEGREES);
  _isStarted = true;
  if (engine::AudioSource* sound = _audioSource.Get()) sound->Play();
  // The ticket is still unspent at this point, so this is what keeps a second press from starting
  // another spin on it.
  SetButtonsInteractable(false);
}

void FortuneWheelManager::Update() {
  if (!_isStarted) return;
  _currentLerpRotationTime += engine::Time::DeltaTime();
  if (_currentLerpRotationTime > SPIN_SECONDS) {
    _currentLerpRotationTime = SPIN_SECONDS;
    _isStarted = false;
    // fmod keeps the sign, so -1845 becomes -45 and -2160 becomes 0. This must precede
    // GiveAwardByAngle, which reads _startAngle. The blend below is 1 on this last frame, so the
    // wheel still lands on _finalAngle.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    GiveAwardByAngle(_usingGem);
  }
  const float blend = SpinBlend(_currentLerpRotationTime / SPIN_SECONDS);
  SetWheelAngle(_startAngle + (_finalAngle - _startAngle) * blend);
}

void FortuneWheelManager::GiveAwardByAngle(bool byTicket) {
  if (engine::AudioSource* sound = _audioSource.Get()) sound->Stop();
  engine::Log::Info("GiveAwardByAngle: {0}", _startAngle);
  const auto index = static_cast<std::size_t>(RewardIndexForAngle(_startAngle));
  // The buttons come back before the prize check, so a missing prize does not leave the screen
  // locked; that path also returns before a ticket is taken.
  SetButtonsInteractable(true);
  if (index >= rewards.size()) {
    engine::Log::Error("Fortune wheel: no prize {0} ({1} prizes set); nothing given", index, rewards.size());
    return;
  }
  const Data::RewardItem& reward = rewards[index];
  {
    // The ticket and the prize are stored together.
    engine::SaveStore::Batch batch(engine::SaveStore::Shared());
    if (byTicket)
      if (DataManager* data = DataManager::Current()) data->AddSpinTicket(-1, {.saveNow = true});
    if (UIManager* ui = UIManager::Instance()) ui->ShowRewardPanel({reward}, true);
    if (!batch.Commit()) engine::Log::Error("Fortune wheel: the prize {0} could not be stored", reward.name);
  }
  std::string name = reward.name;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  Services::AnalyticsManager::LogLuckySpin(LuckySpinEventType::LUCKY_SPIN_COMPLETED, byTicket, name);
}

void FortuneWheelManager::SetButtonsInteractable(bool on) {
  for (const engine::Ref<ButtonBase>& button : {_btnSpinAds, _btnSpinTicket, _btnClose})
    if (ButtonBase* b = button.Get()) b->interactable = on;
}

void FortuneWheelManager::SetWheelAngle(float degrees) {
  if (engine::GameObject* wheel = Circle.Get()) wheel->transform().localRotation = degrees;
}

}  // namespace Tavrin::UI::Lobby
