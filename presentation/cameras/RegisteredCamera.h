#pragma once
// RegisteredCamera: one of the ride's named cameras, kept in the scene-object registry under
// its scene-node name, wrapping an engine camera (the one set in the editor, else the one
// on its own node). What the ride's scenery uses of it: its camera, the events of its
// activation, and sub-cameras that go on and off with it; switching comes with the camera work.
//   Activate     activates its node and its sub-cameras' nodes, then raises onActivated
//   Deactivate   deactivates them (its own disabling raises onDisabled)
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "interaction/RegisteredAssetBase.h"

namespace Roadmoor {

class RegisteredCamera : public RegisteredAssetBase<RegisteredCamera> {
 public:
  engine::Ref<engine::Camera> camera;

  engine::Event<> onActivated{"RegisteredCamera.onActivated"};
  engine::Event<> onDisabled{"RegisteredCamera.onDisabled"};

  // Null when neither is there.
  [[nodiscard]] engine::Camera* Camera() const {
    if (engine::Camera* set = camera.Get()) return set;
    return GetComponent<engine::Camera>();
  }

  void Activate();
  void Deactivate();
  // The sub-camera's node is set active at once exactly when this camera is active; a null
  // camera is ignored.
  void AddSubCam(engine::Camera* subCamera);

 protected:
  void OnDisable() override {
    RegisteredAssetBase::OnDisable();
    onDisabled.Invoke();
  }

 private:
  void SetSubCamsActive(bool active);

  std::vector<engine::Ref<engine::Camera>> subCams_;
};

}  // namespace Roadmoor
