#pragma once
// RealFileSystem: the disk, through POSIX calls, so that fsync and rename mean what they say.
// A front end may derive from it to watch what is written.
#include "engine/app/FileSystem.h"

namespace engine {

class RealFileSystem : public FileSystem {
 public:
  // The one the process uses unless told otherwise.
  static RealFileSystem& Shared();

  std::optional<std::string> ReadAll(const Path& path, std::string& error) override;
  [[nodiscard]] bool Exists(const Path& path) override;
  FileStatus CreateDirectories(const Path& dir) override;
  FileStatus Remove(const Path& path) override;
  [[nodiscard]] std::vector<std::string> List(const Path& dir) override;

 protected:
  FileStatus WriteNewSynced(const Path& path, std::string_view bytes) override;
  FileStatus Rename(const Path& from, const Path& to) override;
  FileStatus SyncDirectory(const Path& dir) override;
};

}  // namespace engine
