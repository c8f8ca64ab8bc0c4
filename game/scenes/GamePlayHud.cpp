/*
 * Builds the battle's on-screen display as one canvas and returns pointers to the parts that other
 * code drives. Helper functions each create one widget under a parent, using places from the
 * layout, and hand back the component or fill it into the parts. The root is switched off first,
 * and the manager component is added last, once the panels it points to exist. Banners and the
 * boss bar start hidden, and the root is still off when it is returned, so the caller has to
 * activate it.
 */
#include "game/scenes/GamePlayHud.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/GameplayManager.h"
#include "game/battle/endscreens/EndScreens.h"
#include "game/battle/hud/BossHPBar.h"
#include "game/battle/hud/BossWarningUI.h"
#include "game/battle/hud/GamePlayPanel.h"
#include "game/battle/hud/GamePlayUIManager.h"
#include "game/battle/skills/SkillButtonBar.h"
#include "game/battle/wall/DamageWarningImage.h"
#include "game/battle/wall/WallHPBar.h"
#include "game/scenes/HudWidgets.h"
#include "game/ui/helpers/Terms.h"

namespace Tavrin::Scenes {
namespace {

using engine::Color;
constexpr Color kWhite = Color::White();
constexpr Color kCounterTop{70, 52, 96, 230}, kCounterBottom{44, 32, 64, 230};

/// A pill with an icon on its left and a number beside it.
engine::ui::Label& Counter(engine::GameObject& parent, const char* name, const HudPlace& place, const char* sprite,
                           engine::ui::RectTransform*& icon) {
  engine::ui::RectTransform& pill = hud::Place(parent, name, place);
  hud::Panel(pill, kCounterTop, kCounterBottom, {255, 255, 255, 200}, place.size.y * 0.5f, 4);
  // The icon is a little taller than its pill. For a pill 60 high it is 63 square, and with its
  // centre 18.9 in from the left edge it sticks out by 12.6.
  const float side = place.size.y * 1.05f;
  icon = &hud::Place(pill.gameObject(), "Icon", {{0, 0.5f}, {-side * 0.2f, 0}, {side, side}});
  // The pivot moves to the centre, so the position is set again below to match it.
  icon->pivot = {0.5f, 0.5f};
  icon->anchoredPosition = {side * 0.3f, 0};
  hud::Picture(*icon, sprite);
  engine::ui::RectTransform& text =
      hud::Place(pill.gameObject(), "Amount", {{1, 0.5f}, {-18, 0}, {place.size.x - side - 10, place.size.y}});
  // The text box takes the width the icon leaves: a pill 240 by 60 gives 240 - 63 - 10 = 167. The
  // number is aligned right, so it grows towards the icon.
  engine::ui::Label& label = hud::Text(text, "0", place.size.y * 0.5f, kWhite);
  label.horizontalAlign = engine::ui::HorizontalAlign::Right;
  return label;
}

/// A ribbon banner with a big title, hidden until shown.
engine::ui::Label& Banner(engine::GameObject& parent, const char* name, const HudPlace& place, Color top, Color bottom,
                          float textSize, engine::ui::RectTransform*& banner) {
  // The caller gets the banner's transform through the out parameter, because the returned label
  // sits on a child and hiding that would leave the ribbon in view.
  banner = &hud::Place(parent, name, place);
  hud::Panel(*banner, top, bottom, kWhite, place.size.y * 0.45f, 8);
  engine::ui::Label& label = hud::Text(hud::Fill(banner->gameObject(), "Text", 14), "", textSize, kWhite);
  banner->gameObject().SetActive(false);
  return label;
}

// Layers discs of shrinking size inside the clock: the fill is inset by 9, the hub by 24 and the
// icon by 34. Only the band between fill and hub shows as progress.
void BuildWaveClock(engine::GameObject& root, const GamePlayLayout& layout, HudParts& parts) {
  engine::ui::RectTransform& clock = hud::Place(root, "WaveClock", layout.waveClock);
  auto* face = clock.gameObject().AddComponent<engine::ui::Image>();
  face->sprite = "dot";
  face->color = {44, 32, 64, 230};
  face->raycastTarget = false;
  engine::ui::RectTransform& fillRect = hud::Fill(clock.gameObject(), "Fill", 9);
  auto* fill = fillRect.gameObject().AddComponent<engine::ui::Image>();
  fill->sprite = "dot";
  fill->color = {255, 196, 60, 255};
  fill->type = engine::ui::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Radial360;
  fill->fillOrigin = 2;
  // Starts empty; whoever holds `parts.clockFill` moves it.
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  // The fill shows as a ring round the wave's sword.
  auto* hub = hud::Fill(clock.gameObject(), "Hub", 24).gameObject().AddComponent<engine::ui::Image>();
  hub->sprite = "dot";
  hub->color = {60, 44, 86, 255};
  hub->raycastTarget = false;
  hud::Picture(hud::Fill(clock.gameObject(), "Icon", 34), "wave_swords");
  // The fill and the caption go into the parts because no component here drives them.
  parts.clockFill = fill;
  engine::ui::RectTransform& caption = hud::Place(root, "WaveCaption", layout.waveCaption);
  parts.waveCaption = &hud::Text(caption, "", layout.waveCaption.size.y * 0.7f, kWhite);
}

void BuildWallBar(engine::GameObject& root, const GamePlayLayout& layout, HudParts& parts) {
  engine::ui::RectTransform& rect = hud::Place(root, "WallHPBar", layout.wallBar);
  // Bar hands the fill image back through this pointer, since the wall's bar component needs it as
  // well as the slider. The boss bar leaves the argument out.
  engine::ui::Image* fill = nullptr;
  engine::ui::Slider& slider = hud::Bar(rect, {110, 210, 80, 255}, &fill);
  auto* bar = rect.gameObject().AddComponent<GamePlay::WallHPBar>();
  bar->slider = &slider;
  bar->_imgFill = fill;
  // A child of the bar, so it moves along with it. The pivot at its centre places the middle of
  // the badge 24 to the left of the bar's left edge.
  engine::ui::RectTransform& icon = hud::Place(rect.gameObject(), "Icon", {{0, 0.5f}, {-24, 0}, {86, 86}});
  icon.pivot = {0.5f, 0.5f};
  hud::Picture(icon, "wall_icon");  // a square brick badge: the long wall shape would shrink to a sliver here
  bar->txtHP = &hud::Text(hud::Fill(rect.gameObject(), "Text", 4), "", layout.wallBar.size.y * 0.62f, kWhite);
  parts.wallBar = bar;
}

GamePlay::BossHPBar* BuildBossBar(engine::GameObject& root, const GamePlayLayout& layout) {
  engine::ui::RectTransform& rect = hud::Place(root, "BossHPBar", layout.bossBar);
  engine::ui::Slider& slider = hud::Bar(rect, {230, 60, 70, 255});
  // The caption is set once here and no pointer to it is kept, unlike the wall's number.
  hud::Text(hud::Fill(rect.gameObject(), "Text", 4), UI::Term("BOSS"), layout.bossBar.size.y * 0.6f, kWhite);
  auto* bar = rect.gameObject().AddComponent<GamePlay::BossHPBar>();
  bar->_slider = &slider;
  // Hidden only after the component is attached and wired, ready for the manager that receives the
  // pointer.
  rect.gameObject().SetActive(false);
  return bar;
}

GamePlay::BossWarningUI* BuildBossWarning(engine::GameObject& root, const GamePlayLayout& layout) {
  engine::ui::RectTransform* banner = nullptr;
  engine::ui::Label& text = Banner(root, "BossWarning", layout.bossWarning, {255, 92, 80, 245}, {190, 30, 50, 245},
                                   layout.bossWarning.size.y * 0.45f, banner);
  // Banner leaves its label empty, so the warning's fixed text is filled in here; the wave and
  // chapter banners get theirs through the panel.
  text.text = UI::Term("BOSS_INCOMING");
  // Added before the warning component, so the group is already on the object when that component
  // arrives.
  banner->gameObject().AddComponent<engine::ui::CanvasGroup>();
  return banner->gameObject().AddComponent<GamePlay::BossWarningUI>();
}

// Makes the panel that covers the screen and fills its fields as the widgets are created. The
// clock and the pause button go into `parts` instead.
GamePlay::GamePlayPanel* BuildPlayPanel(engine::GameObject& root, const GamePlayLayout& layout, HudParts& parts) {
  engine::ui::RectTransform& panelRect = hud::Fill(root, "PlayPanel");
  engine::GameObject& panelObject = panelRect.gameObject();
  auto* panel = panelObject.AddComponent<GamePlay::GamePlayPanel>();

  // A soft shade behind the top bar keeps its text readable over any chapter.
  engine::ui::RectTransform& shade = hud::Place(panelObject, "TopShade", {{0.5f, 1}, {0, 0}, {1200, 250}});
  // Fades from an alpha of 150 at the top to 0 at the bottom. The outline and the shadow are
  // cleared too, because either would draw a visible edge round the shade.
  engine::ui::Image& shadeImage = hud::Panel(shade, {20, 10, 40, 150}, {20, 10, 40, 0}, Color::Clear(), 0, 0);
  shadeImage.shape.shadow = Color::Clear();

  engine::ui::RectTransform* coinIcon = nullptr;
  engine::ui::RectTransform* gemIcon = nullptr;
  // Counter sets the icon pointer during the call, so it may be read only afterwards. The panel
  // keeps both the number and the icon's transform.
  panel->_txtCoin = &Counter(panelObject, "Coin", layout.coin, "coin", coinIcon);
  panel->_coinSprite = coinIcon;
  panel->_txtGem = &Counter(panelObject, "Gem", layout.gem, "gem", gemIcon);
  panel->_gemSprite = gemIcon;

  BuildWaveClock(panelObject, layout, parts);
  engine::ui::RectTransform* title = nullptr;
  panel->txtChapter = &Banner(panelObject, "ChapterTitle", layout.title, {142, 104, 255, 245}, {86, 58, 200, 245},
                              layout.title.size.y * 0.45f, title);
  panel->chapterTitle = title;
  engine::ui::RectTransform* wave = nullptr;
  panel->_txtWaveNotice = &Banner(panelObject, "WaveNotice", layout.waveBanner, {255, 186, 70, 245},
                                  {240, 120, 40, 245}, layout.waveBanner.size.y * 0.45f, wave);
  panel->_trsWaveNotice = wave;

  parts.pauseButton = &hud::Button(panelObject, "Pause", layout.pause, "II", {255, 196, 80, 255}, {240, 130, 40, 255});
  // The listener captures nothing and asks for the manager at each press. With no battle manager
  // the press does nothing.
  parts.pauseButton->onClick.AddListener([] {
    if (GamePlay::GameplayManager* manager = GamePlay::GameplayManager::Current()) manager->Pause();
  });
  return panel;
}

}  // namespace

HudParts BuildHud(const GamePlayLayout& layout) {
  HudParts parts;
  engine::GameObject* root = engine::CreateGameObject("HUD");
  // Switched off before anything is added, so no part runs while its pointers are still unset.
  root->SetActive(false);
  root->AddComponent<engine::ui::RectTransform>();
  root->AddComponent<engine::ui::Canvas>()->sortingOrder = 10;
  parts.canvasRoot = root;

  engine::ui::RectTransform& flash = hud::Fill(*root, "DamageWarning");
  auto* flashImage = flash.gameObject().AddComponent<engine::ui::Image>();
  // An alpha of 0 keeps the red flash invisible at first. It covers the whole screen, so raycasts
  // are turned off to let taps through to what lies under it.
  flashImage->color = {255, 30, 30, 0};
  flashImage->raycastTarget = false;
  parts.damageWarning = flash.gameObject().AddComponent<GamePlay::DamageWarningImage>();
  parts.damageWarning->_img = flashImage;

  GamePlay::CreateSkillButtonBar(*root);
  // Also fills the clock, caption and pause button of `parts` along the way.
  GamePlay::GamePlayPanel* panel = BuildPlayPanel(*root, layout, parts);
  BuildWallBar(*root, layout, parts);
  GamePlay::BossHPBar* bossBar = BuildBossBar(*root, layout);
  GamePlay::BossWarningUI* bossWarning = BuildBossWarning(*root, layout);
  const GamePlay::EndScreens screens = GamePlay::CreateEndScreens(*root);

  // The manager gets plain pointers to panels under the same root, so they share its lifetime.
  auto* ui = root->AddComponent<GamePlay::GamePlayUIManager>();
  ui->playPanel = panel;
  ui->bossHPBar = bossBar;
  ui->bossWarning = bossWarning;
  ui->pausePanel = screens.pausePanel;
  ui->resultPanel = screens.resultPanel;
  ui->gameOverPanel = screens.gameOverPanel;
  parts.uiManager = ui;
  return parts;
}

}  // namespace Tavrin::Scenes
