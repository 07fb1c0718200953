/*
 * Answers each base request with a failure through one shared helper, varying just the word that
 * names the action.
 */
#include "platform/AchievementPlatformSupportBase.h"

namespace Roadmoor {

namespace {
// The handler runs inside the request, before it returns, so a caller has to finish its own
// bookkeeping before making the request. An empty handler is skipped.
void Refuse(const IAchievementPlatformSupport::ResultHandler& callback, const char* what) {
  if (callback) callback(false, std::string("No Platform support for Achievement ") + what + "!");
}
}  // namespace

void AchievementPlatformSupportBase::ReportAchievement(const std::shared_ptr<AchievementObject>&,
                                                       ResultHandler resultHandlerCallback) {
  Refuse(resultHandlerCallback, "reporting");
}

void AchievementPlatformSupportBase::ResetAchievement(const std::shared_ptr<AchievementObject>&,
                                                      ResultHandler resultHandlerCallback) {
  Refuse(resultHandlerCallback, "resetting");
}

void AchievementPlatformSupportBase::ResetAllAchievements(ResultHandler resultHandlerCallback) {
  Refuse(resultHandlerCallback, "resetting");
}

void AchievementPlatformSupportBase::LoadAchievements(ResultHandler resultHandlerCallback) {
  Refuse(resultHandlerCallback, "loading");
}

}  // namespace Roadmoor
