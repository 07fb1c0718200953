#pragma once
// AnimationEventCaller: the entry points that animation clips call from their animation
// events; each raises its own event.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Roadmoor {

class AnimationEventCaller : public engine::Component, public engine::IAnimationEventHandler {
 public:
  engine::Event<> animationEvent1, animationEvent2, animationEvent3;

  void CallAnimationevent1() { animationEvent1.Invoke(); }
  void CallAnimationevent2() { animationEvent2.Invoke(); }
  void CallAnimationevent3() { animationEvent3.Invoke(); }

  bool OnAnimationEvent(std::string_view functionName) override {
    if (functionName == "CallAnimationevent1") CallAnimationevent1();
    else if (functionName == "CallAnimationevent2") CallAnimationevent2();
    else if (functionName == "CallAnimationevent3") CallAnimationevent3();
    else return false;
    return true;
  }
};

}  // namespace Roadmoor
