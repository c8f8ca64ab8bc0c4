/*
 * Opens four shared popups through the UI manager while game time stands still, twice each, and
 * checks that they open fully and are not made a second time. A table row holds the call that
 * shows a popup, the way to its instance and the test for being open. The steps are the same for
 * all: show, keep the pointer, run real time, show again and compare.
 */
#include <functional>

#include "engine/core/Time.h"
#include "game/ui/screens/ConfirmPopupWithImage.h"
#include "game/ui/screens/RewardPanel.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace screentest;

namespace {

// Looks at direct children only, and each match adds 1. A second copy made from the same template
// would give 2.
int ChildrenNamed(const engine::GameObject& parent, std::string_view name) {
  int count = 0;
  for (const engine::GameObject* child : parent.children()) count += child->name == name;
  return count;
}

float ContentScale(const UI::PopupBase& popup) { return popup._content->transform().localScale.x; }

}  // namespace

// With the game paused every shared popup still opens all the way (its
// animations run on real time), and asking again reuses the one instance.
TEST(SharedPopups, AreMadeOnceAndAnimateWhileTheGameIsPaused) {
  // The functions are handed the manager instead of capturing it, because each row runs in a new
  // world with its own manager.
  struct Case {
    const char* templateName;
    std::function<void(UI::UIManager&)> show;
    std::function<engine::Component*(UI::UIManager&)> instance;
    std::function<bool(UI::UIManager&)> fullyOpen;
  };
  const std::vector<Data::RewardItem> rewards{Data::RewardItem::Init("", Data::RewardType::COIN, 10)};
  // What counts as open differs: the toast has reached its resting height of 325, the confirm and
  // reward popups are back at scale 1, and the image popup is active in the hierarchy.
  const Case cases[] = {
      {"Popup_Message", [](UI::UIManager& ui) { ui.ShowLocalizationMessage(UI::MessageType::DEFAULT, "Hello"); },
       [](UI::UIManager& ui) { return ui._messagePopup.Get(); },
       [](UI::UIManager& ui) { return ui._messagePopup->_defaultMessage->anchoredPosition.y == 325; }},
      {"Popup_Confirm", [](UI::UIManager& ui) { ui.ShowConfirmPopup("Sure?", "OK", "Cancel", {}, {}); },
       [](UI::UIManager& ui) { return ui._confirmPopup.Get(); },
       [](UI::UIManager& ui) { return ContentScale(*ui._confirmPopup) == 1; }},
      {"Popup_ConfirmWithImage",
       [](UI::UIManager& ui) { ui.ShowConfirmImagePopup("New chapter!", "Chapter2", "OK", "", {}, {}); },
       [](UI::UIManager& ui) { return ui._confirmPopupImage.Get(); },
       [](UI::UIManager& ui) { return ui._confirmPopupImage->gameObject().activeInHierarchy(); }},
      {"Panel_Reward", [&rewards](UI::UIManager& ui) { ui.ShowRewardPanel(rewards, false); },
       [](UI::UIManager& ui) { return ui._rewardPanel.Get(); },
       [](UI::UIManager& ui) { return ui._rewardPanel->transform().localScale.x == 1; }},
  };
  for (const Case& c : cases) {
    ScreenWorld w;
    // From here on just real time moves, so an animation on game time would never reach its end.
    engine::Time::SetTimeScale(0);
    c.show(*w.ui);
    engine::Component* first = c.instance(*w.ui);
    // Has to stop the test on null, as fullyOpen goes through the same pointer.
    ASSERT_NE(first, nullptr) << c.templateName;
    w.app.RunSeconds(0.3);
    EXPECT_TRUE(c.fullyOpen(*w.ui)) << c.templateName;

    c.show(*w.ui);
    w.app.RunSeconds(0.3);
    // The pointer shows that the manager still uses the first instance, and the child count shows
    // that no spare copy was left beside it.
    EXPECT_EQ(c.instance(*w.ui), first) << c.templateName;
    EXPECT_EQ(ChildrenNamed(w.ui->gameObject(), c.templateName), 1) << c.templateName;
    EXPECT_TRUE(c.fullyOpen(*w.ui)) << c.templateName;
  }
}
