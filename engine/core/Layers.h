#pragma once
// Layers by name: 32 slots. The engine's built-in layers are present from the start;
// content defines the project's own (engine/data reads them with the build list).
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  // The layer's index, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The layer's name, empty for an unnamed or out-of-range index.
  static std::string LayerToName(int layer);
  // Bit mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static int GetMask(std::span<const std::string> names);
  // Names a layer slot (8..31 are the project's); out-of-range indices are ignored.
  static void Define(int layer, std::string name);
  // Back to the built-in layers only.
  static void Reset();
};

}  // namespace engine
