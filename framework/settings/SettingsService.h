#pragma once
// SettingsService: owns the settings record. Starting it makes the device capabilities,
// reads the record stored under settingsPersistenceKey (or makes the defaults, with the
// quality auto-detection pending), prepares the device screen's entry and applies every
// category once. Nothing is written until Write: a first start leaves no settings file.
// Start it after the VR flag is set. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/persistence/AbstractPersistenceService.h"
#include "framework/persistence/EachKeyOneFilePersister.h"
#include "framework/quality/DeviceCapabilities.h"
#include "framework/quality/QualityConfig.h"
#include "framework/settings/SettingsData.h"

namespace Tarnwick::Persistence {

class SettingsService : public AbstractPersistenceService {
 public:
  [[nodiscard]] std::string Name() const override { return "SettingsService"; }
  void InitService() override;
  void Close() override {}

  // The record in force; null before the service started. Listeners hold it shared, so a
  // Reset leaves them with the record they subscribed to.
  [[nodiscard]] const std::shared_ptr<SettingsData>& Settings() const { return settingsData; }

  void Read() override;
  void Write() override;
  // Stores an empty text under the key and starts over from the defaults.
  void Reset() override;
  void CreateDefaultSettingsData();

  // The configuration of the level in force. Without one for that level, the device's
  // default level's configuration (or the built-in defaults) serves, and one error says so.
  [[nodiscard]] const QualityConfig& GetCurrentQualityConfig();

  engine::Ref<EachKeyOneFilePersister> stdPersister;
  std::string settingsPersistenceKey = "settings";
  // One per quality level, in level order; shared, read-only configuration assets.
  std::vector<std::shared_ptr<const QualityConfig>> qualityConfigs;
  std::shared_ptr<SettingsData> settingsData;
  std::optional<DeviceCapabilities> deviceCapabilities;

 protected:
  void OnApplicationQuit() override { Close(); }

 private:
  // The persister, or null with one error logged.
  IPersister* Persister();
  void InitAndApply();

  bool reportedMissingPersister_ = false;
  bool reportedMissingConfig_ = false;
};

}  // namespace Tarnwick::Persistence
