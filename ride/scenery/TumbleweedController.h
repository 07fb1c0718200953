#pragma once
// TumbleweedController: starts a tumbleweed's roll out of step with the others. In its
// first frame it hides the objects of goList, randomises the turn of the RandomizeRotation
// below it, draws a phase of 0 to 2 seconds and an animator speed of 0.9 to 1.3, and after
// `phase` seconds enables its animator and shows goList again (StartAnimator). Each frame
// the randomiser's node turns about its own up axis by 100 degrees a second.
// Without an animator on its node or a randomiser below it, it logs one error naming its
// node and does nothing.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "presentation/motion/RandomizeRotation.h"

namespace Roadmoor {

class TumbleweedController : public engine::Component {
 public:
  void StartAnimator();

  static void Describe(engine::TypeBuilder<TumbleweedController>& t);

  std::vector<engine::Ref<engine::Node>> goList;

  // Run time.
  engine::Ref<engine::Animator> animator;
  engine::Ref<RandomizeRotation> rotationRandomizer;
  float phase = 0.0f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Roadmoor
