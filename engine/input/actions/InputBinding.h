#pragma once
// InputBinding: one control bound to an engine input action, in its binding groups. A part
// makes the binding one direction of a composite value: Negative and Positive of a float,
// Left, Right, Down and Up of a 2D vector. A layout limits the binding to devices of that
// layout (a path "<Gamepad>/Action1" gives "Gamepad"); empty, any device counts.
#include <string>
#include <vector>

#include "engine/input/Controls.h"

namespace engine::actions {

struct InputBinding {
  enum class Part { None, Negative, Positive, Left, Right, Down, Up };
  InputBinding() = default;
  InputBinding(Control c, std::vector<std::string> g = {}, Part p = Part::None, std::string l = {})  // NOLINT
      : control(c), groups(std::move(g)), part(p), layout(std::move(l)) {}

  Control control;
  std::vector<std::string> groups;
  Part part = Part::None;
  std::string layout;
};

}  // namespace engine::actions
