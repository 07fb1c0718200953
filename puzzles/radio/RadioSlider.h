#pragma once
// RadioSlider: a handle on the flat-screen radio panel, placed along x between two ends by
// the value it shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Roadmoor {

class RadioSlider : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> handle;
  float minPositionX = 0.0f;
  float maxPositionX = 0.0f;
  float debugPosition = 0.0f;  // not read

  // The handle's anchored x becomes lerp(minPositionX, maxPositionX, p); y stays.
  void UpdateHandlePosition(float p);
  // The editor's check of a new value: shows it and accepts it.
  bool ValidatePosition(float value) {
    UpdateHandlePosition(value);
    return true;
  }
};

}  // namespace Roadmoor
