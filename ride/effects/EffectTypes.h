#pragma once
// Registers the weather and set-piece effects, with the one-float setters content may call.

namespace Roadmoor {

void RegisterEffectTypes();

}  // namespace Roadmoor
