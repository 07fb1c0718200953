#pragma once
// UICrosshairController: the crosshair's graphics, one node per kind, around which the
// UIManager makes its ManagedCrosshair. Showing and hiding set the whole crosshair's group
// alpha; a change of graphic switches the nodes (the graphics' fades are not drawn here).
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Roadmoor::UI {

class UICrosshairController : public engine::Component {
 public:
  enum class CrosshairGraphic { Regular = 0, PlayerChoice = 1, Scarecrow = 2, ShootingGallery = 3 };

  // Set in the editor.
  engine::Ref<engine::Node> regularCrosshair, playerChoiceCrosshair, scarecrowCroshair, shootingGalleryCrosshair;
  engine::Ref<engine::CanvasGroup> hideCrosshairCanvasGroup;
  float fadeSeconds = 1.0f;

  void DisplayCrosshair() {
    if (hideCrosshairCanvasGroup) hideCrosshairCanvasGroup->alpha = 1;
  }
  void HideCrosshair() {
    if (hideCrosshairCanvasGroup) hideCrosshairCanvasGroup->alpha = 0;
  }
  // Any other value switches to no graphic.
  void ChangeCrosshair(CrosshairGraphic crosshair) {
    engine::Node* next = nullptr;
    switch (crosshair) {
      case CrosshairGraphic::Regular: next = regularCrosshair.Get(); break;
      case CrosshairGraphic::PlayerChoice: next = playerChoiceCrosshair.Get(); break;
      case CrosshairGraphic::Scarecrow: next = scarecrowCroshair.Get(); break;
      case CrosshairGraphic::ShootingGallery: next = shootingGalleryCrosshair.Get(); break;
    }
    if (currentCrosshair && currentCrosshair.Get() != next) currentCrosshair->SetActive(false);
    currentCrosshair = next;
    if (next) next->SetActive(true);
  }
  void ChangeToScarecrow() { ChangeCrosshair(CrosshairGraphic::Scarecrow); }
  void ChangeToRegular() { ChangeCrosshair(CrosshairGraphic::Regular); }
  [[nodiscard]] engine::Node* CurrentCrosshair() const { return currentCrosshair.Get(); }

 protected:
  void Awake() override { currentCrosshair = regularCrosshair; }

 private:
  engine::Ref<engine::Node> currentCrosshair;
};

}  // namespace Roadmoor::UI
