/*
 * Keeps the process-wide shader settings in function-local statics, which are built on first use.
 * A property name is turned into an identifier once, and that identifier then indexes both the
 * names and their integer values.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {

namespace {
int& maximumLOD() {
  static int lod = std::numeric_limits<int>::max();
  return lod;
}
struct ShaderGlobals {
  std::vector<std::string> names;
  std::vector<int> ints;  // by identifier
};
ShaderGlobals& globals() {
  static ShaderGlobals g;
  return g;
}
}  // namespace

int Shader::globalMaximumLOD() { return maximumLOD(); }
void Shader::SetGlobalMaximumLOD(int lod) { maximumLOD() = lod; }

// Searches the names in order and appends an unknown one: the first name gets 0, the next 1, and
// asking for the first again gives 0. Names and ints must grow together, and nothing may be
// erased, or identifiers already handed out would shift.
int Shader::PropertyToID(std::string_view name) {
  auto& names = globals().names;
  const auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) return static_cast<int>(it - names.begin());
  names.emplace_back(name);
  globals().ints.push_back(0);
  return static_cast<int>(names.size()) - 1;
}

// The result refers into the names list, so adding a name later can invalidate it.
const std::string& Shader::PropertyName(int nameID) {
  static const std::string none;
  const auto& names = globals().names;
  return nameID >= 0 && nameID < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(nameID)]
                                                                : none;
}

void Shader::SetGlobalInt(int nameID, int value) {
  auto& ints = globals().ints;
  if (nameID >= 0 && nameID < static_cast<int>(ints.size())) ints[static_cast<std::size_t>(nameID)] = value;
}

int Shader::GetGlobalInt(int nameID) {
  const auto& ints = globals().ints;
  return nameID >= 0 && nameID < static_cast<int>(ints.size()) ? ints[static_cast<std::size_t>(nameID)] : 0;
}

}  // namespace engine
