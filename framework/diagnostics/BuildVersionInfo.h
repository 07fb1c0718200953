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
  // The whole text as UTF-8; empty, with the warning "No build version information
  // available!", when the file is missing or cannot be read.
  [[nodiscard]] static std::string ReadBuildVersion();
  // The text of a file by its byte-order mark (UTF-16 little or big endian, or UTF-8; UTF-8
  // without one), as UTF-8. Broken code units become U+FFFD.
  [[nodiscard]] static std::string DecodeText(std::string_view bytes);
};

}  // namespace Tarnwick::Debugging
