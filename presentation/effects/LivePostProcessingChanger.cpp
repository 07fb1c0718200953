/*
 * Switches a named camera effect by where the rig looks. Two lists of points, with pitch in x and
 * yaw in y, form a lower and an upper band. Awake turns them into slopes and sets usable_ only
 * when both bands can be evaluated. OnUpdate then works out each band's pitch at the current yaw
 * and compares the rig's pitch with the two.
 */
#include "presentation/effects/LivePostProcessingChanger.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "flow/GameManager.h"
#include "presentation/cameras/CameraManager.h"

namespace Roadmoor {
namespace {

// In degrees of yaw: a segment counts only when its start lies less than this far below the yaw.
constexpr float SEGMENT_REACH = 100.0f;

// Brings an angle from 0..360 to -180..180, so 350 becomes -10 and 180 stays.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// A slope is pitch per degree of yaw, one fewer than the points: from (10, -20) to (20, 30) it is
// 10 / 50 = 0.2. Two points at the same yaw get 0 instead of a division by zero.
void ComputeSlopes(const std::vector<engine::Vector2>& points, std::vector<float>& slopes) {
  slopes.clear();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const float run = points[i + 1].y - points[i].y;
    slopes.push_back(run == 0.0f ? 0.0f : (points[i + 1].x - points[i].x) / run);
  }
}

bool AllFinite(const std::vector<engine::Vector2>& points) {
  for (const engine::Vector2& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

// The band's pitch at yaw (see the header).
float BandPitch(const std::vector<engine::Vector2>& points, const std::vector<float>& slopes, float yaw) {
  // The nearest start strictly below the yaw wins, whatever the order of the points. When none is
  // in reach, the line through pitch 0 and yaw 0 with the first slope is used.
  std::size_t segment = 0;
  engine::Vector2 start{0.0f, 0.0f};
  float best = SEGMENT_REACH;
  for (std::size_t i = 0; i < slopes.size(); ++i) {
    const float below = yaw - points[i].y;
    if (below > 0.0f && below < best) {
      best = below;
      segment = i;
      start = points[i];
    }
  }
  // With start (10, -20), slope 0.2 and yaw 5 the pitch is 10 + 25 * 0.2 = 15. Past its last point
  // a band goes on along its last segment.
  return start.x + (yaw - start.y) * slopes[segment];
}

}  // namespace

void LivePostProcessingChanger::Awake() {
  ComputeSlopes(bottomPointList, bottomSlopes);
  ComputeSlopes(topPointList, topSlopes);
  if (!AllFinite(bottomPointList) || !AllFinite(topPointList)) {
    engine::Log::Error(
        fmt::format("[LivePostProcessingChanger] a band point of {} is not a finite number: the view is not followed",
                    node().name()),
        this);
    return;
  }
  // BandPitch reads slopes[0] even when no segment matches, so an empty list must not get through.
  if (bottomSlopes.empty() || topSlopes.empty()) {
    engine::Log::Warning(
        fmt::format("[LivePostProcessingChanger] {} needs at least two points in each band: the view is not followed",
                    node().name()),
        this);
    return;
  }
  usable_ = true;
}

void LivePostProcessingChanger::OnUpdate() {
  if (!usable_ || !myRig || !GameManager::IsInstantiated()) return;
  CameraManager* cameras = GameManager::Instance()->CameraManager();
  if (!cameras) return;
  const engine::Vector3 angles = myRig->localEulerAngles();
  const float yaw = Signed(angles.y);
  const float pitch = Signed(angles.x);
  const float bottom = BandPitch(bottomPointList, bottomSlopes, yaw);
  const float top = BandPitch(topPointList, topSlopes, yaw);
  // The top band has the smaller pitch: between top -10 and bottom 20 a pitch of 5 is inside,
  // while 20 itself is not.
  const bool inside = top < pitch && pitch < bottom;
  // In activateWithin mode the effect starts inside the bands, in the other mode outside. One of
  // the two calls is made on each update, not only when the view crosses a band.
  if (inside == (myMode == mode::activateWithin)) {
    cameras->StartEffect(effectName);
  } else {
    cameras->StopEffect(effectName);
  }
}

void LivePostProcessingChanger::Describe(engine::TypeBuilder<LivePostProcessingChanger>& t) {
  t.Field("myRig", &LivePostProcessingChanger::myRig)
      .Field("bottomPointList", &LivePostProcessingChanger::bottomPointList)
      .Field("topPointList", &LivePostProcessingChanger::topPointList)
      .Field("myMode", &LivePostProcessingChanger::myMode, mode::activateWithin)
      .Field("effectName", &LivePostProcessingChanger::effectName, std::string("DoF"));
}

}  // namespace Roadmoor
