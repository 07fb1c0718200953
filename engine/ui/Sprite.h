#pragma once
// Sprite: a picture the user interface shows (an icon, an item's slot picture), a
// configuration asset shared by whoever refers to it.
// What this stand-in cannot do: pixels; a sprite is only its name.
#include <string>

#include "engine/data/ConfigAsset.h"

namespace engine {

class Sprite : public ConfigAsset {
 public:
  std::string name;
};

}  // namespace engine
