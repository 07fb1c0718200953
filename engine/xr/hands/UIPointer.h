#pragma once
// UIPointer: a hand's pointer of the physics-hands toolkit into the user interface: which
// hand it belongs to, the camera its events are cast from, its line, the element it is over
// now and its pointer event (where the current raycast meets that element, and the node the
// pointer pressed). The toolkit's UI input module drives it.
// What this stand-in cannot do: cast or press on its own; whoever drives it sets the state.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/PointerEventData.h"

namespace engine::xr::hands {

enum class HandSide { Left, Right };

class UIPointer : public Component {
 public:
  HandSide handSide = HandSide::Left;
  Ref<Camera> camera;
  Ref<LineRenderer> lineRenderer;
  // The element under the pointer now; none while it points at no user interface.
  Ref<Node> currentUIElement;
  PointerEventData pointerEvent;
};

}  // namespace engine::xr::hands
