#pragma once
// ShowScarecroPuzzleBinoculars: the flat screen's binoculars onto the scarecrow field, bound
// in the editor. Showing looks the settings service up when it has none; with one the field
// is shown by ViewportAdjustment, the configured method stays only without one. The render
// textures also show binocRTCanvas, or the activateable "BinocularCanvas" without one.
// Nothing happens in VR.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "puzzles/scarecrows/SplitViewRenderMethod.h"

namespace Tarnwick::Persistence {
class SettingsService;
}

namespace Roadmoor {

class ScarecrowPuzzleController;

class ShowScarecroPuzzleBinoculars : public engine::Component {
 public:
  SplitViewRenderMethod renderMethod = SplitViewRenderMethod::ViewportAdjustment;
  engine::Ref<engine::Node> binocRTCanvas;
  engine::Ref<Tarnwick::Persistence::SettingsService> settings;

  void ShowScareCrowPuzzle();
  void HideScareCrowPuzzle();

 private:
  // The controller on the activateable "ScarecrowPuzzle", or null.
  [[nodiscard]] static ScarecrowPuzzleController* Puzzle();
  void ShowCanvas(bool show) const;
};

}  // namespace Roadmoor
