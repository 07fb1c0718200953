#pragma once
// PlayerPrefs: the preference store of this run (Application::preferences()), read and
// written statically as the game does. Saved to prefs.json in the persistent-data folder.
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/PreferenceStore.h"

namespace engine {

class PlayerPrefs {
 public:
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
    return Store().GetFloat(key, defaultValue);
  }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  // False, with the reason logged, when the file could not be replaced.
  static bool Save() { return Store().Save(); }

 private:
  static PreferenceStore& Store() { return Application::preferences(); }
};

}  // namespace engine
