#pragma once
// IteratingUpdater: spreads a costly per-object update over frames, one registered object
// per pass of the narrative hub, in registration order (so each of n objects runs once every
// n frames, and none while the narrative is paused). Enabling subscribes it to the
// NarrativeSystemUpdater (idle when there is none); disabling unsubscribes it and empties
// the list, so objects register again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/updates/Hubs.h"
#include "framework/updates/InterfaceRef.h"

namespace Roadmoor {

class IIterationUpdater {
 public:
  virtual ~IIterationUpdater() = default;
  virtual void Deregister(IIterationUpdater* removingObject) = 0;
  virtual void Register(IIterationUpdater* newObject) = 0;
  virtual void OnUpdate() = 0;
};

class IteratingUpdater : public engine::Component, public IIterationUpdater {
 public:
  // Appends the object unless it is already registered.
  void Register(IIterationUpdater* newObject) override;
  void Deregister(IIterationUpdater* removingObject) override;
  // Calls the object at currentIndex and moves on, wrapping at the end.
  void OnUpdate() override;

  [[nodiscard]] std::size_t RegisteredCount() const { return registeredObjects.size(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<NarrativeSystemUpdater> narativeUpdater;
  std::vector<Tarnwick::Utility::InterfaceRef<IIterationUpdater>> registeredObjects;
  std::size_t currentIndex = 0;
};

}  // namespace Roadmoor
