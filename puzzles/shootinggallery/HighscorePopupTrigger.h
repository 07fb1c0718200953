#pragma once
// HighscorePopupTrigger: a test object for the score popup, used with the mouse. At creation
// it draws its points (100 × 1 to 9) and puts a crosshair on itself facing the camera; the
// mouse over it aims, leaving stops aiming, and the button down shows the popup with the
// points, hides the trigger and hits the crosshair.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/MouseEvents.h"

namespace engine {
class Node;
class NodeTemplate;
}  // namespace engine

namespace Roadmoor {

class Crosshair;

class HighscorePopupTrigger : public engine::Component, public engine::MouseHandler {
 public:
  static constexpr float CROSSHAIR_SCALE = 3.7534f;

  // Set in the editor.
  int score = 1000;  // replaced at creation
  engine::Ref<engine::Node> cameraTransform;
  std::shared_ptr<engine::NodeTemplate> crosshair;
  std::shared_ptr<engine::NodeTemplate> popupTemplate;

  engine::Ref<Crosshair> crosshairInstance;

  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnMouseDown() override;

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
