/*
 * Takes each request through the same gates: Refused checks the arguments and the back-end,
 * IsBusyOrNotAuthenticated checks the state, and the capabilities decide whether the back-end is
 * called. A request that is sent sets busy first and passes a callback that clears it and logs a
 * failure. CreatePlatform or SetCurrentPlatform has to come before the first request.
 */
#include "platform/AchievementService.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/logging/Dbg.h"
#include "platform/AchievementPlatformSupports.h"

namespace Roadmoor {

using Tarnwick::Dbg;

namespace {
const char* Upper(bool value) { return value ? "TRUE" : "FALSE"; }
}  // namespace

void AchievementService::CreatePlatform(bool /*gogIsAvailable*/) {
  currentPlatform = std::make_unique<AchievementPlatformSupport_Default>();
  currentPlatform->Init();
}

void AchievementService::OnAuthenticationResult(bool success) {
  // The && test as a whole picks the result: with no back-end, or one without sign-in, even
  // success == false is stored as true.
  SetIsAuthenticated(currentPlatform && currentPlatform->supportsAuthentication() ? success : true);
}

void AchievementService::SetIsAuthenticated(bool value) {
  engine::Log::Info(std::string("[AchievementService] IsAuthenticated changes from ") + Upper(_isAuthenticated) +
                    " to " + Upper(value));
  _isAuthenticated = value;
}

// Busy is tested first, so a request made while busy and signed out logs just the busy error. A
// missing back-end passes this test, so Refused has to catch it earlier.
bool AchievementService::IsBusyOrNotAuthenticated(std::string_view actionToTestFor) {
  if (IsBusy()) {
    Dbg::LogError("[AchievementService] Can't " + std::string(actionToTestFor) + " while busy with another operation!");
    return true;
  }
  if (currentPlatform && currentPlatform->supportsAuthentication() && !_isAuthenticated) {
    Dbg::LogError("[AchievementService] Can't  " + std::string(actionToTestFor) + " without prior authentification!");
    return true;
  }
  return false;
}

void AchievementService::LogError(std::string_view message, std::string_view errorMessage) {
  if (errorMessage.empty()) {
    Dbg::LogError(std::string(message) + "!");
  } else {
    Dbg::LogError(std::string(message) + ": " + std::string(errorMessage) + "!");
  }
}

bool AchievementService::Refused(std::string_view action, const Achievement* achievement) {
  // A null pointer means that the request concerns no single achievement, as in
  // ResetAllAchievements; a pointer to an empty shared_ptr means that the caller passed none.
  if (achievement && !*achievement) {
    Dbg::LogError("[AchievementService] Can't " + std::string(action) + " without an achievement object!");
    return true;
  }
  if (!currentPlatform) {
    Dbg::LogError("[AchievementService] Can't " + std::string(action) + " before the platform is created!");
    return true;
  }
  return false;
}

IAchievementPlatformSupport::ResultHandler AchievementService::Answer(std::string failureMessage) {
  // The answer may arrive after the request has returned, so the callback owns its message and
  // tests its Ref to the service before use.
  return [self = engine::Ref<AchievementService>(this), failureMessage = std::move(failureMessage)](
             bool success, const std::string& errorMessage) {
    if (!self) return;
    self->SetIsBusy(false);
    if (!success) LogError(failureMessage, errorMessage);
  };
}

bool AchievementService::ReportAchievement(const Achievement& achievement) {
  // Refused has to come first, because the next test dereferences both the achievement and the
  // back-end. An achievement that lacks the back-end's type is turned down without a log line.
  if (Refused("report achievement", &achievement)) return false;
  if (IsBusyOrNotAuthenticated("report achievement <i>'" + achievement->ToString() + "'</i>") ||
      !achievement->IsSupportedByPlatform(currentPlatform->type()))
    return false;
  // Recorded on acceptance, so it stays set even if the back-end cannot report or later answers
  // with failure.
  lastReportedAchievement = achievement;
  if (!currentPlatform->supportsReportingAchievements()) return true;
  // Busy has to be set before the call: a back-end may answer inside it, as the base does, and
  // setting busy afterwards would undo the clearing.
  SetIsBusy(true);
  currentPlatform->ReportAchievement(
      achievement, Answer("[AchievementService] Failed to report achievement <i>'" + achievement->generalID + "'</i>"));
  return true;
}

// Follows the steps of ReportAchievement, but keeps its own last achievement and names it by
// generalID in the busy and sign-in errors.
bool AchievementService::ResetAchievement(const Achievement& achievement) {
  if (Refused("reset achievement", &achievement)) return false;
  if (IsBusyOrNotAuthenticated("reset achievement <i>'" + achievement->generalID + "'</i>") ||
      !achievement->IsSupportedByPlatform(currentPlatform->type()))
    return false;
  lastResetAchievement = achievement;
  if (!currentPlatform->supportsResettingAchievements()) return true;
  SetIsBusy(true);
  currentPlatform->ResetAchievement(
      achievement, Answer("[AchievementService] Failed to reset achievement <i>'" + achievement->generalID + "'</i>"));
  return true;
}

bool AchievementService::ResetAllAchievements() {
  // The || order matters here too: once Refused has passed, currentPlatform can be dereferenced
  // below.
  if (Refused("reset all achievements", nullptr) || IsBusyOrNotAuthenticated("reset all achievements")) return false;
  if (currentPlatform->supportsResettingAchievements()) {
    SetIsBusy(true);
    currentPlatform->ResetAllAchievements(Answer("[AchievementService] Failed to reset all achievements"));
  }
  return true;
}

void AchievementService::LoadAchievements() {
  if (Refused("load achievements", nullptr) || IsBusyOrNotAuthenticated("load achievements") ||
      !currentPlatform->supportsLoadingAchievements())
    return;
  SetIsBusy(true);
  // Uses its own callback instead of Answer because success has a follow-up step, the optional
  // dump.
  currentPlatform->LoadAchievements([self = engine::Ref<AchievementService>(this)](bool success,
                                                                                   const std::string& errorMessage) {
    if (!self) return;
    self->SetIsBusy(false);
    if (!success) {
      LogError("[AchievementService] Failed to load achievements", errorMessage);
    } else if (self->_dumpLoadedAchievements && self->currentPlatform) {
      // The back-end is looked up again when the answer arrives, since SetCurrentPlatform may have
      // replaced or cleared it since the request.
      self->currentPlatform->LogAllAchievements();
    }
  });
}

}  // namespace Roadmoor
