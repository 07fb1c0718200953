#pragma once
// AssetBundleConfig: the naming rules of the asset bundles (asset menu "Roadmoor/Asset Bundle
// Config"): the folder they are built into and one name prefix per kind of bundle.
#include <string>
#include <string_view>

#include "engine/data/ConfigAsset.h"
#include "engine/data/Reflection.h"

namespace Roadmoor {

enum class AssetBundleType { RideSceneSet = 0, RideVideo = 1, SharedScene = 2, SharedAudio = 3 };

class AssetBundleConfig : public engine::ConfigAsset {
 public:
  struct BundleNamePrefixes {
    std::string rideSceneSet = "ride_scene_sets/";
    std::string rideVideo = "ride_video/";
    std::string sharedScene = "shared_scenes/";
    std::string sharedAudio = "shared_audio/";

    static void Describe(engine::TypeBuilder<BundleNamePrefixes>& t) {
      t.Field("rideSceneSet", &BundleNamePrefixes::rideSceneSet, "ride_scene_sets/")
          .Field("rideVideo", &BundleNamePrefixes::rideVideo, "ride_video/")
          .Field("sharedScene", &BundleNamePrefixes::sharedScene, "shared_scenes/")
          .Field("sharedAudio", &BundleNamePrefixes::sharedAudio, "shared_audio/");
    }
  };

  // The type's prefix and the asset's file name (after the last '/' or '\'), cut at its
  // first '.' and in lower case: ("Scenes/Ride01.scene", RideSceneSet) gives
  // "ride_scene_sets/ride01". A type outside the enumeration gets no prefix.
  [[nodiscard]] std::string GenerateAssetBundleName(AssetBundleType type, std::string_view assetPath) const;

  std::string assetBundleFolder = "Assets/_App/AssetBundles";
  BundleNamePrefixes bundleNamePrefixes;

  static void Describe(engine::TypeBuilder<AssetBundleConfig>& t) {
    t.Field("assetBundleFolder", &AssetBundleConfig::assetBundleFolder, "Assets/_App/AssetBundles")
        .Field("bundleNamePrefixes", &AssetBundleConfig::bundleNamePrefixes);
  }
};

}  // namespace Roadmoor
