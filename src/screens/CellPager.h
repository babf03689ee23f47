#pragma once
// Pages of a dialog's list: the cells stand one under another from the top of the list, a page
// of them at a time, and the page buttons and the "page/pages" label below the list show while
// there is more than one page. Cells that leave (a claimed mission) close the gap on the next
// frame. On the list object; the dialog adds its cells in order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

class CellPager : public engine::Component {
 public:
  int perPage = 4;
  /// From the top of one cell to the top of the next (canvas units).
  float pitch = 220;
  engine::Handle<engine::GameObject> previous, next;
  engine::Handle<engine::UiText> label;

  /// Adds a cell (a child of the list) at the end and lays the list out again.
  void Add(engine::GameObject* cell);
  void Previous();
  void Next();
  /// Shows the page holding the cell at index (in the order the cells were added).
  void ShowPageOf(int index);

  int page() const { return page_; }
  int pages() const;
  /// The cells still in the list, in order.
  std::vector<engine::GameObject*> cells() const;
  /// Whether the cell is on the page shown.
  bool OnPageShown(const engine::GameObject& cell) const;

  /// Closes gaps left by cells that have gone.
  void Update() override;

 private:
  void Layout();
  /// Drops cells that are gone or going.
  bool Prune();

  std::vector<engine::Handle<engine::GameObject>> cells_;
  int page_ = 0;
};
