/*
 * Turns a ray result into the look of the beam: dot position and size, beam length, material, and
 * the fingertip distance kept for others to read. The result comes from a caller of UpdateVisuals
 * or, with selfUpdating set, from the ray cast in Update.
 */
#include "vr/CurvedCanvasLaserBeam.h"

#include "engine/core/Node.h"
#include "vr/OXR_CurvedCanvasLaserPointer.h"

namespace Roadmoor::VR {

namespace {
// The beam stops this short of the hit, so it does not poke through the dot.
constexpr float kLaserBeamGap = 0.025f;
}  // namespace

void CurvedCanvasLaserBeam::Update() {
  if (!selfUpdating) return;
  const engine::Ray ray{node().position(), node().forward()};
  // The button is passed as not held, so a self-updating beam shows only the normal or the
  // selected material.
  UpdateVisuals(OXR_CurvedCanvasLaserPointer::CastRay(ray, maxRayLength), false);
}

void CurvedCanvasLaserBeam::UpdateVisuals(const RaycastResult& result, bool buttonState) {
  engine::Node* beam = LaserBeamTransform.Get();
  engine::Node* dot = LaserBeamDot.Get();
  if (!beam || !dot) return;
  float length = result.wasHit ? glm::distance(node().position(), result.hit.point) : maxRayLength;
  if (hideWhenNotAimingAtCanvas && (!result.wasHit || !result.isSelection)) length = 0.0f;

  // A miss leaves the hit point at the world origin.
  dot->SetPosition(result.hit.point);
  dot->SetLocalScale(engine::Vector3(result.isSelection ? 1.0f : 0.5f));
  // Without a fingertip the distance keeps its last value, which is infinity at first.
  if (const engine::Node* tip = fingerTip.Get()) fingerTipDistance = glm::distance(tip->position(), result.hit.point);

  engine::Vector3 scale = beam->localScale();
  // A hit 2 units away gives a z scale of 1.975; x and y keep their scale.
  scale.z = length - kLaserBeamGap;
  beam->SetLocalScale(scale);

  // The button outranks the selection: while it is held, active is used even over a selectable
  // element.
  const std::shared_ptr<engine::Material>& material = buttonState ? active : result.isSelection ? selected : normal;
  for (const engine::Ref<engine::Renderer>& ref : renderers)
    if (engine::Renderer* renderer = ref.Get()) {
      // Only slot 0 is swapped, so further materials of a renderer stay; an empty list gets its
      // first entry here.
      if (renderer->sharedMaterials.empty())
        renderer->sharedMaterials.push_back(material);
      else
        renderer->sharedMaterials[0] = material;
    }
}

void CurvedCanvasLaserBeam::Describe(engine::TypeBuilder<CurvedCanvasLaserBeam>& t) {
  using B = CurvedCanvasLaserBeam;
  t.Field("normal", &B::normal)
      .Field("selected", &B::selected)
      .Field("active", &B::active)
      .Field("selfUpdating", &B::selfUpdating)
      .Field("LaserBeamTransform", &B::LaserBeamTransform)
      .Field("LaserBeamDot", &B::LaserBeamDot)
      .Field("hideWhenNotAimingAtCanvas", &B::hideWhenNotAimingAtCanvas)
      .Field("fingerTip", &B::fingerTip)
      .Field("maxRayLength", &B::maxRayLength, 10000.0f)
      .Field("renderers", &B::renderers);
}

}  // namespace Roadmoor::VR
