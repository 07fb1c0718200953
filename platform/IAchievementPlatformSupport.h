#pragma once
// IAchievementPlatformSupport: one achievement back-end: what it can do, its platform type,
// and its requests. A result callback gets success and an error text (may be empty); a
// back-end may answer at once, later, or never.
#include <functional>
#include <memory>
#include <string>

#include "platform/AchievementPlatformType.h"

namespace Roadmoor {

class AchievementObject;

class IAchievementPlatformSupport {
 public:
  using ResultHandler = std::function<void(bool, const std::string&)>;

  virtual ~IAchievementPlatformSupport() = default;
  [[nodiscard]] virtual bool supportsAuthentication() const = 0;
  [[nodiscard]] virtual bool supportsReportingAchievements() const = 0;
  [[nodiscard]] virtual bool supportsResettingAchievements() const = 0;
  [[nodiscard]] virtual bool supportsLoadingAchievements() const = 0;
  [[nodiscard]] virtual AchievementPlatformType type() const = 0;
  virtual void Init() = 0;
  virtual void LogAllAchievements() = 0;
  virtual void ReportAchievement(const std::shared_ptr<AchievementObject>& achievement,
                                 ResultHandler resultHandlerCallback) = 0;
  virtual void ResetAchievement(const std::shared_ptr<AchievementObject>& achievement,
                                ResultHandler resultHandlerCallback) = 0;
  virtual void ResetAllAchievements(ResultHandler resultHandlerCallback) = 0;
  virtual void LoadAchievements(ResultHandler resultHandlerCallback) = 0;
};

}  // namespace Roadmoor
