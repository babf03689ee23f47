// architecture_layers SRC_DIR PAGE: holds every include of SRC_DIR against the layer rules of PAGE
// (docs/architecture.md) and prints each one that goes against them. Exit status 1 when any does.
#include <iostream>

#include "LayerCheck.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: architecture_layers SRC_DIR PAGE\n";
    return 2;
  }
  const std::vector<std::string> findings = LayerCheck::Run(argv[1], argv[2]);
  for (const std::string& finding : findings) std::cerr << finding << "\n";
  if (findings.empty()) {
    std::cout << "every include of " << argv[1] << " follows the layers of " << argv[2] << "\n";
    return 0;
  }
  std::cerr << findings.size() << " findings against the layers of " << argv[2] << "\n";
  return 1;
}
