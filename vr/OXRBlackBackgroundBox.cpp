#include "vr/OXRBlackBackgroundBox.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace Roadmoor::VR {

void OXRBlackBackgroundBox::Show(float duration) { Show(engine::Color(0, 0, 0, 1), duration); }

void OXRBlackBackgroundBox::Show(const engine::Color& color, float duration) {
  if (showLocks_++ > 0) return;
  color_ = color;
  node().SetActive(true);
  fade_.Start(*this, color.a, duration);
}

void OXRBlackBackgroundBox::Hide(float duration) {
  if (showLocks_ > 0 && --showLocks_ > 0) return;
  fade_.Start(*this, 0.0f, duration, [](engine::Component& box) { box.node().SetActive(false); });
}

void OXRBlackBackgroundBox::HideResetingLock(float duration) {
  showLocks_ = 0;
  Hide(duration);
}

void OXRBlackBackgroundBox::AddObject(engine::Node& node) {
  const engine::Ref<engine::Node> ref(&node);
  if (std::find(addedObjects_.begin(), addedObjects_.end(), ref) == addedObjects_.end()) addedObjects_.push_back(ref);
}

}  // namespace Roadmoor::VR
