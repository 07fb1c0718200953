#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

struct State {
  std::shared_ptr<Material> skybox;
  Ref<Light> sun;
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color skyColor{0.212f, 0.227f, 0.259f, 1.0f};
  Color equatorColor{0.114f, 0.125f, 0.133f, 1.0f};
  Color groundColor{0.047f, 0.043f, 0.035f, 1.0f};
  float ambientIntensity = 1.0f;
  SphericalHarmonicsL2 probe;
  DefaultReflectionMode reflectionMode = DefaultReflectionMode::Skybox;
  std::shared_ptr<Cubemap> customReflection;
  float reflectionIntensity = 1.0f;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogStart = 0.0f;
  float fogEnd = 300.0f;
  float fogDensity = 0.01f;
  int environmentUpdates = 0;
};

State& state() {
  static State s;
  return s;
}

template <class T>
void Write(T& field, T value, std::string_view name) {
  field = std::move(value);
  if (RenderSettings::onWrite) RenderSettings::onWrite(name);
}

}  // namespace

std::function<void(std::string_view)> RenderSettings::onWrite;

void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { Write(state().skybox, std::move(material), "skybox"); }
const std::shared_ptr<Material>& RenderSettings::skybox() { return state().skybox; }
void RenderSettings::SetSun(Light* light) { Write(state().sun, Ref<Light>(light), "sun"); }
Light* RenderSettings::sun() { return state().sun.Get(); }
void RenderSettings::SetAmbientMode(AmbientMode mode) { Write(state().ambientMode, mode, "ambientMode"); }
AmbientMode RenderSettings::ambientMode() { return state().ambientMode; }
void RenderSettings::SetAmbientSkyColor(Color color) { Write(state().skyColor, color, "ambientSkyColor"); }
void RenderSettings::SetAmbientEquatorColor(Color color) { Write(state().equatorColor, color, "ambientEquatorColor"); }
void RenderSettings::SetAmbientGroundColor(Color color) { Write(state().groundColor, color, "ambientGroundColor"); }
Color RenderSettings::ambientSkyColor() { return state().skyColor; }
Color RenderSettings::ambientEquatorColor() { return state().equatorColor; }
Color RenderSettings::ambientGroundColor() { return state().groundColor; }
void RenderSettings::SetAmbientIntensity(float intensity) { Write(state().ambientIntensity, intensity, "ambientIntensity"); }
float RenderSettings::ambientIntensity() { return state().ambientIntensity; }
void RenderSettings::SetAmbientProbe(const SphericalHarmonicsL2& probe) { Write(state().probe, probe, "ambientProbe"); }
const SphericalHarmonicsL2& RenderSettings::ambientProbe() { return state().probe; }
void RenderSettings::SetDefaultReflectionMode(DefaultReflectionMode mode) {
  Write(state().reflectionMode, mode, "defaultReflectionMode");
}
DefaultReflectionMode RenderSettings::defaultReflectionMode() { return state().reflectionMode; }
void RenderSettings::SetCustomReflection(std::shared_ptr<Cubemap> cubemap) {
  Write(state().customReflection, std::move(cubemap), "customReflection");
}
const std::shared_ptr<Cubemap>& RenderSettings::customReflection() { return state().customReflection; }
void RenderSettings::SetReflectionIntensity(float intensity) {
  Write(state().reflectionIntensity, intensity, "reflectionIntensity");
}
float RenderSettings::reflectionIntensity() { return state().reflectionIntensity; }
void RenderSettings::SetFog(bool enabled) { Write(state().fog, enabled, "fog"); }
bool RenderSettings::fog() { return state().fog; }
void RenderSettings::SetFogColor(Color color) { Write(state().fogColor, color, "fogColor"); }
Color RenderSettings::fogColor() { return state().fogColor; }
void RenderSettings::SetFogMode(FogMode mode) { Write(state().fogMode, mode, "fogMode"); }
FogMode RenderSettings::fogMode() { return state().fogMode; }
void RenderSettings::SetFogStartDistance(float distance) { Write(state().fogStart, distance, "fogStartDistance"); }
float RenderSettings::fogStartDistance() { return state().fogStart; }
void RenderSettings::SetFogEndDistance(float distance) { Write(state().fogEnd, distance, "fogEndDistance"); }
float RenderSettings::fogEndDistance() { return state().fogEnd; }
void RenderSettings::SetFogDensity(float density) { Write(state().fogDensity, density, "fogDensity"); }
float RenderSettings::fogDensity() { return state().fogDensity; }

void RenderSettings::UpdateEnvironment() {
  ++state().environmentUpdates;
  if (onWrite) onWrite("UpdateEnvironment");
}
int RenderSettings::environmentUpdates() { return state().environmentUpdates; }

void RenderSettings::Reset() { state() = State{}; }

}  // namespace engine
