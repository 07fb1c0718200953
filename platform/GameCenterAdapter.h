#pragma once
// GameCenterAdapter: the game centre (the platform overlay with achievements and the
// player's profile). This build's platform has none: nobody is signed in, every text is
// empty, and no request is ever answered.
#include <functional>
#include <string>
#include <vector>

namespace Roadmoor {

struct GameCenterAchievement {
  std::string identifier;
  double percentComplete = 0.0;
};
struct GameCenterAchievementDescription {
  std::string identifier;
};

class GameCenterAdapter {
 public:
  using AuthenticateCallback = std::function<void(bool result, const std::string& errorMessage)>;
  using ResultCallback = std::function<void(bool)>;
  using AchievementsCallback = std::function<void(const std::vector<GameCenterAchievement>&)>;
  using DescriptionsCallback = std::function<void(const std::vector<GameCenterAchievementDescription>&)>;

  [[nodiscard]] static bool IsUserAuthenticated() { return false; }
  [[nodiscard]] static std::string UserID() { return {}; }
  [[nodiscard]] static std::string UserName() { return {}; }
  [[nodiscard]] static std::string ReportProgressResult() { return {}; }

  // The callback is never called.
  static void Authenticate(const AuthenticateCallback& /*callback*/) {}
  static void ReportAchievementProgress(const std::string& /*achievementID*/, float /*achievementProgress*/,
                                        const ResultCallback& /*callback*/) {}
  static void ResetAllAchievements(const ResultCallback& /*callback*/) {}
  static void LoadAchievements(const AchievementsCallback& /*callback*/) {}
  static void LoadAchievementDescriptions(const DescriptionsCallback& /*callback*/) {}
  static void ShowAchievementsUI() {}
};

}  // namespace Roadmoor
