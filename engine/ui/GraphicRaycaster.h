#pragma once
// GraphicRaycaster, TrackedDeviceGraphicRaycaster: the components through which the pointer
// (the screen's, or a tracked controller's) reaches the graphics of a canvas. Either may be
// removed (destroyed) to take the canvas away from that input.
// GraphicRaycaster::Raycast finds the graphics of its canvas under a screen point.
// What this stand-in cannot do: cast through a camera (a screen-overlay canvas's world
// space is the screen's pixels) or from a tracked device, masks, blocking objects.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GraphicRaycaster : public Component {
 public:
  // Replaces `results` by the active, enabled graphics under this node whose world rectangle
  // holds the event's position, topmost (last drawn) first.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
};

class TrackedDeviceGraphicRaycaster : public Component {};

}  // namespace engine
