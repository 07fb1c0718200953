#pragma once
// CrashingFileSystem: an in-memory disk for tests that can fail a step or lose power.
//
// It keeps two views, as a real disk does: what reads see now, and what is durable. File
// contents become durable when the file is fsynced; a folder's entries (creations, renames,
// removals) when the folder is fsynced. Folders themselves are durable once created.
// A crash throws away everything not durable: a file written but not fsynced comes back
// torn (the first half of what was written), an entry change the folder never synced is
// undone. Until Reboot() every call fails, as nothing runs on a machine that is down.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/app/FileSystem.h"

namespace engine::testing {

// The steps that change the disk, in the order WriteAtomic takes most of them.
enum class FileStep { Write, SyncFile, Rename, SyncDirectory, Remove };

struct FileFault {
  enum class Mode {
    Fail,   // the step reports `reason` and changes nothing
    Crash,  // the machine goes down just before the step
  };
  Mode mode = Mode::Fail;
  int nth = 1;                     // the nth matching step from now
  std::optional<FileStep> step{};  // count only steps of this kind; every step when empty
  std::string reason = "Input/output error";
};

class CrashingFileSystem final : public FileSystem {
 public:
  // One fault at a time; it fires once.
  void Inject(FileFault fault) { fault_ = std::move(fault); }
  // Power goes out now.
  void Crash();
  // The machine is back with whatever the crash left.
  void Reboot() { down_ = false; }
  [[nodiscard]] bool down() const { return down_; }
  // Steps that changed the disk (or tried to) so far.
  [[nodiscard]] int steps() const { return steps_; }

  std::optional<std::string> ReadAll(const Path& path, std::string& error) override;
  [[nodiscard]] bool Exists(const Path& path) override;
  FileStatus CreateDirectories(const Path& dir) override;
  FileStatus Remove(const Path& path) override;
  [[nodiscard]] std::vector<std::string> List(const Path& dir) override;

 protected:
  // Two steps, as on a disk: the write, then its fsync.
  FileStatus WriteNewSynced(const Path& path, std::string_view bytes) override;
  FileStatus Rename(const Path& from, const Path& to) override;
  FileStatus SyncDirectory(const Path& dir) override;

 private:
  struct Inode {
    std::string data;    // what reads see
    std::string synced;  // what a crash leaves, unless data was never changed since
  };

  // Counts the step and fires the fault when it is due; an error means "do not do it".
  FileStatus Begin(FileStep step, std::string_view subject);

  std::map<int, Inode> inodes_;
  std::map<Path, int> entries_;         // path -> inode, as reads see them
  std::map<Path, int> durableEntries_;  // path -> inode, as a crash leaves them
  std::set<Path> dirs_{"/"};
  int nextInode_ = 1;
  std::optional<FileFault> fault_;
  int steps_ = 0;
  bool down_ = false;
};

}  // namespace engine::testing
