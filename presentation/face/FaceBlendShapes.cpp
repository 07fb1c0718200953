/*
 * Decides whether a face component may write its blend shapes; the callers keep the answer from
 * their Start and test it before each write.
 */
#include "presentation/face/FaceBlendShapes.h"

#include <string>

#include "framework/logging/Dbg.h"

namespace Roadmoor {

bool CheckFaceBlendShapes(const engine::Component& owner, const engine::SkinnedMeshRenderer* mesh,
                          std::initializer_list<int> indices) {
  if (!mesh) {
    Tarnwick::Dbg::LogError("No face mesh set on " + owner.Describe(), &owner);
    return false;
  }
  for (int index : indices) {
    // Valid indices run from 0 to the shape count less one; the first bad one ends the check, so a
    // call logs one error at most.
    if (index < 0 || index >= mesh->blendShapeCount()) {
      Tarnwick::Dbg::LogError("Blend shape index " + std::to_string(index) + " is outside the " +
                                  std::to_string(mesh->blendShapeCount()) + " shapes of the face mesh on " +
                                  owner.Describe(),
                              &owner);
      return false;
    }
  }
  return true;
}

}  // namespace Roadmoor
