#pragma once
// The store or console an achievement back-end speaks to.
namespace Roadmoor {

enum class AchievementPlatformType { Default = 0, Gamecenter = 1, Steam = 2, Playstation = 3, Xbox = 4, GOG = 5, EGS = 6 };

}  // namespace Roadmoor
