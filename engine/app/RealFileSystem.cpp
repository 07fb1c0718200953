/*
 * Carries out the file operations with POSIX calls and std::filesystem, turning each failure into
 * a status or error text instead of an exception. Descriptors are held by a scope guard, so early
 * returns close them too. WriteNewSynced, Rename and SyncDirectory are the steps that WriteAtomic
 * in the base class runs in that order.
 */
#include "engine/app/RealFileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// "<what> '<path>': <reason>" from errno, read at once before anything else can change it.
FileStatus Failure(std::string_view what, const Path& path) {
  return {fmt::format("{} '{}': {}", what, path.string(), std::strerror(errno))};
}

// Closes the descriptor when the scope ends, whichever way it ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  [[nodiscard]] int get() const { return fd_; }
  // Closes now, so a failing close (delayed write errors on some file systems) is seen.
  bool Close() {
    const int fd = fd_;
    // Cleared before closing so that the destructor does not close the same number again; by then
    // it could belong to another open file.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

FileStatus SyncFolder(const Path& dir) {
  Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return Failure("open", dir);
  // A rename changes the folder, not the file, so the folder needs an fsync of its own.
  if (::fsync(fd.get()) != 0) return Failure("fsync folder", dir);
  return {};
}

}  // namespace

RealFileSystem& RealFileSystem::Shared() {
  static RealFileSystem shared;
  return shared;
}

std::optional<std::string> RealFileSystem::ReadAll(const Path& path, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    error = Failure("open", path).error;
    return std::nullopt;
  }
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    // Zero means end of file. A 40000-byte file may arrive as 16384, 16384 and 7232 bytes, then 0.
    if (n == 0) return bytes;
    if (n < 0) {
      // A signal interrupted the call before any data came; it is simply repeated.
      if (errno == EINTR) continue;
      error = Failure("read", path).error;
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

bool RealFileSystem::Exists(const Path& path) {
  std::error_code ec;
  // The error_code form does not throw on a failed query; such a failure reads as false.
  return std::filesystem::exists(path, ec);
}

FileStatus RealFileSystem::CreateDirectories(const Path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return {fmt::format("create folder '{}': {}", dir.string(), ec.message())};
  // Confirms that what stands at the path is a folder and not, say, a plain file of that name.
  if (!std::filesystem::is_directory(dir, ec))
    return {fmt::format("create folder '{}': {}", dir.string(), std::strerror(ENOTDIR))};
  return {};
}

FileStatus RealFileSystem::Remove(const Path& path) {
  // A file already gone counts as removed, so WriteAtomic can clean up a temp file that was never
  // created.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failure("remove", path);
  return {};
}

std::vector<std::string> RealFileSystem::List(const Path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  // Directory iteration has no defined order.
  std::sort(names.begin(), names.end());
  return names;
}

FileStatus RealFileSystem::WriteNewSynced(const Path& path, std::string_view bytes) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) return Failure("open", path);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failure("write", path);
    }
    // write may take only part of the data: if 4096 of 10000 bytes go out, the loop continues with
    // the remaining 5904. Empty input skips the loop and still leaves a synced, empty file.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(fd.get()) != 0) return Failure("fsync", path);
  // The failure text is built before the guard's destructor runs, so errno still belongs to this
  // close.
  if (!fd.Close()) return Failure("close", path);
  return {};
}

FileStatus RealFileSystem::Rename(const Path& from, const Path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    return {fmt::format("rename '{}' -> '{}': {}", from.string(), to.string(), std::strerror(errno))};
  return {};
}

FileStatus RealFileSystem::SyncDirectory(const Path& dir) { return SyncFolder(dir); }

}  // namespace engine
