#pragma once
// MenuOverlayPointerMode: what a top menu wants of the pointer: nothing, the crosshair, or
// the mouse cursor.
namespace Roadmoor {

enum class MenuOverlayPointerMode { None = 0, Crosshair = 1, Cursor = 2 };

}  // namespace Roadmoor
