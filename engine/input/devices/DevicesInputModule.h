#pragma once
// DevicesInputModule: the library's user-interface input module: whether pointer input from
// the mouse and from touches reaches the user interface, and the library actions it
// navigates with (move, submit, cancel). While it is its event system's module and the
// event system sends navigation events, each frame (Update) a submit clicks the selected
// button, and otherwise a move goes from the selected control: through its explicit link,
// or (automatic, or along its own axis) to the nearest control of its canvas that way
// (Neighbour). A move while nothing is selected selects the first control of the last root
// canvas shown that has one (FirstShown). Cancel is left to whoever listens to the action.
// What this stand-in cannot do: pointer events.
#include <memory>
#include <vector>

#include "engine/input/devices/ButtonAction.h"
#include "engine/input/devices/TwoAxisAction.h"
#include "engine/ui/BaseInputModule.h"

namespace engine {
class EventSystem;
class Selectable;
}  // namespace engine

namespace engine::devices {

class DevicesInputModule : public BaseInputModule {
 public:
  bool allowMouseInput = true;
  bool allowTouchInput = true;
  std::shared_ptr<TwoAxisAction> moveAction;
  std::shared_ptr<ButtonAction> submitAction, cancelAction;

 protected:
  void Update() override;

 private:
  void Move(EventSystem& events, Vector2 direction);
  [[nodiscard]] Selectable* Neighbour(Selectable& from, Vector2 direction);
  [[nodiscard]] Selectable* FirstShown();

  std::vector<Selectable*> candidates_;
};

}  // namespace engine::devices
