#pragma once
// The level select: a scrolling grid of every level's cell (SelectLevel), five to a row, with the
// player's stars and coins above it and a close button. Only the rows that can be seen exist:
// a few row objects are moved and filled again as the grid scrolls, so a thousand levels cost no
// more than ten. When it opens it takes the highest unlocked level from the player record and
// scrolls that level's row to the middle of the view. Made from the template "Prefab/levelselect"
// inside the screen that opened it; closing it removes it and that screen is seen again.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "feedback/ClosableDialog.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
class UiText;
}  // namespace engine

class SelectLevel;

class UILevelSelect : public ClosableDialog {
 public:
  static constexpr const char* prefab = "Prefab/levelselect";
  static constexpr int kColumns = 5;

  /// Fills a new row object (stretched across the content, rowPitch tall) with kColumns cells.
  using CellMaker = std::function<SelectLevel*(engine::Transform* row, int column)>;

  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::UiText> txtTitle, txtStarNumber, txtGoldNumber;
  /// Canvas units from one row's top to the next one's, and the space above the first row and
  /// below the last.
  float rowPitch = 220;
  float padding = 40;
  CellMaker makeCell;
  /// The colour of an open and of a locked level's number.
  engine::Color numberOpen = engine::Color::white();
  engine::Color numberLocked = engine::Color::Hex(0x9AA3C8);

  /// The number of levels: one per entry of the start-ball table "ball_starting".
  static int CountLevels();

  void Start() override;

  /// Scrolls so that level's row stands in the middle of the view (as near as the ends allow).
  void ScrollToLevel(int level);
  /// As a tap on the cell of level: false when the level is not on screen or is locked.
  bool TapLevel(int level);
  /// Button sound; the level select goes and the screen that opened it is seen again.
  void CloseBtnClick() override;

  int levelCount() const { return levelCount_; }
  /// Every cell object, shown or not, and the cell that shows level now (nullptr when none).
  std::vector<SelectLevel*> Cells() const;
  SelectLevel* CellOf(int level) const;
  /// Whether the cell lies at least partly inside the view.
  bool IsVisible(const SelectLevel& cell) const;
  /// Places and fills the rows for the current scroll position.
  void Layout();

 private:
  struct Row {
    engine::Handle<engine::RectTransform> rect;
    std::vector<engine::Handle<SelectLevel>> cells;
    int index = -1;  // the grid row shown, -1 when unused
  };
  int RowCount() const;
  float RowTop(int row) const;
  void MakeRows();
  void Fill(Row& row, int index);

  int levelCount_ = 0;
  std::vector<Row> rows_;
};
