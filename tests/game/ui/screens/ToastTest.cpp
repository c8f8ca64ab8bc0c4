/*
 * Checks the life of toast banners: two types side by side, a restart of the same type, and types
 * that do not exist. The banners share one host object, which is hidden as soon as one of them
 * finishes. Timing is central: a banner takes 0.2 s to come in, rests for 0.5 s and takes 0.2 s to
 * leave, and the waits are chosen around these 0.9 s.
 */
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "tests/game/ui/ScreenWorld.h"

using namespace screentest;
using UI::MessageType;

namespace {

// Any type other than the two error ones yields the default banner, so an invalid value is not
// noticed here.
engine::ui::RectTransform& Banner(const UI::MessagePopup& host, MessageType type) {
  return *(type == MessageType::ERROR       ? host._errorMessage
           : type == MessageType::ERROR_TOP ? host._errorMessageTop
                                            : host._defaultMessage);
}

}  // namespace

TEST(Toasts, TwoTypesShowTogetherUntilTheFirstToFinishHidesTheHost) {
  ScreenWorld w;
  w.ui->ShowLocalizationMessage(MessageType::ERROR, "WARNING_NO_INTERNET");
  w.ui->ShowLocalizationMessage(MessageType::DEFAULT, "Saved!");
  // After 0.4 s the error banner is at rest, between 0.2 and 0.7 s, so its place can be compared.
  w.app.RunSeconds(0.4);

  EXPECT_EQ(w.ToastText(MessageType::ERROR), engine::Localization::Shared().Get("WARNING_NO_INTERNET"));
  EXPECT_EQ(w.ToastText(MessageType::DEFAULT), "Saved!");  // a missing term shows itself
  const engine::Rect error = Banner(*w.Toasts(), MessageType::ERROR).CanvasRect();
  const engine::Rect neutral = Banner(*w.Toasts(), MessageType::DEFAULT).CanvasRect();
  EXPECT_EQ(engine::Rect::Intersect(error, neutral).width, 0) << "the two banners overlap";

  // The error banner leaves first (0.2 + 0.5 + 0.2 s) and takes the neutral one with it mid-flight.
  const double start = engine::Time::RealTime() - 0.4;
  ASSERT_TRUE(w.app.RunUntil([&] { return !w.Toasts()->gameObject().activeSelf(); }, 120));
  // The start was set back by the 0.4 s already run, so the whole life of the banner is measured;
  // the tolerance covers a few frames.
  EXPECT_NEAR(engine::Time::RealTime() - start, 0.9, 0.07);
  // The neutral banner had not yet reached its off-screen height when the host was hidden, and its
  // text is cleared all the same.
  EXPECT_LT(Banner(*w.Toasts(), MessageType::DEFAULT).anchoredPosition.y, UI::MessagePopup::OFFSCREEN_Y);
  EXPECT_EQ(w.ToastText(MessageType::DEFAULT), "");
}

TEST(Toasts, TheSameTypeAgainRestartsItsBannerFromTheStart) {
  ScreenWorld w;
  w.ui->ShowLocalizationMessage(MessageType::ERROR_TOP, "first");
  w.app.RunSeconds(0.3);
  w.ui->ShowLocalizationMessage(MessageType::ERROR_TOP, "second");
  UI::MessagePopup& host = *w.Toasts();
  // No frame has run since the second call, so the call itself must have put the banner back.
  EXPECT_EQ(Banner(host, MessageType::ERROR_TOP).anchoredPosition.y, host._startYPos);

  w.app.RunSeconds(0.8);  // the first banner would have left 0.6 s after the second call
  EXPECT_EQ(w.ToastText(MessageType::ERROR_TOP), "second");
  // 0.8 + 0.3 = 1.1 s after the second call is past the 0.9 s of a full run, so the host is hidden
  // by now.
  w.app.RunSeconds(0.3);
  EXPECT_FALSE(host.gameObject().activeSelf());
}

TEST(Toasts, ATypeOutsideTheListShowsNothing) {
  ScreenWorld w;
  w.ui->ShowLocalizationMessage(static_cast<MessageType>(7), "WARNING_NO_INTERNET");
  EXPECT_TRUE(w.log.Contains("out of range (type)"));
  // The manager turns the type down before it makes the host, so there is still none.
  EXPECT_EQ(w.Toasts(), nullptr);

  // A valid toast creates the host, which is needed to call Show directly. There a bad type
  // throws, whereas the manager logs it.
  w.ui->ShowLocalizationMessage(MessageType::DEFAULT, "shown");
  EXPECT_THROW(w.Toasts()->Show(static_cast<MessageType>(3), "x"), std::out_of_range);
}
