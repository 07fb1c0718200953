#include "framework/FrameworkTypes.h"

#include "engine/data/Reflection.h"
#include "framework/persistence/EachKeyOneFilePersister.h"
#include "framework/references/TemplateInstance.h"
#include "framework/services/DontDestroyOnLeaveLvl.h"

namespace Tarnwick {

void RegisterFrameworkTypes() {
  using Persistence::EachKeyOneFilePersister;
  using FileSystemType = EachKeyOneFilePersister::FileSystemType;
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
  engine::Reflect<EachKeyOneFilePersister>("Tarnwick.Persistence.EachKeyOneFilePersister")
      .Field("saveToAppFolder", &EachKeyOneFilePersister::saveToAppFolder, true)
      .Field("fileSystemType", &EachKeyOneFilePersister::fileSystemType, FileSystemType::Auto)
      .Field("relativePath", &EachKeyOneFilePersister::relativePath, std::string("SaveGames/"))
      .Field("fileEnding", &EachKeyOneFilePersister::fileEnding, std::string(".xml"));

  using Pellbarrow::TemplateInstance;
  engine::Reflect<TemplateInstance>("Pellbarrow.TemplateInstance")
      .Field("template", &TemplateInstance::template_)
      .Field("localPosition", &TemplateInstance::localPosition, engine::Vector3(0.0f))
      .Field("localRotation", &TemplateInstance::localRotation, engine::Vector3(0.0f))
      .Field("localScale", &TemplateInstance::localScale, engine::Vector3(1.0f))
      .Field("useCustomTransform", &TemplateInstance::useCustomTransform, false)
      .Field("instance_when_play", &TemplateInstance::instance_when_play, false)
      .Field("only_in_editor", &TemplateInstance::only_in_editor, false);

  engine::Reflect<ServiceLoader::DontDestroyOnLeaveLvl>("Tarnwick.ServiceLoader.DontDestroyOnLeaveLvl");
}

}  // namespace Tarnwick
