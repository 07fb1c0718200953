#pragma once
// TextImageScaler: scales a rect transform up by scaleMultiplier and back, for events bound
// in the editor. The scale it returns to is the one the rect had at creation.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace Roadmoor {

class TextImageScaler : public engine::Component {
 public:
  void ScaleUp();
  void ScaleBack();

  engine::Ref<engine::RectTransform> rect;  // its own node's when not set
  float scaleMultiplier = 1.0f;
  engine::Vector3 origScale{1.0f};
  bool scaledUp = false;

  static void Describe(engine::TypeBuilder<TextImageScaler>& t);

 protected:
  void Awake() override;

 private:
  // The rect, or null with one error logged.
  engine::RectTransform* Rect();
};

}  // namespace Roadmoor
