#pragma once
// RuntimeConfig: the VR runtime's configuration (asset menu "RoadmoorGame/RuntimeConfig").
// The start-up publishes the asset in use as staticInstance, which holds it for the rest of
// the process; the rig hands headsetColorSpace to the headset every frame.
#include <memory>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"
#include "engine/xr/HeadsetColorSpace.h"
#include "vr/XRForceMode.h"

namespace Cindervale {

class RuntimeConfig : public engine::ConfigAsset {
 public:
  // Null until an asset is published.
  static inline std::shared_ptr<RuntimeConfig> staticInstance;

  [[nodiscard]] static RuntimeConfig* GetStaticConfig() { return staticInstance.get(); }
  // Publishes this asset as staticInstance.
  void Init();
  // Nothing to look for: the start-up publishes the asset.
  static void FindAndSetStaticInstance() {}

  // Whether the build's platform runs VR.
  [[nodiscard]] bool supportsVR() const;

  XRForceMode forceVRmode = XRForceMode::None;
  engine::xr::HeadsetColorSpace headsetColorSpace = engine::xr::HeadsetColorSpace::Unmanaged;

  static void Describe(engine::TypeBuilder<RuntimeConfig>& t) {
    t.Field("forceVRmode", &RuntimeConfig::forceVRmode)
        .Field("headsetColorSpace", &RuntimeConfig::headsetColorSpace);
  }
};

}  // namespace Cindervale
