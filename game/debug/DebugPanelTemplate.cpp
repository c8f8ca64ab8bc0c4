// The debug panel: a developer's tool, so its texts stay in English.
#include "game/debug/DebugPanelTemplate.h"

#include <array>

#include "game/debug/DebugPanel.h"
#include "game/ui/look/CartoonLook.h"
#include "game/ui/look/InputBoxLook.h"

namespace Tavrin::Debug {
namespace {

namespace Look = UI::Look;
using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;

void Caption(GameObject& parent, const char* name, Vec2 position, Vec2 size, std::string_view text) {
  // Anchored at the parent's top centre, so a negative y places the caption further down.
  RectTransform* rt = Look::Node(parent, name, {0.5f, 1}, position, size);
  engine::ui::Label* label = Look::Text(rt->gameObject(), "Text", text, 42, Look::INK, false);
  label->horizontalAlign = engine::ui::HorizontalAlign::Left;
}

// The list is a child of the button and is placed relative to it. Pressing the button toggles the
// list, and picking an option goes through Dropdown::SetValue, which updates the caption and hides
// the list again.
Dropdown* BuildCurrencyChoice(GameObject& body) {
  // The order must match DebugPanel::Currency, because an entry's position becomes the currency
  // index. The array takes its length from CURRENCY_COUNT, so a new currency needs its name here
  // too.
  static constexpr std::array<const char*, DebugPanel::CURRENCY_COUNT> NAMES{
      "Coins", "Gems", "Gold keys", "Epic keys", "Weapon scrolls", "Spin tickets"};
  UI::ButtonBase* button = Look::Button(body, "Currency", {0.5f, 1}, {-190, -600}, {420, 110}, "", Look::ORANGE);
  // The listeners below capture this component as a raw pointer, so it has to live as long as they
  // do; it sits on the button's own object.
  auto* dropdown = button->gameObject().AddComponent<Dropdown>();
  // The button is built with an empty title; Dropdown::Start fills it with the chosen option's
  // name.
  dropdown->caption = button->txtTitle;
  dropdown->options.assign(NAMES.begin(), NAMES.end());
  button->onClick.AddListener([dropdown] { dropdown->Toggle(); });

  // The options open downwards over the rest of the panel.
  constexpr float ENTRY = 96;
  // The list is 96 * 6 + 20 = 596 high and its centre lies half of that, 298, below the button's
  // bottom edge, so its top meets the button. The 3 is half the number of entries and has to
  // change along with NAMES.
  RectTransform* list =
      Look::Node(button->gameObject(), "Options", {0.5f, 0}, {0, -ENTRY * 3 - 10}, {420, ENTRY * NAMES.size() + 20});
  Look::Panel(list->gameObject(), Look::CREAM, 30, 6);
  for (std::size_t i = 0; i < NAMES.size(); ++i) {
    // Entry 0 is centred at -58 and entry 5 at -538. Each button is 86 high, which leaves 10
    // between neighbours and 15 at the top and bottom of the list.
    const float y = -10 - ENTRY * (static_cast<float>(i) + 0.5f);
    UI::ButtonBase* option =
        Look::Button(list->gameObject(), NAMES[i], {0.5f, 1}, {0, y}, {390, ENTRY - 10}, NAMES[i], Look::SKY);
    option->txtTitle->color = Look::INK;
    option->txtTitle->outlineWidth = 0;
    // Captured by value, since the listener runs long after the loop variable is gone.
    const int index = static_cast<int>(i);
    option->onClick.AddListener([dropdown, index] { dropdown->SetValue(index); });
  }
  // Starts hidden, so the first Toggle opens it.
  list->gameObject().SetActive(false);
  dropdown->list = &list->gameObject();
  return dropdown;
}

void BuildPanel(GameObject& root) {
  // The root is inactive while it is being built. DebugPanel::Awake hooks only the buttons whose
  // references are set, so it has to run after the assignments below.
  root.SetActive(false);
  root.AddComponent<RectTransform>()->StretchToParent();
  auto* panel = root.AddComponent<DebugPanel>();
  Look::Dim(root);
  RectTransform* bodyRect = Look::Node(root, "Body", {0.5f, 0.5f}, {0, 0}, {960, 1000});
  Look::Panel(bodyRect->gameObject(), Look::CREAM, 60, 9);
  GameObject& body = bodyRect->gameObject();
  Look::Ribbon(body, {0, 40}, 620, "DEBUG", Look::GREY);
  // These assignments are what tie the controls to the panel. With a reference left unset, the
  // panel skips that button or reads that field as empty text.
  panel->_btnClose = Look::Button(body, "Close", {1, 1}, {-20, 20}, {110, 110}, "X", Look::RED);

  Caption(body, "ChapterCaption", {0, -170}, {820, 60}, "Unlock up to chapter and level");
  panel->_inputChapter = Look::InputBox(body, "InputChapter", {0.5f, 1}, {-270, -280}, {280, 110}, "Chapter");
  panel->_inputChapterLevel = Look::InputBox(body, "InputLevel", {0.5f, 1}, {30, -280}, {280, 110}, "Level");
  panel->_btnUnlockChapter = Look::Button(body, "Unlock", {0.5f, 1}, {320, -280}, {240, 110}, "Unlock", Look::GREEN);

  Caption(body, "CurrencyCaption", {0, -470}, {820, 60}, "Add or remove a currency");
  panel->_inputCurAmount = Look::InputBox(body, "InputAmount", {0.5f, 1}, {230, -600}, {340, 110}, "Amount");
  panel->_btnAddCur = Look::Button(body, "Add", {0.5f, 1}, {-190, -820}, {340, 120}, "Add", Look::GREEN);
  panel->_btnRemoveCur = Look::Button(body, "Remove", {0.5f, 1}, {190, -820}, {340, 120}, "Remove", Look::RED);
  panel->_dropdownCurrency = BuildCurrencyChoice(body);  // last: its list opens over the buttons
}

}  // namespace

// Passes the builder function itself rather than a finished panel.
engine::Prefab DebugPanelTemplate() { return {"Panel_Debug", BuildPanel}; }

}  // namespace Tavrin::Debug
