#pragma once
// The face components' common check of their blend-shape indices against the face mesh: a
// missing mesh or an index outside its shapes is one error, and the component then sets no
// shape.
#include <initializer_list>

#include "engine/core/Component.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Roadmoor {

bool CheckFaceBlendShapes(const engine::Component& owner, const engine::SkinnedMeshRenderer* mesh,
                          std::initializer_list<int> indices);

}  // namespace Roadmoor
