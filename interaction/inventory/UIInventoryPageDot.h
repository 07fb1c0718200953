#pragma once
// UIInventoryPageDot: one page dot of the inventory screen, in its active colour on the page shown.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Roadmoor {

class UIInventoryPageDot : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Color normal{1, 1, 1, 1};
  engine::Color active{1, 1, 1, 1};

  void SetActive(bool isActive) {
    if (auto* picture = image.Get()) picture->color = isActive ? active : normal;
  }
};

}  // namespace Roadmoor
