#pragma once
// RoadmoorPlayerActions: the catalogue of every player action, one field per action, which
// the input service creates and hands out. It is abstract: a back-end makes masterActionSet
// when the component is made and fills the fields in CreateActions. Callers poll the
// actions once per frame; only the enabled state changes after start-up, by input mode
// (SetGameInputMode) or by a feature's own EnableActions.
#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "input/GameInputMode.h"
#include "input/GameInputPlatform.h"
#include "input/GameInputPlatformSupport.h"
#include "input/IPlayerAction.h"
#include "input/IPlayerActionSet.h"
#include "input/IPlayerActionTwoAxis.h"
#include "input/InputMiddleware.h"
#include "input/PlayerActionEnumeration.h"

namespace Roadmoor {

class InputService;

class RoadmoorPlayerActions : public engine::Component {
 public:
  using Button = std::shared_ptr<IPlayerAction>;
  using TwoAxis = std::shared_ptr<IPlayerActionTwoAxis>;

  // One button action of the catalogue: its field, the field's name (the action's name in
  // the engine back-end's asset) and its display name (its name in the devices back-end).
  struct ButtonActionEntry {
    Button RoadmoorPlayerActions::*field;
    std::string_view fieldName;
    std::string_view displayName;
  };
  // One two-axis action: its field and name, and its four directions (negative X, positive X,
  // negative Y, positive Y), either fields of the catalogue or, where the direction field is
  // null, actions of its own under the given display names.
  struct TwoAxisActionEntry {
    TwoAxis RoadmoorPlayerActions::*field;
    std::string_view fieldName;
    std::array<Button RoadmoorPlayerActions::*, 4> directions;
    std::array<std::string_view, 4> ownDirectionNames;
  };
  // Every button action, and every two-axis action, in the order of the fields.
  [[nodiscard]] static std::span<const ButtonActionEntry> ButtonActionTable();
  [[nodiscard]] static std::span<const TwoAxisActionEntry> TwoAxisActionTable();

  // --- state ---
  engine::Ref<InputService> inputService;  // set by Init
  std::shared_ptr<IPlayerActionSet> masterActionSet;

  // LookAround
  Button cameraLookRight, cameraLookLeft, cameraLookUp, cameraLookDown, interaction, switchCursorLock;
  // PlayerChoice (playerChoiceSelect is its third member)
  Button playerChoiceUp, playerChoiceDown;
  TwoAxis playerChoiceSelect;
  // Menu
  Button cancel, pause;
  // Navigation
  Button navigationMoveLeft, navigationMoveRight, navigationMoveDown, navigationMoveUp, navigationSubmit,
      navigationCancel;
  // LookAt
  Button lookAtRotateLeft, lookAtRotateRight, lookAtRotateUp, lookAtRotateDown, lookAtEnableRotation;
  // Cheats
  Button cheatsToggleCheatMenu, cheatsToggleUI, cheatsJumpToNextCheckpoint, cheatsSkipNode,
      cheatsFastForwardDriving, cheatsCycleQualitySettings, cheatsCycleFontScaling, cheatsSwitchCamera1,
      cheatsSwitchCamera2, cheatsSwitchToNextCamera, cheatsSwitchToPrevCamera, cheatsPauseEditor;
  Button cheatsIndex0, cheatsIndex1, cheatsIndex2, cheatsIndex3, cheatsIndex4, cheatsIndex5, cheatsIndex6,
      cheatsIndex7, cheatsIndex8, cheatsIndex9;
  // CheatPointer
  Button cheatsPointerLeft, cheatsPointerRight, cheatsPointerUp, cheatsPointerDown, cheatsPointerClick;
  // In no group; xboxLogin is switched by the mode on its own.
  Button genericSkipAction;
  TwoAxis cameraLook;
  Button xboxLogin, xboxCheatAchievement;
  TwoAxis navigationMove, lookAtRotate, cheatsPointer;
  Button cheatsPointerScroll;
  Button dummyNavigationMoveLeft, dummyNavigationMoveRight, dummyNavigationMoveUp, dummyNavigationMoveDown;
  TwoAxis dummyNavigationMove;
  Button dummyNavigationSubmit, dummyNavigationCancel;
  Button deviceTypeChangeAction;

  // --- the service's layers; none before Init ---
  [[nodiscard]] Roadmoor::InputMiddleware* inputMiddleware() const;
  [[nodiscard]] Roadmoor::GameInputPlatform gameInputPlatform() const;
  // Every flag false before Init.
  [[nodiscard]] const GameInputPlatformSupport& platformSupport() const;

  // --- set-up, run once by the input service ---
  // Stores the service, then starts the master set.
  virtual void Init(InputService& service);
  // CreateActions, AddSkipBindings, the bindings of each device kind the platform supports
  // (touch, mouse, gamepad, keyboard, Siri Remote, XR controller), FinalizeBindings, then the
  // navigation actions to the device layer.
  void SetupBindings();
  // Looks the service up again, then stops the master set.
  void Deinit();

  // Switches the groups on and off per mode; a value outside the four modes changes nothing.
  void SetGameInputMode(GameInputMode gameInputMode);

  // --- groups, each in the order of its fields ---
  [[nodiscard]] PlayerActionEnumeration EnumerateLookAroundActions() const;
  [[nodiscard]] PlayerActionEnumeration EnumeratePlayerChoiceActions() const;
  [[nodiscard]] PlayerActionEnumeration EnumerateMenuActions() const;
  [[nodiscard]] PlayerActionEnumeration EnumerateNavigationActions()
      const;  // left, right, down, up, submit, cancel
  [[nodiscard]] PlayerActionEnumeration EnumerateLookAtActions() const;
  [[nodiscard]] PlayerActionEnumeration EnumerateCheatActions() const;
  [[nodiscard]] PlayerActionEnumeration EnumerateCheatPointerActions() const;  // without cheatsPointerScroll
  [[nodiscard]] PlayerActionEnumeration EnumerateAnySkipInput() const;
  // The groups whose flag is set, in the order look-around, player choice, menu, navigation,
  // look-at; the two cheat flags are accepted and change nothing.
  [[nodiscard]] PlayerActionEnumeration EnumerateActions(bool lookAround, bool playerChoice, bool menu,
                                                         bool navigation, bool lookAt, bool cheats,
                                                         bool cheatsPointer) const;

  void EnableActions(bool state, std::initializer_list<IPlayerAction*> actions);
  void EnableActions(bool state, std::initializer_list<PlayerActionEnumeration> enumerators);

  // Whether an action of the five main groups is held (the cheat groups are not asked).
  [[nodiscard]] bool IsAnyInputPresent() const;
  [[nodiscard]] static bool IsAnyInputPresent(std::initializer_list<PlayerActionEnumeration> enumerators);
  [[nodiscard]] static bool WasAnyInputPressed(std::initializer_list<PlayerActionEnumeration> enumerators);
  [[nodiscard]] bool WasAnyNavigationInputPressed() const;
  // Any key or button went down in this frame, else genericSkipAction was pressed.
  [[nodiscard]] bool WasSkipInputPressed() const;
  [[nodiscard]] bool WasSkipInputPressedOnValidDevice() const { return WasSkipInputPressed(); }

 protected:
  virtual void CreateActions() = 0;
  virtual void AddSkipBindings() = 0;
  virtual void AddMouseBindings() = 0;
  virtual void AddKeyboardBindings() = 0;
  virtual void AddGamepadBindings() = 0;
  virtual void AddTouchBindings() = 0;
  virtual void AddSiriRemoteBindings() = 0;
  virtual void AddXRControllerBindings() = 0;
  virtual void FinalizeBindings() = 0;
};

}  // namespace Roadmoor
