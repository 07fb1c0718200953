/*
 * Lets a test drive the input service without devices and look at what the service did. Data goes
 * in through flags on the fake actions and through events raised on the spy layer, and comes back
 * as call lists and stored values on the spies. The catalogues share a base that logs the binding
 * steps, and differ in how `CreateActions` fills the fields listed in the two action tables. Each
 * of them sets its master set in the constructor, so the set is there before any action is
 * created.
 */
#pragma once
// Fixtures of the input tests: a fake action and a recording set, a recording device layer,
// and catalogue back-ends that fill every field with fakes or with devices-library wrappers.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "input/IPlayerActionSet.h"
#include "input/IPlayerActionTwoAxis.h"
#include "input/InputMiddleware.h"
#include "input/RoadmoorPlayerActions.h"
#include "input/devices/PlayerActionSet_Devices.h"
#include "input/dummy/InputMiddleware_Dummy.h"
#include "input/dummy/PlayerActionSet_Dummy.h"
#include "input/dummy/PlayerActionTwoAxis_Dummy.h"
#include "input/dummy/PlayerAction_Dummy.h"

namespace Roadmoor::testing {

// Serves as a button and as a two-axis action; the test sets what it reports.
struct FakeAction : IPlayerActionTwoAxis {
  explicit FakeAction(std::string n) : name(std::move(n)) {}
  [[nodiscard]] bool WasPressed() const override { return wasPressed; }
  [[nodiscard]] bool IsPressed() const override { return isPressed; }
  [[nodiscard]] bool WasReleased() const override { return wasReleased; }
  [[nodiscard]] bool IsEnabled() const override { return enabled; }
  // Bindings and direction are fixed, so a fake move action shows itself through its pressed and
  // released flags and its value stays zero.
  [[nodiscard]] bool HasBindings() const override { return false; }
  [[nodiscard]] engine::Vector2 Value() const override { return engine::Vector2(0.0f); }

  std::string name;
  // The flags are independent of each other and keep their values between frames. A test can
  // report a press and a release in the same frame, and has to clear them itself to end it.
  bool enabled = true, isPressed = false, wasPressed = false, wasReleased = false;
};

// Records every call; EnablePlayerAction also switches the fake.
struct SpySet : IPlayerActionSet {
  [[nodiscard]] bool IsEnabled() const override { return true; }
  [[nodiscard]] InputDeviceClass LastDeviceClass() const override { return deviceClass; }
  [[nodiscard]] InputDeviceStyle LastDeviceStyle() const override { return deviceStyle; }
  void Init() override { calls.push_back("Init"); }
  void Deinit() override { calls.push_back("Deinit"); }
  // Expects a FakeAction, which is what FakePlayerActions puts in its fields. The list keeps the
  // order of the switches and any repeats, which the flag on the fake would lose.
  void EnablePlayerAction(IPlayerAction* action, bool state) override {
    auto* fake = dynamic_cast<FakeAction*>(action);
    fake->enabled = state;
    enables.emplace_back(fake->name, state);
  }
  // The two clearing calls do nothing and leave no entry in `calls`.
  void ClearInputState(IPlayerAction*) override {}
  void ClearAllInputState() override {}

  std::vector<std::string> calls;
  std::vector<std::pair<std::string, bool>> enables;
  InputDeviceClass deviceClass = InputDeviceClass::Unknown;
  InputDeviceStyle deviceStyle = InputDeviceStyle::Unknown;
};

// The enable calls write straight to the inherited flags, so a test can read the state the service
// asked for. Tests also invoke the inherited source event to act as a device.
struct SpyMiddleware : InputMiddleware_Dummy {
  void SetNavigationActions(std::shared_ptr<IPlayerActionTwoAxis> move, std::shared_ptr<IPlayerAction> submit,
                            std::shared_ptr<IPlayerAction> cancel) override {
    // Null unless a test points it at a list. Pointing it at a catalogue's `trace` puts this call
    // in sequence with the binding steps.
    if (trace) trace->push_back("SetNavigationActions");
    // The spy shares ownership, so the actions stay alive for as long as it holds them.
    navigation = {std::move(move), std::move(submit), std::move(cancel)};
  }
  void EnableMouse(bool state) override { IsMouseEnabled = state; }
  void EnableTouch(bool state) override { IsTouchEnabled = state; }
  void EnableNavigation(bool state) override { IsNavigationEnabled = state; }
  std::vector<std::string>* trace = nullptr;
  std::tuple<std::shared_ptr<IPlayerActionTwoAxis>, std::shared_ptr<IPlayerAction>,
             std::shared_ptr<IPlayerAction>>
      navigation;
};

// Records each set-up step in `trace`.
class TracingPlayerActions : public RoadmoorPlayerActions {
 public:
  std::vector<std::string> trace;

 protected:
  // The overrides log the step and do not call the base, so no binding is made and the trace shows
  // just which steps were asked for and in what order.
  void AddSkipBindings() override { trace.push_back("Skip"); }
  void AddMouseBindings() override { trace.push_back("Mouse"); }
  void AddKeyboardBindings() override { trace.push_back("Keyboard"); }
  void AddGamepadBindings() override { trace.push_back("Gamepad"); }
  void AddTouchBindings() override { trace.push_back("Touch"); }
  void AddSiriRemoteBindings() override { trace.push_back("SiriRemote"); }
  void AddXRControllerBindings() override { trace.push_back("XRController"); }
  void FinalizeBindings() override { trace.push_back("Finalize"); }
};

// Every field a FakeAction named after the field; the master set a SpySet.
class FakePlayerActions : public TracingPlayerActions {
 public:
  // `spy` has an initialiser at its declaration, so it already exists when the constructor body
  // runs.
  FakePlayerActions() { masterActionSet = spy; }

  // Searches the button fields first and then the two-axis ones by their names in the tables. The
  // fields must have been filled by `CreateActions`. An unknown name throws, so a misspelt field
  // fails the test at once.
  [[nodiscard]] FakeAction& Fake(const std::string& field) const {
    for (const auto& e : ButtonActionTable())
      if (e.fieldName == field) return dynamic_cast<FakeAction&>(*(this->*e.field));
    for (const auto& e : TwoAxisActionTable())
      if (e.fieldName == field) return dynamic_cast<FakeAction&>(*(this->*e.field));
    throw std::invalid_argument("no field " + field);
  }

  std::shared_ptr<SpySet> spy = std::make_shared<SpySet>();

 protected:
  void CreateActions() override {
    // Logged before any field is filled, so the trace shows creation in its place among the
    // binding steps.
    trace.push_back("CreateActions");
    for (const auto& e : ButtonActionTable())
      this->*e.field = std::make_shared<FakeAction>(std::string(e.fieldName));
    for (const auto& e : TwoAxisActionTable())
      this->*e.field = std::make_shared<FakeAction>(std::string(e.fieldName));
  }
};

// Every action made in a devices-library set, each button bound to the given controls.
class DevicesPlayerActions : public TracingPlayerActions {
 public:
  DevicesPlayerActions() { masterActionSet = set; }

  std::shared_ptr<PlayerActionSet_Devices> set = std::make_shared<PlayerActionSet_Devices>();

 protected:
  void CreateActions() override {
    // Buttons have to come first, because the two-axis actions below may take some of these fields
    // as their directions.
    for (const auto& e : ButtonActionTable())
      this->*e.field = set->CreatePlayerAction(std::string(e.displayName));
    for (const auto& e : TwoAxisActionTable()) {
      // A direction that the table links to a button reuses the action made above, so both share
      // one state. Otherwise a new action is made under the table's own name for it. The cast is
      // needed because the field holds the interface type while the set wants its own.
      std::shared_ptr<PlayerAction_Devices> d[4];
      for (int i = 0; i < 4; ++i)
        d[i] = e.directions[i] ? std::dynamic_pointer_cast<PlayerAction_Devices>(this->*e.directions[i])
                               : set->CreatePlayerAction(std::string(e.ownDirectionNames[i]));
      this->*e.field = set->CreatePlayerActionTwoAxis(*d[0], *d[1], *d[2], *d[3]);
    }
  }
};

// Every action a keyless dummy, the master set the dummy set.
class DummyPlayerActions : public TracingPlayerActions {
 public:
  DummyPlayerActions() { masterActionSet = std::make_shared<PlayerActionSet_Dummy>(); }

 protected:
  void CreateActions() override {
    // Every field gets an object of its own. These actions are made directly and not through the
    // master set, unlike those of the devices catalogue.
    for (const auto& e : ButtonActionTable()) this->*e.field = std::make_shared<PlayerAction_Dummy>();
    for (const auto& e : TwoAxisActionTable()) this->*e.field = std::make_shared<PlayerActionTwoAxis_Dummy>();
  }
};

}  // namespace Roadmoor::testing
