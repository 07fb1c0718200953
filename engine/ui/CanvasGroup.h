#pragma once
// CanvasGroup: the opacity and input switches shared by every graphic under its node.
// What this stand-in cannot do: blend what it covers; alpha is only a value the game reads.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha, 1.0f)
        .Field("interactable", &CanvasGroup::interactable, true)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, true);
  }

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
