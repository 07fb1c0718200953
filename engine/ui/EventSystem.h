#pragma once
// EventSystem: the user interface's input hub: the selected node, which keyboard and gamepad
// navigation move, whether navigation reaches the interface at all, and the input modules it
// uses. The current event system is the one enabled most recently (or made current since)
// that is still enabled. Its modules are the enabled ones on its node, taken when it is
// enabled and again whenever UpdateModules() is called.
// What this stand-in cannot do: pointer and navigation events, raycasts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/BaseInputModule.h"

namespace engine {

class Node;

class EventSystem : public Component {
 public:
  // nullptr when no event system is enabled.
  [[nodiscard]] static EventSystem* current();
  // An enabled event system becomes the current one; a disabled one cannot be.
  static void SetCurrent(EventSystem* eventSystem);
  [[nodiscard]] Node* currentSelectedGameObject() const { return selected_.Get(); }
  // Selects the node (nullptr clears the selection; the node already selected changes
  // nothing): the deselect handlers of the node selected before are told, then the select
  // handlers of the new one (engine/ui/SelectHandlers.h). While
  // that runs alreadySelecting() is true and a further change is refused with an error line.
  void SetSelectedGameObject(Node* selected);
  [[nodiscard]] bool alreadySelecting() const { return alreadySelecting_; }

  // Whether navigation (move, submit, cancel) reaches the user interface.
  bool sendNavigationEvents = true;

  void UpdateModules();
  [[nodiscard]] const std::vector<Ref<BaseInputModule>>& modules() const { return modules_; }
  // The first module of the list that is still enabled; nullptr when none is.
  [[nodiscard]] BaseInputModule* currentInputModule() const;
  // Whether the current module's pointer is over a user-interface object; false without one.
  [[nodiscard]] bool IsPointerOverGameObject() const;

  static void Describe(TypeBuilder<EventSystem>& t) {
    t.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents, true);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Node> selected_;
  bool alreadySelecting_ = false;
  std::vector<Ref<BaseInputModule>> modules_;
};

}  // namespace engine
