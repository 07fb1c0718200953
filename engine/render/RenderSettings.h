#pragma once
// RenderSettings: the scene's global lighting settings: skybox, sun, ambient light and
// probe, the default reflection and fog. Whatever set a value last wins.
// What this stand-in cannot do: compute lighting; the environment-lighting update is only
// counted.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SphericalHarmonics.h"

namespace engine {

enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3 };
enum class DefaultReflectionMode { Skybox = 0, Custom = 1 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
 public:
  static void SetSkybox(std::shared_ptr<Material> material);
  [[nodiscard]] static const std::shared_ptr<Material>& skybox();
  static void SetSun(Light* light);
  [[nodiscard]] static Light* sun();
  static void SetAmbientMode(AmbientMode mode);
  [[nodiscard]] static AmbientMode ambientMode();
  static void SetAmbientSkyColor(Color color);
  static void SetAmbientEquatorColor(Color color);
  static void SetAmbientGroundColor(Color color);
  [[nodiscard]] static Color ambientSkyColor();
  [[nodiscard]] static Color ambientEquatorColor();
  [[nodiscard]] static Color ambientGroundColor();
  static void SetAmbientIntensity(float intensity);
  [[nodiscard]] static float ambientIntensity();
  static void SetAmbientProbe(const SphericalHarmonicsL2& probe);
  [[nodiscard]] static const SphericalHarmonicsL2& ambientProbe();
  static void SetDefaultReflectionMode(DefaultReflectionMode mode);
  [[nodiscard]] static DefaultReflectionMode defaultReflectionMode();
  static void SetCustomReflection(std::shared_ptr<Cubemap> cubemap);
  [[nodiscard]] static const std::shared_ptr<Cubemap>& customReflection();
  static void SetReflectionIntensity(float intensity);
  [[nodiscard]] static float reflectionIntensity();
  static void SetFog(bool enabled);
  [[nodiscard]] static bool fog();
  static void SetFogColor(Color color);
  [[nodiscard]] static Color fogColor();
  static void SetFogMode(FogMode mode);
  [[nodiscard]] static FogMode fogMode();
  static void SetFogStartDistance(float distance);
  [[nodiscard]] static float fogStartDistance();
  static void SetFogEndDistance(float distance);
  [[nodiscard]] static float fogEndDistance();
  static void SetFogDensity(float density);
  [[nodiscard]] static float fogDensity();

  // Recomputes the ambient probe and reflection from the skybox; headless it is counted.
  static void UpdateEnvironment();
  [[nodiscard]] static int environmentUpdates();

  // Back to the settings of an empty scene.
  static void Reset();
  // Called with the setting's name on every write, for tools that trace lighting changes.
  static std::function<void(std::string_view)> onWrite;
};

}  // namespace engine
