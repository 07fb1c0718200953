/*
 * Keeps shader properties in separate lists of floats, colours and buffers, each searched by exact
 * name. A setter changes the entry it finds or appends one, so it never adds a second entry of a
 * name to a list; a getter falls back on a default. One name may stand in several lists at once.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/Shader.h"

namespace engine {

// Fields are copied one by one, so a field added to the class must be added here or copies lose
// it. The compute buffers and main texture are shared pointers: the copy has its own lists but
// refers to the same objects.
Material::Material(const Material& other)
    : ConfigAsset(),
      floats(other.floats),
      colors(other.colors),
      buffers(other.buffers),
      shader(other.shader),
      color(other.color),
      mainTexture(other.mainTexture),
      renderQueue(other.renderQueue) {
  SetName(other.name());
}

template <class List>
auto* Material::Find(List& list, std::string_view name) {
  // The first match wins when a list filled directly holds a name twice. The pointer returned
  // holds only until the list next grows.
  const auto it = std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.name == name; });
  return it == list.end() ? nullptr : &*it;
}

// Looks through the floats alone; a name held only as a colour or buffer gives false.
bool Material::HasProperty(std::string_view name) const { return Find(floats, name) != nullptr; }

float Material::GetFloat(std::string_view name) const {
  const FloatProperty* property = Find(floats, name);
  return property ? property->value : 0.0f;
}

void Material::SetInt(int nameID, int value) {
  if (const std::string& name = Shader::PropertyName(nameID); !name.empty()) SetInt(name, value);
}

void Material::SetFloat(std::string_view name, float value) {
  if (FloatProperty* property = Find(floats, name)) {
    property->value = value;
    return;
  }
  floats.push_back({std::string(name), value});
}

bool Material::HasColor(std::string_view name) const { return Find(colors, name) != nullptr; }

Color Material::GetColor(std::string_view name) const {
  const ColorProperty* property = Find(colors, name);
  return property ? property->value : Color(0.0f, 0.0f, 0.0f, 1.0f);
}

void Material::SetColor(std::string_view name, const Color& value) {
  if (ColorProperty* property = Find(colors, name)) {
    property->value = value;
    return;
  }
  colors.push_back({std::string(name), value});
}

std::shared_ptr<ComputeBuffer> Material::GetBuffer(std::string_view name) const {
  const BufferProperty* property = Find(buffers, name);
  return property ? property->value : nullptr;
}

void Material::SetBuffer(std::string_view name, std::shared_ptr<ComputeBuffer> buffer) {
  if (BufferProperty* property = Find(buffers, name)) {
    property->value = std::move(buffer);
  } else {
    buffers.push_back({std::string(name), std::move(buffer)});
  }
}

}  // namespace engine
