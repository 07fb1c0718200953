/*
 * Makes the catalogue's actions in the master set, gives them default controls from tables, one
 * type of control to a table, and hands the finished set to the device layer. CreateActions has to
 * come first, since the tables name fields of the catalogue and AddAll reads the action a field
 * holds at that moment. FinalizeBindings then registers the set and, for touch platforms, aims the
 * layer's touch targets at gamepad controls that the touch table binds. With another back-end's
 * set no action is made, and with another back-end's layer nothing is registered.
 */
#include "input/devices/RoadmoorPlayerActions_Devices.h"

#include <string>
#include <vector>

#include "framework/logging/Dbg.h"

namespace Roadmoor {
namespace {

using R = RoadmoorPlayerActions;
using engine::GamepadControl;
using engine::KeyCode;
using engine::MouseControl;
using G = GamepadControl;
using K = KeyCode;
using M = MouseControl;

// One action's bindings of one device kind, each control its own binding, first listed first.
template <class Control>
struct Bind {
  // A member pointer names the action's field without an object; AddAll looks the action up in the
  // catalogue it is given.
  R::Button R::*field;
  std::vector<Control> controls;
};

// Callers name Control themselves, as in AddAll<M>, because a nested braced list gives the
// compiler nothing to deduce it from. The action goes on as a raw pointer and the catalogue's
// field keeps the ownership.
template <class Control>
void AddAll(R& actions, const std::vector<Bind<Control>>& table) {
  // A row is one call with its whole list: the keyboard row for interaction passes Return and
  // Space together, Return first.
  for (const auto& [field, controls] : table)
    PlayerActionSet_Devices::AddBindings((actions.*field).get(), controls);
}

}  // namespace

std::shared_ptr<PlayerActionSet_Devices> RoadmoorPlayerActions_Devices::devicesActionSet() const {
  return std::dynamic_pointer_cast<PlayerActionSet_Devices>(masterActionSet);
}

// The pointer doesn't own the layer. A missing layer and one of another type both come out null,
// so FinalizeBindings asks inputMiddleware() again to name the cause in its log.
InputMiddleware_Devices* RoadmoorPlayerActions_Devices::devicesInputMiddleware() const {
  return dynamic_cast<InputMiddleware_Devices*>(inputMiddleware());
}

// Fills the fields in two passes, buttons and then two-axis actions, since a two-axis action can
// be built from buttons that the first pass has just stored.
void RoadmoorPlayerActions_Devices::CreateActions() {
  const auto set = devicesActionSet();
  if (!set) return;
  for (const auto& e : ButtonActionTable())
    this->*e.field = set->CreatePlayerAction(std::string(e.displayName));
  for (const auto& e : TwoAxisActionTable()) {
    std::shared_ptr<PlayerAction_Devices> d[4];
    // A direction is an action already in the catalogue where the table gives its member pointer,
    // and otherwise a new one under the row's own name. Such a new action is stored in no field
    // here, so the binding tables below don't reach it.
    for (int i = 0; i < 4; ++i)
      d[i] = e.directions[i] ? std::dynamic_pointer_cast<PlayerAction_Devices>(this->*e.directions[i])
                             : set->CreatePlayerAction(std::string(e.ownDirectionNames[i]));
    // The directions are dereferenced, so a field that a row points at must already hold a
    // PlayerAction_Devices. Their order in the table is the order of the four arguments.
    this->*e.field = set->CreatePlayerActionTwoAxis(*d[0], *d[1], *d[2], *d[3]);
  }
}

// The mouse part and the gamepad part need separate calls because a table holds a single type of
// control; both name the same action.
void RoadmoorPlayerActions_Devices::AddSkipBindings() {
  AddAll<M>(*this, {{&R::genericSkipAction,
                     {M::LeftButton, M::RightButton, M::MiddleButton, M::Button4, M::Button5, M::Button6,
                      M::Button7, M::Button8, M::Button9}}});
  AddAll<G>(*this, {{&R::genericSkipAction,
                     {G::Action1, G::Action2, G::Action3, G::Action4, G::Action5, G::Action6, G::Action7,
                      G::Action8, G::Action9, G::Action10, G::Action11, G::Action12, G::Pause, G::Capture,
                      G::Command, G::Home, G::Plus, G::Minus}}});
}

// A control may stand in several rows: LeftButton serves interaction, lookAtEnableRotation and
// deviceTypeChangeAction, and the four mouse directions serve the cameraLook and lookAtRotate
// actions alike. Changing one row leaves the control's other uses in place.
void RoadmoorPlayerActions_Devices::AddMouseBindings() {
  AddAll<M>(*this, {
                       {&R::cameraLookLeft, {M::NegativeX}},
                       {&R::cameraLookRight, {M::PositiveX}},
                       {&R::cameraLookUp, {M::PositiveY}},
                       {&R::cameraLookDown, {M::NegativeY}},
                       {&R::interaction, {M::LeftButton}},
                       {&R::cancel, {M::RightButton}},
                       {&R::navigationCancel, {M::RightButton}},
                       {&R::lookAtRotateLeft, {M::NegativeX}},
                       {&R::lookAtRotateRight, {M::PositiveX}},
                       {&R::lookAtRotateUp, {M::PositiveY}},
                       {&R::lookAtRotateDown, {M::NegativeY}},
                       {&R::lookAtEnableRotation, {M::LeftButton}},
                       {&R::cheatsToggleCheatMenu, {M::MiddleButton}},
                       {&R::deviceTypeChangeAction,
                        {M::LeftButton, M::RightButton, M::MiddleButton, M::PositiveX, M::NegativeX,
                         M::PositiveY, M::NegativeY}},
                   });
  // The player choice answers to the arrow keys wherever there is a mouse.
  AddAll<K>(*this, {{&R::playerChoiceUp, {K::UpArrow}}, {&R::playerChoiceDown, {K::DownArrow}}});
}

// playerChoiceUp and playerChoiceDown have no keys here because AddMouseBindings adds their arrow
// keys. Some keys do double duty: Escape is both pause and the first key of navigationCancel, and
// Return and Space serve interaction as well as navigationSubmit.
void RoadmoorPlayerActions_Devices::AddKeyboardBindings() {
  AddAll<K>(*this, {
                       {&R::cameraLookLeft, {K::A}},
                       {&R::cameraLookRight, {K::D}},
                       {&R::cameraLookUp, {K::W}},
                       {&R::cameraLookDown, {K::S}},
                       {&R::interaction, {K::Return, K::Space}},
                       {&R::cancel, {K::Backspace}},
                       {&R::pause, {K::Escape}},
                       {&R::navigationMoveLeft, {K::LeftArrow, K::A}},
                       {&R::navigationMoveRight, {K::RightArrow, K::D}},
                       {&R::navigationMoveUp, {K::UpArrow, K::W}},
                       {&R::navigationMoveDown, {K::DownArrow, K::S}},
                       {&R::navigationSubmit, {K::Return, K::Space}},
                       {&R::navigationCancel, {K::Escape, K::Backspace}},
                       {&R::lookAtRotateLeft, {K::LeftArrow, K::A}},
                       {&R::lookAtRotateRight, {K::RightArrow, K::D}},
                       {&R::lookAtRotateUp, {K::UpArrow, K::W}},
                       {&R::lookAtRotateDown, {K::DownArrow, K::S}},
                       {&R::cheatsToggleCheatMenu, {K::F1}},
                       {&R::cheatsToggleUI, {K::U}},
                       {&R::cheatsSkipNode, {K::CapsLock, K::F2}},
                       {&R::cheatsJumpToNextCheckpoint, {K::Tab, K::F3}},
                       {&R::cheatsFastForwardDriving, {K::E, K::F4}},
                       {&R::cheatsCycleQualitySettings, {K::Q}},
                       {&R::cheatsCycleFontScaling, {K::F}},
                       {&R::cheatsSwitchCamera1, {K::N}},
                       {&R::cheatsSwitchCamera2, {K::M}},
                       {&R::cheatsSwitchToNextCamera, {K::B}},
                       {&R::cheatsSwitchToPrevCamera, {K::V}},
                       {&R::cheatsPauseEditor, {K::P}},
                       {&R::cheatsIndex0, {K::Alpha0}},
                       {&R::cheatsIndex1, {K::Alpha1}},
                       {&R::cheatsIndex2, {K::Alpha2}},
                       {&R::cheatsIndex3, {K::Alpha3}},
                       {&R::cheatsIndex4, {K::Alpha4}},
                       {&R::cheatsIndex5, {K::Alpha5}},
                       {&R::cheatsIndex6, {K::Alpha6}},
                       {&R::cheatsIndex7, {K::Alpha7}},
                       {&R::cheatsIndex8, {K::Alpha8}},
                       {&R::cheatsIndex9, {K::Alpha9}},
                       {&R::cheatsPointerLeft, {K::LeftArrow}},
                       {&R::cheatsPointerRight, {K::RightArrow}},
                       {&R::cheatsPointerUp, {K::UpArrow}},
                       {&R::cheatsPointerDown, {K::DownArrow}},
                       {&R::cheatsPointerClick, {K::Return}},
                       {&R::cheatsPointerScroll, {K::RightControl, K::LeftControl}},
                   });
}

// The cameraLook actions take only the left stick, which leaves the right stick and the D-pad to
// the player choice; navigation and lookAt rotation use the left stick and the D-pad together.
// Action4 stands for both xboxLogin and cheatsToggleCheatMenu, and Action3 for
// xboxCheatAchievement and cheatsPointerScroll.
void RoadmoorPlayerActions_Devices::AddGamepadBindings() {
  AddAll<G>(*this, {
                       {&R::cameraLookLeft, {G::LeftStickLeft}},
                       {&R::cameraLookRight, {G::LeftStickRight}},
                       {&R::cameraLookUp, {G::LeftStickUp}},
                       {&R::cameraLookDown, {G::LeftStickDown}},
                       {&R::playerChoiceUp, {G::RightStickUp, G::DPadUp}},
                       {&R::playerChoiceDown, {G::RightStickDown, G::DPadDown}},
                       {&R::interaction, {G::Action1}},
                       {&R::cancel, {G::Action2}},
                       {&R::pause, {G::Command}},
                       {&R::xboxLogin, {G::Action4}},
                       {&R::xboxCheatAchievement, {G::Action3}},
                       {&R::navigationMoveLeft, {G::LeftStickLeft, G::DPadLeft}},
                       {&R::navigationMoveRight, {G::LeftStickRight, G::DPadRight}},
                       {&R::navigationMoveUp, {G::LeftStickUp, G::DPadUp}},
                       {&R::navigationMoveDown, {G::LeftStickDown, G::DPadDown}},
                       {&R::navigationSubmit, {G::Action1}},
                       {&R::navigationCancel, {G::Action2}},
                       {&R::lookAtRotateLeft, {G::LeftStickLeft, G::DPadLeft}},
                       {&R::lookAtRotateRight, {G::LeftStickRight, G::DPadRight}},
                       {&R::lookAtRotateUp, {G::LeftStickUp, G::DPadUp}},
                       {&R::lookAtRotateDown, {G::LeftStickDown, G::DPadDown}},
                       {&R::cheatsToggleCheatMenu, {G::Action4}},
                       {&R::cheatsSkipNode, {G::LeftBumper}},
                       {&R::cheatsJumpToNextCheckpoint, {G::RightBumper}},
                       {&R::cheatsFastForwardDriving, {G::LeftTrigger, G::RightTrigger}},
                       {&R::cheatsPointerLeft, {G::LeftStickLeft}},
                       {&R::cheatsPointerRight, {G::LeftStickRight}},
                       {&R::cheatsPointerUp, {G::LeftStickUp}},
                       {&R::cheatsPointerDown, {G::LeftStickDown}},
                       {&R::cheatsPointerClick, {G::Action1}},
                       {&R::cheatsPointerScroll, {G::Action3}},
                   });
}

// Touch is bound as gamepad controls because FinalizeBindings points a drag at the left stick and
// a tap at Action1. A drag to the left thus ends at LeftStickLeft, which is cameraLookLeft and
// lookAtRotateLeft. These rows and those targets have to change together.
void RoadmoorPlayerActions_Devices::AddTouchBindings() {
  AddAll<G>(*this, {
                       {&R::cameraLookLeft, {G::LeftStickLeft}},
                       {&R::cameraLookRight, {G::LeftStickRight}},
                       {&R::cameraLookUp, {G::LeftStickUp}},
                       {&R::cameraLookDown, {G::LeftStickDown}},
                       {&R::interaction, {G::Action1}},
                       {&R::cancel, {G::Action2}},
                       {&R::lookAtRotateLeft, {G::LeftStickLeft}},
                       {&R::lookAtRotateRight, {G::LeftStickRight}},
                       {&R::lookAtRotateUp, {G::LeftStickUp}},
                       {&R::lookAtRotateDown, {G::LeftStickDown}},
                   });
}

// The remote needs its own table because its buttons map differently from a gamepad's:
// TVOS_BUTTON_MENU is Action3, so cancel is on Action3 here and on Action2 in the gamepad table.
// cheatsPointerScroll uses G::Menu, which is a different control from TVOS_BUTTON_MENU despite the
// name.
void RoadmoorPlayerActions_Devices::AddSiriRemoteBindings() {
  AddAll<G>(*this, {
                       {&R::cameraLookLeft, {TVOS_AXIS_LEFT}},
                       {&R::cameraLookRight, {TVOS_AXIS_RIGHT}},
                       {&R::cameraLookUp, {TVOS_AXIS_UP}},
                       {&R::cameraLookDown, {TVOS_AXIS_DOWN}},
                       {&R::interaction, {TVOS_BUTTON_TOUCH}},
                       {&R::cancel, {TVOS_BUTTON_MENU}},
                       {&R::navigationMoveLeft, {TVOS_AXIS_LEFT}},
                       {&R::navigationMoveRight, {TVOS_AXIS_RIGHT}},
                       {&R::navigationMoveUp, {TVOS_AXIS_UP}},
                       {&R::navigationMoveDown, {TVOS_AXIS_DOWN}},
                       {&R::navigationSubmit, {TVOS_BUTTON_TOUCH}},
                       {&R::navigationCancel, {TVOS_BUTTON_MENU}},
                       {&R::lookAtRotateLeft, {TVOS_AXIS_LEFT}},
                       {&R::lookAtRotateRight, {TVOS_AXIS_RIGHT}},
                       {&R::lookAtRotateUp, {TVOS_AXIS_UP}},
                       {&R::lookAtRotateDown, {TVOS_AXIS_DOWN}},
                       {&R::cheatsToggleCheatMenu, {TVOS_BUTTON_PLAY_PAUSE}},
                       {&R::cheatsPointerLeft, {TVOS_AXIS_LEFT}},
                       {&R::cheatsPointerRight, {TVOS_AXIS_RIGHT}},
                       {&R::cheatsPointerUp, {TVOS_AXIS_UP}},
                       {&R::cheatsPointerDown, {TVOS_AXIS_DOWN}},
                       {&R::cheatsPointerClick, {TVOS_BUTTON_TOUCH}},
                       {&R::cheatsPointerScroll, {G::Menu}},
                   });
}

// Configures the layer before the last step hands it the set, so the touch targets, the touch
// switch and the input test are in place when it receives the actions.
void RoadmoorPlayerActions_Devices::FinalizeBindings() {
  InputMiddleware_Devices* layer = devicesInputMiddleware();
  if (!layer) {
    // Paired with another family's layer: there is nothing of ours to hand the bindings to.
    Tarnwick::Dbg::LogError("[Input] RoadmoorPlayerActions_Devices needs InputMiddleware_Devices, found " +
                            (inputMiddleware() ? inputMiddleware()->BackEndName() : std::string("none")));
    return;
  }
  using engine::devices::AnalogTarget;
  using engine::devices::ButtonTarget;
  switch (gameInputPlatform()) {
    case GameInputPlatform::MouseKeyboardGamepad:
    case GameInputPlatform::Gamepad:
    case GameInputPlatform::GamepadKeyboard:
    case GameInputPlatform::AppleTV:
      layer->touchDragTarget = AnalogTarget::None;
      layer->touchTapTarget = ButtonTarget::None;
      break;
    case GameInputPlatform::Touch:
    case GameInputPlatform::TouchGamepad:
      layer->touchDragTarget = AnalogTarget::LeftStick;
      layer->touchTapTarget = ButtonTarget::Action1;
      break;
    // These two leave the targets at whatever the layer already holds.
    case GameInputPlatform::Auto:
    case GameInputPlatform::Oculus:
      break;
  }
  // Depends on the platform's support alone, so touch can be enabled even where the switch above
  // has set both targets to None.
  layer->EnableTouch(platformSupport().PlatformSupportsTouch);
  // The layer stores this test for later calls, so it holds a Ref and answers false when that Ref
  // is empty.
  layer->IsNonTouchInputPresent = engine::Delegate<bool()>(
      [self = engine::Ref<RoadmoorPlayerActions>(this)] { return self && self->IsAnyInputPresent(); });
  layer->AddPlayerActionSet(masterActionSet);
}

}  // namespace Roadmoor
