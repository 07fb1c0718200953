#pragma once
// VR_WindowOpener: the car window's handle. Turning the handle about the world x axis winds
// the window towards its open or closed pose; the narrative's "Window.Open" and
// "Window.Close" send it there by itself. Coming within 0.08 m of the open pose runs the
// interaction "Open" of the interactable "Window", arriving back at the closed pose runs
// "Close"; each once per transition. Moves in the physics step.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Roadmoor {

class NarrativeSystemManager;

class VR_WindowOpener : public engine::Component {
 public:
  engine::Ref<engine::Node> window;
  engine::Ref<engine::Node> windowOpenTransform;
  engine::Ref<engine::Node> windowClosedTransform;
  float windowMoveSpeed = 0.1f;      // m per second
  float windowRotationSpeed = 5.0f;  // degrees per second

  [[nodiscard]] bool IsOpen() const { return isOpen_; }
  [[nodiscard]] engine::Node* desiredTransform() const { return desiredTransform_.Get(); }

  void OpenWindow(const std::string& eventName);
  void CloseWindow(const std::string& eventName);
  // The handle's turn since the last step moves the window past a small threshold.
  void MoveWindowWhenGrabbed();
  // Towards the pose the narrative asked for, until it is there.
  void MoveWindowWhenClickedOn();
  void SetWindowOpenState();

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void MoveTowards(const engine::Node& pose);

  engine::Ref<engine::Node> desiredTransform_;
  engine::Vector3 previousXRotation{0.0f, 0.0f, 1.0f};
  bool isOpen_ = false;
  bool posesMissing_ = false;
  engine::Ref<NarrativeSystemManager> hub_;
};

}  // namespace Roadmoor
