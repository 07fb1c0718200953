#pragma once
// Canvas: the root of a user interface. A canvas with no canvas above it covers the screen:
// when it wakes, its node's rect transform (added when missing) takes the screen's size in
// pixels, from the lower-left corner of the screen.
// Its render mode, world camera and sorting order are kept for whoever reads them.
// What this stand-in cannot do: draw, sort, place by render mode, scaling by dpi.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIChanges.h"

namespace engine {

// Over the screen; on the screen as seen by worldCamera; or a plane in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The camera it is drawn for (and rays come from) out of overlay mode.
  Ref<Camera> worldCamera;
  // Higher is drawn over lower.
  int sortingOrder = 0;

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
