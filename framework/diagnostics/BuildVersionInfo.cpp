/*
 * Locates the build version text and reads it from disk on each call, keeping no copy in between.
 */
#include "framework/diagnostics/BuildVersionInfo.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/data/TextAsset.h"

namespace Tarnwick::Debugging {

engine::Path BuildVersionInfo::BuildVersionPath() {
  return engine::Application::streamingAssetsPath() / "build_version.txt";
}

std::string BuildVersionInfo::ReadBuildVersion() {
  std::string error;
  const auto bytes = engine::Application::fileSystem().ReadAll(BuildVersionPath(), error);
  if (!bytes) {
    engine::Log::Warning("No build version information available!");
    return {};
  }
  // The early return above guarantees that bytes holds a result before it is dereferenced.
  return engine::TextAsset::Decode(*bytes);
}


}  // namespace Tarnwick::Debugging
