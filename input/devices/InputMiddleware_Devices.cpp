/*
 * Merges two kinds of evidence into one announced input source: binding changes reported by the
 * registered action sets, and touches and other devices polled in UpdateState. Both paths end in
 * ChangeLastInputSource, which corrects the source by the tracking flags, switches touch
 * processing to match and raises the event. The library components and dummy navigation actions
 * are found or made in Init; until then their pointers are null, and the methods using them test
 * for that. Sets and devices are followed through listeners bound to this object, so these have to
 * come off before it goes away.
 */
#include "input/devices/InputMiddleware_Devices.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "input/NotSupportedException.h"

namespace Roadmoor {
namespace {

using engine::devices::AnalogTarget;
using engine::devices::BindingSourceKind;
using engine::devices::ButtonTarget;
using KindListener = engine::Event<BindingSourceKind>::Listener;
using AttachedListener = engine::Event<const engine::InputDevice&>::Listener;

// Among the children first, else on the node itself; disabled components count.
template <class T>
T* FindBelowOrOn(const engine::Node& node) {
  for (engine::Node* child : node.children())
    if (T* found = child->GetComponentInChildren<T>(true)) return found;
  // Null when neither the children nor the node has one; the fields keep that null and are tested
  // before use.
  return node.GetComponent<T>();
}

constexpr const char* kForeignDevicesSet = "InputMiddleware_Devices: not a set of the devices back-end";

}  // namespace

// Runs as a coroutine. With a devices manager it spans two frames; without one it goes through
// without waiting.
engine::Routine InputMiddleware_Devices::Init() {
  devicesManager = FindBelowOrOn<engine::devices::DevicesManager>(node());
  touchManager = FindBelowOrOn<engine::devices::TouchManager>(node());
  engine::EventSystem* eventSystem = engine::EventSystem::current();
  inputModule = eventSystem ? eventSystem->GetComponent<engine::devices::DevicesInputModule>() : nullptr;
  touchTrackControl = FindBelowOrOn<engine::devices::TouchTrackControl>(node());

  // The library must not see a frame before the layer runs: its components start off.
  if (devicesManager) {
    // The object can be destroyed during the waits, so it is tested through this reference before
    // any member is touched again.
    const engine::Ref<InputMiddleware_Devices> self = this;
    if (touchManager) touchManager->SetEnabled(false);
    devicesManager->SetEnabled(false);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (!self) co_return;  // destroyed while waiting
    if (disabledComponents) disabledComponents->StopDisabling();
    // Tested a second time because the manager, too, may have gone during the two frames.
    if (devicesManager) devicesManager->SetEnabled(true);
  }
  if (touchManager) {
    if (disabledComponents) disabledComponents->StopDisabling();
    touchManager->SetEnabled(true);
  }

  isUsingTouchDeviceInput = false;
  LastInputSource = InputSource::Unknown;
  // Starting at the limit means no touch is in use. Starting from 0 with a limit of 2, a first
  // frame without a touch would count up to 1, still below 2, and pass for touch use.
  framesSinceLastTouch = touchCooldownFrames;

  navigationActionSet = std::make_shared<PlayerActionSet_Devices>();
  navigationActionSet->Init();
  auto left = navigationActionSet->CreatePlayerAction("Dummy Navigation Left");
  auto right = navigationActionSet->CreatePlayerAction("Dummy Navigation Right");
  auto up = navigationActionSet->CreatePlayerAction("Dummy Navigation Up");
  auto down = navigationActionSet->CreatePlayerAction("Dummy Navigation Down");
  // The order is negative X, positive X, negative Y, positive Y, hence down before up.
  dummyNavigationMove = navigationActionSet->CreatePlayerActionTwoAxis(*left, *right, *down, *up);
  dummyNavigationSubmit = navigationActionSet->CreatePlayerAction("Dummy Navigation Submit");
  dummyNavigationCancel = navigationActionSet->CreatePlayerAction("Dummy Navigation Cancel");

  if (devicesManager)
    devicesManager->onDeviceAttached +=
        AttachedListener(this, &InputMiddleware_Devices::OnDevicesDeviceAttached);
  // None maps to Unknown, so listeners get a first source event as the last step, when the rest is
  // set up.
  OnBindingSourceTypeChanged(BindingSourceKind::None);
}

// Each call takes the last set off the list, and the loop ends when the list is empty. Passing
// back() converts it to a temporary pointer to the interface, which keeps the set alive while its
// list entry is erased.
engine::Routine InputMiddleware_Devices::Deinit() {
  while (!playerActionSets.empty()) RemovePlayerActionSet(playerActionSets.back());
  // The only coroutine keyword in this body; it makes the function a Routine although nothing is
  // awaited.
  co_return;
}

// Takes off the listeners without changing the list, so the loop can walk it directly. A set that
// has been through its own Deinit has no library set left and is passed over. Each removal must
// name the same object and method as the matching subscription.
void InputMiddleware_Devices::OnDestroy() {
  for (const auto& set : playerActionSets)
    if (set->wrappedPlayerActionSet)
      set->wrappedPlayerActionSet->onLastInputTypeChanged -=
          KindListener(this, &InputMiddleware_Devices::OnBindingSourceTypeChanged);
  if (devicesManager)
    devicesManager->onDeviceAttached -=
        AttachedListener(this, &InputMiddleware_Devices::OnDevicesDeviceAttached);
}

void InputMiddleware_Devices::UpdateState() {
  // With touch disabled nothing is tracked; the flags keep their last values, but
  // ChangeLastInputSource ignores them too.
  if (!IsTouchEnabled) return;
  // 1-2: touch counts as in use for touchCooldownFrames frames from the last frame with one.
  framesSinceLastTouch =
      engine::Input::touchCount() > 0 ? 0 : std::min(framesSinceLastTouch, touchCooldownFrames) + 1;
  // Saved before the new value is worked out, so that the start and end of touch use show up as a
  // difference between the two. With a limit of 2, a touch gives 0 (in use), the next frame
  // without one 1 (in use), the one after 2 (ended). The count then rests at 3, since min caps it
  // before the addition, and cannot overflow.
  oldIsUsingVirtualGamepad = isUsingTouchDeviceInput;
  isUsingTouchDeviceInput = framesSinceLastTouch < touchCooldownFrames;
  // 3-4: touch use began, or goes on.
  if (isUsingTouchDeviceInput) {
    // Only a change of device type is announced. Touching, pausing and touching again with no
    // other device in between stays silent, because lastDeviceInputType is still Touch.
    if (!oldIsUsingVirtualGamepad && lastDeviceInputType != InputDeviceType::Touch) {
      lastDeviceInputType = InputDeviceType::Touch;
      ChangeLastInputSource(LastInputSource);
    }
    // Other devices are not polled during touch use or its cooldown, so input held alongside a
    // touch cannot take over yet.
    return;
  }
  // 5: touch use ended in this frame: another device must rise anew.
  if (oldIsUsingVirtualGamepad) {
    // A stick already held when touch ends thus counts as newly used: the old flag becomes false,
    // the poll below gives true, and Gamepad is announced in this same frame. A flag left true
    // from before the touch would hide that rise.
    oldIsUsingRealGamepad = false;
    isUsingOtherDeviceInput = false;
  }
  // 6: no touch.
  oldIsUsingRealGamepad = isUsingOtherDeviceInput;
  isUsingOtherDeviceInput = IsNonTouchInputPresent();
  if (isUsingOtherDeviceInput && !oldIsUsingRealGamepad && lastDeviceInputType != InputDeviceType::Other) {
    lastDeviceInputType = InputDeviceType::Other;
    ChangeLastInputSource(LastInputSource);
  }
}

// With touch enabled and another device in use, a Key binding arrives as Keyboard and leaves as
// Gamepad; with touch disabled it stays Keyboard.
void InputMiddleware_Devices::ChangeLastInputSource(InputSource source) {
  LastInputSource = source;
  if (IsTouchEnabled && isUsingTouchDeviceInput) {
    SetTouchProcessing(true);
    source = InputSource::Touch;
  }
  // Deliberately not an else: if both flags are set both blocks run, and the later one decides the
  // source and the touch processing.
  if (IsTouchEnabled && isUsingOtherDeviceInput) {
    SetTouchProcessing(false);
    source = InputSource::Gamepad;
  }
  LastInputSource = source;
  OnLastInputSourceChanged.Invoke(source);
}

// Keeps the raw kind in lastBindingSource, since the announced source is coarser and may be
// overridden.
void InputMiddleware_Devices::OnBindingSourceTypeChanged(BindingSourceKind kind) {
  lastBindingSource = kind;
  switch (kind) {
    case BindingSourceKind::Device:
    case BindingSourceKind::UnknownDevice:
      ChangeLastInputSource(InputSource::Gamepad);
      break;
    case BindingSourceKind::Key:
      ChangeLastInputSource(InputSource::Keyboard);
      break;
    case BindingSourceKind::Mouse:
      ChangeLastInputSource(InputSource::Mouse);
      break;
    default:
      ChangeLastInputSource(InputSource::Unknown);
      break;
  }
}

// Replaces whatever EnableNavigation and EnableTouch last gave the input module, so a source
// change can undo a caller's setting. Switching on goes through the library's current instance;
// switching off disables the manager found by Init, after the drag and tap targets are cleared.
void InputMiddleware_Devices::SetTouchProcessing(bool on) {
  if (inputModule) inputModule->allowTouchInput = on;
  if (on) {
    if (engine::devices::TouchManager* instance = engine::devices::TouchManager::Instance()) {
      instance->SetEnabled(true);
      instance->SetControlsEnabled(true);
      instance->enableControlsOnTouch = true;
    }
  }
  EnableNavigation(!on);
  EnableTouchDrag(on);
  EnableTouchTap(on);
  if (!on && touchManager) touchManager->SetEnabled(false);
}

void InputMiddleware_Devices::AddPlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet) {
  auto set = OwnSet<PlayerActionSet_Devices>(playerActionSet, kForeignDevicesSet);
  // A set that is not newly added stops here, which keeps one set from raising the source change
  // twice.
  if (!AddOnce(playerActionSets, set)) return;
  // The listener sits on the library set, so the set's Init must come first. A set added earlier
  // is listed but not followed, and a later Init, which makes a new library set, does not attach
  // the listener.
  if (set->wrappedPlayerActionSet)
    set->wrappedPlayerActionSet->onLastInputTypeChanged +=
        KindListener(this, &InputMiddleware_Devices::OnBindingSourceTypeChanged);
}

void InputMiddleware_Devices::RemovePlayerActionSet(
    const std::shared_ptr<IPlayerActionSet>& playerActionSet) {
  auto set = OwnSet<PlayerActionSet_Devices>(playerActionSet, kForeignDevicesSet);
  if (!RemoveOnce(playerActionSets, set)) return;
  if (set->wrappedPlayerActionSet)
    set->wrappedPlayerActionSet->onLastInputTypeChanged -=
        KindListener(this, &InputMiddleware_Devices::OnBindingSourceTypeChanged);
}

// Does not consult the list, so it also works on a set that was not added.
void InputMiddleware_Devices::EnablePlayerActionSet(const std::shared_ptr<IPlayerActionSet>& playerActionSet,
                                                    bool state) {
  auto set = OwnSet<PlayerActionSet_Devices>(playerActionSet, kForeignDevicesSet);
  if (set->wrappedPlayerActionSet) set->wrappedPlayerActionSet->SetEnabled(state);
}

void InputMiddleware_Devices::EnableMouse(bool state) {
  if (inputModule) inputModule->allowMouseInput = state;
  IsMouseEnabled = state;
}

void InputMiddleware_Devices::EnableTouch(bool state) {
  if (inputModule) inputModule->allowTouchInput = state;
  // Stored even without an input module, because this flag also gates UpdateState and the
  // overrides in ChangeLastInputSource.
  IsTouchEnabled = state;
}

void InputMiddleware_Devices::EnableNavigation(bool state) {
  if (inputModule) {
    // The casts give null for actions that were not set, and the module then gets null. Actions
    // stored by SetNavigationActions reach the module only at the next call with true.
    const auto* move = dynamic_cast<const PlayerActionTwoAxis_Devices*>(navigationMove.get());
    const auto* submit = dynamic_cast<const PlayerAction_Devices*>(navigationSubmit.get());
    const auto* cancel = dynamic_cast<const PlayerAction_Devices*>(navigationCancel.get());
    if (!state)
      move = dummyNavigationMove.get(), submit = dummyNavigationSubmit.get(),
      cancel = dummyNavigationCancel.get();
    inputModule->moveAction = move ? move->wrappedPlayerActionTwoAxis : nullptr;
    inputModule->submitAction = submit ? submit->wrappedPlayerAction : nullptr;
    inputModule->cancelAction = cancel ? cancel->wrappedPlayerAction : nullptr;
  }
  IsNavigationEnabled = state;
}

void InputMiddleware_Devices::SetNavigationActions(std::shared_ptr<IPlayerActionTwoAxis> moveAction,
                                                   std::shared_ptr<IPlayerAction> submitAction,
                                                   std::shared_ptr<IPlayerAction> cancelAction) {
  // All three are checked before any is stored, so a refused call leaves the earlier ones in
  // place. A null action fails its cast and is refused as well.
  if (!dynamic_cast<PlayerActionTwoAxis_Devices*>(moveAction.get()) ||
      !dynamic_cast<PlayerAction_Devices*>(submitAction.get()) ||
      !dynamic_cast<PlayerAction_Devices*>(cancelAction.get()))
    throw NotSupportedException(
        "InputMiddleware_Devices.SetNavigationActions: not actions of the devices back-end");
  navigationMove = std::move(moveAction);
  navigationSubmit = std::move(submitAction);
  navigationCancel = std::move(cancelAction);
}

void InputMiddleware_Devices::EnableInputModules(bool state) {
  if (inputModule) inputModule->SetEnabled(state);
}

std::vector<std::string> InputMiddleware_Devices::EnumerateAllAttachedDevices() const {
  std::vector<std::string> names;
  if (devicesManager)
    for (const engine::InputDevice* device : devicesManager->Devices()) names.push_back(device->name);
  return names;
}

void InputMiddleware_Devices::EnablePauseDuringFocusLoss(bool state) {
  if (devicesManager) devicesManager->suspendInBackground = state;
  // The flag is kept without a manager too, but only a call made after Init has found one reaches
  // the library.
  IsPausedDuringFocusLoss = state;
}

void InputMiddleware_Devices::EnableTouchDrag(bool state) {
  // The target is read at the moment of switching on; a later change to touchDragTarget waits for
  // the next call.
  if (touchTrackControl) touchTrackControl->target = state ? touchDragTarget : AnalogTarget::None;
}

void InputMiddleware_Devices::EnableTouchTap(bool state) {
  if (touchTrackControl) touchTrackControl->tapTarget = state ? touchTapTarget : ButtonTarget::None;
}

void InputMiddleware_Devices::OnDevicesDeviceAttached(const engine::InputDevice& device) {
  OnDeviceAttached.Invoke(device.name);
}

}  // namespace Roadmoor
