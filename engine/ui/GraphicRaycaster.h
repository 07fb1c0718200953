#pragma once
// GraphicRaycaster, TrackedDeviceGraphicRaycaster: the components through which the pointer
// (the screen's, or a tracked controller's) reaches the graphics of a canvas. Either may be
// removed (destroyed) to take the canvas away from that input.
// What this stand-in cannot do: cast; they only mark the canvas as answering that input.
#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Component {};

class TrackedDeviceGraphicRaycaster : public Component {};

}  // namespace engine
