#include "engine/app/FileSystem.h"

namespace engine {

FileStatus FileSystem::WriteAtomic(const Path& path, std::string_view bytes) {
  // One fixed temp name per file: a leftover from a crash is simply overwritten next time.
  Path temp = path;
  temp += ".tmp";
  FileStatus status = WriteNewSynced(temp, bytes);
  if (status) status = Rename(temp, path);
  if (!status) {
    Remove(temp);  // best effort: the old file is what matters, and it is untouched
    return status;
  }
  const Path dir = path.has_parent_path() ? path.parent_path() : Path(".");
  return SyncDirectory(dir);
}

}  // namespace engine
