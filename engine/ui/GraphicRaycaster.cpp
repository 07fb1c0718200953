/*
 * Tests the active graphics under the node against a screen point and lists the hits from front to
 * back. Each graphic's world corners are reduced to an upright box that is compared with the
 * event's position directly, without any conversion between world and screen.
 */
#include <algorithm>
#include <array>

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  // The results are already emptied here, so a destroyed raycaster reports no hits instead of
  // leaving old ones.
  if (!IsAlive()) return;
  const std::vector<Graphic*> graphics = node().GetComponentsInChildren<Graphic>();
  // Graphics are drawn in hierarchy order, so a later one lies over an earlier one.
  for (int depth = 0; depth < static_cast<int>(graphics.size()); ++depth) {
    Graphic* graphic = graphics[static_cast<std::size_t>(depth)];
    if (!graphic->isActiveAndEnabled()) continue;
    const auto* rect = graphic->node().GetComponent<RectTransform>();
    if (!rect) continue;
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Taken over all four corners, because in a turned or mirrored rect corner 0 need not be the
    // lowest and leftmost.
    const Vector2 low = glm::min(glm::min(Vector2(corners[0]), Vector2(corners[1])),
                                 glm::min(Vector2(corners[2]), Vector2(corners[3])));
    const Vector2 high = glm::max(glm::max(Vector2(corners[0]), Vector2(corners[1])),
                                  glm::max(Vector2(corners[2]), Vector2(corners[3])));
    if (!Rect::MinMaxRect(low.x, low.y, high.x, high.y).Contains(eventData.position)) continue;
    // The depth counts skipped graphics too, so it can have gaps: hits at 0 and 3 come out as 3,
    // then 0.
    results.push_back({Ref<Node>(&graphic->node()), depth});
  }
  std::sort(results.begin(), results.end(),
            [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

}  // namespace engine
