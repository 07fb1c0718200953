#include "engine/render/Shader.h"

#include <limits>

namespace engine {

namespace {
int& maximumLOD() {
  static int lod = std::numeric_limits<int>::max();
  return lod;
}
}  // namespace

int Shader::globalMaximumLOD() { return maximumLOD(); }
void Shader::SetGlobalMaximumLOD(int lod) { maximumLOD() = lod; }

}  // namespace engine
