/*
 * Ties the names used in content to the C++ types, enumerators, fields and methods behind them.
 * RegisterPlatformTypes is the entry point: it goes through the platform enums and services, then
 * calls RegisterDeveloperToolTypes for the debugging tools and test components. Fields are either
 * chained onto the Reflect call here or listed in a type's own Describe, as SaveVersionPanel and
 * SetActiveOnPlatform do. The name strings are independent of the C++ identifiers, so renaming a
 * member in code leaves the registered name as it was, while changing a string cuts off content
 * that uses the old one.
 */
#include "platform/PlatformTypes.h"

#include "engine/data/Reflection.h"
#include "engine/data/RegisterFlags.h"
#include "platform/AchievementObject.h"
#include "platform/AchievementService.h"
#include "platform/AssetBundleConfig.h"
#include "platform/AuthenticationService.h"
#include "platform/BuildTimeSceneNode.h"
#include "platform/CloudSavePromptController.h"
#include "platform/CheatCodes.h"
#include "platform/CheatMenuScreen.h"
#include "platform/CloudSaveService.h"
#include "platform/DebugInventoryContent.h"
#include "platform/DebugSelectByPhysicalScreenSize.h"
#include "platform/DebugService.h"
#include "platform/DebugSetUpDebugConsole.h"
#include "platform/DebugToggleStatsOverlayState.h"
#include "platform/DisableOnDevice.h"
#include "platform/EnableDisableLogger.h"
#include "platform/FrameRateCounter.h"
#include "platform/FrameRateDisplay.h"
#include "platform/GameCenterAccessPointController.h"
#include "platform/GameplayCheatsController.h"
#include "platform/GOGService.h"
#include "platform/InPlaymodeDisabler.h"
#include "platform/IngameScreenshotTaker.h"
#include "platform/MainMenuCheatsController.h"
#include "platform/MeasureLoadingTimes.h"
#include "platform/MeasureLoadingTimesCall.h"
#include "platform/MeshDebuggerProxyUI.h"
#include "platform/Platform.h"
#include "platform/SaveVersionPanel.h"
#include "platform/SetActiveOnPlatform.h"
#include "platform/SteamService.h"
#include "platform/SystemInformation.h"
#include "platform/TestCameraRendering.h"
#include "platform/testDMII.h"
#include "platform/TestFadeInFadeOut.h"
#include "platform/TestGraphScript.h"
#include "platform/TestLoadSceneSet.h"
#include "platform/TestMediaWrite.h"
#include "platform/TestPerformance.h"
#include "platform/TestSettingsCallback.h"
#include "platform/TestWorldParameters.h"
#include "platform/XboxControllerLostScreen.h"
#include "platform/XboxEngagementScreen.h"
#include "platform/XboxPlayerpicker.h"
#include "platform/XboxService.h"

namespace Roadmoor {

// Calling this is enough to register both groups, because its last step runs
// RegisterDeveloperToolTypes. A caller that made both calls would run the second group's
// registrations twice.
void RegisterPlatformTypes() {
  // Platform goes through RegisterFlags, unlike the plain enums below, because its values combine
  // as bits. Desktop is 1 | 2 | 4 = 7, Apple is 2 | 8 | 16 = 26, Consoles is 64 | 128 | 256 = 448,
  // and Any is 511, the nine single platforms together. EngineEditorOverride is bit 31 and so lies
  // outside Any. A flag added to the enum needs a line here too, or it has no registered name.
  engine::RegisterFlags<Platform>("Roadmoor.Platform",
                                  {{"None", Platform::None},
                                   {"Windows", Platform::Windows},
                                   {"MacOS", Platform::MacOS},
                                   {"Linux", Platform::Linux},
                                   {"iOS", Platform::iOS},
                                   {"tvOS", Platform::tvOS},
                                   {"Android", Platform::Android},
                                   {"Playstation", Platform::Playstation},
                                   {"Xbox", Platform::Xbox},
                                   {"NintendoSwitch", Platform::NintendoSwitch},
                                   {"Desktop", Platform::Desktop},
                                   {"Apple", Platform::Apple},
                                   {"Consoles", Platform::Consoles},
                                   {"Any", Platform::Any},
                                   {"EngineEditorOverride", Platform::EngineEditorOverride}});
  // RegisterEnum takes one name for one value; these kinds are alternatives, not bits to be
  // combined as in Platform.
  engine::RegisterEnum<AssetBundleType>("Roadmoor.AssetBundleType",
                                        {{"RideSceneSet", AssetBundleType::RideSceneSet},
                                         {"RideVideo", AssetBundleType::RideVideo},
                                         {"SharedScene", AssetBundleType::SharedScene},
                                         {"SharedAudio", AssetBundleType::SharedAudio}});
  // A nested type is registered under its outer type's name with a dot where C++ has "::", and
  // here it comes ahead of the outer type.
  engine::Reflect<AssetBundleConfig::BundleNamePrefixes>("Roadmoor.AssetBundleConfig.BundleNamePrefixes");
  engine::Reflect<AssetBundleConfig>("Roadmoor.AssetBundleConfig");
  // The fields are listed in the class's own Describe, since _previousState is private and could
  // not be named from this function.
  engine::Reflect<SetActiveOnPlatform>("Roadmoor.SetActiveOnPlatform");
  // The prefix follows the C++ namespace, so this type is registered under Cindervale and not
  // under Roadmoor.
  engine::Reflect<Cindervale::BuildTimeSceneNode>("Cindervale.BuildTimeSceneNode");
  engine::Reflect<InPlaymodeDisabler>("Roadmoor.InPlaymodeDisabler");
  engine::Reflect<DisableOnDevice>("Roadmoor.DisableOnDevice");
  engine::Reflect<AuthenticationService>("Roadmoor.AuthenticationService");
  // _dumpLoadedAchievements is the one field of the service that is named here.
  engine::Reflect<AchievementService>("Roadmoor.AchievementService")
      .Field("_dumpLoadedAchievements", &AchievementService::_dumpLoadedAchievements);
  // Apart from Default, each of these values has a field of the matching name in AchievementObject
  // below, from gamecenter to egs. A platform added here would want its counterpart there.
  engine::RegisterEnum<AchievementPlatformType>("Roadmoor.AchievementPlatformType",
                                                {{"Default", AchievementPlatformType::Default},
                                                 {"Gamecenter", AchievementPlatformType::Gamecenter},
                                                 {"Steam", AchievementPlatformType::Steam},
                                                 {"Playstation", AchievementPlatformType::Playstation},
                                                 {"Xbox", AchievementPlatformType::Xbox},
                                                 {"GOG", AchievementPlatformType::GOG},
                                                 {"EGS", AchievementPlatformType::EGS}});
  // The three identifiers are registered without a third argument, while the six per-platform
  // fields pass true. The field names are spelled as in the class, so "ps4ID" and "playstation"
  // stand side by side for separate members.
  engine::Reflect<AchievementObject>("Roadmoor.AchievementObject")
      .Field("generalID", &AchievementObject::generalID)
      .Field("xboxID", &AchievementObject::xboxID)
      .Field("ps4ID", &AchievementObject::ps4ID)
      .Field("gamecenter", &AchievementObject::gamecenter, true)
      .Field("steam", &AchievementObject::steam, true)
      .Field("playstation", &AchievementObject::playstation, true)
      .Field("xbox", &AchievementObject::xbox, true)
      .Field("gog", &AchievementObject::gog, true)
      .Field("egs", &AchievementObject::egs, true);
  engine::Reflect<GOGService>("Roadmoor.GOGService");
  engine::Reflect<GameCenterAccessPointController>("Roadmoor.GameCenterAccessPointController");
  engine::Reflect<GameplayCheatsController>("Roadmoor.GameplayCheatsController");
  engine::Reflect<CloudSaveService>("Roadmoor.CloudSaveService");
  // No field is chained here because SaveVersionPanel lists its six texts and its button in its
  // own Describe. A new field of the panel belongs there.
  engine::Reflect<SaveVersionPanel>("Roadmoor.SaveVersionPanel");
  engine::Reflect<CloudSavePromptController>("Roadmoor.CloudSavePromptController");
  // No field is named for the service, and appID must stay out of this list: it is a build secret
  // that InitService takes from the environment, and registering it would open it to content.
  engine::Reflect<SteamService>("Roadmoor.SteamService");
  engine::Reflect<XboxService>("Roadmoor.XboxService");
  engine::Reflect<XboxEngagementScreen>("Roadmoor.XboxEngagementScreen");
  engine::Reflect<XboxPlayerpicker>("Roadmoor.XboxPlayerpicker");
  engine::Reflect<XboxControllerLostScreen>("Roadmoor.XboxControllerLostScreen");
  // Developer tools and test components are registered along with the services, so content that
  // names one of them finds its type after this single call.
  RegisterDeveloperToolTypes();
}

// Covers the types used for debugging, cheats and trials. It is a function of its own so that it
// can also be called without the platform services.
void RegisterDeveloperToolTypes() {
  using Selector = DebugSelectByPhysicalScreenSize;
  // Both enums are nested in the selector, hence the three-part names, and both are registered
  // ahead of the selector itself.
  engine::RegisterEnum<Selector::DimensionToCheck>(
      "Roadmoor.DebugSelectByPhysicalScreenSize.DimensionToCheck",
      {{"Horizontal", Selector::DimensionToCheck::Horizontal}, {"Vertical", Selector::DimensionToCheck::Vertical}});
  // These names begin in lower case because the enumerators do; the strings copy the C++ spelling
  // exactly.
  engine::RegisterEnum<Selector::SetSelectedState>("Roadmoor.DebugSelectByPhysicalScreenSize.SetSelectedState",
                                                   {{"noChange", Selector::SetSelectedState::noChange},
                                                    {"enable", Selector::SetSelectedState::enable},
                                                    {"disable", Selector::SetSelectedState::disable}});
  engine::Reflect<Selector>("Roadmoor.DebugSelectByPhysicalScreenSize");
  engine::Reflect<Tarnwick::Services::DebugService>("Tarnwick.Services.DebugService");
  // Method puts member functions under a name as Field does for data. Renaming one of these
  // functions in C++ must leave its string alone if content refers to it.
  engine::Reflect<DebugToggleStatsOverlayState>("Roadmoor.DebugToggleStatsOverlayState")
      .Method("ToggleStats", &DebugToggleStatsOverlayState::ToggleStats)
      .Method("ToggleDevice", &DebugToggleStatsOverlayState::ToggleDevice)
      .Method("ToggleStatsOverlayState", &DebugToggleStatsOverlayState::ToggleStatsOverlayState);
  // Two methods are named and no field, so only these entry points of the console set-up are
  // listed here.
  engine::Reflect<DebugSetUpDebugConsole>("Roadmoor.DebugSetUpDebugConsole")
      .Method("SetDebugConsole", &DebugSetUpDebugConsole::SetDebugConsole)
      .Method("ToggleDebugConsole", &DebugSetUpDebugConsole::ToggleDebugConsole);
  engine::Reflect<FrameRateCounter>("Roadmoor.FrameRateCounter");
  engine::Reflect<FrameRateDisplay>("Roadmoor.FrameRateDisplay");
  engine::Reflect<SystemInformation>("Roadmoor.SystemInformation");
  engine::Reflect<EnableDisableLogger>("Roadmoor.EnableDisableLogger");
  engine::Reflect<DebugInventoryContent>("Roadmoor.DebugInventoryContent");
  // This is the one type here that goes through ReflectMenuOverlay; a plain engine::Reflect would
  // leave out whatever that helper adds for menu overlays.
  ReflectMenuOverlay<CheatMenuScreen>("Roadmoor.CheatMenuScreen");
  engine::Reflect<MainMenuCheatsController>("Roadmoor.MainMenuCheatsController");
  engine::Reflect<CheatCodes>("Roadmoor.CheatCodes");
  using Quality = Tarnwick::Persistence::SettingsDataQuality::QualityLevelSettings;
  // Device is the element that the screenshot taker's devices field is made of, and it is
  // registered before its owner. The third arguments have the type of their field: an int for dpi,
  // a quality level for qualityLevel, a float for screenSize.
  engine::Reflect<IngameScreenshotTaker::Device>("Roadmoor.IngameScreenshotTaker.Device")
      .Field("deviceName", &IngameScreenshotTaker::Device::deviceName)
      .Field("resolution", &IngameScreenshotTaker::Device::resolution)
      .Field("dpi", &IngameScreenshotTaker::Device::dpi, 0)
      .Field("qualityLevel", &IngameScreenshotTaker::Device::qualityLevel, Quality::MEDIUM)
      .Field("screenSize", &IngameScreenshotTaker::Device::screenSize, 0.0f);
  engine::Reflect<IngameScreenshotTaker>("Roadmoor.IngameScreenshotTaker")
      .Field("captureOnlyExtraCameras", &IngameScreenshotTaker::captureOnlyExtraCameras, false)
      .Field("extraCameras", &IngameScreenshotTaker::extraCameras)
      .Field("devices", &IngameScreenshotTaker::devices);
  // Nothing is named besides the type: Instance is static, and performance is made in Start, so
  // neither is a setting to be filled in from content.
  engine::Reflect<MeasureLoadingTimes>("Roadmoor.MeasureLoadingTimes");
  // description is the marker's whole content, so without this field a placed marker could not
  // carry the name of its load step.
  engine::Reflect<MeasureLoadingTimesCall>("Roadmoor.MeasureLoadingTimesCall")
      .Field("description", &MeasureLoadingTimesCall::description);
  engine::Reflect<TestFadeInFadeOut>("Roadmoor.TestFadeInFadeOut")
      .Field("fadeInTime", &TestFadeInFadeOut::fadeInTime, 1.0f)
      .Field("fadePreDelay", &TestFadeInFadeOut::fadePreDelay, 0.0f)
      .Field("fadeFromImage", &TestFadeInFadeOut::fadeFromImage)
      .Field("fadeToImage", &TestFadeInFadeOut::fadeToImage)
      .Field("fadeFromImages", &TestFadeInFadeOut::fadeFromImages)
      .Field("fadeToImages", &TestFadeInFadeOut::fadeToImages)
      .Field("fadeInButtons", &TestFadeInFadeOut::fadeInButtons)
      .Field("deactivateAfterFade", &TestFadeInFadeOut::deactivateAfterFade)
      .Field("onBegin", &TestFadeInFadeOut::onBegin)
      .Field("onEnd", &TestFadeInFadeOut::onEnd);
  // Where a number is passed as the third argument, its literal matches the member: 0.25f for the
  // time between updates, 50000 for the instances added in one. References such as instanceMesh
  // and txtOutput pass none.
  engine::Reflect<testDMII>("Roadmoor.testDMII")
      .Field("instanceCount", &testDMII::instanceCount, 1000)
      .Field("instanceMesh", &testDMII::instanceMesh)
      .Field("instanceMaterial", &testDMII::instanceMaterial)
      .Field("subMeshIndex", &testDMII::subMeshIndex, 0)
      .Field("baseColor", &testDMII::baseColor, engine::Color{1, 1, 1, 1})
      .Field("shadowCasting", &testDMII::shadowCasting, engine::ShadowCastingMode::On)
      .Field("receiveShadows", &testDMII::receiveShadows, true)
      .Field("txtOutput", &testDMII::txtOutput)
      .Field("increaseBufferOverTime", &testDMII::increaseBufferOverTime, false)
      .Field("timeToUpdate", &testDMII::timeToUpdate, 0.25f)
      .Field("numInstancesPerUpdate", &testDMII::numInstancesPerUpdate, 50000)
      .Field("minNumFramesBetweenUpdates", &testDMII::minNumFramesBetweenUpdates, 10);
  engine::Reflect<TestSettingsCallback>("Roadmoor.TestSettingsCallback");
  // The switches are registered along with the two lists. cameras and images are paired by index
  // when render textures are toggled, so their order in content matters.
  engine::Reflect<TestCameraRendering>("Roadmoor.TestCameraRendering")
      .Field("cameras", &TestCameraRendering::cameras)
      .Field("images", &TestCameraRendering::images)
      .Field("isRendertextureUsed", &TestCameraRendering::isRendertextureUsed, false)
      .Field("isPPUsed", &TestCameraRendering::isPPUsed, false)
      .Field("isOcclusionUsed", &TestCameraRendering::isOcclusionUsed, false)
      .Field("isBloomUsed", &TestCameraRendering::isBloomUsed, false);
  // The world_ prefix is part of the registered names, as it is of the members.
  engine::Reflect<TestWorldParameters>("Roadmoor.TestWorldParameters")
      .Field("trigger", &TestWorldParameters::trigger, false)
      .Field("world_importantFloat", &TestWorldParameters::world_importantFloat, 0.0f)
      .Field("world_importantInt", &TestWorldParameters::world_importantInt, 0)
      .Field("world_slightlyImportantString", &TestWorldParameters::world_slightlyImportantString)
      .Field("world_someBool", &TestWorldParameters::world_someBool, false);
  engine::Reflect<TestGraphScript>("Roadmoor.TestGraphScript")
      .Field("toggleKey", &TestGraphScript::toggleKey, engine::KeyCode::P)
      .Field("myFlowScriptController", &TestGraphScript::myFlowScriptController);
  engine::Reflect<TestPerformance>("Roadmoor.TestPerformance");
  engine::Reflect<TestLoadSceneSet>("Roadmoor.TestLoadSceneSet").Field("sceneSet", &TestLoadSceneSet::sceneSet);
  engine::Reflect<TestMediaWrite>("Roadmoor.TestMediaWrite");
  // Neither mesh nor callback is named: the snapshot is made in OnEnable and the callback is set
  // from code.
  engine::Reflect<MeshDebuggerProxyUI>("Roadmoor.MeshDebuggerProxyUI");
}

}  // namespace Roadmoor
