/*
 * Names files just as the preference store does, through the shared EntryName but under its own
 * prefix, ignoring the base path.
 */
#include "framework/persistence/NullFileSystem.h"

#include "framework/persistence/PreferenceStoreFileSystem.h"

namespace Tarnwick {

std::string NullFileSystem::BuildPath(std::string_view /*basePath*/, std::string_view pathToFile,
                                      std::string_view fileName) const {
  return PreferenceStoreFileSystem::EntryName(Prefix, pathToFile, fileName);
}

}  // namespace Tarnwick
