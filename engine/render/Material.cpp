#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(const Material& other) : ConfigAsset(), floats(other.floats) { SetName(other.name()); }

template <class Self>
auto* Material::Find(Self& self, std::string_view name) {
  auto& floats = self.floats;
  const auto it =
      std::find_if(floats.begin(), floats.end(), [name](const FloatProperty& p) { return p.name == name; });
  return it == floats.end() ? nullptr : &*it;
}

bool Material::HasProperty(std::string_view name) const { return Find(*this, name) != nullptr; }

float Material::GetFloat(std::string_view name) const {
  const FloatProperty* property = Find(*this, name);
  return property ? property->value : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  if (FloatProperty* property = Find(*this, name)) {
    property->value = value;
    return;
  }
  floats.push_back({std::string(name), value});
}

}  // namespace engine
