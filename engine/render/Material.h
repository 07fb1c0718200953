#pragma once
// Material: the named float and colour properties of a shader, shared by every renderer
// that lists it (a configuration asset in content). A copy is a new material with the same
// properties, which the copy's owner may change alone.
//   {"type": "engine.Material", "fields": {"floats": [{"name": "_Glow", "value": 0}],
//                                          "colors": [{"name": "_Tint", "value": [1, 1, 1, 1]}]}}
// It also keeps the compute buffers handed to its shader by name (SetBuffer), its shader's name, its main colour, its main texture (a render texture, such
// as a video draws into) and its render queue (the order it is drawn in; later queues draw
// over earlier ones), as data.
// What this stand-in cannot do: compile or run shaders, textures, keywords.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/ConfigAsset.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Material : public ConfigAsset {
 public:
  struct FloatProperty {
    std::string name;
    float value = 0.0f;
  };
  struct ColorProperty {
    std::string name;
    Color value{0.0f, 0.0f, 0.0f, 1.0f};
  };

  struct BufferProperty {
    std::string name;
    std::shared_ptr<ComputeBuffer> value;
  };

  Material() = default;
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  [[nodiscard]] bool HasProperty(std::string_view name) const;
  // 0 for a property the material does not have.
  [[nodiscard]] float GetFloat(std::string_view name) const;
  // Adds the property when the material does not have it yet.
  void SetFloat(std::string_view name, float value);
  // Ints are kept as floats, as shaders read them; by name or by a Shader::PropertyToID
  // identifier (an unknown identifier changes nothing).
  [[nodiscard]] int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetInt(int nameID, int value);
  [[nodiscard]] bool HasColor(std::string_view name) const;
  // Opaque black for a colour the material does not have.
  [[nodiscard]] Color GetColor(std::string_view name) const;
  // Adds the colour when the material does not have it yet.
  void SetColor(std::string_view name, const Color& value);
  // Null for a buffer the material was not given.
  [[nodiscard]] std::shared_ptr<ComputeBuffer> GetBuffer(std::string_view name) const;
  // Replaces the buffer of that name, or adds it.
  void SetBuffer(std::string_view name, std::shared_ptr<ComputeBuffer> buffer);

  std::vector<FloatProperty> floats;
  std::vector<ColorProperty> colors;
  std::vector<BufferProperty> buffers;
  std::string shader;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  std::shared_ptr<RenderTexture> mainTexture;
  int renderQueue = 2000;  // the geometry queue, where opaque objects draw

 private:
  template <class List>
  static auto* Find(List& list, std::string_view name);
};

}  // namespace engine
