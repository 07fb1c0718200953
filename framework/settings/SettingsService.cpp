/*
 * Keeps one settings record in memory, loads and stores it through a persister, and pushes it to
 * the device. Read and Reset both end in InitAndApply, which dereferences the capabilities and the
 * record, so each makes sure of both first. Quality lookups work from the same record and tolerate
 * its absence.
 */
#include "framework/settings/SettingsService.h"

#include "framework/logging/Dbg.h"

namespace Tarnwick::Persistence {

void SettingsService::InitService() {
  deviceCapabilities.emplace();
  Read();
  // Raised last, so listeners find the record already applied.
  initFinished.Invoke(this, true);
}

IPersister* SettingsService::Persister() {
  if (EachKeyOneFilePersister* persister = stdPersister.Get()) return persister;
  if (!reportedMissingPersister_)
    Dbg::LogError("No persister set: the settings are neither read nor written");
  // Silences the log only; stdPersister is looked up on each call, so one assigned later is used.
  reportedMissingPersister_ = true;
  return nullptr;
}

void SettingsService::Read() {
  if (!deviceCapabilities) deviceCapabilities.emplace();
  std::unique_ptr<SettingsData> read;
  if (IPersister* persister = Persister()) read = SettingsData::Read(*persister, settingsPersistenceKey);
  if (read) {
    settingsData = std::move(read);
  } else {
    // Reached without a persister as well as when the read yields no record.
    CreateDefaultSettingsData();
  }
  InitAndApply();
}

void SettingsService::Write() {
  if (settingsData) {
    if (IPersister* persister = Persister()) settingsData->Write(*persister, settingsPersistenceKey);
  }
  SetIsDirty(false);
}

void SettingsService::Reset() {
  if (!deviceCapabilities) deviceCapabilities.emplace();
  if (IPersister* persister = Persister()) persister->Write(settingsPersistenceKey, std::string_view());
  CreateDefaultSettingsData();
  InitAndApply();
}

void SettingsService::CreateDefaultSettingsData() {
  settingsData = std::make_shared<SettingsData>();
  if (deviceCapabilities)
    settingsData->qualitySettings.qualityLevel = deviceCapabilities->defaultQualityLevel;
  settingsData->qualitySettings.autoDetectPending = true;
}

void SettingsService::InitAndApply() {
  settingsData->Init(*deviceCapabilities);
  settingsData->ApplySettings(*deviceCapabilities);
}

const QualityConfig& SettingsService::GetCurrentQualityConfig() {
  const auto configFor = [this](SettingsDataQuality::QualityLevelSettings level) -> const QualityConfig* {
    const auto i = static_cast<std::size_t>(level);
    // A negative level becomes a huge index and fails this bound; an empty slot gives null too.
    return i < qualityConfigs.size() ? qualityConfigs[i].get() : nullptr;
  };
  const SettingsDataQuality::QualityLevelSettings level =
      settingsData ? settingsData->qualitySettings.qualityLevel
                   : SettingsDataQuality::QualityLevelSettings::MEDIUM;
  if (const QualityConfig* config = configFor(level)) return *config;

  if (!reportedMissingConfig_) {
    Dbg::LogErrorFormat("No quality configuration for level {0}: the device's default level applies",
                        Persistence::ToString(level));
  }
  // One flag serves all levels: after the first gap, a gap at another level is not logged.
  reportedMissingConfig_ = true;
  if (deviceCapabilities) {
    if (const QualityConfig* config = configFor(deviceCapabilities->defaultQualityLevel)) return *config;
  }
  // Static, so the returned reference outlives the call.
  static const QualityConfig builtInDefaults;
  return builtInDefaults;
}

}  // namespace Tarnwick::Persistence
