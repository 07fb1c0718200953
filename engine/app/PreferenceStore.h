#pragma once
// PreferenceStore: the player's preferences, whole numbers, decimals and text by key, kept in
// one JSON file. The file is read on first use and replaced atomically on Save (through
// FileSystem::WriteAtomic), so a failed or interrupted save leaves the previous file whole.
// A damaged file is reported once and the store starts empty. PlayerPrefs is the game's
// static face of the store of this run.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/app/FileSystem.h"

namespace engine {

class PreferenceStore {
 public:
  // An empty path gives a store that lives in memory only and refuses to Save.
  PreferenceStore(FileSystem& fileSystem, Path file);

  [[nodiscard]] bool HasKey(std::string_view key);
  // The stored value, or the default when the key is absent or holds another kind of value.
  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0);
  [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f);
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = "");
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes every preference; false (with one error logged, naming the system's reason)
  // when the file could not be replaced.
  bool Save();

  [[nodiscard]] const Path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;

  void LoadOnce();
  template <class T>
  [[nodiscard]] const T* Find(std::string_view key);

  FileSystem& fileSystem_;
  Path file_;
  bool loaded_ = false;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
