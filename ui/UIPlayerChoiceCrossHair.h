#pragma once
// UIPlayerChoiceCrossHair: the two markers beside the player-choice panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Roadmoor {

class UIPlayerChoiceCrossHair : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> lefMarker;
  engine::Ref<engine::RectTransform> rightMarker;

  // The right marker at +distance, the left at -distance; their y stays.
  void SetDistanceBetweenMarkers(float distance) {
    if (rightMarker) rightMarker->SetAnchoredPosition({distance, rightMarker->anchoredPosition().y});
    if (lefMarker) lefMarker->SetAnchoredPosition({-distance, lefMarker->anchoredPosition().y});
  }
};

}  // namespace Roadmoor
