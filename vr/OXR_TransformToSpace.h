#pragma once
// OXR_TransformToSpace: every late update while SourceTransform is set, takes the source's world
// pose carried between the rig's UI camera space and the current scene camera's (rigToWorld:
// from the UI camera to the scene camera; else the other way; no distance limit), and the
// source's local scale when both share a parent. Nothing without a rig.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace Roadmoor::VR {

class OXR_TransformToSpace : public engine::Component {
 public:
  engine::Ref<engine::Node> SourceTransform;
  bool rigToWorld = false;

  void TransformToSpace();
  // The source's pose carried over; unchanged without a rig. Nothing without a source.
  void TransformFromRigToWorld(engine::Vector3& position, engine::Quaternion& rotation) const;
  void TransformFromWorldToRig(engine::Vector3& position, engine::Quaternion& rotation) const;

  static void Describe(engine::TypeBuilder<OXR_TransformToSpace>& t) {
    t.Field("SourceTransform", &OXR_TransformToSpace::SourceTransform)
        .Field("rigToWorld", &OXR_TransformToSpace::rigToWorld, false);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace Roadmoor::VR
