#pragma once
// NarrativeEventListener: a scene component that runs its editor-bound callbacks when a
// narrative event of its name is delivered.
//   Awake  registers on the ride hub's queue when a ride root exists
//   Start  registers if that failed; logs "[NarrativeEventListener]: couldn't register for
//          event <name>" when it fails again, and never hears the event
// The registration lasts for the ride scene, or until the first delivery with
// onlyListenOnce. Disabling does not end it; destroying the component does.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/BoundEvent.h"

namespace Roadmoor {

class NarrativeSystemManager;

class NarrativeEventListener : public engine::Component {
 public:
  std::string eventName;
  engine::BoundEvent<> onEvent;
  bool onlyListenOnce = false;

  // False when no ride root exists.
  bool Register();
  void OnEvent(const std::string& name);
  [[nodiscard]] bool IsRegistered() const { return _isRegistered; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Deregister();

  bool _isRegistered = false;
  engine::Ref<NarrativeSystemManager> hub_;  // the hub it registered with
};

}  // namespace Roadmoor
