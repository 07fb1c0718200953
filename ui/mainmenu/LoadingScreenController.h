#pragma once
// LoadingScreenController: the loading screen shown while a scene set loads. Enabled, it
// mutes the audio service, plays the splash animator's "SplashScreen" state and shows the
// driver's licence of the ride being loaded (driverLicenses holds one per ride, ride 1
// first); then it clears every entry, so enabling it again leaves the picture as it is.
// Disabled, it unmutes the audio.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Roadmoor {

class SoundService;

class LoadingScreenController : public engine::Component {
 public:
  engine::Ref<engine::Animator> splashAnimator;
  engine::Ref<engine::Image> driveLicenseImage;
  std::vector<std::shared_ptr<engine::Sprite>> driverLicenses;
  engine::Ref<SoundService> soundService;

  static void Describe(engine::TypeBuilder<LoadingScreenController>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Roadmoor
