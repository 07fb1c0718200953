#include "vr/OXRScreenFader.h"

#include <algorithm>

namespace Roadmoor::VR {

void OXRScreenFader::FadeToColor(float duration, const engine::Color& color, engine::Object* lockingObject) {
  fadeColor_ = color;
  fadeDuration_ = duration;
  if (locks_.empty()) fade_.Start(*this, 1.0f, duration);
  const engine::Ref<engine::Object> lock(lockingObject);
  if (lockingObject && std::find(locks_.begin(), locks_.end(), lock) == locks_.end()) locks_.push_back(lock);
}

void OXRScreenFader::ClearFade(float duration, engine::Object* lockingObject) {
  fadeDuration_ = duration;
  std::erase_if(locks_, [lockingObject](const engine::Ref<engine::Object>& lock) {
    return !lock || lock.Get() == lockingObject;
  });
  if (locks_.empty()) fade_.Start(*this, 0.0f, duration);
}

}  // namespace Roadmoor::VR
