// Draws each shared screen off-screen and writes it as a PNG, so the look can
// be checked by eye: into $TAVRIN_SHOTS_DIR when set, else a folder that is
// removed afterwards. Drawn from cached pictures, each matches its shapes drawn afresh.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/services/ads/DesktopRewardedAds.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/services/ads/NetworkReachability.h"
#include "game/ui/look/CartoonLook.h"
#include "tests/game/ui/ScreenWorld.h"
#include "tests/support/ReferenceLook.h"

using namespace screentest;
using Data::RewardItem;
using Data::RewardType;

namespace {

// A stand-in for the lobby behind the popups.
void AddBackdrop() {
  auto* canvas = engine::CreateGameObject("Backdrop")->AddComponent<engine::ui::Canvas>();
  auto* art = UI::Look::Fill(canvas->gameObject(), "Art")->gameObject().AddComponent<engine::ui::Image>();
  // The shape is filled with a vertical gradient that runs from fill to fillTo, so the popups are
  // drawn over varied colours and not over a flat one.
  art->type = engine::ui::ImageType::Sliced;
  art->shape.fill = {120, 210, 140, 255};
  art->shape.fillTo = {60, 140, 200, 255};
  art->shape.gradient = engine::GradientDirection::Vertical;
  auto* picture = UI::Look::Node(canvas->gameObject(), "Chapter", {0.5f, 0.5f}, {0, 200}, {900, 900})
                      ->gameObject()
                      .AddComponent<engine::ui::Image>();
  picture->sprite = "Chapter1";
  picture->preserveAspect = true;
}

}  // namespace

TEST(Screenshots, EverySharedScreenDraws) {
  // Declared ahead of the loop so that the folder lasts until all the pictures have been written
  // and measured.
  testsupport::TempFolder scratch;
  // getenv gives null when the variable is not set, and the scratch folder is used then.
  const char* wanted = std::getenv("TAVRIN_SHOTS_DIR");
  const std::filesystem::path folder = wanted ? std::filesystem::path(wanted) : scratch.path();
  // Does nothing if the folder is already there, so pictures can be written to the same place
  // again and again.
  std::filesystem::create_directories(folder);

  // Must outlive the table below, because the reward shot captures this list by reference.
  const std::vector<RewardItem> rewards{
      RewardItem::Init("", RewardType::COIN, 500), RewardItem::Init("", RewardType::GEM, 20),
      RewardItem::Init("", RewardType::GOLD_KEY, 1), RewardItem::Init("", RewardType::HERO, 3),
      RewardItem::Init("", RewardType::SPIN_TICKET, 2)};
  // One picture: show opens the screen in a world of its own, and the picture is taken after the
  // given time. The time has to suit the screen: a toast rises for 0.2 s and rests for 0.5 s, so
  // 0.35 s catches it standing still.
  struct Shot {
    const char* file;
    std::function<void(ScreenWorld&)> show;
    double seconds;  // how long it runs before the picture is taken
  };
  const Shot shots[] = {
      {"toast.png",
       [](ScreenWorld& w) { w.ui->ShowLocalizationMessage(UI::MessageType::ERROR, "WARNING_GEM_NOT_ENOUGH"); }, 0.35},
      {"toasts_two.png",
       [](ScreenWorld& w) {
         w.ui->ShowLocalizationMessage(UI::MessageType::ERROR, "WARNING_NO_INTERNET");
         // Uses another message type than the line above, so both banners are up at once. The text
         // is no term key and is shown as it stands.
         w.ui->ShowLocalizationMessage(UI::MessageType::DEFAULT, "Saved your squad!");
       },
       0.35},
      {"confirm_two.png",
       [](ScreenWorld& w) {
         // Both labels are filled, so both buttons appear, and the sprite tags put icons inside
         // the text.
         w.ui->ShowConfirmPopup("Not enough <sprite name=gem>. Go to the shop and get more <sprite name=gem>?", "Shop",
                                "Later", {}, {});
       },
       0.4},
      {"confirm_one.png",
       [](ScreenWorld& w) {
         // The empty second label leaves the cancel button out.
         w.ui->ShowConfirmPopup("You have to complete chapter 2 to buy this hero.", "OK", "", {}, {});
       },
       0.4},
      {"confirm_image.png",
       [](ScreenWorld& w) { w.ui->ShowConfirmImagePopup("New chapter unlocked!", "Chapter2", "OK", "", {}, {}); }, 0.4},
      {"reward.png", [&rewards](ScreenWorld& w) { w.ui->ShowRewardPanel(rewards, false); }, 1.0},
      {"loading.png",
       [](ScreenWorld& w) {
         // GoLobby loads a scene by this name, so one has to be registered first. An empty one
         // will do, as the picture is about the loading screen.
         engine::Engine::Current().scenes().RegisterScene("Lobby", [](engine::Scene&) {});
         w.ui->GoLobby(Game::TabType::NONE);
       },
       1.0},
      {"advert.png",
       [](ScreenWorld&) {
         // The settings belong to a shared object and not to this world, so they are put back to
         // their defaults before the advert is asked for.
         Services::NetworkReachability::Shared().settings = {};
         auto* ads = Services::MobileServicesManager::Instance();
         // The cast is unchecked and relies on the desktop adverts being the ones in use here.
         auto& desktop = static_cast<Services::DesktopRewardedAds&>(ads->Ads());
         // Set before the load is started, so that the advert does not have to be waited for when
         // it is shown.
         desktop.loadSeconds = 0;
         desktop.LoadRewardedAd();
         ads->ShowRewardAds("doublereward", {}, {});
       },
       1.6},
  };
  for (const Shot& shot : shots) {
    // A new world for each shot keeps popups and toasts of the previous one out of the picture.
    ScreenWorld w;
    AddBackdrop();
    w.app.RunFrames(1);
    shot.show(w);
    w.app.RunSeconds(shot.seconds);
    const std::filesystem::path file = folder / shot.file;
    // An assertion, because the two checks below need the picture: file_size throws if the file
    // does not exist.
    ASSERT_TRUE(w.app.SaveScreenshot(file.string())) << shot.file;
    // A blank picture compresses to very little, so the lower bound catches a screen that drew
    // next to nothing.
    EXPECT_GT(std::filesystem::file_size(file), 10'000u) << shot.file;
    EXPECT_TRUE(testsupport::LooksAsDrawnAfresh(w.app)) << shot.file;
  }
}
