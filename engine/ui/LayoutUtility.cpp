/*
 * Answers the four size questions with one shared scan, giving it a small reader that picks the
 * value wanted.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

namespace {
template <class Read>
float Largest(const RectTransform& rect, Read read) {
  // Starting at 0 sets the floor: a lone flexible size of -1 gives 0, while -1 and 2 give 2.
  float value = 0.0f;
  // ILayoutElement is not itself a Component, so elements are found by casting across, and the
  // component is asked whether it is enabled.
  for (const auto& component : rect.node().components())
    if (const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        element && component->isActiveAndEnabled())
      value = std::max(value, read(*element));
  return value;
}
}  // namespace

float LayoutUtility::GetPreferredWidth(const RectTransform& rect) {
  return Largest(rect, [](const ILayoutElement& e) { return e.preferredWidth(); });
}
float LayoutUtility::GetPreferredHeight(const RectTransform& rect) {
  return Largest(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
}
float LayoutUtility::GetFlexibleWidth(const RectTransform& rect) {
  return Largest(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); });
}
float LayoutUtility::GetFlexibleHeight(const RectTransform& rect) {
  return Largest(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

}  // namespace engine
