/*
 * Gives scene files the names by which they reach the framework's types and their fields. One
 * function runs straight through a list of registrations: enums as pairs of text and value, types
 * as a quoted name followed by member pointers, some with a value beside them. FileSystemType and
 * RenderResolutionIndex are registered ahead of the fields that take their values. The quoted
 * names are plain text that the compiler cannot match against the members, so renaming a member in
 * C++ leaves its text as it was, and changing the text alone still compiles.
 */
#include "framework/FrameworkTypes.h"

#include "engine/data/Reflection.h"
#include "framework/persistence/EachKeyOneFilePersister.h"
#include "framework/quality/GrassSystemQuality.h"
#include "framework/quality/QualityConfig.h"
#include "framework/references/ReflectHierarchyReference.h"
#include "framework/references/ResourceAsset.h"
#include "framework/references/ResourceSprite.h"
#include "framework/references/TemplateInstance.h"
#include "framework/settings/SettingsService.h"
#include "framework/services/DontDestroyOnLeaveLvl.h"
#include "framework/services/GameEventService.h"
#include "framework/services/InitServiceQueue.h"
#include "framework/services/ServiceLocator.h"

namespace Tarnwick {

// The quoted type names follow the C++ namespaces, with a dot for each double colon:
// Persistence::SettingsService inside Tarnwick becomes "Tarnwick.Persistence.SettingsService". The
// using lines merely shorten the code and have no effect on the registered text.
void RegisterFrameworkTypes() {
  using Persistence::EachKeyOneFilePersister;
  using FileSystemType = EachKeyOneFilePersister::FileSystemType;
  // The pairs are written out by hand. An enumerator added to FileSystemType compiles without a
  // pair here, so it has to be added to this list as well to get a name.
  engine::RegisterEnum<FileSystemType>(
      "Tarnwick.Persistence.EachKeyOneFilePersister.FileSystemType",
      {{"Auto", FileSystemType::Auto},
       {"NullFileSystem", FileSystemType::NullFileSystem},
       {"StreamFileSystem", FileSystemType::StreamFileSystem},
       {"PreferenceStoreFileSystem", FileSystemType::PreferenceStoreFileSystem},
       {"NintendoSwitchFS", FileSystemType::NintendoSwitchFS},
       {"P31PrefsFS", FileSystemType::P31PrefsFS},
       {"iCloudKeyValue", FileSystemType::iCloudKeyValue},
       {"XboxConnectedStorage", FileSystemType::XboxConnectedStorage}});
  using Quality = Persistence::SettingsDataQuality::QualityLevelSettings;
  // Quality is a local alias for an enum nested in SettingsDataQuality, which is why the
  // registered text carries the outer type's name too.
  engine::RegisterEnum<Quality>("Tarnwick.Persistence.SettingsDataQuality.QualityLevelSettings",
                                {{"VERYLOW", Quality::VERYLOW},
                                 {"LOW", Quality::LOW},
                                 {"MEDIUM", Quality::MEDIUM},
                                 {"HIGH", Quality::HIGH},
                                 {"VERYHIGH", Quality::VERYHIGH},
                                 {"ULTRA", Quality::ULTRA},
                                 {"MAX", Quality::MAX}});
  using Persistence::SettingsDataResolution;
  using RenderStep = SettingsDataResolution::RenderResolutionIndex;
  // MAX is listed like the percentage steps, so its text is as valid a name as theirs.
  engine::RegisterEnum<RenderStep>("Tarnwick.Persistence.SettingsDataResolution.RenderResolutionIndex",
                                   {{"PERCENT_100", RenderStep::PERCENT_100},
                                    {"PERCENT_87", RenderStep::PERCENT_87},
                                    {"PERCENT_75", RenderStep::PERCENT_75},
                                    {"PERCENT_62", RenderStep::PERCENT_62},
                                    {"PERCENT_50", RenderStep::PERCENT_50},
                                    {"MAX", RenderStep::MAX}});
  // A resolution entry is registered with the full-size step PERCENT_100 and with fullscreen on.
  engine::Reflect<SettingsDataResolution>("Tarnwick.Persistence.SettingsDataResolution")
      .Field("renderResolutionIndex", &SettingsDataResolution::renderResolutionIndex, RenderStep::PERCENT_100)
      .Field("isFullscreen", &SettingsDataResolution::isFullscreen, true);
  // The reference is a template, registered through its own helper and here for engine::Node
  // alone. A reference to another target type is a separate C++ type and would need its own call.
  Cindervale::Utility::ReflectHierarchyReference<engine::Node>("Cindervale.Utility.HierarchyReference");
  // The path value carries its own trailing slash and the file ending its own dot. Both are
  // wrapped in std::string because a bare literal is a character array, not a string object.
  engine::Reflect<EachKeyOneFilePersister>("Tarnwick.Persistence.EachKeyOneFilePersister")
      .Field("saveToAppFolder", &EachKeyOneFilePersister::saveToAppFolder, true)
      .Field("fileSystemType", &EachKeyOneFilePersister::fileSystemType, FileSystemType::Auto)
      .Field("relativePath", &EachKeyOneFilePersister::relativePath, std::string("SaveGames/"))
      .Field("fileEnding", &EachKeyOneFilePersister::fileEnding, std::string(".xml"));

  using Pellbarrow::TemplateInstance;
  // The text "template" is bound to template_ because template is a reserved word in C++ and
  // cannot name a member. The transform values are the neutral ones: no offset, no rotation and a
  // scale of one, since a scale of zero would shrink the instance to nothing.
  engine::Reflect<TemplateInstance>("Pellbarrow.TemplateInstance")
      .Field("template", &TemplateInstance::template_)
      .Field("localPosition", &TemplateInstance::localPosition, engine::Vector3(0.0f))
      .Field("localRotation", &TemplateInstance::localRotation, engine::Vector3(0.0f))
      .Field("localScale", &TemplateInstance::localScale, engine::Vector3(1.0f))
      .Field("useCustomTransform", &TemplateInstance::useCustomTransform, false)
      .Field("instance_when_play", &TemplateInstance::instance_when_play, false)
      .Field("only_in_editor", &TemplateInstance::only_in_editor, false);

  using Roadmoor::ResourceSprite;
  using Roadmoor::TemplateResource;
  // Both fields are listed without a value beside them, unlike most of the settings further down.
  engine::Reflect<TemplateResource>("Roadmoor.TemplateResource")
      .Field("path", &TemplateResource::path)
      .Field("guid", &TemplateResource::guid);
  using SpriteText = std::string ResourceSprite::*;
  // The address of an inherited member has the base class's pointer type, even when written as
  // &ResourceSprite::path. The cast fixes the type as a std::string member of ResourceSprite,
  // whichever class declares it.
  engine::Reflect<ResourceSprite>("Roadmoor.ResourceSprite")
      .Field("path", static_cast<SpriteText>(&ResourceSprite::path))
      .Field("guid", static_cast<SpriteText>(&ResourceSprite::guid));

  // Registered by name alone: no field is listed, so this call offers no setting for content to
  // fill in.
  engine::Reflect<ServiceLoader::DontDestroyOnLeaveLvl>("Tarnwick.ServiceLoader.DontDestroyOnLeaveLvl");
  engine::Reflect<Services::ServiceLocator>("Tarnwick.Services.ServiceLocator");
  using ServiceLoader::InitServiceQueue;
  // The queue is registered with automatic initialisation on, while the service list has no value
  // beside it.
  engine::Reflect<InitServiceQueue>("Tarnwick.ServiceLoader.InitServiceQueue")
      .Field("autoInitializeOnStart", &InitServiceQueue::autoInitializeOnStart, true)
      .Field("services", &InitServiceQueue::services);
  engine::Reflect<Services::GameEventService>("Tarnwick.Services.GameEventService");
  using Persistence::SettingsService;
  // The key "settings" is an ordinary field, so the name the settings are stored under is data and
  // not fixed in this call.
  engine::Reflect<SettingsService>("Tarnwick.Persistence.SettingsService")
      .Field("stdPersister", &SettingsService::stdPersister)
      .Field("settingsPersistenceKey", &SettingsService::settingsPersistenceKey, std::string("settings"))
      .Field("qualityConfigs", &SettingsService::qualityConfigs);

  // The density value is a full 1.0, while both fade values are zero.
  engine::Reflect<GrassSystemQuality>("Tarnwick.GrassSystemQuality")
      .Field("particleGrassDensityPerChunk", &GrassSystemQuality::particleGrassDensityPerChunk, 1.0f)
      .Field("fadeStart", &GrassSystemQuality::fadeStart, 0.0f)
      .Field("faseLength", &GrassSystemQuality::faseLength, 0.0f);
  using Persistence::QualityConfig;
  // Several switches have close names but opposite values: allowBloom is off while
  // allowLegacyBloom is on, and allowAmbientOcclusion is off while
  // allowScreenSpaceAmbientOcclusion is on. Check the member pointer as well as the text when
  // editing a row. Values without a decimal point, such as the pixel error of 50, are passed as
  // int, the others as float. Anti-aliasing is registered as None, and the three settings blocks
  // for it have no value beside them.
  engine::Reflect<QualityConfig>("Tarnwick.Persistence.QualityConfig")
      .Field("farClipPlane", &QualityConfig::farClipPlane, 350.0f)
      .Field("detailObjectDensity", &QualityConfig::detailObjectDensity, 0.5f)
      .Field("detailObjectDistance", &QualityConfig::detailObjectDistance, 200.0f)
      .Field("drawInstanced", &QualityConfig::drawInstanced, false)
      .Field("castShadows", &QualityConfig::castShadows, true)
      .Field("heightmapPixelError", &QualityConfig::heightmapPixelError, 50)
      .Field("heightmapMaximumLOD", &QualityConfig::heightmapMaximumLOD, 1)
      .Field("basemapDistance", &QualityConfig::basemapDistance, 150)
      .Field("treeDistance", &QualityConfig::treeDistance, 650.0f)
      .Field("treeBillboardDistance", &QualityConfig::treeBillboardDistance, 75.0f)
      .Field("treeCrossFadeLength", &QualityConfig::treeCrossFadeLength, 25.0f)
      .Field("treeMaximumFullLODCount", &QualityConfig::treeMaximumFullLODCount, 20)
      .Field("grassQualityR1", &QualityConfig::grassQualityR1)
      .Field("grassQualityR2", &QualityConfig::grassQualityR2)
      .Field("usePostProcessing", &QualityConfig::usePostProcessing, true)
      .Field("allowColorGrading", &QualityConfig::allowColorGrading, true)
      .Field("allowDepthOfField", &QualityConfig::allowDepthOfField, true)
      .Field("allowBloom", &QualityConfig::allowBloom, false)
      .Field("allowGrain", &QualityConfig::allowGrain, false)
      .Field("allowLensDistortion", &QualityConfig::allowLensDistortion, false)
      .Field("allowAmbientOcclusion", &QualityConfig::allowAmbientOcclusion, false)
      .Field("allowAutoExposure", &QualityConfig::allowAutoExposure, false)
      .Field("allowChromaticAbberation", &QualityConfig::allowChromaticAbberation, false)
      .Field("allowMotionBlur", &QualityConfig::allowMotionBlur, false)
      .Field("allowVignette", &QualityConfig::allowVignette, false)
      .Field("allowScreenSpaceReflections", &QualityConfig::allowScreenSpaceReflections, false)
      .Field("allowScreenSpaceAmbientOcclusion", &QualityConfig::allowScreenSpaceAmbientOcclusion, true)
      .Field("allowLegacyBloom", &QualityConfig::allowLegacyBloom, true)
      .Field("antiAliasingMode", &QualityConfig::antiAliasingMode, engine::PostProcessAntialiasing::None)
      .Field("FXAASettings", &QualityConfig::FXAASettings)
      .Field("SMAASettings", &QualityConfig::SMAASettings)
      .Field("TAASettings", &QualityConfig::TAASettings);
}

}  // namespace Tarnwick
