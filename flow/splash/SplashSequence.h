#pragma once
// SplashSequence: the per-platform list of splash screens, in showing order. Screens marked
// onlyShowFirstTime count only on the first start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "flow/splash/SplashScreen.h"
#include "platform/Platform.h"
#include "platform/PlatformInstance.h"

namespace Roadmoor {

using PlatformSplashScreenInstance = PlatformInstance<engine::Ref<SplashScreen>>;

class SplashSequence : public engine::Component {
 public:
  // The screens of the current platform; an empty entry logs one error and is left out.
  [[nodiscard]] std::vector<SplashScreen*> GetList(bool isFirstRun) const;

  std::vector<PlatformSplashScreenInstance> screenInstances;
  Platform overrideEditorPlatform = Platform::None;  // the editor's only
};

}  // namespace Roadmoor
