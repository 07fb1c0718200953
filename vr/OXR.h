#pragma once
// OXR: the global VR flag. The VR start-up sets it before the boot scene loads and before
// any service starts; everything else only reads it. Header-only, so the framework below
// the VR layer can read it without linking the layer.
namespace Roadmoor::VR {

struct OXR {
  static inline bool enabled = false;
};

}  // namespace Roadmoor::VR
