#pragma once
// NullFileSystem: keeps nothing. Every read is empty, even right after a write.
#include <string_view>

#include "framework/persistence/IFileSystem.h"

namespace Tarnwick {

class NullFileSystem final : public IFileSystem {
 public:
  static constexpr std::string_view Prefix = "NullFS_";

  IFileSystem& Init() override { return *this; }
  void Done() override {}
  [[nodiscard]] bool getLastError() const override { return false; }
  [[nodiscard]] std::string BuildPath(std::string_view basePath, std::string_view pathToFile,
                                      std::string_view fileName) const override;
  [[nodiscard]] bool FileExists(std::string_view /*filename*/) override { return false; }
  [[nodiscard]] std::string ReadFile(std::string_view /*filename*/) override { return {}; }
  void WriteFile(std::string_view /*filename*/, std::optional<std::string_view> /*data*/) override {}
  void CreatePath(std::string_view /*filename*/) override {}
  void DeleteFile(std::string_view /*filename*/) override {}
};

}  // namespace Tarnwick
