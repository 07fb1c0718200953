#pragma once
// AchievementService: the platform achievements. This build's back-end has no capabilities:
// it needs no sign-in and loads an empty list at once.
#include <string>

#include "framework/services/AbstractNeedInitService.h"

namespace Roadmoor {

class AchievementService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  [[nodiscard]] std::string Name() const override { return "AchievementService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void Close() override {}

  // Makes and starts the build's back-end; the store flag changes nothing in this build.
  void CreatePlatform(bool gogIsAvailable);
  // Signed in := success where the back-end signs in, else true.
  void OnAuthenticationResult(bool success);
  // Nothing while busy, without a back-end or when not signed in; busy until the result.
  void LoadAchievements();

  [[nodiscard]] bool IsAuthenticated() const { return _isAuthenticated; }
  [[nodiscard]] bool HasPlatform() const { return hasPlatform; }
  [[nodiscard]] bool AchievementsLoaded() const { return achievementsLoaded; }

 private:
  bool hasPlatform = false;
  bool platformSupportsSignIn = false;
  bool _isAuthenticated = false;
  bool achievementsLoaded = false;
};

}  // namespace Roadmoor
