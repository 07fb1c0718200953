#pragma once
// InputAction: one action of the engine's input-action system. Taken in frame step 2 while
// enabled: a button is started, then performed, when a bound control goes down and canceled
// when none is down any more; a value is started when it leaves zero, performed whenever it
// changes to something other than zero and canceled when it returns to zero. Disabling an
// action in progress cancels it. Performed and canceled are also raised on the map's
// actionTriggered event (started is not); the context says which.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/actions/InputBinding.h"
#include "engine/input/actions/InputControl.h"

namespace engine {
class ScriptedDevice;
}

namespace engine::actions {

class InputActionMap;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
 public:
  enum class Type { Button, Value };
  struct CallbackContext {
    InputAction* action;
    InputControl control;
    InputActionPhase phase = InputActionPhase::Performed;
  };
  using Callback = Event<const CallbackContext&>;

  InputAction(std::string name, Type type, InputActionMap* map)
      : name_(std::move(name)), type_(type), map_(map) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] Type type() const { return type_; }
  // The map the action belongs to; nullptr once the map is gone.
  [[nodiscard]] InputActionMap* actionMap() const { return map_; }

  [[nodiscard]] const std::vector<InputBinding>& bindings() const { return bindings_; }
  void AddBinding(InputBinding binding) { bindings_.push_back(std::move(binding)); }

  [[nodiscard]] bool enabled() const { return enabled_; }
  void Enable();
  void Disable();

  Callback started{"InputAction.started"};
  Callback performed{"InputAction.performed"};
  Callback canceled{"InputAction.canceled"};

  // A float action's value (x of the value), and the 2D value.
  [[nodiscard]] float ReadValueFloat() const { return value_.x; }
  [[nodiscard]] Vector2 ReadValueVector2() const { return value_; }

 private:
  friend class InputActionMap;
  void Update(const ScriptedDevice& device);
  void Raise(const Callback& callback, InputActionPhase phase);

  std::string name_;
  Type type_;
  InputActionMap* map_;
  std::vector<InputBinding> bindings_;
  bool enabled_ = false;
  bool active_ = false;
  Vector2 value_{0.0f};
  InputControl lastControl_;
};

}  // namespace engine::actions
