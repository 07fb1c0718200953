#pragma once
// Canvas: the root of a user interface. A canvas with no canvas above it covers the screen:
// when it wakes, its node's rect transform (added when missing) takes the screen's size in
// pixels, from the lower-left corner of the screen.
// What this stand-in cannot do: draw, sort, render modes, scaling by dpi.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIChanges.h"

namespace engine {

class Canvas : public Component {
 public:
  [[nodiscard]] bool isRootCanvas() const;
  // Runs the layout rebuilds marked so far (LayoutRebuilder) without waiting for rendering.
  static void ForceUpdateCanvases();

  static void Describe(TypeBuilder<Canvas>&) {}

 protected:
  void Awake() override;
  void OnEnable() override { UIChanges::Mark(); }
  void OnDisable() override { UIChanges::Mark(); }
};

}  // namespace engine
