/*
 * Builds a scrolling list of gift days and refills it on every opening. Create lays out the window
 * and keeps pointers to the table and the cell template; Open makes one cell per table entry
 * before the base class shows the panel.
 */
#include "game/lobby/daily/DailyGiftPanel.h"

#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "game/lobby/daily/DailyGiftCell.h"
#include "game/lobby/shell/ListLayout.h"
#include "game/ui/controls/ButtonBase.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

namespace Look = UI::Look;
using engine::ui::RectTransform;

DailyGiftPanel* DailyGiftPanel::Create(engine::GameObject& parent, const Data::DailyGiftData& data) {
  RectTransform* root = Look::Fill(parent, "DailyGiftPanel");
  Look::Dim(root->gameObject());
  auto* panel = root->gameObject().AddComponent<DailyGiftPanel>();
  // Only the address is kept, so the table must outlive the panel.
  panel->_data = &data;
  panel->_cellPrefab = &DailyGiftCell::Template();

  RectTransform* body = Look::Node(root->gameObject(), "Body", {0.5f, 0.5f}, {0, -20}, {1000, 1500});
  Look::Panel(body->gameObject(), Look::CREAM, 64, 9);
  const engine::Localization& terms = engine::Localization::Shared();
  Look::Ribbon(body->gameObject(), {0, 20}, 760, terms.Get("DAILY_GIFTS_TITLE"), Look::RED);
  RectTransform* note = Look::Node(body->gameObject(), "Note", {0.5f, 1}, {0, -170}, {880, 80});
  Look::Text(note->gameObject(), "Text", terms.Get("DAILY_GIFTS_NOTE"), 42, Look::INK, false);

  RectTransform* viewport = Look::Node(body->gameObject(), "Gifts", {0.5f, 0.5f}, {0, -80}, {940, 1180});
  viewport->gameObject().AddComponent<engine::ui::RectMask>();
  viewport->gameObject().AddComponent<engine::ui::Image>()->color = engine::Color::Clear();  // takes the drags
  RectTransform* content = Look::Fill(viewport->gameObject(), "Content");
  content->gameObject().AddComponent<ListLayout>();
  // The scroll view sits on the masked viewport and moves the content inside it, so rows outside
  // the window are cut off.
  auto* scroll = viewport->gameObject().AddComponent<engine::ui::ScrollView>();
  scroll->content = content;
  panel->_scrollView = scroll;
  panel->_scrollViewContent = content;

  ButtonBase* close =
      Look::Button(body->gameObject(), "DailyGiftClose", {1, 1}, {-40, -40}, {110, 110}, "X", Look::RED);
  close->onClick.AddListener([panel] { panel->Close(); });
  root->gameObject().SetActive(false);
  return panel;
}

void DailyGiftPanel::Open() {
  // The cells come first, so the panel never appears with the list of an earlier opening.
  SetupCells();
  PanelBase::Open();
}

void DailyGiftPanel::SetupCells() {
  RectTransform* content = _scrollViewContent.Get();
  // This test stands before the clean-up: when it returns, the cells already made stay as they
  // are.
  if (!_data || _data->items.empty() || !content || !_cellPrefab) return;
  // The cells of an earlier opening go, or every opening would add a second list.
  for (const engine::Ref<DailyGiftCell>& old : _cells)
    if (DailyGiftCell* cell = old.Get()) {
      // Hiding the old cell first takes it off the screen without depending on when Destroy
      // removes it.
      cell->gameObject().SetActive(false);
      engine::Destroy(&cell->gameObject());
    }
  _cells.clear();
  for (std::size_t i = 0; i < _data->items.size(); ++i) {
    engine::GameObject* object = engine::Instantiate(*_cellPrefab, {}, 0, &content->gameObject());
    auto* cell = object->GetComponent<DailyGiftCell>();
    // The position in the table gives the number: entry 0 is shown as day 1, even if the entry
    // holds another day.
    cell->SetData(static_cast<int>(i + 1), _data->items[i]);
    _cells.emplace_back(cell);
  }
}

}  // namespace Tavrin::UI::Lobby
