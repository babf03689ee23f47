#pragma once
// One finished picture and the name it is saved under ("brick_red" becomes brick_red.png).
#include <string>

#include "engine/render/Image.h"

struct NamedSprite {
  std::string name;
  engine::Image image;
};
