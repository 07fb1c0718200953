/*
 * Indexes foley sounds by clip pointer once, in Init; the look-up then answers from that index.
 */
#include "presentation/animation/CharacterAnimationFoleySounds.h"

namespace Roadmoor {

void CharacterAnimationFoleySounds::Init() {
  if (_initialized) return;
  _animationLookup.clear();
  // The index holds addresses inside _foleySounds, so the list must not change after this.
  for (const auto& sound : _foleySounds)
    for (const auto& clip : sound.animations)
      if (clip) _animationLookup.try_emplace(clip.get(), &sound);
  _initialized = true;
}

const CharacterAnimationFoleySounds::FoleySound* CharacterAnimationFoleySounds::TryGetFoleySound(
    const engine::AnimationClip* clip) const {
  const auto found = _animationLookup.find(clip);
  return found == _animationLookup.end() ? nullptr : found->second;
}

}  // namespace Roadmoor
