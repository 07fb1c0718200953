/*
 * Holds the global lighting settings in one state object behind static getters and setters. Each
 * setter goes through Write, which stores the value and then tells the onWrite hook the setting's
 * name; UpdateEnvironment calls the hook itself. Getters read the state directly and notify
 * nobody. There is no locking, so calls from several threads need their own ordering.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

struct RenderState {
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

// Built on the first call, so code that runs during static initialisation can use the settings
// whatever the order in which source files are initialised.
RenderState& renderState() {
  static RenderState s;
  return s;
}

// Stores first and notifies second, so a hook that calls the getter sees the new value. The hook
// also runs when the value is equal to the old one. T is deduced from both field and value, so a
// caller has to pass exactly the field's type.
template <class T>
void Write(T& field, T value, std::string_view name) {
  field = std::move(value);
  if (RenderSettings::onWrite) RenderSettings::onWrite(name);
}

}  // namespace

// Empty until a tool sets it, and tested before each call because calling an empty std::function
// throws.
std::function<void(std::string_view)> RenderSettings::onWrite;

void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { Write(renderState().skybox, std::move(material), "skybox"); }
// Returns a reference into the shared state, so it shows later writes too; copy the pointer to
// hold on to the present material.
const std::shared_ptr<Material>& RenderSettings::skybox() { return renderState().skybox; }
// The raw pointer is wrapped here because Write needs the same type as the field, a Ref<Light>.
void RenderSettings::SetSun(Light* light) { Write(renderState().sun, Ref<Light>(light), "sun"); }
Light* RenderSettings::sun() { return renderState().sun.Get(); }
void RenderSettings::SetAmbientMode(AmbientMode mode) { Write(renderState().ambientMode, mode, "ambientMode"); }
AmbientMode RenderSettings::ambientMode() { return renderState().ambientMode; }
void RenderSettings::SetAmbientSkyColor(Color color) { Write(renderState().skyColor, color, "ambientSkyColor"); }
void RenderSettings::SetAmbientEquatorColor(Color color) { Write(renderState().equatorColor, color, "ambientEquatorColor"); }
void RenderSettings::SetAmbientGroundColor(Color color) { Write(renderState().groundColor, color, "ambientGroundColor"); }
Color RenderSettings::ambientSkyColor() { return renderState().skyColor; }
Color RenderSettings::ambientEquatorColor() { return renderState().equatorColor; }
Color RenderSettings::ambientGroundColor() { return renderState().groundColor; }
void RenderSettings::SetAmbientIntensity(float intensity) { Write(renderState().ambientIntensity, intensity, "ambientIntensity"); }
float RenderSettings::ambientIntensity() { return renderState().ambientIntensity; }
void RenderSettings::SetAmbientProbe(const SphericalHarmonicsL2& probe) { Write(renderState().probe, probe, "ambientProbe"); }
const SphericalHarmonicsL2& RenderSettings::ambientProbe() { return renderState().probe; }
void RenderSettings::SetDefaultReflectionMode(DefaultReflectionMode mode) {
  Write(renderState().reflectionMode, mode, "defaultReflectionMode");
}
DefaultReflectionMode RenderSettings::defaultReflectionMode() { return renderState().reflectionMode; }
void RenderSettings::SetCustomReflection(std::shared_ptr<Cubemap> cubemap) {
  Write(renderState().customReflection, std::move(cubemap), "customReflection");
}
const std::shared_ptr<Cubemap>& RenderSettings::customReflection() { return renderState().customReflection; }
void RenderSettings::SetReflectionIntensity(float intensity) {
  Write(renderState().reflectionIntensity, intensity, "reflectionIntensity");
}
float RenderSettings::reflectionIntensity() { return renderState().reflectionIntensity; }
void RenderSettings::SetFog(bool enabled) { Write(renderState().fog, enabled, "fog"); }
bool RenderSettings::fog() { return renderState().fog; }
void RenderSettings::SetFogColor(Color color) { Write(renderState().fogColor, color, "fogColor"); }
Color RenderSettings::fogColor() { return renderState().fogColor; }
void RenderSettings::SetFogMode(FogMode mode) { Write(renderState().fogMode, mode, "fogMode"); }
FogMode RenderSettings::fogMode() { return renderState().fogMode; }
// The fog distances and density are stored as given, with no clamping and no check of start
// against end.
void RenderSettings::SetFogStartDistance(float distance) { Write(renderState().fogStart, distance, "fogStartDistance"); }
float RenderSettings::fogStartDistance() { return renderState().fogStart; }
void RenderSettings::SetFogEndDistance(float distance) { Write(renderState().fogEnd, distance, "fogEndDistance"); }
float RenderSettings::fogEndDistance() { return renderState().fogEnd; }
void RenderSettings::SetFogDensity(float density) { Write(renderState().fogDensity, density, "fogDensity"); }
float RenderSettings::fogDensity() { return renderState().fogDensity; }

// Counts before it notifies, so a hook that reads environmentUpdates() gets a number that includes
// this call.
void RenderSettings::UpdateEnvironment() {
  ++renderState().environmentUpdates;
  if (onWrite) onWrite("UpdateEnvironment");
}
int RenderSettings::environmentUpdates() { return renderState().environmentUpdates; }

// Replaces every field at once without going through Write, so onWrite is not called. The hook
// itself lies outside RenderState and stays installed. The update count returns to 0 with the
// rest.
void RenderSettings::Reset() { renderState() = RenderState{}; }

}  // namespace engine
