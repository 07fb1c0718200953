#pragma once
// FontAsset: a font of the rich text renderer, a configuration asset loaded by resource
// path ("Fonts/NotoNaskh"). Glyphs are not held: nothing is drawn headless.
#include <string>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"

namespace engine::text {

class FontAsset : public ConfigAsset {
 public:
  std::string familyName;

  static void Describe(TypeBuilder<FontAsset>& t) { t.Field("familyName", &FontAsset::familyName); }
};

}  // namespace engine::text
