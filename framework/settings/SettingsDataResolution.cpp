/*
 * Applies a window resolution and builds the lists of resolutions to choose from. Device
 * resolutions are filtered and sorted first; the scale-based list then picks one of them for each
 * render factor. Both lists use the same factor table, and ScaleResolution supplies the sizes when
 * the device reports just one resolution.
 */
#include "framework/settings/SettingsDataResolution.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/logging/CompositeFormat.h"
#include "framework/quality/DeviceCapabilities.h"

namespace Tarnwick::Persistence {

std::string_view ToString(SettingsDataResolution::RenderResolutionIndex index) {
  for (const auto& [member, name] : XmlEnumNames<SettingsDataResolution::RenderResolutionIndex>::members)
    if (member == index) return name;
  return {};
}

const XmlLayout<SettingsDataResolution>& SettingsDataResolution::XmlMembers() {
  using L = XmlLayout<SettingsDataResolution>;
  static const L layout("SettingsDataResolution",
                        {L::Field("renderResolutionIndex", &SettingsDataResolution::renderResolutionIndex),
                         L::Field("isFullscreen", &SettingsDataResolution::isFullscreen)});
  return layout;
}

// Aspect and scale are computed for the log only; the zero checks keep them finite. For 1280x720
// on a 1080-line first resolution the scale is about 0.67.
void SettingsDataResolution::Apply(const DeviceCapabilities& deviceCapabilities, int width, int height) {
  if (deviceCapabilities.supportsResolutionChanges) {
    const auto& resolutions = deviceCapabilities.SupportsResolutions();
    const int nativeHeight = resolutions.empty() ? height : resolutions.front().height;
    const float aspect = height != 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
    const float scale =
        nativeHeight != 0 ? static_cast<float>(height) / static_cast<float>(nativeHeight) : 1.0f;
    engine::Log::Info(
        FormatComposite("Setting resolution to {0} x {1}  aspect: {2}  scale: {3}  fullscreen: {4}", width,
                        height, aspect, scale, isFullscreen));
    engine::Display::SetResolution(width, height, isFullscreen);
  }
  if (deviceCapabilities.supportsRenderResolutionChanges)
    engine::Log::Info(FormatComposite("Setting render resolution to {0}", GetRenderResolutionScaleFactor()));
}

float SettingsDataResolution::GetRenderResolutionScaleFactor() const {
  return RENDER_RESOLUTION_FACTOR[static_cast<std::size_t>(renderResolutionIdx)];
}

// A scale of exactly 1 returns the size as it is, even when odd. Otherwise the result is rounded
// and then made even: 1366 at 0.75 is 1024.5 and gives 1024, while 1366 at 0.9 rounds to 1229 and
// gives 1228.
int SettingsDataResolution::ScaleResolution(int size, float scale) {
  if (scale == 1.0f) return size;
  const float product = static_cast<float>(size) * scale;
  int result = static_cast<int>(std::nearbyint(product));  // the default rounding: halves to even
  if (result % 2 != 0) result -= 1;
  return result;
}

float SettingsDataResolution::GetAspect(const engine::Resolution& resolution) {
  return static_cast<float>(resolution.width) / static_cast<float>(resolution.height);
}

// A null or empty list comes back unchanged, so callers can still tell the two apart.
std::optional<std::vector<engine::Resolution>> SettingsDataResolution::FilterAvailableResolutions(
    const std::optional<std::vector<engine::Resolution>>& deviceResolutions, bool keepAspect) {
  if (!deviceResolutions || deviceResolutions->empty()) return deviceResolutions;
  const std::vector<engine::Resolution>& all = *deviceResolutions;
  std::vector<engine::Resolution> result;
  // A single resolution yields one scaled size per factor, in table order and with its refresh
  // rate. The height, shape and duplicate filters below do not apply to these.
  if (all.size() == 1) {
    for (const float factor : RENDER_RESOLUTION_FACTOR)
      result.push_back({ScaleResolution(all[0].width, factor), ScaleResolution(all[0].height, factor),
                        all[0].refreshRate});
    return result;
  }
  // The reference shape is that of the first device resolution, before sorting.
  const float firstAspect = GetAspect(all[0]);
  for (const engine::Resolution& r : all) {
    if (r.width < r.height || r.height < minScreenHeight) continue;
    // The tolerance absorbs sizes that are not exact ratios: 1366x768 differs from 1920x1080 by
    // under 0.001 and stays, while 1280x800 differs by about 0.18 and goes.
    if (keepAspect && std::abs(GetAspect(r) - firstAspect) > 0.01f) continue;
    // Refresh rate is ignored, so of several modes with the same size the first one listed stays,
    // with its rate.
    const bool duplicate = std::any_of(result.begin(), result.end(), [&](const engine::Resolution& kept) {
      return kept.width == r.width && kept.height == r.height;
    });
    if (!duplicate) result.push_back(r);
  }
  // Largest first, which the walk in FilterAvailableResolutionsFromScale depends on.
  std::stable_sort(result.begin(), result.end(),
                   [](const engine::Resolution& a, const engine::Resolution& b) {
                     return a.width != b.width ? a.width > b.width : a.height > b.height;
                   });
  return result;
}

// Given two or more device resolutions, and at least one left after filtering, the result has
// exactly one entry per render factor, so a position in it matches the same position in the factor
// table. A single device resolution already arrives in that form.
std::optional<std::vector<engine::Resolution>> SettingsDataResolution::FilterAvailableResolutionsFromScale(
    const std::optional<std::vector<engine::Resolution>>& deviceResolutions) {
  std::optional<std::vector<engine::Resolution>> filtered =
      FilterAvailableResolutions(deviceResolutions, true);
  // Every resolution may have been filtered out: there is then nothing to pick from.
  if (!deviceResolutions || deviceResolutions->size() < 2 || filtered->empty()) return filtered;
  const float firstHeight = static_cast<float>(deviceResolutions->front().height);
  std::vector<engine::Resolution> result;
  std::size_t cursor = 0;
  for (const float factor : RENDER_RESOLUTION_FACTOR) {
    // Moves to the first resolution whose share of the first height is no more than the factor.
    // With heights 1080, 900 and 720 and a factor of 0.75, the shares 1.0 and 0.83 are passed and
    // 720 is taken. The cursor never moves back, so this relies on factors in descending order.
    while (cursor + 1 < filtered->size() &&
           static_cast<float>((*filtered)[cursor].height) / firstHeight > factor)
      ++cursor;
    // The cursor stops at the last resolution, so smaller factors may repeat it instead of leaving
    // a gap.
    result.push_back((*filtered)[cursor]);
  }
  return result;
}

}  // namespace Tarnwick::Persistence
