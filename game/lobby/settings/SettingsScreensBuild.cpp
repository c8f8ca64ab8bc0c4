// The settings screen and the name dialog, in the lobby's cartoon look.
#include "engine/localization/Localization.h"
#include "engine/ui/Slider.h"
#include "game/lobby/settings/PanelSettings.h"
#include "game/lobby/settings/PopupEnterName.h"
#include "game/lobby/settings/SettingsScreens.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/look/InputBoxLook.h"

namespace Tavrin::UI::Lobby {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr float ROW_WIDTH = 860;
constexpr float ROW_HEIGHT = 124;
constexpr Look::Palette TRACK{{70, 62, 110, 255}, {46, 40, 78, 255}};

// Captions are looked up once, while the screen is built, so a change of language reaches them
// when the lobby is built again.
std::string Term(std::string_view key) { return engine::Localization::Shared().Get(key); }

// Puts a sprite in a square of `size`, keeping its proportions. It takes no presses, so an icon on
// a button does not block the button.
engine::ui::Image* Icon(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, float size,
                        const char* sprite) {
  RectTransform* rt = Look::Node(parent, name, anchor, position, {size, size});
  auto* image = rt->gameObject().AddComponent<engine::ui::Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

/// A sky-blue strip of the list with an icon and a caption on its left.
GameObject& Row(GameObject& board, const char* name, float y, const char* sprite, std::string_view caption,
                float captionWidth = 330) {
  RectTransform* row = Look::Node(board, name, {0.5f, 1}, {0, y}, {ROW_WIDTH, ROW_HEIGHT});
  Look::Panel(row->gameObject(), Look::SKY, 34, 5, false)->raycastTarget = false;
  Icon(row->gameObject(), "Icon", {0, 0.5f}, {70, 0}, 86, sprite);
  // Half the width is added to the centre so that the caption's left edge stays at 130, clear of
  // the icon, whatever the width: 330 gives a centre of 295, 240 gives 250.
  RectTransform* text = Look::Node(row->gameObject(), "Caption", {0, 0.5f}, {130 + captionWidth * 0.5f, 0},
                                   {captionWidth, ROW_HEIGHT - 24});
  engine::ui::Label* label = Look::Text(text->gameObject(), "Text", caption, 42, Look::INK, false);
  label->horizontalAlign = engine::ui::HorizontalAlign::Left;
  label->wrap = false;  // a long translation shrinks to fit its one line
  return row->gameObject();
}

/// A volume row: two icons (muted, playing) in one place, the caption, and a 0..100 slider with its value.
SliderBar* VolumeRow(GameObject& board, const char* name, float y, const char* mutedIcon, const char* icon,
                     std::string_view caption, std::array<engine::Ref<engine::ui::Image>, 2>& icons) {
  // The narrower caption leaves room for the slider. It ends at 130 + 240 = 370, and the slider
  // starts at 860 - 290 - 170 = 400; the default 330 would run to 460, under the slider.
  GameObject& row = Row(board, name, y, icon, caption, 240);
  // Row names its icon "Icon", and this lookup depends on that name.
  engine::ui::Image* playing = row.FindChild("Icon")->GetComponent<engine::ui::Image>();
  engine::ui::Image* muted = Icon(row, "IconMuted", {0, 0.5f}, {70, 0}, 86, mutedIcon);
  // The order matters: index 0 is the muted icon and 1 the playing one, matching VolumeIconIndex.
  // Both lie in the same spot, so one of them has to be hidden when the volume is shown.
  icons = {muted, playing};

  RectTransform* track = Look::Node(row, "Slider", {1, 0.5f}, {-290, 0}, {340, 34});
  // The track takes the presses for the whole slider; the fill and the handle leave theirs to it.
  Look::Panel(track->gameObject(), TRACK, 17, 4, false)->raycastTarget = true;
  RectTransform* fillArea = Look::Fill(track->gameObject(), "FillArea");
  fillArea->sizeDelta = {-8, -8};
  RectTransform* fill = Look::Fill(fillArea->gameObject(), "Fill");
  Look::Panel(fill->gameObject(), Look::ORANGE, 13, 0, false)->raycastTarget = false;
  RectTransform* handleArea = Look::Fill(track->gameObject(), "HandleArea");
  RectTransform* handle = Look::Node(handleArea->gameObject(), "Handle", {0, 0.5f}, {}, {64, 64});
  Look::Panel(handle->gameObject(), Look::CREAM, 32, 5)->raycastTarget = false;
  auto* slider = track->gameObject().AddComponent<engine::ui::Slider>();
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->minValue = 0;
  // The slider works in whole steps of 0 to 100 while the stored volumes run from 0 to 1, so
  // values must be converted by SLIDER_SCALE in both directions.
  slider->maxValue = PanelSettings::SLIDER_SCALE;
  slider->wholeNumbers = true;

  RectTransform* value = Look::Node(row, "Value", {1, 0.5f}, {-52, 0}, {76, 60});
  auto* bar = track->gameObject().AddComponent<SliderBar>();
  bar->slider = slider;
  bar->textValue = Look::Text(value->gameObject(), "Text", "0", 36, Color::White(), true);
  return bar;
}

/// An on/off switch: a grey track that turns green, a sliding knob, and the ON and OFF captions.
Switch* OnOffSwitch(GameObject& row, const char* name) {
  RectTransform* root = Look::Node(row, name, {1, 0.5f}, {-130, 0}, {200, 90});
  root->gameObject().AddComponent<engine::ui::Image>()->color = Color::Clear();  // takes the press
  RectTransform* background = Look::Fill(root->gameObject(), "Background");
  Look::Panel(background->gameObject(), Look::GREY, 45, 5, false)->raycastTarget = false;
  // The green layer covers the grey one completely. Switch receives it as imageBgOn, apart from
  // the grey, so the two states can be shown by changing this layer alone.
  RectTransform* backgroundOn = Look::Fill(background->gameObject(), "On");
  engine::ui::Image* on = Look::Panel(backgroundOn->gameObject(), Look::GREEN, 45, 5, false);
  on->raycastTarget = false;

  RectTransform* captions = Look::Fill(root->gameObject(), "Captions");
  RectTransform* offText = Look::Node(captions->gameObject(), "Off", {0.5f, 0.5f}, {-40, 0}, {100, 60});
  engine::ui::Label* off = Look::Text(offText->gameObject(), "Text", Term("OFF"), 32, Color::White(), true);
  RectTransform* onText = Look::Node(captions->gameObject(), "On", {0.5f, 0.5f}, {40, 0}, {100, 60});
  engine::ui::Label* onCaption = Look::Text(onText->gameObject(), "Text", Term("ON"), 32, Color::White(), true);

  // Starts on the left, the off side; the record's real state is applied by
  // PanelSettings::UpdateSwitches.
  RectTransform* handle = Look::Node(root->gameObject(), "Handle", {0.5f, 0.5f}, {-Switch::HANDLE_X, 0}, {78, 78});
  Look::Panel(handle->gameObject(), Look::CREAM, 39, 5)->raycastTarget = false;
  RectTransform* handleOn = Look::Fill(handle->gameObject(), "On");
  // Leaves a knob of 78 - 22 = 56, whose corner radius of 28 makes it a full circle, like 39 for
  // the handle of 78.
  handleOn->sizeDelta = {-22, -22};
  engine::ui::Image* knob = Look::Panel(handleOn->gameObject(), Look::GREEN, 28, 0, false);
  knob->raycastTarget = false;

  auto* control = root->gameObject().AddComponent<Switch>();
  control->handle = handle;
  control->imageBgOn = on;
  control->imageHandleOn = knob;
  control->textSwitchOff = off;
  control->textSwitchOn = onCaption;
  return control;
}

}  // namespace

// Builds the screen and hands its parts to PanelSettings, which fills in the values. Rows of one
// group are 140 apart, leaving 16 between strips 124 high, and a new group starts 160 below the
// last row, as from -310 to -470.
PanelSettings* BuildPanelSettings(GameObject& canvas) {
  RectTransform* root = Look::Fill(canvas, "PanelSettings");
  // Switched off before the components are added, so that they wake with their fields already set.
  root->gameObject().SetActive(false);
  Look::Dim(root->gameObject());
  RectTransform* board = Look::Node(root->gameObject(), "Board", {0.5f, 0.5f}, {0, -20}, {960, 1500});
  Look::Panel(board->gameObject(), Look::CREAM, 60, 9);
  GameObject& b = board->gameObject();
  Look::Ribbon(b, {0, 40}, 700, Term("SETTINGS"), Look::BLUE);
  auto* panel = root->gameObject().AddComponent<PanelSettings>();
  panel->_btnClose = Look::Button(b, "Close", {1, 1}, {-20, 20}, {110, 110}, "X", Look::RED);

  panel->sliderBarSoundFx = VolumeRow(b, "Sound", -170, "ui_sound_off", "ui_sound", Term("SOUND"), panel->imageSoundFx);
  panel->sliderBarMusic = VolumeRow(b, "Music", -310, "ui_music_off", "ui_music", Term("MUSIC"), panel->imageMusic);
  panel->switchPush = OnOffSwitch(Row(b, "Push", -470, "ui_bell", Term("PUSH_NOTIFICATION"), 480), "Switch");
  panel->switchVibration = OnOffSwitch(Row(b, "Vibration", -610, "ui_vibration", Term("VIBRATION"), 480), "Switch");
  panel->switchFPS = OnOffSwitch(Row(b, "FrameRate", -750, "ui_battery", Term("HIGH_FRAME_RATE"), 480), "Switch");

  GameObject& language = Row(b, "Language", -910, "ui_globe", Term("LANGUAGE"), 300);
  panel->_btnLanguage = Look::Button(language, "Choose", {1, 0.5f}, {-200, 0}, {360, 104}, "", Look::ORANGE);
  // The button's own title serves as the language label, so writing _txtLanguage changes the
  // button's caption.
  panel->_txtLanguage = panel->_btnLanguage->txtTitle;

  panel->_btnLogin = Look::Button(b, "Account", {0.5f, 1}, {0, -1080}, {ROW_WIDTH, 150}, "", Look::BLUE);
  GameObject& account = panel->_btnLogin->gameObject();
  panel->_imgGamePlay = Icon(account, "GamePlay", {0, 0.5f}, {80, 0}, 96, "ui_account");
  // Both platform icons share one place and one sprite; they are kept as two fields so that they
  // can be shown separately.
  panel->_imgGameCenter = Icon(account, "GameCenter", {0, 0.5f}, {80, 0}, 96, "ui_account");
  engine::ui::Label* login = panel->_btnLogin->txtTitle.Get();
  // Takes 130 off each side of the title, which keeps it clear of the icon, whose right edge is at
  // 80 + 48 = 128.
  login->rectTransform().sizeDelta = {-260, -16};
  login->fontSize = 46;
  panel->_txtLogin = login;

  // Two buttons 424 wide, centred 218 to either side, leave a gap of 12 and together span 860, the
  // width of the rows above.
  panel->_btnPrivacy =
      Look::Button(b, "Privacy", {0.5f, 1}, {-218, -1260}, {424, 120}, Term("PRIVACY_POLICY"), Look::PURPLE);
  panel->_btnTerm = Look::Button(b, "Terms", {0.5f, 1}, {218, -1260}, {424, 120}, Term("TERMS_OF_USE"), Look::PURPLE);
  Look::SameTextSize({panel->_btnPrivacy.Get(), panel->_btnTerm.Get()});

  RectTransform* version = Look::Node(b, "Version", {0.5f, 0}, {0, 80}, {700, 60});
  panel->_txtVersion = Look::Text(version->gameObject(), "Text", "", 34, {128, 120, 160, 255}, false);
  return panel;
}

PopupEnterName* BuildPopupEnterName(GameObject& canvas) {
  RectTransform* root = Look::Fill(canvas, "PopupEnterName");
  // Must stay off until the fields are set: PopupEnterName::Awake attaches its listeners to the
  // field and buttons it finds then, and skips those still empty.
  root->gameObject().SetActive(false);
  auto* popup = root->gameObject().AddComponent<PopupEnterName>();
  popup->_dim = Look::Dim(root->gameObject());
  RectTransform* content = Look::Node(root->gameObject(), "Content", {0.5f, 0.5f}, {0, 200}, {900, 640});
  Look::Panel(content->gameObject(), Look::CREAM, 56, 9);
  popup->_content = &content->gameObject();
  // The content grows from 0.6 of its size; OutBack overshoots a little before it settles, and
  // InBack draws back before it leaves.
  popup->_contentStartScale = {0.6f, 0.6f, 1};
  popup->_contentInEasing = engine::Ease::OutBack;
  popup->_contentOutEasing = engine::Ease::InBack;
  GameObject& c = content->gameObject();
  Look::Ribbon(c, {0, 40}, 620, Term("CHANGE_NAME"), Look::BLUE);
  popup->btnClose = Look::Button(c, "Close", {1, 1}, {-20, 20}, {110, 110}, "X", Look::RED);

  RectTransform* rule = Look::Node(c, "Rule", {0.5f, 1}, {0, -170}, {760, 60});
  // The rule is a plain translated text, not built from MIN_LENGTH and MAX_LENGTH, so a change to
  // those limits needs the translations changed too.
  Look::Text(rule->gameObject(), "Text", Term("NAME_RULE"), 38, {108, 100, 140, 255}, false);
  popup->fieldName = Look::InputBox(c, "FieldName", {0.5f, 1}, {0, -300}, {760, 130}, Term("NAME_PLACEHOLDER"));
  popup->btnOK = Look::Button(c, "OK", {0.5f, 0}, {0, 110}, {380, 136}, Term("OK"), Look::GREEN);
  return popup;
}

// Meant to be called once for a card, since another call would add a second button and pencil. The
// listener holds `popup` by reference, so the popup must live as long as the card's button.
void OpenNameFromCard(GameObject& card, PopupEnterName& popup) {
  // A button needs an image to receive presses, so a card without one gets an invisible one; an
  // existing image keeps its colour.
  if (!card.GetComponent<engine::ui::Image>()) card.AddComponent<engine::ui::Image>()->color = Color::Clear();
  auto* button = card.AddComponent<ButtonBase>();
  button->onClick.AddListener([&popup] { popup.Open(); });
  Icon(card, "EditName", {1, 1}, {-34, -34}, 58, "ui_pencil");
}

}  // namespace Tavrin::UI::Lobby
