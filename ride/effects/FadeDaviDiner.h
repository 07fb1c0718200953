#pragma once
// FadeDaviDiner: the diner character who fades in and out. Its materials' "_blend" and
// "_strengh" start at 0 and are left at 1 when the application quits (the editor keeps what
// play mode wrote to shared materials); the fades are legacy clips on its own node.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Roadmoor {

class FadeDaviDiner : public engine::Component {
 public:
  // "_blend" := state below 2, else 0; then plays "DaviFadeInOut" for 2, "DaviFadeIn" for 1
  // and "DaviFadeOut" for any other state.
  void SetVisibilityState(int state);

  std::vector<std::shared_ptr<engine::Material>> DaviMaterials;

 protected:
  void Awake() override { SetFloats(0.0f); }
  void OnApplicationQuit() override { SetFloats(1.0f); }

 private:
  void SetFloats(float value) const;
};

}  // namespace Roadmoor
