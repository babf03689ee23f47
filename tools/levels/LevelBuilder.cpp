/*
 * Boards are built from the bottom up in two passes. Build first resolves every drawing into one
 * list of rows, lowest row first, then walks that list once, turning symbols into codes through
 * FillSlot and codes into numbers through Value. CapRow runs on a row only after all its nine
 * cells are set, because it scales by the row's total. Random picks come from one sequence and so
 * depend on the order in which cells are visited, while the variation in the numbers is hashed
 * from the position and does not.
 */
#include "LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "CellKind.h"
#include "LevelRandom.h"

// The mirror mark is cut off before the lookup, so it works for words too: "word:UP~" builds the
// word UP and then mirrors it. An unknown name leaves the shape without rows, which puts missing
// and empty drawings on the same error path.
std::optional<Shape> LevelBuilder::Resolve(const std::string& block, std::string* error) const {
  const bool mirrored = !block.empty() && block.back() == '~';
  const std::string name = mirrored ? block.substr(0, block.size() - 1) : block;
  Shape shape;
  if (name.rfind("word:", 0) == 0) {
    shape = book_.Word(name.substr(5));
  } else if (const Shape* found = book_.Find(name)) {
    shape = *found;
  }
  if (shape.rows.empty()) {
    if (error) *error = "level drawing \"" + block + "\" is missing or empty";
    return std::nullopt;
  }
  return mirrored ? shape.Mirrored() : shape;
}

// pairIndex counts the slot pairs of the same symbol filled before this one. Without mixing it
// walks through the list and wraps around: with two kinds, pairs 0, 1 and 2 get the first, the
// second and the first again.
int32_t LevelBuilder::FillSlot(char symbol, const LevelRecipe& recipe, int pairIndex, LevelRandom& random) {
  auto pick = [&](const std::vector<int32_t>& kinds, bool mix) {
    // This check must come first: an empty list would give Below a zero range and the modulo a
    // zero divisor.
    if (kinds.empty()) return CellKind::kSquare;
    return mix ? kinds[random.Below(static_cast<int>(kinds.size()))] : kinds[pairIndex % kinds.size()];
  };
  switch (symbol) {
    case '%': return recipe.doubles ? CellKind::kDouble : CellKind::kSquare;
    case '!': return pick(recipe.blasts, recipe.mixBlasts);
    case '*': return pick(recipe.pickups, recipe.mixPickups);
    // A symbol that CellKind does not know becomes an empty cell and raises no error.
    default: return CellKind::FromSymbol(symbol).value_or(CellKind::kEmpty);
  }
}

int32_t LevelBuilder::Value(const LevelRecipe& recipe, int32_t code, const PlacedRow& row, int contentRow,
                            int contentHeight, int x, uint64_t seed) {
  // An extra ball carries the value 1; every other cell that is not a brick carries 0.
  if (code == CellKind::kExtraBall) return 1;
  if (!CellKind::IsBrick(code)) return 0;
  auto rowFactor = [&](double y) {
    // Rows that enter later stay on the board as long as the first rows did, so the numbers rise
    // over the first board's height and then hold.
    const int rise = std::max(1, std::min(contentHeight - 1, LevelGrid::kVisibleRows - 1));
    // With a content height of 5 the rise is 4, so factors from 1 to 1.5 give row 2 a factor of
    // 1.25. From row 8 on, a tall level stays at topFactor.
    return recipe.lowFactor + (recipe.topFactor - recipe.lowFactor) * std::min(1.0, y / rise);
  };
  double value = recipe.baseValue * rowFactor(contentRow);
  // Mirrored cells share their variation, so symmetric drawings keep symmetric numbers.
  const int mirrorColumn = std::min(x, LevelGrid::kColumns - 1 - x);
  double jitter = recipe.jitter;
  switch (recipe.style) {
    case ValueStyle::Rows: break;
    case ValueStyle::Rings: {
      // The lower limit of 1 keeps a drawing of a single row from dividing by zero.
      const double halfHeight = std::max(1.0, (row.blockHeight - 1) / 2.0);
      const double dr = std::abs(row.rowInBlock - (row.blockHeight - 1) / 2.0) / halfHeight;
      const double dx = std::abs(x - 4) / 4.0;
      // The larger of the two distances decides, which makes the rings rectangular: the factor is
      // 1.3 at the middle and falls to 0.8 on the border rows and in the outer columns.
      value *= 1.3 - 0.5 * std::max(dr, dx);
      break;
    }
    case ValueStyle::Bands: value *= contentRow % 2 == 0 ? 1.2 : 0.8; break;
    case ValueStyle::Blocks:
      // All rows of a drawing use the height of its middle row. A drawing of 3 rows that starts at
      // content row 4 is rated at row 5 throughout. The factors for the kind of piece below still
      // apply, so only bricks of the same kind share a number.
      value = recipe.baseValue * rowFactor(contentRow - row.rowInBlock + (row.blockHeight - 1) / 2.0);
      jitter = 0;
      break;
  }
  if (CellKind::IsTriangle(code)) value *= 0.8;
  if (CellKind::IsBlast(code)) value *= 0.7;
  if (code == CellKind::kDouble) value *= 0.6;  // it shows twice its cell value
  // The hash lies in [0, 1), so a jitter of 0.15 scales the value by 0.85 up to just under 1.15.
  // Hashing the position leaves the random sequence of the slots untouched.
  value *= 1.0 + jitter * (2.0 * LevelRandom::Hash(seed, contentRow, mirrorColumn, 7) - 1.0);
  return std::max<int32_t>(1, static_cast<int32_t>(std::lround(value)));
}

void LevelBuilder::CapRow(LevelGrid& grid, int row, double cap) {
  double strength = 0;
  for (int x = 0; x < LevelGrid::kColumns; ++x) {
    const LevelCell& cell = grid.At(row, x);
    if (CellKind::IsBrick(cell.code)) strength += cell.code == CellKind::kDouble ? 2.0 * cell.value : cell.value;
  }
  // A cap of 0 or less means no limit. The total has to be complete before any cell changes, since
  // every cell is scaled by the same share.
  if (cap <= 0 || strength <= cap) return;
  for (int x = 0; x < LevelGrid::kColumns; ++x) {
    LevelCell& cell = grid.At(row, x);
    if (CellKind::IsBrick(cell.code))
      cell.value = std::max<int32_t>(1, static_cast<int32_t>(std::floor(cell.value * cap / strength)));
  }
}

std::optional<LevelGrid> LevelBuilder::Build(const LevelRecipe& recipe, uint64_t seed, std::string* error) const {
  std::vector<PlacedRow> content;  // bottom row first
  for (size_t b = 0; b < recipe.blocks.size(); ++b) {
    std::optional<Shape> shape = Resolve(recipe.blocks[b], error);
    if (!shape) return std::nullopt;
    // Spacing rows go between drawings only, never below the first. They keep the default block of
    // -1 and a block height of 0.
    if (b > 0)
      for (int s = 0; s < recipe.spacing; ++s) content.push_back({std::string(LevelGrid::kColumns, '.')});
    // A drawing stores its top row first, so it is read backwards: of 3 rows, index 2 is placed
    // first and gets rowInBlock 0.
    for (int r = shape->Height() - 1; r >= 0; --r)
      content.push_back({shape->rows[r], static_cast<int>(b), shape->Height() - 1 - r, shape->Height()});
  }
  const int height = static_cast<int>(content.size());
  // A short level stands with its top one row below the top of the board, so that the balls find
  // room above it; a tall one starts right above the empty rows and enters from the top.
  const int below = std::max(recipe.gapRows, LevelGrid::kVisibleRows - 1 - height);
  // With 3 gap rows, a content of 4 rows gets 4 empty rows below it and fills rows 4 to 7 of a
  // 9-row grid; a content of 12 rows starts at row 3 and makes the grid 15 rows high.
  LevelGrid grid(std::max(LevelGrid::kVisibleRows, below + height));

  LevelRandom random(seed);
  std::map<std::tuple<int, int, char>, int32_t> pairs;  // slot pieces by row, mirrored column, slot
  std::map<char, int> nextPair;                         // slots filled so far, per kind of slot
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < LevelGrid::kColumns; ++x) {
      const char symbol = content[y].symbols[x];
      // Columns 2 and 6 share the key column 2, and the middle column 4 pairs with itself. The
      // symbol is part of the key, so a pickup slot facing a blast slot is filled separately.
      const auto key = std::make_tuple(y, std::min(x, LevelGrid::kColumns - 1 - x), symbol);
      int32_t code;
      if (auto it = pairs.find(key); it != pairs.end() && (symbol == '*' || symbol == '!')) {
        code = it->second;
      } else {
        // Only the first cell of a pair gets here with a slot symbol, so a pair draws at most one
        // random number and moves its list on by one step.
        code = FillSlot(symbol, recipe, nextPair[symbol], random);
        if (symbol == '*' || symbol == '!') {
          pairs[key] = code;
          ++nextPair[symbol];
        }
      }
      grid.At(below + y, x) = {code, Value(recipe, code, content[y], y, height, x, seed)};
    }
    // With lowRowCap 2.5 and rowCap 8, the content's rows 0, 1, 2 and 3 may show 2.5, 4, 5.5 and 7
    // times the balls, and row 4 and above 8 times. y counts from the lowest drawn row, not from
    // the empty rows below it.
    const double perBall = recipe.lowRowCap > 0 ? std::min(recipe.rowCap, recipe.lowRowCap + 1.5 * y) : recipe.rowCap;
    CapRow(grid, below + y, perBall * recipe.balls);
  }
  return grid;
}
