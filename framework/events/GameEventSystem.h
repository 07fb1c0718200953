#pragma once
// GameEventSystem: the static event system between scene objects ("OnLoopEnd" of a looping
// road is sent with SendImmediateEvent; nothing queues on it or drains it).
#include "framework/events/EventSystemStaticBase.h"

namespace Roadmoor {

class GameEventSystem final : public EventSystemStaticBase<GameEventSystem> {};

}  // namespace Roadmoor
