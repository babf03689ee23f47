/*
 * Builds a left-right mirrored copy with "~" added to its name; triangle symbols are swapped
 * because reversing a row alone keeps their old slant.
 */
#include "Shape.h"

#include <algorithm>

Shape Shape::Mirrored() const {
  Shape mirrored{name + "~", rows};
  for (std::string& row : mirrored.rows) {
    std::reverse(row.begin(), row.end());
    for (char& symbol : row) {
      switch (symbol) {
        case 'L': symbol = 'J'; break;
        case 'J': symbol = 'L'; break;
        case '7': symbol = 'F'; break;
        case 'F': symbol = '7'; break;
        default: break;
      }
    }
  }
  return mirrored;
}
