#pragma once
// CanvasGroup: the alpha, interactability and ray blocking shared by the interface elements
// under its node.
// What this stand-in cannot do: combine nested groups, fade what it would draw.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
