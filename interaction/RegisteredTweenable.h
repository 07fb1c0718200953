#pragma once
// RegisteredTweenable: marks a scene object that tweens find by name.
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredTweenable : public RegisteredAssetBase<RegisteredTweenable> {};

}  // namespace Roadmoor
