#pragma once
// MenuOverlayBase: the base of every overlay menu of a ride (pause menu, dialogs, inspection
// and inventory screens, puzzle overlays, the cutscene overlay, the cheat menu). Its fields
// say what the UIManager applies while it is the top of the menu stack; only the manager
// pushes and pops it. Hooks, in slot order:
//   the CanvasScreen's, with the creation step extended: the selectable group on the menu's
//            own node is taken when none is set
//   OnUpdate each frame by the UIManager while it is the top menu
//   OnPush   after its push was applied; OnPop after its pop was applied (clears the
//            interaction and submit buttons when _resetInputOnPop)
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "flow/pause/PauseManager.h"
#include "input/GameInputMode.h"
#include "ui/MenuOverlayPointerMode.h"
#include "ui/screenflow/CanvasScreen.h"
#include "ui/selection/SelectableGroup.h"

namespace Roadmoor {

class InputService;
class SoundService;
class UIManager;
class VideoService;

class MenuOverlayBase : public Cindervale::ScreenFlow::CanvasScreen {
 public:
  // Set in the editor.
  Roadmoor::GameInputMode _gameInputMode = Roadmoor::GameInputMode::Menu;
  engine::Ref<Roadmoor::SelectableGroup> _selectableGroup;
  PauseManager::PauseMode _pauseMode = PauseManager::PauseMode::HardPause;
  MenuOverlayPointerMode _pointerMode = MenuOverlayPointerMode::Cursor;
  bool _disablePlayerCamera = false;
  bool _disableCancel = false;
  bool _allowPause = false;
  bool _allowPlayerChoices = false;
  bool _resetInputOnPop = false;
  bool showGameCenterAccessPoint = false;

  [[nodiscard]] Roadmoor::GameInputMode GameInputMode() const { return _gameInputMode; }
  [[nodiscard]] Roadmoor::SelectableGroup* SelectableGroup() const { return _selectableGroup.Get(); }
  [[nodiscard]] PauseManager::PauseMode PauseMode() const { return _pauseMode; }
  [[nodiscard]] MenuOverlayPointerMode PointerMode() const { return _pointerMode; }
  [[nodiscard]] bool DisablePlayerCamera() const { return _disablePlayerCamera; }
  [[nodiscard]] bool isDisablingCancel() const { return _disableCancel; }
  [[nodiscard]] bool AllowPause() const { return _allowPause; }
  [[nodiscard]] bool AllowPlayerChoices() const { return _allowPlayerChoices; }
  [[nodiscard]] bool ResetInputOnPop() const { return _resetInputOnPop; }

  // The ride root's UIManager; without a ride root, the manager that last initialised or
  // pushed this menu (a manager standing alone); null before either.
  [[nodiscard]] Roadmoor::UIManager* UIManager() const;
  // The services the UIManager looked up at its Init; null without it.
  [[nodiscard]] Roadmoor::InputService* InputService() const;
  [[nodiscard]] Roadmoor::SoundService* SoundService() const;
  [[nodiscard]] Roadmoor::VideoService* VideoService() const;

  virtual void OnUpdate() {}
  virtual void OnPush() {}
  virtual void OnPop();

  // For buttons: a deferred push of this menu, a pop of the top menu.
  void PushMenu();
  void PopMenu();
  // The manager reads it at its next apply step, not at once.
  void SetCancelEnabled(bool enabled) { _disableCancel = !enabled; }

 protected:
  void Awake() override;

 private:
  friend class Roadmoor::UIManager;
  engine::Ref<Roadmoor::UIManager> ownManager_;
};

// Registers a menu type with the base's fields; RegisterUITypes names the enums' values.
template <class T>
engine::TypeBuilder<T>& ReflectMenuOverlay(std::string name) {
  using Base = MenuOverlayBase;
  return engine::Reflect<T>(std::move(name))
      .template Base<Cindervale::ScreenFlow::CanvasScreen>()
      .template Field<Roadmoor::GameInputMode>("_gameInputMode", &T::_gameInputMode, Roadmoor::GameInputMode::Menu)
      .template Field<engine::Ref<Roadmoor::SelectableGroup>>("_selectableGroup", &T::_selectableGroup)
      .template Field<PauseManager::PauseMode>("_pauseMode", &T::_pauseMode, PauseManager::PauseMode::HardPause)
      .template Field<MenuOverlayPointerMode>("_pointerMode", &T::_pointerMode, MenuOverlayPointerMode::Cursor)
      .template Field<bool>("_disablePlayerCamera", &T::_disablePlayerCamera, false)
      .template Field<bool>("_disableCancel", &T::_disableCancel, false)
      .template Field<bool>("_allowPause", &T::_allowPause, false)
      .template Field<bool>("_allowPlayerChoices", &T::_allowPlayerChoices, false)
      .template Field<bool>("_resetInputOnPop", &T::_resetInputOnPop, false)
      .template Field<bool>("showGameCenterAccessPoint", &T::showGameCenterAccessPoint, false)
      .Method("PushMenu", static_cast<void (Base::*)()>(&Base::PushMenu))
      .Method("PopMenu", &Base::PopMenu)
      .Method("SetCancelEnabled", &Base::SetCancelEnabled);
}

}  // namespace Roadmoor
