/*
 * Spreads a list of cells over pages and activates just those of the current page. Adding, turning
 * a page and losing a cell all end in Layout, which drops dead cells, corrects the page number,
 * places the cells and refreshes the page controls. Pages count from 0 inside and from 1 in the
 * label.
 */
#include "screens/CellPager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {

// A page button that leads nowhere is shown faded and ignores the pointer.
void ShowPageButton(const engine::Handle<engine::GameObject>& button, bool shown, bool leads) {
  if (!button) return;
  button->SetActive(shown);
  if (auto* control = button->GetComponent<engine::Button>()) control->interactable = leads;
  if (auto* image = button->GetComponent<engine::UiImage>()) image->color.a = leads ? 1.f : 0.3f;
}

}  // namespace

void CellPager::Add(engine::GameObject* cell) {
  if (!cell) return;
  cells_.emplace_back(cell);
  Layout();
}

void CellPager::Previous() {
  if (page_ == 0) return;
  --page_;
  Layout();
}

void CellPager::Next() {
  if (page_ + 1 >= pages()) return;
  ++page_;
  Layout();
}

void CellPager::ShowPageOf(int index) {
  // With 9 cells and 4 per page, index 6 opens page 1, and index 20 is held to the last page, 2.
  page_ = std::clamp(index / perPage, 0, std::max(0, pages() - 1));
  Layout();
}

int CellPager::pages() const {
  const int n = static_cast<int>(cells().size());
  // Rounds up: 9 cells at 4 per page make (9 + 3) / 4 = 3 pages. An empty list still counts as one
  // page.
  return std::max(1, (n + perPage - 1) / perPage);
}

std::vector<engine::GameObject*> CellPager::cells() const {
  std::vector<engine::GameObject*> live;
  for (const auto& cell : cells_)
    if (cell && !cell->IsDestroying()) live.push_back(cell.get());
  return live;
}

bool CellPager::OnPageShown(const engine::GameObject& cell) const {
  const std::vector<engine::GameObject*> live = cells();
  const auto at = std::find(live.begin(), live.end(), &cell);
  // A cell that is not in the list, or is being destroyed, is on no page.
  return at != live.end() && (at - live.begin()) / perPage == page_;
}

void CellPager::Update() {
  // Cells can be destroyed from outside, as a claimed mission is; the gap closes here without a
  // layout on every frame.
  if (Prune()) Layout();
}

bool CellPager::Prune() {
  const size_t before = cells_.size();
  std::erase_if(cells_, [](const engine::Handle<engine::GameObject>& cell) { return !cell || cell->IsDestroying(); });
  return cells_.size() != before;
}

void CellPager::Layout() {
  Prune();
  // When the last page loses its only cell, the view steps back to the page before it.
  page_ = std::min(page_, pages() - 1);
  for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
    // The dereference relies on Prune having removed the empty handles.
    engine::GameObject& cell = *cells_[static_cast<size_t>(i)];
    if (auto* rect = cell.GetComponent<engine::RectTransform>()) {
      rect->SetAnchors({0.5f, 1}, {0.5f, 1});
      rect->SetPivot({0.5f, 1});
      // Cells hang from the top edge, so y goes down: at 4 per page, cell 6 takes slot 2, at -2 *
      // pitch.
      rect->SetAnchoredPosition({0, -pitch * static_cast<float>(i % perPage)});
    }
    cell.SetActive(i / perPage == page_);
  }
  const bool paged = pages() > 1;
  ShowPageButton(previous, paged, page_ > 0);
  ShowPageButton(next, paged, page_ + 1 < pages());
  if (label) {
    label->gameObject().SetActive(paged);
    label->text = std::to_string(page_ + 1) + "/" + std::to_string(pages());
  }
}
