#pragma once
// LookAtEvent: the inspection screen opening (Enter) or closing (Exit), for its sounds.
namespace Roadmoor {

enum class LookAtEvent { Enter = 0, Exit = 1 };

}  // namespace Roadmoor
