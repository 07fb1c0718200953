#pragma once
// RegisteredEnvironment: a named ride environment (a time of day, a weather mood), kept in
// the scene-object registry under its scene-node name. This least form applies nothing: its
// light, car speed, object states, sound and camera come with the environments.
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredEnvironment : public RegisteredAssetBase<RegisteredEnvironment> {};

}  // namespace Roadmoor
