/*
 * Holds three alpha values and draws a quad in front of the eyes with the largest of them.
 * FadeToColor and ClearFade move the animated value through StartFade and its routine, and the
 * explicit and UI setters write theirs directly; these paths end in Redraw, which passes colour,
 * alpha and queue to the material and switches the renderer off at zero. Locks gate the animated
 * value alone. Start builds the material and renderer, so before it a Redraw updates just
 * isFading.
 */
#include "vr/OXRScreenFader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "framework/logging/CompositeFormat.h"
#include "vr/FadeTiming.h"

namespace Roadmoor::VR {
namespace {

// A quad one metre ahead of the eyes, wide enough to cover any headset's view.
std::shared_ptr<engine::Mesh> MakeFadeMesh() {
  auto mesh = std::make_shared<engine::Mesh>();
  // At 1 m ahead, a half-width of 2 m spans about 63 degrees to each side, roughly 127 degrees in
  // all.
  mesh->vertices = {{-2, -2, 1}, {2, -2, 1}, {-2, 2, 1}, {2, 2, 1}};
  // The two triangles share the diagonal between vertices 1 and 2 and wind the same way, so both
  // halves face the same side.
  mesh->triangles = {0, 2, 1, 2, 3, 1};
  mesh->normals.assign(4, engine::Vector3(0, 0, 1));
  mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  return mesh;
}

}  // namespace

// With 0.2, 0.7 and 0.5 the result is 0.7, so lowering one covering reveals nothing while a larger
// one remains.
float OXRScreenFader::currentAlpha() const { return std::max({explicitFadeAlpha, animatedFadeAlpha, uiFadeAlpha}); }

void OXRScreenFader::Start() {
  fadeMaterial_ = std::make_shared<engine::Material>();
  fadeMaterial_->shader = FADE_SHADER;
  fadeFilter_ = &node().AddComponent<engine::MeshFilter>();
  fadeRenderer_ = &node().AddComponent<engine::MeshRenderer>();
  fadeFilter_->sharedMesh = MakeFadeMesh();
  explicitFadeAlpha = animatedFadeAlpha = uiFadeAlpha = 0.0f;
  if (fadeOnStart) ClearFade(0.1f, nullptr);
  instance = this;
}

void OXRScreenFader::OnEnable() {
  if (!fadeOnStart) explicitFadeAlpha = animatedFadeAlpha = uiFadeAlpha = 0.0f;
}

void OXRScreenFader::OnDestroy() {
  // Another fader's Start may have replaced the static reference by now, so it is cleared only if
  // it still points here.
  if (instance.Get() == this) instance = nullptr;
  if (fadeRenderer_) engine::Object::Destroy(fadeRenderer_.Get());
  if (fadeFilter_) engine::Object::Destroy(fadeFilter_.Get());
  fadeMaterial_.reset();
}

void OXRScreenFader::FadeToColor(float duration, const engine::Color& color, const void* lockingObject) {
  fadeDuration = duration;
  fadeColor = color;
  // Tested before the new lock is added: the first locker starts the fade and later ones do not
  // restart it. A null locker is not stored, so it holds nothing.
  if (lockingObjects.empty()) StartFade(animatedFadeAlpha, 1.0f);
  if (lockingObject && std::find(lockingObjects.begin(), lockingObjects.end(), lockingObject) == lockingObjects.end())
    lockingObjects.push_back(lockingObject);
}

void OXRScreenFader::FadeToColor(float duration, const void* lockingObject) {
  FadeToColor(duration, DefaultFadeColor, lockingObject);
}

void OXRScreenFader::FadeToColor(const engine::Color& color, const void* lockingObject) {
  FadeToColor(DefaultFadeDuration, color, lockingObject);
}

void OXRScreenFader::FadeToColor(const void* lockingObject) {
  FadeToColor(DefaultFadeDuration, DefaultFadeColor, lockingObject);
}

void OXRScreenFader::ClearFade(float duration, const void* lockingObject) {
  fadeDuration = duration;
  // FadeToColor stores no null, so a null argument releases nothing and the view clears only if no
  // lock is held.
  if (const auto it = std::find(lockingObjects.begin(), lockingObjects.end(), lockingObject);
      it != lockingObjects.end())
    lockingObjects.erase(it);
  if (!lockingObjects.empty()) return;
  StartFade(animatedFadeAlpha, 0.0f);
}

void OXRScreenFader::ClearFade(const void* lockingObject) { ClearFade(DefaultFadeDuration, lockingObject); }

void OXRScreenFader::ClearFadeIgnoringLocks(float duration) {
  fadeDuration = duration;
  lockingObjects.clear();
  StartFade(animatedFadeAlpha, 0.0f);
}

void OXRScreenFader::SetExplicitFade(float level) {
  explicitFadeAlpha = level;
  Redraw();
}

void OXRScreenFader::SetUIFade(float level) {
  uiFadeAlpha = engine::Clamp01(level);
  Redraw();
}

void OXRScreenFader::OnLevelFinishedLoading(int /*level*/) { ClearFade(nullptr); }

void OXRScreenFader::StartFade(float from, float to) {
  // Two running routines would both write animatedFadeAlpha, so the old one stops first. The
  // callers pass the current alpha as the start, so a clear requested at 0.4 continues from 0.4
  // without a jump, but still takes the full duration.
  if (fade_.IsRunning()) StopRoutine(fade_);
  fade_ = {};
  // A fader on an inactive node cannot run routines: it shows the end at once.
  if (!node().activeInHierarchy()) {
    animatedFadeAlpha = to;
    Redraw();
    return;
  }
  fade_ = StartRoutine(Fade(from, to));
}

engine::Routine OXRScreenFader::Fade(float from, float to) {
  engine::Log::Info(Tarnwick::FormatComposite("[ScreenFader] START Fading from {0} to {1}", from, to));
  float elapsed = 0.0f;
  while (!FadeTimeIsUp(elapsed, fadeDuration)) {
    elapsed += engine::Time::deltaTime();
    // From 0.4 to 1 over 2 s, the step at 0.5 s gives 0.4 + 0.6 * 0.25 = 0.55. The clamp keeps a
    // long frame from passing the target.
    animatedFadeAlpha = from + (to - from) * engine::Clamp01(elapsed / fadeDuration);
    engine::Log::Info(Tarnwick::FormatComposite("[ScreenFader] Fading alha: {0} | time: {1}/{2}", animatedFadeAlpha,
                                                elapsed, fadeDuration));
    Redraw();
    co_await engine::WaitEndOfFrame();
  }
  // Sets the exact end value, also when the time is up at once and the loop never runs.
  animatedFadeAlpha = to;
  Redraw();
}

void OXRScreenFader::Redraw() {
  // True whenever something covers the view, including a finished fade that is held at 1, not just
  // while the alpha is moving.
  isFading = currentAlpha() > 0.0f;
  if (!fadeMaterial_) return;
  fadeMaterial_->color = engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, currentAlpha());
  fadeMaterial_->renderQueue = renderQueue;
  if (engine::MeshRenderer* renderer = fadeRenderer_.Get()) {
    renderer->sharedMaterials.assign(1, fadeMaterial_);
    renderer->SetEnabled(isFading);
  }
}

}  // namespace Roadmoor::VR
