#pragma once
// CurvedUIInputModule: the input of the curved canvases. Pointers cast physics rays against
// the layers of RaycastLayerMask to find a canvas; a canvas controlled by a custom ray reads
// the ray and button state its owner feeds in every frame.
// What this stand-in cannot do: bend the ray along the canvas's curve (the canvas is taken
// as flat) or raise pointer events of its own.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class CurvedUISettings;
class Node;

class CurvedUIInputModule {
 public:
  static inline int RaycastLayerMask = ~0;
  static inline Ray CustomControllerRay;
  static inline bool CustomControllerButtonState = false;

  // The nodes of the graphics below the canvas (active ones) whose world rectangle the custom
  // ray crosses in front of its origin, nearest first. `found` is emptied first; no allocation
  // once the lists have grown.
  static void GetObjectsUnderPointer(const CurvedUISettings& canvas, std::vector<Node*>& found);
};

}  // namespace engine
