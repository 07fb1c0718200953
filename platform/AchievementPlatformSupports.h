#pragma once
// The achievement back-ends of the stores and consoles. Each only declares what it can do and
// its type; none connects to a store in this build, so every request they accept is answered
// by the base's refusal. This build uses the default one, which can do nothing.
#include "platform/AchievementPlatformSupportBase.h"

namespace Roadmoor {

// Capabilities in the order: sign-in, report, reset, load.
class AchievementPlatformSupport_Default : public AchievementPlatformSupportBase {
 public:
  AchievementPlatformSupport_Default()
      : AchievementPlatformSupportBase({false, false, false, false}, AchievementPlatformType::Default) {}
};
class AchievementPlatformSupport_Gamecenter : public AchievementPlatformSupportBase {
 public:
  AchievementPlatformSupport_Gamecenter()
      : AchievementPlatformSupportBase({true, true, true, true}, AchievementPlatformType::Gamecenter) {}
};
class AchievementPlatformSupport_Steam : public AchievementPlatformSupportBase {
 public:
  AchievementPlatformSupport_Steam()
      : AchievementPlatformSupportBase({true, true, true, true}, AchievementPlatformType::Steam) {}
};
class AchievementPlatformSupport_Playstation : public AchievementPlatformSupportBase {
 public:
  AchievementPlatformSupport_Playstation()
      : AchievementPlatformSupportBase({false, true, false, false}, AchievementPlatformType::Playstation) {}
};
class AchievementPlatformSupport_Xbox : public AchievementPlatformSupportBase {
 public:
  AchievementPlatformSupport_Xbox()
      : AchievementPlatformSupportBase({true, true, false, false}, AchievementPlatformType::Xbox) {}
};
class AchievementPlatformSupport_EGS : public AchievementPlatformSupportBase {
 public:
  AchievementPlatformSupport_EGS()
      : AchievementPlatformSupportBase({true, true, false, true}, AchievementPlatformType::EGS) {}
};

}  // namespace Roadmoor
