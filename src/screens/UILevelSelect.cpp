/*
 * Shows a long list of levels with a small pool of row objects. Start counts the levels, sizes the
 * content for the full grid, builds the pool, connects scrolling to Layout and scrolls to the
 * highest unlocked level. Layout works out which grid rows are in view and refills pool rows that
 * have left it. A pool row's index links it to the levels it shows, and the lookups by level see
 * only what the pool holds at that moment.
 */
#include "screens/UILevelSelect.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "config/Configure.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiText.h"
#include "feedback/ControlSound.h"
#include "play/SelectLevel.h"
#include "player/GameData.h"

int UILevelSelect::CountLevels() {
  const std::optional<std::string> text = engine::Resources::LoadText("ball_starting");
  if (!text) return 0;
  std::istringstream lines(*text);
  std::string line;
  int count = 0;
  // As the level controller reads the table: an empty last line is no level.
  while (std::getline(lines, line)) {
    if (line.empty() && lines.eof()) break;
    // A blank line between two others is counted too.
    ++count;
  }
  return count;
}

void UILevelSelect::Start() {
  // The menu copies the record's highest level when it starts; a level won since then raised it.
  GameData* data = GameData::instance.get();
  // At least 1, so the first level stays open even if the record holds 0.
  if (data && data->playerData && data->playerData->LevelInfo)
    SelectLevel::levelUnlock = std::max(1, data->playerData->LevelInfo->LevelUnlock);
  auto tr = [](const std::string& s) { return Configure::instance ? Configure::instance->GetLanguageTxt(s) : s; };
  if (txtTitle) txtTitle->text = tr("Select level");
  if (data && txtStarNumber) txtStarNumber->text = std::to_string(data->GetTotalStars());
  if (data && txtGoldNumber) txtGoldNumber->text = std::to_string(data->GetGolds());

  levelCount_ = CountLevels();
  engine::ScrollRect* scroll = scrollRect.get();
  if (!scroll || !scroll->content()) return;
  engine::RectTransform* content = scroll->content();
  // The height is that of the whole grid, not of the pool: 12 levels make 3 rows, so 2 * 40 + 3 *
  // 220 = 740 with the default sizes.
  content->SetSizeDelta({0, 2 * padding + RowCount() * rowPitch});
  // Has to come before the scrolling below, since Layout does nothing while the pool is empty.
  MakeRows();
  scroll->onValueChanged.AddListener([self = engine::Handle<UILevelSelect>(this)] {
    if (self) self->Layout();
  });
  ScrollToLevel(SelectLevel::levelUnlock);
  Layout();
}

// Rounds up: 11 levels give 15 / 5 = 3 rows, 10 levels give 14 / 5 = 2.
int UILevelSelect::RowCount() const { return (levelCount_ + kColumns - 1) / kColumns; }

float UILevelSelect::RowTop(int row) const { return padding + row * rowPitch; }

// Enough rows to cover the view at any position: a row more than fit, for the one cut at the top.
void UILevelSelect::MakeRows() {
  // A view 1000 high at pitch 220 needs ceil(4.55) + 1 = 6 rows, but never more than the grid has.
  const int needed = std::min(RowCount(), static_cast<int>(std::ceil(scrollRect->viewportHeight() / rowPitch)) + 1);
  engine::Transform* content = &scrollRect->content()->transform();
  for (int i = static_cast<int>(rows_.size()); i < needed; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Row" + std::to_string(i), content);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, rowPitch});
    Row row;
    row.rect = rect;
    // makeCell must be set before Start, or the rows are made without cells.
    for (int c = 0; c < kColumns && makeCell; ++c) row.cells.emplace_back(makeCell(&object->transform(), c));
    object->SetActive(false);
    rows_.push_back(std::move(row));
  }
}

void UILevelSelect::Layout() {
  if (!scrollRect || rows_.empty()) return;
  const float top = scrollRect->scrollPosition();
  // Scrolled to 500 in a view 1000 high, first is floor(460 / 220) = 2 and last is floor(1460 /
  // 220) = 6. Above the first row the quotient is negative, hence the limit at 0.
  const int first = std::max(0, static_cast<int>(std::floor((top - padding) / rowPitch)));
  const int last = std::min(RowCount() - 1,
                            static_cast<int>(std::floor((top + scrollRect->viewportHeight() - padding) / rowPitch)));
  auto wanted = [&](int index) { return index >= first && index <= last; };
  // Rows that still show a wanted grid row stay; the others are free for the rows coming in.
  std::vector<Row*> free;
  // Unused rows have index -1, which is below any first, so they count as free too.
  for (Row& row : rows_)
    if (!wanted(row.index)) free.push_back(&row);
  for (int index = first; index <= last; ++index) {
    const bool shown = std::any_of(rows_.begin(), rows_.end(), [&](const Row& r) { return r.index == index; });
    if (shown || free.empty()) continue;
    Fill(*free.back(), index);
    free.pop_back();
  }
  for (Row* row : free) {
    // Clearing the index keeps a hidden row from passing as shown in the next Layout or in the
    // lookups.
    row->index = -1;
    if (row->rect) row->rect->gameObject().SetActive(false);
  }
}

void UILevelSelect::Fill(Row& row, int index) {
  row.index = index;
  if (!row.rect) return;
  // Y grows upward from the content's top edge, so grid row 2, at 40 + 2 * 220 = 480, is placed at
  // -480.
  row.rect->SetAnchoredPosition({0, -RowTop(index)});
  row.rect->gameObject().SetActive(true);
  for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) {
    SelectLevel* cell = row.cells[c].get();
    if (!cell) continue;
    // Levels count from 1: row 2, column 3 is 2 * 5 + 3 + 1 = 14.
    const int level = index * kColumns + c + 1;
    // Hides the cells past the last level in the final row, and shows them again when the row is
    // reused higher up.
    cell->gameObject().SetActive(level <= levelCount_);
    if (level > levelCount_) continue;
    cell->SetData(level);
    if (cell->txtLevel) cell->txtLevel->color = level > SelectLevel::levelUnlock ? numberLocked : numberOpen;
  }
}

void UILevelSelect::ScrollToLevel(int level) {
  // The clamp below needs an upper bound of at least 1, so an empty list stops here.
  if (!scrollRect || levelCount_ <= 0) return;
  const int row = (std::clamp(level, 1, levelCount_) - 1) / kColumns;
  const float middle = RowTop(row) + rowPitch / 2;
  // Level 14 is in row 2, whose middle is 480 + 110 = 590; a view 1000 high is asked to scroll to
  // 90.
  scrollRect->SetScrollPosition(middle - scrollRect->viewportHeight() / 2);
  Layout();
}

std::vector<SelectLevel*> UILevelSelect::Cells() const {
  std::vector<SelectLevel*> cells;
  for (const Row& row : rows_)
    for (const auto& cell : row.cells)
      if (cell) cells.push_back(cell.get());
  return cells;
}

SelectLevel* UILevelSelect::CellOf(int level) const {
  for (const Row& row : rows_) {
    if (row.index < 0) continue;
    // A hidden cell can keep the level of an earlier fill, so the number alone is not enough.
    for (const auto& cell : row.cells)
      if (cell && cell->gameObject().activeInHierarchy() && cell->level == level) return cell.get();
  }
  return nullptr;
}

bool UILevelSelect::IsVisible(const SelectLevel& cell) const {
  if (!scrollRect || !cell.gameObject().activeInHierarchy()) return false;
  for (const Row& row : rows_) {
    // The cell's row is found by identity: its parent must be the row's own object.
    if (row.index < 0 || !row.rect || &cell.transform().parent()->gameObject() != &row.rect->gameObject()) continue;
    const float top = RowTop(row.index) - scrollRect->scrollPosition();
    // Strict comparisons: a row that merely touches the view's edge does not count as visible.
    return top < scrollRect->viewportHeight() && top + rowPitch > 0;
  }
  return false;
}

bool UILevelSelect::TapLevel(int level) {
  SelectLevel* cell = CellOf(level);
  if (!cell || !IsVisible(*cell) || !cell->button) return false;
  return cell->button->Click();
}

void UILevelSelect::CloseBtnClick() {
  if (ControlSound::instance) ControlSound::instance->PlaySoundButton();
  engine::GameObject::Destroy(&gameObject());
}
