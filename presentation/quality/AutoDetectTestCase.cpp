/*
 * Builds the list of quality and resolution pairs to try and puts a single pair into effect.
 * GenerateTestCases picks a fixed table, turns its numbers into cases and drops those outside the
 * device's range. The filtering keeps the table's order, which the search over the list relies on
 * when it discards everything to one side of a measured case.
 */
#include "presentation/quality/AutoDetectTestCase.h"

#include <span>

#include "framework/logging/CompositeFormat.h"
#include "framework/quality/DeviceCapabilities.h"
#include "framework/quality/DeviceScreenUtility.h"
#include "framework/services/FindService.h"
#include "framework/settings/SettingsService.h"
#include "vr/OXR.h"

namespace Roadmoor {
namespace {

using Tarnwick::Persistence::DeviceCapabilities;
using Tarnwick::Persistence::SettingsService;
using Q = AutoDetectTestCase::QualityLevelSettings;
using R = AutoDetectTestCase::RenderResolutionIndex;

struct Pair {
  int quality;
  int resolutionIdx;
};

// Along each table the quality number never falls, and within one level the resolution index only
// falls. A new entry has to keep the order from cheap to demanding.
constexpr Pair VR_CASES[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
constexpr Pair OFFSET_1_CASES[] = {{1, 4}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 0}};
constexpr Pair OFFSET_2_CASES[] = {{1, 4}, {1, 3}, {2, 3}, {2, 2}, {3, 2}, {4, 1}, {5, 0}};
constexpr Pair OTHER_CASES[] = {{1, 4}, {1, 3}, {1, 2}, {2, 3}, {2, 2}, {2, 1},
                                {2, 0}, {3, 1}, {3, 0}, {4, 0}, {5, 0}};

}  // namespace

std::vector<AutoDetectTestCase> AutoDetectTestCase::GenerateTestCases() {
  // Stays in use for offsets other than 1 and 2.
  std::span<const Pair> table = OTHER_CASES;
  if (VR::OXR::enabled) {
    table = VR_CASES;
  } else {
    const int offset = Tarnwick::Utility::DeviceScreenUtility::GetResolutionIdxOffset();
    if (offset == 1) table = OFFSET_1_CASES;
    if (offset == 2) table = OFFSET_2_CASES;
  }
  std::vector<AutoDetectTestCase> cases;
  cases.reserve(table.size());
  for (const Pair& p : table)
    cases.push_back({static_cast<Q>(p.quality), static_cast<R>(p.resolutionIdx), 0});

  auto* service = Tarnwick::Services::FindService<SettingsService>();
  const DeviceCapabilities capabilities =
      service && service->deviceCapabilities ? *service->deviceCapabilities : DeviceCapabilities();
  // Runs from the back, so an erase shifts only entries already checked. Levels 2 to 4 leave five
  // of the eight cases for offset 1.
  for (std::size_t i = cases.size(); i-- > 0;) {
    const Q q = cases[i].quality;
    if (q < capabilities.minQualityLevel || q > capabilities.maxQualityLevel) cases.erase(cases.begin() + i);
  }
  return cases;
}

void AutoDetectTestCase::Apply() const {
  auto* service = Tarnwick::Services::FindService<SettingsService>();
  Tarnwick::Persistence::SettingsData* settings = service ? service->Settings().get() : nullptr;
  // Non-null settings imply a non-null service, so the second test may dereference it.
  if (!settings || !service->deviceCapabilities) return;
  const DeviceCapabilities& capabilities = *service->deviceCapabilities;
  auto& screen = settings->GetDeviceScreenSettings();
  settings->qualitySettings.qualityLevel = quality;
  // Unless both conditions hold, a case sets just the level, so {2, 3} and {2, 2} then apply
  // alike.
  if (capabilities.supportsResolutionChanges && settings->resolutionSettings.isFullscreen) {
    settings->resolutionSettings.renderResolutionIndex = resolutionIdx;
    const auto resolutions =
        Tarnwick::Persistence::SettingsDataResolution::FilterAvailableResolutionsFromScale(
            capabilities.SupportsResolutions());
    const auto index = static_cast<std::size_t>(resolutionIdx);
    // A shorter list leaves the screen's size as it is.
    if (resolutions && index < resolutions->size()) {
      screen.width = (*resolutions)[index].width;
      screen.height = (*resolutions)[index].height;
    }
  }
  // Comes last because the assignments above only change the record.
  settings->ApplySettings(capabilities);
}

std::string AutoDetectTestCase::ToString() const {
  return Tarnwick::FormatComposite("TestCase: quality: {0}  resolutionIdx: {1}  best fps: {2}",
                                            std::string(Tarnwick::Persistence::ToString(quality)),
                                            std::string(Tarnwick::Persistence::ToString(resolutionIdx)), fps);
}

}  // namespace Roadmoor
