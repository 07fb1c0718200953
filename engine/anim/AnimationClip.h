#pragma once
// AnimationClip: a clip asset as the animation facilities play it: a name, a length in
// seconds, how it wraps and its animation events. Clips are shared assets, so code holds
// them by shared_ptr.
// What this stand-in cannot do: it carries no curves, so playing a clip poses nothing.
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, ClampForever = 8 };

// At `time` seconds into the clip the animator calls the handler function of that name.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;
  WrapMode wrapMode = WrapMode::Default;
  // Only legacy clips play on the legacy Animation component.
  bool legacy = false;
  std::vector<AnimationEvent> events{};
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace engine
