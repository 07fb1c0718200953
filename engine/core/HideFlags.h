#pragma once
// HideFlags: how the editor treats an object, as bits. Headless there is no editor and nothing
// saves scenes, so they are kept for whoever reads them (a tool's own objects carry them).
#include <cstdint>

namespace engine {

enum class HideFlags : std::uint8_t {
  None = 0,
  HideInHierarchy = 1,
  HideInInspector = 2,
  DontSaveInEditor = 4,
  NotEditable = 8,
  DontSaveInBuild = 16,
  DontUnloadUnusedAsset = 32,
  DontSave = 4 | 16 | 32,
  HideAndDontSave = 1 | 4 | 8 | 16 | 32,
};

[[nodiscard]] constexpr bool HasHideFlag(HideFlags flags, HideFlags flag) {
  return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) ==
         static_cast<std::uint8_t>(flag);
}

}  // namespace engine
