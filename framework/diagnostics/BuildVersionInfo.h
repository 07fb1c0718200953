#pragma once
// BuildVersionInfo: the build version text a menu label shows, "build_version.txt" in the
// streaming-assets folder. The build writes it (cmake/BuildVersion.cmake, never the running
// game) in UTF-16 with a byte-order mark: "Identifier: ..", "Version: ..", "Build: .." and
// "Commit: .." lines. Read on demand, main thread.
#include <string>

#include "engine/app/FileSystem.h"

namespace Tarnwick::Debugging {

class BuildVersionInfo {
 public:
  [[nodiscard]] static engine::Path BuildVersionPath();
  // The whole text as UTF-8, decoded by its byte-order mark as every content text is
  // (engine::TextAsset::Decode); empty, with the warning "No build version information
  // available!", when the file is missing or cannot be read.
  [[nodiscard]] static std::string ReadBuildVersion();
};

}  // namespace Tarnwick::Debugging
