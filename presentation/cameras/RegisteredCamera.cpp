#include "presentation/cameras/RegisteredCamera.h"

#include <algorithm>

namespace Roadmoor {

void RegisteredCamera::Activate() {
  node().SetActive(true);
  SetSubCamsActive(true);
  onActivated.Invoke();
}

void RegisteredCamera::Deactivate() {
  SetSubCamsActive(false);
  node().SetActive(false);
}

void RegisteredCamera::AddSubCam(engine::Camera* subCamera) {
  if (!subCamera) return;
  subCams_.emplace_back(subCamera);
  subCamera->node().SetActive(node().activeInHierarchy());
}

void RegisteredCamera::SetSubCamsActive(bool active) {
  std::erase_if(subCams_, [](const engine::Ref<engine::Camera>& sub) { return !sub; });
  for (const auto& sub : subCams_) sub->node().SetActive(active);
}

}  // namespace Roadmoor
