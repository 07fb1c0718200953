#include "engine/xr/XRTypes.h"

#include "engine/data/Reflection.h"
#include "engine/xr/HeadsetColorSpace.h"
#include "engine/xr/TrackedPoseDriver.h"

namespace engine::xr {

void RegisterXRTypes() {
  RegisterEnum<HeadsetColorSpace>("engine.xr.HeadsetColorSpace", {{"Unmanaged", HeadsetColorSpace::Unmanaged},
                                                                  {"Rec709", HeadsetColorSpace::Rec709},
                                                                  {"Rec2020", HeadsetColorSpace::Rec2020},
                                                                  {"P3", HeadsetColorSpace::P3}});
  Reflect<TrackedPoseDriver>("engine.xr.TrackedPoseDriver");
}

}  // namespace engine::xr
