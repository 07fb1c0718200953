#pragma once
// EachKeyOneFilePersister: a component (placed in the boot scene) that keeps each key's
// text in one "file" of a back-end: BuildPath(BasePath(), relativePath, key + fileEnding).
// The back-end is made from fileSystemType in Awake and told Done in OnDestroy; changing
// fileSystemType afterwards has no effect.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/persistence/IFileSystem.h"
#include "framework/persistence/IPersister.h"

namespace Tarnwick::Persistence {

class EachKeyOneFilePersister : public engine::Component, public IPersister {
 public:
  // Values 4 to 7 name platforms this build does not have: they keep nothing.
  enum class FileSystemType : std::int32_t {
    Auto = 0,
    NullFileSystem = 1,
    StreamFileSystem = 2,
    PreferenceStoreFileSystem = 3,
    NintendoSwitchFS = 4,
    P31PrefsFS = 5,
    iCloudKeyValue = 6,
    XboxConnectedStorage = 7,
  };

  // The back-end a type gives (Auto and StreamFileSystem: files in UTF-8 with a byte-order mark).
  [[nodiscard]] static std::unique_ptr<IFileSystem> MakeFileSystem(FileSystemType type);

  void InitFileSystem(FileSystemType type);
  // The application's data folder when saveToAppFolder, else its persistent data folder.
  [[nodiscard]] std::string BasePath() const;

  void Write(std::string_view key, std::optional<std::string_view> value) override;
  [[nodiscard]] std::string Read(std::string_view key) override;
  void Delete(std::string_view key) override;

  bool saveToAppFolder = true;
  FileSystemType fileSystemType = FileSystemType::Auto;
  std::string relativePath = "SaveGames/";
  std::string fileEnding = ".xml";
  std::unique_ptr<IFileSystem> fileSystem;

 protected:
  void Awake() override { InitFileSystem(fileSystemType); }
  void OnDestroy() override;

 private:
  // The back-end, or null (with an error logged) when the component never woke.
  IFileSystem* Backend();
  [[nodiscard]] std::string FileName(std::string_view key) const;
};

}  // namespace Tarnwick::Persistence
