#pragma once
// OXR_EventSystem: on the VR event system's node. Another event system that becomes current
// (a flat scene's own) is switched off with its node, every frame, and the VR one restored.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace Roadmoor::VR {

class OXR_EventSystem : public engine::Component {
 protected:
  void Awake() override { eventSystem_ = node().GetComponent<engine::EventSystem>(); }
  void Update() override {
    engine::EventSystem* current = engine::EventSystem::current();
    if (current == eventSystem_.Get()) return;
    engine::Log::Error("VR Eventsystem was overwritten. Restoring.", this);
    if (current) current->node().SetActive(false);
    engine::EventSystem::SetCurrent(eventSystem_.Get());
  }

 private:
  engine::Ref<engine::EventSystem> eventSystem_;
};

}  // namespace Roadmoor::VR
