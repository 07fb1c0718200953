#pragma once
// UICrosshairController: the crosshair's graphics, one node per kind, around which the
// UIManager makes its ManagedCrosshair. Showing and hiding fade the whole crosshair's group;
// a change of graphic fades the graphic's group out, switches the nodes and fades it back in
// (at once when no graphic is current or there is no graphic group). A change during the fade-out replaces its target.
// Both faders advance on the general hub while the component is enabled. In VR the canvas
// above the crosshair is switched off at start.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/faders/CanvasGroupFaderUtil.h"

namespace Roadmoor::UI {

class UICrosshairController : public engine::Component {
 public:
  enum class CrosshairGraphic { Regular = 0, PlayerChoice = 1, Scarecrow = 2, ShootingGallery = 3 };

  // Set in the editor.
  engine::Ref<engine::Node> regularCrosshair, playerChoiceCrosshair, scarecrowCroshair, shootingGalleryCrosshair;
  engine::Ref<engine::CanvasGroup> hideCrosshairCanvasGroup;  // the whole crosshair
  engine::Ref<engine::CanvasGroup> typeCrosshairCanvasGroup;  // the graphic during a change
  float fadeSeconds = 1.0f;

  void DisplayCrosshair();
  void HideCrosshair();
  // Any other value fades to no graphic.
  void ChangeCrosshair(CrosshairGraphic crosshair);
  void ChangeToScarecrow() { ChangeCrosshair(CrosshairGraphic::Scarecrow); }
  void ChangeToRegular() { ChangeCrosshair(CrosshairGraphic::Regular); }
  [[nodiscard]] engine::Node* CurrentCrosshair() const { return currentCrosshair.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdate();
  void Switch();

  std::optional<CanvasGroupFaderUtil> hideGroupFader, typeGroupFader;
  engine::Ref<engine::Node> currentCrosshair;
  engine::Ref<engine::Node> pendingCrosshair_;
  bool subscribed_ = false;
};

}  // namespace Roadmoor::UI
