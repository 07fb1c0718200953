#pragma once
// OXR_MaterialState: a hand look that a renderer's material can be interpolated from and to.
// Each kind takes states of its own kind only: a state of another kind (or none) leaves the
// renderer as it is. Nothing in the game interpolates hand looks yet; the assets are content.
#include <memory>

#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"
#include "engine/render/Material.h"

namespace engine {
class Renderer;
}

namespace Roadmoor::VR {

class OXR_MaterialState : public engine::ConfigAsset {
 public:
  virtual void SetInterpolatedValues(const OXR_MaterialState* stateA, const OXR_MaterialState* stateB,
                                     engine::Renderer& renderer, float t) const = 0;
};

// Asset menu "RoadmoorGame/OXR_HandMaterialState". Leaving a default state, the renderer first
// takes the default's material; arriving at one, it takes that material at the end.
class OXR_HandMaterialState : public OXR_MaterialState {
 public:
  bool isDefaultState = false;
  std::shared_ptr<engine::Material> material;
  float rimPower = 0.0f;
  engine::Color rimColor{0, 0, 0, 1};
  engine::Color innerColor{0, 0, 0, 1};

  void SetInterpolatedValues(const OXR_MaterialState* stateA, const OXR_MaterialState* stateB,
                             engine::Renderer& renderer, float t) const override;
  static void SetInterpolatedValues(const OXR_HandMaterialState& stateA, const OXR_HandMaterialState& stateB,
                                    engine::Renderer& renderer, float t);

  static void Describe(engine::TypeBuilder<OXR_HandMaterialState>& t) {
    using S = OXR_HandMaterialState;
    t.Field("isDefaultState", &S::isDefaultState, false)
        .Field("material", &S::material)
        .Field("rimPower", &S::rimPower, 0.0f)
        .Field("rimColor", &S::rimColor, engine::Color(0, 0, 0, 1))
        .Field("innerColor", &S::innerColor, engine::Color(0, 0, 0, 1));
  }
};

// Asset menu "RoadmoorGame/OXR_VRHandMaterialState".
class OXR_VRHandMaterialState : public OXR_MaterialState {
 public:
  float alpha = 0.0f;
  float rimAmount = 0.0f;

  void SetInterpolatedValues(const OXR_MaterialState* stateA, const OXR_MaterialState* stateB,
                             engine::Renderer& renderer, float t) const override;
  static void SetInterpolatedValues(const OXR_VRHandMaterialState& stateA,
                                    const OXR_VRHandMaterialState& stateB, engine::Renderer& renderer,
                                    float t);

  static void Describe(engine::TypeBuilder<OXR_VRHandMaterialState>& t) {
    t.Field("alpha", &OXR_VRHandMaterialState::alpha, 0.0f)
        .Field("rimAmount", &OXR_VRHandMaterialState::rimAmount, 0.0f);
  }
};

}  // namespace Roadmoor::VR
