#pragma once
// AnimationClip: a clip asset as the animation facilities play it: a name, a length in
// seconds, how it wraps and its animation events. Clips are shared assets (configuration
// assets in content: {"type": "engine.AnimationClip", "fields": {"name": "Open", "length": 1.5}}),
// so code holds them by shared_ptr.
// What this stand-in cannot do: it carries no curves, so playing a clip poses nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ConfigAsset.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, ClampForever = 8 };

// At `time` seconds into the clip the animator calls the handler function of that name.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
};

class AnimationClip : public ConfigAsset {
 public:
  AnimationClip() = default;
  AnimationClip(std::string clipName, float clipLength, WrapMode mode = WrapMode::Default,
                bool isLegacy = false)
      : name(std::move(clipName)), length(clipLength), wrapMode(mode), legacy(isLegacy) {}

  std::string name;
  float length = 0.0f;
  WrapMode wrapMode = WrapMode::Default;
  // Only legacy clips play on the legacy Animation component.
  bool legacy = false;
  std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine
