/*
 * Keeps texts as string entries of a preference store, under flat keys that BuildPath makes
 * through EntryName. The other methods use the key they are given as it stands and add no prefix.
 * Each of them clears the error flag first, so the flag speaks of the latest operation only.
 */
#include "framework/persistence/PreferenceStoreFileSystem.h"

#include <algorithm>

#include "engine/app/Application.h"

namespace Tarnwick {

std::string PreferenceStoreFileSystem::EntryName(std::string_view prefix, std::string_view pathToFile,
                                             std::string_view fileName) {
  std::string name(prefix);
  name += pathToFile;
  // Starts past the prefix, so only slashes in the folder change; the file name is appended later
  // and keeps its own. Prefix "P31PrefsFS_", folder "a/b" and file "c" give "P31PrefsFS_a_b_c".
  std::replace(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), '/', '_');
  name += '_';
  name += fileName;
  return name;
}

PreferenceStoreFileSystem::PreferenceStoreFileSystem() : PreferenceStoreFileSystem(engine::Application::preferences()) {}

PreferenceStoreFileSystem::PreferenceStoreFileSystem(engine::PreferenceStore& store)
    : PreferenceStoreFileSystem(store, Prefix) {}

// prefix_ is only a view, so the characters behind it must outlive the object; the class constants
// do.
PreferenceStoreFileSystem::PreferenceStoreFileSystem(engine::PreferenceStore& store, std::string_view prefix)
    : store_(store), prefix_(prefix) {}

P31PrefsFS::P31PrefsFS() : P31PrefsFS(engine::Application::preferences()) {}

std::string PreferenceStoreFileSystem::BuildPath(std::string_view /*basePath*/, std::string_view pathToFile,
                                                 std::string_view fileName) const {
  return EntryName(prefix_, pathToFile, fileName);
}

bool PreferenceStoreFileSystem::FileExists(std::string_view filename) {
  error = false;
  return store_.HasKey(filename);
}

std::string PreferenceStoreFileSystem::ReadFile(std::string_view filename) {
  error = false;
  if (!store_.HasKey(filename)) {
    error = true;
    return {};
  }
  return store_.GetString(filename);
}

void PreferenceStoreFileSystem::WriteFile(std::string_view filename, std::optional<std::string_view> data) {
  error = false;
  if (data) {
    store_.SetString(filename, *data);
  } else {
    store_.DeleteKey(filename);
  }
  // The store logs its own failure, with the system's reason.
  if (!store_.Save()) error = true;
}

void PreferenceStoreFileSystem::DeleteFile(std::string_view filename) {
  error = false;
  store_.DeleteKey(filename);
}

}  // namespace Tarnwick
