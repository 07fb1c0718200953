#pragma once
// FakeWorldCurvature: sinks a far object below the horizon as if the world were round.
// Enabled, it remembers its local and world position and registers with its scene's
// IteratingUpdater; on its turn, at distance d from the main camera, it is lowered from its
// original local position by t^2 x worldRadius with t = clamp((d - shelfRadius) /
// worldRadius, 0, 1): within shelfRadius it stays where it was placed. Disabled, it
// deregisters and goes back to its original position, so enabling it again never sinks it
// twice. The first turn without a main camera logs one error naming its node; turns without
// one change nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "framework/updates/IteratingUpdater.h"

namespace Roadmoor {

class FakeWorldCurvature : public engine::Component, public IIterationUpdater {
 public:
  // The updater's own registration calls, handed on to it.
  void Register(IIterationUpdater* newObject) override;
  void Deregister(IIterationUpdater* removingObject) override;
  void OnUpdate() override;

  static void Describe(engine::TypeBuilder<FakeWorldCurvature>& t);

  float shelfRadius = 2000.0f;
  float worldRadius = 16000.0f;

  // Run time.
  engine::Vector3 originalPosition{0.0f};
  engine::Vector3 worldPosition{0.0f};
  engine::Ref<IteratingUpdater> Updater;
  engine::Ref<engine::Camera> cam;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] IteratingUpdater* FindUpdater() const;
  [[nodiscard]] static engine::Camera* MainCamera();

  bool reportedNoCamera_ = false;
};

}  // namespace Roadmoor
