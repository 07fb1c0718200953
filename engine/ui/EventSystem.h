#pragma once
// EventSystem: the user interface's input hub; here only the selected node, which keyboard
// and gamepad navigation move. The current event system is the one enabled most recently
// that is still enabled.
// What this stand-in cannot do: pointer and navigation events, input modules, raycasts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"

namespace engine {

class Node;

class EventSystem : public Component {
 public:
  [[nodiscard]] static EventSystem* current();
  [[nodiscard]] Node* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(Node* selected) { selected_ = selected; }

  static void Describe(TypeBuilder<EventSystem>&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Node> selected_;
};

}  // namespace engine
