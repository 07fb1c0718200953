#pragma once
// The car's modes that its configuration and the narrative graph set.
namespace Roadmoor::Car {

// How the body is placed between the axles.
enum class LookAtDirection { FrontToRear = 0, RearToFront = 1 };
// The junction choice when no decision applies.
enum class AutoMode { None = 0, RandomizeBranches = 1, SmartRandomizeBranches = 2 };
// How the pending junction decisions are used.
enum class DecisionMode { None = 0, PopPendingDecision = 1, LoopPendingDecision = 2 };
// Whether the car drives along its splines; only Playing moves it.
enum class CarSplinePlayState { Playing = 0, Paused = 1, Stopped = 2 };

}  // namespace Roadmoor::Car
