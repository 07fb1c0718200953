/*
 * Decides whether a clip's description can be played and works out its length: 120 frames at 30 a
 * second last 4 seconds.
 */
#include "engine/video/VideoClip.h"

#include <cmath>

namespace engine {

std::string VideoClip::Check() const {
  if (frameCount <= 0) return "it has no frames";
  if (!std::isfinite(frameRate) || frameRate <= 0.0) return "its frame rate is not above 0";
  if (width <= 0 || height <= 0) return "its picture has no size";
  // A minute rate above 0 can still overflow the division.
  if (!std::isfinite(static_cast<double>(frameCount) / frameRate)) return "its length is not finite";
  return {};
}

double VideoClip::length() const {
  return Check().empty() ? static_cast<double>(frameCount) / frameRate : 0.0;
}

}  // namespace engine
