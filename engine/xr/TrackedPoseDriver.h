#pragma once
// TrackedPoseDriver: moves its node with the headset's head pose, relative to the node's
// parent. What it cannot do: read a headset; the head never moves, so the node keeps its
// local pose.
#include "engine/core/Component.h"

namespace engine::xr {

class TrackedPoseDriver final : public Component {};

}  // namespace engine::xr
