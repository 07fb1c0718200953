#pragma once
// SplineControlPoint: one point of a spline, on a child node of the spline's node. It knows
// its spline, its distance from the spline's start and the junction it belongs to, if any.
// A point whose spline holds no points (see Spline.h) reports no spline.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::splines {

class Spline;
class SplineJunction;

class SplineControlPoint : public Component {
 public:
  [[nodiscard]] Spline* GetSpline();
  [[nodiscard]] float Distance();
  // Index along its spline; -1 without a spline.
  [[nodiscard]] int Index();
  [[nodiscard]] bool IsLastControlPoint();
  [[nodiscard]] bool IsFirstControlPoint() { return Index() == 0; }
  [[nodiscard]] SplineJunction* Junction() const { return junction_.Get(); }
  // Whether the segment from this point on smooths its tangents by itself. Kept only: the
  // stand-in's segments stay straight.
  bool automaticTangents = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Spline;
  friend class SplineJunction;
  // The spline of the node's parent, found when first needed (a point may be asked before
  // it wakes, by a car waking earlier in the same scene).
  Spline* ParentSpline();
  Ref<Spline> parent_;
  bool parentFound_ = false;
  // Set by the spline's rebuild.
  Ref<Spline> spline_;
  int index_ = -1;
  float distance_ = 0.0f;
  // Set by the junction as it wakes.
  Ref<SplineJunction> junction_;
};

}  // namespace engine::splines
