#pragma once
// SplineFollower: moves its node along a spline. Its state is a spline, a position in world
// units from the spline's start, a speed (a magnitude) and a direction. Advancing moves it
// point by point, raising onControlPointReached for every control point it reaches, in
// order; at a point of a junction it asks its junction behaviour where to go on, and when
// that is another point it stands there and raises the event for that point too (the
// junction is not asked again there). Advancing moves it whether it plays or not; playing
// only lets Update (frame step 4) advance it by its speed each frame, as traffic does.
// Rules of this toolkit:
//   follow-up   at the last point of its spline (the first, moving backward) the follower
//               takes the first other point of the junction it can go on from; anywhere
//               else it stays on its spline
//   spline end  it stops at the end of its spline and stays there, with no event
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/splines/JunctionSelector.h"
#include "engine/splines/Spline.h"

namespace engine::splines {

class SplineControlPoint;
class SplineJunction;

enum class MovementDirection { Forward = 0, Backward = 1 };
enum class JunctionBehaviour { FollowUp = 0, Custom = 1 };

class SplineFollower;
struct ControlPointReachedArgs {
  SplineFollower& follower;
  SplineControlPoint& controlPoint;
};

class SplineFollower : public Component {
 public:
  Event<const ControlPointReachedArgs&> onControlPointReached{"SplineFollower.onControlPointReached"};

  [[nodiscard]] Spline* GetSpline() const { return _spline.Get(); }
  void SetSpline(Spline* spline) { _spline = spline; }
  [[nodiscard]] float Position() const { return _position; }
  void SetPosition(float position) { _position = position; }
  // The position as a share of the spline's length: 0 at its start, 1 at its end; 0 without
  // a spline or on one of no length. Setting it moves the node there (limited to 0 to 1).
  [[nodiscard]] float RelativePosition() const;
  void SetRelativePosition(float relativePosition);
  [[nodiscard]] float Speed() const { return _speed; }
  void SetSpeed(float speed);
  [[nodiscard]] MovementDirection Direction() const { return _direction; }
  void SetDirection(MovementDirection direction) { _direction = direction; }
  [[nodiscard]] bool IsPlaying() const { return _playing; }
  void Play() { _playing = true; }
  void Pause() { _playing = false; }
  [[nodiscard]] JunctionBehaviour junctionBehaviour() const { return _junctionBehaviour; }
  void SetJunctionBehaviour(JunctionBehaviour behaviour) { _junctionBehaviour = behaviour; }
  [[nodiscard]] JunctionSelector* CustomSelector() const { return _customSelector.Get(); }
  void SetCustomSelector(JunctionSelector* selector) { _customSelector = selector; }

  // Moves by speed × deltaTime in its direction.
  void Advance(float deltaTime);
  // Moves by distance (not negative) in the given direction; round a closed road, whole
  // rounds are skipped. A distance that is not finite logs one error and moves nothing.
  void Advance(float distance, MovementDirection direction);
  // Places the node at the position, facing the way of travel.
  void Refresh();

  static void Describe(TypeBuilder<SplineFollower>& t);

 protected:
  void Update() override;

 private:
  SplineControlPoint* SelectAt(SplineJunction& junction, SplineControlPoint& point);
  SplineControlPoint* FollowUp(SplineJunction& junction, SplineControlPoint& point) const;
  void Raise(SplineControlPoint& point);

  Ref<Spline> _spline;
  float _position = 0.0f;
  float _speed = 0.0f;
  MovementDirection _direction = MovementDirection::Forward;
  bool _playing = true;
  JunctionBehaviour _junctionBehaviour = JunctionBehaviour::FollowUp;
  Ref<JunctionSelector> _customSelector;
};

}  // namespace engine::splines
