#pragma once
// Shader: the global shader settings. globalMaximumLOD caps the level of detail of every
// shader's sub-shaders; headless it is only kept. Main thread only.
namespace engine {

class Shader {
 public:
  // Unlimited until set.
  [[nodiscard]] static int globalMaximumLOD();
  static void SetGlobalMaximumLOD(int lod);
};

}  // namespace engine
