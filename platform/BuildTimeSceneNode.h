#pragma once
// BuildTimeSceneNode: a scene node that exists only while a scene is built: processing the
// scene for a build destroys the node at once. TargetPlatforms tells the build tooling for
// which platforms it belongs.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "platform/IBuildSceneCallback.h"
#include "platform/Platform.h"

namespace Cindervale {

class BuildTimeSceneNode : public engine::Component, public IBuildSceneCallback {
 public:
  // Runs outside the frame, so the node and this component are gone when it returns.
  void ProcessAsset() override;

  [[nodiscard]] Roadmoor::Platform TargetPlatforms() const { return _targetPlatforms; }

  static void Describe(engine::TypeBuilder<BuildTimeSceneNode>& t) {
    t.Field("_targetPlatforms", &BuildTimeSceneNode::_targetPlatforms, Roadmoor::Platform::Any);
  }

 private:
  Roadmoor::Platform _targetPlatforms = Roadmoor::Platform::Any;
};

}  // namespace Cindervale
