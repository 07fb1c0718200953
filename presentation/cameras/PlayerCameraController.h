#pragma once
// PlayerCameraController: the player's free-look camera; callers use only its node's pose.
// The look itself comes with the camera work.
#include "engine/core/Component.h"
#include "framework/references/HierarchyReferenceBase.h"

namespace Roadmoor {

class PlayerCameraController : public engine::Component {};

class PlayerCameraControllerHierarchyReference
    : public Cindervale::Utility::HierarchyReferenceBase<PlayerCameraController> {};

}  // namespace Roadmoor
