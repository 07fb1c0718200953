#pragma once
// StateEnterCallback: a state behaviour placed on states of the driver's animator
// controller; entering its state raises OnStateEntered with the state information and the
// layer index. stateName is set in the editor and names the state it sits on.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"

namespace Roadmoor {

class StateEnterCallback final : public engine::StateMachineBehaviour {
 public:
  std::string stateName;
  engine::DelegateList<void(const engine::AnimatorStateInfo&, int)> OnStateEntered;

  [[nodiscard]] std::unique_ptr<engine::StateMachineBehaviour> Clone() const override {
    auto copy = std::make_unique<StateEnterCallback>();
    copy->stateName = stateName;
    return copy;
  }
  void OnStateEnter(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& stateInfo,
                    int layerIndex) override {
    OnStateEntered.Invoke(stateInfo, layerIndex);
  }
};

}  // namespace Roadmoor
