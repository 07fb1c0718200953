#include "engine/anim/AnimationStep.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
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
  for (Animation* animation : animations_)
    if (animation->isActiveAndEnabled()) animation->Advance(dt);
  for (Animator* animator : animators_)
    if (animator->isActiveAndEnabled()) animator->Advance(dt);
}

}  // namespace engine
