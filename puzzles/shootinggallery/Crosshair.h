#pragma once
// Crosshair: the aim rings of a shooting-gallery target in VR. Each frame it turns to look at
// lookAtTransform, stands on moveWithTransform when one is set, and scales to 0.1 × its distance
// to lookAtTransform, so it keeps its size in the view.
//   Activate   only the crosshair's own node shown (also at creation)
//   StartAim   ring, ringAim and ringAim_NotHit shown
//   StopAim    ring hidden; ringAim hidden unless hit
//   Hit        the aim ring stays and freezes, the hit ring plays "Crosshair_Hit"; 1 s later
//              the crosshair is hidden
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Node;
}

namespace Roadmoor {

class Crosshair : public engine::Component {
 public:
  static constexpr float HIT_SECONDS = 1.0f;
  static constexpr float SCALE_PER_DISTANCE = 0.1f;

  // Set in the editor.
  engine::Ref<engine::Node> ring;
  engine::Ref<engine::Node> ringAim;
  engine::Ref<engine::Node> ringAim_NotHit;
  engine::Ref<engine::Node> ringAim_Hit;

  bool isAimedAt = false;
  bool isHit = false;
  engine::Ref<engine::Node> lookAtTransform;
  engine::Ref<engine::Node> moveWithTransform;

  void Activate();
  void StartAim();
  void StopAim();
  void Hit();
  void OrientTowards(engine::Node* target) { lookAtTransform = target; }
  void MoveWith(engine::Node* target) { moveWithTransform = target; }

 protected:
  void Awake() override { Activate(); }
  void Update() override;

 private:
  engine::Routine EndHit();
};

}  // namespace Roadmoor
