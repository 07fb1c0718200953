/*
 * Picks the splash sprite and video whose aspect ratio lies nearest the device's, both through
 * Closest. For videos, that ratio then gathers the entries of about the same ratio, and height
 * decides among them. An empty list is caught before indexing and yields a default-made resource.
 */
#include "flow/splash/AppleSplashResourceContainer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/SystemInfo.h"
#include "engine/core/Log.h"
#include "framework/quality/DeviceScreenUtility.h"

namespace Roadmoor {
namespace {

using Tarnwick::Utility::DeviceScreenUtility;

// The Mac mini of that model plays high-resolution video badly, so it always gets the lowest.
constexpr const char* LOW_VIDEO_MODEL = "Macmini8,1";
constexpr float RATIO_TOLERANCE = 0.001f;

// The tolerance scales with the larger value. 1920 by 1080 and 1366 by 768 give about 1.7778 and
// 1.7786; they differ by 0.0009, within the limit of 0.0018, so both count as one ratio.
bool ApproximatelyEqual(float a, float b) {
  return std::fabs(a - b) <= RATIO_TOLERANCE * std::max(std::fabs(a), std::fabs(b));
}

// Index of the entry whose ratio is closest to the target; only a strictly closer one wins.
template <class List, class Ratio>
std::size_t Closest(const List& list, float target, Ratio ratio) {
  // An empty list gives 0 as well, so callers must rule that out before they index with the
  // result.
  std::size_t best = 0;
  for (std::size_t i = 1; i < list.size(); ++i)
    if (AppleSplashResourceContainer::FloatDistance(ratio(list[i]), target) <
        AppleSplashResourceContainer::FloatDistance(ratio(list[best]), target))
      best = i;
  return best;
}

std::string EntryLine(std::size_t index, const AppleSplashVideoResource& entry) {
  return fmt::format("\n\t[{}] res: ({:.1f}, {:.1f}) | ratio: {}", index, entry.resolution.x, entry.resolution.y,
                     entry.aspectRatio);
}

}  // namespace

float AppleSplashResourceContainer::FloatDistance(float a, float b) { return std::fabs(a - b); }

ResourceSprite AppleSplashResourceContainer::GetSpriteResource() const {
  if (spriteResources.empty()) {
    engine::Log::Error("[Apple] AppleSplashResourceContainer has no sprite resources; the picture stays empty");
    return {};
  }
  const float device = DeviceScreenUtility::GetDeviceScreenAspectRatio();
  return spriteResources[Closest(spriteResources, device, [](const auto& e) { return e.ratio(); })];
}

VideoClipResource AppleSplashResourceContainer::GetVideoClipResource() const {
  std::string all = fmt::format("[Apple] Available Splash video configurations: ({}) elements", videoResources.size());
  for (std::size_t i = 0; i < videoResources.size(); ++i) all += EntryLine(i, videoResources[i]);
  engine::Log::Info(all);
  if (videoResources.empty()) {
    engine::Log::Error("[Apple] AppleSplashResourceContainer has no video resources; the video screen stays empty");
    return {};
  }

  const engine::Vector2Int screen = DeviceScreenUtility::GetDeviceScreenSize();
  const float device = DeviceScreenUtility::GetDeviceScreenAspectRatio();
  // Only the ratio is kept, not the entry, since several sizes may share it.
  const float target = videoResources[Closest(videoResources, device, [](const auto& e) { return e.aspectRatio; })]
                           .aspectRatio;
  engine::Log::Info(
      fmt::format("[Apple] device Resolution: ({}, {}) | device aspect ratio: {}", screen.x, screen.y, device));
  engine::Log::Info(fmt::format("[Apple] found closest aspect ratio {}", target));

  // Pointers into videoResources, good only while that list is unchanged. The entry that gave
  // target matches itself, so front() below has something to return.
  std::vector<const AppleSplashVideoResource*> candidates;
  for (const auto& entry : videoResources)
    if (ApproximatelyEqual(entry.aspectRatio, target)) candidates.push_back(&entry);
  std::string found = fmt::format("[Apple] Available Splash video configurations at aspect ratio {}: ({}) elements",
                                  target, videoResources.size());
  for (std::size_t i = 0; i < candidates.size(); ++i) found += EntryLine(i, *candidates[i]);
  engine::Log::Info(found);

  // Begins with the highest, then steps down to a lower entry that still covers the screen height.
  // With heights 1080, 2160 and 1440 on a screen 1200 high, 2160 is taken first, 1080 is too low,
  // and 1440 wins. On a screen 3000 high nothing qualifies and 2160 stays.
  const AppleSplashVideoResource* chosen = candidates.front();
  for (const auto* c : candidates)
    if (c->resolution.y > chosen->resolution.y) chosen = c;
  const bool lowestWins = engine::SystemInfo::deviceModel() == LOW_VIDEO_MODEL;
  for (const auto* c : candidates) {
    const bool lower = c->resolution.y < chosen->resolution.y;
    if (lower && (lowestWins || c->resolution.y >= static_cast<float>(screen.y))) chosen = c;
  }
  return chosen->clipResource;
}

}  // namespace Roadmoor
