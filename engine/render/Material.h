#pragma once
// Material: the named float properties of a shader, shared by every renderer that lists it
// (a configuration asset in content). A copy is a new material with the same properties,
// which the copy's owner may change alone.
//   {"type": "engine.Material", "fields": {"floats": [{"name": "_Glow", "value": 0}]}}
// What this stand-in cannot do: shaders, textures, colours, keywords, render queues.
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ConfigAsset.h"

namespace engine {

class Material : public ConfigAsset {
 public:
  struct FloatProperty {
    std::string name;
    float value = 0.0f;
  };

  Material() = default;
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  [[nodiscard]] bool HasProperty(std::string_view name) const;
  // 0 for a property the material does not have.
  [[nodiscard]] float GetFloat(std::string_view name) const;
  // Adds the property when the material does not have it yet.
  void SetFloat(std::string_view name, float value);

  std::vector<FloatProperty> floats;

 private:
  template <class Self>
  static auto* Find(Self& self, std::string_view name);
};

}  // namespace engine
