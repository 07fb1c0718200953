#include "platform/AssetBundleConfig.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Roadmoor {
namespace {

// Lower case by the invariant rules, so a name never depends on the machine's language.
std::string ToLowerInvariant(std::string_view text) {
  std::string lower;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(lower);
  return lower;
}

}  // namespace

std::string AssetBundleConfig::GenerateAssetBundleName(AssetBundleType type,
                                                       std::string_view assetPath) const {
  // Asset paths are authored on any system: both separators end a folder.
  if (const auto slash = assetPath.find_last_of("/\\"); slash != std::string_view::npos)
    assetPath.remove_prefix(slash + 1);
  const std::string name = ToLowerInvariant(assetPath.substr(0, assetPath.find('.')));
  switch (type) {
    case AssetBundleType::RideSceneSet:
      return bundleNamePrefixes.rideSceneSet + name;
    case AssetBundleType::RideVideo:
      return bundleNamePrefixes.rideVideo + name;
    case AssetBundleType::SharedScene:
      return bundleNamePrefixes.sharedScene + name;
    case AssetBundleType::SharedAudio:
      return bundleNamePrefixes.sharedAudio + name;
  }
  return name;
}

}  // namespace Roadmoor
