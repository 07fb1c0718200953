/*
 * Chooses the stored entry for the current device screen and pushes each settings category out to
 * the engine and to listeners. Init must run first: it sets the index of the current entry, which
 * GetDeviceScreenSettings checks and ApplySettings relies on. The Apply methods with a category
 * object update that object before raising its event, so handlers read finished values. Width,
 * height and font index come from the screen entry, while the other categories keep their own
 * values.
 */
#include "framework/settings/SettingsData.h"

#include <stdexcept>
#include <utility>

#include "engine/app/Application.h"
#include "framework/logging/CompositeFormat.h"
#include "framework/logging/Dbg.h"
#include "framework/quality/DeviceCapabilities.h"
#include "vr/OXR.h"

namespace Tarnwick::Persistence {

namespace {

// The returned text becomes part of the stored screen ids, so changing a spelling would leave
// existing entries unmatched. Platforms not listed share the name Unknown.
std::string_view PlatformName(engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::Android:
      return "Android";
    case engine::RuntimePlatform::LinuxPlayer:
      return "LinuxPlayer";
    case engine::RuntimePlatform::WindowsPlayer:
      return "WindowsPlayer";
    case engine::RuntimePlatform::OSXPlayer:
      return "OSXPlayer";
  }
  return "Unknown";
}

// A negative index turns into a huge unsigned number, so the single size comparison rejects both
// ends. Rejected values use the first factor.
float RenderFactor(SettingsDataResolution::RenderResolutionIndex index) {
  const auto i = static_cast<std::size_t>(index);
  const auto& factors = SettingsDataResolution::RENDER_RESOLUTION_FACTOR;
  return i < factors.size() ? factors[i] : factors.front();
}

}  // namespace

// Replaces all four values without checking them; an out-of-range font index stays in the entry
// until Init or the font code clamps it.
void SettingsData::DeviceScreenSettings::Apply(std::optional<std::string> newId, int newWidth, int newHeight,
                                               int newFontScaleIdx) {
  id = std::move(newId);
  width = newWidth;
  height = newHeight;
  fontScaleIdx = newFontScaleIdx;
}

const XmlLayout<SettingsData::DeviceScreenSettings>& SettingsData::DeviceScreenSettings::XmlMembers() {
  using L = XmlLayout<DeviceScreenSettings>;
  static const L layout(
      "DeviceScreenSettings",
      {L::Field("id", &DeviceScreenSettings::id), L::Field("width", &DeviceScreenSettings::width),
       L::Field("height", &DeviceScreenSettings::height),
       L::Field("fontScaleIdx", &DeviceScreenSettings::fontScaleIdx)});
  return layout;
}

// The layout is built once, on the first call, and lives until the program ends.
// deviceScreenSettingsIdx is not listed, so it is not stored and has to be found again by Init.
const XmlLayout<SettingsData>& SettingsData::XmlMembers() {
  using L = XmlLayout<SettingsData>;
  static const L layout(
      "SettingsData",
      {L::Field("version", &SettingsData::version), L::Field("initalized", &SettingsData::initalized),
       L::Field("deviceScreenSettingsList", &SettingsData::deviceScreenSettingsList),
       L::Field("qualitySettings", &SettingsData::qualitySettings),
       L::Field("resolutionSettings", &SettingsData::resolutionSettings),
       L::Field("fontSettings", &SettingsData::fontSettings),
       L::Field("audioSettings", &SettingsData::audioSettings),
       L::Field("gameplaySettings", &SettingsData::gameplaySettings),
       L::Field("languageSettings", &SettingsData::languageSettings),
       L::Field("showFramerate", &SettingsData::showFramerate)});
  return layout;
}

// Needs at least one supported resolution, because the first one both forms the id, such as
// WindowsPlayer_1920x1080, and sizes a new entry.
void SettingsData::Init(const DeviceCapabilities& deviceCapabilities) {
  const engine::Resolution& screen = deviceCapabilities.SupportsResolutions().front();
  const std::string id = FormatComposite("{0}_{1}x{2}", PlatformName(engine::Application::platform()),
                                         screen.width, screen.height);

  // This pass covers all entries and comes before the search, which returns at the first match.
  // With eleven scales, a stored 14 becomes 10 and a stored -3 becomes 0.
  for (DeviceScreenSettings& entry : deviceScreenSettingsList) {
    if (const int clamped = SettingsDataFont::ClampFontScaleIdx(entry.fontScaleIdx);
        clamped != entry.fontScaleIdx) {
      Dbg::LogWarningFormat("Font scale index {0} of <i>'{1}'</i> is out of range, using {2}",
                            entry.fontScaleIdx, entry.id.value_or(""), clamped);
      entry.fontScaleIdx = clamped;
    }
  }
  // Walks backwards so that the last of several entries with the same id wins. The test compares
  // before it decrements, which ends the loop after index 0 without the unsigned counter wrapping
  // into the body.
  for (std::size_t i = deviceScreenSettingsList.size(); i-- > 0;) {
    if (deviceScreenSettingsList[i].id != id) continue;  // a null id is no screen's
    deviceScreenSettingsIdx = static_cast<int>(i);
    return;
  }

  // No entry matched, so one is built. For a 2560x1440 screen with factor 0.5, quality LOW, a
  // calculated font index of 5 and OXR enabled, the entry is 1280x720 with font index 7, a text
  // factor of 1.4.
  const float scale = RenderFactor(deviceCapabilities.defaultRenderResolutionIndex);
  int fontScaleIdx = SettingsDataFont::CalculateFontScaleIdx();
  if (scale <= 0.5f &&
      deviceCapabilities.defaultQualityLevel < SettingsDataQuality::QualityLevelSettings::MEDIUM)
    ++fontScaleIdx;
  if (Roadmoor::VR::OXR::enabled) ++fontScaleIdx;
  deviceScreenSettingsList.push_back({id, SettingsDataResolution::ScaleResolution(screen.width, scale),
                                      SettingsDataResolution::ScaleResolution(screen.height, scale),
                                      SettingsDataFont::ClampFontScaleIdx(fontScaleIdx)});
  // An index is kept instead of a pointer because appending can move the entries in memory.
  // References handed out by GetDeviceScreenSettings do not survive such an append.
  deviceScreenSettingsIdx = static_cast<int>(deviceScreenSettingsList.size()) - 1;
}

SettingsData::DeviceScreenSettings& SettingsData::GetDeviceScreenSettings() {
  // The index starts at -1, and the upper test also catches a list that has become shorter since
  // Init.
  if (deviceScreenSettingsIdx < 0 ||
      deviceScreenSettingsIdx >= static_cast<int>(deviceScreenSettingsList.size()))
    throw std::logic_error("SettingsData: GetDeviceScreenSettings before Init");
  return deviceScreenSettingsList[static_cast<std::size_t>(deviceScreenSettingsIdx)];
}

// Throws before anything is applied if Init has not run. The size and font index come from the
// copy taken at the start, so a listener that edits the entry does not affect this pass.
void SettingsData::ApplySettings(const DeviceCapabilities& deviceCapabilities) {
  const DeviceScreenSettings entry = GetDeviceScreenSettings();  // a listener may append entries
  ApplyQualitySettings(deviceCapabilities);
  ApplyResolutionSettings(deviceCapabilities, entry.width, entry.height);
  ApplyVolumeSettings();
  ApplyLanguageSettings();
  ApplyFontSizeSettings(entry.fontScaleIdx);
  ApplyGameplaySettings();
}

// Apply may lower or raise the stored level to an allowed one, so it must precede the event for
// listeners to see the level in force.
void SettingsData::ApplyQualitySettings(const DeviceCapabilities& deviceCapabilities) {
  qualitySettings.Apply(deviceCapabilities);
  OnApplyQualitySettings.Invoke();
}

// The size is not written to the current screen entry; a caller that wants it remembered has to
// store it there.
void SettingsData::ApplyResolutionSettings(const DeviceCapabilities& deviceCapabilities, int width,
                                           int height) {
  resolutionSettings.Apply(deviceCapabilities, width, height);
  OnApplyResolutionSettings.Invoke();
}

// Leaves the stored render step untouched. A 1920x1080 screen with a factor of 0.5 is applied as
// 960x540.
void SettingsData::ApplyResolutionSettings(
    const DeviceCapabilities& deviceCapabilities,
    SettingsDataResolution::RenderResolutionIndex renderResolutionIdx) {
  const engine::Resolution& first = deviceCapabilities.SupportsResolutions().front();
  const float scale = RenderFactor(renderResolutionIdx);
  ApplyResolutionSettings(deviceCapabilities, SettingsDataResolution::ScaleResolution(first.width, scale),
                          SettingsDataResolution::ScaleResolution(first.height, scale));
}

void SettingsData::ApplyVolumeSettings() { OnApplyVolumeSettings.Invoke(); }

// The event is raised even when ApplyLanguage returns early on an empty or unknown code.
void SettingsData::ApplyLanguageSettings() {
  languageSettings.ApplyLanguage();
  OnApplyLanguageSettings.Invoke();
}

// Listeners receive the factor, not the index, so Apply has to compute it first: index 12 is
// clamped to 10 and sends 2.0. The screen entry keeps its old index.
void SettingsData::ApplyFontSizeSettings(int fontScaleIdx) {
  fontSettings.Apply(fontScaleIdx);
  OnApplyFontSettings.Invoke(fontSettings.FontScaleAdjustment());
}

void SettingsData::ApplyGameplaySettings() {
  gameplaySettings.Apply();
  OnApplyGameplaySettings.Invoke();
}

}  // namespace Tarnwick::Persistence
