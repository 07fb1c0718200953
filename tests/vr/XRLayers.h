#pragma once
// The rig's two layers as the VR tests define them: the flat overlays' and the world's.
namespace Roadmoor::VR {

inline constexpr int LAYER_2D = 11, LAYER_3D = 12;

}  // namespace Roadmoor::VR
