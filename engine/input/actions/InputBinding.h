#pragma once
// InputBinding: one control bound to an engine input action, in its binding groups. A part
// makes the binding one direction of a composite value: Negative and Positive of a float,
// Left, Right, Down and Up of a 2D vector.
#include <string>
#include <vector>

#include "engine/input/Controls.h"

namespace engine::actions {

struct InputBinding {
  enum class Part { None, Negative, Positive, Left, Right, Down, Up };
  Control control;
  std::vector<std::string> groups;
  Part part = Part::None;
};

}  // namespace engine::actions
