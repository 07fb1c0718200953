#pragma once
// EngineActionInitializer: raises its editor-wired events at fixed moments of its life:
// CreationEvent in Awake, StartEvent in Start, EnableEvent in every OnEnable, DisableEvent
// in every OnDisable, DestroyEvent in OnDestroy. An event without listeners does nothing.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Roadmoor {

class EngineActionInitializer : public engine::Component {
 public:
  engine::Event<> EnableEvent{"EngineActionInitializer.EnableEvent"};
  engine::Event<> DisableEvent{"EngineActionInitializer.DisableEvent"};
  engine::Event<> StartEvent{"EngineActionInitializer.StartEvent"};
  engine::Event<> CreationEvent{"EngineActionInitializer.CreationEvent"};
  engine::Event<> DestroyEvent{"EngineActionInitializer.DestroyEvent"};

 protected:
  void Awake() override { CreationEvent.Invoke(); }
  void Start() override { StartEvent.Invoke(); }
  void OnEnable() override { EnableEvent.Invoke(); }
  void OnDisable() override { DisableEvent.Invoke(); }
  void OnDestroy() override { DestroyEvent.Invoke(); }
};

}  // namespace Roadmoor
