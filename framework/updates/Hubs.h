#pragma once
// The update hubs, each an Updater of itself:
//   UpdateManager           the general hub; keeps running while the game is paused
//   NarrativeSystemUpdater  the ride's narrative hub; every pause stops it
//   SplashScreenUpdater     the boot scene's splash sequence
//   MainMenuUpdater         the main-menu scene
//   CreditsSceneUpdater     the credits scene
#include "framework/updates/Updater.h"

namespace Roadmoor {

class UpdateManager final : public Updater<UpdateManager> {};
class NarrativeSystemUpdater final : public Updater<NarrativeSystemUpdater> {};
class SplashScreenUpdater final : public Updater<SplashScreenUpdater> {};
class MainMenuUpdater final : public Updater<MainMenuUpdater> {};
class CreditsSceneUpdater final : public Updater<CreditsSceneUpdater> {};

}  // namespace Roadmoor
