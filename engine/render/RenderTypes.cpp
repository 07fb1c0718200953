#include "engine/render/RenderTypes.h"

#include "engine/data/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Renderer.h"

namespace engine {

void RegisterRenderTypes() {
  Reflect<Material::FloatProperty>("engine.Material.FloatProperty")
      .Field("name", &Material::FloatProperty::name)
      .Field("value", &Material::FloatProperty::value, 0.0f);
  Reflect<Material>("engine.Material").Field("floats", &Material::floats);
  Reflect<Renderer>("engine.Renderer")
      .Field("sharedMaterials", &Renderer::sharedMaterials)
      .Field("localBoundsCenter", &Renderer::localBoundsCenter);
  Reflect<MeshRenderer>("engine.MeshRenderer").Base<Renderer>();
  Reflect<Camera>("engine.Camera")
      .Field("fieldOfView", &Camera::fieldOfView, 60.0f)
      .Field("nearClipPlane", &Camera::nearClipPlane, 0.3f)
      .Field("farClipPlane", &Camera::farClipPlane, 1000.0f);
  Reflect<Cubemap>("engine.Cubemap");
  Reflect<Light>("engine.Light").Field("intensity", &Light::intensity, 1.0f);
  RegisterEnum<FogMode>("engine.FogMode", {{"Linear", FogMode::Linear},
                                           {"Exponential", FogMode::Exponential},
                                           {"ExponentialSquared", FogMode::ExponentialSquared}});
  Reflect<HighlightEffect>("engine.HighlightEffect")
      .Field("highlighted", &HighlightEffect::highlighted, false);
}

}  // namespace engine
