#pragma once
// UISkin: the look of the developer tools' runtime windows (object hierarchy, inspector), a
// configuration asset. Only the height of one entry line, in canvas units, is held.
// What this stand-in cannot do: the windows themselves, colours, fonts, sprites.
#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"

namespace engine::devtools {

class UISkin : public ConfigAsset {
 public:
  float lineHeight = 30.0f;

  static void Describe(TypeBuilder<UISkin>& t) { t.Field("lineHeight", &UISkin::lineHeight, 30.0f); }
};

}  // namespace engine::devtools
