/*
 * Checks the lucky wheel from the tap to the prize: the angle rules, the two ways to pay for a
 * spin, the odds and the refusal without a ticket. The fixture opens the lobby and the wheel's
 * panel and gives the wheel a seeded generator, so the spins repeat from run to run. A test starts
 * a spin, runs app time past its end and then reads the prize from the angle the wheel stopped at.
 * A ticket is taken when the wheel stops, not when it starts, so the order of running time and
 * checking tickets matters.
 */
#include <array>
#include <cmath>
#include <memory>

#include "engine/util/Random.h"
#include "game/lobby/wheel/FortuneWheelManager.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/services/ads/RewardedAds.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/RewardPanel.h"
#include "tests/game/lobby/LobbyFixture.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace lobbytest;
using Tavrin::UI::Lobby::FortuneWheelManager;

namespace {

/// An advert that is always ready and is watched to the end as soon as it shows.
class WatchedAds : public Tavrin::Services::IRewardedAds {
 public:
  bool IsInitialized() const override { return true; }
  void Initialize() override {}
  void LoadRewardedAd() override {}
  bool IsRewardedAdReady() const override { return true; }
  // Reports completion before it returns, so a spin paid with an advert does not have to wait for
  // one to play.
  void ShowRewardedAd() override { rewardedAdCompleted.Invoke({"test", "rewardedVideo"}); }
};

class WheelTest : public LobbyTest {
 protected:
  WheelTest() {
    Tavrin::Services::Analytics::SetCurrent(std::make_unique<screentest::RecordedAnalytics>(events));
    OpenLobby();
    Home()._panelLuckySpin->Open();
    app.RunFrames(10);
    // The wheel is handed a pointer to the fixture's own generator. This comes after the panel is
    // open and before the first spin, so each draw a test makes comes from the fixed seed.
    wheel().random = &random;
  }
  ~WheelTest() override { Tavrin::Services::Analytics::SetCurrent(nullptr); }

  FortuneWheelManager& wheel() { return *Home()._panelLuckySpin->gameObject().GetComponent<FortuneWheelManager>(); }
  float WheelAngle() { return wheel().Circle->transform().localRotation; }
  int Tickets() { return Data()->GetSpinTicket(); }
  void SetTickets(int count) {
    Data()->userBasicData.spinTicket = count;
    // The count is written straight into the data, so the wheel's label learns of it only through
    // this broadcast.
    engine::Messenger::Get().Broadcast(GameEvents::UPDATE_SPIN_TICKET);
  }
  bool ButtonsOn() {
    return wheel()._btnSpinAds->interactable && wheel()._btnSpinTicket->interactable && wheel()._btnClose->interactable;
  }
  /// The prize the summary panel shows, if it is open.
  std::optional<Tavrin::Data::RewardItem> ShownPrize() {
    Tavrin::UI::RewardPanel* panel = Tavrin::UI::UIManager::Instance()->_rewardPanel.Get();
    if (!panel || !panel->gameObject().activeSelf()) return std::nullopt;
    return panel->_rewardCells[0]->_item;
  }
  const Tavrin::Data::RewardItem& PrizeUnderPointer() {
    // Meaningful once the wheel has stopped, when _startAngle holds the stop angle folded into one
    // turn.
    return wheel().rewards[static_cast<std::size_t>(FortuneWheelManager::RewardIndexForAngle(wheel()._startAngle))];
  }
  /// Tickets the last prize gave (one sector holds a ticket).
  int TicketsWon() {
    // Lets a test state the ticket count for whichever prize was drawn: the count before, less the
    // one paid, plus these.
    return PrizeUnderPointer().type == Tavrin::Data::RewardType::SPIN_TICKET ? PrizeUnderPointer().value : 0;
  }

  // Tests rely on what this seed draws. With another seed the first prize could be a ticket and
  // the first spin test would stop at its assertion.
  engine::Random random{7};
  std::vector<std::string> events;
};

}  // namespace

TEST(WheelRules, TheStopAngleNamesThePrizeUnderThePointer) {
  // Sector angle -> the prize it stops on, five turns on.
  const std::array<std::pair<float, int>, 8> sectors{
      {{45, 7}, {90, 6}, {135, 5}, {180, 4}, {225, 3}, {270, 2}, {315, 1}, {360, 0}}};
  for (const auto& [angle, prize] : sectors) {
    // The wheel turns towards negative angles. For sector 45 the end is -(45 + 1800) = -1845,
    // which folds to -45 and names prize 7.
    const float stop = std::fmod(-(angle + FortuneWheelManager::FULL_TURNS_DEGREES), 360.0f);
    EXPECT_EQ(FortuneWheelManager::RewardIndexForAngle(stop), prize) << angle;
  }
  EXPECT_FLOAT_EQ(FortuneWheelManager::SpinBlend(0), 0);
  EXPECT_FLOAT_EQ(FortuneWheelManager::SpinBlend(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(FortuneWheelManager::SpinBlend(1), 1);
  EXPECT_LT(FortuneWheelManager::SpinBlend(0.1f), 0.01f) << "a slow start";
}

TEST_F(WheelTest, OneTicketSpinsAndIsTakenWhenTheWheelStops) {
  SetTickets(1);
  EXPECT_EQ(wheel()._txtCurTicket->text, "1/1");
  TapOn(*wheel()._btnSpinTicket, 1);
  ASSERT_TRUE(wheel()._isStarted);
  // Two seconds fall within the turn. Together with the 2.2 seconds further down they make 4.2, by
  // which time the wheel has stopped.
  app.RunSeconds(2);
  EXPECT_EQ(Tickets(), 1) << "still turning";
  EXPECT_FALSE(ButtonsOn());
  EXPECT_LT(WheelAngle(), 0);
  // Angles fall during a spin, so a wheel still on its way lies above its final angle.
  EXPECT_GT(WheelAngle(), wheel()._finalAngle);

  app.RunSeconds(2.2);
  EXPECT_FALSE(wheel()._isStarted);
  // A ticket prize would refill the count, and the checks for 0 tickets below would no longer
  // hold.
  ASSERT_EQ(TicketsWon(), 0) << "the seed's first prize is no ticket";
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(wheel()._txtCurTicket->text, "0/1");
  EXPECT_TRUE(ButtonsOn());
  ASSERT_TRUE(ShownPrize());
  EXPECT_EQ(*ShownPrize(), PrizeUnderPointer());
  // Read back from the store, so a change made only in memory would not pass.
  const auto stored = engine::SaveStore::Shared().GetRecord<Tavrin::Data::UserBasicData>("UserBasicData");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->spinTicket, 0) << "the ticket is stored with the prize";
  ASSERT_EQ(events.size() >= 2, true);
  // A spin paid with a ticket is logged as spin_with=gem. The advert test relies on the same text
  // being absent.
  EXPECT_EQ(events.front().rfind("lucky_spin_start|spin_with=gem|time=", 0), 0u) << events.front();
  std::string name = PrizeUnderPointer().name;
  // The event carries the prize name in lower case. The cast is needed because std::tolower is
  // undefined for negative char values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Searched for instead of expected at a fixed place, so other events may stand around it. The
  // fields between the two checked parts are left open.
  EXPECT_NE(std::find_if(events.begin(), events.end(),
                         [&](const std::string& e) {
                           return e.rfind("lucky_spin_completed|spin_with=gem|", 0) == 0 &&
                                  e.ends_with("|reward=" + name);
                         }),
            events.end());
}

TEST_F(WheelTest, ASecondSpinStartsWhereTheFirstStoppedAndEndsFiveTurnsOnASector) {
  SetTickets(2);
  TapOn(*wheel()._btnSpinTicket, 1);
  app.RunSeconds(4.2);
  // Counted after the first spin, because its prize may itself have been a ticket.
  const int afterFirst = Tickets();
  const float firstStop = wheel()._startAngle;
  // Folding leaves 0 for sector 360 and -315 for sector 315, which are the two ends of the range.
  EXPECT_GE(firstStop, -315);
  EXPECT_LE(firstStop, 0);
  Tavrin::UI::UIManager::Instance()->_rewardPanel->gameObject().SetActive(false);

  wheel().OnBtnTurnTicketClicked();
  app.RunFrames(1);
  // The blend starts slowly, so after one frame the wheel has hardly moved from its old stop.
  EXPECT_NEAR(WheelAngle(), firstStop, 0.5f) << "turns on from where it stopped";
  // Undoes the five turns: a final angle of -1845 gives sector 45. The target does not depend on
  // the first stop, or the result would miss the sector list. Comparing floats exactly works
  // because multiples of 45 are exact.
  const float sector = -wheel()._finalAngle - FortuneWheelManager::FULL_TURNS_DEGREES;
  EXPECT_NE(std::find(wheel()._sectorsAngles.begin(), wheel()._sectorsAngles.end(), sector),
            wheel()._sectorsAngles.end())
      << sector;
  app.RunSeconds(4.2);
  EXPECT_FLOAT_EQ(WheelAngle(), wheel()._finalAngle);
  // The next spin starts from this folded angle, which keeps the angle from growing from spin to
  // spin.
  EXPECT_FLOAT_EQ(wheel()._startAngle, std::fmod(wheel()._finalAngle, 360.0f));
  EXPECT_EQ(Tickets(), afterFirst - 1 + TicketsWon());
}

TEST_F(WheelTest, EveryPrizeIsEquallyLikely) {
  std::array<int, 8> hits{};
  for (int spin = 0; spin < 8000; ++spin) {
    // Only the draw matters here. No frames run, so the wheel does not turn, and the final angle
    // is folded as it would be at a stop.
    wheel().TurnWheel();
    ++hits[static_cast<std::size_t>(FortuneWheelManager::RewardIndexForAngle(std::fmod(wheel()._finalAngle, 360.0f)))];
  }
  for (std::size_t prize = 0; prize < hits.size(); ++prize) {
    // 8000 spins over 8 prizes make 1000 each. The limits allow 120 either way, about four
    // standard deviations, and the fixed seed keeps the result the same.
    EXPECT_GE(hits[prize], 880) << prize;
    EXPECT_LE(hits[prize], 1120) << prize;
  }
}

TEST_F(WheelTest, AnAdvertSpinTakesNoTicket) {
  // The advert service is replaced before the tap, because the button's spin depends on an advert
  // being ready.
  Tavrin::Services::MobileServicesManager::Instance()->SetAds(std::make_unique<WatchedAds>());
  SetTickets(1);
  TapOn(*wheel()._btnSpinAds, 1);
  ASSERT_TRUE(wheel()._isStarted);
  app.RunSeconds(4.2);
  // The one ticket is still there, and only a ticket prize can raise the count.
  EXPECT_EQ(Tickets(), 1 + TicketsWon());
  EXPECT_TRUE(ShownPrize());
  EXPECT_EQ(events.end(), std::find_if(events.begin(), events.end(), [](const std::string& e) {
              return e.find("spin_with=gem") != std::string::npos;
            }));
}

TEST_F(WheelTest, WithoutATicketTheWheelStaysAndSaysWhy) {
  SetTickets(0);
  TapOn(*wheel()._btnSpinTicket, 5);
  EXPECT_FALSE(wheel()._isStarted);
  const Tavrin::UI::MessagePopup* toasts = Tavrin::UI::UIManager::Instance()->_messagePopup.Get();
  ASSERT_NE(toasts, nullptr);
  EXPECT_EQ(toasts->_txtErrorMessage->text, "Not enough spin tickets!");
}
