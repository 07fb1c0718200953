#pragma once
// Shader: the global shader settings. globalMaximumLOD caps the level of detail of every
// shader's sub-shaders; headless it is only kept. Global shader values are kept by property
// identifier (PropertyToID: one per name, stable for the run). Main thread only.
#include <string>
#include <string_view>

namespace engine {

class Shader {
 public:
  // The property every UI shader takes its depth-test compare function from.
  static constexpr const char* UI_DEPTH_TEST_PROPERTY = "_UIDepthTestMode";

  // Unlimited until set.
  [[nodiscard]] static int globalMaximumLOD();
  static void SetGlobalMaximumLOD(int lod);

  [[nodiscard]] static int PropertyToID(std::string_view name);
  // The name of an identifier PropertyToID gave; empty for any other.
  [[nodiscard]] static const std::string& PropertyName(int nameID);
  static void SetGlobalInt(int nameID, int value);
  // 0 until set.
  [[nodiscard]] static int GetGlobalInt(int nameID);
};

}  // namespace engine
