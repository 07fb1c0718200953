#pragma once
// Image: a picture of the user interface, shown while the component is enabled on an active
// node.
// What this stand-in cannot do: sprites, colours, layout, drawing.
#include "engine/core/Component.h"

namespace engine {

class Image : public Component {};

}  // namespace engine
