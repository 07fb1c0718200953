#pragma once
// RoadSurfaceMarker: on a control point's node, the surface the road has from there on. A
// marker left without a surface is ignored by the cars.
#include <memory>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "ride/RoadSurface.h"

namespace Roadmoor::Car {

class RoadSurfaceMarker : public engine::Component {
 public:
  [[nodiscard]] Car::RoadSurface* RoadSurface() const { return _roadSurface.get(); }

  static void Describe(engine::TypeBuilder<RoadSurfaceMarker>& t) {
    t.Field("_roadSurface", &RoadSurfaceMarker::_roadSurface);
  }

  // Set in the editor.
  std::shared_ptr<Car::RoadSurface> _roadSurface;
};

}  // namespace Roadmoor::Car
