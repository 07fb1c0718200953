#pragma once
// AchievementService ("AchievementService"): passes every achievement request to the build's
// one back-end and guards them: one request at a time (the service stays busy, and so does
// its start-up queue, until the back-end answers), and none before sign-in where the
// back-end needs one. This build's back-end is the default one, which can do nothing: it
// needs no sign-in, every report is refused (no achievement exists on its type) and nothing
// reaches a platform.
//   CreatePlatform          makes the back-end and calls its Init
//   OnAuthenticationResult  signed in := success where the back-end signs in, else true
//   ReportAchievement, ResetAchievement, ResetAllAchievements  true when accepted
//   LoadAchievements        asks the back-end for the list where it can load
// Refusals and failures are logged as errors and reach callers only as the results above.
#include <memory>
#include <string>
#include <string_view>

#include "framework/services/AbstractNeedInitService.h"
#include "platform/AchievementObject.h"
#include "platform/IAchievementPlatformSupport.h"

namespace Roadmoor {

class AchievementService : public Tarnwick::ServiceLoader::AbstractNeedInitService {
 public:
  using Achievement = std::shared_ptr<AchievementObject>;

  // Set in the editor: the back-end lists what it loaded.
  bool _dumpLoadedAchievements = false;

  [[nodiscard]] std::string Name() const override { return "AchievementService"; }
  void InitService() override { initFinished.Invoke(this, true); }
  void Close() override {}

  // The store flag changes nothing in this build.
  void CreatePlatform(bool gogIsAvailable);
  void OnAuthenticationResult(bool success);

  bool ReportAchievement(const Achievement& achievement);
  bool ResetAchievement(const Achievement& achievement);
  bool ResetAllAchievements();
  void LoadAchievements();

  // The guard of every request: true (refused, logged) while busy, or where the back-end
  // needs a sign-in that has not happened.
  bool IsBusyOrNotAuthenticated(std::string_view actionToTestFor);
  // message + "!" without an error text, else message + ": " + errorMessage + "!".
  static void LogError(std::string_view message, std::string_view errorMessage);

  [[nodiscard]] bool IsAuthenticated() const { return _isAuthenticated; }
  // Logs "[AchievementService] IsAuthenticated changes from TRUE to FALSE" and the like.
  void SetIsAuthenticated(bool value);

  [[nodiscard]] IAchievementPlatformSupport* CurrentPlatform() const { return currentPlatform.get(); }
  void SetCurrentPlatform(std::unique_ptr<IAchievementPlatformSupport> platform) {
    currentPlatform = std::move(platform);
  }
  [[nodiscard]] const Achievement& LastReportedAchievement() const { return lastReportedAchievement; }
  [[nodiscard]] const Achievement& LastResetAchievement() const { return lastResetAchievement; }

 private:
  // The back-end's answer to the request in flight.
  IAchievementPlatformSupport::ResultHandler Answer(std::string failureMessage);
  // A request without a back-end or without an achievement is refused with one error.
  bool Refused(std::string_view action, const Achievement* achievement);

  std::unique_ptr<IAchievementPlatformSupport> currentPlatform;
  bool _isAuthenticated = false;
  Achievement lastReportedAchievement;
  Achievement lastResetAchievement;
};

}  // namespace Roadmoor
