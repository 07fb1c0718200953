/*
 * Keeps one process-wide table of 32 layer names and turns names into slot indices and bit masks.
 * Lookups and masks scan the same table that Define and Reset change, so a mask computed earlier
 * does not follow a later rename.
 */
#include "engine/core/Layers.h"

namespace engine {
namespace {

using Table = std::array<std::string, 32>;

Table BuiltIn() {
  Table t;
  t[0] = "Default";
  t[1] = "TransparentFX";
  t[2] = "Ignore Raycast";
  t[4] = "Water";
  t[5] = "UI";
  return t;
}

Table& Names() {
  static Table names = BuiltIn();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = Names();
  // The lowest slot wins when two share a name. Unnamed slots are skipped, so looking up an empty
  // name gives -1 rather than slot 3.
  for (int i = 0; i < 32; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names()[layer];
}

namespace {
template <class Names>
int MaskOf(const Names& names) {
  int mask = 0;
  for (const auto& n : names) {
    const int layer = LayerMask::NameToLayer(n);
    // "Default" and "UI" give 1 | 32 = 33. The test keeps -1 from reaching the shift.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}
}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }

int LayerMask::GetMask(std::span<const std::string> names) { return MaskOf(names); }

void LayerMask::Define(int layer, std::string name) {
  if (layer < 0 || layer >= 32) return;
  Names()[layer] = std::move(name);
}

void LayerMask::Reset() { Names() = BuiltIn(); }

}  // namespace engine
