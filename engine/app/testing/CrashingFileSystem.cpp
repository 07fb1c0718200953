/*
 * Simulates a disk with numbered inodes and two maps from path to inode, one for what reads see
 * and one for what survives a crash. Each changing operation first asks Begin, which counts the
 * step and may fail it or bring the machine down. Syncing copies state from the visible side to
 * the durable side, and Crash copies it back. Reads and folder creation bypass Begin, so they
 * neither count as steps nor set off a fault.
 */
#include "engine/app/testing/CrashingFileSystem.h"

#include <fmt/format.h>

namespace engine::testing {
namespace {

constexpr const char* kDown = "the machine is down";

// Absolute paths only; "/data/" and "/data" name the same folder.
Path Normal(const Path& path) {
  Path p = path.lexically_normal();
  // Normalising keeps a trailing slash, which leaves an empty filename; the parent of "/data/" is
  // "/data". The root has no filename either and must stay as it is.
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return p;
}

const char* StepName(FileStep step) {
  switch (step) {
    case FileStep::Write:
      return "write";
    case FileStep::SyncFile:
      return "fsync";
    case FileStep::Rename:
      return "rename";
    case FileStep::SyncDirectory:
      return "fsync folder";
    case FileStep::Remove:
      return "remove";
  }
  return "?";
}

FileStatus Failure(std::string_view what, const Path& path, std::string_view reason) {
  return {fmt::format("{} '{}': {}", what, path.string(), reason)};
}

std::string Quoted(const Path& path) { return fmt::format("'{}'", path.string()); }

}  // namespace

void CrashingFileSystem::Crash() {
  down_ = true;
  entries_ = durableEntries_;
  for (auto& [id, inode] : inodes_) {
    // Unsynced "0123456789" comes back as "01234". The torn text then becomes the durable one, so
    // a second crash does not halve it again.
    if (inode.data != inode.synced) inode.data = inode.data.substr(0, inode.data.size() / 2);
    inode.synced = inode.data;
  }
}

FileStatus CrashingFileSystem::Begin(FileStep step, std::string_view subject) {
  const auto failure = [&](std::string_view reason) {
    return FileStatus{fmt::format("{} {}: {}", StepName(step), subject, reason)};
  };
  if (down_) return failure(kDown);
  ++steps_;
  // The count goes down only for steps that match. With nth = 2 the first match leaves 1 and
  // passes, and the second reaches 0 and fires. With no step kind set, nth = 3 hits the rename of
  // a WriteAtomic.
  if (!fault_ || (fault_->step && *fault_->step != step) || --fault_->nth > 0) return {};
  const FileFault fault = std::move(*fault_);
  // Disarmed before it acts, so the fault cannot fire again after Reboot.
  fault_.reset();
  if (fault.mode == FileFault::Mode::Crash) {
    Crash();
    return failure(kDown);
  }
  return failure(fault.reason);
}

std::optional<std::string> CrashingFileSystem::ReadAll(const Path& path, std::string& error) {
  const auto entry = entries_.find(Normal(path));
  if (down_ || entry == entries_.end()) {
    error = Failure("open", path, down_ ? kDown : "No such file or directory").error;
    return std::nullopt;
  }
  return inodes_.at(entry->second).data;
}

bool CrashingFileSystem::Exists(const Path& path) {
  return !down_ && (entries_.contains(Normal(path)) || dirs_.contains(Normal(path)));
}

FileStatus CrashingFileSystem::CreateDirectories(const Path& dir) {
  if (down_) return Failure("create folder", dir, kDown);
  for (Path p = Normal(dir); !p.empty() && p != p.root_path(); p = p.parent_path()) {
    if (entries_.contains(p)) return Failure("create folder", dir, "Not a directory");
    dirs_.insert(p);
  }
  return {};
}

FileStatus CrashingFileSystem::Remove(const Path& path) {
  if (auto status = Begin(FileStep::Remove, Quoted(path)); !status) return status;
  // Only the visible entry goes. The inode stays, because a durable entry may still lead to it
  // after a crash.
  entries_.erase(Normal(path));
  return {};
}

std::vector<std::string> CrashingFileSystem::List(const Path& dir) {
  // The set sorts the names, as the interface promises.
  std::set<std::string> names;
  if (down_) return {};
  const Path folder = Normal(dir);
  for (const auto& [path, id] : entries_)
    if (path.parent_path() == folder) names.insert(path.filename().string());
  // The root is its own parent, so without the first test it would list itself.
  for (const auto& path : dirs_)
    if (path != folder && path.parent_path() == folder) names.insert(path.filename().string());
  return {names.begin(), names.end()};
}

FileStatus CrashingFileSystem::WriteNewSynced(const Path& path, std::string_view bytes) {
  if (auto status = Begin(FileStep::Write, Quoted(path)); !status) return status;
  const Path file = Normal(path);
  if (!dirs_.contains(file.parent_path())) return Failure("open", path, "No such file or directory");
  // An existing file keeps its inode, so rewriting it without a sync also puts its durable entry's
  // content at risk. Only a new path takes the next number.
  auto [entry, created] = entries_.try_emplace(file, nextInode_);
  if (created) inodes_[nextInode_++] = {};
  Inode& inode = inodes_.at(entry->second);
  inode.data = bytes;  // truncated and rewritten in place, as O_TRUNC does
  if (auto status = Begin(FileStep::SyncFile, Quoted(path)); !status) return status;
  inode.synced = inode.data;
  return {};
}

FileStatus CrashingFileSystem::Rename(const Path& from, const Path& to) {
  if (auto status = Begin(FileStep::Rename, Quoted(from) + " -> " + Quoted(to)); !status) return status;
  const auto entry = entries_.find(Normal(from));
  if (entry == entries_.end()) return Failure("rename", from, "No such file or directory");
  const int id = entry->second;
  // Erasing before assigning keeps the file when both paths are the same.
  entries_.erase(entry);
  entries_[Normal(to)] = id;
  return {};
}

FileStatus CrashingFileSystem::SyncDirectory(const Path& dir) {
  if (auto status = Begin(FileStep::SyncDirectory, Quoted(dir)); !status) return status;
  const Path folder = Normal(dir);
  // Old durable entries are dropped first so that removed and renamed names disappear too. Only
  // direct children are affected; subfolders need their own sync.
  std::erase_if(durableEntries_, [&](const auto& entry) { return entry.first.parent_path() == folder; });
  for (const auto& entry : entries_)
    if (entry.first.parent_path() == folder) durableEntries_.insert(entry);
  return {};
}

}  // namespace engine::testing
