#pragma once
// IFileSystem: a storage back-end of whole-text "files" (real files, preference entries or
// nothing). An operation that fails logs why and sets the flag getLastError() reads; reads
// that fail give an empty text.
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick {

class IFileSystem {
 public:
  virtual ~IFileSystem() = default;

  // Prepares the back-end; returns the back-end itself.
  virtual IFileSystem& Init() = 0;
  // The owning persister is going away.
  virtual void Done() = 0;
  // Whether the last operation that reports errors failed.
  [[nodiscard]] virtual bool getLastError() const = 0;
  [[nodiscard]] virtual std::string BuildPath(std::string_view basePath, std::string_view pathToFile,
                                              std::string_view fileName) const = 0;
  [[nodiscard]] virtual bool FileExists(std::string_view filename) = 0;
  [[nodiscard]] virtual std::string ReadFile(std::string_view filename) = 0;
  // A null text stores nothing (a preference entry is removed, a file is left empty).
  virtual void WriteFile(std::string_view filename, std::optional<std::string_view> data) = 0;
  // Makes sure the folder of `filename` exists.
  virtual void CreatePath(std::string_view filename) = 0;
  virtual void DeleteFile(std::string_view filename) = 0;
};

}  // namespace Tarnwick
