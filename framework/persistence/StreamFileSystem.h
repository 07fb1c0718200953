#pragma once
// StreamFileSystem: every "file" is a real file, reached through the engine's FileSystem.
// Writes replace the file durably (FileSystem::WriteAtomic), so an interrupted write leaves
// the previous text whole. With UTF8WithByteOrderMark every file starts with EF BB BF; a
// byte-order mark is skipped on reading either way.
#include "engine/app/FileSystem.h"
#include "framework/persistence/IFileSystem.h"

namespace Tarnwick {

enum class TextEncoding { UTF8, UTF8WithByteOrderMark };

class StreamFileSystem final : public IFileSystem {
 public:
  explicit StreamFileSystem(TextEncoding encoding);
  // On another disk than the application's (tests hand in a fake one).
  StreamFileSystem(engine::FileSystem& files, TextEncoding encoding);

  IFileSystem& Init() override;
  void Done() override {}
  [[nodiscard]] bool getLastError() const override { return error; }
  // The platform's path join of the three parts.
  [[nodiscard]] std::string BuildPath(std::string_view basePath, std::string_view pathToFile,
                                      std::string_view fileName) const override;
  [[nodiscard]] bool FileExists(std::string_view filename) override;
  // Empty, with the error flag set, when the file is missing (silently) or unreadable (logged).
  [[nodiscard]] std::string ReadFile(std::string_view filename) override;
  void WriteFile(std::string_view filename, std::optional<std::string_view> data) override;
  void CreatePath(std::string_view filename) override;
  void DeleteFile(std::string_view filename) override;

  bool error = false;

 private:
  engine::FileSystem& files_;
  TextEncoding _encoding;
};

}  // namespace Tarnwick
