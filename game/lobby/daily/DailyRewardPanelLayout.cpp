// The calendar screen's layout: a board of day cards under a ribbon, the last
// day as one wide card, the countdown line and the claim button.
#include "engine/localization/Localization.h"
#include "game/lobby/daily/DailyRewardCell.h"
#include "game/lobby/daily/DailyRewardPanel.h"
#include "game/lobby/daily/DailyRewards.h"
#include "game/services/settings/ServiceSettings.h"
#include "game/ui/look/CartoonLook.h"

namespace Tavrin::UI::Lobby {

namespace Look = UI::Look;
using engine::Color;
using engine::Vec2;
using engine::ui::RectTransform;

namespace {

constexpr int CANVAS_ORDER = 20;  // over the lobby, under the shared popups
constexpr int COLUMNS = 3;
// Smaller than CELL_STEP on both axes, which leaves gaps of 24 across and 30 down between
// neighbouring cards.
constexpr Vec2 CELL{276, 330};
constexpr Vec2 CELL_STEP{300, 360};
constexpr float FIRST_ROW = -430;

// Cards go in day order, so _rewardCells[i] is day i + 1. The last card takes a whole row, so the
// grid expects a day count one above a multiple of COLUMNS. With 7 days, days 1 to 6 fill rows 0
// and 1, and day 7 sits alone in row 2 at y = -430 - 720 - 10 = -1160.
void BuildCells(DailyRewardPanel& panel, engine::GameObject& board, int days) {
  for (int i = 0; i < days; ++i) {
    const bool last = i == days - 1;
    const int column = i % COLUMNS, row = i / COLUMNS;
    const Vec2 at =
        last ? Vec2{0, FIRST_ROW - CELL_STEP.y * static_cast<float>(row) - 10}
             : Vec2{CELL_STEP.x * static_cast<float>(column - 1), FIRST_ROW - CELL_STEP.y * static_cast<float>(row)};
    // 300 * 2 + 276 = 876, the width of three cards with their gaps, so the wide card lines up
    // with both outer columns.
    const Vec2 size = last ? Vec2{CELL_STEP.x * (COLUMNS - 1) + CELL.x, CELL.y - 30} : CELL;
    DailyRewardCell* cell = DailyRewardCell::Create(board, at, size, last);
    cell->gameObject().name = "Day" + std::to_string(i + 1);
    panel._rewardCells.emplace_back(cell);
  }
}

// Hangs from the screen's root, not from the board, so it keeps its place at the bottom edge
// whatever the board's size. Three buttons of 260 at steps of 300 take 860 of the row's 900.
void BuildDebugRow(DailyRewardPanel& panel, engine::GameObject& root) {
  RectTransform* row = Look::Node(root, "Debug", {0.5f, 0}, {0, 95}, {900, 100});
  panel._panelDebug = &row->gameObject();
  panel._btnNextHour =
      Look::Button(row->gameObject(), "DailyNextHour", {0.5f, 0.5f}, {-300, 0}, {260, 96}, "+1 h", Look::GREY);
  panel._btnNextDay =
      Look::Button(row->gameObject(), "DailyNextDay", {0.5f, 0.5f}, {0, 0}, {260, 96}, "+1 day", Look::GREY);
  panel._btnReset =
      Look::Button(row->gameObject(), "DailyReset", {0.5f, 0.5f}, {300, 0}, {260, 96}, "Reset", Look::GREY);
}

}  // namespace

DailyRewardPanel* DailyRewardPanel::Create(engine::GameObject& parent, const Data::DailyRewardsData& data) {
  RectTransform* root = Look::Fill(parent, "DailyRewardPanel");
  engine::GameObject& g = root->gameObject();
  engine::ui::Canvas* canvas = Look::SortedCanvas(g, CANVAS_ORDER);
  // The calendar lives on the panel's own object and works on its own copy of the rewards. Its
  // address has to be set before the calendar's initialization starts the clock.
  auto* calendar = g.AddComponent<DailyRewards>();
  calendar->rewards = data.rewards;
  calendar->resetPrize = data.resetPrize;
  // The operator's world clock when one is set; the device clock otherwise.
  calendar->clock.address = Services::ServiceSettings::Current().networkTime().url;
  auto* panel = g.AddComponent<DailyRewardPanel>();
  panel->_canvas = canvas;
  panel->dailyRewards = calendar;
  Look::Dim(g);

  RectTransform* body = Look::Node(g, "Body", {0.5f, 0.5f}, {0, 0}, {1000, 1560});
  Look::Panel(body->gameObject(), Look::CREAM, 64, 9);
  engine::GameObject& board = body->gameObject();
  // Created without text, like the countdown below, as both depend on calendar state that is not
  // known yet.
  panel->_txtTitle = Look::Ribbon(board, {0, 20}, 900, "", Look::ORANGE);

  RectTransform* next = Look::Node(board, "TimeNext", {0.5f, 1}, {0, -175}, {900, 90});
  panel->_txtTimeNext = Look::Text(next->gameObject(), "Text", "", 46, Look::INK, false);

  BuildCells(*panel, board, static_cast<int>(data.rewards.size()));

  const engine::Localization& terms = engine::Localization::Shared();
  panel->_btnClaim =
      Look::Button(board, "DailyClaim", {0.5f, 0}, {0, 130}, {480, 160}, terms.Get("CLAIM"), Look::GREEN);
  panel->_btnClose = Look::Button(board, "DailyClose", {1, 1}, {-40, -40}, {110, 110}, "X", Look::RED);
  BuildDebugRow(*panel, g);
  // Only the canvas goes off. The object stays active, so the calendar on it can still start and
  // read its clock.
  canvas->SetEnabled(false);
  return panel;
}

}  // namespace Tavrin::UI::Lobby
