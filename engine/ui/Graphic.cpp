/*
 * Runs the tint's cross-fades and builds the quad mesh. Both kinds of fade end in StartTween,
 * which keeps at most one tween running and either sets the tint at once or starts the routine
 * that moves it frame by frame. UpdateGeometry refills a single mesh, made on first use, and
 * passes it through the node's enabled effects.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIChanges.h"

namespace engine {

void Graphic::OnEnable() { UIChanges::Mark(); }

void Graphic::OnDisable() { UIChanges::Mark(); }

void Graphic::CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha) {
  Color target = targetColor;
  // The alpha at the moment of the call becomes the target too, so this fade leaves it where it
  // is.
  if (!useAlpha) target.a = rendererColor_.a;
  StartTween(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = rendererColor_;
  target.a = alpha;
  StartTween(target, duration, ignoreTimeScale);
}

void Graphic::StartTween(const Color& target, float duration, bool ignoreTimeScale) {
  if (tween_.IsRunning()) StopRoutine(tween_);
  tween_ = {};
  // Tween's loop would not run even once for a duration of 0 or less, so the target has to be set
  // here.
  if (duration <= 0.0f || !node().activeInHierarchy()) {
    rendererColor_ = target;
    return;
  }
  tween_ = StartRoutine(Tween(rendererColor_, target, duration, ignoreTimeScale));
}

Routine Graphic::Tween(Color from, Color to, float duration, bool ignoreTimeScale) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    co_await NextFrame();
    elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The clamp makes the last step land on the target: with a duration of 0.5 and 0.6 elapsed,
    // 1.2 becomes 1.
    rendererColor_ = glm::mix(from, to, std::clamp(elapsed / duration, 0.0f, 1.0f));
  }
}

void Graphic::UpdateGeometry() {
  if (!mesh_) mesh_ = std::make_unique<Mesh>();
  Mesh& mesh = *mesh_;
  mesh.Clear();
  // A quad over the rect: bottom left, top left, top right, bottom right.
  Rect r{};
  if (const auto* rect = node().GetComponent<RectTransform>()) r = rect->rect();
  mesh.vertices = {{r.xMin(), r.yMin(), 0.0f}, {r.xMin(), r.yMax(), 0.0f}, {r.xMax(), r.yMax(), 0.0f},
                   {r.xMax(), r.yMin(), 0.0f}};
  mesh.uv = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
  // The vertices take the plain colour; the renderer's tint is not baked in.
  mesh.colors.assign(4, color);
  // Two triangles sharing the diagonal from bottom left (0) to top right (2), both wound the same
  // way.
  mesh.triangles = {0, 1, 2, 2, 3, 0};
  for (BaseMeshEffect* effect : node().GetComponents<BaseMeshEffect>()) {
    if (effect->IsAlive() && effect->enabled()) effect->ModifyMesh(mesh);
  }
  UIChanges::Mark();
}

}  // namespace engine
