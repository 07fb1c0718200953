#include "platform/AchievementService.h"

namespace Roadmoor {

void AchievementService::CreatePlatform(bool /*gogIsAvailable*/) {
  hasPlatform = true;
  platformSupportsSignIn = false;
}

void AchievementService::OnAuthenticationResult(bool success) {
  _isAuthenticated = platformSupportsSignIn ? success : true;
}

void AchievementService::LoadAchievements() {
  if (IsBusy() || !hasPlatform || !_isAuthenticated) return;
  SetIsBusy(true);
  // The back-end without capabilities answers at once, with no achievements.
  achievementsLoaded = true;
  SetIsBusy(false);
}

}  // namespace Roadmoor
