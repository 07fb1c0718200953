/*
 * Collects the child rects once in Awake; each horizontal pass then walks them twice, first to
 * measure and then to apply.
 */
#include "ui/text/NormalizeWidthLayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/LayoutUtility.h"

namespace Roadmoor {

void NormalizeWidthLayoutGroup::Awake() {
  childTransforms.clear();
  for (std::size_t i = 0; i < node().childCount(); ++i)
    if (auto* rect = node().GetChild(i)->GetComponent<engine::RectTransform>())
      childTransforms.emplace_back(rect);
}

void NormalizeWidthLayoutGroup::SetLayoutHorizontal() {
  // Starts from zero in each pass, so the common width can shrink again when the widest child gets
  // narrower.
  maxLength = 0.0f;
  for (const auto& child : childTransforms) {
    if (!child) continue;
    childLength = engine::LayoutUtility::GetPreferredWidth(*child);
    maxLength = std::max(maxLength, childLength);
  }
  // Needs the finished maximum, hence a second loop: preferred widths of 80, 120 and 100 make all
  // three 120 wide.
  for (const auto& child : childTransforms)
    if (child) child->SetSizeDelta({maxLength, engine::LayoutUtility::GetFlexibleHeight(*child)});
}

}  // namespace Roadmoor
