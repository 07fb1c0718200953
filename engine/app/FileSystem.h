#pragma once
// FileSystem: every file the game reads or writes goes through this interface, so tests can
// swap in a fake that fails or "crashes" at any step (engine/app/testing/CrashingFileSystem.h).
// Failures come back with the system's reason ("No space left on device"); nothing throws.
//
// Files the player owns (preferences, settings, save records) are only ever written with
// WriteAtomic: after it returns true the new content survives a crash; if the machine goes
// down part way, a reader afterwards finds the old content or the new, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Path = std::filesystem::path;

// The outcome of one file operation.
struct FileStatus {
  std::string error;  // empty on success, else what failed and why

  [[nodiscard]] bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file; nullopt, with the reason in error, when it cannot be read.
  virtual std::optional<std::string> ReadAll(const Path& path, std::string& error) = 0;
  [[nodiscard]] virtual bool Exists(const Path& path) = 0;
  // Creates the folder and any missing parents; a folder that already exists is fine.
  virtual FileStatus CreateDirectories(const Path& dir) = 0;
  virtual FileStatus Remove(const Path& path) = 0;
  // Names of the entries of a folder, sorted; empty when it does not exist.
  [[nodiscard]] virtual std::vector<std::string> List(const Path& dir) = 0;

  // The durable replace: the whole text goes to "<name>.tmp" in the same folder, which is
  // fsynced, renamed over the old file, and the folder fsynced so the rename itself is kept.
  FileStatus WriteAtomic(const Path& path, std::string_view bytes);

 protected:
  // The steps of WriteAtomic. Kept out of the public contract so no caller can write a
  // player's file in place.
  // Creates or truncates the file, writes the bytes and fsyncs them through the descriptor
  // it wrote with: durable content, though not yet under its final name.
  virtual FileStatus WriteNewSynced(const Path& path, std::string_view bytes) = 0;
  // Replaces `to` with `from` in one step.
  virtual FileStatus Rename(const Path& from, const Path& to) = 0;
  virtual FileStatus SyncDirectory(const Path& dir) = 0;
};

}  // namespace engine
