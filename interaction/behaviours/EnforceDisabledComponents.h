#pragma once
// EnforceDisabledComponents: keeps components off that must not run before another part of
// the game lets them (the input layer's device back-end calls StopDisabling() just before it
// enables them). Each time the component is written (the engine's before-serialisation
// hook: SceneWriter, and so every Instantiate of a live node) it disables every listed
// component that exists, until StopDisabling(), and never again after it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/SerializationCallbackReceiver.h"

namespace Roadmoor {

class EnforceDisabledComponents : public engine::Component, public engine::ISerializationCallbackReceiver {
 public:
  // Set in the editor.
  std::string reasonForDisabling;  // the author's note
  std::vector<engine::Ref<engine::Component>> behaviours;

  // Run time.
  bool stopDisabling = false;

  void StopDisabling() { stopDisabling = true; }
  void OnBeforeSerialize() override;
};

}  // namespace Roadmoor
