#pragma once
// LayoutUtility: what the layout elements on a node ask for, taken over its active and
// enabled ILayoutElement components: the largest of their values, 0 without any.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
 public:
  [[nodiscard]] static float GetPreferredWidth(const RectTransform& rect);
  [[nodiscard]] static float GetPreferredHeight(const RectTransform& rect);
  [[nodiscard]] static float GetFlexibleWidth(const RectTransform& rect);
  [[nodiscard]] static float GetFlexibleHeight(const RectTransform& rect);
};

}  // namespace engine
