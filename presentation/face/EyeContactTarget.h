#pragma once
// EyeContactTarget: makes its own node the target of an EyeContact while enabled; disabling
// it empties that EyeContact's target, whichever target it holds by then.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "presentation/face/EyeContact.h"

namespace Roadmoor {

class EyeContactTarget : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<EyeContactTarget>& t) {
    t.Field("eyeContact", &EyeContactTarget::eyeContact);
  }

  engine::Ref<EyeContact> eyeContact;
  engine::Ref<engine::Node> eyeTarget;

 protected:
  void OnEnable() override {
    eyeTarget = &node();
    if (EyeContact* contact = eyeContact.Get()) contact->AddTargetLookAt(eyeTarget.Get());
  }
  void OnDisable() override {
    if (EyeContact* contact = eyeContact.Get()) contact->RemoveTargetLookAt(eyeTarget.Get());
  }
};

}  // namespace Roadmoor
