#pragma once
// IBuildSceneCallback: a component that takes part when a scene is processed for a build.
// The build tooling calls ProcessAsset on each one; the game itself never does.
namespace Cindervale {

class IBuildSceneCallback {
 public:
  virtual ~IBuildSceneCallback() = default;
  virtual void ProcessAsset() = 0;
};

}  // namespace Cindervale
