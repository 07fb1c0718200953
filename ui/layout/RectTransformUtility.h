#pragma once
// RectTransformUtility: rectangles of rect transforms, in world space or in a node's own
// space, as the menus measure them. Two names of the same operations: the selection groups
// use the Tarnwick one, the scroll utilities and the cheat menu the Cindervale one, whose
// world rectangle of a missing rect transform is the zero rectangle. Each call keeps its
// corners on its own stack: calls share nothing and may nest.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::UI {

class RectTransformUtility {
 public:
  // From the lower-left to the upper-right world corner.
  [[nodiscard]] static engine::Rect RectTransformToWorldRect(const engine::RectTransform& rectTransform);
  // The same from the local corners.
  [[nodiscard]] static engine::Rect RectTransformToLocalRect(const engine::RectTransform& rectTransform);
  // The child's world rectangle in the parent's unit square; 0 on an axis where the parent
  // has no size.
  [[nodiscard]] static engine::Rect RectTransformToRelativeRect(const engine::RectTransform& childTransform,
                                                                const engine::RectTransform& parentTransform);
  // The smaller of the width and height ratios of the local rectangles, destination over
  // source; a ratio over a source of no size is 0.
  [[nodiscard]] static float GetScaleToFitRectTransform(const engine::RectTransform& srcTransform,
                                                        const engine::RectTransform& dstTransform);
};

}  // namespace Tarnwick::UI

namespace Cindervale::UI {

class RectTransformUtility : public Tarnwick::UI::RectTransformUtility {
 public:
  using Tarnwick::UI::RectTransformUtility::RectTransformToWorldRect;
  [[nodiscard]] static engine::Rect RectTransformToWorldRect(const engine::RectTransform* rectTransform) {
    return rectTransform ? RectTransformToWorldRect(*rectTransform) : engine::Rect{};
  }
};

}  // namespace Cindervale::UI
