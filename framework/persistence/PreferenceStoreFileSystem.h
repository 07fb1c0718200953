#pragma once
// PreferenceStoreFileSystem: every "file" is a text entry of the engine's preference store,
// named Prefix + the folder with "/" made "_" + "_" + the file name; the base folder is
// ignored. Every write commits the store to disk at once; a delete does not.
#include <string_view>

#include "engine/app/PreferenceStore.h"
#include "framework/persistence/IFileSystem.h"

namespace Tarnwick {

class PreferenceStoreFileSystem : public IFileSystem {
 public:
  static constexpr std::string_view Prefix = "PreferenceStoreFS_";

  // Over the application's preference store.
  PreferenceStoreFileSystem();
  explicit PreferenceStoreFileSystem(engine::PreferenceStore& store);

  IFileSystem& Init() override { return *this; }
  void Done() override {}
  [[nodiscard]] bool getLastError() const override { return error; }
  [[nodiscard]] std::string BuildPath(std::string_view basePath, std::string_view pathToFile,
                                      std::string_view fileName) const override;
  [[nodiscard]] bool FileExists(std::string_view filename) override;
  [[nodiscard]] std::string ReadFile(std::string_view filename) override;
  // A null text removes the entry; either way the store is committed.
  void WriteFile(std::string_view filename, std::optional<std::string_view> data) override;
  void CreatePath(std::string_view /*filename*/) override { error = false; }
  void DeleteFile(std::string_view filename) override;

  // Prefix + pathToFile with every "/" made "_" + "_" + fileName.
  [[nodiscard]] static std::string EntryName(std::string_view prefix, std::string_view pathToFile,
                                             std::string_view fileName);

  bool error = false;

 protected:
  PreferenceStoreFileSystem(engine::PreferenceStore& store, std::string_view prefix);

 private:
  engine::PreferenceStore& store_;
  std::string_view prefix_;
};

// The same store under its own prefix; nothing selects it.
class P31PrefsFS final : public PreferenceStoreFileSystem {
 public:
  static constexpr std::string_view Prefix = "P31PrefsFS_";

  P31PrefsFS();
  explicit P31PrefsFS(engine::PreferenceStore& store) : PreferenceStoreFileSystem(store, Prefix) {}
};

}  // namespace Tarnwick
