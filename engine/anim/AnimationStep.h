#pragma once
// AnimationStep: the legacy animation components and animators of one world, advanced
// together by the scaled frame time in one step of the frame, after the routines of frame
// step 5 and before LateUpdate (a FramePhase::Animate hook), never in an Update of their
// own. So whoever reads a clip in Update sees it as the previous frame left it, whatever
// the creation order. Made and hooked on first use; it lives as long as the world's hook.
// A steady frame allocates nothing.
#include <vector>

namespace engine {

class Animation;
class Animator;

class AnimationStep {
 public:
  static AnimationStep& ForCurrentWorld();

  void Add(Animation& animation) { animations_.push_back(&animation); }
  void Add(Animator& animator) { animators_.push_back(&animator); }
  void Remove(const Animation& animation);
  void Remove(const Animator& animator);

  // The frame step: every enabled component on an active node, in the order they woke; an
  // exception escaping an animator's handlers is logged and the next one goes on.
  void Advance();

 private:
  // Removed entries become null until the next step, which may be walking the lists.
  std::vector<Animation*> animations_;
  std::vector<Animator*> animators_;
};

}  // namespace engine
