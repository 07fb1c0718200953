/*
 * Maps a key to a path and hands the whole text to the back-end that InitFileSystem made. Write,
 * Read and Delete first ask Backend for it and build the path only when it exists, so without one
 * they log an error and do nothing, Read giving an empty text.
 */
#include "framework/persistence/EachKeyOneFilePersister.h"

#include "engine/app/Application.h"
#include "framework/logging/Dbg.h"
#include "framework/persistence/NullFileSystem.h"
#include "framework/persistence/PreferenceStoreFileSystem.h"
#include "framework/persistence/StreamFileSystem.h"

namespace Tarnwick::Persistence {

std::unique_ptr<IFileSystem> EachKeyOneFilePersister::MakeFileSystem(FileSystemType type) {
  switch (type) {
    case FileSystemType::Auto:
    case FileSystemType::StreamFileSystem:
      return std::make_unique<Tarnwick::StreamFileSystem>(TextEncoding::UTF8WithByteOrderMark);
    case FileSystemType::PreferenceStoreFileSystem:
      return std::make_unique<Tarnwick::PreferenceStoreFileSystem>();
    default:
      // NullFileSystem lands here together with the platform values 4 to 7, so their texts are not
      // kept.
      return std::make_unique<Tarnwick::NullFileSystem>();
  }
}

void EachKeyOneFilePersister::InitFileSystem(FileSystemType type) {
  fileSystem = MakeFileSystem(type);
  fileSystem->Init();
}

void EachKeyOneFilePersister::OnDestroy() {
  // A component destroyed before it woke has no back-end to tell.
  if (fileSystem) fileSystem->Done();
}

std::string EachKeyOneFilePersister::BasePath() const {
  return (saveToAppFolder ? engine::Application::dataPath() : engine::Application::persistentDataPath()).string();
}

IFileSystem* EachKeyOneFilePersister::Backend() {
  if (!fileSystem) Dbg::LogError("The persister has no file system: its component never woke", this);
  return fileSystem.get();
}

// Needs a live fileSystem, so callers go through Backend first. With the default settings the key
// "Audio" becomes "Audio.xml" under "SaveGames/".
std::string EachKeyOneFilePersister::FileName(std::string_view key) const {
  std::string fileName(key);
  fileName += fileEnding;
  return fileSystem->BuildPath(BasePath(), relativePath, fileName);
}

void EachKeyOneFilePersister::Write(std::string_view key, std::optional<std::string_view> value) {
  if (IFileSystem* backend = Backend()) backend->WriteFile(FileName(key), value);
}

std::string EachKeyOneFilePersister::Read(std::string_view key) {
  IFileSystem* backend = Backend();
  return backend ? backend->ReadFile(FileName(key)) : std::string();
}

void EachKeyOneFilePersister::Delete(std::string_view key) {
  if (IFileSystem* backend = Backend()) backend->DeleteFile(FileName(key));
}

}  // namespace Tarnwick::Persistence
