#pragma once
// AchievementPlatformSupportBase: a back-end whose capabilities and type are set when it is
// made. By default Init and LogAllAchievements do nothing, and every request answers its
// callback (when given) with failure and "No Platform support for Achievement
// reporting!" / "... resetting!" / "... loading!".
#include "platform/IAchievementPlatformSupport.h"

namespace Roadmoor {

class AchievementPlatformSupportBase : public IAchievementPlatformSupport {
 public:
  struct Capabilities {
    bool authentication = false;
    bool reporting = false;
    bool resetting = false;
    bool loading = false;
  };

  [[nodiscard]] bool supportsAuthentication() const override { return capabilities_.authentication; }
  [[nodiscard]] bool supportsReportingAchievements() const override { return capabilities_.reporting; }
  [[nodiscard]] bool supportsResettingAchievements() const override { return capabilities_.resetting; }
  [[nodiscard]] bool supportsLoadingAchievements() const override { return capabilities_.loading; }
  [[nodiscard]] AchievementPlatformType type() const override { return type_; }
  void Init() override {}
  void ReportAchievement(const std::shared_ptr<AchievementObject>& achievement,
                         ResultHandler resultHandlerCallback) override;
  void ResetAchievement(const std::shared_ptr<AchievementObject>& achievement,
                        ResultHandler resultHandlerCallback) override;
  void ResetAllAchievements(ResultHandler resultHandlerCallback) override;
  void LoadAchievements(ResultHandler resultHandlerCallback) override;
  void LogAllAchievements() override {}

 protected:
  AchievementPlatformSupportBase(Capabilities capabilities, AchievementPlatformType type)
      : capabilities_(capabilities), type_(type) {}

 private:
  Capabilities capabilities_;
  AchievementPlatformType type_;
};

}  // namespace Roadmoor
