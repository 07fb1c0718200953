#pragma once
// CharacterAnimationFoleySounds: configuration asset (file "CharacterAnimationFoleySounds",
// asset menu "Roadmoor/Character Animation Foley Sounds") giving clips their foley sound: an
// event played on a named emitter. Init builds the clip look-up once per loaded asset; a
// clip listed by two sounds keeps the first.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/data/ConfigAsset.h"

namespace Roadmoor {

class CharacterAnimationFoleySounds : public engine::ConfigAsset {
 public:
  struct FoleySound {
    std::string soundEvent;
    std::string soundEmitterName;
    std::vector<engine::AnimationClipPtr> animations;
  };

  void Init();
  // The clip's sound, or null (also before Init).
  [[nodiscard]] const FoleySound* TryGetFoleySound(const engine::AnimationClip* clip) const;

  std::vector<FoleySound> _foleySounds;

 private:
  std::unordered_map<const engine::AnimationClip*, const FoleySound*> _animationLookup;
  bool _initialized = false;
};

}  // namespace Roadmoor
