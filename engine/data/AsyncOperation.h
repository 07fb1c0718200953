#pragma once
// AsyncOperation: a scene load or unload, or a resource load, that the content runtime
// advances one step per frame in frame step 9 (FramePhase::SceneStep), starting in the
// frame after the request. A routine may wait for it: `co_await *operation;`.
//   progress              rises, never falls: up to 0.9 while a scene loads, 1 when done
//   isDone                true once the work is finished and `completed` has been raised
//   allowSceneActivation  a scene load with it false stops at 0.9 until it is set; the scene
//                         then activates (creation hooks run) in the next step
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

class Asset;
class Content;

class AsyncOperation : public CustomYieldInstruction {
 public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  [[nodiscard]] float progress() const { return progress_; }
  [[nodiscard]] bool isDone() const { return isDone_; }
  [[nodiscard]] bool allowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  bool keepWaiting() override { return !isDone_; }

  // An operation with nothing to do, done from the start (what a refused request gives, so
  // a routine awaiting it goes on).
  static std::shared_ptr<AsyncOperation> Done() {
    auto op = std::make_shared<AsyncOperation>();
    op->progress_ = 1.0f;
    op->isDone_ = true;
    return op;
  }

  // Raised once, when the operation is done.
  Event<AsyncOperation&> completed{"AsyncOperation.completed"};

 private:
  friend class Content;
  void Advance(float progress) { progress_ = progress > progress_ ? progress : progress_; }
  void Complete() {
    progress_ = 1.0f;
    isDone_ = true;
    completed.Invoke(*this);
  }
  float progress_ = 0.0f;
  bool isDone_ = false;
  bool allowSceneActivation_ = true;
};

// A resource load; asset() is set when it is done (null when there is no such asset).
class ResourceRequest : public AsyncOperation {
 public:
  [[nodiscard]] const std::shared_ptr<Asset>& asset() const { return asset_; }

 private:
  friend class Content;
  std::shared_ptr<Asset> asset_;
};

}  // namespace engine
