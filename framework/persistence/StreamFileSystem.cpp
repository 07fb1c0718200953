/*
 * Reads and writes whole texts as files through an engine FileSystem held by reference, which must
 * outlive this object. File operations clear the error flag and set it on failure, so getLastError
 * speaks of the latest one only. WriteFile leans on CreatePath both for the folder and for
 * resetting the flag.
 */
#include "framework/persistence/StreamFileSystem.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "framework/logging/Dbg.h"

namespace Tarnwick {

namespace {
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
}

StreamFileSystem::StreamFileSystem(TextEncoding encoding)
    : StreamFileSystem(engine::Application::fileSystem(), encoding) {}

StreamFileSystem::StreamFileSystem(engine::FileSystem& files, TextEncoding encoding)
    : files_(files), _encoding(encoding) {}

IFileSystem& StreamFileSystem::Init() {
  error = false;
  return *this;
}

std::string StreamFileSystem::BuildPath(std::string_view basePath, std::string_view pathToFile,
                                        std::string_view fileName) const {
  return (engine::Path(basePath) / pathToFile / fileName).string();
}

bool StreamFileSystem::FileExists(std::string_view filename) {
  error = false;
  return files_.Exists(filename);
}

std::string StreamFileSystem::ReadFile(std::string_view filename) {
  error = false;
  if (!files_.Exists(filename)) {
    error = true;
    return {};
  }
  std::string reason;
  std::optional<std::string> text = files_.ReadAll(filename, reason);
  if (!text) {
    Dbg::LogError(fmt::format("Could not read <i>'{}'</i>: {}", filename, reason));
    error = true;
    return {};
  }
  // One leading mark goes, so reading a text and writing it back with UTF8WithByteOrderMark does
  // not pile up marks.
  if (text->starts_with(BYTE_ORDER_MARK)) text->erase(0, BYTE_ORDER_MARK.size());
  return std::move(*text);
}

void StreamFileSystem::WriteFile(std::string_view filename, std::optional<std::string_view> data) {
  // Clears the flag as well, so the check below sees only a folder failure of this call.
  CreatePath(filename);
  if (error) return;
  std::string bytes;
  if (_encoding == TextEncoding::UTF8WithByteOrderMark) bytes = BYTE_ORDER_MARK;
  // Null data still leaves a file, empty or holding just the mark, whereas the preference store
  // removes the entry.
  if (data) bytes += *data;
  if (const engine::FileStatus status = files_.WriteAtomic(filename, bytes); !status) {
    Dbg::LogError(fmt::format("Could not write <i>'{}'</i>: {}", filename, status.error));
    error = true;
  }
}

void StreamFileSystem::CreatePath(std::string_view filename) {
  error = false;
  const engine::Path folder = engine::Path(filename).parent_path();
  // A bare name such as "a.txt" has no parent folder; there is nothing to create and that is no
  // error.
  if (folder.empty()) return;
  if (const engine::FileStatus status = files_.CreateDirectories(folder); !status) {
    Dbg::LogError(fmt::format("Could not create the folder <i>'{}'</i>: {}", folder.string(), status.error));
    error = true;
  }
}

void StreamFileSystem::DeleteFile(std::string_view filename) {
  error = false;
  // Deleting a missing file counts as success.
  if (!files_.Exists(filename)) return;
  if (const engine::FileStatus status = files_.Remove(filename); !status) {
    Dbg::LogError(fmt::format("Could not delete <i>'{}'</i>: {}", filename, status.error));
    error = true;
  }
}

}  // namespace Tarnwick
