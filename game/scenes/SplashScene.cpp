/*
 * Sets up the start scene in a fixed order: the managers first, then the splash canvas, then the
 * network clock. The canvas is put together while inactive; each builder adds one part to it, and
 * most hand back the object or component that SplashManager stores. Parts that belong to a later
 * moment, such as the character, the loading box, the download bar and the start prompt, begin
 * switched off. The order of the build calls is also the drawing order, so moving a call can
 * change what covers what.
 */
#include "game/scenes/SplashScene.h"

#include <fmt/format.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioController.h"
#include "game/data/DataManager.h"
#include "game/data/tables/TablesRepository.h"
#include "game/debug/LanguageSwitcher.h"
#include "game/services/ads/MobileServicesManager.h"
#include "game/services/nettime/TimeManager.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "game/services/signin/GameServicesManager.h"
#include "game/services/startup/DownloadProgressBar.h"
#include "game/services/startup/SplashManager.h"
#include "game/ui/helpers/Terms.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/screens/Loading.h"

namespace Tavrin {

namespace Look = UI::Look;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr Look::Palette GOLD_TEXT{{255, 236, 120, 255}, {255, 170, 40, 255}};

/// Each manager on its own object, in the order the start sequence needs them woken and started.
void CreateManagers() {
  const Data::GameTables& tables = Data::TablesRepository::Shared().tables();
  auto* data = engine::CreateGameObject("DataManager")->AddComponent<GamePlay::DataManager>();
  // These are addresses inside the shared tables, not copies, so the repository has to outlive the
  // DataManager.
  data->charBaseData = &tables.heroes;
  data->shopBaseData = &tables.shop;
  data->equipmentBaseData = &tables.equipment;
  data->expBaseData = &tables.playerLevels;

  // The object's name differs from its component: a search by name finds the RemoteConfigManager
  // under AnalyticsManager.
  GameObject* remote = engine::CreateGameObject("AnalyticsManager");
  remote->AddComponent<Services::RemoteConfigManager>();
  // Keeps the object alive when the splash gives way to the next scene.
  engine::DontDestroyOnLoad(remote);
  engine::CreateGameObject("AudioController")->AddComponent<Audio::AudioController>();
  engine::CreateGameObject("MobileServicesManager")->AddComponent<Services::MobileServicesManager>();
  engine::CreateGameObject("GameServicesManager")->AddComponent<Services::GameServicesManager>();
#ifndef NDEBUG
  // V and N switch the language on a developer's machine; the player's own choice stays at start.
  GameObject* switcher = engine::CreateGameObject("LanguageSwitcher");
  switcher->AddComponent<Debug::LanguageSwitcher>()->startLanguage.clear();
  engine::DontDestroyOnLoad(switcher);
#endif
}

/// The splash character: pops in, then breathes.
std::shared_ptr<const engine::SkeletonData> SplashCharacter() {
  // The lambda runs on the first call only, and later calls share the same data. It is handed out
  // as pointer to const, so no user can alter the animations for another.
  static const auto data = [] {
    auto d = std::make_shared<engine::SkeletonData>("SplashHero");
    // The animations are described here by name, length and kind of motion instead of being loaded
    // from a file. They move the picture that BuildCharacter passes to SetPuppet.
    d->AddAnimation("Appear", 1.2f, engine::PuppetMotion::Cast);
    d->AddAnimation("Idle_12", 1.8f, engine::PuppetMotion::Idle);
    d->AddSkin("default", "Hero01");
    return d;
  }();
  return data;
}

// For decoration only: the picture keeps its proportions inside the given box and lets taps
// through to whatever lies behind it.
engine::ui::Image* Picture(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                           std::string sprite) {
  RectTransform* rt = Look::Node(parent, std::move(name), anchor, position, size);
  auto* image = rt->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = std::move(sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

/// Sky, hills and the castle wall the game is about.
GameObject& BuildBackground(GameObject& canvas) {
  RectTransform* background = Look::Fill(canvas, "Background");
  auto* land = background->gameObject().AddComponent<engine::ui::Image>();
  land->sprite = "Sprites/ChapterDefault";
  land->raycastTarget = false;
  // A child of the background and not of the canvas, so it moves and hides together with the land
  // behind it.
  RectTransform* wall = Look::Node(background->gameObject(), "Wall", {0.5f, 0}, {0, 420}, {1180, 200});
  auto* wallImage = wall->gameObject().AddComponent<engine::ui::Image>();
  wallImage->sprite = "wall";
  wallImage->raycastTarget = false;
  return background->gameObject();
}

engine::ui::CanvasGroup* BuildLogo(GameObject& canvas) {
  RectTransform* logo = Look::Node(canvas, "Title", {0.5f, 1}, {0, -430}, {900, 420});
  // The group sits on the root of the logo, so one alpha value fades the plate, the name, the
  // ribbon and both pictures together.
  auto* group = logo->gameObject().AddComponent<engine::ui::CanvasGroup>();
  RectTransform* plate = Look::Node(logo->gameObject(), "Plate", {0.5f, 0.5f}, {0, 40}, {860, 250});
  Look::Panel(plate->gameObject(), Look::BLUE, 70, 10)->raycastTarget = false;
  Look::Shine(plate->gameObject(), 60, 0.45f);
  engine::ui::Label* name = Look::Text(plate->gameObject(), "Name", "TAVRIN", 170, GOLD_TEXT.top, true);
  name->outlineWidth = 8;
  name->shadowOffset = {0, -10};
  Look::Ribbon(logo->gameObject(), {0, -340}, 640, UI::Term("GAME_SUBTITLE"), Look::RED);
  Picture(logo->gameObject(), "Bow", {0, 1}, {45, -50}, {140, 140}, "bow");
  Picture(logo->gameObject(), "Shield", {1, 1}, {-45, -50}, {130, 130}, "tab_formation");
  return group;
}

engine::SkeletonAnimation* BuildCharacter(GameObject& canvas) {
  // Two more of the squad keep watch on the wall beside the hero.
  Picture(canvas, "Guard", {0.5f, 0}, {-330, 660}, {300, 300}, "Hero02");
  // The guards are centred 330 to each side and are 300 wide, so their inner edges at 180 reach
  // behind the hero's picture, which extends to 235. They are added before the hero so that he
  // stands in front. As children of the canvas they stay visible while his own object is still
  // off.
  Picture(canvas, "Guard", {0.5f, 0}, {330, 660}, {300, 300}, "Hero04");
  RectTransform* stand = Look::Node(canvas, "Character", {0.5f, 0}, {0, 790}, {560, 560});
  // Comes before the picture so that it is drawn under the feet. Only the picture becomes the
  // puppet, so the shadow is not part of what the animation is given.
  RectTransform* shadow = Look::Node(stand->gameObject(), "Shadow", {0.5f, 0}, {0, 30}, {380, 70});
  Look::Panel(shadow->gameObject(), {{20, 16, 40, 90}, {20, 16, 40, 40}}, 35, 0, false)->raycastTarget = false;
  engine::ui::Image* picture = Picture(stand->gameObject(), "Picture", {0.5f, 0.5f}, {0, -20}, {470, 470}, "Hero01");
  auto* skeleton = stand->gameObject().AddComponent<engine::SkeletonAnimation>();
  skeleton->SetSkeletonData(SplashCharacter());
  skeleton->SetPuppet(&picture->gameObject());
  stand->gameObject().SetActive(false);  // shown when it appears
  return skeleton;
}

GameObject& BuildBottomEffect(GameObject& canvas) {
  RectTransform* effect = Look::Node(canvas, "BottomEffect", {0.5f, 0}, {0, 160}, {1080, 320});
  // The first colour is the top one, with alpha 0, and the second the bottom one, with alpha 150.
  // The glow therefore fades out upwards and shows no hard upper edge.
  Look::Panel(effect->gameObject(), {{255, 236, 150, 0}, {255, 200, 80, 150}}, 0, 0, false)->raycastTarget = false;
  for (int i = 0; i < 5; ++i) {
    // Five sparkles stand at -400, -200, 0, 200 and 400. Odd ones sit at -70 and even ones at
    // -115, which gives a zigzag instead of a straight line.
    const float x = -400.0f + 200.0f * static_cast<float>(i);
    Picture(effect->gameObject(), fmt::format("Sparkle{0}", i), {0.5f, 0.5f}, {x, (i % 2) ? -70.0f : -115.0f}, {70, 70},
            "exp");
  }
  effect->gameObject().SetActive(false);
  return effect->gameObject();
}

GameObject& BuildLoading(GameObject& canvas) {
  // Occupies the same spot as the start prompt, 200 above the bottom edge, so the two should not
  // be visible at the same time.
  RectTransform* loading = Look::Node(canvas, "Loading", {0.5f, 0}, {0, 200}, {500, 130});
  Look::Panel(loading->gameObject(), {{46, 40, 78, 190}, {46, 40, 78, 150}}, 50, 0, false)->raycastTarget = false;
  RectTransform* caption = Look::Node(loading->gameObject(), "Caption", {0.5f, 1}, {0, -38}, {460, 60});
  Look::Text(caption->gameObject(), "Text", UI::Term("LOADING"), 40, Color::White(), true);
  auto* dots = loading->gameObject().AddComponent<UI::LoadingAnimation>();
  for (int i = 0; i < 5; ++i) {
    RectTransform* dot =
        Look::Node(loading->gameObject(), fmt::format("Dot{0}", i), {0.5f, 0}, {-120.0f + 60.0f * i, 36}, {36, 36});
    // A radius of 18 is half the dot's size of 36, which makes the panel a circle.
    Look::Panel(dot->gameObject(), Look::ORANGE, 18, 4, false)->raycastTarget = false;
    // Stored from left to right, at -120 to 120 in steps of 60, so the order in the list matches
    // the order on screen.
    dots->loadingDot.emplace_back(&dot->gameObject());
  }
  loading->gameObject().SetActive(false);
  return loading->gameObject();
}

/// In the open sky between the logo and the squad, where nothing else is drawn while the splash waits.
void BuildDownloadBar(GameObject& canvas) {
  RectTransform* panel = Look::Node(canvas, "DownloadBar", {0.5f, 1}, {0, -790}, {880, 200});
  Look::Panel(panel->gameObject(), {{46, 40, 78, 200}, {46, 40, 78, 160}}, 50, 0, false)->raycastTarget = false;
  RectTransform* caption = Look::Node(panel->gameObject(), "Caption", {0.5f, 1}, {0, -45}, {820, 60});
  Look::Text(caption->gameObject(), "Text", UI::Term("DOWNLOADING_LEVELS"), 44, Color::White(), true);

  RectTransform* track = Look::Node(panel->gameObject(), "Track", {0.5f, 0}, {0, 60}, {800, 64});
  Look::Panel(track->gameObject(), {{90, 30, 80, 220}, {60, 20, 60, 220}}, 32, 6, false)->raycastTarget = false;
  RectTransform* fillRect = Look::Fill(track->gameObject(), "Fill");
  // Leaves a rim of 8 around the fill: the track of 800 by 64 holds a bar of 784 by 48. The radius
  // of 24 below is half that height and keeps the ends round.
  fillRect->sizeDelta = {-16, -16};
  engine::ui::Image* fill = Look::Panel(fillRect->gameObject(), Look::ORANGE, 24, 0, false);
  // With the Filled type the bar grows by fillAmount, from 0 for empty to 1 for full, while its
  // rectangle and round corners keep their size.
  fill->type = engine::ui::ImageType::Filled;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  // Added after the fill so that the text stays readable on top of it.
  RectTransform* bytes = Look::Fill(track->gameObject(), "Bytes");
  engine::ui::Label* text = Look::Text(bytes->gameObject(), "Text", "", 34, Color::White(), true);

  // Placed on the canvas and not on the panel it controls. The panel starts inactive, and a
  // component on it would be inactive too and could not switch it on.
  auto* bar = canvas.AddComponent<Services::DownloadProgressBar>();
  bar->_bar = &panel->gameObject();
  bar->_imgFill = fill;
  bar->_txtBytes = text;
  panel->gameObject().SetActive(false);
}

engine::ui::CanvasGroup* BuildStartPrompt(GameObject& canvas) {
  RectTransform* prompt = Look::Node(canvas, "ButtonStart", {0.5f, 0}, {0, 200}, {700, 150});
  // Lets the whole prompt fade through one alpha value. Its blocksRaycasts setting also covers the
  // children, so the green panel needs no setting of its own.
  auto* group = prompt->gameObject().AddComponent<engine::ui::CanvasGroup>();
  group->blocksRaycasts = false;  // the full-screen target below takes the tap
  Look::Panel(prompt->gameObject(), Look::GREEN, 75, 9);
  Look::Shine(prompt->gameObject(), 60, 0.45f);
  Look::Text(prompt->gameObject(), "Text", UI::Term("TAP_TO_START"), 70, Color::White(), true);
  prompt->gameObject().SetActive(false);
  return group;
}

engine::ui::Button* BuildFullScreenTarget(GameObject& canvas) {
  RectTransform* target = Look::Fill(canvas, "FullScreenButton");
  // A button needs a graphic to be hit. The clear image provides one over the full screen without
  // hiding anything.
  target->gameObject().AddComponent<engine::ui::Image>()->color = Color::Clear();
  auto* button = target->gameObject().AddComponent<engine::ui::Button>();
  target->gameObject().SetActive(false);
  return button;
}

}  // namespace

void BuildSplashScene(engine::Scene&) {
  CreateManagers();

  // Everything is wired while the screen is inactive, so the splash wakes with its parts set.
  GameObject* canvas = engine::CreateGameObject("SplashCanvas");
  canvas->SetActive(false);
  Look::SortedCanvas(*canvas, 0);
  auto* splash = canvas->AddComponent<Services::SplashManager>();
  splash->background = &BuildBackground(*canvas);
  splash->skeGraphic = BuildCharacter(*canvas);
  splash->title = BuildLogo(*canvas);
  splash->bottomEffect = &BuildBottomEffect(*canvas);
  splash->loading = &BuildLoading(*canvas);
  BuildDownloadBar(*canvas);
  // Built before the prompt and therefore beneath it, so a tap on the prompt has to pass through
  // to reach this button.
  splash->btnFullScreen = BuildFullScreenTarget(*canvas);
  splash->buttonStart = BuildStartPrompt(*canvas);
  // Must stay after the last assignment to splash; a part wired later would still be unset when
  // SplashManager wakes.
  canvas->SetActive(true);

  GameObject* clock = engine::CreateGameObject("TimeManager");
  clock->AddComponent<Services::TimeManager>();
  engine::DontDestroyOnLoad(clock);  // a slow answer still reaches the log after the splash
}

}  // namespace Tavrin
