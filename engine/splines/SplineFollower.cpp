#include "engine/splines/SplineFollower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory_resource>
#include <string>
#include <tuple>
#include <vector>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/splines/JunctionSelector.h"
#include "engine/splines/Spline.h"
#include "engine/splines/SplineControlPoint.h"
#include "engine/splines/SplineJunction.h"

namespace engine::splines {

void SplineFollower::SetSpeed(float speed) { _speed = std::fabs(speed); }

float SplineFollower::RelativePosition() const {
  Spline* spline = _spline.Get();
  const float length = spline ? spline->Length() : 0.0f;
  return length > 0.0f ? _position / length : 0.0f;
}

void SplineFollower::SetRelativePosition(float relativePosition) {
  Spline* spline = _spline.Get();
  if (!spline) return;
  _position = Clamp01(relativePosition) * spline->Length();
  Refresh();
}

void SplineFollower::Advance(float deltaTime) { Advance(_speed * deltaTime, _direction); }

void SplineFollower::Advance(float distance, MovementDirection direction) {
  if (!std::isfinite(distance)) {
    Log::Error("[SplineFollower] '" + node().name() + "' was asked to advance by a distance that is not finite (" +
                   std::to_string(distance) + "); it stays where it is",
               this);
    return;
  }
  Spline* spline = _spline.Get();
  if (!spline || spline->ControlPointCount() < 2 || !(distance > 0.0f)) return;
  const bool forward = direction == MovementDirection::Forward;
  // Kept in double, and where the follower has stood after each point, with how far it had
  // come: standing there again closes a loop, whose whole rounds are skipped at once. Without
  // that a long way round a closed road would take a step per point and, once a gap is too
  // small to change the distance left, never end. The list lives on the stack for the few
  // points a frame passes; only a long way reaches the heap.
  double remaining = distance;
  double travelled = 0.0;
  using Stood = std::tuple<Spline*, float, double>;
  constexpr std::size_t STOOD_ON_STACK = 16;
  alignas(Stood) std::array<std::byte, STOOD_ON_STACK * sizeof(Stood)> buffer;
  std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size());
  std::pmr::vector<Stood> stood(&arena);
  stood.reserve(STOOD_ON_STACK);
  while (true) {
    SplineControlPoint* next =
        forward ? spline->ControlPointAfter(_position) : spline->ControlPointBefore(_position);
    if (!next) {
      _position = forward ? spline->Length() : 0.0f;
      break;
    }
    const double gap = std::fabs(next->Distance() - _position);
    if (remaining < gap) {
      _position += static_cast<float>(forward ? remaining : -remaining);
      break;
    }
    remaining -= gap;
    travelled += gap;
    _position = next->Distance();
    Raise(*next);
    // A listener may have put the follower elsewhere; it goes on from there.
    if (_spline.Get() == spline && _position == next->Distance()) {
      if (SplineJunction* junction = next->Junction()) {
        SplineControlPoint* target = SelectAt(*junction, *next);
        if (target && target != next && target->GetSpline()) {
          _spline = target->GetSpline();
          _position = target->Distance();
          Raise(*target);
        }
      }
    }
    spline = _spline.Get();
    if (!spline || spline->ControlPointCount() < 2 || remaining <= 0.0) break;
    const auto here = std::find_if(stood.begin(), stood.end(), [&](const auto& s) {
      return std::get<0>(s) == spline && std::get<1>(s) == _position;
    });
    if (here == stood.end()) {
      stood.emplace_back(spline, _position, travelled);
      continue;
    }
    const double round = travelled - std::get<2>(*here);
    // A round of no length goes nowhere however often it is taken.
    if (!(round > 0.0)) break;
    remaining = std::fmod(remaining, round);
    stood.clear();
    if (remaining <= 0.0) break;
  }
  Refresh();
}

SplineControlPoint* SplineFollower::SelectAt(SplineJunction& junction, SplineControlPoint& point) {
  JunctionSelector* selector = _customSelector.Get();
  if (_junctionBehaviour == JunctionBehaviour::Custom && selector)
    return selector->SelectConnectedControlPoint(*this, junction, point);
  return FollowUp(junction, point);
}

SplineControlPoint* SplineFollower::FollowUp(SplineJunction& junction, SplineControlPoint& point) const {
  const bool forward = _direction == MovementDirection::Forward;
  if (!(forward ? point.IsLastControlPoint() : point.IsFirstControlPoint())) return &point;
  for (SplineControlPoint* other : junction.ControlPoints()) {
    if (other == &point || !other->GetSpline()) continue;
    if (!(forward ? other->IsLastControlPoint() : other->IsFirstControlPoint())) return other;
  }
  return &point;
}

void SplineFollower::Raise(SplineControlPoint& point) {
  onControlPointReached.Invoke(ControlPointReachedArgs{*this, point});
}

void SplineFollower::Refresh() {
  Spline* spline = _spline.Get();
  if (!spline) return;
  const Vector3 way =
      spline->TangentAt(_position) * (_direction == MovementDirection::Forward ? 1.0f : -1.0f);
  node().SetPosition(spline->PositionAt(_position));
  // Facing straight up or down leaves the rotation as it was.
  const Vector3 up(0.0f, 1.0f, 0.0f);
  if (glm::length(glm::cross(way, up)) > 1e-6f) node().SetRotation(glm::quatLookAtLH(way, up));
}

void SplineFollower::Update() {
  if (_playing) Advance(Time::deltaTime());
}

void SplineFollower::Describe(TypeBuilder<SplineFollower>& t) {
  t.Field("_spline", &SplineFollower::_spline)
      .Field("_position", &SplineFollower::_position, 0.0f)
      .Field("_speed", &SplineFollower::_speed, 0.0f)
      .Field("_direction", &SplineFollower::_direction, MovementDirection::Forward)
      .Field("_playing", &SplineFollower::_playing, true)
      .Field("_junctionBehaviour", &SplineFollower::_junctionBehaviour, JunctionBehaviour::FollowUp)
      .Field("_customSelector", &SplineFollower::_customSelector);
}

}  // namespace engine::splines
