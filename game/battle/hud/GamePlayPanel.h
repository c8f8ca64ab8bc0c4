#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/messages/Messenger.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tavrin::GamePlay {

/// The permanent battle overlay: the level title that opens the battle, the
/// wave banner, and the coin and gem counters that count up and punch.
class GamePlayPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> chapterTitle;  // the title banner
  engine::Ref<engine::ui::Label> txtChapter;
  engine::Ref<engine::ui::Label> _txtCoin;
  engine::Ref<engine::ui::RectTransform> _coinSprite;
  engine::Ref<engine::ui::Label> _txtGem;
  engine::Ref<engine::ui::RectTransform> _gemSprite;
  engine::Ref<engine::ui::Label> txtWave;
  engine::Ref<engine::ui::Label> txtTime;
  engine::Ref<engine::ui::RectTransform> _trsWaveNotice;  // the wave banner
  engine::Ref<engine::ui::Label> _txtWaveNotice;

  /// The title grows in (0.5 s), holds (1 s) and shrinks away (0.2 s), then `onDone`.
  void ShowChapter(const std::string& text, std::function<void()> onDone);
  void HideChapter(std::function<void()> onDone);
  /// The same sequence on the wave banner; a new badge restarts the banner.
  void ShowWaveBadge(const std::string& text, std::function<void()> onDone);
  void HideWaveNotice(std::function<void()> onDone);
  void SetChapterText(const std::string& text);
  void SetWaveText(const std::string& text);
  void SetTimerText(const std::string& text);
  /// With a previous amount (int data): count up to the current amount, then punch the icon.
  void UpdateGem(const engine::Message& message);
  void UpdateCoin(const engine::Message& message);
  engine::Vec3 GetCoinUIPosition() const;
  engine::Vec3 GetGemUIPosition() const;
  void OnTapScreen();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // A banner that grows in, holds and shrinks away.
  struct Banner {
    engine::Tween tween;
    void Show(engine::ui::RectTransform* banner, engine::ui::Label* label, const std::string& text,
              std::function<void()> onDone);
    void Hide(engine::ui::RectTransform* banner, std::function<void()> onDone);
  };
  struct CounterTweens {
    engine::Tween count, punch;
  };
  /// The coin counter (its icon punches on real time) or the gem counter (on game time).
  void UpdateCounter(bool coin, const engine::Message* message);
  void Punch(bool coin);
  static engine::Vec3 IconWorldPosition(const engine::ui::RectTransform* icon);

  CounterTweens coin_, gem_;
  Banner title_, wave_;
};

}  // namespace Tavrin::GamePlay
