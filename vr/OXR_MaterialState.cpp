/*
 * Blends material properties of a renderer between two states of the same kind by a factor t. The
 * virtual overloads cast both states and pass them to the static overloads, which do the work; the
 * object they are called on does not contribute its own values. The hand variant also swaps the
 * shared material at the ends of a blend that leaves or reaches a default state.
 */
#include "vr/OXR_MaterialState.h"

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace Roadmoor::VR {
namespace {
// Only the first slot is replaced, so further materials on the renderer stay; a renderer without
// slots gains one.
void TakeMaterialState(engine::Renderer& renderer, const std::shared_ptr<engine::Material>& material) {
  if (renderer.sharedMaterials.empty())
    renderer.sharedMaterials.push_back(material);
  else
    renderer.sharedMaterials.front() = material;
}
}  // namespace

void OXR_HandMaterialState::SetInterpolatedValues(const OXR_MaterialState* stateA,
                                                  const OXR_MaterialState* stateB, engine::Renderer& renderer,
                                                  float t) const {
  // dynamic_cast gives null for a null pointer as well as for another kind, so one test below
  // covers both.
  const auto* a = dynamic_cast<const OXR_HandMaterialState*>(stateA);
  const auto* b = dynamic_cast<const OXR_HandMaterialState*>(stateB);
  if (a && b) SetInterpolatedValues(*a, *b, renderer, t);
}

void OXR_HandMaterialState::SetInterpolatedValues(const OXR_HandMaterialState& stateA,
                                                  const OXR_HandMaterialState& stateB,
                                                  engine::Renderer& renderer, float t) {
  // The swap comes first so that renderer.material() is asked with the default's material already
  // in place. It needs a call with t at or below 0: a blend whose first call has t = 0.1 skips it.
  if (stateA.isDefaultState && t <= 0.0f && !stateB.isDefaultState)
    TakeMaterialState(renderer, stateA.material);
  if (engine::Material* material = renderer.material()) {
    // t is not clamped and glm::mix extrapolates: a rimPower going from 2 to 4 gives 3 at t = 0.5
    // and 5 at t = 1.5.
    material->SetColor("_InnerColor", glm::mix(stateA.innerColor, stateB.innerColor, t));
    material->SetColor("_RimColor", glm::mix(stateA.rimColor, stateB.rimColor, t));
    material->SetFloat("_RimPower", glm::mix(stateA.rimPower, stateB.rimPower, t));
  }
  // Done last, so the default's material replaces the one just blended. Between two default
  // states, or two that are not, no swap happens at either end.
  if (!stateA.isDefaultState && t >= 1.0f && stateB.isDefaultState)
    TakeMaterialState(renderer, stateB.material);
}

void OXR_VRHandMaterialState::SetInterpolatedValues(const OXR_MaterialState* stateA,
                                                    const OXR_MaterialState* stateB,
                                                    engine::Renderer& renderer, float t) const {
  const auto* a = dynamic_cast<const OXR_VRHandMaterialState*>(stateA);
  const auto* b = dynamic_cast<const OXR_VRHandMaterialState*>(stateB);
  if (a && b) SetInterpolatedValues(*a, *b, renderer, t);
}

void OXR_VRHandMaterialState::SetInterpolatedValues(const OXR_VRHandMaterialState& stateA,
                                                    const OXR_VRHandMaterialState& stateB,
                                                    engine::Renderer& renderer, float t) {
  // No material is swapped for this kind; only the two floats change.
  if (engine::Material* material = renderer.material()) {
    material->SetFloat("_Alpha", glm::mix(stateA.alpha, stateB.alpha, t));
    material->SetFloat("_AlphaToRim", glm::mix(stateA.rimAmount, stateB.rimAmount, t));
  }
}

}  // namespace Roadmoor::VR
