// quellzor-save: inspects and writes the game's save files and cloud payloads (see
// docs/save-format.md).
#include <iostream>

#include "SaveTool.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return SaveTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
