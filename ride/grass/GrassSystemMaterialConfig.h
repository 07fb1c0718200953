#pragma once
// GrassSystemMaterialConfig: the colours and fade distances of every grass material (asset
// menu "RoadmoorGame/GrassSystemMaterialConfig"). Apply writes them into the materials,
// which are shared assets, so every renderer drawing with one changes at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"
#include "engine/render/Material.h"

namespace Roadmoor {

class GrassSystemMaterialConfig : public engine::ConfigAsset {
 public:
  struct MaterialConfig {
    std::shared_ptr<engine::Material> material;
    float fadeStartDelta = 0;
    float fadeLengthDelta = 0;
    bool overrideBaseColor = false;
    engine::Color baseColor{1.0f};
  };

  float fadeStart = 20;
  float fadeLength = 100;
  engine::Color baseColor{1.0f};
  engine::Color nearColor{1.0f};
  std::vector<MaterialConfig> materials;
  std::string baseColorName = "_baseColor";
  std::string nearColorName = "_nearColor";
  std::string fadeStartName = "_FadeStart";
  std::string fadeLengthName = "_FadeLength";

  void UseQualityConfig(float newFadeStart, float newFadeLength) {
    fadeStart = newFadeStart;
    fadeLength = newFadeLength;
  }
  // Entries without a material are skipped.
  void Apply() const;
};

}  // namespace Roadmoor
