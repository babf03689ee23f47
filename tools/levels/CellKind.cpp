/*
 * Keeps codes and symbols in one table that is searched in both directions, so a new piece needs
 * one entry here. Codes and symbols must each stay unique, because a search returns its first
 * match.
 */
#include "CellKind.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<int32_t, char>, 16> kSymbols{{
    {CellKind::kEmpty, '.'},
    {CellKind::kSquare, '#'},
    {CellKind::kDouble, 'D'},
    {CellKind::kTriangleBottomLeft, 'L'},
    {CellKind::kTriangleBottomRight, 'J'},
    {CellKind::kTriangleTopRight, '7'},
    {CellKind::kTriangleTopLeft, 'F'},
    {CellKind::kRowBlast, 'h'},
    {CellKind::kColumnBlast, 'v'},
    {CellKind::kCrossBlast, '+'},
    {CellKind::kAreaBlast, 'o'},
    {CellKind::kLaserHorizontal, '-'},
    {CellKind::kLaserVertical, '|'},
    {CellKind::kLaserCross, 'x'},
    {CellKind::kExtraBall, 'b'},
    {CellKind::kSpinner, '@'},
}};

}  // namespace

// The empty cell is in the table too, so 0 counts as known.
bool CellKind::IsKnown(int32_t code) {
  for (const auto& [known, symbol] : kSymbols)
    if (known == code) return true;
  return false;
}

char CellKind::Symbol(int32_t code) {
  for (const auto& [known, symbol] : kSymbols)
    if (known == code) return symbol;
  return '?';
}

// '.' gives an optional holding 0, so callers must test whether there is a value, not whether it
// is nonzero. '?' gives none.
std::optional<int32_t> CellKind::FromSymbol(char symbol) {
  for (const auto& [code, known] : kSymbols)
    if (known == symbol) return code;
  return std::nullopt;
}

// Mirroring twice gives the first code back: 3 becomes 4 and 4 becomes 3.
int32_t CellKind::Mirrored(int32_t code) {
  switch (code) {
    case kTriangleBottomLeft: return kTriangleBottomRight;
    case kTriangleBottomRight: return kTriangleBottomLeft;
    case kTriangleTopRight: return kTriangleTopLeft;
    case kTriangleTopLeft: return kTriangleTopRight;
    default: return code;
  }
}
