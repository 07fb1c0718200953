#pragma once
// MenuOverlayBase: the base of the ride's overlay menus (inventory, look-at screen), which
// the user-interface root stacks. Hooks, in slot order:
//   Awake    the creation hook
//   Init     by UIManager::Init in the ride's start-up, once before the first show
//   Show     when pushed: activates the menu's node; Hide when popped: deactivates it
//   OnUpdate each frame by the UIManager, on the top menu of its stack
//   OnPush   after the menu became the top of the stack; OnPop after it left the stack
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "flow/pause/PauseManager.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {
class InputService;
}

namespace Roadmoor::UI {

class UIManager;

class MenuOverlayBase : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<SelectableGroup> selectableGroup;
  PauseManager::PauseMode pauseMode = PauseManager::PauseMode::None;

  virtual void Init(Roadmoor::UI::UIManager& uiManager);
  virtual void Show() { node().SetActive(true); }
  virtual void Hide() { node().SetActive(false); }
  virtual void OnUpdate() {}
  virtual void OnPush() {}
  virtual void OnPop() {}

  // The user-interface root; null before Init.
  [[nodiscard]] Roadmoor::UI::UIManager* UIManager() const { return uiManager_.Get(); }
  // The UIManager's input service; null without either.
  [[nodiscard]] Roadmoor::InputService* InputService() const;
  [[nodiscard]] bool CancelEnabled() const { return cancelEnabled_; }
  void SetCancelEnabled(bool enabled) { cancelEnabled_ = enabled; }
  // Asks the UIManager to pop the top menu; nothing before Init.
  void PopMenu();

 private:
  engine::Ref<Roadmoor::UI::UIManager> uiManager_;
  bool cancelEnabled_ = true;
};

// Registers a menu type with the base's fields; RegisterUITypes names pauseMode's values.
template <class T>
engine::TypeBuilder<T>& ReflectMenuOverlay(std::string name) {
  return engine::Reflect<T>(std::move(name))
      .template Field<engine::Ref<SelectableGroup>>("selectableGroup", &T::selectableGroup)
      .template Field<PauseManager::PauseMode>("pauseMode", &T::pauseMode, PauseManager::PauseMode::None);
}

}  // namespace Roadmoor::UI
