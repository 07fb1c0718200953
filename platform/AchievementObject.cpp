/*
 * Maps a platform type to its availability flag and builds the text that the service quotes in its
 * report message.
 */
#include "platform/AchievementObject.h"

#include "framework/updates/TypeName.h"

namespace Roadmoor {

bool AchievementObject::IsSupportedByPlatform(AchievementPlatformType type) const {
  switch (type) {
    case AchievementPlatformType::Gamecenter: return gamecenter;
    case AchievementPlatformType::Steam: return steam;
    case AchievementPlatformType::Playstation: return playstation;
    case AchievementPlatformType::Xbox: return xbox;
    case AchievementPlatformType::GOG: return gog;
    case AchievementPlatformType::EGS: return egs;
    case AchievementPlatformType::Default: break;
  }
  // Reached by Default, which breaks out of the switch, and by a value outside the enumeration,
  // which matches no case.
  return false;
}

std::string AchievementObject::ToString() const {
  return name() + " (" + Tarnwick::Utility::FullTypeName(typeid(*this)) + ")";
}

}  // namespace Roadmoor
