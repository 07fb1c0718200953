#include "engine/anim/AnimationStep.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Each world's step is owned by the hook that runs it, so it dies with the world; the
// registry only watches it, and an expired entry is a world that has gone.
struct Registered {
  World* world;
  std::weak_ptr<AnimationStep> step;
};
std::vector<Registered> registry;

}  // namespace

AnimationStep& AnimationStep::ForCurrentWorld() {
  std::erase_if(registry, [](const Registered& r) { return r.step.expired(); });
  World& world = World::Current();
  const auto it =
      std::find_if(registry.begin(), registry.end(), [&](const Registered& r) { return r.world == &world; });
  if (it != registry.end()) return *it->step.lock();
  auto step = std::make_shared<AnimationStep>();
  world.AddPhaseHook(FramePhase::Animate, Delegate<void()>([step] { step->Advance(); }));
  registry.push_back({&world, step});
  return *step;
}

void AnimationStep::Remove(const Animation& animation) {
  std::replace(animations_.begin(), animations_.end(), const_cast<Animation*>(&animation),
               static_cast<Animation*>(nullptr));
}

void AnimationStep::Remove(const Animator& animator) {
  std::replace(animators_.begin(), animators_.end(), const_cast<Animator*>(&animator),
               static_cast<Animator*>(nullptr));
}

void AnimationStep::Advance() {
  std::erase(animations_, nullptr);
  std::erase(animators_, nullptr);
  const float dt = Time::deltaTime();
  // An animator's events, state behaviours and inverse-kinematics handlers may add or
  // destroy components: walk by index over those of the step's start, skip holes.
  const std::size_t animations = animations_.size();
  for (std::size_t i = 0; i < animations; ++i)
    if (Animation* animation = animations_[i]; animation && animation->isActiveAndEnabled()) animation->Advance(dt);
  const std::size_t animators = animators_.size();
  for (std::size_t i = 0; i < animators; ++i) {
    Animator* animator = animators_[i];
    if (!animator || !animator->isActiveAndEnabled()) continue;
    try {
      animator->Advance(dt);
    } catch (...) {
      LogCurrentException(animator->Describe() + " animation step");
    }
  }
}

}  // namespace engine
