#pragma once
// CrowFlock: a group of crows under the crow system, flying at a steady height above the
// ground. Enabled it joins the system's active flocks and shows its crows; disabled it
// leaves and hides them (the crows fly under the system's crowTransform, not under the
// flock). On its ray turn it casts straight down for 3 x heightAboveGround against
// groundMask and moves up or down to keep that height. When its flap timer runs out, crow
// nextCrowFlaps flaps nextFlapCount times and the next pause, crow and count are drawn;
// the timer starts at 0, so the first flap is crow 0's, with 0 flaps, in the first update.
// Without a crow system above it, or without crows, it logs one error naming its node and
// does nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "ride/scenery/Crow.h"
#include "ride/scenery/CrowFlapSettings.h"

namespace Roadmoor {

class CrowSystem;

class CrowFlock : public engine::Component {
 public:
  // Once.
  void Initialize(engine::Node* newRoot, engine::Node* crowTransform, const CrowFlapSettings& settings);
  // Only while the flock's node is active in the hierarchy.
  void OnUpdate(float deltaTime, bool canRaycast);
  // Every crow keeps its horizontal distance from the flock and its height, in a new random
  // horizontal direction.
  void RandomizeCrows();

  static void Describe(engine::TypeBuilder<CrowFlock>& t);

  // Set in the editor.
  int groundMask = 0;  // layer bits

  // Run time.
  std::vector<engine::Ref<Crow>> crows;
  float flapTimer = 0.0f;
  CrowFlapSettings flapSettings;
  int nextCrowFlaps = 0;
  int nextFlapCount = 0;
  engine::Ref<engine::Node> root;
  float heightAboveGround = 0.0f;
  engine::Ref<CrowSystem> system;
  bool isInitialized = false;
  bool isActive = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetCrowsActive(bool active);
  void FindCrows();
};

}  // namespace Roadmoor
