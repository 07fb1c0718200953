#pragma once
// LineRenderer: a line through a list of points, kept as data. With useWorldSpace the points
// are world positions, else positions in the renderer's node's space. Setting fewer points
// keeps the list's storage, so a line redrawn each frame with at most as many points as
// before allocates nothing.
// What this stand-in cannot do: draw the line, its width, colours or caps.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  bool useWorldSpace = true;

  [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin; a negative count reads as 0.
  void SetPositionCount(int count);
  // Sets the count to the number of points given.
  void SetPositions(std::span<const Vector3> positions);
  [[nodiscard]] std::span<const Vector3> positions() const { return positions_; }
  // An index outside the line is ignored (Get gives the origin).
  void SetPosition(int index, const Vector3& position);
  [[nodiscard]] Vector3 GetPosition(int index) const;

 private:
  friend void RegisterRenderTypes();
  std::vector<Vector3> positions_;
};

}  // namespace engine
