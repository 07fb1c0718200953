/*
 * Makes the start-up's types known to the engine's reflection, tying each type and its configured
 * members to string names, some with a default value. The strings are independent of the C++
 * identifiers: renaming a member leaves its registered name as it was, while editing a string
 * changes the name the field is found under. Splash elements and configurations are registered
 * before the screens and sequences that hold them, and members filled at run time are left out.
 */
#include "flow/startup/StartUpTypes.h"

#include "engine/data/Reflection.h"
#include "flow/mainmenu/MainMenuInitializer.h"
#include "flow/splash/AppleSplashResourceContainer.h"
#include "flow/splash/FadeAlphaCanvasGroup.h"
#include "flow/splash/SplashScreen.h"
#include "flow/splash/SplashScreenAnimationConfig.h"
#include "flow/splash/SplashScreenController.h"
#include "flow/splash/SplashSequence.h"
#include "flow/splash/SpriteResourceContainer.h"
#include "flow/startup/Boot.h"
#include "flow/startup/Main.h"
#include "framework/updates/Hubs.h"

namespace Roadmoor {

void RegisterStartUpTypes() {
  // These three have no fields listed, so only their names are registered.
  engine::Reflect<SplashScreenUpdater>("Roadmoor.SplashScreenUpdater");
  engine::Reflect<MainMenuUpdater>("Roadmoor.MainMenuUpdater");
  engine::Reflect<CreditsSceneUpdater>("Roadmoor.CreditsSceneUpdater");

  // The three times default to 1, 2 and 1, which is 4 in sum; fadeIn and fadeOut are given no
  // default here.
  engine::Reflect<SplashScreenAnimationConfig>("Roadmoor.SplashScreenAnimationConfig")
      .Field("fadeInTime", &SplashScreenAnimationConfig::fadeInTime, 1.0f)
      .Field("fullyShownTime", &SplashScreenAnimationConfig::fullyShownTime, 2.0f)
      .Field("fadeOutTime", &SplashScreenAnimationConfig::fadeOutTime, 1.0f)
      .Field("fadeIn", &SplashScreenAnimationConfig::fadeIn)
      .Field("fadeOut", &SplashScreenAnimationConfig::fadeOut);
  engine::Reflect<SpriteResourceContainer>("Roadmoor.SpriteResourceContainer")
      .Field("sprite", &SpriteResourceContainer::sprite);
  using SpriteText = std::string AppleSplashSpriteResource::*;
  // The casts make path and guid pointers to string members of this class; the address of an
  // inherited member would otherwise have the base class's pointer type. The default ratio of 16
  // to 9 is 1.7777778, one of the values in SplashScreenController's screenRatios.
  engine::Reflect<AppleSplashSpriteResource>("Roadmoor.AppleSplashSpriteResource")
      .Field("path", static_cast<SpriteText>(&AppleSplashSpriteResource::path))
      .Field("guid", static_cast<SpriteText>(&AppleSplashSpriteResource::guid))
      .Field("ratioLeft", &AppleSplashSpriteResource::ratioLeft, 16.0f)
      .Field("ratioRight", &AppleSplashSpriteResource::ratioRight, 9.0f);
  // The aspect ratio is a field of its own with the default 0; nothing here derives it from the
  // resolution.
  engine::Reflect<AppleSplashVideoResource>("Roadmoor.AppleSplashVideoResource")
      .Field("clipResource", &AppleSplashVideoResource::clipResource)
      .Field("resolution", &AppleSplashVideoResource::resolution)
      .Field("aspectRatio", &AppleSplashVideoResource::aspectRatio, 0.0f);
  engine::Reflect<AppleSplashResourceContainer>("Roadmoor.AppleSplashResourceContainer")
      .Field("spriteResources", &AppleSplashResourceContainer::spriteResources)
      .Field("videoResources", &AppleSplashResourceContainer::videoResources);

  engine::Reflect<SplashImageElement>("Roadmoor.SplashImageElement")
      .Field("spriteContainer", &SplashImageElement::spriteContainer)
      .Field("targetImage", &SplashImageElement::targetImage);
  // The loaded template and its instance are not listed, because they exist only while a screen is
  // in use and do not belong in the configuration.
  engine::Reflect<SplashTemplateElement>("Roadmoor.SplashTemplateElement")
      .Field("templateResource", &SplashTemplateElement::templateResource)
      .Field("parentTarget", &SplashTemplateElement::parentTarget);
  // The start-up reads the three flags itself: onlyShowFirstTime in GetList, requiresLocalization
  // before a screen is set up, and noCleanUp after the last one. With the defaults a screen is
  // shown on every start and does not wait for localization.
  engine::Reflect<SplashScreen>("Roadmoor.SplashScreen")
      .Field("fadeGroup", &SplashScreen::fadeGroup)
      .Field("config", &SplashScreen::config)
      .Field("imageElements", &SplashScreen::imageElements)
      .Field("templateElements", &SplashScreen::templateElements)
      .Field("videoContainer", &SplashScreen::videoContainer)
      .Field("videoPlayerWrapper", &SplashScreen::videoPlayerWrapper)
      .Field("noCleanUp", &SplashScreen::noCleanUp, false)
      .Field("onlyShowFirstTime", &SplashScreen::onlyShowFirstTime, false)
      .Field("requiresLocalization", &SplashScreen::requiresLocalization, false);
  // The type is an alias for one instance of the PlatformInstance template, so this name covers
  // that instance alone; another element type would need a registration of its own.
  engine::Reflect<PlatformSplashScreenInstance>("Roadmoor.PlatformSplashScreenInstance")
      .Field("platform", &PlatformSplashScreenInstance::platform, Platform::None)
      .Field("instance", &PlatformSplashScreenInstance::instance);
  engine::Reflect<SplashSequence>("Roadmoor.SplashSequence")
      .Field("screenInstances", &SplashSequence::screenInstances)
      .Field("overrideEditorPlatform", &SplashSequence::overrideEditorPlatform, Platform::None);

  // The one type here that registers methods as well, so FadeIn and FadeOut can be found by name.
  engine::Reflect<FadeAlphaCanvasGroup>("Roadmoor.FadeAlphaCanvasGroup")
      .Field("disableOnAwake", &FadeAlphaCanvasGroup::disableOnAwake, false)
      .Field("fadeInEvent", &FadeAlphaCanvasGroup::fadeInEvent)
      .Field("fadeOutEvent", &FadeAlphaCanvasGroup::fadeOutEvent)
      .Method("FadeIn", &FadeAlphaCanvasGroup::FadeIn)
      .Method("FadeOut", &FadeAlphaCanvasGroup::FadeOut);
  engine::Reflect<SplashScreenSequenceConfig>("Roadmoor.SplashScreenSequenceConfig")
      .Field("canvasGroups", &SplashScreenSequenceConfig::canvasGroups)
      .Field("noFinalFadeOut", &SplashScreenSequenceConfig::noFinalFadeOut, false);
  // The defaults repeat the initializers in the class, so change both together. screenRatios has
  // no entry, and its five values come from the class alone.
  engine::Reflect<SplashScreenController>("Roadmoor.SplashScreenController")
      .Field("startOnAwake", &SplashScreenController::startOnAwake, true)
      .Field("fadeTimeInSeconds", &SplashScreenController::fadeTimeInSeconds, 1.0f)
      .Field("screenDisplayTimeInSeconds", &SplashScreenController::screenDisplayTimeInSeconds, 1.0f)
      .Field("appleScreensToShow", &SplashScreenController::appleScreensToShow)
      .Field("showAppleArcadeScreen", &SplashScreenController::showAppleArcadeScreen, false)
      .Field("surpressLoadNextScene", &SplashScreenController::surpressLoadNextScene, false)
      .Field("finalScreensToShow", &SplashScreenController::finalScreensToShow)
      .Field("noFinalFadeOut", &SplashScreenController::noFinalFadeOut, false);

  engine::Reflect<Boot>("Roadmoor.Boot");
  // Lists the members in the class's editor block. A new one needs a line here too, while
  // initScreen, bootScene and the like are set by the start-up itself.
  engine::Reflect<Main>("Roadmoor.Main")
      .Field("splashSequence", &Main::splashSequence)
      .Field("bootServices", &Main::bootServices)
      .Field("initialServices", &Main::initialServices)
      .Field("additionalServices", &Main::additionalServices)
      .Field("initScreenTemplate", &Main::initScreenTemplate)
      .Field("autoDetectTemplate", &Main::autoDetectTemplate)
      .Field("introOverlayPlatforms", &Main::introOverlayPlatforms, Platform::None)
      .Field("introOverlayControllerTemplate", &Main::introOverlayControllerTemplate)
      .Field("mainMenuScene", &Main::mainMenuScene)
      .Field("progressDisplay", &Main::progressDisplay)
      .Field("progressImage", &Main::progressImage);
  // The leading underscore is part of the registered name, as it is of the member's.
  engine::Reflect<MainMenuInitializer>("Roadmoor.MainMenuInitializer")
      .Field("_mainMenuReferences", &MainMenuInitializer::_mainMenuReferences)
      .Field("logoObjects", &MainMenuInitializer::logoObjects)
      .Field("canvasGroup", &MainMenuInitializer::canvasGroup);
}

}  // namespace Roadmoor
