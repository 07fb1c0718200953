/*
 * Sets up the loading picture, splash animation and muting on enabling, and lifts the muting on
 * disabling. OnDisable uses the service OnEnable stored, so both act on the same one.
 */
#include "ui/mainmenu/LoadingScreenController.h"

#include "framework/savegame/PlayerService.h"
#include "framework/services/FindService.h"
#include "presentation/audio/SoundService.h"

namespace Roadmoor {

void LoadingScreenController::OnEnable() {
  using Tarnwick::Services::FindService;
  soundService = FindService<SoundService>();
  if (auto* sound = soundService.Get()) sound->Volume.MuteAudio();
  if (auto* animator = splashAnimator.Get()) animator->Play("SplashScreen");
  if (const auto* player = FindService<Tarnwick::Persistence::PlayerService>()) {
    // The cast turns a negative index into a huge one, so the one range test below rejects it too:
    // index 0 takes the first picture, -1 none.
    const auto ride = static_cast<std::size_t>(player->CurrentRideIndex());
    // A ride past the list shows no picture.
    if (auto* image = driveLicenseImage.Get(); image && ride < driverLicenses.size() && driverLicenses[ride])
      image->sprite = driverLicenses[ride];
  }
  // Drops this component's share in the pictures; it has to follow the assignment above, which
  // reads the entry.
  for (auto& licence : driverLicenses) licence.reset();
}

void LoadingScreenController::OnDisable() {
  if (auto* sound = soundService.Get()) sound->Volume.UnmuteAudio();
}

void LoadingScreenController::Describe(engine::TypeBuilder<LoadingScreenController>& t) {
  t.Field("splashAnimator", &LoadingScreenController::splashAnimator)
      .Field("driveLicenseImage", &LoadingScreenController::driveLicenseImage)
      .Field("driverLicenses", &LoadingScreenController::driverLicenses);
}

}  // namespace Roadmoor
