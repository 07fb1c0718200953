#pragma once
// CableView: draws one wire of the cable box as a Bezier curve from its start to the point it
// is plugged into, leaving both ends level (the control points stand off along x by half the
// distance), with the cable's cap moved to the plugged-in point. More points for a longer
// wire: trunc(clamp(10 d + 1, 10, 30)). A reset hides the line and puts the cap back.
// Redrawing keeps the line's storage, so a steady redraw allocates nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class Node;
}  // namespace engine

namespace Roadmoor {

class CableView : public engine::Component {
 public:
  // Set in the editor.
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Node> cableCapTransform;
  // Taken at creation.
  engine::Vector3 originalCableCapLocalPosition{0.0f};

  // From the line renderer's own origin; both in world space.
  void UpdateLineRenderer(const engine::Vector3& finalPosition);
  void UpdateLineRenderer(engine::Vector3 startPosition, engine::Vector3 finalPosition);
  void ResetLineRenderer();
  // `count` points into the line: t = i / count for i up to count - 2, then t = 1.
  void DrawBezier(int count, const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                  const engine::Vector3& p3);
  [[nodiscard]] static engine::Vector3 XY(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                          const engine::Vector3& p2, const engine::Vector3& p3);
  [[nodiscard]] static int PointCount(float distance);

 protected:
  void Awake() override;
};

}  // namespace Roadmoor
