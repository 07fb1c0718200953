#pragma once
// RegisteredInteractable: a scene object the player can use, registered under its
// scene-node name. Its interactions, state and animation come with the interactables.
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredInteractable : public RegisteredAssetBase<RegisteredInteractable> {};

}  // namespace Roadmoor
