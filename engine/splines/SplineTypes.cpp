/*
 * Ties the spline enumerations and classes to the names by which content refers to them.
 */
#include "engine/splines/SplineTypes.h"

#include "engine/data/Reflection.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineControlPoint.h"
#include "engine/splines/SplineFollower.h"
#include "engine/splines/SplineJunction.h"

namespace engine::splines {

void RegisterSplineTypes() {
  // The quoted strings are the names content uses, so changing one breaks content that holds it.
  RegisterEnum<MovementDirection>(
      "engine.splines.MovementDirection",
      {{"Forward", MovementDirection::Forward}, {"Backward", MovementDirection::Backward}});
  RegisterEnum<JunctionBehaviour>(
      "engine.splines.JunctionBehaviour",
      {{"FollowUp", JunctionBehaviour::FollowUp}, {"Custom", JunctionBehaviour::Custom}});
  Reflect<Spline>("engine.splines.Spline");
  Reflect<SplineControlPoint>("engine.splines.SplineControlPoint");
  // This is the one type here whose field is listed in place, bound straight to the member.
  Reflect<SplineJunction>("engine.splines.SplineJunction")
      .Field("_controlPoints", &SplineJunction::_controlPoints);
  Reflect<SplineFollower>("engine.splines.SplineFollower");
}

}  // namespace engine::splines
