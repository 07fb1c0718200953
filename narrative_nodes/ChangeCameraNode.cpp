/*
 * Forwards a camera name and a transition flag to the camera manager, then passes the flow on.
 */
#include "narrative_nodes/ChangeCameraNode.h"

#include "flow/GameManager.h"
#include "presentation/cameras/CameraManager.h"

namespace Roadmoor {

void ChangeCameraNode::DeclarePorts() {
  camera_ = &AddValueIn<std::string>("Camera");
  skipTransition_ = &AddValueIn<bool>("Skip Transition");
  out_ = &AddFlowOut("Out", "out");
  AddFlowIn("In", this, &ChangeCameraNode::Invoke);
}

void ChangeCameraNode::Invoke(engine::graph::FlowSignal flow) {
  const std::string camera = camera_->Value();
  // The game manager is asked for only once it exists; without it the camera stays put and the
  // flow still goes on.
  auto* cameras = GameManager::IsInstantiated() ? GameManager::Instance()->CameraManager() : nullptr;
  if (!camera.empty() && cameras) cameras->SetMainCamera(camera, skipTransition_->Value());
  out_->Fire(flow);
}

}  // namespace Roadmoor
