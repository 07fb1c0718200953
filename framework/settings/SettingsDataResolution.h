#pragma once
// SettingsDataResolution: the stored screen mode and render-resolution step, and the
// resolution arithmetic the settings screen and the quality auto-detection share. Apply
// only changes the screen where the device allows it.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Display.h"
#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

class DeviceCapabilities;

class SettingsDataResolution {
 public:
  enum class RenderResolutionIndex : std::int32_t {
    PERCENT_100 = 0,
    PERCENT_87 = 1,
    PERCENT_75 = 2,
    PERCENT_62 = 3,
    PERCENT_50 = 4,
    MAX = 5,
  };

  static constexpr int minScreenHeight = 500;
  // Render scale per RenderResolutionIndex.
  static constexpr std::array<float, 5> RENDER_RESOLUTION_FACTOR{1.0f, 0.875f, 0.75f, 0.625f, 0.5f};

  RenderResolutionIndex renderResolutionIndex = RenderResolutionIndex::PERCENT_100;
  bool isFullscreen = true;

  void Apply(const DeviceCapabilities& deviceCapabilities, int width, int height);
  // Always 1: the render step in force never leaves its first entry.
  [[nodiscard]] float GetRenderResolutionScaleFactor() const;

  // size × scale rounded half to even, then made even; exactly size when scale is 1.
  [[nodiscard]] static int ScaleResolution(int size, float scale);
  [[nodiscard]] static float GetAspect(const engine::Resolution& resolution);
  // Landscape resolutions of at least minScreenHeight (of the first one's aspect when
  // keepAspect), without duplicates, largest first; a single resolution gives its five
  // render steps. Null stays null, empty stays empty.
  [[nodiscard]] static std::optional<std::vector<engine::Resolution>> FilterAvailableResolutions(
      const std::optional<std::vector<engine::Resolution>>& deviceResolutions, bool keepAspect);
  // One resolution per render step, picked from the filtered list by its height relative to
  // the first device resolution.
  [[nodiscard]] static std::optional<std::vector<engine::Resolution>> FilterAvailableResolutionsFromScale(
      const std::optional<std::vector<engine::Resolution>>& deviceResolutions);

  static const XmlLayout<SettingsDataResolution>& XmlMembers();

 private:
  int renderResolutionIdx = 0;
};

[[nodiscard]] std::string_view ToString(SettingsDataResolution::RenderResolutionIndex index);

}  // namespace Tarnwick::Persistence

template <>
struct Tarnwick::Persistence::XmlEnumNames<
    Tarnwick::Persistence::SettingsDataResolution::RenderResolutionIndex> {
  using R = SettingsDataResolution::RenderResolutionIndex;
  static constexpr std::pair<R, std::string_view> members[] = {
      {R::PERCENT_100, "PERCENT_100"}, {R::PERCENT_87, "PERCENT_87"}, {R::PERCENT_75, "PERCENT_75"},
      {R::PERCENT_62, "PERCENT_62"},   {R::PERCENT_50, "PERCENT_50"}, {R::MAX, "MAX"}};
};
